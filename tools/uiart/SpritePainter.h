#pragma once
// UiArt::SpritePainter — draws one sprite's shape list into a raster.
// Composite shapes (button, panel, ribbon) expand into plain layers here, so
// their look is defined in one place and follows the palette.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/uiart/Paint.h"

namespace UiArt {

class EmojiFont;
class Raster;
class Sdf;

class SpritePainter {
public:
    SpritePainter(const Palette& palette, const EmojiFont& emoji) : palette_(palette), emoji_(emoji) {}

    // Draws the shapes in order; false (with messages) when any is malformed.
    bool Paint(const nlohmann::json& shapes, Raster& raster, const std::string& where);

private:
    struct Outline {
        float width = 0;
        UiArt::Paint paint;
    };
    struct Shadow {
        glm::vec2 offset{0, 8};
        float blur = 8;
        Color colour;
    };
    struct Layer {
        std::shared_ptr<Sdf> sdf;
        UiArt::Paint fill;
        std::optional<Outline> outline;
        std::optional<Shadow> shadow;
        float opacity = 1;
        bool clipPrevious = false;
    };

    bool AddShape(const nlohmann::json& shape, std::vector<Layer>& layers, const std::string& where);
    bool AddButton(const nlohmann::json& shape, std::vector<Layer>& layers, const std::string& where);
    bool AddPanel(const nlohmann::json& shape, std::vector<Layer>& layers, const std::string& where);
    bool AddRibbon(const nlohmann::json& shape, std::vector<Layer>& layers, const std::string& where);
    bool ReadCommon(const nlohmann::json& shape, Layer& layer, const std::string& where);
    void Draw(const Layer& layer, const Sdf* clip, Raster& raster) const;
    void DrawEmoji(const nlohmann::json& shape, Raster& raster, const std::string& where) const;
    std::optional<Color> RampColour(const std::string& ramp, const char* step, const std::string& where) const;

    const Palette& palette_;
    const EmojiFont& emoji_;
};

} // namespace UiArt

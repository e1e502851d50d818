#pragma once
// UiArt::Paint — what fills a shape: a flat colour, a linear gradient along
// an angle, or a radial gradient from the shape's centre. Colours are written
// "#RRGGBB", "#RRGGBBAA" or "@name" of the palette.
#include <map>
#include <optional>
#include <string>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

namespace UiArt {

struct Color {
    float r = 0, g = 0, b = 0, a = 0;
    static Color Mix(const Color& from, const Color& to, float t);
};

// Axis-aligned box in sprite pixels (top-left origin).
struct Box {
    float x = 0, y = 0, w = 0, h = 0;
    glm::vec2 centre() const { return {x + w * 0.5f, y + h * 0.5f}; }
};

// The named colours every atlas shares ("green", "green.light", "outline", ...).
class Palette {
public:
    // False with a message on stderr when the file is unreadable.
    bool Load(const nlohmann::json& source);
    // A colour text; nullopt (and a message naming where) when it is not one.
    std::optional<Color> Resolve(const std::string& text, const std::string& where) const;
    // The four steps of a ramp: "", ".light", ".dark", ".edge".
    std::optional<Color> Ramp(const std::string& ramp, const char* step, const std::string& where) const;

private:
    std::map<std::string, Color> colours_;
};

class Paint {
public:
    enum class Kind { None, Solid, Linear, Radial };

    static Paint Solid(const Color& colour);
    static Paint Linear(const Color& from, const Color& to, float angleDegrees = 90);
    // Parses a paint member; a Kind::None paint (and a message) when it is bad.
    static Paint Parse(const nlohmann::json& value, const Palette& palette, const std::string& where);

    Kind kind() const { return kind_; }
    // The colour at a point of a shape whose box is given.
    Color At(glm::vec2 point, const Box& box) const;

private:
    Kind kind_ = Kind::None;
    Color from_, to_;
    float angle_ = 90;
};

} // namespace UiArt

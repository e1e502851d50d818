#pragma once
// ImageText — a caption with inline pictures and clickable links on top of
// the engine's rich text. The source (m_Text) may hold picture tags
//   <quad img=NAME size=N width=W height=H/>
// which leave a placeholder glyph that a child image covers, and links
//   <a href=PARAM>LABEL</a>
// shown as the label in linkColor; a click inside a label raises HelfClick
// with its PARAM. The display text goes into the base `text`.
//
// Texts can come from patched language tables, so picture names are only
// sprite names: looked up in m_dicSprite, the loader funLoadSprite, or the
// sprite atlas `spriteAtlas`; a name with a path separator is refused.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/io/Record.h"
#include "engine/render/Rect.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/core/UIJson.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/graphics/Text.h"

namespace Kelvo {
class Image;
class Sprite;
} // namespace Kelvo

namespace Proj_vemt {

class ImageText final : public Kelvo::Text, public Kelvo::IPointerClickHandler {
public:
    struct LinkInfo {
        int startIndex = -1; // first vertex of the label
        int endIndex = -1;   // last vertex
        std::string param;
        std::vector<Kelvo::Rect> boxes; // one per line of the label, local
        std::size_t labelOffset = 0;    // in the display text, bytes
        std::size_t labelLength = 0;
    };
    struct QuadImageInfo {
        int startIndex = -1;
        int endIndex = -1;
        std::string imgPath;
        int size = 0;
        glm::vec3 pos{0};
        float drawnSize = 0; // the placeholder as laid out: best fit shrinks it
    };
    using StringSpriteDictionary = std::map<std::string, std::shared_ptr<Kelvo::Sprite>>;

    static std::string GetImageText(const std::string& spriteName, int size);
    static std::string GetLinkText(const std::string& label, const std::string& param);
    // Optional loader of every ImageText; tried before the atlas.
    static inline std::function<std::shared_ptr<Kelvo::Sprite>(const std::string&)> funLoadSprite;

    // The source text, tags included.
    std::string m_Text;
    StringSpriteDictionary m_dicSprite;
    std::string spriteAtlas = "PublickBK";
    std::string linkColor = "<color=yellow>";
    std::function<void(const std::string&)> HelfClick;

    const std::string& DisplayText() const { return m_DisplayText; }
    const std::vector<LinkInfo>& Links() const { return m_LinkInfos; }
    const std::vector<QuadImageInfo>& Images() const { return m_ImageInfos; }
    const std::vector<Kelvo::ObjectRef<Kelvo::Image>>& ImagesPool() const { return m_ImagesPool; }
    // Rebuilds display text, pictures and the mesh now (the next frame does
    // it by itself after m_Text changed).
    void Rebuild();
    // The picture of a name, or none; a name with a path separator is refused.
    std::shared_ptr<Kelvo::Sprite> LoadSprite(const std::string& name) const;

    void OnPointerClick(Kelvo::PointerEventData& eventData) override;
    // A point in the text's local coordinates: the first link box holding it raises HelfClick.
    bool ClickAt(glm::vec2 local);

    KELVO_FIELDS(ImageText, color, raycastTarget, maskable, material, m_Text, font, language, fontSize, fontStyle,
                 lineSpacing, supportRichText, alignment, horizontalOverflow, verticalOverflow, resizeTextForBestFit,
                 resizeTextMinSize, resizeTextMaxSize, spriteAtlas, linkColor)

protected:
    void OnPopulateMesh(std::vector<Kelvo::UIVertex>& vertices) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void BuildDisplayText();
    void RebuildImages();
    void MeasureLinks(const std::vector<Kelvo::UIVertex>& vertices);
    void PlaceImages(std::vector<Kelvo::UIVertex>& vertices);
    Kelvo::Image* PoolImage(std::size_t index);

    std::string m_DisplayText;
    std::string builtSource_;
    bool builtOnce_ = false;
    std::vector<Kelvo::ObjectRef<Kelvo::Image>> m_ImagesPool;
    std::vector<LinkInfo> m_LinkInfos;
    std::vector<QuadImageInfo> m_ImageInfos;
};

} // namespace Proj_vemt

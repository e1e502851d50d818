/*
 * Translates tagged source text into engine rich text, then fits child images and click boxes to
 * the resulting layout. Rebuild runs the chain: links are rewritten and their byte ranges noted,
 * picture tags are matched to pooled images, the text is laid out, and the laid-out vertices give
 * the link boxes and picture positions. LateUpdate starts this when m_Text differs from the last
 * built source. Picture i belongs to pool image i throughout, so both lists must keep the same
 * order.
 */
#include "game/widgets/ImageText.h"

#include <algorithm>
#include <charconv>
#include <regex>

#include "engine/bundle/BundleAsset.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/SpriteLibrary.h"
#include "engine/render/Sprite.h"

namespace Proj_vemt {

KELVO_REGISTER_COMPONENT_AS(ImageText, "ImageText")

namespace {

// A link: group 1 the parameter, group 2 the label ('.' crosses line breaks).
const std::regex& LinkRegex() {
    static const std::regex pattern(R"(<a href=([\s\S]*?)>([\s\S]*?)(</a>))");
    return pattern;
}

// A size that does not fit an int gives an empty picture, not a throw
// that would lose the pictures after it.
int PictureSize(const std::string& digits) {
    int size = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), size);
    // The pattern passes digits only, so what fails here is a number too large for int, such as
    // 99999999999.
    if (error == std::errc() && end == digits.data() + digits.size()) return size;
    Kelvo::Log::Error("ImageText: picture size " + digits + " does not fit, shown as 0");
    return 0;
}

// A picture tag: group 1 the sprite name, group 2 the size in whole units.
const std::regex& QuadImageRegex() {
    static const std::regex pattern(R"(<quad img=(.*?) size=(\d+) width=(\d+(\.\d+)?) height=(\d+(\.\d+)?)/>)",
                                    std::regex::icase);
    return pattern;
}

} // namespace

// Must keep the attribute order and single spaces that QuadImageRegex expects. A negative size
// gives a tag that the pattern does not match, since it accepts digits only.
std::string ImageText::GetImageText(const std::string& spriteName, int size) {
    return "<quad img=" + spriteName + " size=" + std::to_string(size) + " width=0.5 height=0.5/>";
}

// The pattern ends the parameter at its first closing angle bracket and the label at the first
// closing link tag, so neither may contain its own terminator.
std::string ImageText::GetLinkText(const std::string& label, const std::string& param) {
    return "<a href=" + param + ">" + label + "</a>";
}

// ---- display text and pictures --------------------------------------------------------------

void ImageText::BuildDisplayText() {
    m_LinkInfos.clear();
    std::string out;
    std::size_t cursor = 0;
    for (auto it = std::sregex_iterator(m_Text.begin(), m_Text.end(), LinkRegex()); it != std::sregex_iterator(); ++it) {
        const std::smatch& match = *it;
        out.append(m_Text, cursor, static_cast<std::size_t>(match.position(0)) - cursor);
        out += linkColor;
        LinkInfo link;
        link.param = match[1].str();
        // Taken after the colour tag is appended, so it points at the label itself. With three
        // bytes of text before the link and the default 14-byte linkColor, the offset is 17.
        // MeasureLinks compares it with the characters' source positions.
        link.labelOffset = out.size();
        link.labelLength = static_cast<std::size_t>(match.length(2));
        out += match[2].str();
        out += "</color>";
        m_LinkInfos.push_back(std::move(link));
        cursor = static_cast<std::size_t>(match.position(0) + match.length(0));
    }
    out.append(m_Text, cursor, std::string::npos);
    m_DisplayText = std::move(out);
}

std::shared_ptr<Kelvo::Sprite> ImageText::LoadSprite(const std::string& name) const {
    if (name.empty()) return nullptr;
    if (name.find_first_of("/\\") != std::string::npos) {
        Kelvo::Log::Error("ImageText: picture name \"" + name + "\" refused: sprite names only");
        return nullptr;
    }
    // A loader that is set has the final word: if it returns null, neither the dictionary nor the
    // atlas is tried.
    if (funLoadSprite) return funLoadSprite(name);
    if (auto it = m_dicSprite.find(name); it != m_dicSprite.end()) return it->second;
    auto atlas = Kelvo::SpriteLibrary::FindAtlas(spriteAtlas);
    return atlas ? atlas->GetSprite(name) : nullptr;
}

Kelvo::Image* ImageText::PoolImage(std::size_t index) {
    // Images destroyed elsewhere are dropped first, so that the index counts live ones. An empty
    // pool then adopts the images found below this object before any are created, which means such
    // children get reused or hidden as pictures.
    std::erase_if(m_ImagesPool, [](const Kelvo::ObjectRef<Kelvo::Image>& image) { return !image; });
    if (m_ImagesPool.empty())
        for (Kelvo::Image* image : sceneObject()->GetComponentsInChildren<Kelvo::Image>())
            if (image->sceneObject() != sceneObject()) m_ImagesPool.emplace_back(image);
    while (m_ImagesPool.size() <= index) {
        Kelvo::SceneObject* object = Kelvo::SceneObject::Create("Image", transform());
        object->setLayer(sceneObject()->layer());
        object->AddComponent<Kelvo::RectTransform>();
        auto* image = object->AddComponent<Kelvo::Image>();
        // Lets clicks on a picture reach the text below it.
        image->raycastTarget = false;
        m_ImagesPool.emplace_back(image);
    }
    return m_ImagesPool[index].get();
}

void ImageText::RebuildImages() {
    m_ImageInfos.clear();
    std::size_t index = 0;
    for (auto it = std::sregex_iterator(m_DisplayText.begin(), m_DisplayText.end(), QuadImageRegex());
         it != std::sregex_iterator(); ++it, ++index) {
        QuadImageInfo info;
        info.imgPath = (*it)[1].str();
        info.size = PictureSize((*it)[2].str());
        m_ImageInfos.push_back(info);
        Kelvo::Image* image = PoolImage(index);
        if (!image) continue;
        // An image that already shows the named sprite keeps it, which saves a lookup on each
        // rebuild.
        if (!image->sprite || Kelvo::SpriteLibrary::NameOf(*image->sprite) != info.imgPath)
            image->sprite = LoadSprite(info.imgPath);
        image->rectTransform()->setSizeDelta({static_cast<float>(info.size), static_cast<float>(info.size)});
        image->sceneObject()->SetActive(true);
    }
    // Surplus images are hidden but kept: going from three pictures to one leaves two in the pool
    // for later texts.
    for (std::size_t i = index; i < m_ImagesPool.size(); ++i)
        if (Kelvo::Image* image = m_ImagesPool[i].get()) image->sceneObject()->SetActive(false);
}

void ImageText::Rebuild() {
    builtSource_ = m_Text;
    builtOnce_ = true;
    BuildDisplayText();
    text = m_DisplayText;
    RebuildImages();
    // Lays out now, so the links' boxes and the pictures' places are known.
    const Kelvo::TextMeshInfo& info = cachedTextInfo();
    MeasureLinks(info.vertices);
    // PlaceImages collapses the placeholder vertices, so it gets a copy; here only the positions
    // and sizes it records are wanted.
    std::vector<Kelvo::UIVertex> placed = info.vertices;
    PlaceImages(placed);
    // Anchored on the text's pivot, where the mesh has its origin: the
    // layout keeps the picture there when it solves the rectangles again.
    const glm::vec2 origin = rectTransform() ? rectTransform()->pivot() : glm::vec2(0.5f);
    for (std::size_t i = 0; i < m_ImageInfos.size() && i < m_ImagesPool.size(); ++i) {
        Kelvo::Image* image = m_ImagesPool[i].get();
        const QuadImageInfo& picture = m_ImageInfos[i];
        if (!image || picture.startIndex < 0) continue;
        Kelvo::RectTransform* rect = image->rectTransform();
        rect->setAnchorMin(origin);
        rect->setAnchorMax(origin);
        rect->setAnchoredPosition(picture.pos);
        rect->setSizeDelta(glm::vec2(picture.drawnSize));
    }
}

void ImageText::LateUpdate() {
    // Only a change of m_Text is noticed here. After changing linkColor or spriteAtlas alone, call
    // Rebuild.
    if (!builtOnce_ || m_Text != builtSource_) {
        Rebuild();
        return;
    }
    // An atlas that arrives after the text (bundles load on demand) fills its pictures then.
    for (std::size_t i = 0; i < m_ImageInfos.size() && i < m_ImagesPool.size(); ++i)
        if (Kelvo::Image* image = m_ImagesPool[i].get(); image && !image->sprite)
            image->sprite = LoadSprite(m_ImageInfos[i].imgPath);
}

void ImageText::OnDisable() {
    Text::OnDisable();
    for (auto& image : m_ImagesPool)
        if (Kelvo::Image* shown = image.get()) shown->sceneObject()->SetActive(false);
    // Forces a rebuild at the next LateUpdate, which shows the hidden pictures again even if the
    // text is unchanged.
    builtOnce_ = false;
}

// ---- mesh ---------------------------------------------------------------------------------

void ImageText::MeasureLinks(const std::vector<Kelvo::UIVertex>& vertices) {
    const auto& characters = info_.characters;
    const int count = static_cast<int>(vertices.size());
    for (LinkInfo& link : m_LinkInfos) {
        link.boxes.clear();
        link.startIndex = link.endIndex = -1;
        for (const Kelvo::TextCharacterInfo& c : characters) {
            if (c.vertexIndex < 0 || c.sourceIndex < link.labelOffset || c.sourceIndex >= link.labelOffset + link.labelLength)
                continue;
            if (link.startIndex < 0) link.startIndex = c.vertexIndex;
            // Each glyph owns six vertices: a character at vertex 12 with two glyphs ends at 23.
            // Later characters overwrite this, so the last one in the label sets the end.
            link.endIndex = c.vertexIndex + 6 * std::max(c.glyphCount, 1) - 1;
        }
        if (link.startIndex < 0 || link.startIndex >= count) continue;
        // A vertex left of the box's left edge starts the label's next line.
        glm::vec2 lo = vertices[static_cast<std::size_t>(link.startIndex)].position, hi = lo;
        auto store = [&] { link.boxes.push_back({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}); };
        for (int i = link.startIndex + 1; i <= link.endIndex && i < count; ++i) {
            const glm::vec2 p = vertices[static_cast<std::size_t>(i)].position;
            // If a label starts at x = 40 and runs to 80, a following vertex at x = 0 closes the
            // box from 40 to 80 and opens a new one. This needs the label's first vertex to lie on
            // its left edge.
            if (p.x < lo.x) {
                store();
                lo = hi = p;
            } else {
                lo = glm::min(lo, p);
                hi = glm::max(hi, p);
            }
        }
        store();
    }
}

void ImageText::PlaceImages(std::vector<Kelvo::UIVertex>& vertices) {
    std::size_t picture = 0;
    for (const Kelvo::TextQuadInfo& quad : info_.quads) {
        if (picture >= m_ImageInfos.size()) break;
        const std::string tag = m_DisplayText.substr(quad.tag.sourceOffset, quad.tag.sourceLength);
        // Quads whose tag is not a full picture tag are passed over without advancing the picture
        // counter, so the remaining pictures still pair with their own placeholders.
        if (!std::regex_match(tag, QuadImageRegex())) continue;
        QuadImageInfo& info = m_ImageInfos[picture++];
        info.startIndex = quad.vertexIndex;
        info.endIndex = quad.vertexIndex + 5;
        if (quad.vertexIndex < 0 || info.endIndex >= static_cast<int>(vertices.size())) {
            // Marks the picture as having no place in the mesh; Rebuild then skips positioning it.
            info.startIndex = -1;
            continue;
        }
        // The placeholder's six vertices collapse onto its first: no area.
        const glm::vec3 anchor = vertices[static_cast<std::size_t>(info.startIndex)].position;
        glm::vec2 lo = anchor, hi = anchor;
        for (int i = info.startIndex; i <= info.endIndex; ++i) {
            auto& v = vertices[static_cast<std::size_t>(i)];
            // The bounds must take in each vertex before it is collapsed. A placeholder from
            // (10,0) to (50,40) gives the centre (30,20) and a drawnSize of 40.
            lo = glm::min(lo, glm::vec2(v.position));
            hi = glm::max(hi, glm::vec2(v.position));
            v.position = anchor;
        }
        info.pos = {(lo + hi) * 0.5f, 0};
        info.drawnSize = hi.y - lo.y;
    }
}

void ImageText::OnPopulateMesh(std::vector<Kelvo::UIVertex>& vertices) {
    Text::OnPopulateMesh(vertices);
    if (!m_ImageInfos.empty()) PlaceImages(vertices);
}

// ---- clicks -------------------------------------------------------------------------------

bool ImageText::ClickAt(glm::vec2 local) {
    for (const LinkInfo& link : m_LinkInfos)
        for (const Kelvo::Rect& box : link.boxes)
            if (local.x >= box.x && local.x <= box.x + box.width && local.y >= box.y && local.y <= box.y + box.height) {
                // The handler receives a reference into m_LinkInfos, which Rebuild clears, so it
                // must copy the value before rebuilding this text. The click counts as handled
                // even with no handler set.
                if (HelfClick) HelfClick(link.param);
                return true;
            }
    return false;
}

void ImageText::OnPointerClick(Kelvo::PointerEventData& eventData) {
    glm::vec2 local;
    // The local point is read only after the conversion has succeeded, because it has no set value
    // before that.
    if (rectTransform() &&
        Kelvo::RectTransform::ScreenPointToLocalPointInRectangle(*rectTransform(), eventData.position,
                                                                 eventData.pressEventCamera, local))
        ClickAt(local);
}

} // namespace Proj_vemt

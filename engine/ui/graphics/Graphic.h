#pragma once
// Kelvo::Graphic — base of everything a canvas draws: a colour, an optional
// material, and a mesh built in the rectangle's local space. The mesh is
// rebuilt lazily (before drawing or on request) after SetVerticesDirty or a
// change of the rectangle's size; mesh modifiers on the object rewrite it.
//
// Raycasts hit a graphic when it is a raycast target, the point is inside its
// rectangle, and every raycast filter (ICanvasRaycastFilter) and canvas group
// from its object up to its sorting canvas lets the point through.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/Color.h"
#include "engine/render/Rect.h"
#include "engine/scene/Component.h"
#include "engine/text/UIVertex.h"

namespace Kelvo {

class Camera;
class Canvas;
class IMaterialModifier;
class IMeshModifier;
class Mask;
class Material;
class RectTransform;
class Texture;

class Graphic : public Component {
public:
    Color color = Colors::White;
    bool raycastTarget = true;
    // Masks above clip it (stencil and rect masks).
    bool maskable = true;
    // Null draws with defaultMaterial().
    std::shared_ptr<Material> material;

    // ---- Placement --------------------------------------------------------------------
    RectTransform* rectTransform() const;
    // The nearest enabled canvas from this object up.
    Canvas* canvas() const;

    // ---- Material and texture ------------------------------------------------------------
    // What draws when no material is set.
    virtual std::shared_ptr<Material> defaultMaterial() const;
    // The material after masking and material modifiers.
    std::shared_ptr<Material> materialForRendering();
    virtual std::shared_ptr<Texture> mainTexture() const;

    // ---- Mesh --------------------------------------------------------------------------------
    // Fields changed in place (colour, sprite, fill, text) are noticed by
    // themselves; these force a rebuild for changes made elsewhere.
    void SetVerticesDirty() { verticesDirty_ = true; }
    void SetMaterialDirty() { stencilMaterial_.reset(); }
    void SetAllDirty() { SetVerticesDirty(); SetMaterialDirty(); }
    // Rebuilds now if anything changed; the vertices in local space.
    const std::vector<UIVertex>& mesh();
    // Bumped on every rebuild (the renderer re-uploads on change).
    unsigned meshVersion() const { return meshVersion_; }
    // Its mesh fills the box it spans and every pixel it draws there is fully
    // covered: it may draw unblended, and nothing under that box shows.
    bool opaque() const;
    // A part of its box (local space) where every pixel it draws is fully
    // covered: what lies wholly under that part does not show.
    std::optional<Rect> opaqueArea() const;

    // ---- Tint ----------------------------------------------------------------------------------
    // A colour multiplied over the whole graphic when drawn, apart from its
    // own colour: widget transitions tint it, so a blue button stays blue.
    Color tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    // Tweens the tint (or only its alpha) to target; 0 s sets it at once.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    // ---- Hit testing -------------------------------------------------------------------------
    virtual bool Raycast(glm::vec2 screenPoint, const Camera* eventCamera) const;
    // Masks between this graphic and its sorting canvas (stencil depth).
    int stencilDepth();

protected:
    // Writes the mesh; the default is one quad over the rectangle in colour.
    virtual void OnPopulateMesh(std::vector<UIVertex>& vertices);
    // Extra reasons to rebuild (a text whose glyph atlas changed).
    virtual bool NeedsRebuild() const { return false; }
    // The mesh it writes fills its box with covered pixels, colour and tint
    // aside (those the base checks); false unless a graphic knows better.
    virtual bool FillsItsBox() const { return false; }
    // The part of its box its mesh covers fully, colour and tint aside.
    virtual std::optional<Rect> OpaqueArea() const { return std::nullopt; }
    // The stencil step: masked graphics compare against the masks above them.
    virtual std::shared_ptr<Material> GetStencilMaterial(const std::shared_ptr<Material>& base, int depth);

    // Every graphic is laid out by a rectangle; one is added when missing.
    void Awake() override;
    void OnEnable() override { SetAllDirty(); }

    // Six vertices of a quad from min to max (local), uv from uvMin to uvMax.
    static void AddQuad(std::vector<UIVertex>& vertices, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin,
                        glm::vec2 uvMax, glm::u8vec4 color);
    static glm::u8vec4 ToBytes(Color color);

private:
    // The components the per-frame paths need, found by type once and kept
    // until the scene's structure changes (SceneStructure). Enabled state is
    // checked when they are used, so enabling and disabling keep them valid.
    struct Links {
        struct Level {
            Canvas* canvas; // the first canvas on the object, if any
            Mask* mask;
        };
        std::uint64_t version = 0;
        RectTransform* rect = nullptr;
        std::vector<Level> levels; // this object first, then each parent
        std::vector<std::pair<Component*, IMaterialModifier*>> materialModifiers;
        std::vector<std::pair<Component*, IMeshModifier*>> meshModifiers;
    };
    const Links& links() const;
    // Drawn by its mesh as built: the default material, no see-through
    // colour or tint, no active modifier.
    bool DrawsAsBuilt() const;

    mutable Links links_;
    std::vector<UIVertex> vertices_;
    bool verticesDirty_ = true;
    unsigned builtSizeVersion_ = ~0u;
    unsigned meshVersion_ = 0;
    Color builtColor_{-1.0f};
    Color tint_{1.0f};
    std::shared_ptr<Material> stencilMaterial_;
};

} // namespace Kelvo

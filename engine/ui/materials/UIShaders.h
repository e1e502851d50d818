#pragma once
// Kelvo::UIShaders — the UI's shader programs, shared by name:
//   "UI/Default"                  texture x vertex colour x "color"; also
//                                 draws outlined captions, whose outline
//                                 rides in their vertices (see FontOutline)
//   "UI/Gray"                     the same, in grey (luminance)
//   "UI/MarkGray"                 grey, darkened: a locked or used-up look
//   "UI/Light"                    rgb times "_Bright"
//   "UI/Flash"                    a band of "_FlashColor" sweeping across
//                                 ("_FlashWidth", "_FlashSpeed", "_FlashAngle")
//   "UI/TextEffect/FontOutline"   the same program as "UI/Default", named
//                                 for the outline's template materials
// Every program reads the same vertex stream (UIVertex, plus the slot of
// each vertex's graphic in the draw) and the uniforms the UI renderer sets:
// the arrays uMVP and uModelToClip (one matrix per graphic of the draw,
// kBatchSize at most; the second maps the graphic's rect mask to the unit
// square, outside of which nothing is drawn), uAlpha, uTint, uTexelSize,
// uTime and uAlphaOnly (1 for a texture that colours with its alpha alone,
// such as the glyph atlas, whose rgb hold the edge nearness outlines read). Stencil state rides on material parameters (see
// StencilMaterial), not on the program.
#include <memory>
#include <string>

namespace Kelvo {

class Shader;

class UIShaders {
public:
    // Graphics one draw call can cover: the length of the matrix arrays.
    static constexpr int kBatchSize = 32;
    // Null for an unknown name.
    static std::shared_ptr<Shader> Find(const std::string& name);
    // The program of "UI/Default" (or "UI/TextEffect/FontOutline") with the
    // outline left out, for draws without outlined vertices: the same pixels
    // for them, and cheaper under a software rasteriser, which pays for
    // every arm of a branch on every pixel. Null for the other programs.
    static std::shared_ptr<Shader> WithoutOutline(const Shader& shader);
};

} // namespace Kelvo

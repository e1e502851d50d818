#include "engine/ui/materials/UIShaders.h"

#include <map>

#include "engine/render/Shader.h"
#include "engine/text/EdgeDistance.h"
#include "engine/text/GlyphAtlas.h"

namespace Kelvo {

namespace {

// One draw call covers several graphics (kBatchSize at most, the length of
// the arrays): each vertex names its graphic's slot in the matrix arrays.
// The products are the ones a single graphic's draw forms, so a batched
// graphic lands on exactly the same pixels.
constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec4 aUv0;
layout(location = 3) in vec4 aUv1;
layout(location = 4) in vec4 aUv2;
layout(location = 5) in vec4 aUv3;
layout(location = 6) in uint aGraphic;
uniform mat4 uMVP[32];
uniform mat4 uModelToClip[32]; // to where the graphic's rect mask is the unit square
out vec4 vColor;
out vec4 vUv0;
out vec4 vUv1;
out vec4 vUv2;
out vec4 vUv3;
out vec2 vClipPosition;
// An outlined caption's vertices carry their outline (see kDefault).
flat out vec4 vOutlineColor;
flat out vec2 vOutline; // width in atlas texels, 1 when outlined
void main() {
    vColor = aColor;
    vUv0 = aUv0;
    vUv1 = aUv1;
    vUv2 = aUv2;
    vUv3 = aUv3;
    vClipPosition = (uModelToClip[aGraphic] * vec4(aPosition, 1.0)).xy;
    vOutlineColor = vec4(aUv1.w, aUv2.zw, aUv3.y);
    vOutline = vec2(aUv1.z, aUv3.z);
    gl_Position = uMVP[aGraphic] * vec4(aPosition, 1.0);
}
)";

// Shared head of every fragment program: inputs, clipping and the base colour.
constexpr const char* kFragmentHead = R"(#version 330 core
in vec4 vColor;
in vec4 vUv0;
in vec4 vUv1;
in vec4 vUv2;
in vec4 vUv3;
in vec2 vClipPosition;
uniform sampler2D mainTexture;
uniform vec4 color;
uniform float uAlpha;
uniform vec4 uTint;
uniform vec2 uTexelSize;
uniform float uTime;
uniform float uAlphaOnly; // 1: mainTexture colours with its alpha alone (Texture::alphaOnly)
out vec4 fragColor;
float Clip() {
    vec2 inside = step(vec2(0.0), vClipPosition) * step(vClipPosition, vec2(1.0));
    return inside.x * inside.y;
}
vec4 Colouring(vec4 texel) { return uAlphaOnly > 0.5 ? vec4(1.0, 1.0, 1.0, texel.a) : texel; }
vec4 BaseColor() { return Colouring(texture(mainTexture, vUv0.xy)) * vColor * color * uTint; }
float Luminance(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
)";

// Outlined captions draw here too, so they share draw calls with the other
// graphics: their glyph quads are enlarged by the outline, uv1.xy / uv2.xy
// bound the glyph's own rect, uv1.z is the outline width in atlas texels,
// (uv1.w, uv2.z, uv2.w, uv3.y) its colour, uv3.z 1 marks them (uv3.x -1:
// the shadow copy). Coverage outside the glyph rect counts as empty. The
// ring comes from one texel: the glyph atlas keeps, in rgb, each texel's
// nearness to its own glyph's edge (EdgeDistance), up to GLYPH_PADDING
// texels around the rect, where the sample is held.
constexpr const char* kDefault = R"(
flat in vec4 vOutlineColor;
flat in vec2 vOutline;
float InsideGlyph(vec2 uv) {
    vec2 inside = step(vUv1.xy, uv) * step(uv, vUv2.xy);
    return inside.x * inside.y;
}
vec2 OwnTexel(vec2 uv) {
    vec2 margin = (GLYPH_PADDING - 0.5) * uTexelSize;
    return clamp(uv, vUv1.xy - margin, vUv2.xy + margin);
}
vec4 OutlinedText(vec4 sampled) {
    float width = vOutline.x;
    float glyph = sampled.a * InsideGlyph(vUv0.xy);
    float distance = (1.0 - sampled.r) * EDGE_REACH;
    float ring = width > 0.0 ? clamp(width + 0.5 - distance, 0.0, 1.0) : 0.0;
    vec4 text = vColor * color * uTint;
    vec4 edge = vec4(vOutlineColor.rgb, vOutlineColor.a * text.a);
    float a = max(glyph, ring);
    return vec4(mix(edge.rgb, text.rgb, a > 0.0 ? glyph / a : 0.0), mix(edge.a, text.a, glyph) * a);
}
void main() {
#ifdef NO_OUTLINE
    vec4 c = Colouring(texture(mainTexture, vUv0.xy)) * vColor * color * uTint;
#else
    // One sample serves both kinds: a software rasteriser runs both arms.
    bool outlined = vOutline.y > 0.5;
    vec4 sampled = texture(mainTexture, outlined ? OwnTexel(vUv0.xy) : vUv0.xy);
    vec4 c = outlined ? OutlinedText(sampled) : Colouring(sampled) * vColor * color * uTint;
#endif
    c.a *= uAlpha * Clip();
    if (c.a <= 0.001) discard;
    fragColor = c;
}
)";

constexpr const char* kGray = R"(
void main() {
    vec4 c = BaseColor();
    c.rgb = vec3(Luminance(c.rgb));
    c.a *= uAlpha * Clip();
    if (c.a <= 0.001) discard;
    fragColor = c;
}
)";

constexpr const char* kMarkGray = R"(
void main() {
    vec4 c = BaseColor();
    c.rgb = vec3(Luminance(c.rgb) * 0.55);
    c.a *= uAlpha * Clip();
    if (c.a <= 0.001) discard;
    fragColor = c;
}
)";

constexpr const char* kLight = R"(
uniform float _Bright;
void main() {
    vec4 c = BaseColor();
    c.rgb *= _Bright;
    c.a *= uAlpha * Clip();
    if (c.a <= 0.001) discard;
    fragColor = c;
}
)";

constexpr const char* kFlash = R"(
uniform vec4 _FlashColor;
uniform float _FlashWidth;  // band width in uv units
uniform float _FlashSpeed;  // sweeps per second
uniform float _FlashAngle;  // degrees from vertical
void main() {
    vec4 c = BaseColor();
    float slope = tan(radians(_FlashAngle));
    float along = vUv0.x + vUv0.y * slope;
    float centre = fract(uTime * _FlashSpeed) * (2.0 + abs(slope)) - 0.5;
    float band = 1.0 - smoothstep(0.0, max(_FlashWidth, 0.0001) * 0.5, abs(along - centre));
    c.rgb += _FlashColor.rgb * _FlashColor.a * band * c.a;
    c.a *= uAlpha * Clip();
    if (c.a <= 0.001) discard;
    fragColor = c;
}
)";

static_assert(UIShaders::kBatchSize == 32, "the matrix arrays of kVertex hold 32");

std::shared_ptr<Shader> Make(const std::string& name, const std::string& defines, const char* body) {
    const std::string atlas = "#define GLYPH_PADDING " + std::to_string(GlyphAtlas::kPadding) + ".0\n#define EDGE_REACH " +
                              std::to_string(EdgeDistance::kReach) + ".0\n";
    return std::make_shared<Shader>(name, kVertex, std::string(kFragmentHead) + atlas + defines + body);
}

} // namespace

std::shared_ptr<Shader> UIShaders::Find(const std::string& name) {
    static const std::map<std::string, const char*> bodies = {
        {"UI/Default", kDefault}, {"UI/Gray", kGray},   {"UI/MarkGray", kMarkGray},
        {"UI/Light", kLight},     {"UI/Flash", kFlash}, {"UI/TextEffect/FontOutline", kDefault},
    };
    static std::map<std::string, std::shared_ptr<Shader>> shaders;
    auto made = shaders.find(name);
    if (made != shaders.end()) return made->second;
    auto body = bodies.find(name);
    if (body == bodies.end()) return nullptr;
    auto shader = Make(name, "", body->second);
    shaders.emplace(name, shader);
    return shader;
}

std::shared_ptr<Shader> UIShaders::WithoutOutline(const Shader& shader) {
    if (shader.name() != "UI/Default" && shader.name() != "UI/TextEffect/FontOutline") return nullptr;
    static const std::shared_ptr<Shader> plain = Make("UI/Default without outline", "#define NO_OUTLINE\n", kDefault);
    return plain;
}

} // namespace Kelvo

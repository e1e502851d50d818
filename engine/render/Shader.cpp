/*
 * Keeps GLSL sources as text and turns them into a GL program the first time Use finds none for
 * the live context. Find hands out the built-in shaders, Use builds through Build and
 * CompileStage, and UniformLocation then answers from a per-program table indexed by the ids of
 * PropertyToID. The context generation recorded by Build ties the program and its locations to one
 * context, so a new context leads to a rebuild. Use has to come before UniformLocation, which
 * queries program_.
 */
#include "engine/render/Shader.h"

#include <epoxy/gl.h>

#include "engine/core/Log.h"
#include "engine/gl/GLContext.h"

#include <unordered_map>

namespace Kelvo {

namespace {

// GLSL wants the version line before any other code, so it is kept apart from the Lit sources and
// the INSTANCED define can go between the two.
constexpr const char* kVersion = "#version 330 core\n";

// Attribute slots shared by every program and Mesh. With INSTANCED defined
// the Lit program takes the placement and colour of each copy from instance
// attributes (the layout of MeshInstance); the products are formed in the
// same order either way, so a copy lands on the pixels a single draw gives.
constexpr const char* kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProjection;
#ifdef INSTANCED
layout(location = 3) in mat4 aModel;
layout(location = 7) in mat3 aNormalMatrix;
layout(location = 10) in vec4 aColor;
flat out vec4 vColor; // one colour a copy: nothing to interpolate
#else
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
#define aModel uModel
#define aNormalMatrix uNormalMatrix
#endif
out vec3 vNormal;
out vec2 vUv;
void main() {
    vNormal = aNormalMatrix * aNormal;
    vUv = aUv;
#ifdef INSTANCED
    vColor = aColor;
#endif
    gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0);
}
)";

// The normal is normalised here because interpolation can shorten it, and max keeps faces turned
// from the light at ambient. With ambient 0.25, light 1 and lambert 0.5, albedo is scaled by 0.75.
constexpr const char* kLitFragment = R"(
in vec3 vNormal;
in vec2 vUv;
#ifdef INSTANCED
flat in vec4 vColor;
#else
uniform vec4 color;
uniform sampler2D mainTexture;
#endif
uniform vec3 uLightDirection; // towards the light, world space
uniform vec3 uLightColor;     // colour x intensity; black without a light
uniform vec3 uAmbient;
out vec4 fragColor;
void main() {
#ifdef INSTANCED
    // Copies are of plain-colour materials: their texture is white.
    vec4 albedo = vColor;
#else
    vec4 albedo = color * texture(mainTexture, vUv);
#endif
    float lambert = max(dot(normalize(vNormal), uLightDirection), 0.0);
    fragColor = vec4(albedo.rgb * (uAmbient + uLightColor * lambert), albedo.a);
}
)";

// Quad coordinates are mapped into the sprite's rect: with uUvRect (0.5, 0, 0.25, 1), an aUv.x of
// 1 samples at 0.75.
constexpr const char* kSpriteVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform vec4 uUvRect; // the sprite's rect in the texture: x, y, width, height
out vec2 vUv;
void main() {
    vUv = uUvRect.xy + aUv * uUvRect.zw;
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
)";

constexpr const char* kSpriteFragment = R"(#version 330 core
in vec2 vUv;
uniform vec4 color;
uniform sampler2D mainTexture;
out vec4 fragColor;
void main() {
    fragColor = color * texture(mainTexture, vUv);
}
)";

unsigned CompileStage(GLenum stage, const std::string& source, const std::string& name) {
    unsigned shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    int ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char info[1024] = {};
        glGetShaderInfoLog(shader, sizeof info, nullptr, info);
        Log::Error("[Shader] " + name + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                   " stage failed: " + info);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

Shader::Shader(std::string name, std::string vertexSource, std::string fragmentSource)
    : name_(std::move(name)), vertexSource_(std::move(vertexSource)), fragmentSource_(std::move(fragmentSource)) {}

Shader::~Shader() {
    // A program whose context is gone went with it, and its number may belong to another object in
    // a new context, so it is deleted only while its generation is live.
    if (program_ && GLContext::IsLive(generation_)) glDeleteProgram(program_);
}

// The statics are made on the first call and need no GL context, since a Shader only stores its
// sources until Use. Callers asking for the same name share one program.
std::shared_ptr<Shader> Shader::Find(const std::string& name) {
    static const auto lit =
        std::make_shared<Shader>("Lit", std::string(kVersion) + kLitVertex, std::string(kVersion) + kLitFragment);
    static const std::string instanced = std::string(kVersion) + "#define INSTANCED\n";
    static const auto litInstanced =
        std::make_shared<Shader>("LitInstanced", instanced + kLitVertex, instanced + kLitFragment);
    static const auto sprite = std::make_shared<Shader>("Sprite", kSpriteVertex, kSpriteFragment);
    if (name == "Lit") return lit;
    if (name == "LitInstanced") return litInstanced;
    if (name == "Sprite") return sprite;
    return nullptr;
}

bool Shader::Use() {
    if (!GLContext::IsLive(generation_)) {
        program_ = 0; // belonged to a context that is gone
        locations_.clear();
        if (!Build()) return false;
    }
    glUseProgram(program_);
    return true;
}

namespace {

struct PropertyNames {
    std::vector<std::string> byId;
    std::unordered_map<std::string, int> ids;
};

PropertyNames& Properties() {
    static PropertyNames names;
    return names;
}

} // namespace

int Shader::PropertyToID(std::string_view uniform) {
    PropertyNames& names = Properties();
    std::string key(uniform);
    auto found = names.ids.find(key);
    if (found != names.ids.end()) return found->second;
    // The id is the name's index in byId: the first name gets 0, the next new one 1. Names are not
    // removed, so an id stays good.
    const int id = static_cast<int>(names.byId.size());
    names.byId.push_back(key);
    names.ids.emplace(std::move(key), id);
    return id;
}

int Shader::UniformLocation(int propertyId) {
    if (propertyId < 0) return -1;
    const auto slot = static_cast<std::size_t>(propertyId);
    if (slot >= locations_.size()) locations_.resize(slot + 1, kUnknown);
    int& location = locations_[slot];
    // A missing uniform gives -1, which differs from kUnknown, so that answer is kept too and GL
    // is not asked again for this program.
    if (location == kUnknown) location = glGetUniformLocation(program_, Properties().byId[slot].c_str());
    return location;
}

bool Shader::Build() {
    // A failed build is not retried, in a later context either, which keeps the log to one
    // message. Having no context is not a failure: failed_ stays false and a later Use tries
    // again.
    if (failed_ || GLContext::Generation() == 0) return false;
    unsigned vertex = CompileStage(GL_VERTEX_SHADER, vertexSource_, name_);
    unsigned fragment = vertex ? CompileStage(GL_FRAGMENT_SHADER, fragmentSource_, name_) : 0;
    if (!fragment) {
        if (vertex) glDeleteShader(vertex);
        failed_ = true;
        return false;
    }
    unsigned program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here; GL frees them together with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    int ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char info[1024] = {};
        glGetProgramInfoLog(program, sizeof info, nullptr, info);
        Log::Error("[Shader] " + name_ + " link failed: " + info);
        glDeleteProgram(program);
        failed_ = true;
        return false;
    }
    program_ = program;
    generation_ = GLContext::Generation();
    return true;
}

} // namespace Kelvo

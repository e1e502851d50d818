#include "engine/render/Shader.h"

#include <epoxy/gl.h>

#include "engine/core/Log.h"
#include "engine/gl/GLContext.h"

namespace Kelvo {

namespace {

// Attribute slots shared by every program and Mesh.
constexpr const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec2 vUv;
void main() {
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
)";

constexpr const char* kLitFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
uniform vec4 color;
uniform sampler2D mainTexture;
uniform vec3 uLightDirection; // towards the light, world space
uniform vec3 uLightColor;     // colour x intensity; black without a light
uniform vec3 uAmbient;
out vec4 fragColor;
void main() {
    vec4 albedo = color * texture(mainTexture, vUv);
    float lambert = max(dot(normalize(vNormal), uLightDirection), 0.0);
    fragColor = vec4(albedo.rgb * (uAmbient + uLightColor * lambert), albedo.a);
}
)";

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
    if (program_ && GLContext::IsLive(generation_)) glDeleteProgram(program_);
}

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
    static const auto lit = std::make_shared<Shader>("Lit", kLitVertex, kLitFragment);
    static const auto sprite = std::make_shared<Shader>("Sprite", kSpriteVertex, kSpriteFragment);
    if (name == "Lit") return lit;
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

int Shader::UniformLocation(const std::string& uniform) {
    auto found = locations_.find(uniform);
    if (found != locations_.end()) return found->second;
    int location = glGetUniformLocation(program_, uniform.c_str());
    locations_.emplace(uniform, location);
    return location;
}

bool Shader::Build() {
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

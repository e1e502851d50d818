#pragma once
// Kelvo::Shader — one GLSL 330 program. The sources are kept and compiled on
// first use, so materials can be made before (or without) a GL context.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace Kelvo {

class Shader {
public:
    Shader(std::string name, std::string vertexSource, std::string fragmentSource);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    // The built-in programs, shared: "Lit" (Lambert + ambient, colour x texture)
    // and "Sprite" (unlit, colour x texture, alpha blended). Null for other names.
    static std::shared_ptr<Shader> Find(const std::string& name);

    const std::string& name() const { return name_; }

    // Makes the program current; false when it failed to build (logged once).
    bool Use();
    // -1 for a uniform the program does not have.
    int UniformLocation(const std::string& uniform);

private:
    bool Build();

    std::string name_;
    std::string vertexSource_;
    std::string fragmentSource_;
    unsigned program_ = 0;
    std::uint32_t generation_ = 0;
    bool failed_ = false;
    std::unordered_map<std::string, int> locations_;
};

} // namespace Kelvo

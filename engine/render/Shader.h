#pragma once
// Kelvo::Shader — one GLSL 330 program. The sources are kept and compiled on
// first use, so materials can be made before (or without) a GL context.
// Uniforms are named once by PropertyToID; a program then keeps each
// location in a slot of that id, so the per-draw path never hashes a name.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Kelvo {

class Shader {
public:
    Shader(std::string name, std::string vertexSource, std::string fragmentSource);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    // The built-in programs, shared: "Lit" (Lambert + ambient, colour x texture),
    // "LitInstanced" (the same with each instance's placement and colour
    // read from the instance attributes, see Mesh::DrawInstanced) and
    // "Sprite" (unlit, colour x texture, alpha blended). Null for other names.
    static std::shared_ptr<Shader> Find(const std::string& name);

    const std::string& name() const { return name_; }

    // Makes the program current; false when it failed to build (logged once).
    bool Use();
    // The same small integer for the same uniform name, in every program.
    static int PropertyToID(std::string_view uniform);
    // -1 for a uniform the program does not have.
    int UniformLocation(int propertyId);
    int UniformLocation(std::string_view uniform) { return UniformLocation(PropertyToID(uniform)); }

private:
    bool Build();

    std::string name_;
    std::string vertexSource_;
    std::string fragmentSource_;
    unsigned program_ = 0;
    std::uint32_t generation_ = 0;
    bool failed_ = false;
    // By property id; kUnknown until asked.
    static constexpr int kUnknown = -2;
    std::vector<int> locations_;
};

} // namespace Kelvo

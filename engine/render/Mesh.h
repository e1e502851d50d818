#pragma once
// Kelvo::Mesh — triangles with position, normal and uv. Built by code or read
// from a small text file (format below); uploaded to the GPU on first draw.
//
// Text format, one record a line, '#' starts a comment:
//   kelvo-mesh 1
//   v px py pz nx ny nz u v     (a vertex)
//   f a b c                     (a triangle, 0-based indices of vertices above)
// (b - a) x (c - a) points out of a triangle's front; on the engine's
// left-handed axes that is clockwise seen from the front.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/io/TextSource.h"

namespace Kelvo {

struct Vertex {
    glm::vec3 position{0};
    glm::vec3 normal{0, 1, 0};
    glm::vec2 uv{0};
};

// One copy of a mesh in an instanced draw: the instance attributes of the
// "LitInstanced" shader, and the key the copies are drawn in order of (no
// program reads it; kept here so the copies sort where they are uploaded).
struct MeshInstance {
    glm::mat4 model{1};
    glm::mat3 normalMatrix{1};
    glm::vec4 color{1};
    float order = 0;
};

class Mesh {
public:
    Mesh(std::string name, std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    // Shapes centred on the origin.
    static std::shared_ptr<Mesh> Box(glm::vec3 size = glm::vec3(1));
    // In the XZ plane facing +Y.
    static std::shared_ptr<Mesh> Plane(glm::vec2 size = glm::vec2(10));
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
    // Along Y.
    static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
    // A unit quad in the XY plane facing -Z (a camera looking along +Z sees
    // its front), uv (0,0) at the lower left; sprites use it.
    static std::shared_ptr<Mesh> Quad();

    // Null (with a log line naming the line) when the text is malformed.
    static std::shared_ptr<Mesh> Parse(std::string_view text, const std::string& name);
    static std::shared_ptr<Mesh> Load(const std::filesystem::path& path);

    // A shared mesh by name, as templates name them: "Box", "Plane",
    // "Sphere", "Cylinder" and "Quad" in their default sizes (the sphere with
    // a coarse copy for small ones on screen), otherwise the
    // text the mesh source gives for the name, parsed once. Null (logged)
    // when neither has it.
    static std::shared_ptr<Mesh> Find(const std::string& name);
    // Replacing the source forgets the meshes read from the old one.
    static void SetSource(TextSource source);

    const std::string& name() const { return name_; }
    // No other mesh of the process has it, not even one made where a freed
    // one lived: what a pass drew can be told from what it will draw.
    std::uint64_t serial() const { return serial_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    glm::vec3 boundsMin() const { return boundsMin_; }
    glm::vec3 boundsMax() const { return boundsMax_; }
    glm::vec3 boundsCentre() const { return (boundsMin_ + boundsMax_) * 0.5f; }
    // The farthest vertex from the bounds' centre.
    float boundingRadius() const { return boundingRadius_; }

    // ---- detail by size on screen ---------------------------------------------
    // A coarser copy drawn in place of this mesh while the radius of its
    // bounds on screen is at most `maxPixels`: the driver sets up every
    // triangle, and a shape a few pixels across shows none of the detail.
    void SetCoarse(std::shared_ptr<Mesh> coarse, float maxPixels);
    // The mesh to draw when the bounds are `pixels` in radius on screen.
    Mesh& ForRadiusOnScreen(float pixels) { return coarse_ && pixels <= coarsePixels_ ? *coarse_ : *this; }
    bool hasCoarse() const { return coarse_ != nullptr; }

    // Binds and draws; needs a live GL context.
    void Draw();
    // Every copy in one draw call, through the mesh's own instance buffer.
    void DrawInstanced(const std::vector<MeshInstance>& instances);

private:
    void Upload();
    void Release();

    std::string name_;
    std::uint64_t serial_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    glm::vec3 boundsMin_{0};
    glm::vec3 boundsMax_{0};
    float boundingRadius_ = 0;
    std::shared_ptr<Mesh> coarse_;
    float coarsePixels_ = 0;
    unsigned vao_ = 0;
    unsigned buffers_[3] = {0, 0, 0}; // vertices, indices, instances
    std::uint32_t generation_ = 0;
};

} // namespace Kelvo

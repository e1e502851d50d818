/*
 * Builds triangle meshes from formulas or text and draws them through OpenGL. The shape builders
 * and Parse fill plain vertex and index vectors and hand them to the constructor, which works out
 * the bounds; GL buffers are made only when Draw or DrawInstanced finds none live and runs Upload.
 * The vectors stay in memory after that, so the buffers can be rebuilt under a new context. Find
 * shares meshes by name, trying the built-in shapes, then those already parsed, then the text
 * source.
 */
#include "engine/render/Mesh.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/gl/GLContext.h"

namespace Kelvo {

namespace {

// Adds one quad face: corner at origin, spanned by u and v; normal = u x v.
void AddFace(std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices, glm::vec3 origin, glm::vec3 u,
             glm::vec3 v) {
    // u and v must be non-zero and not parallel, since normalize divides by the length of their
    // cross product. Both triangles below wind the same way as u x v, so geometry and normal agree
    // on the front.
    const glm::vec3 normal = glm::normalize(glm::cross(u, v));
    // Taken before the pushes: a box's second face gets base 4 and indices 4, 5, 6, 4, 6, 7. Faces
    // share no corners, so each keeps its own flat normal.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.push_back({origin, normal, {0, 0}});
    vertices.push_back({origin + u, normal, {1, 0}});
    vertices.push_back({origin + u + v, normal, {1, 1}});
    vertices.push_back({origin + v, normal, {0, 1}});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

std::uint64_t NextSerial() {
    // Atomic, so meshes made on different threads still get different serials.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

} // namespace

Mesh::Mesh(std::string name, std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : name_(std::move(name)), serial_(NextSerial()), vertices_(std::move(vertices)), indices_(std::move(indices)) {
    if (!vertices_.empty()) {
        // Starts from a real vertex rather than zero, so a mesh lying off the origin does not
        // stretch its bounds to reach it. Without vertices, bounds and radius stay 0.
        boundsMin_ = boundsMax_ = vertices_.front().position;
        for (const Vertex& vertex : vertices_) {
            boundsMin_ = glm::min(boundsMin_, vertex.position);
            boundsMax_ = glm::max(boundsMax_, vertex.position);
        }
        // A second pass, because boundsCentre() is right only once both bounds are final. The
        // default Box has its centre at 0 and corners at 0.5 on each axis, so its radius is
        // sqrt(0.75), about 0.87.
        for (const Vertex& vertex : vertices_)
            boundingRadius_ = std::max(boundingRadius_, glm::length(vertex.position - boundsCentre()));
    }
}

Mesh::~Mesh() { Release(); }

std::shared_ptr<Mesh> Mesh::Box(glm::vec3 size) {
    const glm::vec3 h = size * 0.5f;
    std::vector<Vertex> v;
    std::vector<std::uint32_t> i;
    AddFace(v, i, {h.x, -h.y, h.z}, {0, 0, -size.z}, {0, size.y, 0});   // +X
    AddFace(v, i, {-h.x, -h.y, -h.z}, {0, 0, size.z}, {0, size.y, 0});  // -X
    AddFace(v, i, {-h.x, h.y, h.z}, {size.x, 0, 0}, {0, 0, -size.z});   // +Y
    AddFace(v, i, {-h.x, -h.y, -h.z}, {size.x, 0, 0}, {0, 0, size.z});  // -Y
    AddFace(v, i, {-h.x, -h.y, h.z}, {size.x, 0, 0}, {0, size.y, 0});   // +Z
    AddFace(v, i, {h.x, -h.y, -h.z}, {-size.x, 0, 0}, {0, size.y, 0});  // -Z
    return std::make_shared<Mesh>("Box", std::move(v), std::move(i));
}

std::shared_ptr<Mesh> Mesh::Plane(glm::vec2 size) {
    std::vector<Vertex> v;
    std::vector<std::uint32_t> i;
    // size.y is the extent along Z. v runs along -Z because +X x -Z = +Y, the upward normal.
    AddFace(v, i, {-size.x / 2, 0, size.y / 2}, {size.x, 0, 0}, {0, 0, -size.y});
    return std::make_shared<Mesh>("Plane", std::move(v), std::move(i));
}

std::shared_ptr<Mesh> Mesh::Quad() {
    std::vector<Vertex> v;
    std::vector<std::uint32_t> i;
    // u x v = -Z: the face looks at a camera standing on -Z looking along +Z.
    AddFace(v, i, {-0.5f, -0.5f, 0}, {0, 1, 0}, {1, 0, 0});
    // Keep uv (0,0) bottom-left and (1,1) top-right like the sprite rect.
    v[0].uv = {0, 0};
    // With u along +Y, AddFace's second vertex is the upper left corner and its fourth the lower
    // right, so its usual uvs for these two must be swapped.
    v[1].uv = {0, 1};
    v[2].uv = {1, 1};
    v[3].uv = {1, 0};
    return std::make_shared<Mesh>("Quad", std::move(v), std::move(i));
}

std::shared_ptr<Mesh> Mesh::Sphere(float radius, int segments, int rings) {
    std::vector<Vertex> v;
    std::vector<std::uint32_t> i;
    const float pi = std::numbers::pi_v<float>;
    // Both loops include their end: the last column repeats the first one's positions with u = 1,
    // so the texture closes without running backwards. 24 segments and 16 rings give 25 * 17 = 425
    // vertices. Both counts must be at least 1, as they are divided by.
    for (int ring = 0; ring <= rings; ++ring) {
        const float theta = pi * static_cast<float>(ring) / static_cast<float>(rings);
        for (int seg = 0; seg <= segments; ++seg) {
            const float phi = 2 * pi * static_cast<float>(seg) / static_cast<float>(segments);
            const glm::vec3 n{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
            v.push_back({n * radius, n,
                         {static_cast<float>(seg) / static_cast<float>(segments),
                          1 - static_cast<float>(ring) / static_cast<float>(rings)}});
        }
    }
    const auto stride = static_cast<std::uint32_t>(segments + 1);
    for (std::uint32_t ring = 0; ring < static_cast<std::uint32_t>(rings); ++ring) {
        for (std::uint32_t seg = 0; seg < static_cast<std::uint32_t>(segments); ++seg) {
            // b lies directly below a, one ring on. For ring 1, seg 3 with 24 segments, a = 28 and
            // b = 53, giving triangles 28, 29, 53 and 29, 54, 53. At each pole one triangle of the
            // pair collapses to practically no area.
            const std::uint32_t a = ring * stride + seg, b = a + stride;
            i.insert(i.end(), {a, a + 1, b, a + 1, b + 1, b});
        }
    }
    return std::make_shared<Mesh>("Sphere", std::move(v), std::move(i));
}

std::shared_ptr<Mesh> Mesh::Cylinder(float radius, float height, int segments) {
    std::vector<Vertex> v;
    std::vector<std::uint32_t> i;
    const float pi = std::numbers::pi_v<float>;
    const float h = height / 2;
    for (int seg = 0; seg <= segments; ++seg) {
        const float phi = 2 * pi * static_cast<float>(seg) / static_cast<float>(segments);
        const glm::vec3 n{std::cos(phi), 0, std::sin(phi)};
        const float u = static_cast<float>(seg) / static_cast<float>(segments);
        v.push_back({n * radius + glm::vec3(0, -h, 0), n, {u, 0}});
        v.push_back({n * radius + glm::vec3(0, h, 0), n, {u, 1}});
    }
    for (std::uint32_t seg = 0; seg < static_cast<std::uint32_t>(segments); ++seg) {
        // Each column pushed its bottom vertex, then its top one, so a is the bottom, a + 1 the
        // top, and a + 2 and a + 3 the same for the next column.
        const std::uint32_t a = seg * 2;
        i.insert(i.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
    }
    for (float side : {1.0f, -1.0f}) { // caps: a centre vertex and a fan
        const auto centre = static_cast<std::uint32_t>(v.size());
        // The caps need their own rim vertices: their normals point along Y, while those of the
        // side point outwards.
        v.push_back({{0, side * h, 0}, {0, side, 0}, {0.5f, 0.5f}});
        for (int seg = 0; seg <= segments; ++seg) {
            const float phi = 2 * pi * static_cast<float>(seg) / static_cast<float>(segments);
            v.push_back({{std::cos(phi) * radius, side * h, std::sin(phi) * radius},
                         {0, side, 0},
                         {0.5f + std::cos(phi) / 2, 0.5f + std::sin(phi) / 2}});
        }
        for (std::uint32_t seg = 0; seg < static_cast<std::uint32_t>(segments); ++seg) {
            const std::uint32_t a = centre + 1 + seg;
            // The rim runs from +X towards +Z, and X x Z = -Y, so the order centre, a, a + 1 faces
            // down; the top cap swaps the last two to face up.
            if (side > 0) i.insert(i.end(), {centre, a + 1, a});
            else i.insert(i.end(), {centre, a, a + 1});
        }
    }
    return std::make_shared<Mesh>("Cylinder", std::move(v), std::move(i));
}

std::shared_ptr<Mesh> Mesh::Parse(std::string_view text, const std::string& name) {
    std::istringstream in{std::string(text)};
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::string line;
    int lineNumber = 0;
    bool sawHeader = false;
    auto fail = [&](const std::string& why) {
        Log::Error("[Mesh] " + name + " line " + std::to_string(lineNumber) + ": " + why);
        return nullptr;
    };
    while (std::getline(in, line)) {
        ++lineNumber;
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream fields(line);
        std::string kind;
        // Blank and comment-only lines are skipped after being counted, so logged line numbers
        // match the text.
        if (!(fields >> kind)) continue;
        if (!sawHeader) {
            int version = 0;
            if (kind != "kelvo-mesh" || !(fields >> version) || version != 1) return fail("expected 'kelvo-mesh 1'");
            sawHeader = true;
        } else if (kind == "v") {
            Vertex vertex;
            if (!(fields >> vertex.position.x >> vertex.position.y >> vertex.position.z >> vertex.normal.x >>
                  vertex.normal.y >> vertex.normal.z >> vertex.uv.x >> vertex.uv.y))
                return fail("a vertex needs 8 numbers");
            vertices.push_back(vertex);
        } else if (kind == "f") {
            // Wide and signed, so a negative or very large index reaches the range check unchanged
            // before it is narrowed to 32 bits.
            long long a = -1, b = -1, c = -1;
            if (!(fields >> a >> b >> c)) return fail("a face needs 3 indices");
            for (long long index : {a, b, c}) {
                // Only vertices read so far count: after three v records, 0 to 2 pass and 3 fails.
                // No index of a parsed mesh can therefore point past its vertices.
                if (index < 0 || index >= static_cast<long long>(vertices.size()))
                    return fail("index " + std::to_string(index) + " names no vertex defined before it");
                indices.push_back(static_cast<std::uint32_t>(index));
            }
        } else {
            return fail("unknown record '" + kind + "'");
        }
        std::string extra;
        // Also catches half-read numbers: in "f 0 1 2.5" the last index reads as 2 and ".5" is
        // left over.
        if (fields >> extra) return fail("unexpected '" + extra + "'");
    }
    // A header alone is enough: it gives a mesh without triangles, which the draw calls skip.
    if (!sawHeader) return fail("empty mesh file");
    return std::make_shared<Mesh>(name, std::move(vertices), std::move(indices));
}

std::shared_ptr<Mesh> Mesh::Load(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) {
        Log::Error("[Mesh] cannot open " + path.string());
        return nullptr;
    }
    std::ostringstream text;
    text << file.rdbuf();
    // The mesh is named after the file without folder or extension, and is not added to Find's
    // library.
    return Parse(text.str(), path.stem().string());
}

namespace {

struct Library {
    TextSource source;
    std::map<std::string, std::shared_ptr<Mesh>, std::less<>> loaded;
};

Library& Meshes() {
    static Library library;
    return library;
}

// A sphere under 10 pixels in radius: the coarse one's outline is then within
// a third of a pixel of the round one's.
std::shared_ptr<Mesh> SphereWithCoarseCopy() {
    // Twelve segments put the middle of each outline edge at cos(15°) of the radius, so at 10
    // pixels it lies 10 * 0.034 = 0.34 pixels inside the circle.
    auto sphere = Mesh::Sphere();
    sphere->SetCoarse(Mesh::Sphere(0.5f, 12, 8), 10.0f);
    return sphere;
}

} // namespace

std::shared_ptr<Mesh> Mesh::Find(const std::string& name) {
    // All five are built on the first call, which needs no GL context because upload waits for a
    // draw.
    static const std::map<std::string, std::shared_ptr<Mesh>, std::less<>> builtIn{
        {"Box", Box()}, {"Plane", Plane()}, {"Sphere", SphereWithCoarseCopy()},
        {"Cylinder", Cylinder()}, {"Quad", Quad()}};
    // Checked first, so a source cannot replace a built-in name.
    if (auto found = builtIn.find(name); found != builtIn.end()) return found->second;
    Library& library = Meshes();
    if (auto found = library.loaded.find(name); found != library.loaded.end()) return found->second;
    const std::optional<std::string> text = library.source ? library.source(name) : std::nullopt;
    if (!text) {
        Log::Error("[Mesh] no mesh named \"" + name + "\"");
        return nullptr;
    }
    auto mesh = Parse(*text, name);
    // Only successes are kept; a name that failed is asked of the source again on the next call.
    if (mesh) library.loaded.emplace(name, mesh);
    return mesh;
}

void Mesh::SetSource(TextSource source) {
    Meshes().source = std::move(source);
    // Meshes already handed out live on with their holders; only later Finds read the new source.
    Meshes().loaded.clear();
}

void Mesh::SetCoarse(std::shared_ptr<Mesh> coarse, float maxPixels) {
    coarse_ = std::move(coarse);
    coarsePixels_ = maxPixels;
}

void Mesh::Draw() {
    if (indices_.empty()) return;
    if (!GLContext::IsLive(generation_)) Upload();
    // The vertex array remembers the attributes and the index buffer, so it is all a draw has to
    // bind; the null pointer below is an offset of 0 into that index buffer.
    glBindVertexArray(vao_);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_INT, nullptr);
}

void Mesh::DrawInstanced(const std::vector<MeshInstance>& instances) {
    if (indices_.empty() || instances.empty()) return;
    if (!GLContext::IsLive(generation_)) Upload();
    glBindVertexArray(vao_);
    // The array buffer binding is not part of the vertex array, so it must be set before the data
    // call. The attributes refer to the buffer itself and stay valid when its storage is replaced.
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[2]);
    // Orphans last frame's copies rather than waiting for the draws that read them.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(MeshInstance)), instances.data(),
                 GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(instances.size()));
}

void Mesh::Upload() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(3, buffers_);
    // Bound before the rest, because the index buffer binding and attribute setup below are
    // recorded in the vertex array that is current.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint32_t)),
                 indices_.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    // Instance attributes, one step per copy: the model matrix in slots 3-6,
    // the normal matrix in 7-9, the colour in 10.
    // It holds one copy from the start: plain draws leave the slots enabled,
    // and an enabled slot must never point at an empty buffer.
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[2]);
    const MeshInstance identity;
    glBufferData(GL_ARRAY_BUFFER, sizeof identity, &identity, GL_STREAM_DRAW);
    const auto instanceStride = static_cast<GLsizei>(sizeof(MeshInstance));
    auto instanceAttribute = [&](GLuint slot, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(slot);
        glVertexAttribPointer(slot, size, GL_FLOAT, GL_FALSE, instanceStride, reinterpret_cast<void*>(offset));
        // Advances the attribute once per instance instead of once per vertex.
        glVertexAttribDivisor(slot, 1);
    };
    // An attribute slot holds at most four floats, so a matrix is passed as one slot per column:
    // model column 2 goes to slot 5, 32 bytes into the matrix.
    for (GLuint column = 0; column < 4; ++column)
        instanceAttribute(3 + column, 4, offsetof(MeshInstance, model) + column * sizeof(glm::vec4));
    for (GLuint column = 0; column < 3; ++column)
        instanceAttribute(7 + column, 3, offsetof(MeshInstance, normalMatrix) + column * sizeof(glm::vec3));
    instanceAttribute(10, 4, offsetof(MeshInstance, color));
    // Marks the buffers as belonging to this context; the draw calls compare it to decide whether
    // to upload again.
    generation_ = GLContext::Generation();
}

void Mesh::Release() {
    // Object names mean something only in the context that made them; deleting them under another
    // could hit unrelated objects that reuse the numbers.
    if (GLContext::IsLive(generation_)) {
        glDeleteBuffers(3, buffers_);
        glDeleteVertexArrays(1, &vao_);
    }
    generation_ = 0;
}

} // namespace Kelvo

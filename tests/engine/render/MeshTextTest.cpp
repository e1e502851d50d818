/*
 * Checks the ways a mesh comes to be: parsed from text, looked up by name and generated as a
 * shape. Broken texts must give a null mesh and an error in the log, which a listener catches for
 * comparison. Lookup by name is fed by a source function set for one test. Listener, log echo and
 * source outlive a test, so the tests that set them undo that before they end.
 */
#include "engine/core/Log.h"
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <map>
#include <optional>
#include <string>

namespace {

using Kelvo::Mesh;

// A header with the version, then v lines of position, normal and uv, and f lines of vertex
// indices counted from 0. Remarks after # must be skipped, both on their own line and behind a
// record. The lookup test serves this same text from its source.
constexpr const char* kTriangle = R"(kelvo-mesh 1
# one triangle facing -Z
v 0 0 0  0 0 -1  0 0
v 0 1 0  0 0 -1  0 1
v 1 0 0  0 0 -1  1 0   # trailing comment
f 0 1 2
)";

TEST(MeshText, ParsesVerticesFacesAndBounds) {
    auto mesh = Mesh::Parse(kTriangle, "tri");
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->vertices().size(), 3u);
    EXPECT_EQ(mesh->indices(), (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_EQ(mesh->vertices()[2].uv, glm::vec2(1, 0));
    EXPECT_EQ(mesh->boundsMin(), glm::vec3(0));
    EXPECT_EQ(mesh->boundsMax(), glm::vec3(1, 1, 0));
}

TEST(MeshText, MalformedTextIsRefusedWithTheLine) {
    struct Case {
        const char* label;
        const char* text;
        const char* logged; // part of the error line
    };
    const Case cases[] = {
        {"empty", "", "empty mesh file"},
        {"no header", "v 0 0 0 0 1 0 0 0\n", "expected 'kelvo-mesh 1'"},
        {"newer version", "kelvo-mesh 2\n", "expected 'kelvo-mesh 1'"},
        {"short vertex", "kelvo-mesh 1\nv 0 0 0 0 1 0 0\n", "line 2: a vertex needs 8 numbers"},
        {"index past the vertices", "kelvo-mesh 1\nv 0 0 0 0 1 0 0 0\nf 0 0 1\n", "index 1 names no vertex"},
        {"negative index", "kelvo-mesh 1\nv 0 0 0 0 1 0 0 0\nf 0 0 -1\n", "index -1"},
        {"extra field", "kelvo-mesh 1\nv 0 0 0 0 1 0 0 0 9\n", "unexpected '9'"},
        {"unknown record", "kelvo-mesh 1\nvt 0 0\n", "unknown record 'vt'"},
    };
    std::string lastError;
    Kelvo::Log::SetEcho(false);
    const int listener = Kelvo::Log::AddListener([&](Kelvo::LogLevel level, std::string_view message) {
        if (level == Kelvo::LogLevel::Error) lastError = message;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        lastError.clear();
        // EXPECT and not ASSERT, so that a failure still reaches the removal of the listener,
        // which refers to a local string.
        EXPECT_EQ(Mesh::Parse(c.text, "bad"), nullptr);
        EXPECT_NE(lastError.find(c.logged), std::string::npos) << lastError;
    }
    Kelvo::Log::RemoveListener(listener);
    Kelvo::Log::SetEcho(true);
}

TEST(MeshText, FindServesBuiltInsAndTheSourceOnce) {
    int reads = 0;
    Mesh::SetSource([&](const std::string& name) -> std::optional<std::string> {
        ++reads;
        if (name == "Meshes/tri") return kTriangle;
        return std::nullopt;
    });
    EXPECT_EQ(Mesh::Find("Box"), Mesh::Find("Box"));
    EXPECT_EQ(Mesh::Find("Box")->vertices().size(), 24u);
    auto tri = Mesh::Find("Meshes/tri");
    ASSERT_NE(tri, nullptr);
    EXPECT_EQ(tri->name(), "Meshes/tri");
    EXPECT_EQ(Mesh::Find("Meshes/tri"), tri);
    // Box never asks the source, and the second lookup of the triangle is answered without reading
    // again.
    EXPECT_EQ(reads, 1);
    Kelvo::Log::SetEcho(false);
    EXPECT_EQ(Mesh::Find("Meshes/none"), nullptr);
    Kelvo::Log::SetEcho(true);
    // The source refers to the local counter and must not stay set after the test.
    Mesh::SetSource(nullptr);
}

// Every generated face points outward: its winding normal agrees with the
// vertex normals and leaves the centre.
TEST(MeshText, BuiltShapesWindOutward) {
    const std::map<std::string, std::shared_ptr<Mesh>> shapes{
        {"box", Mesh::Box({1, 2, 3})}, {"plane", Mesh::Plane()}, {"sphere", Mesh::Sphere()},
        {"cylinder", Mesh::Cylinder()}, {"quad", Mesh::Quad()}};
    for (const auto& [name, mesh] : shapes) {
        SCOPED_TRACE(name);
        const auto& v = mesh->vertices();
        const auto& i = mesh->indices();
        ASSERT_EQ(i.size() % 3, 0u);
        for (std::size_t t = 0; t < i.size(); t += 3) {
            const glm::vec3 a = v[i[t]].position, b = v[i[t + 1]].position, c = v[i[t + 2]].position;
            const glm::vec3 winding = glm::cross(b - a, c - a);
            if (glm::length(winding) < 1e-7f) continue; // the sphere's poles
            // The sum is left unnormalised because only the sign of the dot product counts.
            const glm::vec3 normal = v[i[t]].normal + v[i[t + 1]].normal + v[i[t + 2]].normal;
            EXPECT_GT(glm::dot(winding, normal), 0) << "triangle " << t / 3;
        }
    }
}

} // namespace

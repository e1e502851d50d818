#pragma once
// RuntimeMemorySampler — the engine's live objects of one kind with a size in
// bytes: scene objects and their components (as allocated), and the assets
// they hold — textures (4 bytes a pixel), meshes (vertices and indices),
// materials, shaders and audio clips (16-bit stereo frames). Every asset is
// counted once however many objects share it; hidden and inactive objects
// count too. Fonts (their files) and the glyph atlas they share, and the
// text assets of loaded bundles, count whether or not an object holds them.
// Kinds the engine has no objects of sample empty.
#include <cstdint>
#include <string>
#include <vector>

namespace Debugger {

enum class MemoryKind { All, Texture, Mesh, Material, Shader, AnimationClip, AudioClip, Font, TextAsset, ScriptableObject };

struct SampledObject {
    std::string name;
    std::string type; // the run-time type's short name
    std::int64_t size = 0;
};

class RuntimeMemorySampler {
public:
    static std::vector<SampledObject> Sample(MemoryKind kind);
    // The kind's type name in the windows' texts.
    static const char* KindName(MemoryKind kind);
};

} // namespace Debugger

#pragma once
// Kelvo::StillCopies — tells a pass's still copies from its moving ones: a
// copy is still when its renderer submitted the same bytes (mesh, winding,
// placement, colour) the frame before, under the same camera, light and
// screen. The copies' drawing order cannot tell them apart, since a piece
// that moves can change the nearest-first order of the others.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/Mesh.h"

namespace Kelvo {

class StillCopies {
public:
    // Starts a frame's sorting. `scene` holds every byte all copies are drawn
    // under; when it differs from the last frame's, no copy is still. Its
    // storage is taken for the next frame's comparison.
    void Begin(std::vector<std::byte>& scene);
    // Whether `owner`'s copy is the one it submitted the frame before; the
    // copy is remembered for the next frame.
    bool Still(std::uint64_t owner, std::uint64_t mesh, bool mirrored, const MeshInstance& instance);
    // Ends the frame's sorting: the copies it saw are the next frame's last.
    void End();

    struct Record {
        std::uint64_t owner;
        std::uint64_t mesh;
        std::uint64_t mirrored;
        MeshInstance instance;
    };

private:

    std::vector<std::byte> scene_;
    bool sameScene_ = false;
    std::vector<Record> last_, current_; // last_ sorted by owner
};

} // namespace Kelvo

/*
 * Compares each copy submitted this frame with its owner's record from the last one. A frame runs
 * Begin, then Still for each copy, then End, which sorts the records for the next frame's binary
 * search.
 */
#include "engine/render/StillCopies.h"

#include <algorithm>
#include <cstring>

namespace Kelvo {

static_assert(sizeof(StillCopies::Record) == 3 * sizeof(std::uint64_t) + sizeof(MeshInstance),
              "records are compared as bytes");

void StillCopies::Begin(std::vector<std::byte>& scene) {
    // Compared before the swap, which leaves the caller holding the previous frame's bytes.
    sameScene_ = scene == scene_;
    scene_.swap(scene);
    current_.clear();
}

bool StillCopies::Still(std::uint64_t owner, std::uint64_t mesh, bool mirrored, const MeshInstance& instance) {
    const Record record{owner, mesh, mirrored, instance};
    // Recorded even when the scene changed, or the next frame would have nothing to compare with.
    current_.push_back(record);
    if (!sameScene_) return false;
    const auto last = std::lower_bound(last_.begin(), last_.end(), owner,
                                       [](const Record& each, std::uint64_t id) { return each.owner < id; });
    // The bytes submitted, compared as bytes: a record has no padding.
    return last != last_.end() && std::memcmp(&*last, &record, sizeof record) == 0;
}

void StillCopies::End() {
    std::sort(current_.begin(), current_.end(), [](const Record& a, const Record& b) { return a.owner < b.owner; });
    last_.swap(current_);
}

} // namespace Kelvo

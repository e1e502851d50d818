#pragma once
// Kelvo::SceneStructure — a count of the changes to which components exist
// where in the scene: a component added or torn down, an object given a new
// parent, moved among its siblings, moved to another scene, torn down or
// freed. Per-frame code that caches links to components (a graphic's canvas
// and masks above it, the lifecycle's list of components to update) keeps
// the count it built them at and builds them again when it has moved on.
// Enabling and activation do not count: the caches keep every candidate and
// check that state when used. They have their own count, for code that
// caches what active and enabled components decide (the UI layout).
#include <cstdint>

namespace Kelvo {

class SceneStructure {
public:
    static std::uint64_t version() { return version_; }
    // Called by SceneObject, Transform and Lifecycle on each such change.
    static void Changed() { ++version_; }
    // Bumped whenever a component starts or stops being active and enabled.
    static std::uint64_t activity() { return activity_; }
    static void ActivityChanged() { ++activity_; }

private:
    static inline std::uint64_t version_ = 1;
    static inline std::uint64_t activity_ = 1;
};

} // namespace Kelvo

/*
 * Numbers scenes from 1 and returns their roots as a fresh list, so changes to roots_ do not
 * disturb a caller's loop.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/SceneObject.h"

namespace Kelvo {
namespace {
int nextHandle = 1;
} // namespace

Scene::Scene(std::string name) : name_(std::move(name)), handle_(nextHandle++) {}

// Defined here, where SceneObject is complete, because roots_ deletes its objects through
// unique_ptr.
Scene::~Scene() = default;

std::vector<SceneObject*> Scene::GetRootSceneObjects() const {
    std::vector<SceneObject*> roots;
    roots.reserve(roots_.size());
    for (auto& root : roots_) roots.push_back(root.get());
    return roots;
}

} // namespace Kelvo

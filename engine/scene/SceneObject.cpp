/*
 * Builds and takes apart the object tree, keeps its active flags current and searches it. Make
 * hands each new object to its parent's children_ or a scene's roots_ and returns a plain pointer,
 * while Attach does the same for components. Changes to activity or components reach Lifecycle at
 * once, except during a build, when the builder syncs the finished tree itself. The lookups by
 * name, path and tag run through ForEachObject, which holds a WalkScope so that visitors may
 * destroy objects.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneStructure.h"

#include <algorithm>

namespace Kelvo {
namespace {

// "a/b/c": the first segment names a root, the rest a path below it.
SceneObject* FindByPath(std::string_view path) {
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    auto slash = path.find('/');
    // "/a/b/c" gives the root name "a" and the rest "b/c". "a/" leaves the rest empty and so means
    // the root itself.
    std::string_view rootName = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    SceneObject* found = nullptr;
    SceneObject::ForEachObject([&](SceneObject& object) {
        // Roots may share a name: if the path is missing or its end is inactive under one, the
        // search goes on to the next. Inactive objects are walked too, so the active test on the
        // result is what keeps them out.
        if (found || object.parent() || object.name() != rootName) return;
        if (rest.empty()) {
            if (object.activeInHierarchy()) found = &object;
            return;
        }
        Transform* child = object.transform()->Find(rest);
        if (child && child->sceneObject()->activeInHierarchy()) found = child->sceneObject();
    });
    return found;
}

} // namespace

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {
    auto transform = std::unique_ptr<Transform>(new Transform());
    transform->object_ = this;
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

SceneObject::~SceneObject() {
    // Children and components go first, while this object still exists for
    // their destructors.
    children_.clear();
    // The kind cache holds raw pointers to the components, so it is emptied before they are freed.
    ForgetKinds();
    components_.clear();
    SceneStructure::Changed();
}

SceneObject* SceneObject::Create(std::string name, Transform* parent) {
    return Make(std::move(name), parent, nullptr);
}

SceneObject* SceneObject::Make(std::string name, Transform* parent, Scene* scene) {
    if (parent && !parent->alive()) {
        Log::Warning("The parent of new object " + name + " is destroyed; it goes to the root of the scene");
        parent = nullptr;
    }
    auto owned = std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
    SceneObject* object = owned.get();
    if (parent) {
        SceneObject* parentObject = parent->sceneObject();
        object->parent_ = parentObject;
        object->scene_ = parentObject->scene_;
        // A new object starts with both flags true, so under an inactive parent it must take over
        // the parent's state here; no RefreshActive follows.
        object->activeInHierarchy_ = parentObject->activeInHierarchy_;
        parentObject->children_.push_back(std::move(owned));
    } else {
        if (!scene) scene = SceneManager::SceneForNewObjects();
        object->scene_ = scene;
        scene->roots_.push_back(std::move(owned));
    }
    return object;
}

void SceneObject::setLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Warning("A scene object's layer must be in 0..31, got " + std::to_string(layer) + " for " + name_);
        return;
    }
    layer_ = layer;
}

// Works from the top down, because each child reads its parent's freshly computed flag. The result
// speaks for this object only, not for its descendants.
bool SceneObject::RefreshActive() {
    bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    bool changed = active != activeInHierarchy_;
    activeInHierarchy_ = active;
    for (auto& child : children_) child->RefreshActive();
    return changed;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Under an inactive parent, activeSelf_ may go from false to true while activeInHierarchy_
    // stays false. The new flag is kept for when the parent wakes, and nothing needs a sync now.
    if (!RefreshActive()) return;
    SceneStructure::ActivityChanged();
    if (!Lifecycle::building()) Lifecycle::SyncTree(*this);
}

SceneObject* SceneObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)].get();
}

std::shared_ptr<Scene> SceneObject::scene() const { return scene_ ? scene_->shared_from_this() : nullptr; }

Component* SceneObject::Attach(std::unique_ptr<Component> component) {
    Component* attached = component.get();
    attached->object_ = this;
    components_.push_back(std::move(component));
    // The cache is dropped before Sync, so that code run from there already finds the new
    // component.
    ForgetKinds();
    SceneStructure::Changed();
    if (!Lifecycle::building() && activeInHierarchy_) {
        Lifecycle::WalkScope walk;
        Lifecycle::Sync(*attached);
    }
    return attached;
}

Component* SceneObject::AddComponent(std::string_view typeName) {
    const auto* entry = ComponentRegistry::Find(typeName);
    if (!entry) {
        Log::Warning("Unknown component type '" + std::string(typeName) + "' on " + name_);
        return nullptr;
    }
    return Attach(entry->make());
}

Component* SceneObject::GetComponentAt(int index) const {
    if (index < 0 || index >= componentCount()) return nullptr;
    return components_[static_cast<size_t>(index)].get();
}

void SceneObject::ForgetKinds() {
    // ForEachComponent compares this number before each step. Without the bump, a visit in
    // progress would go on indexing kindMembers_ after it was cleared.
    ++componentsVersion_;
    kinds_.clear();
    kindMembers_.clear();
}

void SceneObject::ForEachInTree(const std::function<void(SceneObject&)>& visit, bool includeInactive) {
    // Skipping the whole subtree loses nothing, since no object below an inactive one can be
    // active in the hierarchy.
    if (!includeInactive && !activeInHierarchy_) return;
    Lifecycle::WalkScope walk; // a visitor may destroy what is being walked
    visit(*this);
    // Index loop: a visitor may add children (they are visited too).
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->ForEachInTree(visit, includeInactive);
}

void SceneObject::ForEachObject(const std::function<void(SceneObject&)>& visit, bool includeInactive) {
    Lifecycle::WalkScope walk;
    // The shared pointers keep the scenes alive for the whole walk, even if a visitor unloads one.
    std::vector<std::shared_ptr<Scene>> scenes;
    for (int i = 0; i < SceneManager::sceneCount(); ++i) scenes.push_back(SceneManager::GetSceneAt(i));
    scenes.push_back(SceneManager::DontDestroyOnLoadScene());
    for (auto& scene : scenes) {
        for (size_t i = 0; i < scene->roots_.size(); ++i) scene->roots_[i]->ForEachInTree(visit, includeInactive);
    }
}

SceneObject* SceneObject::Find(std::string_view nameOrPath) {
    // A slash always means a path, so an object whose own name contains one can't be found by that
    // name.
    if (nameOrPath.find('/') != std::string_view::npos) return FindByPath(nameOrPath);
    SceneObject* found = nullptr;
    ForEachObject([&](SceneObject& object) {
        // The walk can't be stopped early; the found test makes the first match in depth-first
        // order win.
        if (!found && object.name_ == nameOrPath) found = &object;
    }, false);
    return found;
}

SceneObject* SceneObject::FindWithTag(std::string_view tag) {
    SceneObject* found = nullptr;
    ForEachObject([&](SceneObject& object) {
        if (!found && object.tag_ == tag) found = &object;
    }, false);
    return found;
}

std::vector<SceneObject*> SceneObject::FindSceneObjectsWithTag(std::string_view tag) {
    std::vector<SceneObject*> found;
    ForEachObject([&](SceneObject& object) {
        if (object.tag_ == tag) found.push_back(&object);
    }, false);
    return found;
}

} // namespace Kelvo

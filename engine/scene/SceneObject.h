#pragma once
// Kelvo::SceneObject — a named node of a scene: tag, layer, active flag,
// components, and (through its Transform) a parent and ordered children.
//
// Scenes own their root objects and every object owns its children and
// components (unique_ptr); nobody else owns anything. Keep ObjectRef handles,
// not pointers, across frames.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Kelvo {

class Scene;
class Transform;

class SceneObject final : public Object {
public:
    // A new active object at the root of the active scene, or under parent.
    static SceneObject* Create(std::string name = "New SceneObject", Transform* parent = nullptr);
    ~SceneObject() override;

    // ---- Identity -------------------------------------------------------------
    const std::string& name() const override { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    // 0..31; out-of-range values are refused with a warning.
    int layer() const { return layer_; }
    void setLayer(int layer);

    // ---- Active state ---------------------------------------------------------
    bool activeSelf() const { return activeSelf_; }
    // Active itself and every ancestor active.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // ---- Tree -------------------------------------------------------------------
    Transform* transform() const { return transform_; }
    SceneObject* parent() const { return parent_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    SceneObject* GetChild(int index) const;
    // The scene it belongs to (its root's scene).
    std::shared_ptr<Scene> scene() const;

    // ---- Components ---------------------------------------------------------------
    template <class T> T* AddComponent();
    // By registered type name (see ComponentRegistry); null with a warning
    // for an unknown name.
    Component* AddComponent(std::string_view typeName);
    template <class T> T* GetComponent() const;
    template <class T> T* GetOrAddComponent();
    template <class T> std::vector<T*> GetComponents() const;
    // This object first, then up the parents.
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    // This object first, then depth-first through the children.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    int componentCount() const { return static_cast<int>(components_.size()); }
    Component* GetComponentAt(int index) const;
    // Calls fn(T&, Component&) on each live component of kind T, in the
    // order they were added. A change to this object's components made by fn
    // ends the visit.
    template <class T, class Fn> void ForEachComponent(Fn&& fn) const;

    // ---- Lookup across loaded scenes (active objects only) ------------------------
    // By name, or by "a/b" path from a root.
    static SceneObject* Find(std::string_view nameOrPath);
    static SceneObject* FindWithTag(std::string_view tag);
    static std::vector<SceneObject*> FindSceneObjectsWithTag(std::string_view tag);
    template <class T> static T* FindObjectOfType(bool includeInactive = false);
    template <class T> static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    // Every object of every loaded scene, depth-first, roots in scene order.
    static void ForEachObject(const std::function<void(SceneObject&)>& visit, bool includeInactive = true);
    // Depth-first over this object and its descendants.
    void ForEachInTree(const std::function<void(SceneObject&)>& visit, bool includeInactive = true);

private:
    friend class Transform;
    friend class Object;
    friend class Lifecycle;
    friend class Scene;
    friend class SceneManager;
    friend class TemplateBuilder;

    explicit SceneObject(std::string name);
    // A new object under parent, or a root of scene (the active one if null).
    static SceneObject* Make(std::string name, Transform* parent, Scene* scene);
    // Recomputes activeInHierarchy down the tree; true when this one changed.
    bool RefreshActive();
    Component* Attach(std::unique_ptr<Component> component);
    // Live components of kind T here and below, depth-first.
    template <class T> void AppendInChildren(bool includeInactive, std::vector<T*>& found) const;

    // ---- Components by kind ---------------------------------------------------------
    // Each kind asked for is found once by a cast over the components and
    // kept until they change, so per-frame lookups cast nothing. A kind is
    // named by the address of a variable of its own.
    template <class T> static const void* KindKey() {
        static const char key = 0;
        return &key;
    }
    struct KindSlot {
        const void* kind;
        std::uint32_t first; // into kindMembers_
        std::uint32_t count;
    };
    template <class T> KindSlot FindKind() const;
    void ForgetKinds();

    std::uint32_t componentsVersion_ = 0; // bumped by ForgetKinds
    mutable std::vector<KindSlot> kinds_;
    mutable std::vector<std::pair<Component*, void*>> kindMembers_; // the component and its T*

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    Scene* scene_ = nullptr; // the owning scene, set on every object of a tree
    SceneObject* parent_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_; // [0] is the Transform
    std::vector<std::unique_ptr<SceneObject>> children_;
};

// ---- SceneObject templates ----------------------------------------------------------

template <class T> T* SceneObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    return static_cast<T*>(Attach(std::make_unique<T>()));
}

template <class T> SceneObject::KindSlot SceneObject::FindKind() const {
    const void* kind = KindKey<T>();
    for (const KindSlot& slot : kinds_)
        if (slot.kind == kind) return slot;
    const auto first = static_cast<std::uint32_t>(kindMembers_.size());
    for (auto& component : components_)
        if (auto* typed = dynamic_cast<T*>(component.get())) kindMembers_.emplace_back(component.get(), typed);
    return kinds_.emplace_back(KindSlot{kind, first, static_cast<std::uint32_t>(kindMembers_.size()) - first});
}

template <class T, class Fn> void SceneObject::ForEachComponent(Fn&& fn) const {
    const KindSlot slot = FindKind<T>();
    const std::uint32_t version = componentsVersion_;
    for (std::uint32_t i = 0; i < slot.count && componentsVersion_ == version; ++i) {
        const auto [component, typed] = kindMembers_[slot.first + i];
        if (component->alive()) fn(*static_cast<T*>(typed), *component);
    }
}

template <class T> T* SceneObject::GetComponent() const {
    const KindSlot slot = FindKind<T>();
    for (std::uint32_t i = 0; i < slot.count; ++i) {
        const auto [component, typed] = kindMembers_[slot.first + i];
        if (component->alive()) return static_cast<T*>(typed);
    }
    return nullptr;
}

template <class T> T* SceneObject::GetOrAddComponent() {
    if (T* found = GetComponent<T>()) return found;
    return AddComponent<T>();
}

template <class T> std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> found;
    ForEachComponent<T>([&](T& component, Component&) { found.push_back(&component); });
    return found;
}

template <class T> T* SceneObject::GetComponentInParent(bool includeInactive) const {
    for (const SceneObject* object = this; object; object = object->parent_) {
        if (!includeInactive && !object->activeInHierarchy_) continue;
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T> T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* found = GetComponent<T>()) return found;
    for (auto& child : children_)
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T> void SceneObject::AppendInChildren(bool includeInactive, std::vector<T*>& found) const {
    if (!includeInactive && !activeInHierarchy_) return;
    ForEachComponent<T>([&](T& component, Component&) { found.push_back(&component); });
    for (auto& child : children_) child->AppendInChildren<T>(includeInactive, found);
}

template <class T> std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    AppendInChildren<T>(includeInactive, found);
    return found;
}

template <class T> T* SceneObject::FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    ForEachObject([&](SceneObject& object) {
        if (!found) found = object.GetComponent<T>();
    }, includeInactive);
    return found;
}

template <class T> std::vector<T*> SceneObject::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    ForEachObject([&](SceneObject& object) {
        for (T* component : object.GetComponents<T>()) found.push_back(component);
    }, includeInactive);
    return found;
}

// ---- Component templates (declared in Component.h) -------------------------------------

template <class T> T* Component::GetComponent() const { return object_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
    return object_->GetComponentInParent<T>(includeInactive);
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return object_->GetComponentInChildren<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponents() const { return object_->GetComponents<T>(); }
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return object_->GetComponentsInChildren<T>(includeInactive);
}
template <class T> T* Component::AddComponent() { return object_->AddComponent<T>(); }

} // namespace Kelvo

#include "engine/scene/Transform.h"

/*
 * Gives every scene object and component its instance id and handle anchor, and turns the static
 * create, clone and destroy calls into work for other parts of the engine. Destroy and
 * DestroyImmediate flag the target and pass it to Lifecycle; once torn_ is set, further requests
 * on it are ignored. Clones of live objects go through a temporary Template, so both kinds of
 * source end in TemplateBuilder. DontDestroyOnLoad instead edits scene ownership directly.
 */
#include "engine/scene/Object.h"

#include "engine/core/Log.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneStructure.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateBuilder.h"

#include <algorithm>

namespace Kelvo {
namespace {
int nextInstanceId = 1;
} // namespace

Object::Object() : instanceId_(nextInstanceId++) {}

Object::~Object() { MarkTorn(); }

// The anchor is made on first request, so an object without handles carries none. One made after
// teardown starts out null, so a late handle never points at a dying object.
const std::shared_ptr<detail::Anchor>& Object::anchor() {
    if (!anchor_) {
        anchor_ = std::make_shared<detail::Anchor>();
        anchor_->object = torn_ ? nullptr : this;
    }
    return anchor_;
}

// The destructor calls this too, so handles go null even for an object that was never torn down.
void Object::MarkTorn() {
    torn_ = true;
    if (anchor_) anchor_->object = nullptr;
}

void Object::Destroy(Object* target, float delaySeconds) {
    if (!target || target->torn_) return;
    target->destroyRequested_ = true;
    Lifecycle::RequestDestroy(*target, delaySeconds);
}

void Object::DestroyImmediate(Object* target) {
    if (!target || target->torn_) return;
    target->destroyRequested_ = true;
    if (auto* object = dynamic_cast<SceneObject*>(target)) Lifecycle::TearDown(*object);
    else if (auto* component = dynamic_cast<Component*>(target)) Lifecycle::TearDown(*component);
}

void Object::DontDestroyOnLoad(SceneObject* target) {
    if (!target || target->torn_) return;
    SceneObject* root = target->transform()->root()->sceneObject();
    if (root != target) Log::Warning("DontDestroyOnLoad only works for root objects; moving the root of " + target->name());
    auto keep = SceneManager::DontDestroyOnLoadScene();
    if (root->scene_ == keep.get()) return;
    auto& from = root->scene_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [root](auto& owned) { return owned.get() == root; });
    if (it == from.end()) return;
    // Ownership moves before the erase, which then drops only an emptied slot; erasing first would
    // delete the whole tree. The two lists are never the same one, because a root already in the
    // keep scene returned above.
    keep->roots_.push_back(std::move(*it));
    from.erase(it);
    SceneStructure::Changed();
    root->ForEachInTree([&](SceneObject& object) { object.scene_ = keep.get(); });
}

SceneObject* Object::Instantiate(const Template& source, Transform* parent) {
    return TemplateBuilder::Instantiate(source.root(), parent, nullptr);
}

SceneObject* Object::Instantiate(const SceneObject& source, Transform* parent) {
    auto snapshot = Template::Capture(source);
    if (parent) return TemplateBuilder::Instantiate(snapshot->root(), parent, nullptr);
    // A clone at the root lands where the original is in the world.
    TemplateBuilder::Placement placement{source.transform()->position(), source.transform()->rotation()};
    return TemplateBuilder::Instantiate(snapshot->root(), nullptr, &placement);
}

SceneObject* Object::Instantiate(const Template& source, const glm::vec3& position, const glm::quat& rotation,
                                 Transform* parent) {
    TemplateBuilder::Placement placement{position, rotation};
    return TemplateBuilder::Instantiate(source.root(), parent, &placement);
}

SceneObject* Object::Instantiate(const SceneObject& source, const glm::vec3& position, const glm::quat& rotation,
                                 Transform* parent) {
    auto snapshot = Template::Capture(source);
    TemplateBuilder::Placement placement{position, rotation};
    return TemplateBuilder::Instantiate(snapshot->root(), parent, &placement);
}

} // namespace Kelvo

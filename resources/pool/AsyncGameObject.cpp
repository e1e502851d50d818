#include "resources/pool/AsyncGameObject.h"

#include "framework/log/CLog.h"
#include "data/text/StringTools.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "resources/pool/AsyncPrefabAssetPool.h"

namespace Framework {

KELVO_REGISTER_COMPONENT(AsyncGameObject)

namespace {
void SetLayerRecursively(Kelvo::SceneObject& object, int layer) {
    object.setLayer(layer);
    for (int i = 0; i < object.transform()->childCount(); ++i) SetLayerRecursively(*object.transform()->GetChild(i)->sceneObject(), layer);
}
} // namespace

void AsyncGameObject::Setup(const std::string& path) {
    const std::string lower = StringTools::ToLower(path);
    if (lower == currentPath_) return;
    Recycle();
    currentPath_ = lower;
    Show();
}

void AsyncGameObject::Setup(const std::string& path, std::function<void(Kelvo::SceneObject*)> callback) {
    readyCallback_ = std::move(callback);
    Setup(path);
}

void AsyncGameObject::Recycle() {
    Kelvo::SceneObject* copy = shown_.get();
    if (!copy) return;
    AsyncPrefabAssetPool::Instance().Despawn(currentPath_, copy);
    shown_ = nullptr;
    currentPath_.clear();
}

void AsyncGameObject::Show() {
    if (currentPath_.empty()) {
        CLog::Error("资源路径为空错误");
        return;
    }
    if (shown_) return;
    auto& pool = AsyncPrefabAssetPool::Instance();
    if (Kelvo::SceneObject* copy = pool.Spawn(currentPath_)) {
        Attach(copy);
        return;
    }
    auto load = pool.GetOrStartLoad(currentPath_);
    if (waiting_) StopRoutine(waiting_);
    waiting_ = StartRoutine(WaitForLoad(Kelvo::ObjectRef<AsyncGameObject>(this), std::move(load)));
}

Kelvo::Routine AsyncGameObject::WaitForLoad(Kelvo::ObjectRef<AsyncGameObject> self, std::shared_ptr<AsyncPrefabLoad> load) {
    while (!load->IsLoadFinished()) co_await Kelvo::WaitFrame();
    AsyncGameObject* component = self.get();
    if (!component) co_return;
    if (Kelvo::SceneObject* copy = AsyncPrefabAssetPool::Instance().Spawn(load->path())) component->Attach(copy);
}

void AsyncGameObject::Attach(Kelvo::SceneObject* copy) {
    shown_ = copy;
    if (copy->layer() != sceneObject()->layer()) SetLayerRecursively(*copy, sceneObject()->layer());
    copy->transform()->SetParent(transform(), false);
    copy->transform()->setLocalPosition(glm::vec3(0));
    copy->transform()->setLocalRotation(glm::quat(1, 0, 0, 0));
    copy->transform()->setLocalScale(glm::vec3(1));
    if (readyCallback_) {
        auto callback = std::move(readyCallback_);
        readyCallback_ = nullptr;
        callback(copy);
    }
}

void AsyncAssetUtil::RecycleChildren(Kelvo::SceneObject& root) {
    for (AsyncGameObject* item : root.GetComponentsInChildren<AsyncGameObject>(true)) item->Recycle();
}

} // namespace Framework

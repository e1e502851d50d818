#include "resources/pool/AsyncEffectNode.h"

#include "framework/log/CLog.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/core/Canvas.h"
#include "engine/scene/SceneObject.h"
#include "resources/pool/AsyncPrefabAssetPool.h"

namespace Framework {

KELVO_REGISTER_COMPONENT(AsyncEffectNode)

void AsyncEffectNode::OnEnable() {
    if (!node_) {
        Kelvo::SceneObject* node = Kelvo::SceneObject::Create("node");
        node->transform()->SetParent(transform(), false);
        node_ = node;
    }
    if (LoadPath.empty()) {
        CLog::Error("资源路径为空错误");
        return;
    }
    auto& pool = AsyncPrefabAssetPool::Instance();
    if (Kelvo::SceneObject* copy = pool.Spawn(LoadPath)) {
        Attach(copy);
        return;
    }
    StartRoutine(WaitForLoad(Kelvo::ObjectRef<AsyncEffectNode>(this), pool.GetOrStartLoad(LoadPath)));
}

Kelvo::Routine AsyncEffectNode::WaitForLoad(Kelvo::ObjectRef<AsyncEffectNode> self, std::shared_ptr<AsyncPrefabLoad> load) {
    while (!load->IsLoadFinished()) co_await Kelvo::WaitFrame();
    AsyncEffectNode* node = self.get();
    if (!node) co_return;
    Kelvo::SceneObject* copy = AsyncPrefabAssetPool::Instance().Spawn(node->LoadPath);
    if (!copy) co_return;
    if (node->isActiveAndEnabled()) node->Attach(copy);
    else AsyncPrefabAssetPool::Instance().Despawn(node->LoadPath, copy);
}

void AsyncEffectNode::OnDisable() {
    Kelvo::SceneObject* copy = shown_.get();
    if (!copy) return;
    AsyncPrefabAssetPool::Instance().Despawn(LoadPath, copy);
    shown_ = nullptr;
}

void AsyncEffectNode::Attach(Kelvo::SceneObject* copy) {
    shown_ = copy;
    const int layer = sceneObject()->layer();
    if (copy->layer() != layer)
        for (Kelvo::Transform* part : copy->GetComponentsInChildren<Kelvo::Transform>(true)) part->sceneObject()->setLayer(layer);
    copy->transform()->SetParent(node_.get() ? node_->transform() : transform(), false);
    copy->transform()->setLocalPosition(KeepOriTransProp ? OriLocalPos : glm::vec3(0));
    copy->transform()->setLocalRotation(KeepOriTransProp ? OriLocalRotation : glm::quat(1, 0, 0, 0));
    copy->transform()->setLocalScale(KeepOriTransProp ? OriLocalScale : glm::vec3(1));
    if (IsRelativeOrder) SortAboveCanvas(*copy);
}

void AsyncEffectNode::SortAboveCanvas(Kelvo::SceneObject& copy) {
    const Kelvo::Canvas* canvas = copy.GetComponentInParent<Kelvo::Canvas>();
    if (!canvas) return;
    int above = 0;
    for (Kelvo::Canvas* own : copy.GetComponentsInChildren<Kelvo::Canvas>()) {
        if (own == canvas || !own->overrideSorting) continue;
        own->sortingLayerID = canvas->sortingLayerID;
        own->sortingOrder = canvas->sortingOrder + ++above;
    }
}

} // namespace Framework

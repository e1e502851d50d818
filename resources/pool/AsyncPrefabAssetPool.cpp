#include "resources/pool/AsyncPrefabAssetPool.h"

#include "framework/log/CLog.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "resources/assetbundle/ResLoadHelper.h"

namespace Framework {

KELVO_REGISTER_COMPONENT(AsyncPrefabAssetPool)

namespace {
Kelvo::ObjectRef<AsyncPrefabAssetPool>& Kept() {
    static Kelvo::ObjectRef<AsyncPrefabAssetPool> kept;
    return kept;
}
} // namespace

void AsyncPrefabLoad::Start(const std::shared_ptr<AsyncPrefabLoad>& self) {
    if (path_.empty()) {
        CLog::Error("资源路径为空错误");
        return;
    }
    if (state_ != State::None) return;
    state_ = State::Loading;
    std::weak_ptr<AsyncPrefabLoad> weak = self;
    if (!ResLoadHelper::LoadAsset(path_, [weak](const std::shared_ptr<ResourcesInfo>& handle) {
            if (auto load = weak.lock()) load->OnLoaded(handle);
        }))
        OnLoaded(nullptr);
}

void AsyncPrefabLoad::OnLoaded(const std::shared_ptr<ResourcesInfo>& handle) {
    std::shared_ptr<const Kelvo::Template> source;
    const auto asset = handle ? handle->mainObject() : nullptr;
    if (!asset) {
        CLog::Error("加载错误:" + path_);
        source = Kelvo::Template::Parse(R"({"name":"error"})", "error");
    } else if (auto loaded = std::dynamic_pointer_cast<Kelvo::TemplateAsset>(asset)) {
        source = loaded->source();
    }
    AsyncPrefabAssetPool::Instance().RegisterTemplate(path_, std::move(source));
    state_ = State::LoadFinished;
}

AsyncPrefabAssetPool& AsyncPrefabAssetPool::Instance() {
    if (AsyncPrefabAssetPool* pool = Kept().get()) return *pool;
    Kelvo::SceneObject* holder = Kelvo::SceneObject::Create("AsyncGameObjectPool");
    holder->SetActive(false);
    AsyncPrefabAssetPool* pool = holder->AddComponent<AsyncPrefabAssetPool>();
    Kept() = pool;
    return *pool;
}

Kelvo::SceneObject* AsyncPrefabAssetPool::Spawn(const std::string& path) {
    const auto stack = freeCopies.find(path);
    if (stack == freeCopies.end()) return nullptr;
    while (!stack->second.empty()) {
        Kelvo::SceneObject* copy = stack->second.back().get();
        stack->second.pop_back();
        if (copy && !copy->destroyRequested()) return copy;
    }
    const auto source = templates.find(path);
    // A load whose main object was no template leaves nothing to copy.
    if (source == templates.end() || !source->second) return nullptr;
    return Kelvo::Object::Instantiate(*source->second);
}

void AsyncPrefabAssetPool::Despawn(const std::string& path, Kelvo::SceneObject* copy) {
    if (!copy || freeCopies.empty()) return;
    freeCopies[path].emplace_back(copy);
    copy->transform()->SetParent(sceneObject()->transform(), true);
}

std::shared_ptr<AsyncPrefabLoad> AsyncPrefabAssetPool::GetOrStartLoad(const std::string& path) {
    auto& load = pendingLoads[path];
    if (!load) {
        load = std::make_shared<AsyncPrefabLoad>(path);
        load->Start(load);
    }
    return load;
}

void AsyncPrefabAssetPool::RegisterTemplate(const std::string& path, std::shared_ptr<const Kelvo::Template> source) {
    templates.emplace(path, std::move(source));
    freeCopies[path];
}

} // namespace Framework

#pragma once
// AsyncPrefabAssetPool — one pool of object-template copies for components
// that show a template as soon as it is loaded (AsyncGameObject,
// AsyncEffectNode). Each path's template is loaded once through
// ResLoadHelper; copies not shown wait, inactive, under the pool's scene
// object "AsyncGameObjectPool". A load that fails registers an empty
// template named "error", so waiting components still go on.
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "resources/loader/ResourcesInfo.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Kelvo { class Template; }

namespace Framework {

class AsyncPrefabLoad {
public:
    enum class State { None = 0, Loading = 1, LoadFinished = 2 };
    explicit AsyncPrefabLoad(std::string path) : path_(std::move(path)) {}
    void Start(const std::shared_ptr<AsyncPrefabLoad>& self);
    bool IsLoadFinished() const { return state_ == State::LoadFinished; }
    const std::string& path() const { return path_; }

private:
    void OnLoaded(const std::shared_ptr<ResourcesInfo>& handle);
    std::string path_;
    State state_ = State::None;
};

class AsyncPrefabAssetPool : public Kelvo::Component {
public:
    // Made on first use, and anew when the kept one was destroyed.
    static AsyncPrefabAssetPool& Instance();

    // None while the path's template is not registered; a free copy, or a new one.
    Kelvo::SceneObject* Spawn(const std::string& path);
    void Despawn(const std::string& path, Kelvo::SceneObject* copy);
    std::shared_ptr<AsyncPrefabLoad> GetOrStartLoad(const std::string& path);
    // The first template of a path stays.
    void RegisterTemplate(const std::string& path, std::shared_ptr<const Kelvo::Template> source);

private:
    std::map<std::string, std::shared_ptr<AsyncPrefabLoad>> pendingLoads;
    std::map<std::string, std::shared_ptr<const Kelvo::Template>> templates;
    std::map<std::string, std::vector<Kelvo::ObjectRef<Kelvo::SceneObject>>> freeCopies;
};

} // namespace Framework

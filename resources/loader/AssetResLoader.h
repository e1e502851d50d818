#pragma once
// AssetResLoader — loads one asset bundle through the bundle manager and
// makes the shared handle.
#include "engine/routine/Routine.h"
#include "resources/loader/ResLoader.h"

namespace Framework {

class AssetResLoader : public ResLoader {
public:
    void Start(bool immediate) override;
    void LoadBundle() override;
    void Complete() override;
    void Drop() override;
    // The handle was released: the loader starts over on the next load.
    void OnHandleUnloaded(ResourcesInfo& handle);

private:
    static Kelvo::Routine LoadFromPackage(std::shared_ptr<AssetResLoader> self);
    std::shared_ptr<Kelvo::AssetBundle> _bundle;
};

} // namespace Framework

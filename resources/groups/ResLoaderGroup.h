#pragma once
// ResLoaderGroup — the game's load group under the old loader: like
// ResLoadGroup, and it keeps the handle each load delivered by path (the
// first one stays).
#include "engine/routine/Routine.h"
#include "resources/loader/ResLoader.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Framework {

class ResLoaderGroup : public std::enable_shared_from_this<ResLoaderGroup> {
public:
    void Add(const std::string& path);
    // Null with the error "assetName not Exist:" + path when absent.
    std::shared_ptr<ResourcesInfo> GetResourcesInfo(const std::string& path) const;
    Kelvo::Routine SetUpWaitComplete();
    const std::map<std::string, std::shared_ptr<ResourcesInfo>>& DicResources() const { return resources_; }

    std::function<void(float)> onCompleteProgress;

private:
    float ComputeProgress();

    struct Entry {
        std::shared_ptr<ResLoader> loader;
        bool finished = false; // set by the load's callback
    };
    std::map<std::string, Entry> entries_;
    std::map<std::string, std::shared_ptr<ResourcesInfo>> resources_;
    bool allFinished_ = true;
};

} // namespace Framework

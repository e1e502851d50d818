#pragma once
// ResLoadGroup — several asset loads started at once, the finished fraction
// reported after each completion, and a routine that ends when all have
// finished (a failed load counts as finished). Paths are kept in lower case;
// adding one twice does nothing. A group without loads counts as finished.
// Loads go through the loader AppSetting::UseNewRes selects.
#include "engine/routine/Routine.h"
#include "resources/loader/ResLoader.h"
#include "resources/package/PackageOperation.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Framework {

class ResLoadGroup : public std::enable_shared_from_this<ResLoadGroup> {
public:
    struct ResLoadOne {
        std::string path;
        std::shared_ptr<ResLoader> loader;               // old loader
        std::shared_ptr<Package::AssetHandle> handle;  // new loader
        // Set by the load's callback, which every load gets once (a
        // dropped or refused load included).
        bool finished = false;
    };

    explicit ResLoadGroup(std::function<void(float)> progress = {}) : progress_(std::move(progress)) {}

    void AddResLoad(const std::string& path);
    // Ends once every load has finished; co_await StartRoutine(group->WaiteComplete()).
    Kelvo::Routine WaiteComplete();
    const std::map<std::string, ResLoadOne>& LoadDict() const { return loads_; }
    bool allFinished() const { return allFinished_; }

private:
    float ComputeProgress();
    void OnLoadComplete(const std::string& path);

    std::map<std::string, ResLoadOne> loads_;
    std::function<void(float)> progress_;
    bool allFinished_ = true;
};

} // namespace Framework

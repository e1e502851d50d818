#pragma once
// PooledManager<M> — a feature control's hold on its data manager: the one
// the data manager pool registered, or, when the pool has none (tools,
// tests, a start-up fault that was logged), a fresh manager of its own so
// the control still works on a new record.
#include "framework/log/CLog.h"
#include "data/managers/DataManagerPool.h"

#include <memory>
#include <string>

namespace Proj_vemt {

template <class M>
class PooledManager {
public:
    // key: the manager's data key, for the log line.
    void Fetch(const std::string& owner, const std::string& key) {
        manager_ = Framework::DataManagerPool::Instance().GetModel<M>();
        if (!manager_) Framework::CLog::Error(owner + ".OnInit: no " + key + " in the data manager pool");
    }
    M& Get() {
        if (manager_) return *manager_;
        if (!fallback_) fallback_ = std::make_unique<M>();
        return *fallback_;
    }
    void Drop() {
        manager_ = nullptr;
        fallback_.reset();
    }

private:
    M* manager_ = nullptr;
    std::unique_ptr<M> fallback_;
};

} // namespace Proj_vemt

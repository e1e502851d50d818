#pragma once
// RedDotModule — decides per display whether its red dot shows. Triggers
// (RedDotTriggerBase, one per red-dot type) answer the question; items
// (RedDotItemBase) register under the types they show. Game code that
// changes a condition calls NotifyAll for its type, and every item of that
// type evaluates itself again and is refreshed when its result changed.
//
// Both tables exist from construction, so items may register before the
// module is initialised. OnModuleInit empties them; OnModuleStart makes the
// triggers declared for the app's game (RedDotTrigger), the later of two
// for one type winning with a warning.
#include "framework/module/GameFrameEntry.h"
#include "framework/module/GameFrameModule.h"
#include "framework/module/ModulePriorityConst.h"
#include "framework/reddot/RedDotTriggerBase.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Framework {

class RedDotItemBase;

class RedDotModule : public GameFrameModule {
public:
    static constexpr const char* TypeName = "Framework.RedDotModule";
    const char* ModuleTypeName() const override { return TypeName; }
    int ModulePriority() const override { return ModulePriorityConst::RedDotModule; }

    // The app's game name, compared with each declaration's; start-up sets
    // it (the framework core does not read the app settings itself).
    static void SetGameNameSource(std::function<std::string()> source);

    // ---- red dots ------------------------------------------------------------
    // Re-evaluates every item of the type with args; refreshes only those
    // whose result changed.
    void NotifyAll(int redDotType, const RedDotArgsBase* args = nullptr);
    RedDotTriggerBase* TriggerOf(int redDotType) const;

    // ---- items (RedDotItemBase) ------------------------------------------------
    void Register(RedDotItemBase& item);
    void Unregister(RedDotItemBase& item);

    // ---- module ------------------------------------------------------------
    void OnModuleInit(const EventArgs& args) override;
    void OnModuleStart() override;
    void OnModuleUpdate(float, float) override {}
    void OnModuleShutdown() override {}

private:
    std::map<int, std::unique_ptr<RedDotTriggerBase>> triggers_;
    std::map<int, std::vector<RedDotItemBase*>> items_;
};

inline const bool kRedDotModuleRegistered = GameFrameEntry::RegisterModuleType<RedDotModule>();

} // namespace Framework

/*
 * Keeps two tables keyed by red-dot type: one owns the triggers, the other lists plain pointers to
 * items, which must therefore unregister before they are destroyed. Starting the module fills the
 * trigger table from the declarations whose game name matches, while items come and go through
 * Register and Unregister. A notification walks the items of one type and calls Show only where
 * the new result differs from the shown state.
 */
#include "framework/reddot/RedDotModule.h"

#include "framework/log/CLog.h"
#include "framework/reddot/RedDotItemBase.h"
#include "framework/reddot/RedDotTrigger.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace Framework {

namespace {
std::function<std::string()>& GameNameSource() {
    static std::function<std::string()> source;
    return source;
}
} // namespace

void RedDotModule::SetGameNameSource(std::function<std::string()> source) { GameNameSource() = std::move(source); }

void RedDotModule::NotifyAll(int redDotType, const RedDotArgsBase* args) {
    auto found = items_.find(redDotType);
    if (found == items_.end()) return;
    // By position, reading the length each step: a refresh may destroy items.
    for (std::size_t i = 0; i < found->second.size(); ++i) {
        RedDotItemBase* item = found->second[i];
        const bool show = item->Evaluate(args);
        if (show != item->shownState()) item->Show(show);
    }
}

RedDotTriggerBase* RedDotModule::TriggerOf(int redDotType) const {
    auto found = triggers_.find(redDotType);
    return found == triggers_.end() ? nullptr : found->second.get();
}

void RedDotModule::Register(RedDotItemBase& item) {
    for (const int type : item.redDotTypes) items_[type].push_back(&item);
}

void RedDotModule::Unregister(RedDotItemBase& item) {
    // An emptied list stays in the map, which keeps the iterator held by NotifyAll valid when a
    // refresh unregisters items.
    for (auto& [type, list] : items_) list.erase(std::remove(list.begin(), list.end(), &item), list.end());
}

void RedDotModule::OnModuleInit(const EventArgs&) {
    triggers_.clear();
    items_.clear();
    Kelvo::Log::Info("初始化RedDotModule完成");
    CompleteInit();
}

void RedDotModule::OnModuleStart() {
    const std::string gameName = GameNameSource() ? GameNameSource()() : std::string();
    for (const RedDotTrigger& declared : RedDotTrigger::Declared()) {
        Kelvo::Log::Info(declared.ClassName);
        if (declared.GameName != gameName) continue;
        // A type without a trigger gets a null slot here, so a filled slot means an earlier
        // declaration took it; the assignment below destroys that trigger.
        auto& slot = triggers_[declared.RedDotType];
        if (slot)
            CLog::Warning("RedDotModule---注册红点触发器时，检测到有红点类型【" + std::to_string(declared.RedDotType) +
                          "】有重复的触发器，程序将使用最新的触发器");
        slot = declared.Make();
    }
}

} // namespace Framework

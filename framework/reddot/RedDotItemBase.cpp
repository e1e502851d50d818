/*
 * Ties a red-dot display to the RedDotModule: Awake registers it, Evaluate asks the triggers of
 * its types, and Show stores the answer and passes it to the derived class for drawing.
 */
#include "framework/reddot/RedDotItemBase.h"

#include "framework/module/GameFrameEntry.h"
#include "framework/reddot/RedDotModule.h"

namespace Framework {

void RedDotItemBase::Awake() {
    SaveRedDotTyoes();
    // An item without types stays unregistered, so OnDestroy has nothing to undo.
    if (redDotTypes.empty()) return;
    GameFrameEntry::GetModule<RedDotModule>().Register(*this);
    registered_ = true;
}

void RedDotItemBase::Start() { CheckRedDot(); }

void RedDotItemBase::OnDestroy() {
    if (!registered_) return;
    // The module may already be gone at shutdown.
    if (auto* module = GameFrameEntry::HaveModule<RedDotModule>()) module->Unregister(*this);
    registered_ = false;
}

bool RedDotItemBase::Evaluate(const RedDotArgsBase* args) const {
    auto* module = GameFrameEntry::HaveModule<RedDotModule>();
    if (!module) return false;
    for (const int type : redDotTypes)
        if (RedDotTriggerBase* trigger = module->TriggerOf(type); trigger && trigger->ShowRedDot(args)) return true;
    return false;
}

void RedDotItemBase::Show(bool show) {
    // Stored first, so RefreshRedDot already sees the new value in shownState().
    shown_ = show;
    RefreshRedDot(show);
}

// Triggers get null args here and must cope with that.
void RedDotItemBase::CheckRedDot() { Show(Evaluate(nullptr)); }

} // namespace Framework

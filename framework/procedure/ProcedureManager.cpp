/*
 * Forwards procedure calls to a state machine that the FsmManager module holds under the
 * IProcedureManager owner type. Register has to run first, since the accessors and StartProcedure
 * go through Machine(), which throws until then.
 */
#include "framework/procedure/ProcedureManager.h"

namespace Framework {

void ProcedureManager::Register(const std::vector<std::shared_ptr<ProcedureBase>>& procedures) {
    FsmManager& fsmManager = GameFrameEntry::GetModule<FsmManager>();
    std::vector<Fsm<IProcedureManager>::StatePtr> states(procedures.begin(), procedures.end());
    fsmManager.CreateFsm<IProcedureManager>(this, states);
    // Set only after CreateFsm returns, so if that throws Machine() still refuses.
    registered_ = true;
}

ProcedureOwner& ProcedureManager::Machine() const {
    FsmManager* fsmManager = GameFrameEntry::HaveModule<FsmManager>();
    ProcedureOwner* fsm = registered_ && fsmManager ? fsmManager->GetFsm<IProcedureManager>() : nullptr;
    if (!fsm) throw FrameworkException("You must initialize procedure first.");
    return *fsm;
}

ProcedureBase* ProcedureManager::CurrentProcedure() const {
    // The downcast holds because Register accepts nothing but ProcedureBase states.
    return static_cast<ProcedureBase*>(Machine().CurrentState());
}
float ProcedureManager::CurrentProcedureTime() const { return Machine().CurrentStateTime(); }
void ProcedureManager::StartProcedure(std::string_view procedureType) { Machine().Start(procedureType); }
bool ProcedureManager::HasProcedure(std::string_view procedureType) const { return Machine().HasState(procedureType); }
ProcedureBase* ProcedureManager::GetProcedure(std::string_view procedureType) const {
    return static_cast<ProcedureBase*>(Machine().GetState(procedureType));
}

void ProcedureManager::OnModuleShutdown() {
    // HaveModule may give null when the state machine manager went first; there is then nothing to
    // destroy, and the flags below are reset either way.
    if (FsmManager* fsmManager = GameFrameEntry::HaveModule<FsmManager>(); registered_ && fsmManager)
        fsmManager->DestroyFsm<IProcedureManager>();
    registered_ = false;
    IsInitialized = false;
}

} // namespace Framework

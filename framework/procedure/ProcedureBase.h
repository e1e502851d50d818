#pragma once
// ProcedureBase — a step of the app's procedure machine. Entering and
// leaving write one line each; derived procedures call the base first so the
// line comes before their own work.
#include "framework/fsm/Fsm.h"
#include "framework/log/CLog.h"
#include "framework/procedure/IProcedureManager.h"

#include <string>

namespace Framework {

using ProcedureOwner = Fsm<IProcedureManager>;

class ProcedureBase : public FsmState<IProcedureManager> {
public:
    void OnEnter(ProcedureOwner& fsm) override {
        FsmState::OnEnter(fsm);
        CLog::LogProcedure("Enter '" + std::string(StateTypeName()) + "' procedure.");
    }
    void OnLeave(ProcedureOwner& fsm, bool isShutdown) override {
        FsmState::OnLeave(fsm, isShutdown);
        CLog::LogProcedure("Leave '" + std::string(StateTypeName()) + "' procedure.");
    }
};

} // namespace Framework

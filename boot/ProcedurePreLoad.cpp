/*
 * Moves straight on to the start-game procedure when entered.
 */
#include "boot/ProcedurePreLoad.h"

#include "boot/ProcedureStarGame.h"
#include "engine/core/Log.h"

namespace Proj_vemt::Procedure {

void ProcedurePreLoad::OnInit(Framework::ProcedureOwner& fsm) {
    ProcedureBase::OnInit(fsm);
    // Kept for OnEnter, which changes state through it, so OnInit must come first.
    fsm_ = &fsm;
}

void ProcedurePreLoad::OnEnter(Framework::ProcedureOwner& fsm) {
    ProcedureBase::OnEnter(fsm);
    Kelvo::Log::Info("预加载完成");
    ChangeState<ProcedureStarGame>(fsm_);
}

} // namespace Proj_vemt::Procedure

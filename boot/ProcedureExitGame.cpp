/*
 * Ends the game by saving the settings and then announcing the exit.
 */
#include "boot/ProcedureExitGame.h"

#include "framework/event/GlobalEventType.h"
#include "framework/event/MsgDispatcher.h"
#include "data/userdata/UserDataPrefs.h"

namespace Proj_vemt::Procedure {

void ProcedureExitGame::OnEnter(Framework::ProcedureOwner& fsm) {
    ProcedureBase::OnEnter(fsm);
    // Saved first, because listeners to the message begin the teardown.
    Framework::UserDataPrefs::OnSave();
    Framework::MsgDispatcher::SendMessage(Framework::GlobalEventType::ExitGame);
}

} // namespace Proj_vemt::Procedure

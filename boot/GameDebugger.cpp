/*
 * Creates the debugger's helper object if there is none and hands the start-game procedure's named
 * test commands to the debugger.
 */
#include "boot/GameDebugger.h"

#include "boot/ProcedureStarGame.h"
#include "framework/core/Helper.h"
#include "debugger/DebugCostomControl.h"
#include "debugger/DebuggerSystem.h"

namespace Framework {

void GameDebugger::Install() {
    if (!Debugger::DebuggerSystem::I) Framework::Helper::CreateHelper<Debugger::DebuggerSystem>();
    Proj_vemt::Procedure::ProcedureStarGame::SetDebugCommandSink(
        [](const std::string& name, std::function<void(const std::string&)> handler) {
            // Registering by replacement lets a name that comes again take the newer handler.
            Debugger::DebugCostomControl::ReplaceFunction(name, std::move(handler));
        });
}

} // namespace Framework

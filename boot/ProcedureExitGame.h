#pragma once
// ProcedureExitGame — the last procedure, reached only through
// "ReadyExitGame": saves the user settings and sends "ExitGame", on which
// the entry component tears down.
#include "framework/procedure/ProcedureBase.h"

namespace Proj_vemt::Procedure {

class ProcedureExitGame : public Framework::ProcedureBase {
public:
    static constexpr const char* TypeName = "Proj_vemt.Procedure.ProcedureExitGame";
    const char* StateTypeName() const override { return TypeName; }

    void OnEnter(Framework::ProcedureOwner& fsm) override;
};

} // namespace Proj_vemt::Procedure

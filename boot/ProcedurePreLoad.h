#pragma once
// ProcedurePreLoad — the first procedure; nothing is preloaded, so it hands
// over to the start-game procedure at once.
#include "framework/procedure/ProcedureBase.h"

namespace Proj_vemt::Procedure {

class ProcedurePreLoad : public Framework::ProcedureBase {
public:
    static constexpr const char* TypeName = "Proj_vemt.Procedure.ProcedurePreLoad";
    const char* StateTypeName() const override { return TypeName; }

    void OnInit(Framework::ProcedureOwner& fsm) override;
    void OnEnter(Framework::ProcedureOwner& fsm) override;

private:
    Framework::ProcedureOwner* fsm_ = nullptr;
};

} // namespace Proj_vemt::Procedure

#pragma once
// ProcedureManager — builds the procedure machine from the procedures the
// game registers and starts it; the procedures move it on themselves. The
// machine is updated by the state machine manager's own walk.
#include "framework/fsm/FsmManager.h"
#include "framework/module/GameFrameEntry.h"
#include "framework/procedure/IProcedureManager.h"
#include "framework/procedure/ProcedureBase.h"

#include <memory>
#include <vector>

namespace Framework {

class ProcedureManager : public GameFrameModule, public IProcedureManager {
public:
    static constexpr const char* TypeName = "Framework.Procedure.ProcedureManager";
    const char* ModuleTypeName() const override { return TypeName; }
    int ModulePriority() const override { return ModulePriorityConst::ProcedurePriority; }

    // Every procedure's OnInit runs here, in order.
    void Register(const std::vector<std::shared_ptr<ProcedureBase>>& procedures);

    ProcedureBase* CurrentProcedure() const override;
    float CurrentProcedureTime() const override;
    template <class P>
    void StartProcedure() { StartProcedure(P::TypeName); }
    void StartProcedure(std::string_view procedureType) override;
    template <class P>
    bool HasProcedure() const { return HasProcedure(P::TypeName); }
    bool HasProcedure(std::string_view procedureType) const override;
    template <class P>
    P* GetProcedure() const { return dynamic_cast<P*>(GetProcedure(P::TypeName)); }
    ProcedureBase* GetProcedure(std::string_view procedureType) const override;

    void OnModuleInit(const EventArgs& args) override { CompleteInit(); }
    void OnModuleStart() override {}
    void OnModuleUpdate(float, float) override {}
    void OnModuleShutdown() override;

private:
    ProcedureOwner& Machine() const;

    // The machine is looked up through the registry on each use, so a state
    // machine manager shut down on its own leaves no dangling pointer here.
    bool registered_ = false;
};

inline const bool kProcedureManagerRegistered = GameFrameEntry::RegisterModuleType<ProcedureManager>();

} // namespace Framework

#pragma once
// DodeZazuLogicModule — holds the game's feature controls in registration
// order, initialises them after the data managers and pumps them each frame.
//
// The data manager pool belongs to the data layer, which installs its two
// operations with SetDataManagerPool; until then InitCtrl and shutdown have
// no data managers to create or save.
#include "framework/logic/IControl.h"
#include "framework/module/GameFrameEntry.h"
#include "framework/module/ModulePriorityConst.h"

#include <functional>
#include <vector>

namespace Framework {

class DodeZazuLogicModule : public GameFrameModule {
public:
    static constexpr const char* TypeName = "Framework.DodeZazuLogicModule";
    const char* ModuleTypeName() const override { return TypeName; }
    int ModulePriority() const override { return ModulePriorityConst::GameModuleLogicModule; }

    struct DataManagerPoolHooks {
        // Sets the pool's auto-registration switch, then its OnInit.
        std::function<void(bool autoRegister)> init;
        // Saves and releases every data manager, then empties the pool.
        std::function<void()> release;
    };
    static void SetDataManagerPool(DataManagerPoolHooks hooks);

    // Warns and ignores a control registered twice.
    void RegisterLogicCtr(IControl& control, bool initNow);
    // Data managers first; then every control, or none ("fast mode").
    void InitCtrl(bool initControls);
    const std::vector<IControl*>& Controls() const { return controls_; }

    void OnModuleInit(const EventArgs& args) override;
    void OnModuleStart() override {}
    void OnModuleUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnModuleShutdown() override;

private:
    std::vector<IControl*> controls_; // the controls are singletons, never owned here
};

inline const bool kDodeZazuLogicModuleRegistered = GameFrameEntry::RegisterModuleType<DodeZazuLogicModule>();

} // namespace Framework

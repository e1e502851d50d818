/*
 * Keeps a list of control pointers and forwards the module's initialisation, frame and shutdown
 * calls to it in order of registration. The data pool hooks sit in a static outside the module, so
 * they can be installed before a module exists and outlast it.
 */
#include "framework/logic/DodeZazuLogicModule.h"

#include "framework/log/CLog.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <string>

namespace Framework {

namespace {
DodeZazuLogicModule::DataManagerPoolHooks& PoolHooks() {
    static DodeZazuLogicModule::DataManagerPoolHooks hooks;
    return hooks;
}
} // namespace

void DodeZazuLogicModule::SetDataManagerPool(DataManagerPoolHooks hooks) { PoolHooks() = std::move(hooks); }

void DodeZazuLogicModule::OnModuleInit(const EventArgs&) {
    // Drops whatever was registered earlier, so controls have to be registered after this call.
    controls_.clear();
    CompleteInit();
}

void DodeZazuLogicModule::RegisterLogicCtr(IControl& control, bool initNow) {
    // Compared by address, so two controls with the same name would both be accepted.
    if (std::find(controls_.begin(), controls_.end(), &control) != controls_.end()) {
        Kelvo::Log::Warning("逻辑控制类[" + std::string(control.ControlName()) + "]已经被注册");
        return;
    }
    controls_.push_back(&control);
    // A control added after InitCtrl has run gets its OnInit only through initNow, unless InitCtrl
    // is called again.
    if (initNow) control.OnInit();
}

void DodeZazuLogicModule::InitCtrl(bool initControls) {
    // The pool is set up in fast mode too, then with the flag false.
    if (PoolHooks().init) PoolHooks().init(initControls);
    if (!initControls) {
        CLog::Log("框架急速模式启动");
        return;
    }
    // By index: a control may register another while initialising.
    for (std::size_t i = 0; i < controls_.size(); ++i) controls_[i]->OnInit();
}

void DodeZazuLogicModule::OnModuleUpdate(float elapseSeconds, float realElapseSeconds) {
    // The size is read again on each pass, so a control registered during Updata is reached in the
    // same frame, and the index survives a reallocation of the vector.
    for (std::size_t i = 0; i < controls_.size(); ++i) controls_[i]->Updata(elapseSeconds, realElapseSeconds);
}

void DodeZazuLogicModule::OnModuleShutdown() {
    if (PoolHooks().release) PoolHooks().release(); // saved before any control lets go
    for (std::size_t i = 0; i < controls_.size(); ++i) controls_[i]->OnDispose();
    controls_.clear();
}

} // namespace Framework

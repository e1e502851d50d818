#pragma once
// FsmManager — the module that creates state machines, finds them by full
// name ("{owner type}" or "{owner type}.{name}"), updates the running ones
// once per frame in order of creation, and destroys them.
#include "framework/fsm/Fsm.h"
#include "framework/module/GameFrameEntry.h"
#include "framework/module/ModulePriorityConst.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Framework {

class FsmManager : public GameFrameModule {
public:
    static constexpr const char* TypeName = "Framework.Fsm.FsmManager";
    const char* ModuleTypeName() const override { return TypeName; }
    int ModulePriority() const override { return ModulePriorityConst::FsmPriority; }

    int Count() const { return static_cast<int>(machines_.size()); }

    template <class T>
    bool HasFsm(std::string_view name = {}) const {
        return Find(FullName(T::TypeName, name)) != nullptr;
    }
    template <class T>
    Fsm<T>* GetFsm(std::string_view name = {}) const {
        return static_cast<Fsm<T>*>(Find(FullName(T::TypeName, name)));
    }
    std::vector<FsmBase*> GetAllFsms() const;

    template <class T>
    Fsm<T>& CreateFsm(T* owner, const std::vector<typename Fsm<T>::StatePtr>& states) {
        return CreateFsm<T>({}, owner, states);
    }
    template <class T>
    Fsm<T>& CreateFsm(std::string_view name, T* owner, const std::vector<typename Fsm<T>::StatePtr>& states) {
        std::string fullName = FullName(T::TypeName, name);
        if (Find(fullName)) throw FrameworkException("Already exist FSM '" + fullName + "'.");
        auto fsm = std::make_shared<Fsm<T>>(std::string(name), owner, states, fullName);
        fsm->fullName_ = fullName;
        machines_.push_back(fsm);
        return *fsm;
    }

    template <class T>
    bool DestroyFsm(std::string_view name = {}) {
        return DestroyByFullName(FullName(T::TypeName, name));
    }
    bool DestroyFsm(FsmBase* fsm);

    static std::string FullName(std::string_view ownerType, std::string_view name);

    void OnModuleInit(const EventArgs& args) override { CompleteInit(); }
    void OnModuleStart() override {}
    // Machines created during the walk are updated in the same walk.
    void OnModuleUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnModuleShutdown() override;

private:
    FsmBase* Find(std::string_view fullName) const;
    bool DestroyByFullName(const std::string& fullName);

    std::vector<std::shared_ptr<FsmBase>> machines_; // in order of creation
};

inline const bool kFsmManagerRegistered = GameFrameEntry::RegisterModuleType<FsmManager>();

} // namespace Framework

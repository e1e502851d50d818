/*
 * Holds shared ownership of the machines and treats the full name as their unique key. Destroying
 * by pointer rebuilds that name and takes the same path as destroying by name. State hooks run
 * inside updates and shutdowns and may create or destroy machines, so no iterator is kept across
 * those calls.
 */
#include "framework/fsm/FsmManager.h"

#include <algorithm>

namespace Framework {

std::string FsmManager::FullName(std::string_view ownerType, std::string_view name) {
    std::string full(ownerType);
    if (!name.empty()) {
        full += '.';
        full += name;
    }
    return full;
}

FsmBase* FsmManager::Find(std::string_view fullName) const {
    for (const auto& fsm : machines_)
        if (fsm->FullName() == fullName) return fsm.get();
    return nullptr;
}

std::vector<FsmBase*> FsmManager::GetAllFsms() const {
    std::vector<FsmBase*> all;
    for (const auto& fsm : machines_) all.push_back(fsm.get());
    return all;
}

bool FsmManager::DestroyFsm(FsmBase* fsm) {
    if (!fsm) throw FrameworkException("FSM is invalid.");
    return DestroyByFullName(FullName(fsm->OwnerType(), fsm->Name()));
}

bool FsmManager::DestroyByFullName(const std::string& fullName) {
    auto it = std::find_if(machines_.begin(), machines_.end(),
                           [&](const auto& fsm) { return fsm->FullName() == fullName; });
    if (it == machines_.end()) return false;
    std::shared_ptr<FsmBase> fsm = *it; // alive through its own shutdown
    fsm->Shutdown();
    // Searched again because hooks run by Shutdown may have changed the vector and invalidated the
    // iterator.
    machines_.erase(std::find(machines_.begin(), machines_.end(), fsm));
    return true;
}

void FsmManager::OnModuleUpdate(float elapseSeconds, float realElapseSeconds) {
    // An index survives reallocation when an update creates a machine, and the local shared_ptr
    // keeps a machine alive that destroys itself.
    for (std::size_t i = 0; i < machines_.size(); ++i) {
        std::shared_ptr<FsmBase> fsm = machines_[i];
        if (!fsm->IsDestroyed()) fsm->Update(elapseSeconds, realElapseSeconds);
    }
}

void FsmManager::OnModuleShutdown() {
    auto machines = machines_;
    for (auto& fsm : machines) fsm->Shutdown();
    machines_.clear();
    IsInitialized = false;
}

} // namespace Framework

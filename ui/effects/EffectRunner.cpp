/*
 * Holds a shared reference to each running effect and ticks it from one UpdateManager handle,
 * which exists only while there is something to run. Add takes the handle, and the tick that
 * empties the list gives it back.
 */
#include "ui/effects/EffectRunner.h"

#include "framework/update/UpdateManager.h"
#include "engine/core/Time.h"
#include "ui/effects/BaseEffect.h"

#include <algorithm>

namespace Framework {

// A local static is built on first use, so it is ready whatever the order of static
// initialisation.
std::vector<std::shared_ptr<BaseEffect>>& EffectRunner::Running() {
    static std::vector<std::shared_ptr<BaseEffect>> running;
    return running;
}

void EffectRunner::EnsureHandle() {
    // A new UpdateManager (its object was destroyed) knows nothing of ours.
    if (updateId_ != 0 && updateOwner_ == &UpdateManager::Instance()) return;
    updateOwner_ = &UpdateManager::Instance();
    updateId_ = UpdateManager::AddHandle([] { Tick(static_cast<float>(Kelvo::Time::deltaTime())); });
}

void EffectRunner::Add(std::shared_ptr<BaseEffect> effect) {
    if (!effect || effect->IsOver()) return;
    auto& running = Running();
    if (std::find(running.begin(), running.end(), effect) != running.end()) return;
    running.push_back(std::move(effect));
    EnsureHandle();
}

void EffectRunner::Tick(float deltaSeconds) {
    // A snapshot: ticks may add effects (a completion that shows another).
    const auto snapshot = Running();
    // Checked again for each effect, as an earlier one's tick may have ended it.
    for (const auto& effect : snapshot)
        if (!effect->IsOver()) effect->Tick(deltaSeconds);
    auto& running = Running();
    // Fetched anew and removed after the loop, so effects added by a tick stay and get their first
    // tick next frame.
    running.erase(std::remove_if(running.begin(), running.end(), [](const auto& effect) { return effect->IsOver(); }),
                  running.end());
    if (running.empty()) ReleaseHandle();
}

void EffectRunner::ReleaseHandle() {
    // An id means something only to the manager that issued it.
    if (updateId_ != 0 && updateOwner_ == &UpdateManager::Instance()) UpdateManager::RemoveHandleById(updateId_);
    updateId_ = 0;
    updateOwner_ = nullptr;
}

int EffectRunner::RunningCount() { return static_cast<int>(Running().size()); }

void EffectRunner::DisposeAll() {
    // Taken out first, so disposing cannot disturb the loop.
    auto running = std::move(Running());
    Running().clear();
    for (const auto& effect : running) {
        effect->onComplete = nullptr;
        effect->Dispose();
        effect->phase_ = BaseEffect::Phase::Over;
    }
    ReleaseHandle();
}

} // namespace Framework

/*
 * Lends the player one of an item for some seconds. HoldItem registers Update with the update
 * manager; Update takes off whole seconds and, when none is left, writes HoldOver and unregisters
 * through StopHold.
 */
#include "game/items/ItemUserData.h"

#include "framework/event/MsgDispatcher.h"
#include "framework/update/UpdateManager.h"
#include "engine/core/Time.h"
#include "game/items/GlobalItemManager.h"

namespace ItemModule {

void ItemUserData::HoldItem(int seconds) {
    holdTime = seconds;
    if (seconds <= 0) return;
    itemCount = 1;
    Framework::MsgDispatcher::SendMessage(GlobalItemManager::StatisticsEventSet,
                                          {GlobalItemManager::statisticsEventId, std::int64_t{1}, itemId});
    OSTimer = 0;
    // The handle keeps this record's address, so call StopHold before the record moves or dies.
    if (!updateId) updateId = Framework::UpdateManager::AddHandle(Framework::UpdateManager::UpdateHandle(this, &ItemUserData::Update));
}

void ItemUserData::Update() {
    OSTimer += Kelvo::Time::deltaTime();
    if (OSTimer < 1.0f) return;
    // Keeps the fraction: 1.25 leaves 0.25 for the next second.
    OSTimer -= 1.0f;
    --holdTime;
    if (holdTime <= 0) {
        holdTime = HoldOver;
        StopHold();
    }
}

void ItemUserData::StopHold() {
    if (!updateId) return;
    Framework::UpdateManager::RemoveHandleById(*updateId);
    updateId.reset();
}

} // namespace ItemModule

/*
 * Changes the prop counters in place through a pointer into the current record, then reports the
 * change and sends the event. Counter picks the field and gives null for a type not counted here,
 * which AddProp and UseProp treat differently. The record belongs to the pool's manager after
 * OnInit finds one, and to a fallback made on first use until then.
 */
#include "game/level/PropControl.h"

#include "framework/event/MsgDispatcher.h"
#include "framework/log/CLog.h"
#include "data/managers/DataManagerPool.h"
#include "game/config/GameEventType.h"
#include "game/services/AdControl.h"

#include <algorithm>
#include <limits>
#include <string>

namespace Proj_vemt {

PropSaveData& PropControl::Record() const {
    if (propManager) return propManager->saveData;
    if (!fallbackManager_) fallbackManager_ = std::make_unique<PropManager>();
    return fallbackManager_->saveData;
}

int* PropControl::Counter(ItemType type) {
    switch (type) {
    case ItemType::MatchProp: return &Record().matchPropNum;
    case ItemType::ResortProp: return &Record().resortPropNum;
    case ItemType::Coin: return nullptr;
    }
    return nullptr;
}

void PropControl::AddProp(ItemType type, int n) {
    if (int* counter = Counter(type)) {
        // Summed in 64 bits so it cannot overflow before the clamp: 2 held with n = -5 gives -3,
        // which is logged and stored as 0.
        const long long sum = static_cast<long long>(*counter) + n;
        const long long held = std::clamp<long long>(sum, 0, std::numeric_limits<int>::max());
        if (held != sum)
            Framework::CLog::Error("PropControl.AddProp: prop " + std::to_string(static_cast<int>(type)) + " held at " +
                                   std::to_string(held) + " (asked " + std::to_string(sum) + ")");
        *counter = static_cast<int>(held);
    }
    // Reached for coins too: no counter changes here, but the grant is still reported and
    // announced.
    AdControl::Instance().ReportItemGet(type, {n});
    Framework::MsgDispatcher::SendMessage(GlobalEventType::PropChanged);
}

bool PropControl::UseProp(ItemType type) {
    int* counter = Counter(type);
    if (!counter || *counter <= 0) return false;
    *counter -= 1;
    AdControl::Instance().ReportItemCost(type, {-1});
    Framework::MsgDispatcher::SendMessage(GlobalEventType::PropChanged);
    return true;
}

void PropControl::OnInit() {
    // Counts changed on the fallback before this are not copied to the pool's manager.
    propManager = Framework::DataManagerPool::Instance().GetModel<PropManager>();
    if (!propManager) Framework::CLog::Error("PropControl.OnInit: no PropManager in the data manager pool");
}

void PropControl::OnDispose() {
    propManager = nullptr;
    fallbackManager_.reset();
}

} // namespace Proj_vemt

/*
 * Rolls, charges for and announces the player's name, and serves the debug keys. A roll goes from
 * NameRoll's decision through RollNewId to SetUserNameID, which stores the id and sends the
 * change. The record keeps only the id; GetUserName looks up its text on each call. Screens open
 * through one helper that picks the set screens or the default ones.
 */
#include "game/features/UserInfoControl.h"

#include "game/services/AdControl.h"
#include "framework/event/MsgDispatcher.h"
#include "framework/log/CLog.h"
#include "engine/input/Input.h"
#include "game/items/ConfigHelper.h"
#include "game/config/ConfigMgr.h"
#include "game/config/GameEventType.h"
#include "game/config/LangConfigHelper.h"
#include "game/features/DebugKeys.h"
#include "game/features/NameRoll.h"
#include "game/items/GlobalItemManager.h"
#include "game/items/ItemConst.h"
#include "game/level/LevelControl.h"

#include <utility>

namespace Proj_vemt {

namespace {
const std::vector<int>& NameIdRange() { return ConfigMgr::Instance().settingConfig.NameIdRange; }
} // namespace

std::string UserInfoControl::GetUserName() {
    const LangConfigHelper& lang = LangConfigHelper::Instance();
    if (std::string text = lang.Get(Record().UserNameId); !text.empty()) return text;
    // Writes the record directly: a UserNameChange listener may ask for the name, and sending the
    // event from this getter could call it again. When nothing is drawn the old id stays.
    if (auto id = NameRoll::DrawNameId(NameIdRange())) Record().UserNameId = *id;
    return lang.Get(Record().UserNameId);
}

void UserInfoControl::RandomUserName() {
    const int cost = ConfigMgr::Instance().settingConfig.RandomNameCost;
    switch (NameRoll::Decide(Record().FirstRandom, ItemModule::GlobalItemManager::Instance().GetItemCount(ItemModule::ItemConst::ItemId_Gold), cost)) {
    case NameRoll::Outcome::Free:
        // Cleared before the roll, so a listener of the name change already sees that the next
        // roll is paid.
        Record().FirstRandom = false;
        RollNewId();
        break;
    case NameRoll::Outcome::Paid:
        RollNewId();
        LevelControl::I().ChangeGold(-cost);
        break;
    case NameRoll::Outcome::NotEnoughGold:
        Open(LevelScreens::TipUI, {Framework::AnyValue(LangConfigHelper::Instance().TipUI_GoldNotEnough())});
        break;
    }
}

void UserInfoControl::RollNewId() {
    // When no id is drawn the name stays and no event goes out.
    if (auto id = NameRoll::DrawNameId(NameIdRange())) SetUserNameID(*id);
}

void UserInfoControl::SetUserNameID(const std::string& id) {
    // Stored before the event is sent, so a listener that asks for the name gets the new one.
    Record().UserNameId = id;
    AdControl::Instance().ReportNameUse();
    Framework::MsgDispatcher::SendMessage(GlobalEventType::UserNameChange);
}

void UserInfoControl::OnInit() { dataManager.Fetch(TypeName, "UserInfoManager"); }

void UserInfoControl::Updata(float, float) {
    if (DebugKeys::Enabled()) ServeDebugKeys();
}

void UserInfoControl::ServeDebugKeys() {
    using Kelvo::Input;
    using Kelvo::KeyCode;
    if (Input::GetKeyDown(KeyCode::V)) ConfigHelper::GetRewardByRewardID(debugRewardId);
    const std::pair<KeyCode, const char*> screens[] = {
        {KeyCode::F, "FailUI"}, {KeyCode::G, LevelScreens::SettleUI}, {KeyCode::H, LevelScreens::ReviveUI}, {KeyCode::J, LevelScreens::TipUI}};
    // Each key is tested on its own, so two pressed together open both screens.
    for (const auto& [key, screen] : screens)
        if (Input::GetKeyDown(key)) Open(screen, {});
    // Kept out of the table because this screen takes arguments, while the table's screens open
    // with none.
    if (Input::GetKeyDown(KeyCode::K)) Open("ProcessRewardUI", {Framework::AnyValue(30), Framework::AnyValue(debugRewardId)});
    // N passes the level under way, as if its targets were met.
    if (Input::GetKeyDown(KeyCode::N) && LevelControl::I().IsPlaying()) LevelControl::I().LevelPass();
}

void UserInfoControl::Open(const char* uiName, const Framework::EventArgs& args) {
    // Set screens win over the default ones. With neither, the request is logged and dropped.
    if (LevelScreens* screens = screens_ ? screens_ : defaultScreens_) screens->Show(uiName, args, {});
    else Framework::CLog::Error(std::string("UserInfoControl: no screens to open ") + uiName + " on");
}

void UserInfoControl::OnDispose() {
    dataManager.Drop();
    // Only the set screens are forgotten; the defaults stay, so screens can still open after the
    // next OnInit.
    screens_ = nullptr;
}

} // namespace Proj_vemt

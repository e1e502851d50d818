#include "data/userdata/GlobalData.h"

#include "framework/event/GlobalEventType.h"
#include "framework/event/MsgDispatcher.h"
#include "framework/module/GameFrameEntry.h"
#include "data/settings/AppSetting.h"
#include "data/settings/SdkFacts.h"
#include "data/userdata/UserDataKey.h"
#include "data/userdata/UserDataPrefs.h"

namespace Framework {

namespace Keys = UserDataKey;

float GlobalData::SoundGameVolume() { return UserDataPrefs::GetFloat(Keys::SoundGameVolume, 1); }
void GlobalData::SetSoundGameVolume(float value) { UserDataPrefs::SetFloat(Keys::SoundGameVolume, value); }
float GlobalData::MusicGameVolume() { return UserDataPrefs::GetFloat(Keys::MusicGameVolume, 1); }
void GlobalData::SetMusicGameVolume(float value) { UserDataPrefs::SetFloat(Keys::MusicGameVolume, value); }
int GlobalData::Vibration() { return UserDataPrefs::GetInt(Keys::Vibration, 0); }
void GlobalData::SetVibration(int value) { UserDataPrefs::SetInt(Keys::Vibration, value); }
int GlobalData::Day() { return UserDataPrefs::GetInt(Keys::Day, 0); }
void GlobalData::SetDay(int value) { UserDataPrefs::SetInt(Keys::Day, value); }
int GlobalData::IsFirstStart() { return UserDataPrefs::GetInt(Keys::FirstStart, 0); }
void GlobalData::SetIsFirstStart(int value) { UserDataPrefs::SetInt(Keys::FirstStart, value); }
int GlobalData::IsShowEvaluate() { return UserDataPrefs::GetInt(Keys::IsShowEvaluate, 0); }
void GlobalData::SetIsShowEvaluate(int value) { UserDataPrefs::SetInt(Keys::IsShowEvaluate, value); }
int GlobalData::ShowEvaluateUICount() { return UserDataPrefs::GetInt(Keys::ShowEvaluateUICount, 0); }
void GlobalData::SetShowEvaluateUICount(int value) { UserDataPrefs::SetInt(Keys::ShowEvaluateUICount, value); }
int GlobalData::LastShowEvaluateUIDay() { return UserDataPrefs::GetInt(Keys::LastShowEvaluateUIDay, -1); }
void GlobalData::SetLastShowEvaluateUIDay(int value) { UserDataPrefs::SetInt(Keys::LastShowEvaluateUIDay, value); }
int GlobalData::NoticeCount() { return UserDataPrefs::GetInt(Keys::NoticeCount, 0); }
void GlobalData::SetNoticeCount(int value) { UserDataPrefs::SetInt(Keys::NoticeCount, value); }
std::string GlobalData::NoticeTouchtime() { return UserDataPrefs::GetString(Keys::Notice_Touchtime); }
void GlobalData::SetNoticeTouchtime(const std::string& value) { UserDataPrefs::SetString(Keys::Notice_Touchtime, value); }
int GlobalData::IDFAIsOpen() { return UserDataPrefs::GetInt(Keys::IDFAIsOpen, 0); }
void GlobalData::SetIDFAIsOpen(int value) { UserDataPrefs::SetInt(Keys::IDFAIsOpen, value); }
int GlobalData::IDFAReceiveAward() { return UserDataPrefs::GetInt(Keys::IDFAReceiveAward, 0); }
void GlobalData::SetIDFAReceiveAward(int value) { UserDataPrefs::SetInt(Keys::IDFAReceiveAward, value); }
std::string GlobalData::IDFATouchtime() { return UserDataPrefs::GetString(Keys::IDFA_Touchtime); }
void GlobalData::SetIDFATouchtime(const std::string& value) { UserDataPrefs::SetString(Keys::IDFA_Touchtime, value); }
std::string GlobalData::LoginUserID() { return UserDataPrefs::GetString(Keys::LoginUserID); }
int GlobalData::IsSynLocalData() { return UserDataPrefs::GetInt(Keys::LoginUserID, 0); }
void GlobalData::SetIsSynLocalData(int value) { UserDataPrefs::SetInt(Keys::LoginUserID, value); }
int GlobalData::ClickUserProtocol() { return UserDataPrefs::GetInt(Keys::ClickUserProtocol, 0); }
void GlobalData::SetClickUserProtocol(int value) { UserDataPrefs::SetInt(Keys::ClickUserProtocol, value); }
int GlobalData::CommonGold() { return UserDataPrefs::GetInt(Keys::CommonGold, 0); }
void GlobalData::SetCommonGold(int value) { UserDataPrefs::SetInt(Keys::CommonGold, value); }
std::string GlobalData::DodeZazuMainGame() { return UserDataPrefs::GetString(Keys::DodeZazuMainGame); }
void GlobalData::SetDodeZazuMainGame(const std::string& value) { UserDataPrefs::SetString(Keys::DodeZazuMainGame, value); }

void GlobalData::SetLoginUserID(const std::string& value) {
    const std::string previous = LoginUserID();
    if (const auto& report = SdkFacts::Current().loginUserChanged; report && (previous.empty() || previous != value))
        report(previous, value);
    UserDataPrefs::SetString(Keys::LoginUserID, value);
}

bool GlobalData::IsReleaseVersion() {
    const auto& isDebug = SdkFacts::Current().isDebugVer;
    return AppSetting::IsVersionPackage || (isDebug && !isDebug());
}

int GlobalData::InstallDay() {
    const auto& day = SdkFacts::Current().installDay;
    return day ? day() : 0;
}

bool GlobalData::ActiveVideoBtn() {
    const auto& active = SdkFacts::Current().activeVideo;
    return active && active();
}

bool GlobalData::IsGamePause() { return GameFrameEntry::IsPauseGame(); }

void GlobalData::PauseGame(bool pause) { GameFrameEntry::PauseGame(pause, true); }

bool GlobalData::JumpVideo() { return jumpVideo_ && !IsReleaseVersion(); }

bool GlobalData::HideVideo() { return hideVideo_ && !IsReleaseVersion(); }

void GlobalData::CheckNewDay() {
    const int day = Day();
    const int installDay = InstallDay();
    if (day == installDay) return;
    SetDay(installDay);
    MsgDispatcher::SendMessage(GlobalEventType::GameEnterNewDay, EventArgs{AnyValue(installDay), AnyValue(day)});
}

} // namespace Framework

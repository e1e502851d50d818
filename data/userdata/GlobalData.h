#pragma once
// GlobalData — app-wide settings that belong to no feature. Saved settings
// are read from and written to the user store on every access (no copy is
// kept here); process-wide flags live in memory only.
#include <string>

namespace Framework {

class GlobalData {
public:
    // ---- saved settings ----------------------------------------------------
    static float SoundGameVolume();
    static void SetSoundGameVolume(float value);
    static float MusicGameVolume();
    static void SetMusicGameVolume(float value);
    static int Vibration();
    static void SetVibration(int value);
    static int Day();
    static void SetDay(int value);
    static int IsFirstStart();
    static void SetIsFirstStart(int value);
    static int IsShowEvaluate();
    static void SetIsShowEvaluate(int value);
    static int ShowEvaluateUICount();
    static void SetShowEvaluateUICount(int value);
    static int LastShowEvaluateUIDay();
    static void SetLastShowEvaluateUIDay(int value);
    static int NoticeCount();
    static void SetNoticeCount(int value);
    static std::string NoticeTouchtime();
    static void SetNoticeTouchtime(const std::string& value);
    static int IDFAIsOpen();
    static void SetIDFAIsOpen(int value);
    static int IDFAReceiveAward();
    static void SetIDFAReceiveAward(int value);
    static std::string IDFATouchtime();
    static void SetIDFATouchtime(const std::string& value);
    // The text part of "GF_LoginUserID"; IsSynLocalData is its integer part.
    static std::string LoginUserID();
    static void SetLoginUserID(const std::string& value);
    static int IsSynLocalData();
    static void SetIsSynLocalData(int value);
    static int ClickUserProtocol();
    static void SetClickUserProtocol(int value);
    static int CommonGold();
    static void SetCommonGold(int value);
    static std::string DodeZazuMainGame();
    static void SetDodeZazuMainGame(const std::string& value);

    // ---- derived -----------------------------------------------------------
    static bool IsReleaseVersion();
    static int InstallDay();
    static bool ActiveVideoBtn();
    // Whether the module registry has the game paused.
    static bool IsGamePause();

    // ---- process-wide flags ------------------------------------------------
    static inline bool IsLookVideo = false;
    // Debug switches; they read false in a release version.
    static bool JumpVideo();
    static void SetJumpVideo(bool value) { jumpVideo_ = value; }
    static bool HideVideo();
    static void SetHideVideo(bool value) { hideVideo_ = value; }
    static inline bool UseGameCollectionNetVersion = false;
    static inline std::string MineAppName = "-1";
    static inline int EngineType = 0;
    static inline std::string GameName;
    static inline int appDefaultLangType = 0;  // ELangType ZH_CN
    static inline int localELangLibrary = 1;   // LocalELangLibrary ZH_CN

    // Stores the install day as the new day and sends "GameEnterNewDay"
    // [new day, old day] when it differs from the stored one.
    static void CheckNewDay();
    // Pauses or resumes the game through the module registry, time scale too.
    static void PauseGame(bool pause);

private:
    static inline bool jumpVideo_ = false;
    static inline bool hideVideo_ = false;
};

} // namespace Framework

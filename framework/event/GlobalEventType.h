#pragma once
// GlobalEventType — the framework's event names. Constant and event names
// differ for many entries (ApplicationWillResignActive holds
// "GF_ApplicationWillResignActive"); senders and listeners use the value.
// Argument layouts are noted where the event carries any.

namespace Framework {

struct GlobalEventType {
    // [0] string status ("2": a video is ready)
    static constexpr const char* VideoButtonStatus = "VideoButtonStatus";
    static constexpr const char* ApplicationWillResignActive = "GF_ApplicationWillResignActive";
    static constexpr const char* ShowAdsVideo = "GF_ShowAdsVideo";
    // [0] bool: the video's result code was "0"
    static constexpr const char* AdsPlayCallBack = "GF_AdsPlayCallBack";
    static constexpr const char* ShowInterst = "GF_ShowInterst";
    // [0] int voice type (1 music, 2 sound), [1] float volume
    static constexpr const char* GlobalVolumeChange = "GlobalVolumeChange";
    // [0] bool: focus was lost
    static constexpr const char* GamePause = "GamePause";
    // [0] bool: now paused, [1] the pause source
    static constexpr const char* NewGamePause = "GF_NewGamePause";
    // [0] bool: the app has focus
    static constexpr const char* GameFocus = "GF_GameFocus";
    static constexpr const char* PreLoadStart = "PreLoadStart";
    // [0] int sound id
    static constexpr const char* AudioPlayStart = "AudioPlayStart";
    // [0] int sound id
    static constexpr const char* AudioPlayEnd = "AudioPlayEnd";
    static constexpr const char* SceneLoadOver = "SceneLoadOver";
    static constexpr const char* EnterGame = "EnterGame";
    static constexpr const char* ReadyExitGame = "ReadyExitGame";
    static constexpr const char* DodeZazuExitLogic = "DodeZazuExitLogic";
    static constexpr const char* ExitGame = "ExitGame";
    static constexpr const char* BackGameCollection = "BackGameCollection";
    static constexpr const char* AndroidBackKey = "AndroidBackKey";
    // [0] int 1
    static constexpr const char* AppChangeTestMode = "AppChangeTestMode";
    // [0] the screen
    static constexpr const char* OpenUI = "OpenUI";
    // [0] the screen
    static constexpr const char* CloseUI = "CloseUI";
    // [0] int new day number, [1] int previous day number
    static constexpr const char* GameEnterNewDay = "GameEnterNewDay";
    static constexpr const char* CutoverLoginSuccess = "GF_CutoverLoginSuccess";
    // [0] the button
    static constexpr const char* GF_UIButtonClick = "GF_UIButtonClick";
    static constexpr const char* GF_CloseBefore = "GF_CloseBefore";
    // [0] the screen
    static constexpr const char* GF_LoadUIOver = "GF_LoadUIOver";
    // [0] the screen, [1] bool visible
    static constexpr const char* GF_VisibleUI = "GF_VisibleUI";
    static constexpr const char* GMWindowShow = "GF_GMWindowShow";
    // [0] string error text, [1] string URL
    static constexpr const char* HttpWebRequestError = "GF_HttpWebRequestError";
    // [0] int code, [1] string message
    static constexpr const char* HttpServerErrorCode = "GF_HttpServerErrorCode";
    // [0] int64 server time
    static constexpr const char* ReceiveServerTime = "GF_ReceiveServerTime";
    // [0] the login data record
    static constexpr const char* ReceiveLogin = "GF_ReceiveLogin";
    // [0] int state, -1 when the reply carried an error
    static constexpr const char* ReceiveLoginOut = "GF_ReceiveLoginOut";
    static constexpr const char* ReceiveGameDataVer = "GF_ReceiveGameDataVer";
    static constexpr const char* LoginSynDataOver = "GF_LoginSynDataOver";
    // The sync gave up on a transfer that kept failing; the saves go up at
    // the next start.
    static constexpr const char* LoginSynDataFail = "GF_LoginSynDataFail";
    static constexpr const char* ReceiveDataUploaded = "GF_ReceiveDataUploaded";
    // [0] int64 user id, [1] the map of data keys to texts
    static constexpr const char* ReceiveGetOtherGameData = "GF_ReceiveGetOtherGameData";
    // [0] the attachment list
    static constexpr const char* ReceiveUserAttachment = "GF_ReceiveUserAttachment";
    // [0] the reply text (JSON)
    static constexpr const char* ServerBindOver = "GF_ServerBindOver";
    static constexpr const char* LoginForcedbind = "GF_LoginForcedbind";
};

} // namespace Framework

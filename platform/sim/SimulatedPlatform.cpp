/*
 * Plays the phone's side of the Java bridge: calls made by method name are answered from settings,
 * a saved install record and an overlay that stands for the phone's screens. Install builds the
 * object, whose constructor loads the files and creates the services, and RegisterAll then puts
 * the handlers on the bridge. Serve wraps a handler so that the call is recorded before it runs;
 * results that come as messages leave through Answer or AnswerTrusted. Handlers hold a pointer to
 * the one current platform, so Uninstall clears the bridge before destroying it.
 */
#include "platform/sim/SimulatedPlatform.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Sensors.h"
#include "engine/io/Paths.h"
#include "engine/loop/Engine.h"
#include "engine/scene/SceneMessages.h"
#include "platform/phone/PhoneAccountUI.h"
#include "platform/phone/PhoneOverlay.h"
#include "platform/sim/DesktopLocale.h"
#include "platform/sim/LogPlatformOverlay.h"
#include "platform/sim/PlatformFile.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

namespace Platform {
namespace {

// Every Java class the game's helper objects name; the common helper serves
// every role, and the role classes answer the same way when it is off.
const char* const kClasses[] = {
    "com.common.game.GameActHelper",      "com.ombrast.game.GameActHelper",
    "com.ombrast.common.BaseActivityHelper", "com.ombrast.common.UserAppHelper",
    "com.ombrast.ad.AdsManagerTemplate",  "com.ombrast.game.feed.Cocos2dxAdsViewHelper",
    "com.ombrast.game.feed.FeedAdsGameHelper", "com.ombrast.ad.AdsManager",
    "com.ombrast.game.helper.ShareHelper", "com.ombrast.ad.PayManagerTemplate",
};

// Holds the one installed platform. As a function-local static it is created on the first call,
// and objects created earlier outlive it at exit; Install depends on that order.
std::unique_ptr<SimulatedPlatform>& current() {
    static std::unique_ptr<SimulatedPlatform> instance;
    return instance;
}

// These three readers let a handler accept a call with too few arguments: a missing text reads as
// empty and a missing number as 0.
std::string Text(const JavaArgs& args, size_t index) {
    return index < args.size() ? JavaAs<std::string>(args[index]) : std::string();
}
int Int(const JavaArgs& args, size_t index) { return index < args.size() ? JavaAs<int>(args[index]) : 0; }
std::int64_t Long(const JavaArgs& args, size_t index) {
    return index < args.size() ? JavaAs<std::int64_t>(args[index]) : 0;
}

// The settings file's JSON; an empty object when missing or unreadable
// (a damaged file is kept aside by the read).
nlohmann::json LoadSettingsJson(const std::string& path) {
    return ReadPlatformFile(path).value_or(nlohmann::json::object());
}

// A damaged settings file is kept aside and replaced by the defaults.
PlatformState LoadState(const std::string& path) {
    std::error_code error;
    // Asked before the read, because the read moves a damaged file aside and it could then no
    // longer be told from a missing one. A missing file gives the defaults without being written
    // here.
    const bool existed = std::filesystem::exists(path, error);
    if (const std::optional<nlohmann::json> json = ReadPlatformFile(path)) return PlatformState::FromJson(*json);
    if (existed) std::ofstream(path) << PlatformState{}.ToJson().dump(2);
    return PlatformState{};
}

} // namespace

// Replaces whatever platform is installed. The returned reference is valid until the next Install
// or Uninstall. An empty clockMs means the system clock.
SimulatedPlatform& SimulatedPlatform::Install(const Paths& paths, std::function<std::int64_t()> clockMs) {
    // Made before the platform's holder, so they are still there when a
    // platform left installed is destroyed at exit.
    Kelvo::Sensors::SetDevice(nullptr);
    Kelvo::Engine::frameStarting();
    // The old platform has to go before the new one is built. Its destructor sets the sensor
    // device to null, which would otherwise disconnect the device that the new constructor has
    // just set.
    Uninstall();
    current().reset(new SimulatedPlatform(paths, std::move(clockMs)));
    current()->RegisterAll();
    return *current();
}

// Uses files in the persistent data folder and writes a settings file with the defaults when there
// is none, so the player has something to edit. It then adds what a plain Install leaves out: the
// command line's choices, the phone's screens and the account key.
SimulatedPlatform& SimulatedPlatform::InstallDesktop(std::function<std::int64_t()> clockMs) {
    const std::string folder = Kelvo::Paths::persistentDataPath() + "/platform/";
    const Paths paths{folder + "PlatformSettings.json", folder + "PlatformInstall.json"};
    std::error_code error;
    if (!std::filesystem::exists(paths.settingsFile, error)) {
        std::filesystem::create_directories(folder, error);
        // The build kind and the language come from the command line and the
        // desktop; a key added to the file by hand still wins for the language.
        nlohmann::json defaults = PlatformState{}.ToJson();
        // Were these two keys written out, the language default would look like a choice made by
        // hand and the desktop's language would not be considered on later starts.
        for (const char* key : {"debug", "localeLanguageCode"}) defaults.erase(key);
        std::ofstream(paths.settingsFile) << defaults.dump(2);
    }
    SimulatedPlatform& platform = Install(paths, std::move(clockMs));
    const Kelvo::LaunchOptions& options = Kelvo::Engine::options();
    // The launch option replaces any "debug" value in the file, in both directions.
    platform.state_.debug = options.developer;
    // A language from the command line comes first, then the file's key, then the desktop's
    // language. With "fr" in the file and no option, "fr" stays; with the option "de", Choose is
    // called with "de" and its result replaces "fr".
    if (!options.language.empty() || !LoadSettingsJson(paths.settingsFile).contains("localeLanguageCode"))
        platform.state_.localeLanguageCode = DesktopLocale::Choose(options.language);
    // The desktop player meets the phone's screens; tests keep the answering overlay.
    platform.overlay_ = std::make_unique<UI::Phone::PhoneOverlay>(std::move(platform.overlay_),
                                                                  [&platform] { return platform.state_.videoSeconds; });
    platform.ListenForAccountKey();
    Kelvo::Log::Info("Platform: simulated SDK installed, settings " + paths.settingsFile);
    return platform;
}

// Null when no platform is installed, so callbacks that may run late have to check it.
SimulatedPlatform* SimulatedPlatform::Current() { return current().get(); }

void SimulatedPlatform::Uninstall() {
    // The registered handlers capture the platform, so they must be gone before it is destroyed.
    // With nothing installed the bridge is left alone, and a second call has no effect.
    if (current()) JavaBridge::Clear();
    current().reset();
}

SimulatedPlatform::SimulatedPlatform(const Paths& paths, std::function<std::int64_t()> clockMs)
    : paths_(paths), clockMs_(std::move(clockMs)), state_(LoadState(paths.settingsFile)) {
    // NowMs needs clockMs_, which the initialiser list has already set by the time the body runs.
    install_ = std::make_unique<PlatformInstall>(paths.installFile, NowMs());
    // The overlay receives functions instead of values, so a later change to state_ applies to its
    // next answer.
    overlay_ = std::make_unique<LogPlatformOverlay>([this] { return state_.videoWatched; },
                                                    [this] { return state_.permissionAnswer; });
    // Services register and reply through these two hooks. Their methods therefore appear under
    // all the class names and in the call record, just like the platform's own.
    const ServiceHooks hooks{[this](const std::string& method, JavaBridge::Method handler) { Serve(method, std::move(handler)); },
                             [this](const std::string& method, const std::string& text) { Answer(method, text); }};
    // The file is read again as plain JSON, because the services look for their own keys in it and
    // not in PlatformState. LoadState ran first, so a damaged file has already been dealt with.
    const nlohmann::json settings = LoadSettingsJson(paths.settingsFile);
    store_ = std::make_unique<SimulatedStore>(SimulatedStore::Hooks{hooks.serve, hooks.answer, [this] { return NowMs(); }});
    store_->Configure(settings);
    redeem_ = std::make_unique<SimulatedRedeem>(hooks);
    redeem_->Configure(settings);
    contentCheck_ = std::make_unique<SimulatedContentCheck>(hooks);
    contentCheck_->Configure(settings);
    notifications_ = std::make_unique<SimulatedNotifications>(hooks);
    notifications_->Configure(settings);
    camera_ = std::make_unique<SimulatedCamera>(hooks);
    camera_->Configure(settings);
    // Shared ownership, since the engine's sensor layer is handed the same device below.
    sensors_ = std::make_shared<SimulatedSensors>([this] { return NowMs(); });
    sensors_->Configure(settings);
    sensors_->Attach();
    Kelvo::Sensors::SetDevice(sensors_);
}

SimulatedPlatform::~SimulatedPlatform() {
    // The device's clock calls back into this object and the shared pointer may keep the device
    // alive longer, so it is taken away from the engine here.
    Kelvo::Sensors::SetDevice(nullptr);
    // A handle below zero means that no key listener was added, as after a plain Install.
    if (accountKey_ >= 0) Kelvo::Engine::sdlEvent().Remove(accountKey_);
}

void SimulatedPlatform::ListenForAccountKey() {
    // The phone's own settings, not the game's: open in every build.
    accountKey_ = Kelvo::Engine::sdlEvent().Add([](const SDL_Event& event) {
        // Key repeats are skipped, so holding F7 down opens the menu once. The platform is then
        // looked up through Current instead of being captured.
        if (event.type != SDL_KEYDOWN || event.key.repeat || event.key.keysym.sym != SDLK_F7) return;
        if (SimulatedPlatform* phone = Current()) phone->OpenAccountMenu();
    });
}

void SimulatedPlatform::SetOverlay(std::unique_ptr<IPlatformOverlay> overlay) {
    // A null overlay is ignored and the old one kept, which is why the handlers can use overlay_
    // without checking it.
    if (overlay) overlay_ = std::move(overlay);
}

std::int64_t SimulatedPlatform::NowMs() const {
    // A supplied clock replaces the system clock wherever this class and its services ask for the
    // time, so a caller can move days forward without waiting.
    if (clockMs_) return clockMs_();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void SimulatedPlatform::Answer(const std::string& method, const std::string& text) {
    // All messages to the game go to the same scene object; the method name selects the receiver
    // there.
    Kelvo::SceneMessages::Send(HostObject, method, text);
}

void SimulatedPlatform::SetVideoAvailability(bool ready, const std::string& buttonStatus) {
    // Both values are stored before the message is sent, so a game that asks for readiness from
    // the callback gets the new one. They are independent: the status text is not derived from
    // ready.
    state_.videoReady = ready;
    state_.videoButtonStatus = buttonStatus;
    Answer("setVideoButtonStatus", nlohmann::json{{"status", buttonStatus}}.dump());
}

void SimulatedPlatform::RequestStartGame(const std::string& gameName) {
    Answer("showCorvinGame", nlohmann::json{{"gameName", gameName}}.dump());
}

void SimulatedPlatform::AnswerTrusted(const std::string& method) {
    // The bridge is told about the method before the message leaves, so the note is already there
    // when the message is received.
    JavaBridge::NoteTrustedAnswer(method);
    Kelvo::SceneMessages::Send(HostObject, method);
}

// The install's value wins as soon as there is one, even an empty one. With accountUserId "u1" in
// the settings, a fresh install reports "u1"; after a sign-out has stored "" the result is "", not
// "u1" again.
std::string SimulatedPlatform::Account() const { return install_->account().value_or(state_.accountUserId); }

void SimulatedPlatform::OpenAccountMenu() {
    // The answer may come after this platform was replaced: it goes to the current one.
    overlay_->ShowAccountMenu(Account(), [](AccountChoice choice) {
        SimulatedPlatform* phone = Current();
        // Without a platform the choice is dropped. A choice other than the three below changes
        // nothing.
        if (!phone) return;
        if (choice == AccountChoice::SignIn) phone->SignInAccount();
        if (choice == AccountChoice::SignOut) phone->SignOutAccount();
        if (choice == AccountChoice::Delete) phone->CancelAccount();
    });
}

void SimulatedPlatform::SignInAccount() {
    // The account named in the settings is preferred and the phone's own is the fallback: with
    // accountUserId empty and phoneAccount "p7", the player is signed in as "p7".
    const std::string account = state_.accountUserId.empty() ? state_.phoneAccount : state_.accountUserId;
    install_->SetAccount(account);
    overlay_->ShowToast(UI::Phone::PhoneAccountUI::SignedInText(account));
    // Sent after the account is saved, so a request for user information from the callback finds
    // it. This path reports type 1 whatever serverLoginResult says; that setting applies to
    // serverLoginAppStatic.
    Answer("serverLoginResultCallBack", nlohmann::json{{"type", 1}}.dump());
}

// Leaving an account leaves no trace of the player on the phone either: the
// install takes a new device id.
void SimulatedPlatform::SignOutAccount() {
    // An empty account is stored instead of removing the entry, because Account would fall back to
    // the settings if there were none. The account and the device id both change before the game
    // hears of it.
    install_->SetAccount("");
    install_->RenewDeviceId();
    AnswerTrusted("serverLoginStateExitCallBack");
}

void SimulatedPlatform::CancelAccount() {
    // The same steps as signing out; the game tells the two apart by the callback's name.
    install_->SetAccount("");
    install_->RenewDeviceId();
    AnswerTrusted("serverLoginUserOverCallBack");
}

int SimulatedPlatform::CallCount(const std::string& method) const {
    // Calls are counted by method name alone, whichever Java class they came through.
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.method == method; }));
}

void SimulatedPlatform::ClearRecords() {
    // Clears what was recorded in memory. The once-only marks belong to the install and remain, so
    // an event already marked there is not recorded again after this.
    calls_.clear();
    events_.clear();
}

void SimulatedPlatform::Serve(const std::string& method, JavaBridge::Method handler) {
    for (const char* className : kClasses) {
        // The same method is registered under each class name, and each registration holds its own
        // copy of the handler. State that calls must share therefore belongs in the platform, not
        // in a handler's captures.
        JavaBridge::RegisterMethod(className, method, [this, className, method, handler](const JavaArgs& args) {
            // Recorded before the handler runs, so the call is already counted when the handler
            // sends its messages.
            calls_.push_back(Call{className, method, args});
            return handler(args);
        });
    }
}

void SimulatedPlatform::Neutral(std::initializer_list<const char*> methods) {
    // These methods exist for the game and their calls are recorded, but they return an empty
    // value and do nothing else.
    for (const char* method : methods) Serve(method, [](const JavaArgs&) { return JavaValue{}; });
}

void SimulatedPlatform::ServePage(const char* method, PlatformPage page) {
    Serve(method, [this, page](const JavaArgs&) {
        overlay_->OpenPage(page);
        return JavaValue{};
    });
}

void SimulatedPlatform::RegisterAll() {
    // The class names are made known before any method is attached to them.
    for (const char* className : kClasses) JavaBridge::RegisterClass(className);
    ServeAppInfo();
    ServeTools();
    ServeAds();
    ServeReports();
    ServePermissions();
    ServeAccounts();
    ServeDomainsAndPacks();
    store_->RegisterAll();
    redeem_->RegisterAll();
    contentCheck_->RegisterAll();
    notifications_->RegisterAll();
    camera_->RegisterAll();
}

// ---- app information -------------------------------------------------------------------

void SimulatedPlatform::ServeAppInfo() {
    Serve("getPackageName", [this](const JavaArgs&) { return JavaValue{state_.packageName}; });
    Serve("getVersionName", [this](const JavaArgs&) { return JavaValue{state_.versionName}; });
    Serve("getInstallVersion", [this](const JavaArgs&) { return JavaValue{state_.versionName}; });
    Serve("isInstallVersion", [this](const JavaArgs&) { return JavaValue{install_->isFirstLaunch()}; });
    // Both questions get the same answer from the install record: whether this is its first
    // launch.
    Serve("isFirstStartVer", [this](const JavaArgs&) { return JavaValue{install_->isFirstLaunch()}; });
    Serve("getStartNum", [this](const JavaArgs&) { return JavaValue{install_->startCount()}; });
    Serve("getFirstInstallTime", [this](const JavaArgs&) { return JavaValue{install_->firstLaunchMs()}; });
    Serve("getAppChannel", [this](const JavaArgs&) { return JavaValue{state_.channel}; });
    Serve("getAppChannelId", [this](const JavaArgs&) { return JavaValue{appChannelId_}; });
    Serve("setAppChannelId", [this](const JavaArgs& args) {
        appChannelId_ = Int(args, 0);
        return JavaValue{};
    });
    Serve("getChannelInfoStatic", [this](const JavaArgs&) { return JavaValue{state_.channelInfo}; });
    Serve("getScreenWidth", [](const JavaArgs&) { return JavaValue{Kelvo::Screen::width()}; });
    Serve("getScreenHeight", [](const JavaArgs&) { return JavaValue{Kelvo::Screen::height()}; });
    Serve("getSystemLanguage", [this](const JavaArgs&) { return JavaValue{state_.systemLanguage}; });
    Serve("getLocaleLanguageCode", [this](const JavaArgs&) { return JavaValue{state_.localeLanguageCode}; });
    Serve("getLocaleCountryCode", [this](const JavaArgs&) { return JavaValue{state_.localeCountryCode}; });
    Serve("getOsCountryCode", [this](const JavaArgs&) { return JavaValue{state_.osCountryCode}; });
    Serve("getOnlineOsCountryCode", [this](const JavaArgs&) {
        // The country is delivered by message; the call itself returns an empty value.
        Answer("OnlineIsoCountryCodeCallback", nlohmann::json{{"result", state_.onlineCountryCode}}.dump());
        return JavaValue{};
    });
    Serve("getDeviceId", [this](const JavaArgs&) { return JavaValue{install_->deviceId()}; });
    // Both identifiers come from the install's device id, so signing out or deleting the account
    // changes the two together.
    Serve("getUUID", [this](const JavaArgs&) { return JavaValue{install_->deviceId()}; });
    Serve("getUmengAppKey", [this](const JavaArgs&) { return JavaValue{state_.umengAppKey}; });
    Serve("isWifi", [this](const JavaArgs&) { return JavaValue{state_.wifi}; });
    Serve("getPhoneInfo", [](const JavaArgs&) { return JavaValue{std::string("desktop")}; });
    Serve("getDesignModeStatic", [this](const JavaArgs&) { return JavaValue{state_.designMode}; });
    // An unknown parameter gives an empty value, which differs from a parameter set to an empty
    // text. The two methods below share this handler, and it reads the first argument alone.
    auto online = [this](const JavaArgs& args) {
        auto found = state_.onlineParams.find(Text(args, 0));
        return found == state_.onlineParams.end() ? JavaValue{} : JavaValue{found->second};
    };
    Serve("getOnlineConfigParams", online);
    Serve("getOnlineConfigParamsByAppVer", online);
    Serve("getAllOnlineConfigParamsStatic",
          [this](const JavaArgs&) { return JavaValue{nlohmann::json(state_.onlineParams).dump()}; });
    Serve("getAppLastLaunchTimeStatic", [this](const JavaArgs&) { return JavaValue{NowMs()}; });
    Neutral({"isRootSystem", "getPublishCountryCode", "getLocalMacAddress", "getAndroidId", "getIMEI", "getIMSI",
             "getAppBuildTime", "showPreferences", "getSDAvailableSizeStatic", "showMoreGameStatic", "setGameId",
             "getDeviceLocalStatic", "jumpToAppSetting", "openPrivacyRecallActStatic",
             "jumpToPermissionSettingStatic", "showPrivacyRecallStatic"});
}

// ---- tools --------------------------------------------------------------------------------

void SimulatedPlatform::ServeTools() {
    Serve("showToast", [this](const JavaArgs& args) {
        overlay_->ShowToast(Text(args, 0));
        return JavaValue{};
    });
    Serve("vibrateStatic", [this](const JavaArgs& args) {
        overlay_->Vibrate(Long(args, 0), Int(args, 1));
        return JavaValue{};
    });
    Serve("showExitDialog", [this](const JavaArgs&) {
        // The dialog's callback captures nothing, so it does not depend on this platform still
        // being there when the player decides.
        overlay_->ShowExitDialog([](bool quit) {
            if (quit) Kelvo::Engine::Quit();
        });
        return JavaValue{};
    });
    Serve("copyMsgToClipboard", [this](const JavaArgs& args) {
        // The clipboard is a text kept in this object; the desktop's own clipboard is neither read
        // nor changed.
        clipboard_ = Text(args, 0);
        return JavaValue{};
    });
    Serve("getClipboardMsg", [this](const JavaArgs&) { return JavaValue{clipboard_}; });
    Serve("getNetworkTypeStatic", [this](const JavaArgs&) { return JavaValue{state_.networkType}; });
    // Reports 1 on wifi and 0 otherwise. It does not look at networkType, so the two settings have
    // to be kept in agreement by hand.
    Serve("getNetworkingStateStatic", [this](const JavaArgs&) { return JavaValue{state_.wifi ? 1 : 0}; });
    Serve("isShowPolicy", [this](const JavaArgs&) { return JavaValue{state_.showPolicy}; });
    Serve("IsLumoTestStatic", [this](const JavaArgs&) { return JavaValue{state_.lumoTest}; });
    Serve("getGameBanHaoType", [this](const JavaArgs&) { return JavaValue{state_.gameBanHaoType}; });
    // The cast drops the fraction, so 12.9 is returned as 12.
    Serve("getDurationTimeStatic",
          [](const JavaArgs&) { return JavaValue{static_cast<int>(Kelvo::Time::realtimeSinceStartup())}; });
    Serve("getDaysByFirstLaunch", [this](const JavaArgs&) { return JavaValue{install_->DaysSinceFirstLaunch(NowMs())}; });
    Serve("isDebugVersion", [this](const JavaArgs&) { return JavaValue{state_.debug}; });
    Serve("isSupportLogStatic", [this](const JavaArgs&) { return JavaValue{state_.supportLog}; });
    Serve("checkTestModeStatic", [this](const JavaArgs&) {
        // With testModeAnswers off, no message is sent at all, which lets the game's handling of a
        // silent server be tried.
        if (state_.testModeAnswers) Answer("checkTestModeCallback", nlohmann::json{{"code", state_.testModeCode}}.dump());
        return JavaValue{};
    });
    // A positive serverTimeMs freezes the server's clock at that value; zero or less follows
    // NowMs. With serverTimeMs at 1,000 the plain call gives 1,000 and the zoned one 28,801,000,
    // since 8 x 3,600 x 1,000 ms are added.
    auto serverTime = [this] { return state_.serverTimeMs > 0 ? state_.serverTimeMs : NowMs(); };
    Serve("getServerTimeStatic", [serverTime](const JavaArgs&) { return JavaValue{serverTime()}; });
    // The server's zone is eight hours ahead of UTC.
    Serve("getServerTimeByServerTimeZoneStatic",
          [serverTime](const JavaArgs&) { return JavaValue{serverTime() + 28'800'000LL}; });
    ServePage("gotoPrivacyPolicyStatic", PlatformPage::PrivacyPolicy);
    ServePage("gotoTermsServiceStatic", PlatformPage::TermsOfService);
    Neutral({"openUrl", "copy2SystemDCIM", "gotoAppStore", "openApp", "isAppInstalled", "isShowRealNameRegistration", "isShowContactInformation",
             "onlineResStatic", "crvGameStart", "preloadEffect", "playEffect", "pauseEffect", "resumeEffect",
             "stopEffect", "getEffectsVolume", "setEffectsVolume", "unloadEffect", "pauseAllEffects",
             "resumeAllEffects", "stopAllEffects", "setAudioFocus", "end", "showGameBanHao",
             "createQRcodeSyncStatic", "createQRcodeAsyncStatic", "showUnionGameStatic",
             "goUnionGameHomeStatic", "getGameHomePageEngineStatic", "getPreviousVersion", "getShiLingTiShiStatic",
             "setAppDebugStatic", "getAppDebugStatic", "canShowOppoGameCenterStatic", "openOppoGameCenterStatic",
             "getKeyboardHeightStatic", "setUserProperty", "checkSensitiveWordByUrlStatic",
             "checkCanOpenAppStatic",
             "openJumpAppActionStatic", "setForbiddenBackPressStatic", "fileSelectorStatic",
             "isCurrentVersionOnlineParam", "startSettingStatic", "isShowMoreSettingStatic",
             "gameGetDevicePerformanceScore", "gameGetDevicePerformanceJson"});
}

// ---- domains, CDN and asset packs -----------------------------------------------------------

void SimulatedPlatform::ServeDomainsAndPacks() {
    // A key that is not in the table gives an empty value, not an empty text.
    auto lookup = [](const std::map<std::string, std::string>& table, const std::string& key) {
        const auto found = table.find(key);
        return found == table.end() ? JavaValue{} : JavaValue{found->second};
    };
    Serve("getGameCDNDomainStatic", [this, lookup](const JavaArgs& args) { return lookup(state_.cdnDomains, Text(args, 0)); });
    Serve("getGameBizDomainStatic", [this, lookup](const JavaArgs& args) {
        // The table's keys join both arguments with a slash, so a call with "shop" and "api" looks
        // up "shop/api". The settings must spell their keys the same way, and bizIps follows the
        // same rule.
        return lookup(state_.bizDomains, Text(args, 0) + "/" + Text(args, 1));
    });
    Serve("getGameBizIpStatic",
          [this, lookup](const JavaArgs& args) { return lookup(state_.bizIps, Text(args, 0) + "/" + Text(args, 1)); });
    Serve("getGameNetGroup", [this](const JavaArgs&) { return JavaValue{state_.netGroup}; });
    Serve("getGoogleAssetPath", [this, lookup](const JavaArgs& args) { return lookup(state_.assetPacks, Text(args, 0)); });
    Serve("getGoogleAssetTotalSize", [this](const JavaArgs& args) {
        const std::string name = Text(args, 0);
        // A pack counts as known when it is installed or offered by the store. All known packs
        // share one configured size.
        const bool known = state_.assetPacks.count(name) || state_.assetPackStore.count(name);
        return JavaValue{known ? state_.assetPackBytes : std::int64_t{0}};
    });
    Serve("getGoogleAssetDownloadSize", [this](const JavaArgs& args) {
        // This counts installed packs alone. For an offered pack of 1,000 bytes the total is 1,000
        // and this value 0; after the download both are 1,000.
        return JavaValue{state_.assetPacks.count(Text(args, 0)) ? state_.assetPackBytes : std::int64_t{0}};
    });
    // A download reports half way, then installs the pack, or fails.
    Serve("downloadGoogleAsset", [this](const JavaArgs& args) {
        const std::string name = Text(args, 0);
        const auto offered = state_.assetPackStore.find(name);
        if (offered == state_.assetPackStore.end()) {
            // A pack the store does not offer fails at once, with the configured error code and no
            // progress message.
            Answer("downloadGoogleAssetFailCallBack",
                   nlohmann::json{{"moduleName", name}, {"errorCode", state_.assetPackErrorCode}}.dump());
            return JavaValue{};
        }
        Answer("downloadGoogleAssetScheduleCallBack",
               nlohmann::json{{"moduleName", name}, {"totalSize", state_.assetPackBytes},
                              {"downloadSize", state_.assetPackBytes / 2}}.dump());
        // The pack is installed before success is reported, so getGoogleAssetPath already finds it
        // when called from that callback.
        state_.assetPacks[name] = offered->second;
        Answer("downloadGoogleAssetSuccessCallBack", nlohmann::json{{"moduleName", name}}.dump());
        return JavaValue{};
    });
}

// ---- ads ------------------------------------------------------------------------------------

void SimulatedPlatform::ServeAds() {
    Serve("isShowVideoStatic", [this](const JavaArgs&) { return JavaValue{state_.videoOffered}; });
    // Ready takes both settings: a video that is ready but not offered is reported as not ready.
    Serve("isVideoReadyStatic", [this](const JavaArgs&) { return JavaValue{state_.videoOffered && state_.videoReady}; });
    Serve("isCustomVideoReadyStatic",
          [this](const JavaArgs&) { return JavaValue{state_.videoOffered && state_.videoReady}; });
    Serve("showVideoStatic", [this](const JavaArgs& args) {
        const int flag = Int(args, 0);
        // The common end of a video request, sending the outcome and then the button's status. In
        // "result", "0" means watched and "1" means not watched; both it and the flag are sent as
        // text. The playing mark is cleared first, so the game can ask for another video from its
        // afterVideo handler.
        auto finish = [this, flag](bool watched) {
            videoPlaying_ = false;
            Answer("afterVideo",
                   nlohmann::json{{"videoFlag", std::to_string(flag)}, {"result", watched ? "0" : "1"}}.dump());
            Answer("setVideoButtonStatus", nlohmann::json{{"status", state_.videoButtonStatus}}.dump());
        };
        if (videoPlaying_ || !state_.videoOffered || !state_.videoReady) {
            // A refused request gets the same two messages as an unwatched video, so the game is
            // not left waiting for an answer.
            finish(false);
            return JavaValue{};
        }
        // Set before the overlay is called, because an overlay may finish within ShowVideo.
        // Setting it afterwards would leave the mark on and refuse later videos.
        videoPlaying_ = true;
        overlay_->ShowVideo(flag, finish);
        return JavaValue{};
    });
    Serve("showBannerStatic", [this](const JavaArgs& args) {
        // Once ads are removed the request is dropped silently. Hiding, below, works in either
        // case.
        if (install_->removeAdsState() != 1) overlay_->SetBannerVisible(true, Int(args, 0));
        return JavaValue{};
    });
    Serve("hideBannerStatic", [this](const JavaArgs&) {
        overlay_->SetBannerVisible(false, 0);
        return JavaValue{};
    });
    // Returns whether the ad was shown. The close message follows only an ad that was shown, so a
    // refused showInterstitialStatic call sends the game nothing.
    auto showInterstitial = [this](const std::string& placement) {
        const bool shown = state_.interstitialReady && install_->removeAdsState() != 1;
        if (shown) overlay_->ShowInterstitial(placement, [this] { Answer("showInterstitialClose", ""); });
        return shown;
    };
    Serve("showInterstitialStatic", [showInterstitial](const JavaArgs& args) {
        showInterstitial(Text(args, 0));
        return JavaValue{};
    });
    Serve("showInterstitialResult", [this, showInterstitial](const JavaArgs& args) {
        // The placement is the second argument here but the first in showInterstitialStatic.
        const bool shown = showInterstitial(Text(args, 1));
        // Sent after the overlay was asked to show the ad. If the overlay closes it immediately,
        // the close message is sent before this result.
        Answer("showInterstitialResult", nlohmann::json{{"result", shown ? "1" : "0"}}.dump());
        return JavaValue{shown};
    });
    Serve("isInterstitialReadyStatic", [this](const JavaArgs&) {
        return JavaValue{state_.interstitialReady && install_->removeAdsState() != 1};
    });
    Serve("getRemoveAdsState", [this](const JavaArgs&) { return JavaValue{install_->removeAdsState()}; });
    Serve("isOpenRemoveAds", [this](const JavaArgs&) { return JavaValue{install_->removeAdsState() == 1}; });
    Serve("setRemoveAdsStatic", [this](const JavaArgs&) {
        // Ad removal is kept in the install record, not in the settings; the value 1 is what the
        // ad handlers test for.
        install_->SetRemoveAdsState(1);
        return JavaValue{};
    });
    Serve("setRestoreAdsStatic", [this](const JavaArgs&) {
        install_->SetRemoveAdsState(0);
        return JavaValue{};
    });
    Serve("getRemoveVideoAdsState", [this](const JavaArgs&) { return JavaValue{install_->removeVideoAdsState()}; });
    Serve("setRemoveVideoAdsStatic", [this](const JavaArgs&) {
        install_->SetRemoveVideoAdsState(1);
        return JavaValue{};
    });
    Serve("setRestoreVideoAdsStatic", [this](const JavaArgs&) {
        install_->SetRemoveVideoAdsState(0);
        return JavaValue{};
    });
    // The native ad over a game's panel: one widget at a time, each with a new handle.
    Serve("getAdsStatusStatic", [this](const JavaArgs&) {
        return JavaValue{state_.interstitialReady && install_->removeAdsState() != 1 ? 3 : 0};
    });
    Serve("showAdsStatic", [this](const JavaArgs& args) {
        ScreenRect panel{};
        // The panel is the third argument. A shorter list leaves the remaining entries at zero and
        // surplus numbers are ignored: {10, 20} fills the first two entries.
        if (args.size() > 2) {
            const auto rect = JavaAs<std::vector<int>>(args[2]);
            for (size_t i = 0; i < panel.size() && i < rect.size(); ++i) panel[i] = rect[i];
        }
        adWidget_ = nextAdWidget_++;
        overlay_->ShowAdWidget(adWidget_, panel);
        return JavaValue{adWidget_};
    });
    Serve("removeAdsWidgetStatic", [this](const JavaArgs& args) {
        const int handle = Int(args, 0);
        overlay_->RemoveAdWidget(handle);
        // Removing an older handle leaves the current one remembered; -1 means there is none.
        if (handle == adWidget_) adWidget_ = -1;
        return JavaValue{};
    });
    Serve("getDrawVideoButtonStatusStatic", [this](const JavaArgs&) { return JavaValue{state_.drawVideoStatus}; });
    Neutral({"getVideoStatus", "getBannerSizeScale", "delayShowBigAdsStatic", "requestGameOverBigAdsStatic",
             "showDrawVideoStatic", "requestVideoStatic", "setAdsVisibleStatic"});
}

// ---- permissions ----------------------------------------------------------------------------

void SimulatedPlatform::ServePermissions() {
    // An answer given once is the phone's: later starts read it from the install.
    auto stateOf = [this](const char* name, int fallback) { return install_->permission(name).value_or(fallback); };
    // The player's saved answer comes before the setting. With trackingState at -1 and nothing
    // saved this returns -1, and after the prompt 1 for allowed or 2 for refused.
    Serve("getATTrackStateStatic", [this, stateOf](const JavaArgs&) { return JavaValue{stateOf("tracking", state_.trackingState)}; });
    Serve("showAllowedUserATTrackStatic", [this, stateOf](const JavaArgs&) {
        // The system asks only while the player has not decided.
        if (stateOf("tracking", state_.trackingState) != -1) return JavaValue{};
        overlay_->AskPermission(PermissionPrompt::Tracking,
                                [this](bool allowed) { install_->SetPermission("tracking", allowed ? 1 : 2); });
        return JavaValue{};
    });
    Serve("isAllowedUserNotificationStatic",
          [this, stateOf](const JavaArgs&) { return JavaValue{stateOf("notifications", state_.notificationState)}; });
    // Unlike tracking, this asks on each call, and the newest answer overwrites the saved one. A
    // refusal is stored as 0 here, where tracking stores 2. Neither prompt sends a message, so the
    // game has to query the state.
    Serve("showAllowedUserNotificationStatic", [this](const JavaArgs&) {
        overlay_->AskPermission(PermissionPrompt::Notifications,
                                [this](bool allowed) { install_->SetPermission("notifications", allowed ? 1 : 0); });
        return JavaValue{};
    });
}

// ---- accounts, sharing and rating ---------------------------------------------------------------

void SimulatedPlatform::ServeAccounts() {
    // Makes a handler from a pointer to a PlatformState field. The field is read when the call
    // comes, so a setting changed after registration is seen; number below does the same for int
    // fields.
    auto flag = [this](bool PlatformState::*field) {
        return [this, field](const JavaArgs&) { return JavaValue{state_.*field}; };
    };
    auto number = [this](int PlatformState::*field) {
        return [this, field](const JavaArgs&) { return JavaValue{state_.*field}; };
    };
    Serve("isShowShare", flag(&PlatformState::showShare));
    Serve("showLogin", flag(&PlatformState::showLogin));
    Serve("isShowFeedback", flag(&PlatformState::showFeedback));
    Serve("isShowEvaluate", flag(&PlatformState::showEvaluate));
    Serve("getEvaluateMode", number(&PlatformState::evaluateMode));
    Serve("getOrganicInstallStatic", number(&PlatformState::organicInstall));
    Serve("getUnderAgeLimitLevelStatic", number(&PlatformState::underAgeLimitLevel));
    Serve("getAppInfoPageVersion", number(&PlatformState::appInfoPageVersion));
    Serve("getShareUrl", [this](const JavaArgs&) { return JavaValue{state_.shareUrl}; });
    ServePage("showEvaluate", PlatformPage::StoreRating);
    ServePage("showFeedback", PlatformPage::Feedback);
    Serve("loginComStatic", [this](const JavaArgs&) {
        Answer("loginCallback", nlohmann::json{{"code", 1}, {"userInfo", install_->deviceId()}}.dump());
        return JavaValue{};
    });
    Serve("serverLoginAppStatic", [this](const JavaArgs&) {
        // Reports the configured result and does not change the account. Signing in goes through
        // the account menu.
        Answer("serverLoginResultCallBack", nlohmann::json{{"type", state_.serverLoginResult}}.dump());
        return JavaValue{};
    });
    Serve("serverLoginGetUserInfoStatic", [this](const JavaArgs&) {
        // A text given in the settings is returned as it stands and hides both built-in answers,
        // so it also hides later changes of the account.
        if (!state_.serverLoginUserInfo.empty()) return JavaValue{state_.serverLoginUserInfo};
        // An empty account means a visitor, whose reply below has an empty userId and visitorFlag
        // true. Both replies carry the current device id.
        if (const std::string signedIn = Account(); !signedIn.empty()) {
            // A signed-in account of the platform (type 2, subType 1).
            const nlohmann::json account = {
                {"accountInfo", {{{"name", signedIn}, {"openId", ""}, {"subType", 1}, {"type", 2}, {"unionId", ""}}}},
                {"status", "1"}, {"token", "desktop-session"}, {"userId", signedIn},
                {"userInfo", {{"deviceId", install_->deviceId()}, {"visitorFlag", false}}}};
            return JavaValue{account.dump()};
        }
        // A visitor of this device.
        const nlohmann::json visitor = {{"accountInfo", {{{"name", ""}, {"openId", ""}, {"subType", 0}, {"type", 5}, {"unionId", ""}}}},
                                        {"status", "1"}, {"token", "desktop-session"}, {"userId", ""},
                                        {"userInfo", {{"deviceId", install_->deviceId()}, {"visitorFlag", true}}}};
        return JavaValue{visitor.dump()};
    });
    Serve("serverLoginExitStatic", [this](const JavaArgs&) {
        SignOutAccount();
        return JavaValue{};
    });
    Serve("doAccountLoginOffStatic", [this](const JavaArgs&) {
        CancelAccount();
        return JavaValue{};
    });
    Serve("serverLoginShowUserCenterStatic", [this](const JavaArgs&) {
        OpenAccountMenu();
        return JavaValue{};
    });
    Serve("loginServerStateStatic", [](const JavaArgs&) { return JavaValue{0}; });
    // The store's newer version, offered once a run.
    Serve("showUpdateDalogStatic", [this](const JavaArgs&) {
        // An empty updateVersion means there is nothing to offer. The mark is set before the
        // dialog opens, so a second call does not open another, whatever the player chose.
        if (state_.updateVersion.empty() || updateOffered_) return JavaValue{};
        updateOffered_ = true;
        overlay_->ShowUpdateDialog(state_.updateVersion, [this](bool update) {
            if (update) overlay_->OpenPage(PlatformPage::StoreApp);
        });
        return JavaValue{};
    });
    // Sharing opens the phone's share sheet, whatever is shared.
    for (const char* share : {"shareApp", "shareText", "shareImage"}) ServePage(share, PlatformPage::ShareSheet);
    Serve("isRequestLocationInEeaOrUnknownStatic", flag(&PlatformState::inEeaOrUnknown));
    ServePage("showGDPRDialogStatic", PlatformPage::ConsentForm);
    Neutral({"getShareMode", "checkNeedCertification",
             "showCertification", "loginAppServerStatic", "loginUploadUserDataStatic", "loginGetUserDataStatic",
             "loginGetCurrentUserInfo", "loginDismissDialog", "showEligibleAgeAlertStatic",
             "gameServiceUnlockAchievements", "gameServiceShowAchievements", "gameServiceIsShowAchievements",
             "gameShareDynamicLinks", "gameGetCurDynamicLinks", "isShowForeignPolicy",
             "gotoPrivacyPolicyForeignStatic", "gotoTermsServiceForeignStatic", "doAccountLoginOffSuccessStatic",
             "serverLoginAppOtherTypeStatic", "serverLoginSupportItemInfoStatic",
             "serverNoUiLoginAppStatic", "serverLoginGetUnionCodeStatic", "serverLoginStateStatic",
             "setUserPropertyStatic"});
}

// ---- analytics --------------------------------------------------------------------------------

void SimulatedPlatform::Record(const std::string& method, std::string id, std::string data, int value) {
    // Logged first, because the next statement moves id and data away.
    Kelvo::Log::Info("Platform analytics " + method + ": " + id + (data.empty() ? "" : " " + data));
    events_.push_back(AnalyticsEvent{method, std::move(id), std::move(data), value});
}

void SimulatedPlatform::RecordOnce(const std::string& method, const std::string& id, std::string data, int value) {
    // The phone records an only-once event the first time for this install.
    if (install_->MarkOnce(method + ":" + id + ":" + data)) Record(method, id, std::move(data), value);
}

void SimulatedPlatform::ServeReports() {
    Serve("onEvent", [this](const JavaArgs& args) {
        Record("onEvent", Text(args, 0), Text(args, 1), Int(args, 2));
        return JavaValue{};
    });
    Serve("onEventDuration", [this](const JavaArgs& args) {
        // Three arguments are id, label and duration; otherwise the second is the duration.
        // ("load", "menu", 5) and ("load", 5) both record 5, the latter with an empty label.
        const bool labelled = args.size() == 3;
        Record("onEventDuration", Text(args, 0), labelled ? Text(args, 1) : "", Int(args, labelled ? 2 : 1));
        return JavaValue{};
    });
    Serve("onEventOnlyOnce", [this](const JavaArgs& args) {
        RecordOnce("onEventOnlyOnce", Text(args, 0), Text(args, 1), Int(args, 2));
        return JavaValue{};
    });
    Serve("onNewEvent", [this](const JavaArgs& args) {
        Record("onNewEvent", Text(args, 0), Text(args, 1), 0);
        return JavaValue{};
    });
    Serve("onNewEventOnlyOnce", [this](const JavaArgs& args) {
        // Only the event id decides: its properties differ from run to run.
        if (install_->MarkOnce("onNewEventOnlyOnce:" + Text(args, 0))) Record("onNewEventOnlyOnce", Text(args, 0), Text(args, 1), 0);
        return JavaValue{};
    });
    Serve("trackVideoStatic", [this](const JavaArgs& args) {
        // The number is stored twice, as the event's id in text form and as its value.
        Record("trackVideoStatic", std::to_string(Int(args, 0)), "", Int(args, 0));
        return JavaValue{};
    });
    Neutral({"onEventHomeApp"});
}

} // namespace Platform

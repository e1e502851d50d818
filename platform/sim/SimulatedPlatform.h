#pragma once
// Platform::SimulatedPlatform — the phone's SDK on the desktop. It registers
// every Java class and static method the game calls with the JavaBridge and
// answers as the SDK would: queries from its PlatformState, per-install facts
// from its PlatformInstall, and late answers as one-text messages to the
// scene object "ZelSDKManager" through Kelvo::SceneMessages, which delivers
// them on the main thread in a later frame. Methods it need not act on are
// recorded and return the neutral answer (null, 0, false).
#include "platform/java/JavaBridge.h"
#include "platform/phone/IPlatformOverlay.h"
#include "platform/sim/PlatformInstall.h"
#include "platform/sim/PlatformState.h"
#include "platform/sim/SimulatedCamera.h"
#include "platform/sim/SimulatedContentCheck.h"
#include "platform/sim/SimulatedNotifications.h"
#include "platform/sim/SimulatedRedeem.h"
#include "platform/sim/SimulatedSensors.h"
#include "platform/sim/SimulatedStore.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

class SimulatedPlatform {
public:
    struct Paths {
        std::string settingsFile; // PlatformState JSON; missing means defaults
        std::string installFile;  // PlatformInstall record, written by the platform
    };
    struct Call {
        std::string className;
        std::string method;
        JavaArgs args;
    };
    // One analytics event as the SDK recorded it.
    struct AnalyticsEvent {
        std::string method; // onEvent, onNewEvent, ...
        std::string id;
        std::string data;   // label or JSON properties
        int value = 0;      // count or milliseconds
    };

    // ---- lifetime --------------------------------------------------------------
    // Replaces any installed platform and registers its Java classes.
    static SimulatedPlatform& Install(const Paths& paths, std::function<std::int64_t()> clockMs = {});
    // The desktop game's platform: "platform/PlatformSettings.json" and
    // "platform/PlatformInstall.json" under the persistent-data folder; a
    // missing settings file is written with the defaults, for editing.
    // clockMs, when given, replaces the device clock (epoch ms).
    static SimulatedPlatform& InstallDesktop(std::function<std::int64_t()> clockMs = {});
    static SimulatedPlatform* Current();
    static void Uninstall();
    ~SimulatedPlatform();

    // ---- state -------------------------------------------------------------------
    PlatformState& state() { return state_; }
    PlatformInstall& install() { return *install_; }
    void SetOverlay(std::unique_ptr<IPlatformOverlay> overlay);
    IPlatformOverlay& overlay() { return *overlay_; }
    SimulatedStore& store() { return *store_; }
    SimulatedRedeem& redeem() { return *redeem_; }
    SimulatedContentCheck& contentCheck() { return *contentCheck_; }
    SimulatedNotifications& notifications() { return *notifications_; }
    SimulatedCamera& camera() { return *camera_; }
    // Handed to the engine's sensors while this platform is installed.
    SimulatedSensors& sensors() { return *sensors_; }

    // ---- what the phone does by itself ---------------------------------------------
    // The video inventory changed: updates the state and tells the ads manager.
    void SetVideoAvailability(bool ready, const std::string& buttonStatus);
    // The platform's own launcher asks the game to start one of its games.
    void RequestStartGame(const std::string& gameName);

    // ---- the phone's account ----------------------------------------------------------
    // The account the phone is signed in to, "" for a visitor of this device:
    // the player's own choice in the phone's menu, else the settings' account.
    std::string Account() const;
    // The phone's account menu (its user centre); the desktop's F7 opens it.
    void OpenAccountMenu();
    // The player signed in to the phone's account (the game hears it as the
    // answer of a server login), signed out of it (the game then wipes its
    // local data and quits), or deleted it (the game wipes and goes on).
    // The phone keeps the choice for the next start.
    void SignInAccount();
    void SignOutAccount();
    void CancelAccount();

    // ---- records (tests, debugger) ------------------------------------------------
    const std::vector<Call>& calls() const { return calls_; }
    int CallCount(const std::string& method) const;
    const std::vector<AnalyticsEvent>& events() const { return events_; }
    void ClearRecords();

    static constexpr const char* HostObject = "ZelSDKManager";

private:
    SimulatedPlatform(const Paths& paths, std::function<std::int64_t()> clockMs);
    std::int64_t NowMs() const;
    void Answer(const std::string& method, const std::string& text);
    void RegisterAll();
    void Serve(const std::string& method, JavaBridge::Method handler);
    void Neutral(std::initializer_list<const char*> methods);
    // A method whose whole answer is opening one of the phone's pages.
    void ServePage(const char* method, PlatformPage page);
    void ServeAppInfo();
    void ServeTools();
    void ServeAds();
    void ServeReports();
    void ServePermissions();
    void ServeAccounts();
    void ServeDomainsAndPacks();
    void AnswerTrusted(const std::string& method);
    void ListenForAccountKey();
    void Record(const std::string& method, std::string id, std::string data, int value);
    void RecordOnce(const std::string& method, const std::string& id, std::string data, int value);

    Paths paths_;
    std::function<std::int64_t()> clockMs_;
    PlatformState state_;
    std::unique_ptr<PlatformInstall> install_;
    std::unique_ptr<IPlatformOverlay> overlay_;
    std::unique_ptr<SimulatedStore> store_;
    std::unique_ptr<SimulatedRedeem> redeem_;
    std::unique_ptr<SimulatedContentCheck> contentCheck_;
    std::unique_ptr<SimulatedNotifications> notifications_;
    std::unique_ptr<SimulatedCamera> camera_;
    std::shared_ptr<SimulatedSensors> sensors_;
    std::vector<Call> calls_;
    std::vector<AnalyticsEvent> events_;
    std::string clipboard_;
    int appChannelId_ = 0;
    bool videoPlaying_ = false;
    bool updateOffered_ = false;
    int nextAdWidget_ = 1;
    int adWidget_ = -1;
    int accountKey_ = -1; // the desktop key's listener
};

} // namespace Platform

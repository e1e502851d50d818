// The reward for allowing ad tracking: when its entry shows, how the panel
// follows the phone's tracking state, and that the reward is paid once.
#include "tests/sdk/SdkTestHost.h"

#include "data/settings/AppSetting.h"
#include "data/userdata/GlobalData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/widgets/Button.h"
#include "sdk/bridge/SDKExtension.h"
#include "sdk/bridge/idfa/IDFAHelper.h"
#include "sdk/bridge/idfa/IDFATarn.h"

#include <gtest/gtest.h>

using namespace ZelSDK::IDFA;
using Framework::GlobalData;
using SdkTesting::SdkTestHost;

namespace {

// Returns a value only so that it can run as a member initializer: the rig's `fresh` is set up
// before `host`, so the stored install is gone before the new host can read it. A record that
// isn't there is no error.
bool ForgetInstall() {
    std::filesystem::remove(Framework::Testing::TempDataFolder() + "/platform/install.json");
    return true;
}

// The tracking states used here are -1 undecided, 0 decided on a phone without tracking, 1 allowed
// and 2 denied. With `offered` false the key is left out altogether, which is the "no online
// parameter" case, and not sent with another value.
nlohmann::json Phone(int trackingState, bool offered = true, int designMode = 0) {
    // An explicit object, so that a phone without the offer still sends `{}` and not null.
    nlohmann::json params = nlohmann::json::object();
    if (offered) params["IDFA_Game_Vemt"] = "1";
    return {{"onlineParams", params}, {"trackingState", trackingState}, {"designMode", designMode}};
}

// A phone of its own with the offer's game name; the panel is built on demand.
struct OfferRig {
    explicit OfferRig(nlohmann::json settings) : fresh(ForgetInstall()), host(settings) {
        Framework::AppSetting::SetDodeZazuName("Vemt");
        IDFAHelper::Reset();
        host.Frames(2);
        ZelSDK::SDKExtension::IsOpen(ZelSDK::SDKOpenFunction::DesignMode, true);
    }
    // The body runs before the members are destroyed, so the helper is reset while the host still
    // exists and the next rig starts without this one's state.
    ~OfferRig() { IDFAHelper::Reset(); }

    // The root stays inactive until the parts and the callback are assigned, so the panel wakes
    // with its fields filled. Each call builds another panel and points `open`, `receive` and
    // `tips` at it; `Shown()` therefore reports the latest panel, while `rewards` adds up over all
    // of them.
    IDFATarn& OpenPanel() {
        auto* root = Kelvo::SceneObject::Create("IDFAPanel");
        root->SetActive(false);
        auto part = [root](const char* name) { return Kelvo::SceneObject::Create(name, root->transform()); };
        open = part("btnOpenIDFA")->AddComponent<Kelvo::Button>();
        receive = part("btnReceiveAward")->AddComponent<Kelvo::Button>();
        tips = part("objReceiveTips");
        IDFATarn* tarn = root->AddComponent<IDFATarn>();
        tarn->btnOpenIDFA = open;
        tarn->btnReceiveAward = receive;
        tarn->objReceiveTips = tips;
        // Captures the rig itself, so a rig must stay where it was built while its panel can still
        // pay.
        tarn->ReceiveAwardCallBack = [this] { ++rewards; };
        root->SetActive(true);
        host.Frames(1);
        return *tarn;
    }
    // Which of the open button, the receive button and the note show.
    std::array<bool, 3> Shown() const {
        // Needs `OpenPanel()` first, as the pointers are null until then. It reads each object's
        // own switch, whatever its parent's state.
        return {open->sceneObject()->activeSelf(), receive->sceneObject()->activeSelf(), tips->activeSelf()};
    }
    // Keeps the order in which the events were recorded, so comparing the list checks order and
    // repeats as well as presence.
    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (const auto& event : host.platform->events())
            if (event.id == "IDFAreward") labels.push_back(event.data);
        return labels;
    }

    // Must stay declared before `host`: members are initialized in declaration order, whatever the
    // constructor's list says.
    bool fresh;
    SdkTestHost host;
    Kelvo::Button* open = nullptr;
    Kelvo::Button* receive = nullptr;
    Kelvo::SceneObject* tips = nullptr;
    int rewards = 0;
};

TEST(IDFAOffer, TheEntryShowsOnlyWhileTheRewardCanBeEarned) {
    const struct {
        const char* name;
        nlohmann::json phone;
        // Separates the two allowed rows: both phones answer 1, but a stored 0 leaves the entry
        // showing and a stored 1 hides it.
        int storedReward;
        bool shown;
        const char* line;
    } cases[] = {
        {"undecided", Phone(-1), 0, true, "IDFA:iDFAState=NoOpenIDFA"},
        {"allowed, reward open", Phone(1), 0, true, "IDFA:iDFAState=NoReceiveAward"},
        {"allowed, reward taken", Phone(1), 1, false, "IDFA:iDFAState=ReceiveAward"},
        {"denied", Phone(2), 0, false, "IDFA:iDFAState=NoIDFA"},
        {"no online parameter", Phone(-1, false), 0, false, "IDFA:在线参数配置错误"},
        {"platform under review", Phone(-1, true, 1), 0, false, "IDFA:审核状态，不开启入口"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OfferRig rig(c.phone);
        GlobalData::SetIDFAReceiveAward(c.storedReward);
        EXPECT_EQ(IDFAHelper::RefreshIDFAEnterState(), c.shown);
        // Exactly one line per refresh; the two frames run by the rig must not have written it
        // already.
        EXPECT_EQ(rig.host.Count(c.line), 1);
    }
}

TEST(IDFAOffer, AllowingTrackingWhileThePanelIsOpenPaysTheRewardOnce) {
    OfferRig rig(Phone(-1));
    // Sets the phone's reply in advance; without it the tap below would not stand for "Allow".
    rig.host.platform->state().permissionAnswer = true;
    ASSERT_TRUE(IDFAHelper::RefreshIDFAEnterState());
    IDFAHelper::ClickIDFAEnterBtn();
    IDFATarn& tarn = rig.OpenPanel();
    EXPECT_EQ(tarn.startState, IDFAState::NoOpenIDFA);
    EXPECT_EQ(rig.Shown(), (std::array<bool, 3>{true, false, false}));

    rig.open->onClick.Invoke(); // the phone's prompt, answered "Allow"
    EXPECT_EQ(rig.host.platform->CallCount("showAllowedUserATTrackStatic"), 1);
    // The tap alone pays nothing. The panel notices the new state as time passes, so the count
    // goes from 0 to 1 within the next 1.2 seconds.
    EXPECT_EQ(rig.rewards, 0);
    rig.host.Seconds(1.2);
    EXPECT_EQ(rig.rewards, 1);
    EXPECT_EQ(rig.Shown(), (std::array<bool, 3>{false, false, true}));
    EXPECT_EQ(GlobalData::IDFAReceiveAward(), 1);
    EXPECT_EQ(GlobalData::IDFAIsOpen(), 1);
    EXPECT_TRUE(Framework::UserDataPrefs::HasKey("GF_ReceiveAward"));

    // Nothing more: a tap on the hidden receive button, more seconds, a panel opened again.
    rig.receive->onClick.Invoke();
    rig.host.Seconds(3);
    IDFATarn& again = rig.OpenPanel();
    rig.host.Seconds(2);
    // The second panel starts from the stored reward and goes straight to the note, without paying
    // through its own callback.
    EXPECT_EQ(again.startState, IDFAState::ReceiveAward);
    EXPECT_EQ(rig.Shown(), (std::array<bool, 3>{false, false, true}));
    EXPECT_EQ(rig.rewards, 1);
    EXPECT_FALSE(IDFAHelper::RefreshIDFAEnterState());
    // Two refreshes and two panels still leave one event of each kind.
    EXPECT_EQ(rig.Labels(), (std::vector<std::string>{"Show_Vemt", "Click_Vemt", "Open_Vemt"}));
}

TEST(IDFAOffer, ThePanelFollowsThePhonesState) {
    // Allowed before the panel opened: the player takes the reward with a tap.
    {
        OfferRig rig(Phone(1));
        rig.OpenPanel();
        EXPECT_EQ(rig.Shown(), (std::array<bool, 3>{false, true, false}));
        // Waiting must not pay here, unlike in the test above, where the permission changed while
        // the panel was open.
        rig.host.Seconds(2);
        EXPECT_EQ(rig.rewards, 0);
        rig.receive->onClick.Invoke();
        EXPECT_EQ(rig.rewards, 1);
        EXPECT_EQ(rig.Shown(), (std::array<bool, 3>{false, false, true}));
    }
    // Denied: nothing to tap.
    {
        OfferRig rig(Phone(2));
        rig.OpenPanel();
        EXPECT_EQ(rig.Shown(), (std::array<bool, 3>{false, false, false}));
    }
    // Decided on a phone without tracking (state 0): the tap opens the app's settings page.
    {
        OfferRig rig(Phone(0));
        rig.OpenPanel();
        rig.open->onClick.Invoke();
        // Both counts matter: the settings page must open in place of the prompt, not along with
        // it.
        EXPECT_EQ(rig.host.platform->CallCount("showPreferences"), 1);
        EXPECT_EQ(rig.host.platform->CallCount("showAllowedUserATTrackStatic"), 0);
    }
}

TEST(IDFAOffer, WithdrawingTheAllowanceIsReportedOnce) {
    OfferRig rig(Phone(1));
    // This first refresh reports the allowance as open, which gives the later withdrawal something
    // to close.
    EXPECT_EQ(IDFAHelper::RefreshIDFAState(), IDFAState::NoReceiveAward);
    rig.host.platform->install().SetPermission("tracking", 0);
    EXPECT_EQ(IDFAHelper::RefreshIDFAState(), IDFAState::NoOpenIDFA);
    // The state is unchanged since the last call, so this refresh adds no event: three refreshes
    // give two labels.
    EXPECT_EQ(IDFAHelper::RefreshIDFAState(), IDFAState::NoOpenIDFA);
    EXPECT_EQ(rig.Labels(), (std::vector<std::string>{"Open_Vemt", "Close_Vemt"}));
    EXPECT_EQ(GlobalData::IDFAIsOpen(), 0);
}

} // namespace

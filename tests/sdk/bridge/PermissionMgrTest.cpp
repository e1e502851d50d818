// When the permission prompts are asked for, against the phone's answers.
#include "tests/sdk/SdkTestHost.h"

#include "data/userdata/GlobalData.h"
#include "sdk/bridge/SDKExtension.h"
#include "sdk/bridge/permission/PermissionMgr.h"

#include <gtest/gtest.h>

using namespace ZelSDK::Permission;
using Framework::GlobalData;
using SdkTesting::SdkTestHost;

namespace {

// The phone keeps its install record between hosts: each case starts a new install.
bool ForgetInstall() {
    // Runs from the rig's initializer list, ahead of the host, which is why it returns a value.
    std::filesystem::remove(Framework::Testing::TempDataFolder() + "/platform/install.json");
    return true;
}

// The planned requests are static, so they are cleared at both ends: a plan left by one rig would
// otherwise raise prompts in the next. `fresh` must stay ahead of `host`, so that the install
// record is removed before the host is built.
struct PermissionRig {
    explicit PermissionRig(nlohmann::json settings) : fresh(ForgetInstall()), host(settings) {
        PermissionMgr::ClearPermissions();
        host.Frames(2);
        // The switches are read once per run; each case is a phone of its own.
        ZelSDK::SDKExtension::IsOpen(ZelSDK::SDKOpenFunction::DesignMode, true);
    }
    ~PermissionRig() { PermissionMgr::ClearPermissions(); }
    int Tracking() const { return host.platform->CallCount("showAllowedUserATTrackStatic"); }
    int Notifications() const { return host.platform->CallCount("showAllowedUserNotificationStatic"); }
    bool fresh;
    SdkTestHost host;
};

// The phone denies by default; a test that needs consent changes `permissionAnswer` on the running
// platform.
nlohmann::json Phone(nlohmann::json params, int designMode = 0, int notifications = 0) {
    return {{"onlineParams", params}, {"designMode", designMode}, {"notificationState", notifications}, {"permissionAnswer", false}};
}

TEST(PermissionMgr, AsksAtTheThresholdsOfTheOnlineParameters) {
    const struct {
        const char* name;
        nlohmann::json settings;
        // A parameter reads as entries, an underscore, then seconds, and both must be reached. For
        // "3_120", (1, 200) and (2, 200) have too few entries and (3, 100) too few seconds, so (3,
        // 130) at index 3 asks. In review mode (2, 59) is too early and (2, 61) asks.
        std::vector<std::pair<int, float>> entries; // home entry, game seconds
        int trackingAt;                              // index of the entry that asks; -1 never
    } cases[] = {
        {"third entry after 120 s", Phone({{"IDFA_touchtime", "3_120"}}, 0, 1), {{1, 200}, {2, 200}, {3, 100}, {3, 130}}, 3},
        {"no parameter: never", Phone(nlohmann::json::object(), 0, 1), {{1, 999}, {5, 999}}, -1},
        {"a malformed parameter: never", Phone({{"IDFA_touchtime", "3"}}, 0, 1), {{5, 999}}, -1},
        {"review mode: the defaults", Phone(nlohmann::json::object(), 1, 1), {{1, 999}, {2, 59}, {2, 61}}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PermissionRig rig(c.settings);
        PermissionMgr::DefineRequestPermission(PermissionType::IDFA);
        int askedAt = -1;
        // Stops at the first prompt, because the call count only grows and later entries would
        // tell nothing more.
        for (size_t i = 0; i < c.entries.size() && askedAt < 0; ++i) {
            PermissionMgr::TriggerRequestPermission(c.entries[i].first, c.entries[i].second);
            if (rig.Tracking() > 0) askedAt = static_cast<int>(i);
        }
        EXPECT_EQ(askedAt, c.trackingAt);
    }
}

TEST(PermissionMgr, TrackingGoesFirstAndNotificationsAreAskedOncePerInstall) {
    PermissionRig rig(Phone({{"IDFA_touchtime", "1_0"}}));
    PermissionMgr::DefineRequestPermission(PermissionType::IDFA);
    PermissionMgr::DefineRequestPermission(PermissionType::Push);
    PermissionMgr::DefineRequestPermission(PermissionType::Push);
    // The repeated definition is logged and not planned a second time.
    EXPECT_EQ(rig.host.Count("权限申请错误---重复的权限申请=[Push]"), 1);
    PermissionMgr::TriggerRequestPermission(1, 5);
    EXPECT_EQ(rig.Tracking(), 1);
    // One trigger raises one prompt: notifications wait although they are planned too.
    EXPECT_EQ(rig.Notifications(), 0);
    // The player denied tracking: the next entry asks for notifications.
    EXPECT_FALSE(PermissionMgr::IDFAPermission());
    PermissionMgr::TriggerRequestPermission(2, 9);
    EXPECT_EQ(rig.Tracking(), 1);
    EXPECT_EQ(rig.Notifications(), 1);
    EXPECT_EQ(GlobalData::NoticeCount(), 1);
    // Defined again in a later run, notifications are not planned any more.
    PermissionMgr::ClearPermissions();
    PermissionMgr::DefineRequestPermission(PermissionType::Push);
    PermissionMgr::TriggerRequestPermission(3, 20);
    EXPECT_EQ(rig.Notifications(), 1);
}

TEST(PermissionMgr, NoticeThresholdsFallBackToTheStoredCopy) {
    const struct {
        const char* name;
        const char* stored;
        int entries;
        float seconds;
        const char* storedAfter;
    } cases[] = {
        {"stored copy", "2_30", 2, 30, "2_30"},
        {"nothing stored", "", 1, 0, ""},
        {"stored copy unreadable", "x_y", 1, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // "a_1" has no readable entry count, so the online value is unusable in each row and the
        // stored copy has to decide.
        PermissionRig rig(Phone({{"Notice_touchtime", "a_1"}}));
        GlobalData::SetNoticeTouchtime(c.stored);
        PermissionMgr::DefineRequestPermission(PermissionType::Push);
        // Steps around the threshold. For "2_30", (1, 31) lacks an entry and (2, 29.5) lacks half
        // a second, while exactly (2, 30) asks, so both limits are inclusive. Without a usable
        // copy the limits are 1 and 0.
        PermissionMgr::TriggerRequestPermission(c.entries - 1, c.seconds + 1);
        PermissionMgr::TriggerRequestPermission(c.entries, c.seconds - 0.5f);
        EXPECT_EQ(rig.Notifications(), 0);
        PermissionMgr::TriggerRequestPermission(c.entries, c.seconds);
        EXPECT_EQ(rig.Notifications(), 1);
        // A readable copy is kept, while an unreadable one ends up as empty text.
        EXPECT_EQ(GlobalData::NoticeTouchtime(), c.storedAfter);
    }
}

TEST(PermissionMgr, ThePhoneKeepsTheAnswerForTheInstall) {
    PermissionRig rig(Phone({{"IDFA_touchtime", "1_0"}}));
    rig.host.platform->state().permissionAnswer = true;
    PermissionMgr::DefineRequestPermission(PermissionType::IDFA);
    PermissionMgr::TriggerRequestPermission(1, 1);
    EXPECT_TRUE(PermissionMgr::IDFAPermission());
    EXPECT_EQ(rig.host.platform->install().permission("tracking"), 1);
    PermissionMgr::TriggerRequestPermission(2, 2);
    // The second trigger also meets "1_0", but the question has been answered, so the count stays
    // at 1.
    EXPECT_EQ(rig.Tracking(), 1);
}

} // namespace

// When the store-rating prompt may open, and the rate-for-reward flow.
#include "tests/sdk/SdkTestHost.h"

#include "data/userdata/GlobalData.h"
#include "data/settings/ResourceCollection.h"
#include "engine/scene/Template.h"
#include "sdk/account/AppUserManager.h"

#include <gtest/gtest.h>

using namespace ZelSDK;
using Framework::GlobalData;
using SdkTesting::SdkTestHost;

namespace {

// The log keeps the order of the calls, so a test can tell open, close, reward from any other
// sequence. BeginDriveEvaluate, OnDriveEvaluateChoice and rewardStars, which the last test uses,
// come from the base class; this class replaces just the three outward calls.
class RecordingDrive final : public IDriveEvaluateProcedure {
public:
    std::vector<std::string> heard;
    void OpenDirveEvaluateUI() override { heard.push_back("open"); }
    void SendReward() override { heard.push_back("reward"); }
    void CloseDirveEvaluateUI() override { heard.push_back("close"); }
};

// Brings up a simulated phone with the given settings and records the windows the ordinary prompt
// asks for. windows and givenWindows grow together, so entry i of both belongs to the same
// request.
struct EvaluateRig {
    // The comma expression runs RegisterWithSdk and then yields true, which turns a plain call
    // into a member initializer. That is how the registration gets in before host is built.
    explicit EvaluateRig(nlohmann::json settings) : registered((AppUserManager::RegisterWithSdk(), true)), host(settings) {
        AppUserManager::SetEvaluateWindow(
            [this](const std::string& value, std::shared_ptr<const Kelvo::Template> window, std::function<void()>) {
                windows.push_back(value);
                // A null window means the collection supplied none. It is stored as an empty
                // string so that the tests can compare plain names.
                givenWindows.push_back(window ? window->name() : "");
                return true;
            });
        host.Frames(2);
    }
    // The callback set in the constructor captures this and is kept outside the rig. Without this
    // reset a later prompt would write into a destroyed rig.
    ~EvaluateRig() { AppUserManager::SetEvaluateWindow({}); }
    AppUserManager& users() { return *AppUserManager::Instance(); }

    // Must stay declared above host: members are initialized in declaration order, whatever order
    // the initializer list has.
    bool registered;
    SdkTestHost host;
    std::vector<std::string> windows;
    std::vector<std::string> givenWindows; // "" for the prompt's own
};

// Adds the online rating value to the other settings. WithRating("2.5", {{"wifi", false}}) yields
// {"wifi": false, "onlineParams": {"pingjia2020": "2.5"}}. An onlineParams entry already in extra
// would be replaced, not merged.
nlohmann::json WithRating(const std::string& value, nlohmann::json extra = nlohmann::json::object()) {
    extra["onlineParams"] = {{"pingjia2020", value}};
    return extra;
}

// The first row opens the prompt, and the others differ from it in one condition, so a refusal can
// be traced to that condition. The log line then shows that the expected rule refused and not
// another one.
TEST(EvaluateRules, EachRuleRefusesWithItsLine) {
    const struct {
        const char* name;
        nlohmann::json settings;
        bool shownToday;
        const char* line; // nullptr: the prompt opens
    } cases[] = {
        {"open", WithRating("2.5"), false, nullptr},
        {"network off", WithRating("2.5", {{"wifi", false}}), false, "显示评价失败----网络未打开"},
        {"shown today", WithRating("2.5"), true, "显示评价失败----今天已经弹出了评价了"},
        {"store takes no ratings", WithRating("2.5", {{"showEvaluate", false}}), false, "显示评价失败----评价开关被关闭"},
        {"switched off online", WithRating("0"), false, "显示评价失败----pingjia2020在线参数为0"},
        {"review mode", WithRating("2.5", {{"designMode", 1}}), false, "显示评价失败----开了审核"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EvaluateRig rig(c.settings);
        if (c.shownToday) {
            // The day check comes first, so the day stored as last shown is the one GlobalData
            // holds after that check. This has to follow the rig's construction and precede the
            // question below.
            GlobalData::CheckNewDay();
            GlobalData::SetLastShowEvaluateUIDay(GlobalData::Day());
        }
        EXPECT_EQ(rig.users().ShowEvaluate_M(), c.line == nullptr);
        EXPECT_EQ(rig.windows.size(), c.line == nullptr ? 1u : 0u);
        if (c.line) {
            EXPECT_EQ(rig.host.Count(c.line), 1);
        }
    }
}

// The window comes from the build's ResourceCollection when its group is
// set and it names one; a collection that cannot be read is a warning.
TEST(EvaluateRules, TheWindowIsTheCollectionsForItsGroup) {
    const struct {
        const char* name;
        std::optional<std::string> asset;
        const char* given;
        const char* line;
    } cases[] = {
        {"named", R"({"domainGroup": "C", "Evaluate": "UI/RateUs"})", "RateUs", "评价采取域名[C]的资源[RateUs]"},
        {"group None", R"({"domainGroup": "None", "Evaluate": "UI/RateUs"})", "", "评价采取域名[None]的资源[RateUs]"},
        {"none named", R"({"domainGroup": "B"})", "", "评价采取域名[B]的资源[null]"},
        {"damaged", R"({"domainGroup": "Q"})", "", "线上评价异常：ResourceCollection: domainGroup \"Q\" is no DomainGroup"},
        {"no asset", std::nullopt, "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The source is installed before the rig, so it is in place for whatever the rig loads. It
        // captures c by reference and outlives the loop pass; the next pass replaces it, and the
        // reset after the loop drops the last one.
        Framework::ResourceCollection::SetSource([&](const std::string& name) -> std::optional<std::string> {
            // The collection says "UI/RateUs", while the file asked for is
            // "Resources/UI/RateUs.prefab". The name the test sees comes from the JSON here, not
            // from the path.
            if (name == "Resources/UI/RateUs.prefab") return std::string(R"({"name": "RateUs"})");
            return name == "Resources/ResourceCollection.asset" ? c.asset : std::nullopt;
        });
        EvaluateRig rig(WithRating("2.5"));
        EXPECT_TRUE(rig.users().ShowEvaluate_M());
        // One entry is expected in all rows, so even a damaged or absent collection still opens
        // the prompt, just without a window of its own.
        EXPECT_EQ(rig.givenWindows, std::vector<std::string>{c.given});
        if (c.line) {
            EXPECT_EQ(rig.host.Count(c.line), 1);
        }
        // Count is given only the start of the line here, so it catches the message whatever group
        // it names. The damaged row logs the warning instead, and the row without an asset logs
        // neither.
        EXPECT_EQ(rig.host.Count("评价采取域名"), c.asset && std::string(c.name) != "damaged" ? 1 : 0);
    }
    Framework::ResourceCollection::SetSource({});
}

TEST(EvaluateRules, AnsweredOrThreeTimesShownIsNeverAgain) {
    EvaluateRig rig(WithRating("2.5"));
    // The settings are those of the row that opens in the first test, so the refusal below is due
    // to this mark.
    GlobalData::SetIsShowEvaluate(1);
    EXPECT_FALSE(rig.users().ShowEvaluate_M());
    EXPECT_EQ(rig.host.Count("显示评价失败----已经弹出了评价"), 1);
}

// windows hears the ordinary prompt and drive the rewarded one, and no row expects both. With a
// procedure set, 1 opens the rewarded window, -1 falls back to the ordinary one, and 0 opens
// nothing.
TEST(EvaluateRules, RateForRewardOpensOnlyItsOwnWindow) {
    const struct {
        const char* name;
        int organic;
        bool procedure;
        std::vector<std::string> windows;
        std::vector<std::string> drive;
    } cases[] = {
        {"paid install", 1, true, {}, {"open"}},
        {"install kind unknown: the ordinary prompt", -1, true, {"3.4"}, {}},
        {"organic install", 0, true, {}, {}},
        {"no procedure", 1, false, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EvaluateRig rig(WithRating("3.4", {{"organicInstall", c.organic}}));
        auto drive = std::make_shared<RecordingDrive>();
        // In the last row the manager gets no procedure, and the paid install then opens nothing
        // instead of falling back to the ordinary prompt.
        if (c.procedure) rig.users().SetDriveEvaluateProcedure(drive);
        rig.users().ShowEvaluate_M();
        EXPECT_EQ(rig.windows, c.windows);
        EXPECT_EQ(drive->heard, c.drive);
    }
}

TEST(EvaluateRules, EnoughStarsOpenTheStoreAndRewardAfterFiveSeconds) {
    EvaluateRig rig(WithRating("3.5", {{"organicInstall", 1}}));
    auto drive = std::make_shared<RecordingDrive>();
    rig.users().SetDriveEvaluateProcedure(drive);
    ASSERT_TRUE(rig.users().ShowEvaluate_M());
    EXPECT_EQ(drive->rewardStars, 5);
    rig.users().DriveEvaluateUserChoise(5);
    // The repeated answer must have no effect: one close, one call to the store and, later, one
    // reward.
    rig.users().DriveEvaluateUserChoise(5);
    EXPECT_EQ(drive->heard, (std::vector<std::string>{"open", "close"}));
    EXPECT_EQ(rig.host.platform->CallCount("showEvaluate"), 1);
    EXPECT_EQ(GlobalData::IsShowEvaluate(), 1);
    // 4.8 s lies just before the five-second mark, and 0.4 s more makes 5.2 s, just past it. The
    // two steps pin the delay from both sides.
    rig.host.Seconds(4.8);
    EXPECT_EQ(drive->heard.size(), 2u);
    rig.host.Seconds(0.4);
    EXPECT_EQ(drive->heard, (std::vector<std::string>{"open", "close", "reward"}));

    auto fewer = std::make_shared<RecordingDrive>();
    // Driven directly, without the manager. Three stars close the window, and six seconds exceed
    // the reward delay, so a missing reward is refused and not merely late.
    fewer->BeginDriveEvaluate("3.4");
    fewer->OnDriveEvaluateChoice(3);
    rig.host.Seconds(6);
    EXPECT_EQ(fewer->heard, (std::vector<std::string>{"open", "close"}));
}

} // namespace

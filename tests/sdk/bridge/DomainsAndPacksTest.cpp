// Where the game's hosts and content come from, on the simulated phone: the
// domain-isolation file of the mini-game mode, the CDN key and address, the
// test-domain table mode, the game information table and the asset packs
// with their download answers.
#include "tests/sdk/SdkTestHost.h"

#include "data/settings/AppSetting.h"
#include "sdk/account/AppUserManager.h"
#include "sdk/bridge/SDKToolManager.h"
#include "sdk/bridge/domain/DomainIsolationMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace ZelSDK;
using SdkTesting::SdkTestHost;

namespace {

// ---- domain isolation ---------------------------------------------------------------------

class DomainIsolationTest : public ::testing::Test {
protected:
    // The manager keeps its state in statics, so each test starts by clearing it; otherwise a file
    // loaded by one test could still answer in the next.
    void SetUp() override { DomainIsolationMgr::Reset(); }
    // Undoes everything LoadInMiniGameMode sets, the platform type as well as the source, so that
    // tests running later in the same process don't find themselves in mini-game mode.
    void TearDown() override {
        Framework::AppSetting::EPlatformType = Framework::EReleasePlatform::None;
        DomainIsolationMgr::SetSource({});
        DomainIsolationMgr::Reset();
    }
    // The platform type and the source have to be in place before the load, which reads both.
    // Passing no text stands for a missing file. Nothing is reset here, so a test that loads more
    // than once must call Reset itself.
    void LoadInMiniGameMode(std::optional<std::string> text) {
        Framework::AppSetting::EPlatformType = Framework::EReleasePlatform::RPWebGL_DY;
        // The text is captured by copy because the source stays installed after this function
        // returns, until TearDown replaces it.
        DomainIsolationMgr::SetSource([text](const std::string& name) {
            return name == "Domain" ? text : std::nullopt;
        });
        DomainIsolationMgr::LoadDomainCongfig();
    }
    SdkTestHost host{nlohmann::json::object(), false};
};

// The game key appears twice on purpose. "shop" is in both entries, so it shows which one wins,
// while "default" is only in the second, so finding it proves that the search goes on after an
// entry without a match.
constexpr const char* kDomainFile = R"({
  "group": "B",
  "publish": {"keyword": "pub", "name": "Publisher", "domain": "privacy.example"},
  "game": [
    {"game_key": "vemt", "domains": [{"biz": "shop", "domain": "shop.example", "port": 443, "protocol": "https"}]},
    {"game_key": "vemt", "domains": [{"biz": "default", "domain": "main.example"}, {"biz": "shop", "domain": "late.example"}]}
  ],
  "sdk": {"adscfg": {"biz": "adscfg", "domain": "ads.example"}, "pay": {"biz": "pay", "domain": "pay.example"}},
  "cdn": {"c1": {"cdn_key": "c1", "domain": "cdn.example"}}
})";

TEST_F(DomainIsolationTest, OnThePhoneTheLookupsAreOff) {
    DomainIsolationMgr::LoadDomainCongfig();
    EXPECT_FALSE(DomainIsolationMgr::IsUse);
    EXPECT_FALSE(DomainIsolationMgr::GetSDKDomain(std::vector<std::string>{"pay"}));
    EXPECT_FALSE(DomainIsolationMgr::GetPubliish());
    // Expected twice over the load and the two lookups together; the host is new for each test, so
    // earlier tests add nothing to the count.
    EXPECT_EQ(host.Count("当前渠道不支持框架控制域名隔离"), 2);
}

// One load serves all the lookups below. A game domain that isn't found is an empty string, not an
// absent value.
TEST_F(DomainIsolationTest, TheFileAnswersGameSdkAndPublisherDomains) {
    LoadInMiniGameMode(kDomainFile);
    ASSERT_TRUE(DomainIsolationMgr::info());
    const struct {
        const char* game;
        const char* biz;
        const char* domain;
    } cases[] = {
        {"vemt", "shop", "shop.example"},  // the first game listed is scanned first
        {"vemt", "", "main.example"},      // an empty business is "default"
        {"vemt", "default", "main.example"},
        {"Vemt", "shop", ""},              // keys are case-sensitive
        {"vemt", "chat", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.game) + "/" + c.biz);
        EXPECT_EQ(DomainIsolationMgr::GetGameDonmain(c.game, c.biz), c.domain);
    }
    // The message carries both the game and the business, so the "chat" miss logs a different text
    // and the count for this one stays 1.
    EXPECT_EQ(host.Count("未找到[Vemt]游戏对应[shop]业务的游戏域名"), 1);

    // "rn" isn't in the file and still takes its place in the answer as an empty string. Callers
    // can therefore match answers to requests by index.
    const auto sdk = DomainIsolationMgr::GetSDKDomain(std::vector<std::string>{"adscfg", "rn", "pay"});
    EXPECT_EQ(sdk, (std::vector<std::string>{"ads.example", "", "pay.example"}));
    EXPECT_EQ(host.Count("公共SDK对应域名"), 1);
    // The enum overload finds the same entries by the enumerator's name. The answer follows the
    // order of the request, pay first, although the file lists adscfg first.
    EXPECT_EQ(DomainIsolationMgr::GetSDKDomain(std::vector<XYXSDKBiz>{XYXSDKBiz::pay, XYXSDKBiz::adscfg}),
              (std::vector<std::string>{"pay.example", "ads.example"}));
    // Of the publisher's three members it is "domain" that is returned, not "keyword" or "name".
    EXPECT_EQ(DomainIsolationMgr::GetPubliish(), "privacy.example");
    EXPECT_EQ(host.Count("当前域名组：B"), 1);
}

TEST_F(DomainIsolationTest, AMissingOrBrokenFileLeavesTheLookupsOnWithoutInformation) {
    for (const std::optional<std::string>& text : {std::optional<std::string>{}, std::optional<std::string>{"{not json"}}) {
        SCOPED_TRACE(text.value_or("(missing)"));
        // SetUp runs once for the whole test, not once a round, so the state of the first round
        // has to be cleared here.
        DomainIsolationMgr::Reset();
        LoadInMiniGameMode(text);
        EXPECT_TRUE(DomainIsolationMgr::IsUse);
        EXPECT_FALSE(DomainIsolationMgr::info());
        // Without information the game lookup still gives an empty string, while the SDK and
        // publisher lookups below give no value at all.
        EXPECT_EQ(DomainIsolationMgr::GetGameDonmain("vemt", ""), "");
        EXPECT_FALSE(DomainIsolationMgr::GetSDKDomain(std::vector<std::string>{"pay"}));
        EXPECT_FALSE(DomainIsolationMgr::GetPubliish());
    }
    // Counted after the loop: one message for the missing file and one for the broken one.
    EXPECT_EQ(host.Count("域名文件加载异常:"), 2);
}

// ---- the tool manager on the phone ------------------------------------------------------------

// The SDK host started over a phone with the settings, the game
// information table (none: no file) in the data folder.
class ToolHost {
public:
    // Order matters: the table file, its address, the domain table and the game name are all set
    // before InitSDK, and the frames then let the start-up work finish. Tests can read the results
    // as soon as the constructor returns.
    explicit ToolHost(nlohmann::json settings, std::optional<std::string> gameTable = std::nullopt)
        : host(std::move(settings), false) {
        const std::string path = host.folder + "/GADConfig";
        // Makes sure that a test without a table really has none, whatever the folder held before.
        std::filesystem::remove(path);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the SDK starts.
        if (gameTable) std::ofstream(path) << *gameTable;
        SDKToolManager::SetGameInfoAddress(path);
        // The first function counts loads and the second returns its arguments joined, so a test
        // can see exactly what was asked. The counter is reached through this object, which is why
        // the destructor must take the table out again.
        SDKToolManager::SetDomainTable({[this] { ++tableLoads; },
                                        [](const std::string& game, DType kind, const std::string& biz) {
                                            return game + "|" + std::to_string(static_cast<int>(kind)) + "|" + biz;
                                        }});
        Framework::AppSetting::SetDodeZazuName("demo");
        ZelSDKManager::InitSDK();
        host.Frames(3);
    }
    // The body runs before the members are destroyed, so the static hooks are gone while the
    // counter they point to still exists.
    ~ToolHost() {
        SDKToolManager::SetGameInfoAddress({});
        SDKToolManager::SetDomainTable({});
    }
    SDKToolManager& tools() { return *SDKToolManager::Instance(); }
    SdkTestHost host;
    int tableLoads = 0;
};

TEST(CdnDomains, TheKeyFollowsTheCountryAndTheAddressTheBuild) {
    const nlohmann::json cdn = {{"cdn-xjp", "https://xjp.example"}, {"cdn-hz", "https://hz.example"},
                                {SDKToolManager::OldCdnKey, "https://old.example"}};
    // With country 0 both types lead to the "cdn-xjp" host. With 100 the type decides: New takes
    // "cdn-hz" and Old takes the entry under OldCdnKey. A type outside the enum gives an empty
    // address.
    const struct {
        int country;
        CdnType type;
        const char* host;
    } cases[] = {{0, CdnType::New, "https://xjp.example"},  {0, CdnType::Old, "https://xjp.example"},
                 {100, CdnType::New, "https://hz.example"}, {100, CdnType::Old, "https://old.example"},
                 {100, static_cast<CdnType>(7), ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country);
        ToolHost phone(nlohmann::json{{"cdnDomains", cdn}, {"localeCountryCode", c.country}});
        EXPECT_EQ(phone.tools().GetGameCDNDomainStatic_Override(c.type), c.host);
    }
    // A release build of team 5: the host, then one slash before each part.
    ToolHost release({{"cdnDomains", cdn}, {"localeCountryCode", 100}, {"debug", false}});
    // The parts are the host, the team's folder, Release because debug is false, the game name set
    // by ToolHost, and the platform.
    EXPECT_EQ(release.tools().GetGameNewCDNDomainByTeam(TeamType::Team5), "https://hz.example/daz-id/Release/demo/Android");
    EXPECT_EQ(release.host.Count("获取的CDN地址：https://hz.example/daz-id/Release/demo/Android"), 1);
    // Neither country nor debug is given, and the answers are those of country 0 and a test build.
    // This second host replaces the static hooks of the first, so the checks on the first come
    // before it.
    ToolHost test(nlohmann::json{{"cdnDomains", cdn}});
    EXPECT_EQ(test.tools().GetGameNewCDNDomainByTeam(TeamType::Team3), "https://xjp.example/dev-3/Test/demo/Android");
    EXPECT_EQ(test.tools().GetGameNewCDNDomainByTeam(TeamType::Team4), "https://xjp.example/tarvolen/Test/demo/Android");
}

TEST(CdnDomains, TestDomainsNeedTheOnlineSwitchAndComeFromTheTable) {
    // Only the value "2" turns the table mode on, in debug and release alike. A null pointer
    // leaves the parameter out altogether, which is a different case from an empty one.
    const struct {
        const char* netDType;
        bool debug;
        bool tableMode;
    } cases[] = {{nullptr, true, false}, {"", true, false}, {"1", true, false}, {"2", true, true}, {"2", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.netDType ? c.netDType : "(unset)") + (c.debug ? " debug" : " release"));
        nlohmann::json settings = {{"debug", c.debug}, {"bizDomains", {{"demo/shop", "shop.example"}}}};
        if (c.netDType) settings["onlineParams"] = {{"NetDType", c.netDType}};
        ToolHost phone(settings);
        EXPECT_EQ(phone.tools().IsActiveD, c.tableMode);
        // No domain has been asked for yet, so the single load belongs to the start-up and not to
        // the first lookup.
        EXPECT_EQ(phone.tableLoads, c.tableMode ? 1 : 0);
        // The SDK's own domain is always the phone's.
        EXPECT_EQ(phone.tools().GetGameBizDomainStatic_Override("demo", DType::RD, "shop"), "shop.example");
        // In table mode the answer is the stub's: game "demo", the number 2 of DType::TD, business
        // "shop". Outside it the result is empty, even though the phone has a domain for
        // demo/shop.
        EXPECT_EQ(phone.tools().GetGameBizDomainStatic_Override("demo", DType::TD, "shop"), c.tableMode ? "demo|2|shop" : "");
        EXPECT_EQ(phone.host.Count("要获取测试域名，请打开[NetDType]在线参数"), c.tableMode ? 0 : 1);
        // A release build in table mode says so, and reports it.
        EXPECT_EQ(phone.host.platform->CallCount("showToast") > 0 &&
                      phone.host.Count("错误!，非法的域名获取模式") > 0,
                  c.tableMode && !c.debug);
        // Only the last case, "2" in a release build, is expected to send the report; "2" in a
        // debug build must not.
        const auto starts = phone.host.NewEvents("activity_start");
        EXPECT_EQ(std::any_of(starts.begin(), starts.end(),
                              [](const std::string& data) { return data.find("GetDomain_illegal") != std::string::npos; }),
                  c.tableMode && !c.debug);
    }
}

// The repeated "demo" row has another pack type, so the test can tell which row was kept: type 3
// reads as Ondemand and type 0 as Disable.
constexpr const char* kGameTable = R"([
  {"GameIndex": 0, "GameName": "demo", "GPAssetPackType": 3, "GPAssetPackName": "demo_pack"},
  {"GameIndex": 1, "GameName": "plain", "GPAssetPackType": 0, "GPAssetPackName": ""},
  {"GameIndex": 2, "GameName": "demo", "GPAssetPackType": 0, "GPAssetPackName": "again"}
])";

TEST(GameAssetPacks, TheTableDecidesWhichGamesComeAsPacks) {
    ToolHost phone(nlohmann::json::object(), kGameTable);
    // This flag says that reading has ended, not that it succeeded; the unreadable tables further
    // down set it too.
    ASSERT_TRUE(SDKToolManager::m_gameInfoReadOver);
    ASSERT_TRUE(phone.tools().dicGameInfo());
    EXPECT_EQ(phone.tools().dicGameInfo()->size(), 2u);
    // The first row of a name wins.
    EXPECT_EQ(phone.tools().GetGameAssetType("demo"), GPAssetPackType::Ondemand);
    EXPECT_EQ(phone.host.Count("多玩法信息表中有重复的GameName=[demo]"), 1);
    EXPECT_EQ(phone.tools().GetGameAssetType("plain"), GPAssetPackType::Disable);
    EXPECT_EQ(phone.tools().GetGameAssetType("other"), GPAssetPackType::Disable);
    // A game that doesn't come as a pack counts as already there, so its state is 1 without any
    // download.
    EXPECT_EQ(phone.tools().GetGameAssetState("plain"), 1);

    // Missing, no JSON, or a member of another type: not settled, and the
    // version module waiting for the table goes on.
    const std::optional<std::string> unread[] = {
        std::nullopt,
        "[{",
        R"([{"GameIndex": 0, "GameName": "demo", "GPAssetPackType": "3"}])",
        R"([{"GameIndex": 0, "GameName": 7, "GPAssetPackType": 3}])",
        R"([{"GameIndex": "0", "GameName": "demo", "GPAssetPackType": 3}])",
    };
    // One bad member is enough to drop the whole table, not just its row. The state is then 0,
    // where a listed game without a pack gives 1.
    for (const std::optional<std::string>& table : unread) {
        SCOPED_TRACE(table.value_or("(missing)"));
        ToolHost without(nlohmann::json::object(), table);
        EXPECT_TRUE(SDKToolManager::m_gameInfoReadOver);
        EXPECT_FALSE(without.tools().dicGameInfo());
        EXPECT_EQ(without.tools().GetGameAssetType("demo"), GPAssetPackType::Disable);
        EXPECT_EQ(without.tools().GetGameAssetState("demo"), 0);
    }
    // A null member reads as a missing one.
    ToolHost nullName(nlohmann::json::object(), R"([{"GameName": null, "GPAssetPackType": 3}, {"GameName": "demo"}])");
    EXPECT_TRUE(SDKToolManager::m_gameInfoReadOver);
    ASSERT_TRUE(nullName.tools().dicGameInfo());
    // The null name is stored as the empty string, and the row keeps its pack type of 3.
    EXPECT_EQ(nullName.tools().GetGameAssetType(""), GPAssetPackType::Ondemand);
}

TEST(GameAssetPacks, APackIsMissingThenDownloadingThenThere) {
    ToolHost phone({{"assetPackStore", {{"demo", "/packs/demo"}}}, {"assetPackBytes", 100}}, kGameTable);
    std::vector<std::string> results, progress;
    phone.tools().AddDownloadGoogleAssetResultCallBack(
        [&](const std::string& name, int code) { results.push_back(name + ":" + std::to_string(code)); });
    phone.tools().AddDownloadGoogleAssetProgressEvent([&](const std::string& name, std::int64_t done, std::int64_t total) {
        progress.push_back(name + ":" + std::to_string(done) + "/" + std::to_string(total));
    });
    EXPECT_EQ(phone.tools().GetGameAssetState("demo"), 0);
    phone.tools().DownGameAsset("demo");
    EXPECT_EQ(phone.host.platform->CallCount("downloadGoogleAsset"), 1);
    // Nothing clears the downloading mark until the state is asked for. The query on the next line
    // finds the pack installed, answers 1 and removes the mark, so swapping these checks would
    // change the result.
    EXPECT_TRUE(phone.tools().IsDownloading("demo"));
    EXPECT_EQ(phone.tools().GetGameAssetState("demo"), 1); // the phone installs at once
    EXPECT_FALSE(phone.tools().IsDownloading("demo"));
    // The platform's answers arrive with the frames, so both lists are read only after this.
    phone.host.Frames(2);
    // One report at the halfway point, 50 of 100 bytes; completion comes through the result
    // receiver with code 0.
    EXPECT_EQ(progress, (std::vector<std::string>{"demo:50/100"}));
    EXPECT_EQ(results, (std::vector<std::string>{"demo:0"}));
    EXPECT_EQ(phone.tools().GetGoogleAssetPath("demo"), "/packs/demo");
    // Installed: no second download.
    phone.tools().DownGameAsset("demo");
    EXPECT_EQ(phone.host.platform->CallCount("downloadGoogleAsset"), 1);
    EXPECT_EQ(phone.host.Count("本地拥有[demo]资源包,不进行重复下载"), 1);
    // A pack that is not split is never downloaded.
    phone.tools().DownGameAsset("plain");
    EXPECT_EQ(phone.host.platform->CallCount("downloadGoogleAsset"), 1);
}

TEST(GameAssetPacks, AFailedDownloadStaysDownloadingAndItsCodeReachesTheReceivers) {
    ToolHost phone({{"assetPackErrorCode", -6}}, kGameTable);
    std::vector<std::string> results;
    phone.tools().AddDownloadGoogleAssetResultCallBack(
        [&](const std::string& name, int code) { results.push_back(name + ":" + std::to_string(code)); });
    phone.tools().DownGameAsset("demo");
    // The mark left by the first call doesn't block a second one. It is logged as a new download,
    // and each request brings its own failure code.
    phone.tools().DownGameAsset("demo");
    phone.host.Frames(2);
    EXPECT_EQ(results, (std::vector<std::string>{"demo:-6", "demo:-6"}));
    EXPECT_EQ(phone.host.Count("[demo] 重新下载"), 1);
    // State 2 is a pack that was asked for and hasn't arrived; the failure doesn't put it back to
    // 0.
    EXPECT_EQ(phone.tools().GetGameAssetState("demo"), 2);
    // Answers read as the platform sends them: no code is 2, no sizes are 0.
    phone.tools().downloadGoogleAssetFailCallBack(R"({"moduleName":"demo"})");
    phone.tools().downloadGoogleAssetFailCallBack("not json");
    EXPECT_EQ(results.back(), "demo:2");
    // Two failures from the downloads and one from the answer without a code. The text that isn't
    // JSON reaches no receiver.
    EXPECT_EQ(results.size(), 3u);
    std::vector<std::string> progress;
    phone.tools().AddDownloadGoogleAssetProgressEvent([&](const std::string& name, std::int64_t done, std::int64_t total) {
        progress.push_back(name + ":" + std::to_string(done) + "/" + std::to_string(total));
    });
    // Sizes may come as text: "100" is read as 100, and "x", which is no number, becomes 0.
    phone.tools().downloadGoogleAssetScheduleCallBack(R"({"moduleName":"demo","totalSize":"100","downloadSize":"x"})");
    EXPECT_EQ(progress, (std::vector<std::string>{"demo:0/100"}));
}

// ---- the update dialog ------------------------------------------------------------------------

TEST(UpdateDialog, ThePhoneOffersANewerVersionOnceARun) {
    for (const char* version : {"", "1.2.0"}) {
        SCOPED_TRACE(version);
        // Registration comes before the host is built, in every round.
        AppUserManager::RegisterWithSdk();
        SdkTestHost host(nlohmann::json{{"updateVersion", version}});
        // All three calls reach the platform, which itself decides whether to show the dialog, so
        // the call count is 3 even when nothing is offered.
        for (int visit = 0; visit < 3; ++visit) AppUserManager::Instance()->ShowUpdateDalogStatic();
        EXPECT_EQ(host.platform->CallCount("showUpdateDalogStatic"), 3);
        // An empty version starts with the terminating zero, so the expected count is 0; "1.2.0"
        // is offered on the first visit and not on the other two.
        EXPECT_EQ(host.Count("Platform update dialog: version 1.2.0"), *version ? 1 : 0);
    }
}

} // namespace

// Redeem codes and the sensitive-content check, against the phone's
// answers and against answers of the wrong shape.
#include "tests/sdk/SdkTestHost.h"

#include "engine/scene/SceneMessages.h"
#include "sdk/bridge/SDKToolManager.h"

#include <gtest/gtest.h>

using namespace ZelSDK;
using SdkTesting::SdkTestHost;

namespace {

// Keeps the latest answer handed to a receiver. The starting values, code -1 and calls 0, stand
// for "no receiver has run", so a test can tell a dropped answer from one that arrived with code
// 0.
struct Heard {
    int code = -1;
    // Optional, so that an empty list handed over differs from no list: code 1 with msg "[]"
    // leaves a value holding zero activities, while a failed request leaves nullopt.
    std::optional<std::vector<CDKActivity>> activities;
    std::optional<CDKInfo> info;
    std::string msg;
    int calls = 0;
};

// Hooks the four redeem receivers up to one Heard record. The lambdas capture this, so the rig has
// to stay where it was built for as long as answers can arrive.
struct RedeemRig {
    explicit RedeemRig(nlohmann::json settings = nlohmann::json::object()) : host(settings) {
        host.Frames(2);
        RedeemCodes& redeem = Redeem();
        redeem.CDKActivityInfo = [this](int code, std::optional<std::vector<CDKActivity>> list) {
            // The right side is built in full before the assignment, so heard.calls is still the
            // old count when 1 is added. The other fields are replaced, which keeps a payload from
            // an earlier answer out of the new one.
            heard = {code, std::move(list), std::nullopt, "", heard.calls + 1};
        };
        redeem.VerifyCdk = [this](int code, std::optional<CDKInfo> info) {
            heard = {code, std::nullopt, std::move(info), "", heard.calls + 1};
        };
        // Making a code and using a code both answer with plain text, so they share this receiver.
        // A test knows which of the two it hears only from the request it sent last.
        auto text = [this](int code, const std::string& msg) { heard = {code, std::nullopt, std::nullopt, msg, heard.calls + 1}; };
        redeem.GenerateCdk = text;
        redeem.OffCodeCdk = text;
    }
    static RedeemCodes& Redeem() { return SDKToolManager::Instance()->redeem(); }
    // The platform's answer arrives in a later frame.
    void Answer(const std::string& method, const std::string& text) {
        // Delivers the text as a platform message without a request before it, which lets a test
        // choose shapes that the simulated phone would not send itself.
        Kelvo::SceneMessages::Send("ZelSDKManager", method, text);
        host.Frames(2);
    }
    SdkTestHost host;
    Heard heard;
};

TEST(RedeemCodes, ThePhoneListsMakesChecksAndUsesCodes) {
    // No status is given here, which is why the verified record further down is expected to read
    // status 0.
    const nlohmann::json spring = {{"id", 4}, {"rewardType", 2}, {"name", "Spring"}};
    nlohmann::json phone;
    phone["redeem"]["activities"] = nlohmann::json::array({{{"id", 4}, {"name", "Spring"}}});
    phone["redeem"]["codes"]["SPRING"] = spring;
    RedeemRig rig(phone);
    RedeemCodes& redeem = RedeemRig::Redeem();
    redeem.RedeemGetAllInfoStatic();
    rig.host.Frames(2);
    // Asserted rather than expected: the next lines dereference the optional list, and that is
    // valid only after a successful answer.
    ASSERT_EQ(rig.heard.code, 1);
    ASSERT_EQ(rig.heard.activities->size(), 1u);
    EXPECT_EQ(rig.heard.activities->at(0).id, 4);
    EXPECT_EQ(rig.heard.activities->at(0).name, "Spring");

    redeem.RedeemVerifyCodeStatic("SPRING");
    rig.host.Frames(2);
    ASSERT_EQ(rig.heard.code, 1);
    EXPECT_EQ(rig.heard.info->rewardType, 2);
    EXPECT_EQ(rig.heard.info->status, 0);

    // The same activity and code are sent twice. The first use answers 1, the second answers 0
    // together with the reason as text, so the phone keeps track of used codes between requests.
    redeem.RedeemOffCodeStatic("4", "SPRING");
    rig.host.Frames(2);
    EXPECT_EQ(rig.heard.code, 1);
    redeem.RedeemOffCodeStatic("4", "SPRING");
    rig.host.Frames(2);
    EXPECT_EQ(rig.heard.code, 0) << "a code is used once";
    EXPECT_EQ(rig.heard.msg, "code already used");

    redeem.RedeemGetCodeStatic("4");
    rig.host.Frames(2);
    ASSERT_EQ(rig.heard.code, 1);
    // The newly made code arrives in msg. It is copied because the verify answer that follows
    // replaces the whole record, msg included.
    const std::string made = rig.heard.msg;
    redeem.RedeemVerifyCodeStatic(made);
    rig.host.Frames(2);
    EXPECT_EQ(rig.heard.code, 1);
    // The code was made for activity "4", and verifying it leads back to id 4, so a made code is
    // stored with its activity.
    EXPECT_EQ(rig.heard.info->id, 4);

    // What a player may type reaches the phone as a code and nothing else.
    for (const char* typed : {"../../UserData.txt", "SPRING; rm -rf /", "spring", ""}) {
        SCOPED_TRACE(typed);
        redeem.RedeemVerifyCodeStatic(typed);
        rig.host.Frames(2);
        // "spring" differs from the stored SPRING only in case and is refused too, so codes are
        // compared with case. A refusal carries code 0 and no info.
        EXPECT_EQ(rig.heard.code, 0);
        EXPECT_FALSE(rig.heard.info);
    }
}

TEST(RedeemCodes, AnswersOfEveryShape) {
    // Rows with 0 calls expect code -1, the untouched starting value. With code 1 the msg must
    // parse to the right shape or the answer is dropped. With another code the receiver still runs
    // without a payload, so "expired" need not be JSON. A code given as the text "1" counts as 1,
    // and "x" reads as 0.
    const struct {
        const char* name;
        const char* method;
        const char* data;
        int calls; // receiver calls
        int code;
        bool payload; // activities or info handed over
    } cases[] = {
        {"list, failed", "redeemGetAllInfoCallback", R"({"code":0,"msg":"[]"})", 1, 0, false},
        {"list, msg not a list", "redeemGetAllInfoCallback", R"({"code":1,"msg":"{}"})", 0, -1, false},
        {"list, no activity running", "redeemGetAllInfoCallback", R"({"code":1,"msg":"[]"})", 1, 1, true},
        {"list, not JSON", "redeemGetAllInfoCallback", "oops", 0, -1, false},
        {"verify, code as text", "redeemVerifyCodeCallback", R"({"code":"1","msg":"{\"id\":3}"})", 1, 1, true},
        {"verify, msg not an object", "redeemVerifyCodeCallback", R"({"code":1,"msg":"nope"})", 0, -1, false},
        {"verify, failed", "redeemVerifyCodeCallback", R"({"code":5,"msg":"expired"})", 1, 5, false},
        {"use, code not a number", "redeemOffCodeCallback", R"({"code":"x","msg":"?"})", 1, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig for each row resets the record to calls 0 and code -1, the values that the
        // dropped answers are compared with.
        RedeemRig rig;
        rig.Answer(c.method, c.data);
        EXPECT_EQ(rig.heard.calls, c.calls);
        EXPECT_EQ(rig.heard.code, c.code);
        EXPECT_EQ(rig.heard.activities.has_value() || rig.heard.info.has_value(), c.payload);
    }
    RedeemRig rig;
    rig.Answer("redeemVerifyCodeCallback", R"({"code":1,"msg":"{\"id\":3,\"name\":\"A\"}"})");
    EXPECT_EQ(rig.heard.info->status, 0) << "a missing number reads 0";
    EXPECT_EQ(rig.heard.info->name, "A");
    EXPECT_EQ(rig.host.Count("校验CDK回调："), 1);
    // No receiver: the answer ends after its log line.
    RedeemRig::Redeem().VerifyCdk = nullptr;
    // This answer has code 1 and a readable object, so it would reach a receiver if one were set.
    // The count staying at 1 shows that the cleared receiver is tested before it is called.
    rig.Answer("redeemVerifyCodeCallback", R"({"code":1,"msg":"{}"})");
    EXPECT_EQ(rig.heard.calls, 1);
}

TEST(SensitiveContent, TheVerdictOfEachAnswer) {
    // The answer is JSON within JSON: result holds the inner object as a text. dump() escapes the
    // inner quotes, so the code under test has to parse twice.
    auto result = [](const char* inner) { return nlohmann::json{{"result", inner}}.dump(); };
    // A pass needs both code "200" as text and levelFlag as a true boolean. An answer that parses
    // but falls short is refused silently, while one whose outer or inner text cannot be read as
    // an object is refused with a warning in the log.
    const struct {
        const char* name;
        std::string data;
        bool ok;
        bool warned;
    } cases[] = {
        {"passed", result(R"({"code":"200","msg":"ok","data":{"levelFlag":true}})"), true, false},
        {"flagged", result(R"({"code":"200","msg":"ok","data":{"levelFlag":false}})"), false, false},
        {"service error", result(R"({"code":"500","msg":"x","data":{"levelFlag":true}})"), false, false},
        {"no data", result(R"({"code":"200","msg":"ok"})"), false, false},
        {"result not JSON", result("nope"), false, true},
        {"no result", R"({"other":"1"})", false, true},
        {"not JSON", "garbage", false, true},
        // Members of another type read as their defaults.
        {"flag as a text", result(R"({"code":"200","data":{"levelFlag":"yes"}})"), false, false},
        {"code as a number", result(R"({"code":200,"data":{"levelFlag":true}})"), false, false},
        {"message null", result(R"({"code":"200","msg":null,"data":{"levelFlag":true}})"), true, false},
        {"request id a number", result(R"({"code":"200","data":{"levelFlag":true,"requestId":5}})"), true, false},
        {"result a number", R"({"result":5})", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new host for each row, because the log count below is expected to be exactly 0 or 1
        // and must not include warnings from earlier rows.
        SdkTestHost host;
        host.Frames(2);
        std::vector<bool> verdicts;
        SensitiveContent& sensitive = SDKToolManager::Instance()->sensitive();
        // The scripted answer is queued ahead of the phone's own, so it is the one the request takes.
        Kelvo::SceneMessages::Send("ZelSDKManager", "checkThirdSensitiveInfoCallback", c.data);
        sensitive.CheckThirdSensitiveInfo_M("hello", [&](CheckSensitiveReult r) { verdicts.push_back(r.IsOk); }, 1, "name");
        host.Frames(2);
        // Comparing the whole vector checks the number of verdicts as well: the callback runs
        // once, even though the phone also answers the request itself.
        EXPECT_EQ(verdicts, std::vector<bool>{c.ok});
        EXPECT_EQ(host.Count("解析checkThirdSensitiveInfoCallback回调数据异常："), c.warned ? 1 : 0);
    }
}

TEST(SensitiveContent, EachTextGetsItsOwnVerdict) {
    nlohmann::json phone;
    // Stored with a capital B, while the texts below contain BADWORD and badword. Both are caught,
    // so the match ignores case.
    phone["sensitiveWords"] = nlohmann::json::array({"Badword"});
    SdkTestHost host(phone);
    host.Frames(2);
    SensitiveContent& sensitive = SDKToolManager::Instance()->sensitive();
    std::vector<std::pair<std::string, bool>> verdicts;
    // Two names checked before either answer arrives: the second must not take the first's verdict.
    for (const char* name : {"Alice", "my BADWORD name", "Bob"})
        sensitive.CheckThirdSensitiveInfo_M(name, [&, name](CheckSensitiveReult r) { verdicts.emplace_back(name, r.IsOk); }, 1,
                                            "name");
    // No frame has run since the requests, so all three callbacks are still waiting. The count
    // returning to 0 below shows that answered requests are let go.
    EXPECT_EQ(sensitive.waiting(), 3u);
    host.Frames(3);
    // The verdicts come back in the order of asking, and only the middle name is refused, so each
    // callback was paired with its own answer.
    EXPECT_EQ(verdicts, (std::vector<std::pair<std::string, bool>>{{"Alice", true}, {"my BADWORD name", false}, {"Bob", true}}));
    EXPECT_EQ(sensitive.waiting(), 0u);
    // The whole word becomes a single star, not one star per letter.
    EXPECT_EQ(sensitive.CheckSensitiveWord("a badword here"), "a * here");
    EXPECT_EQ(sensitive.CheckSensitiveWord("clean"), "clean");
}

TEST(SensitiveContent, NothingWhileTheSdkIsIgnored) {
    SdkTestHost host;
    host.Frames(2);
    // The flag is static and shared by the tests of this process, so it is put back to false at
    // the end.
    Framework::AppSetting::IsIgnoreSDK = true;
    EXPECT_EQ(SDKToolManager::Instance()->sensitive().CheckSensitiveWord("badword"), "");
    // The call is stopped before the platform, not merely answered differently by it.
    EXPECT_EQ(host.platform->CallCount("checkSensitiveWord"), 0);
    Framework::AppSetting::IsIgnoreSDK = false;
}

} // namespace

// The remote log against the development server's log route: batch size,
// pace, retries held for a rejecting collector, and masked lines.
#include "framework/log/CLog.h"
#include "data/server/RemoteLogManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/loop/Engine.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/DevServerProcess.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <string>

namespace Framework {
namespace {

// Gives each test a fresh engine and its own collector. The folder is declared before the server
// because the server is built on its path, and so it also outlives the server.
class RemoteLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Kelvo::Engine::Reset();
        // Sixty frames make one game second, whatever the real time; the frame counts in the tests
        // rest on this.
        Kelvo::Time::setFixedStep(1.0 / 60);
        Kelvo::Log::SetEcho(false);
        CLog::SetIsShowLog(true);
    }
    void TearDown() override {
        // Asks first, so a test that started no manager has nothing to destroy.
        if (RemoteLogManager::HasInstance())
            Kelvo::Object::Destroy(RemoteLogManager::Instance().sceneObject());
        Kelvo::Engine::Reset();
        Kelvo::Log::SetEcho(true);
    }
    RemoteLogManager& Start(std::string deviceId) {
        RemoteLogManager& log = RemoteLogManager::Instance();
        // The device id is handed over as a callback that owns its copy of the string, so it stays
        // valid after Start returns. An empty id keeps the manager from posting.
        log.Setup(server.Url(), {"1.0.0", "org.vemt", "zel-1", [deviceId] { return deviceId; }});
        return log;
    }
    // Game frames of 1/60 s, each also waiting up to `waitMs` for the network
    // to move (a loaded machine may answer slowly in real time, not in game time).
    bool RunUntil(const std::function<bool()>& done, int frames, int waitMs = 2) {
        // The condition is tested before each frame and once more after the last, so a change made
        // by the final frame still counts.
        for (int i = 0; i < frames && !done(); ++i) {
            Kelvo::Engine::RunFrame();
            Kelvo::WebRequest::WaitForActivity(waitMs);
        }
        return done();
    }
    nlohmann::json Received() {
        httplib::Client client("127.0.0.1", server.Port());
        const auto reply = client.Get("/dev/logs");
        // No reply gives an empty array, so a polling caller simply asks again on its next round.
        return reply ? nlohmann::json::parse(reply->body) : nlohmann::json::array();
    }
    bool ReceivedLine(const std::string& part) {
        for (const auto& record : Received())
            if (record["message"].get<std::string>().find(part) != std::string::npos) return true;
        return false;
    }

    ::Testing::TempFolder folder{"remotelog"};
    ::Testing::DevServerProcess server{folder.path()};
};

TEST_F(RemoteLogTest, NothingIsPostedBeforeTheDeviceIdAndAtMost51RecordsWait) {
    RemoteLogManager& log = Start("");
    for (int i = 0; i < 60; ++i) Kelvo::Log::Info("line " + std::to_string(i));
    EXPECT_EQ(log.WaitingRecords(), 51);
    // Ninety frames are 1.5 game seconds, longer than the one-second pace, so a batch would have
    // left by now if posting were allowed.
    RunUntil([] { return false; }, 90);
    EXPECT_FALSE(log.IsActive);
    EXPECT_EQ(Received().size(), 0u);
}

TEST_F(RemoteLogTest, AtMostOneBatchASecondOfAtMost51Records) {
    RemoteLogManager& log = Start("phone-1");
    // Three seconds of a chatty game: far more lines than may leave.
    RunUntil([] {
        // The condition serves as a hook that runs before every frame: 40 lines over 180 frames is
        // thousands of records, against at most 51 a batch.
        for (int i = 0; i < 40; ++i) Kelvo::Log::Info("busy line");
        return false;
    }, 180, 10);
    // Batches still on their way must land first, or the count below would miss them.
    ASSERT_TRUE(RunUntil([&] { return log.InFlight() == 0; }, 120, 50));
    std::map<std::string, int> batches;
    // Records of one post share a batch id, so counting by id gives both the number of batches and
    // their sizes.
    for (const auto& record : Received()) ++batches[record["batch"].get<std::string>()];
    EXPECT_GE(batches.size(), 3u);
    EXPECT_LE(batches.size(), 5u); // one a second over the five seconds played
    for (const auto& [uuid, records] : batches) {
        EXPECT_LE(records, 51) << uuid;
        EXPECT_EQ(uuid.size(), 32u + 13u) << uuid; // 32 hex digits and a millisecond timestamp
    }
}

TEST_F(RemoteLogTest, ARejectedBatchIsHeldAndSentAgain) {
    RemoteLogManager& log = Start("phone-2");
    // Set before the line is logged, so the first post that carries it meets the fault.
    server.Fault("garbage");
    Kelvo::Log::Warning("kept for later");
    // Waiting for a counted retry proves the batch was turned down before the server recovers.
    ASSERT_TRUE(RunUntil([&] { return log.RetryCount() > 0; }, 300));
    server.Fault("none");
    // Ten game seconds leave room for the pause before the batch goes out again.
    ASSERT_TRUE(RunUntil([&] { return ReceivedLine("kept for later"); }, 600));
    EXPECT_TRUE(log.IsActive);
}

TEST_F(RemoteLogTest, SecretsAreMaskedBeforeTheyLeave) {
    Start("phone-5678");
    Kelvo::Log::Info(R"(reply {"token":"abcdef123","phone":"13800000000"} for phone-5678)");
    ASSERT_TRUE(RunUntil([&] { return ReceivedLine("reply"); }, 300));
    // Looks at every stored record, not just the reply line, since other lines could carry the
    // same values.
    for (const auto& record : Received()) {
        const std::string message = record["message"];
        EXPECT_EQ(message.find("abcdef123"), std::string::npos) << message;
        EXPECT_EQ(message.find("13800000000"), std::string::npos) << message;
        EXPECT_EQ(message.find("phone-5678"), std::string::npos) << message;
    }
    EXPECT_TRUE(ReceivedLine("Vexor:Log"));
}

} // namespace
} // namespace Framework

/*
 * Checks that a text given to SceneMessages::Send waits in a queue until Engine::RunFrame, which
 * hands it to the handler a component registered under that method name on the named object. The
 * fixture puts the same Receiver on two objects, so a message that reaches the wrong one shows up
 * in the other's list. A log listener gathers warnings, which is how the tests see a message that
 * found no object or no handler.
 */
#include "engine/core/Log.h"
#include "engine/loop/Engine.h"
#include "engine/scene/SceneMessages.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>
#include <thread>

using namespace Kelvo;

namespace {

// Answers the way the SDK managers do: one text per call.
class Receiver : public Component {
public:
    std::vector<std::string> got;

protected:
    void Awake() override {
        RegisterMessage("OnInitSuccess", [this](const std::string& text) { got.push_back("init:" + text); });
        RegisterMessage("OnAdClosed", [this](const std::string& text) { got.push_back("closed:" + text); });
    }
};

class SceneMessagesTest : public ::testing::Test {
protected:
    // The engine is reset before the objects are created, so nothing left by an earlier test can
    // answer to the same names.
    void SetUp() override {
        Engine::Reset();
        receiver = SceneObject::Create("ZelSDKManager")->AddComponent<Receiver>();
        other = SceneObject::Create("Other")->AddComponent<Receiver>();
        Log::SetEcho(false);
        listener = Log::AddListener([this](LogLevel level, std::string_view line) {
            // Other log levels are dropped here, so the tests can compare exact warning counts.
            if (level == LogLevel::Warning) warnings.emplace_back(line);
        });
    }
    void TearDown() override {
        // The listener captures this fixture, so it has to be gone before the fixture is
        // destroyed.
        Log::RemoveListener(listener);
        Log::SetEcho(true);
        Engine::Reset();
    }
    Receiver* receiver = nullptr;
    Receiver* other = nullptr;
    std::vector<std::string> warnings;
    int listener = 0;
};

TEST_F(SceneMessagesTest, DeliversToTheNamedObjectsHandlerOnTheNextFrame) {
    struct Case {
        const char* object;
        const char* method;
        std::optional<std::string> text;
        std::vector<std::string> got; // on ZelSDKManager
        size_t warnings;
    };
    const Case cases[] = {
        {"ZelSDKManager", "OnInitSuccess", R"({"code":0})", {R"(init:{"code":0})"}, 0},
        {"ZelSDKManager", "OnAdClosed", std::nullopt, {"closed:"}, 0},
        {"ZelSDKManager", "OnNothing", "x", {}, 1},
        {"NoSuchObject", "OnInitSuccess", "x", {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.object) + "." + c.method);
        // The receiver lives through all the cases, so what the previous case left must be cleared
        // before the next is compared.
        receiver->got.clear();
        warnings.clear();
        // A message without a text still reaches its handler, as an empty string: std::nullopt for
        // OnAdClosed is recorded as "closed:".
        SceneMessages::Send(c.object, c.method, c.text);
        EXPECT_TRUE(receiver->got.empty()) << "nothing before the frame";
        Engine::RunFrame();
        EXPECT_EQ(receiver->got, c.got);
        EXPECT_TRUE(other->got.empty());
        EXPECT_EQ(warnings.size(), c.warnings);
    }
}

TEST_F(SceneMessagesTest, SentFromOtherThreadsArriveInOrder) {
    std::thread sender([] {
        for (int i = 0; i < 100; ++i) SceneMessages::Send("ZelSDKManager", "OnAdClosed", std::to_string(i));
    });
    // Joining first means all 100 sends are finished before the count is read, and one frame must
    // then deliver the whole queue.
    sender.join();
    EXPECT_EQ(SceneMessages::pendingCount(), 100u);
    Engine::RunFrame();
    ASSERT_EQ(receiver->got.size(), 100u);
    EXPECT_EQ(receiver->got.front(), "closed:0");
    EXPECT_EQ(receiver->got.back(), "closed:99");
}

TEST_F(SceneMessagesTest, InactiveObjectIsNotFound) {
    // An inactive object counts as missing even though it exists and has the handler: one warning
    // and no delivery.
    receiver->sceneObject()->SetActive(false);
    SceneMessages::Send("ZelSDKManager", "OnInitSuccess", "x");
    Engine::RunFrame();
    EXPECT_TRUE(receiver->got.empty());
    EXPECT_EQ(warnings.size(), 1u);
}

} // namespace

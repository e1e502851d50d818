/*
 * Drives the engine loop without a player: single frames through RunFrame, whole runs through Init
 * and Run, and command lines through LaunchOptions::Parse. Small components placed in the scene
 * record which callbacks reached them, and the tests compare those records with expected counts or
 * order. Engine and Time are shared static state, so the fixture resets the engine around each
 * test, and tests that loop over cases with a scene reset it again for each case.
 */
#include "engine/core/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/scene/SceneObject.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

using namespace Kelvo;

namespace {

class StepCounter : public Component {
public:
    int fixed = 0, updates = 0;

protected:
    void FixedUpdate() override { ++fixed; }
    void Update() override {
        ++updates;
        // Counting comes first, so with quitAt 3 the quit is requested during the third update and
        // that update is included in the total.
        if (quitAt > 0 && updates == quitAt) Engine::Quit();
    }

public:
    // Zero means that this component never asks to quit.
    int quitAt = 0;
};

class FocusProbe : public Component {
public:
    std::vector<std::string> heard;

protected:
    void OnApplicationFocus(bool focus) override { heard.push_back(focus ? "focus" : "unfocus"); }
    void OnApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
    void Update() override {
        // Runs in Update, so the key is noted after the focus and pause callbacks that the same
        // frame's events caused, provided those are delivered first; the expected list below
        // relies on that order.
        if (Input::GetKeyDown(KeyCode::Escape)) heard.push_back("back");
    }
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }
};

TEST_F(EngineTest, FixedStepsFollowScaledTime) {
    struct Case {
        double frame;
        float timeScale;
        int frames;
        int fixedSteps;
    };
    // The expected counts follow from a fixed update every 0.02 s of scaled time. Four frames of
    // 0.05 s make 0.2 s, so 10 steps; ten frames of 0.02 s at half speed make 0.1 s, so 5. One
    // frame of 1 s would owe 50 steps but runs 16.
    const Case cases[] = {
        {0.02, 1, 10, 10}, {0.01, 1, 10, 5}, {0.05, 1, 4, 10}, {0.02, 0, 10, 0}, {0.02, 0.5f, 10, 5},
        {1.0, 1, 1, 16}, // a stall: the backlog beyond 16 steps is dropped
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame << " s x" << c.timeScale);
        SetUp();
        // Sets how long each frame lasts, not the interval between FixedUpdate calls, so the table
        // can vary one against the other.
        Time::setFixedStep(c.frame);
        Time::setTimeScale(c.timeScale);
        auto* counter = SceneObject::Create("Counter")->AddComponent<StepCounter>();
        for (int i = 0; i < c.frames; ++i) Engine::RunFrame();
        EXPECT_EQ(counter->fixed, c.fixedSteps);
        // Update runs once a frame whatever the time scale, even at 0, where no fixed step runs.
        EXPECT_EQ(counter->updates, c.frames);
    }
}

TEST_F(EngineTest, RunStopsAtQuitOrFrameLimit) {
    struct Case {
        int framesOption;
        int quitAt;
        int updates;
    };
    // A limit of -1 means no limit, so only the quit at update 3 ends that run. With limit 10 and
    // quit at 4 the earlier one wins, and limit 0 runs no frame at all.
    const Case cases[] = {{10, 0, 10}, {-1, 3, 3}, {10, 4, 4}, {0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "frames " << c.framesOption << " quit at " << c.quitAt);
        SetUp();
        LaunchOptions options;
        options.headless = true;
        options.frames = c.framesOption;
        Engine::Init(options);
        auto* counter = SceneObject::Create("Counter")->AddComponent<StepCounter>();
        counter->quitAt = c.quitAt;
        ObjectRef<StepCounter> ref(counter);
        int updates = 0;
        // The count has to be taken while quitting is announced, because the component no longer
        // exists once Run returns.
        Engine::quitting().Add([&] { updates = ref->updates; });
        EXPECT_EQ(Engine::Run(), 0);
        // The handler refers to locals of this loop pass, so it must be gone before they are.
        Engine::quitting().Clear();
        EXPECT_EQ(updates, c.updates);
        EXPECT_FALSE(ref) << "shutdown tears the scene down";
        EXPECT_DOUBLE_EQ(Time::fixedStep(), 1.0 / 60.0) << "headless runs are deterministic";
    }
}

TEST_F(EngineTest, SdlEventsReachInputFocusPauseAndQuit) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError(); // offscreen driver under ctest
    auto* probe = SceneObject::Create("Probe")->AddComponent<FocusProbe>();
    int forwarded = 0;
    int listener = Engine::sdlEvent().Add([&](const SDL_Event&) { ++forwarded; });
    // Builds a zeroed event and queues it; SDL copies it, so the local may end here. The back key
    // is filled in for key presses and is expected to arrive as Escape.
    auto push = [](Uint32 type, Uint8 windowEvent = 0) {
        SDL_Event event{};
        event.type = type;
        event.window.event = windowEvent;
        if (type == SDL_KEYDOWN) event.key.keysym.sym = SDLK_AC_BACK;
        SDL_PushEvent(&event);
    };
    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
    push(SDL_KEYDOWN);
    // Handles the first three events in one frame. The quit is queued only for the second frame,
    // so the check after this one must still find none requested.
    Engine::RunFrame();
    EXPECT_FALSE(Engine::quitRequested());
    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);
    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED);
    push(SDL_QUIT);
    Engine::RunFrame();
    // The listener writes to a local counter, so it is removed before the test returns.
    Engine::sdlEvent().Remove(listener);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    EXPECT_TRUE(Engine::quitRequested());
    // "back" appears once although two frames ran: a key press counts as down only in the frame
    // that received it.
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"unfocus", "pause", "back", "resume", "focus"}));
    // Six events were pushed, but SDL may add some of its own, so this is a lower bound.
    EXPECT_GE(forwarded, 6);
}

TEST_F(EngineTest, LaunchOptionsParse) {
    struct Case {
        std::vector<std::string> args;
        bool headless;
        int frames;
        const char* screenshot;
        const char* dataDir;
    };
    // A bad value costs only its own option: --frames without a number, with "ten" or with -3
    // stays at -1, while the --data-dir before it is still accepted.
    const Case cases[] = {
        {{}, false, -1, "", ""},
        {{"--headless", "--frames", "10", "--screenshot", "out.png"}, true, 10, "out.png", ""},
        {{"--data-dir", "/tmp/x", "--frames"}, false, -1, "", "/tmp/x"},
        {{"--frames", "ten", "--bogus"}, false, -1, "", ""},
        {{"--frames", "-3"}, false, -1, "", ""},
    };
    Log::SetEcho(false);
    for (const auto& c : cases) {
        LaunchOptions options = LaunchOptions::Parse(c.args);
        EXPECT_EQ(options.headless, c.headless);
        EXPECT_EQ(options.frames, c.frames);
        EXPECT_EQ(options.screenshotPath, c.screenshot);
        EXPECT_EQ(options.dataDir, c.dataDir);
    }
    Log::SetEcho(true);
}

TEST_F(EngineTest, LaunchOptionsWindowSize) {
    struct Case {
        const char* value;
        int width, height; // a malformed size keeps the default
    };
    // Both numbers must be positive with nothing left over, or neither is used: "600x" gives 720
    // by 1280, not 600 by 1280.
    const Case cases[] = {
        {"600x1400", 600, 1400}, {"1280x720", 1280, 720}, {"600", 720, 1280},      {"600x", 720, 1280},
        {"x1400", 720, 1280},    {"0x1400", 720, 1280},   {"600x1400x2", 720, 1280}, {"-600x1400", 720, 1280},
    };
    Log::SetEcho(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const LaunchOptions options = LaunchOptions::Parse(std::vector<std::string>{"--window", c.value});
        EXPECT_EQ(options.windowWidth, c.width);
        EXPECT_EQ(options.windowHeight, c.height);
    }
    Log::SetEcho(true);
}

} // namespace

// Replay scripts of the built game: the text form, and the SDL events and
// checks a player makes of it frame by frame.
#include "engine/loop/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/ReplayRecorder.h"
#include "engine/loop/ReplayPlayer.h"
#include "engine/input/ReplayScript.h"
#include "tests/support/TempFolder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

using namespace Kelvo;
using Verb = ReplayStep::Verb;

namespace {

TEST(ReplayScriptTest, ReadsEveryStepAndWritesItBack) {
    // The odd forms are here on purpose: optional parts left out and given, comments after a step,
    // names with spaces in quotes, and a # and escaped quotes inside a quoted text, where they
    // belong to the text.
    const auto script = ReplayScript::Parse("# boot and play\n"
                                            "tap 360 1105\n"
                                            "\n"
                                            "press 1 2   # held\n"
                                            "release 3.5 4\n"
                                            "drag 10 20 30 40 50 60 over 0.25\n"
                                            "key Escape\n"
                                            "key \"Left Shift\"\n"
                                            "wait 12 frames\n"
                                            "wait 1.5 seconds\n"
                                            "waitopen HomeUI\n"
                                            "waitopen MainUI 3\n"
                                            "shot home\n"
                                            "expect open HomeUI\n"
                                            "expect closed SettleUI\n"
                                            "expect text \"Level \\\"1\\\" # not a comment\"\n"
                                            "expect saved ItemManager.txt items.1001 25\n"
                                            "expect notext \"GM\"\n"
                                            "expect shown ChallengeEndUI root/bt_ad_begin\n"
                                            "expect hidden ChallengeEndUI \"root/btn begin\"\n"
                                            "expect label MainUI top/txt_gold \"120\"\n"
                                            "type \"50 \\\"2\\\"\"\n"
                                            "tap 7 8 hold 0.5\n"
                                            "resize 600 1400\n"
                                            "waitquit 4\n");
    ASSERT_TRUE(script);
    const std::vector<ReplayStep> expected{
        {.verb = Verb::Tap, .line = 2, .points = {{360, 1105}}, .seconds = ReplayScript::kDefaultTapHoldSeconds},
        {.verb = Verb::Press, .line = 4, .points = {{1, 2}}},
        {.verb = Verb::Release, .line = 5, .points = {{3.5f, 4}}},
        {.verb = Verb::Drag, .line = 6, .points = {{10, 20}, {30, 40}, {50, 60}}, .seconds = 0.25},
        {.verb = Verb::Key, .line = 7, .name = "Escape"},
        {.verb = Verb::Key, .line = 8, .name = "Left Shift"},
        {.verb = Verb::WaitFrames, .line = 9, .frames = 12},
        {.verb = Verb::WaitSeconds, .line = 10, .seconds = 1.5},
        {.verb = Verb::WaitOpen, .line = 11, .seconds = ReplayScript::kDefaultWaitOpenSeconds, .name = "HomeUI"},
        {.verb = Verb::WaitOpen, .line = 12, .seconds = 3, .name = "MainUI"},
        {.verb = Verb::Shot, .line = 13, .name = "home"},
        {.verb = Verb::ExpectOpen, .line = 14, .name = "HomeUI"},
        {.verb = Verb::ExpectClosed, .line = 15, .name = "SettleUI"},
        {.verb = Verb::ExpectText, .line = 16, .name = "Level \"1\" # not a comment"},
        {.verb = Verb::ExpectSaved, .line = 17, .name = "ItemManager.txt", .key = "items.1001", .value = "25"},
        {.verb = Verb::ExpectNoText, .line = 18, .name = "GM"},
        {.verb = Verb::ExpectShown, .line = 19, .name = "ChallengeEndUI", .key = "root/bt_ad_begin"},
        {.verb = Verb::ExpectHidden, .line = 20, .name = "ChallengeEndUI", .key = "root/btn begin"},
        {.verb = Verb::ExpectLabel, .line = 21, .name = "MainUI", .key = "top/txt_gold", .value = "120"},
        {.verb = Verb::Type, .line = 22, .name = "50 \"2\""},
        {.verb = Verb::Tap, .line = 23, .points = {{7, 8}}, .seconds = 0.5},
        {.verb = Verb::Resize, .line = 24, .points = {{600, 1400}}},
        {.verb = Verb::WaitQuit, .line = 25, .seconds = 4},
    };
    EXPECT_EQ(script->steps(), expected);

    // Written back and read again, every step is the same but for its line.
    const auto again = ReplayScript::Parse(script->ToText());
    ASSERT_TRUE(again);
    // An assert, because the loop below indexes the second list by the size of the first.
    ASSERT_EQ(again->steps().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(ReplayScript::StepText(expected[i]));
        ReplayStep step = again->steps()[i];
        // The written text has no reason to keep the comments and blank lines, so the line is
        // evened out before the steps are compared whole.
        step.line = expected[i].line;
        EXPECT_EQ(step, expected[i]);
    }
}

TEST(ReplayScriptTest, ABadLineRefusesTheScriptAndNamesTheLine) {
    // Rules the cases pin down: a drag needs at least two complete points, times may not be
    // negative, and a resize takes whole numbers above zero. Texts to look for or type must be
    // quoted, and typed text may not be empty. Nothing may come after waitquit, and the error then
    // names the step that follows, not the waitquit itself.
    const struct Case {
        const char* text;
        const char* error; // the start of the error
    } cases[] = {
        {"tap 1\n", "line 1: tap needs X Y"},
        {"tap 1 2 3\n", "line 1: tap needs X Y"},
        {"tap one 2\n", "line 1: tap needs X Y"},
        {"tap 1 nan\n", "line 1: tap needs X Y"},
        {"tap 1 2 hold\n", "line 1: tap needs X Y [hold SECONDS]"},
        {"tap 1 2 hold -0.1\n", "line 1: tap needs X Y [hold SECONDS]"},
        {"tap 1 2 for 0.3\n", "line 1: tap needs X Y [hold SECONDS]"},
        {"# fine\ndrag 1 2 over 1\n", "line 2: drag needs"},
        {"drag 1 2 3 over 1\n", "line 1: drag needs"},
        {"drag 1 2 3 4 in 1\n", "line 1: drag needs"},
        {"drag 1 2 3 4 over -1\n", "line 1: drag needs"},
        {"key\n", "line 1: key needs"},
        {"type 50\n", "line 1: type needs"},
        {"type \"\"\n", "line 1: type needs"},
        {"wait 5\n", "line 1: wait needs"},
        {"wait -2 frames\n", "line 1: wait needs"},
        {"wait 2 minutes\n", "line 1: wait needs"},
        {"waitopen\n", "line 1: waitopen needs"},
        {"waitopen HomeUI soon\n", "line 1: waitopen's time limit"},
        {"waitquit soon\n", "line 1: waitquit needs"},
        {"waitquit 1 2\n", "line 1: waitquit needs"},
        {"waitquit\ntap 1 2\n", "line 2: nothing can follow waitquit"},
        {"shot ../outside\n", "line 1: shot needs a NAME without slashes"},
        {"shot\n", "line 1: shot needs"},
        {"expect text unquoted\n", "line 1: expect needs"},
        {"expect notext unquoted\n", "line 1: expect needs"},
        {"expect saved File key\n", "line 1: expect needs"},
        {"expect shown ChallengeEndUI\n", "line 1: expect needs"},
        {"expect hidden ChallengeEndUI root/a root/b\n", "line 1: expect needs"},
        {"expect label MainUI top/txt_gold 120\n", "line 1: expect needs"},
        {"expect text \"open\n", "line 1: has an unclosed quote"},
        {"resize 600\n", "line 1: resize needs"},
        {"resize 0 1400\n", "line 1: resize needs"},
        {"resize 600.5 1400\n", "line 1: resize needs"},
        {"click 1 2\n", "line 1: unknown step 'click'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Declared inside the loop, so a message left by one case cannot pass for that of the
        // next.
        std::string error;
        EXPECT_FALSE(ReplayScript::Parse(c.text, &error));
        // rfind with position 0 can match at the very start and nowhere else, which makes this a
        // test for a prefix; the error may go on after the quoted part.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
    std::string error;
    EXPECT_FALSE(ReplayScript::Load("/nonexistent/script.replay", &error));
    // For a file that cannot be read the error has to name the path, as there is no line to name.
    EXPECT_NE(error.find("/nonexistent/script.replay"), std::string::npos);
}

// ---- playing -------------------------------------------------------------------------------

// One SDL event as the player pushed it, with the frame it came on.
struct Pushed {
    // Counted from 0 by the loop in Play, not taken from Time.
    int frame;
    Uint32 type;
    int x = 0, y = 0;
    SDL_Keycode key = 0;
    std::string text = {};
    // Takes in all the fields, so a field added here must also be filled in Play or be left at its
    // default in the expected rows.
    bool operator==(const Pushed&) const = default;
};

// Starts SDL's event queue but opens no window. Play drives a ReplayPlayer by hand, frame after
// frame, and returns what it pushed; the player stays in a member so that a test can then ask how
// it ended.
class ReplayPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        Restart();
    }
    // A fresh loop of 1/60 s frames, as a headless run has.
    static void Restart() {
        // A quit request or clock from an earlier script must not reach the next one, so a test
        // that plays several calls this between them.
        Engine::Reset();
        Time::setFixedStep(1.0 / 60.0);
    }
    void TearDown() override {
        Engine::Reset();
        // The fixed step is static state of Time; it is put back for whatever runs next in the
        // same process.
        Time::setFixedStep(0);
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }

    // Plays the script for at most `frames` frames, collecting what it pushes.
    std::vector<Pushed> Play(const std::string& text, int frames, ReplayPlayer::Checks checks = {}) {
        auto script = ReplayScript::Parse(text);
        EXPECT_TRUE(script);
        // The 7 is the window id that the player must stamp on its events; the loop below checks
        // it on motion and text events.
        player = std::make_unique<ReplayPlayer>(std::move(*script), ".", std::move(checks), 7);
        std::vector<Pushed> pushed;
        // The limit on frames keeps a script that does not finish from hanging the test, and lets
        // a test cut a run short.
        for (int frame = 0; frame < frames && !player->finished(); ++frame) {
            // No engine frame runs here. BeginFrame moves the clock by the fixed step, so the 0
            // passed to it does not matter, and it must come before Step for the player to see the
            // new time.
            Time::BeginFrame(0);
            player->Step();
            SDL_Event event;
            // Takes events off the queue without pumping the system for new ones. Emptying the
            // queue within the frame is what ties an event to the frame number it is stored with.
            while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
                // Kinds of event not named below are removed from the queue but not recorded.
                if (event.type == SDL_MOUSEMOTION) {
                    EXPECT_EQ(event.motion.windowID, 7u);
                    pushed.push_back({frame, event.type, event.motion.x, event.motion.y});
                } else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
                    EXPECT_EQ(event.button.button, SDL_BUTTON_LEFT);
                    pushed.push_back({frame, event.type, event.button.x, event.button.y});
                } else if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
                    pushed.push_back({frame, event.type, 0, 0, event.key.keysym.sym});
                } else if (event.type == SDL_TEXTINPUT) {
                    EXPECT_EQ(event.text.windowID, 7u);
                    pushed.push_back({frame, event.type, 0, 0, 0, event.text.text});
                }
            }
        }
        return pushed;
    }

    std::unique_ptr<ReplayPlayer> player;
};

TEST_F(ReplayPlayerTest, PushesEachStepAsSdlEventsOnItsFrames) {
    // With no hold the tap still takes two frames, press on 0 and release on 1. The drag's 0.05 s
    // are three moves spread evenly over the whole path, not over its points: the path is 60 + 30
    // = 90 long, so a move covers 30 and the corner at (60, 0) falls on the second one. The
    // release has a frame of its own after the last move.
    const auto pushed = Play("tap 10 20 hold 0\n"
                             "wait 2 frames\n"
                             "drag 0 0 60 0 60 30 over 0.05\n" // three frames of moves at 1/60 s
                             "key Escape\n"
                             "press 5 6\n"
                             "release 7 8\n",
                             100);
    // A motion to the same place comes before a button press, and before the release of a separate
    // release step, so the pointer is there when the button changes.
    const std::vector<Pushed> expected{
        {0, SDL_MOUSEMOTION, 10, 20}, {0, SDL_MOUSEBUTTONDOWN, 10, 20}, {1, SDL_MOUSEBUTTONUP, 10, 20},
        // wait: frames 2 and 3
        {4, SDL_MOUSEMOTION, 0, 0}, {4, SDL_MOUSEBUTTONDOWN, 0, 0},
        {5, SDL_MOUSEMOTION, 30, 0}, {6, SDL_MOUSEMOTION, 60, 0}, {7, SDL_MOUSEMOTION, 60, 30},
        {8, SDL_MOUSEBUTTONUP, 60, 30},
        {9, SDL_KEYDOWN, 0, 0, SDLK_ESCAPE}, {10, SDL_KEYUP, 0, 0, SDLK_ESCAPE},
        {11, SDL_MOUSEMOTION, 5, 6}, {11, SDL_MOUSEBUTTONDOWN, 5, 6},
        {12, SDL_MOUSEMOTION, 7, 8}, {12, SDL_MOUSEBUTTONUP, 7, 8},
    };
    EXPECT_EQ(pushed, expected);
    EXPECT_TRUE(player->passed());
    // Reaching the end of the script asks the engine to quit, so a run ends by itself.
    EXPECT_TRUE(Engine::quitRequested());
}

// A person's press: held while the pointer drifts a few pixels, let go
// where it drifted to. A tap that names no hold is held too.
TEST_F(ReplayPlayerTest, ATapIsHeldWhileThePointerDrifts) {
    // The press is on frame 0 and the release on frame 3. The drift of (3, -2) is spread over the
    // hold: y passes 19.33 and 18.67 on its way to 18, which round to 19, 19 and 18.
    const auto pushed = Play("tap 10 20 hold 0.05\n", 100); // three frames at 1/60 s
    const std::vector<Pushed> expected{
        {0, SDL_MOUSEMOTION, 10, 20}, {0, SDL_MOUSEBUTTONDOWN, 10, 20},
        {1, SDL_MOUSEMOTION, 11, 19}, {2, SDL_MOUSEMOTION, 12, 19},
        {3, SDL_MOUSEMOTION, 13, 18}, {3, SDL_MOUSEBUTTONUP, 13, 18},
    };
    EXPECT_EQ(pushed, expected);
    EXPECT_TRUE(player->passed());

    // The second script needs a fresh loop, because the first one has ended its run.
    Restart();
    const auto held = Play("tap 10 20\n", 100);
    // Guards back(), which is undefined on an empty vector.
    ASSERT_FALSE(held.empty());
    EXPECT_EQ(held.back().type, SDL_MOUSEBUTTONUP);
    // The default hold is 0.3 * 60 = 18 frames, counted from the press on frame 0.
    EXPECT_EQ(held.back().frame, 18); // 0.3 s
}

TEST_F(ReplayPlayerTest, TypedTextGoesInOnOneFrameCutOnlyBetweenCharacters) {
    // 30 bytes, then a three-byte character across the end of SDL's 31-byte event text.
    const std::string text = std::string(30, '7') + "跳关";
    // The long text is 30 + 3 + 3 = 36 bytes. A cut at 31 would leave one byte of the first
    // three-byte character in the first event, so the cut moves back to 30 and the second event
    // carries both characters. The two events still share frame 1.
    const auto pushed = Play("type \"50\"\ntype \"" + text + "\"\n", 10);
    const std::vector<Pushed> expected{
        {0, SDL_TEXTINPUT, 0, 0, 0, "50"},
        {1, SDL_TEXTINPUT, 0, 0, 0, std::string(30, '7')},
        {1, SDL_TEXTINPUT, 0, 0, 0, "跳关"},
    };
    EXPECT_EQ(pushed, expected);
    EXPECT_TRUE(player->passed());
}

TEST_F(ReplayPlayerTest, ChecksPassOrEndTheReplayWithTheLine) {
    std::map<std::string, std::string> saved{{"Item/gold", "120"}};
    // Despite its name this counts calls of the open check for HomeUI, as && skips the decrement
    // for other names. From 3 it goes to 2, 1 and 0, so the third question is the first to be
    // answered yes, and later ones are too.
    int framesUntilOpen = 3;
    // The functions are given by position: screen open, text shown, saved value, object shown,
    // label text. Their order must match the members of Checks.
    ReplayPlayer::Checks checks{
        [&](const std::string& name) { return name == "HomeUI" && --framesUntilOpen <= 0; },
        [](const std::string& text) { return text == "Level 2"; },
        [&](const std::string& file, const std::string& key) -> std::optional<std::string> {
            // The test's map joins file and key with a slash, so "Item gold" in a script is looked
            // up as "Item/gold".
            auto found = saved.find(file + "/" + key);
            if (found == saved.end()) return std::nullopt;
            return found->second;
        },
        [](const std::string& screen, const std::string& path) -> std::optional<bool> {
            // An empty optional means that there is no such object, which is not the same as false
            // for a hidden one. Because of that "expect hidden" fails on a misspelt path instead
            // of passing.
            if (screen != "EndUI" || (path != "root/btn_begin" && path != "root/bt_ad_begin")) return std::nullopt;
            return path == "root/bt_ad_begin";
        },
        [](const std::string& screen, const std::string& path) -> std::optional<std::string> {
            if (screen != "MainUI" || path != "top/txt_gold") return std::nullopt;
            return "120";
        }};
    // The failure text starts with the line and the step as written, followed by what was found
    // instead. The label case with "12" against "120" shows that labels are compared whole, not by
    // their beginning.
    const struct Case {
        const char* script;
        const char* failure; // empty: passes
    } cases[] = {
        {"waitopen HomeUI 1\nexpect open HomeUI\nexpect closed MainUI\nexpect text \"Level 2\"\n"
         "expect saved Item gold 120\nexpect shown EndUI root/bt_ad_begin\nexpect hidden EndUI root/btn_begin\n"
         "expect label MainUI top/txt_gold \"120\"\n",
         ""},
        {"expect shown EndUI root/btn_begin\n", "line 1: expect shown EndUI root/btn_begin: it is hidden"},
        {"expect hidden EndUI root/bt_ad_begin\n", "line 1: expect hidden EndUI root/bt_ad_begin: it is shown"},
        {"expect hidden EndUI root/btn_close\n", "line 1: expect hidden EndUI root/btn_close: no such object"},
        {"expect label MainUI top/txt_gold \"12\"\n", "line 1: expect label MainUI top/txt_gold \"12\": it reads \"120\""},
        {"expect label MainUI top/txt_star \"0\"\n", "line 1: expect label MainUI top/txt_star \"0\": no label shown"},
        {"waitopen MainUI 0.1\n", "line 1: waitopen MainUI 0.1: not open after"},
        {"wait 1 frames\nexpect open MainUI\ntap 1 1\n", "line 2: expect open MainUI: it is not open"},
        {"waitopen HomeUI\nexpect closed HomeUI\n", "line 2: expect closed HomeUI: it is open"},
        {"expect text \"Level 3\"\n", "line 1: expect text \"Level 3\": no text on screen shows it"},
        {"expect saved Item gold 90\n", "line 1: expect saved Item gold 90: saved value is 120"},
        {"expect saved Item silver 1\n", "line 1: expect saved Item silver 1: nothing saved under that key"},
        {"key NoSuchKey\n", "line 1: key NoSuchKey: no SDL key has that name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // Earlier cases use the counter up. The checks hold it by reference, so refilling it here
        // also reaches the copies handed to each player.
        framesUntilOpen = 3;
        Restart();
        // 200 frames are over 3 s of game time, more than the waits in these scripts take.
        const auto pushed = Play(c.script, 200, checks);
        EXPECT_TRUE(player->finished());
        // A failed replay asks the engine to quit just as a finished one does; the difference
        // shows in passed() and failure().
        EXPECT_TRUE(Engine::quitRequested());
        // An empty expected failure is a prefix of any text, so for the passing case the next
        // check is the one that counts.
        EXPECT_EQ(player->failure().rfind(c.failure, 0), 0u) << player->failure();
        EXPECT_EQ(player->passed(), std::string(c.failure).empty());
        // Nothing after a failing step is played.
        EXPECT_TRUE(pushed.empty());
    }
}

TEST_F(ReplayPlayerTest, ARunCutShortHasNotPassed) {
    // Five of the ten frames are played, so the script is neither finished nor failed. Success
    // must therefore be read from passed() and not from the lack of a failure.
    Play("wait 10 frames\n", 5);
    EXPECT_FALSE(player->finished());
    EXPECT_FALSE(player->failed());
    EXPECT_FALSE(player->passed());
}

// The game may end by itself (a sign-out closes it): a script that waits for
// that passes when the run ends, and fails when it does not end in time or
// ends before the wait.
TEST_F(ReplayPlayerTest, WaitquitPassesOnlyWhenTheGameEndsWhileItWaits) {
    // The wait takes two frames and waitquit may last 60, so after ten frames the player is in the
    // middle of waiting.
    Play("wait 2 frames\nwaitquit 1\n", 10);
    EXPECT_FALSE(player->finished());
    // Ended tells the player that the run is over. On its own this is not enough, and it does not
    // settle the result either: the same player passes below once a quit has been requested.
    player->Ended();
    EXPECT_FALSE(player->passed()) << "the game did not ask to end";
    Engine::Quit();
    player->Ended();
    EXPECT_TRUE(player->passed());

    Restart();
    // The quit is already requested when the script starts, but three frames do not get past the
    // ten-frame wait, so waitquit has not been reached when the run ends.
    Engine::Quit();
    Play("wait 10 frames\nwaitquit 1\n", 3);
    player->Ended();
    EXPECT_FALSE(player->passed()) << "the run ended before the wait began";

    Restart();
    // 0.5 s are 30 frames, so the limit of 100 leaves the player time to give up by itself.
    Play("waitquit 0.5\n", 100);
    EXPECT_TRUE(player->failed());
    EXPECT_EQ(player->failure().rfind("line 1: waitquit 0.5: the game did not end within", 0), 0u) << player->failure();
}

// ---- recording ---------------------------------------------------------------------------

TEST_F(ReplayPlayerTest, ARecordingPlaysBackAsThePlayerMovedWithItsWaitsInGameTime) {
    const ::Testing::TempFolder folder("replay-record");
    const std::string path = folder.path() + "/played.replay";
    // SDL_Event is a union, so the position has to go into the member that belongs to the event's
    // type.
    auto mouse = [](Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
        }
        return event;
    };
    // Moves game time alone, 1/60 s per frame; the recorder measures its waits by that clock.
    auto frames = [](int count) {
        for (int i = 0; i < count; ++i) Time::BeginFrame(0);
    };
    {
        // The recorder lives in this inner scope so that it is gone, and its file complete, before
        // the file is read.
        ReplayRecorder recorder(path);
        // 30 frames are the 0.5 s of the first expected wait.
        frames(30);
        recorder.Observe(mouse(SDL_MOUSEMOTION, 5, 5)); // hovering is not recorded
        recorder.Observe(mouse(SDL_MOUSEBUTTONDOWN, 360, 1105));
        recorder.Observe(mouse(SDL_MOUSEMOTION, 364, 1103)); // a tremble, still a tap
        // 6 frames become the tap's hold of 0.1 s. The release lands at (363, 1104), but the tap
        // is written at the place of the press.
        frames(6);
        recorder.Observe(mouse(SDL_MOUSEBUTTONUP, 363, 1104));
        frames(60);
        recorder.Observe(mouse(SDL_MOUSEBUTTONDOWN, 129, 1030));
        recorder.Observe(mouse(SDL_MOUSEMOTION, 131, 1028)); // too close to keep
        frames(6);
        recorder.Observe(mouse(SDL_MOUSEMOTION, 150, 700));
        // With the six frames before, the drag lasts 12 frames, which gives "over 0.2".
        frames(6);
        recorder.Observe(mouse(SDL_MOUSEMOTION, 185, 375));
        // The release is where the last move ended, so it adds no further point to the drag.
        recorder.Observe(mouse(SDL_MOUSEBUTTONUP, 185, 375));
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = SDLK_ESCAPE;
        recorder.Observe(key);
        SDL_Event typed{};
        typed.type = SDL_TEXTINPUT;
        // The text field is a fixed array, so the copy is bounded by its size and ends with a null
        // character.
        SDL_strlcpy(typed.text.text, "50", sizeof typed.text.text);
        recorder.Observe(typed);
    }
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    // Reading the recording with the script parser also proves that what the recorder writes is
    // valid input for a replay.
    const auto script = ReplayScript::Parse(text.str());
    ASSERT_TRUE(script) << text.str();
    std::vector<std::string> steps;
    for (const ReplayStep& step : script->steps()) steps.push_back(ReplayScript::StepText(step));
    // No wait stands between the drag, the key and the typed text because no frame passed between
    // them.
    const std::vector<std::string> expected{"wait 0.5 seconds", "tap 360 1105 hold 0.1", "wait 1 seconds",
                                            "drag 129 1030 150 700 185 375 over 0.2", "key Escape",
                                            "type \"50\""};
    EXPECT_EQ(steps, expected);
}

} // namespace

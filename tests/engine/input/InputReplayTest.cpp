// Scripted pointer input: reading the text form, and replaying it frame by
// frame through the engine's input injection.
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputReplay.h"
#include "engine/loop/Engine.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/ErrorLines.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace Kelvo;

namespace {

TEST(InputScriptTest, ReadsFramesKindsAndPositions) {
    // Comment lines, blank lines, extra spaces and trailing comments are skipped. Two events may
    // share a frame, and they keep the order in which they were written.
    const auto script = InputScript::Parse("# a drag\n"
                                           "0 down 10 20\n"
                                           "\n"
                                           "3   move 15.5 40   # halfway\n"
                                           "3 move 20 60\n"
                                           "7 up 20 60\n");
    ASSERT_TRUE(script);
    const std::vector<InputScript::Event> expected{{0, InputScript::Kind::Down, {10, 20}},
                                                   {3, InputScript::Kind::Move, {15.5f, 40}},
                                                   {3, InputScript::Kind::Move, {20, 60}},
                                                   {7, InputScript::Kind::Up, {20, 60}}};
    EXPECT_EQ(script->events(), expected);
    EXPECT_EQ(script->LastFrame(), 7);
    // The round trip compares events and not text, since comments and spacing are no part of an
    // event.
    EXPECT_EQ(InputScript::Parse(script->ToText())->events(), expected);
    // A script without events is still a valid script; its last frame is -1, which keeps it apart
    // from one whose last event is on frame 0.
    EXPECT_EQ(InputScript::Parse("# nothing\n")->LastFrame(), -1);
}

TEST(InputScriptTest, ABadLineRefusesTheScriptAndNamesTheLine) {
    struct Case {
        const char* text;
        const char* why;
    };
    // Frame numbers must be whole and not negative, and positions finite, so "nan" is refused
    // although common number parsers accept it. In the last case the frames run 4, 2: a frame may
    // repeat but not decrease, and the error names the line that steps back.
    const Case cases[] = {
        {"x down 1 2", "line 1 has no frame number"},     {"-1 down 1 2", "line 1 has no frame number"},
        {"1.5 down 1 2", "line 1 has no frame number"},   {"0 press 1 2", "line 1 has no kind"},
        {"0 down 1", "line 1 has no position"},           {"0 down 1 nan", "line 1 has no position"},
        {"0 down 1 2 3", "line 1 has more than"},         {"4 down 1 2\n2 up 1 2", "line 2 goes back in time"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Made anew for each case, so an error from an earlier case cannot satisfy this one.
        Testing::ErrorLines errors;
        EXPECT_FALSE(InputScript::Parse(c.text));
        // The check for empty guards front(), which is undefined on an empty vector.
        EXPECT_TRUE(errors.Contains(c.why)) << (errors.lines.empty() ? "" : errors.lines.front());
    }
    Testing::ErrorLines errors;
    EXPECT_FALSE(InputScript::Load("/nonexistent/replay.txt"));
    EXPECT_TRUE(errors.Contains("cannot read \"/nonexistent/replay.txt\""));
}

TEST(InputScriptTest, LoadsAFile) {
    Testing::TempFolder folder("vemt-replay");
    const std::string path = folder.path() + "/tap.txt";
    // The temporary stream closes with this statement, so the text is on disk before Load opens
    // it.
    std::ofstream(path) << "2 down 5 5\n2 up 5 5\n";
    const auto script = InputScript::Load(path);
    ASSERT_TRUE(script);
    EXPECT_EQ(script->events().size(), 2u);
}

// What the input shows on each frame of a replay, as the game reads it.
struct Seen {
    // The replay's own frame number, not the engine's frame count.
    int frame;
    bool held, down, up;
    glm::vec2 position;
};

// Sits on the same object as the replay and samples Input from Update, the place where game code
// would read it.
class Recorder final : public Component {
public:
    std::vector<Seen> seen;
    // Must be set before the first frame runs, because Update follows it without a check.
    InputReplay* replay = nullptr;

protected:
    void Update() override {
        seen.push_back({replay->frame(), Input::GetMouseButton(0), Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0),
                        glm::vec2(Input::mousePosition())});
    }
};

TEST(InputReplayTest, EachFramesEventsAreSeenOnThatFrame) {
    Engine::Reset();
    Time::setFixedStep(1.0 / 60.0);
    SceneObject* object = SceneObject::Create("Replay");
    auto* replay = object->AddComponent<InputReplay>();
    auto* recorder = object->AddComponent<Recorder>();
    recorder->replay = replay;
    bool finished = false;
    // The callback has to fire by the end of the run; it captures a local by reference, so that
    // local must outlive the replay's use of it.
    replay->Play(*InputScript::Parse("0 down 100 50\n2 move 120 60\n4 up 140 70\n"), [&finished] { finished = true; });
    // One frame more than there are expected rows, since a component need not update on the frame
    // in which it was added.
    for (int i = 0; i < 7; ++i) Engine::RunFrame();

    // The down flag shows on frame 0 alone while held lasts through frame 3, and the position
    // stays where the last event put it. In the last row the script is over: the frame number
    // rests at 4, but the up flag has cleared.
    const Seen expected[] = {
        {0, true, true, false, {100, 50}},  {1, true, false, false, {100, 50}}, {2, true, false, false, {120, 60}},
        {3, true, false, false, {120, 60}}, {4, false, false, true, {140, 70}}, {4, false, false, false, {140, 70}},
    };
    // An assert, because the loop below indexes the recorded rows up to this size. Rows beyond the
    // expected ones are allowed.
    ASSERT_GE(recorder->seen.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        const Seen& got = recorder->seen[i];
        EXPECT_EQ(got.frame, expected[i].frame);
        EXPECT_EQ(got.held, expected[i].held);
        EXPECT_EQ(got.down, expected[i].down);
        EXPECT_EQ(got.up, expected[i].up);
        EXPECT_EQ(got.position, expected[i].position);
    }
    EXPECT_TRUE(finished);
    EXPECT_FALSE(replay->isPlaying());
    Engine::Reset();
}

} // namespace

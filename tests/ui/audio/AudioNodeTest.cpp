// Play nodes: Parallel GUIDs and stops by voice type, Sequence order and its
// way past numbers that cannot play, Single replacement after a fade-out,
// and node ids given back when nodes go.
#include "framework/random/RandomHelper.h"
#include "tests/ui/audio/AudioRig.h"

namespace Framework::Testing {
namespace {

class AudioNodeTest : public AudioRig {
protected:
    void SetUp() override {
        AudioRig::SetUp();
        clips.Add("audio/music.ogg", 4);
        clips.Add("audio/sound.ogg", 1);
        clips.Add("audio/slow.ogg", 1, 20);
        clips.Add("audio/fade.ogg", 3);
        clips.Fail("audio/broken.ogg");
        Load({Row(1, VoiceType::Music, AudioActionType::Loop, "Audio/music.ogg"),
              Row(2, VoiceType::Sound, AudioActionType::Once, "Audio/sound.ogg"),
              Row(3, VoiceType::Sound, AudioActionType::Loop, "Audio/sound.ogg"),
              Row(4, VoiceType::Sound, AudioActionType::Once, "Audio/slow.ogg"),
              Row(5, VoiceType::Sound, AudioActionType::Fade, "Audio/fade.ogg"),
              Row(6, VoiceType::Sound, AudioActionType::Once, "Audio/broken.ogg"),
              Row(7, VoiceType::Sound, AudioActionType::Once, "Audio/sound.ogg", 1, 9),
              Row(8, VoiceType::Music, AudioActionType::LoopFade, "Audio/fade.ogg")});
    }
    // GUIDs in the order their start events came.
    std::vector<int> StartOrder() const {
        std::vector<int> order;
        for (const auto& e : events)
            if (e.start) order.push_back(e.guid);
        return order;
    }
    UIAudioManager& ui = UIAudioManager::Instance();
};

TEST_F(AudioNodeTest, ParallelGivesGuidsInOrderAtOnceAndStopsByVoiceType) {
    std::vector<int> guids = ui.Play(AudioCompositeType::Parallel, {1, 4, 3});
    ASSERT_EQ(guids.size(), 3u);
    EXPECT_EQ(guids[1], guids[0] + 1);
    EXPECT_EQ(guids[2], guids[1] + 1);
    EXPECT_EQ(Starts(guids[1]), 0); // its clip still loads
    EXPECT_TRUE(ui.Play(AudioCompositeType::Parallel, {}).empty());
    Frames(2);

    ui.StopParallelNode(static_cast<int>(VoiceType::Sound));
    EXPECT_EQ(Ends(guids[2]), 1);
    EXPECT_EQ(Ends(guids[1]), 1); // stopped while loading: ends, never starts
    EXPECT_EQ(Ends(guids[0]), 0);
    EXPECT_EQ(ui.ParallelNode()->ActionCount(), 1);
    Frames(30);
    EXPECT_EQ(Starts(guids[1]), 0);
    ASSERT_NE(SourceOf(guids[0]), nullptr);
    EXPECT_TRUE(SourceOf(guids[0])->isPlaying());
    EXPECT_TRUE(Logged(infos, "StopParallelNode==StopParallelNode[2]"));

    ui.StopParallelNode(static_cast<int>(VoiceType::Music));
    EXPECT_EQ(Ends(guids[0]), 1);
    EXPECT_NE(ui.ParallelNode(), nullptr); // the node stays in use
    EXPECT_EQ(ui.Play(AudioCompositeType::Parallel, {2}).size(), 1u);
}

TEST_F(AudioNodeTest, SequencePlaysOneAfterAnotherAndLoopsOnlyOnce) {
    ui.Play(AudioCompositeType::Sequence, {1, 2});
    Frames(2);
    ASSERT_EQ(StartOrder().size(), 1u);
    int music = StartOrder()[0];
    Seconds(4);
    ASSERT_EQ(StartOrder().size(), 2u);
    EXPECT_EQ(Ends(music), 1);
    Seconds(1.2);
    EXPECT_EQ(Ends(StartOrder()[1]), 1);
    EXPECT_EQ(ui.SequenceNode()->ActionCount(), 0);
}

TEST_F(AudioNodeTest, SequenceMovesPastWhatCannotPlay) {
    // A failing clip, a number without row, an end time past the clip's end,
    // a loop-fade, then a plain sound.
    ui.Play(AudioCompositeType::Sequence, {6, 999, 7, 8, 2});
    Seconds(12);
    EXPECT_EQ(ui.SequenceNode()->ActionCount(), 0);
    int last = AudioActionBase::LastAudioGuid();
    EXPECT_EQ(last - firstGuid + 1, 5);
    for (int guid = firstGuid; guid <= last; ++guid) {
        SCOPED_TRACE(guid);
        EXPECT_EQ(Ends(guid), 1);
    }
    EXPECT_EQ(StartOrder().size(), 3u);
}

TEST_F(AudioNodeTest, SequenceStopEndsEverythingAndDestroysTheNodeEvenMidLoad) {
    ui.Play(AudioCompositeType::Sequence, {4, 2, 2});
    int nodes = AudioManager::Instance().NodeCount();
    Frames(3);
    ui.StopAll();
    EXPECT_EQ(AudioManager::Instance().NodeCount(), nodes - 1);
    Frames(30); // the slow clip arrives to no node
    for (int guid = firstGuid; guid < firstGuid + 3; ++guid) {
        SCOPED_TRACE(guid);
        EXPECT_EQ(Starts(guid), 0);
        EXPECT_EQ(Ends(guid), 1);
    }
    EXPECT_TRUE(Sources().empty());
}

TEST_F(AudioNodeTest, StopAllLetsAParallelFadeActionFadeOutOverItsSecond) {
    const int nodes = AudioManager::Instance().NodeCount();
    const int fading = ui.Play(AudioCompositeType::Parallel, {5}).at(0);
    Seconds(1.5);
    ui.StopAll();
    EXPECT_EQ(ui.ParallelNode(), nullptr);
    Seconds(0.5);
    EXPECT_EQ(Ends(fading), 0);
    ASSERT_NE(SourceOf(fading), nullptr);
    EXPECT_TRUE(SourceOf(fading)->isPlaying());
    Seconds(0.6);
    EXPECT_EQ(Ends(fading), 1);
    // The forgotten node gave its id back once the fade had ended.
    EXPECT_EQ(AudioManager::Instance().NodeCount(), nodes);
}

TEST_F(AudioNodeTest, SingleStartsTheNewNumberAfterTheFadeOut) {
    ui.Play(AudioCompositeType::Single, {5});
    Seconds(1.5);
    int fading = firstGuid;
    ui.Play(AudioCompositeType::Single, {2});
    int next = firstGuid + 1;
    Seconds(0.5);
    EXPECT_EQ(Ends(fading), 0);
    EXPECT_EQ(Starts(next), 0);
    Seconds(0.6);
    EXPECT_EQ(Ends(fading), 1);
    EXPECT_EQ(Starts(next), 1);
}

TEST_F(AudioNodeTest, SinglePlaysDuringAFadeOutStillEndTheFirst) {
    ui.Play(AudioCompositeType::Single, {5});
    Seconds(1.5);
    ui.Play(AudioCompositeType::Single, {2}); // the fade-out begins
    Seconds(0.2);
    ui.Play(AudioCompositeType::Single, {3}); // during it
    Seconds(0.5);
    int first = firstGuid, replaced = firstGuid + 1, last = firstGuid + 2;
    EXPECT_EQ(Ends(first), 1);
    EXPECT_EQ(Ends(replaced), 1);
    EXPECT_EQ(Starts(replaced), 0);
    EXPECT_EQ(Starts(last), 1);
    EXPECT_EQ(ui.SingleNode()->ActionCount(), 1);
}

TEST_F(AudioNodeTest, StoppedSingleNodeGivesItsIdBackAndTheNextPlayMakesANewNode) {
    ui.Play(AudioCompositeType::Single, {3});
    Frames(2);
    int nodes = AudioManager::Instance().NodeCount();
    ui.StopSingleNode(true);
    EXPECT_EQ(ui.SingleNode(), nullptr);
    EXPECT_EQ(AudioManager::Instance().NodeCount(), nodes - 1);
    EXPECT_EQ(Ends(firstGuid), 1);
    ui.Play(AudioCompositeType::Single, {3});
    ASSERT_NE(ui.SingleNode(), nullptr);
    EXPECT_EQ(AudioManager::Instance().NodeCount(), nodes);
}

TEST_F(AudioNodeTest, NodeIdsStayUniqueAndNeverRunOut) {
    struct Case {
        const char* name;
        int min, max;
        std::vector<int> excluded;
        int expected; // 0: every id is taken
    } cases[] = {{"one left", 1, 5, {1, 2, 4}, 3}, {"full", 1, 4, {1, 2, 3}, 0}, {"empty range", 3, 3, {}, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AudioHelper::RandomId(c.min, c.max, c.excluded), c.expected);
    }
    // Many short-lived nodes: each gives its id back.
    for (int i = 0; i < 200; ++i) {
        auto node = AudioManager::Instance().CreateNode(AudioCompositeType::Sequence, nullptr);
        ASSERT_NE(node, nullptr);
        node->Stop(0);
    }
    EXPECT_EQ(AudioManager::Instance().NodeCount(), 0);
}

// Sounds end on the device's clock: the ids they take must leave the game's
// own random draws where they were.
TEST_F(AudioNodeTest, NodeIdsDrawNothingFromTheGamesRandom) {
    RandomHelper::Seed(11);
    const int expected = RandomHelper::Random(0, 1'000'000);
    RandomHelper::Seed(11);
    for (int i = 0; i < 5; ++i) AudioManager::Instance().CreateNode(AudioCompositeType::Sequence, nullptr)->Stop(0);
    EXPECT_EQ(RandomHelper::Random(0, 1'000'000), expected);
}

} // namespace
} // namespace Framework::Testing

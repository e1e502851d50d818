// Sound actions on the shared Parallel node, on a fake clock: volumes, end
// times, fades, loops, pauses, the platform's effect player, and what happens
// to stops, pauses and volume changes while a clip still loads.
#include "tests/ui/audio/AudioRig.h"

namespace Framework::Testing {
namespace {

class AudioActionTest : public AudioRig {
protected:
    // Gives the GUID of the one sound asked for, or 0 when the node hands out none. Tests may play
    // the same row several times and tell the sounds apart by GUID.
    int PlayOne(int id) {
        std::vector<int> guids = UIAudioManager::Instance().Play(AudioCompositeType::Parallel, {id});
        return guids.empty() ? 0 : guids.front();
    }
    // Answers -1 when the GUID has no source, so a sound that is gone is not mistaken for one that
    // is silent at 0. A check with only an upper bound would still accept it.
    float VolumeOf(int guid) const {
        Kelvo::AudioSource* source = SourceOf(guid);
        return source ? source->volume() : -1;
    }
};

// The expected volume is the row's volume times the global one of its voice type: 0.5 x 1 at
// first, 0.5 x 0 once Sound is muted. Muting Music in between must change nothing.
TEST_F(AudioActionTest, RowVolumeTimesGlobalVolumeFollowsOnlyItsVoiceType) {
    clips.Add("audio/a.ogg", 5);
    Load({Row(1, VoiceType::Sound, AudioActionType::Loop, "Audio/a.ogg", 0.5f)});
    int guid = PlayOne(1);
    Frame();
    EXPECT_FLOAT_EQ(VolumeOf(guid), 0.5f);
    AudioManager::Instance().SetMusicGameVolume(VoiceType::Music, 0);
    EXPECT_FLOAT_EQ(VolumeOf(guid), 0.5f);
    AudioManager::Instance().SetMusicGameVolume(VoiceType::Sound, 0);
    EXPECT_FLOAT_EQ(VolumeOf(guid), 0.0f);
    // 7 is cut to 1 both in the stored value and in the event, so the source returns to 0.5 x 1
    // and not to 3.5 or a clamped 1.
    AudioManager::Instance().SetMusicGameVolume(VoiceType::Sound, 7); // stored and sent clamped
    EXPECT_FLOAT_EQ(GlobalData::SoundGameVolume(), 1.0f);
    EXPECT_FLOAT_EQ(VolumeOf(guid), 0.5f);

    // The settings screen sends the event itself, with the enumeration.
    MsgDispatcher::SendMessage(GlobalEventType::GlobalVolumeChange, EventArgs{AnyValue(VoiceType::Sound), AnyValue(0.5f)});
    // 0.5 from the row times 0.5 from the event.
    EXPECT_FLOAT_EQ(VolumeOf(guid), 0.25f);
    // Events with one argument or none at all must leave the volume alone, so the listener has to
    // check what it was given before reading a voice type and a volume.
    MsgDispatcher::SendMessage(GlobalEventType::GlobalVolumeChange, EventArgs{AnyValue(2)});
    MsgDispatcher::SendMessage(GlobalEventType::GlobalVolumeChange);
    EXPECT_FLOAT_EQ(VolumeOf(guid), 0.25f);
}

// An end time of 0 stands for none. Each case looks 0.1 s before and 0.1 s after the expected end:
// with a 10 s clip and end time 3, no end at 2.9 s and exactly one at 3.1 s.
TEST_F(AudioActionTest, OnceEndsAtItsEndTimeOrAtTheClipEndWhicheverComesFirst) {
    struct Case {
        const char* name;
        double clip;
        int endTime;
        double endsAfter;
    } cases[] = {{"end time inside", 10, 3, 3}, {"end time past the clip", 2, 6, 2}, {"no end time", 1.5, 0, 1.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clips.Add("audio/once.ogg", c.clip);
        // The same GUID-giving node serves all the cases, so it is cleared before the next row
        // with id 1 is loaded.
        AudioManager::Instance().ClearNode();
        Load({Row(1, VoiceType::Sound, AudioActionType::Once, "Audio/once.ogg", 1, c.endTime)});
        int guid = PlayOne(1);
        Seconds(c.endsAfter - 0.1);
        EXPECT_EQ(Ends(guid), 0);
        Seconds(0.2);
        EXPECT_EQ(Starts(guid), 1);
        EXPECT_EQ(Ends(guid), 1);
    }
}

// The pause of 3 s outlasts the 1 s clip, so an end check that counted wall time would fire during
// it. About 0.7 s of the clip is left on resuming, which the last second covers.
TEST_F(AudioActionTest, PausedOnceIsNotEndedByItsEndCheck) {
    clips.Add("audio/once.ogg", 1);
    Load({Row(1, VoiceType::Sound, AudioActionType::Once, "Audio/once.ogg")});
    int guid = PlayOne(1);
    Seconds(0.3);
    UIAudioManager::Instance().PauseAll(true);
    Seconds(3);
    EXPECT_EQ(Ends(guid), 0);
    UIAudioManager::Instance().PauseAll(false);
    Seconds(1);
    EXPECT_EQ(Ends(guid), 1);
}

// With a global volume of 0.8 the ramp passes 0.4 at half a second and stays at 0.8 after one
// second. The fade-out begins one second before the end: at 9 s for the whole 10 s clip, at 5 s
// for end time 6.
TEST_F(AudioActionTest, FadeRampsInOverOneSecondAndOutBeforeTheEndWithOneEndCallback) {
    struct Case {
        const char* name;
        int endTime;
        double fadeOutAt;
    } cases[] = {{"clip end", 0, 9}, {"end time 6", 6, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clips.Add("audio/fade.ogg", 10);
        AudioManager::Instance().ClearNode();
        events.clear();
        GlobalData::SetMusicGameVolume(0.8f);
        Load({Row(1, VoiceType::Music, AudioActionType::Fade, "Audio/fade.ogg", 1, c.endTime)});
        int guid = PlayOne(1);
        Frame();
        EXPECT_LT(VolumeOf(guid), 0.1f);
        Seconds(0.5);
        EXPECT_NEAR(VolumeOf(guid), 0.4f, 0.05f);
        Seconds(0.6);
        EXPECT_FLOAT_EQ(VolumeOf(guid), 0.8f);
        // 1.1 s have passed, so this stops about 0.1 s before the fade-out. For the clip end that
        // is 1.1 + 7.8 = 8.9 s; the next two steps reach 9.5 s, in mid-fade, and 10.1 s, past the
        // end.
        Seconds(c.fadeOutAt - 1.2);
        EXPECT_FLOAT_EQ(VolumeOf(guid), 0.8f);
        Seconds(0.6);
        EXPECT_LT(VolumeOf(guid), 0.8f);
        EXPECT_GT(VolumeOf(guid), 0.0f);
        EXPECT_EQ(Ends(guid), 0);
        Seconds(0.6);
        EXPECT_EQ(Ends(guid), 1);
        // More time after the end, to catch a second end callback from the fade or from the clip
        // running out.
        Seconds(2);
        EXPECT_EQ(Ends(guid), 1);
        EXPECT_EQ(SourceOf(guid), nullptr);
    }
}

TEST_F(AudioActionTest, AFadeOnAClipShorterThanItsFadesStillReachesItsVolume) {
    clips.Add("audio/short.ogg", 1.2);
    GlobalData::SetMusicGameVolume(0.8f);
    Load({Row(1, VoiceType::Music, AudioActionType::Fade, "Audio/short.ogg")});
    const int guid = PlayOne(1);
    float peak = 0;
    // The limit of 100 frames, 2 s of fake time, turns a fade that never ends into a failed check
    // below instead of an endless loop.
    for (int frame = 0; frame < 50 * 2 && Ends(guid) == 0; ++frame) {
        Frame();
        // The frame that ends the sound may take its source away, and then there is no volume to
        // sample.
        if (SourceOf(guid)) peak = std::max(peak, VolumeOf(guid));
    }
    EXPECT_GT(peak, 0.6f) << "fades in over half the clip and out over the other half";
    EXPECT_EQ(Ends(guid), 1);
}

// A Fade does not end at the stop but runs down first. A second stop during that time must not
// start the fade again or raise another end event.
TEST_F(AudioActionTest, StoppingAFadeFadesOutFromItsVolumeAndASecondStopStillEndsOnce) {
    clips.Add("audio/fade.ogg", 10);
    GlobalData::SetSoundGameVolume(0.5f);
    Load({Row(1, VoiceType::Sound, AudioActionType::Fade, "Audio/fade.ogg")});
    int guid = PlayOne(1);
    Seconds(2);
    ASSERT_FLOAT_EQ(VolumeOf(guid), 0.5f);
    UIAudioManager::Instance().StopParallelAudioByGUID(guid);
    // One frame is enough to show where the fade-out starts, and takes only a small step off 0.5.
    Frame();
    // From 0.5, not 0.5 x 0.5: the global volume counts once.
    EXPECT_GT(VolumeOf(guid), 0.45f);
    EXPECT_LE(VolumeOf(guid), 0.5f);
    Seconds(0.3);
    UIAudioManager::Instance().StopParallelAudioByGUID(guid);
    // No frame runs between the second stop and this check, so the end must already have been
    // reported. The 2 s that follow must not add another.
    EXPECT_EQ(Ends(guid), 1);
    Seconds(2);
    EXPECT_EQ(Ends(guid), 1);
    EXPECT_EQ(UIAudioManager::Instance().ParallelNode()->ActionCount(), 0);
}

// A Loop is expected to keep playing through several clip lengths, and a LoopFade to come back
// after its dip. Neither reports an end until it is stopped.
TEST_F(AudioActionTest, LoopGoesOnPastItsClipAndLoopFadeDipsAtEachLoopEnd) {
    clips.Add("audio/loop.ogg", 2);
    clips.Add("audio/loopfade.ogg", 4);
    Load({Row(1, VoiceType::Music, AudioActionType::Loop, "Audio/loop.ogg"),
          Row(2, VoiceType::Music, AudioActionType::LoopFade, "Audio/loopfade.ogg")});
    int loop = PlayOne(1);
    int loopFade = PlayOne(2);
    float lowest = 1;
    float after = 0;
    // 4 s loop: out from 3 s to 4 s, in again from 4 s to 5 s.
    for (int frame = 0; frame < 50 * 9; ++frame) {
        Frame();
        // Frames 176 to 209, about 3.5 s to 4.2 s, lie around the first loop end at 4 s. Only the
        // minimum is kept, so the exact frame of the dip does not matter.
        if (frame > 50 * 3.5 && frame < 50 * 4.2) lowest = std::min(lowest, VolumeOf(loopFade));
        // Frame 275 lies half a second after the ramp-in is due to finish, and well before the
        // next fade-out at 7 s.
        if (frame == 50 * 5.5) after = VolumeOf(loopFade);
    }
    EXPECT_LT(lowest, 0.1f);     // faded out before the first loop end
    EXPECT_FLOAT_EQ(after, 1.0f); // and in again after it
    EXPECT_TRUE(SourceOf(loop) && SourceOf(loop)->isPlaying());
    EXPECT_TRUE(SourceOf(loopFade) && SourceOf(loopFade)->isPlaying());
    EXPECT_EQ(Ends(loop) + Ends(loopFade), 0);
    UIAudioManager::Instance().StopParallelNode(0);
    // Leaves the LoopFade time to fade out before its end is counted.
    Seconds(1.2);
    EXPECT_EQ(Ends(loop), 1);
    EXPECT_EQ(Ends(loopFade), 1);
}

// Three sounds wait for the same slow clip, and each gets a different order before there is a
// source to apply it to. The orders have to be remembered and applied once the clip arrives.
TEST_F(AudioActionTest, WhatArrivesDuringALoadTakesEffectWhenTheClipArrives) {
    clips.Add("audio/slow.ogg", 5, 10);
    Load({Row(1, VoiceType::Sound, AudioActionType::Loop, "Audio/slow.ogg", 0.5f)});

    int stopped = PlayOne(1);
    int paused = PlayOne(1);
    int quieter = PlayOne(1);
    UIAudioManager::Instance().StopParallelAudioByGUID(stopped);
    // The end is reported at the stop itself, without waiting for the load.
    EXPECT_EQ(Ends(stopped), 1);
    UIAudioManager::Instance().PauseParallerNode(true);
    AudioManager::Instance().SetMusicGameVolume(VoiceType::Sound, 0.4f);
    Frames(12);
    EXPECT_EQ(SourceOf(stopped), nullptr); // a stopped sound never starts
    EXPECT_EQ(Starts(stopped), 0);
    ASSERT_NE(SourceOf(paused), nullptr);
    EXPECT_TRUE(SourceOf(paused)->isPaused());
    // Row volume 0.5 times the 0.4 set during the load, not the global volume that held when Play
    // was called.
    EXPECT_FLOAT_EQ(VolumeOf(quieter), 0.2f);
    // A few more frames after the arrival show that the late clip does not end the stopped sound a
    // second time.
    Frames(5);
    EXPECT_EQ(Ends(stopped), 1);
}

// Both sounds still get a GUID and one end event, so whoever waits for the end is not left
// waiting. Without a start event, listeners must not assume that an end follows a start.
TEST_F(AudioActionTest, ClipThatFailsAndNumberWithoutRowEndOnceWithoutStarting) {
    clips.Fail("audio/broken.ogg");
    Load({Row(1, VoiceType::Sound, AudioActionType::Once, "Audio/broken.ogg")});
    int broken = PlayOne(1);
    int unknown = PlayOne(999);
    Frames(3);
    for (int guid : {broken, unknown}) {
        SCOPED_TRACE(guid);
        EXPECT_NE(guid, 0);
        EXPECT_EQ(Starts(guid), 0);
        EXPECT_EQ(Ends(guid), 1);
    }
    EXPECT_EQ(UIAudioManager::Instance().ParallelNode()->ActionCount(), 0);
}

TEST_F(AudioActionTest, PlatformPlayedOnceSoundTimesItsEndSilentlyAndStopsTheSameSoundId) {
    auto platform = std::make_shared<RecordingPlatform>();
    // The platform's answer is the sound id that a later stop has to pass back; 0 means that it
    // did not take the sound.
    platform->answer = 41;
    AudioManager::SetPlatformPlayer(platform);
    clips.Add("audio/once/click.ogg", 3);
    GlobalData::SetSoundGameVolume(0.5f);
    Load({Row(1, VoiceType::Sound, AudioActionType::Once, "Audio/Once/click.ogg", 0.8f)});
    int guid = PlayOne(1);
    Frame();
    // The engine's own source runs along at volume 0 to time the end, while the platform is given
    // the audible gain of 0.8 x 0.5 = 0.4.
    EXPECT_FLOAT_EQ(VolumeOf(guid), 0.0f);
    EXPECT_FLOAT_EQ(platform->lastGain, 0.4f);
    AudioManager::Instance().SetMusicGameVolume(VoiceType::Sound, 1);
    // A global change goes to the platform as 0.8 x 1, and the silent source must not become
    // audible through it.
    EXPECT_FLOAT_EQ(platform->effectsVolume, 0.8f);
    EXPECT_FLOAT_EQ(VolumeOf(guid), 0.0f);
    UIAudioManager::Instance().StopParallelAudioByGUID(guid);
    EXPECT_EQ(platform->calls.back(), "stop 41");

    // The platform refuses: the engine plays the sound itself.
    platform->answer = 0;
    int own = PlayOne(1);
    Frame();
    EXPECT_FLOAT_EQ(VolumeOf(own), 0.8f);
}

// Atype 1 gives a spatial blend of 0; the other two values tried, 0 and 2, give 1. The copies are
// taken from the flat row, so the rows differ in id and Atype only.
TEST_F(AudioActionTest, OnlyAtype1PlaysFlat) {
    clips.Add("audio/a.ogg", 3);
    AudioData flat = Row(1, VoiceType::Sound, AudioActionType::Loop, "Audio/a.ogg");
    AudioData missing = flat;
    missing.id = 2;
    missing.Atype = 0;
    AudioData positional = flat;
    positional.id = 3;
    positional.Atype = 2;
    Load({flat, missing, positional});
    std::vector<int> guids = UIAudioManager::Instance().Play(AudioCompositeType::Parallel, {1, 2, 3});
    Frame();
    EXPECT_FLOAT_EQ(SourceOf(guids[0])->spatialBlend(), 0.0f);
    EXPECT_FLOAT_EQ(SourceOf(guids[1])->spatialBlend(), 1.0f);
    EXPECT_FLOAT_EQ(SourceOf(guids[2])->spatialBlend(), 1.0f);
    // Positional sounds play without a pitch shift from movement.
    EXPECT_FLOAT_EQ(SourceOf(guids[2])->dopplerLevel(), 0.0f);
}

} // namespace
} // namespace Framework::Testing

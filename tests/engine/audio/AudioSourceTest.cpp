// The engine's audio on SDL's dummy driver: clips decode from bytes, sources
// keep their own clock on the frame time (fixed step here), loop, seek,
// pause and end; the loader refuses addresses outside its folder.
#include "engine/audio/AudioClipLoader.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/loop/Engine.h"
#include "engine/scene/SceneObject.h"
#include "tests/engine/audio/WavBytes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace Kelvo {
namespace {

// A frame is 0.02 s of game time here, so counts of frames stand for lengths of time: 25 frames
// are 0.5 s and 50 frames play a one-second clip through.
class AudioSourceTest : public ::testing::Test {
protected:
    // The final 0 given to setenv keeps a driver that the environment already names; the variable
    // must be set before the device opens.
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        Engine::Reset();
        Time::setFixedStep(0.02);
        ASSERT_TRUE(AudioDevice::Open());
    }
    void TearDown() override {
        Engine::Reset();
        // The clip source is static state of the loader, so a folder installed by one test would
        // still answer in the next.
        AudioClipLoader::SetClipSource({});
    }

    // Builds the WAV in memory and decodes it on the spot, so these tests need no sound file on
    // disk.
    static std::shared_ptr<AudioClip> Clip(double seconds) {
        auto bytes = Testing::WavBytes(seconds);
        return AudioClip::FromBytes("test", bytes);
    }
    // The caller gets a raw pointer and no reference to the clip, which lets the live-clip count
    // fall back once the scene object is destroyed.
    AudioSource* NewSource(double seconds) {
        auto* source = SceneObject::Create("source")->AddComponent<AudioSource>();
        source->setClip(Clip(seconds));
        return source;
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::RunFrame();
    }
};

TEST_F(AudioSourceTest, ClipDecodesWithItsLengthAndBadBytesGiveNull) {
    auto clip = Clip(2.0);
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->length(), 2.0f, 0.01f);
    // Echo is off just while decodes are meant to fail, and must be turned on again for the tests
    // that follow.
    Log::SetEcho(false);
    std::vector<std::uint8_t> junk{'n', 'o', 't', ' ', 'a', 'u', 'd', 'i', 'o'};
    EXPECT_FALSE(AudioClip::FromBytes("junk", junk));
    EXPECT_FALSE(AudioClip::FromBytes("empty", {}));
    Log::SetEcho(true);
}

TEST_F(AudioSourceTest, OnceSourceRunsOnTheFrameClockAndStopsAtTheEnd) {
    AudioSource* source = NewSource(1.0);
    source->Play();
    Frames(1); // a component made this frame first updates on the next
    // 25 frames of 0.02 s make 0.5 s; the tolerance of 0.03 leaves room for one frame more or
    // less.
    Frames(25);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 0.03f);
    // Together with the 25 before, 55 updates make 1.1 s, past the end of the one-second clip. The
    // clock then reads 0 again instead of resting at the clip's length.
    Frames(30);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, LoopWrapsAndSeekMovesTheClock) {
    AudioSource* source = NewSource(1.0);
    source->setLoop(true);
    // The seek comes before Play, so Play has to start from the position already set and not from
    // zero.
    source->setTime(0.8f);
    source->Play();
    Frames(1 + 20); // 0.4 s past 0.8
    EXPECT_TRUE(source->isPlaying());
    // 0.8 + 0.4 = 1.2 s, which wraps around the one-second clip to 0.2.
    EXPECT_NEAR(source->time(), 0.2f, 0.03f);
    source->setTime(5.0f); // clamped into the clip
    EXPECT_LE(source->time(), 1.0f);
}

TEST_F(AudioSourceTest, PauseHoldsTheClockAndVolumeIsClamped) {
    AudioSource* source = NewSource(1.0);
    source->Play();
    // The first frame does not update the new source, so ten updates put the clock near 0.2 s,
    // well away from both ends of the clip.
    Frames(11);
    source->Pause();
    float held = source->time();
    // 100 frames are 2 s, twice the clip, so a clock that still ran would show a different time.
    Frames(100);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    EXPECT_FLOAT_EQ(source->time(), held);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());

    // NaN is in the list because it compares false with everything: a plain min/max clamp can let
    // it through, and both range checks below would then fail.
    for (float asked : {-1.0f, 0.25f, 3.0f, std::nanf("")}) {
        source->setVolume(asked);
        EXPECT_GE(source->volume(), 0.0f);
        EXPECT_LE(source->volume(), 1.0f);
    }
    source->setMute(true);
    EXPECT_TRUE(source->mute());
}

TEST_F(AudioSourceTest, DestroyedSourcesAndDroppedClipsLeaveNothingBehind) {
    // The counts are compared with their starting values and not with zero, so objects alive
    // before the test do not matter.
    int clips = AudioClip::liveCount();
    int sources = AudioSource::liveCount();
    AudioSource* source = NewSource(1.0);
    source->Play();
    Frames(2);
    Object::Destroy(source->sceneObject());
    // Destruction is checked after one more frame; the source pointer must not be used from here
    // on.
    Frames(1);
    EXPECT_EQ(AudioSource::liveCount(), sources);
    EXPECT_EQ(AudioClip::liveCount(), clips);
}

TEST_F(AudioSourceTest, ListenerIsCurrentWhileEnabled) {
    auto* listener = SceneObject::Create("ears")->AddComponent<AudioListener>();
    Frames(1);
    EXPECT_EQ(AudioListener::current(), listener);
    Object::Destroy(listener->sceneObject());
    Frames(1);
    EXPECT_EQ(AudioListener::current(), nullptr);
}

TEST_F(AudioSourceTest, FolderSourceLoadsAndRefusesAddressesOutsideIt) {
    auto folder = std::filesystem::temp_directory_path() / "vemt-audio-src";
    std::filesystem::create_directories(folder / "audio");
    auto bytes = Testing::WavBytes(0.5);
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the loader reads it.
    std::ofstream(folder / "audio/a.wav", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                                  static_cast<std::streamsize>(bytes.size()));
    AudioClipLoader::SetClipSource(FolderClipSource(folder));
    Log::SetEcho(false);
    // The "../" address leads back to the very file that loads in the first case, so it is refused
    // for leaving the folder and not for being missing. The absolute one matters because joining
    // an absolute path to a folder with std::filesystem drops the folder.
    struct Case {
        const char* address;
        bool loads;
    } cases[] = {{"audio/a.wav", true}, {"audio/missing.wav", false}, {"../vemt-audio-src/audio/a.wav", false},
                 {"/etc/passwd", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        auto request = AudioClipLoader::LoadAsync(c.address);
        // No frame is run between the call and this check: with a folder source the request is
        // finished on return, failed loads included.
        EXPECT_TRUE(request->isDone());
        EXPECT_EQ(static_cast<bool>(request->clip()), c.loads);
    }
    Log::SetEcho(true);
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace Kelvo

// The audio facade over the UI audio manager.
#include "game/services/AudioCtrl.h"
#include "game/services/AudioDefine.h"
#include "tests/ui/audio/AudioRig.h"

namespace {

using Proj_vemt::AudioCtrl;
using Proj_vemt::AudioDefine;

// Loads a single play-once row for bgMusic, so the facade has one known sound to start.
class AudioCtrlTest : public Framework::Testing::AudioRig {
protected:
    void SetUp() override {
        AudioRig::SetUp();
        clips.Add("Audio/bg.ogg", 5);
        Load({Row(AudioDefine::bgMusic, Framework::VoiceType::Music, Framework::AudioActionType::Once, "Audio/bg.ogg")});
    }
};

TEST_F(AudioCtrlTest, PlayGivesAStoppableHandle) {
    const int handle = AudioCtrl::Instance().PlayMusic(AudioDefine::bgMusic);
    EXPECT_NE(handle, AudioCtrl::NoPlayHandle);
    Frames(2);
    AudioCtrl::Instance().StopAudio(handle);
    Frames(1);
    // The handle from the facade is the one the manager knows, and stopping it reports its end
    // exactly once.
    EXPECT_EQ(Ends(handle), 1);
}

} // namespace

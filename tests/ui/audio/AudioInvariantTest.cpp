// Random runs of plays, stops, pauses, volume changes and frames against
// clips that load at once, late or never. After every frame and at the end:
// volumes stay in 0..1 and follow the global volumes, every GUID ends exactly
// once (after its start, when it started), no node stays busy, and no source
// or clip is left behind.
#include "tests/ui/audio/AudioRig.h"

#include <random>
#include <set>

namespace Framework::Testing {
namespace {

class AudioInvariantTest : public AudioRig {
protected:
    struct Sound {
        int id;
        VoiceType voice;
        AudioActionType kind;
        const char* path;
        float vol;
        int endTime;
    };
    // Ids run from 1 to 8 without gaps, because RandomStep draws them from the table's size. Rows
    // 2 and 8 share a clip, as do 3 and 7; rows that share one must keep the same voice type,
    // since CheckVolumes looks it up by clip.
    const std::vector<Sound> kSounds{
        {1, VoiceType::Music, AudioActionType::Loop, "Audio/Music/loop.ogg", 0.6f, 0},
        {2, VoiceType::Sound, AudioActionType::Once, "Audio/Once/click.ogg", 1, 0},
        {3, VoiceType::Sound, AudioActionType::Once, "Audio/Sound/slow.ogg", 0.9f, 0},
        {4, VoiceType::Music, AudioActionType::Fade, "Audio/Sound/fade.ogg", 1, 0},
        {5, VoiceType::Sound, AudioActionType::LoopFade, "Audio/Sound/loopfade.ogg", 0.5f, 0},
        {6, VoiceType::Sound, AudioActionType::Once, "Audio/Sound/broken.ogg", 1, 0},
        {7, VoiceType::Sound, AudioActionType::Fade, "Audio/Sound/slow.ogg", 0.8f, 9},
        {8, VoiceType::Sound, AudioActionType::Once, "Audio/Once/click.ogg", 1, 1},
    };

    // The delays come from the run's own generator, so a seed fixes the loads as well as the
    // steps. Adding or reordering draws changes all that follows for that seed. The click loads
    // without delay, slow.ogg waits for at least 5, and broken.ogg fails.
    void SetUpRun(std::mt19937& random) {
        auto delay = [&] { return static_cast<int>(random() % 25); };
        clips.Add("audio/music/loop.ogg", 3, delay());
        clips.Add("audio/once/click.ogg", 0.3, 0);
        clips.Add("audio/sound/slow.ogg", 2.5, delay() + 5);
        clips.Add("audio/sound/fade.ogg", 2.2, delay());
        clips.Add("audio/sound/loopfade.ogg", 3.5, delay());
        clips.Fail("audio/sound/broken.ogg");
        std::vector<AudioData> rows;
        for (const auto& s : kSounds) rows.push_back(Row(s.id, s.voice, s.kind, s.path, s.vol, s.endTime));
        Load(rows);
    }

    // Finds the first row whose path turns into this clip address. For a shared clip that need not
    // be the row being played, so use only what such rows have in common: path and voice type.
    const Sound* SoundOfClip(const std::string& address) const {
        for (const auto& s : kSounds) {
            if (AudioHelper::Address(s.path) == address) return &s;
        }
        return nullptr;
    }

    // Checks the live sources against the table and the current global volumes. The ASSERT macros
    // leave only this method, so the caller has to ask HasFatalFailure to stop the run.
    void CheckVolumes() {
        for (Kelvo::AudioSource* source : Sources()) {
            // A source whose removal is already requested can still be listed, and its volume no
            // longer counts.
            if (source->sceneObject()->destroyRequested()) continue;
            SCOPED_TRACE(source->name());
            ASSERT_GE(source->volume(), 0.0f);
            ASSERT_LE(source->volume(), 1.0f);
            // A source still without a clip must not be playing, and there is no row to compare it
            // with.
            if (!source->clip()) {
                ASSERT_FALSE(source->isPlaying());
                continue;
            }
            // Rows that share a clip share its voice type.
            const Sound* sound = SoundOfClip(source->clip()->name());
            ASSERT_NE(sound, nullptr);
            float global = sound->voice == VoiceType::Sound ? GlobalData::SoundGameVolume() : GlobalData::MusicGameVolume();
            // The upper limit comes from the loudest row of the clip. For slow.ogg that is 0.9, so
            // with a global volume of 0.5 no source of it may pass 0.45, apart from rounding.
            float loudest = 0;
            for (const auto& s : kSounds) {
                if (std::string(s.path) == sound->path) loudest = std::max(loudest, s.vol);
            }
            ASSERT_LE(source->volume(), loudest * global + 1e-4f);
            // Fading sources are known by the start of their name and may have any volume up to
            // the limit. Renaming those sources would put them under the exact check below.
            bool fading = source->name().rfind("fade_", 0) == 0 || source->name().rfind("loopFade_", 0) == 0;
            if (!fading) {
                // The source does not tell which row it plays, so any row of the clip may match:
                // slow.ogg at global 0.5 may be at 0.45 or 0.4.
                bool matches = false;
                for (const auto& s : kSounds) {
                    if (std::string(s.path) == sound->path && std::abs(source->volume() - s.vol * global) < 1e-4f)
                        matches = true;
                }
                ASSERT_TRUE(matches) << "volume " << source->volume() << " global " << global;
            }
        }
    }

    // One random action per frame. Of the 16 draws, 14 and 15 do nothing, so some frames pass
    // without a new order.
    void RandomStep(std::mt19937& random, std::vector<int>& guids) {
        UIAudioManager& ui = UIAudioManager::Instance();
        // About one draw in ten is 99, which has no row, so unknown numbers get mixed in with the
        // real ids 1 to 8.
        auto id = [&] { return random() % 10 == 0 ? 99 : static_cast<int>(1 + random() % kSounds.size()); };
        switch (random() % 16) {
        case 0:
        case 1:
        case 2: {
            // Only these GUIDs are kept, for the stop by GUID in case 6. They are not removed when
            // a sound ends, so that stop also hits sounds that are long over.
            for (int guid : ui.Play(AudioCompositeType::Parallel, {id()})) guids.push_back(guid);
            break;
        }
        case 3:
            if (random() % 2 == 0) ui.Play(AudioCompositeType::Sequence, {id(), id(), id()});
            break;
        case 4:
        case 5: ui.Play(AudioCompositeType::Single, {id()}); break;
        case 6:
            if (!guids.empty()) ui.StopParallelAudioByGUID(guids[random() % guids.size()]);
            break;
        case 7: ui.StopParallelNode(static_cast<int>(random() % 3)); break;
        case 8: ui.StopSingleNode(random() % 2 == 0); break;
        case 9:
            if (random() % 4 == 0) ui.StopAll();
            break;
        // Two draws in three resume, so that runs do not spend most of their frames paused.
        case 10: ui.PauseAll(random() % 3 == 0); break;
        case 11: {
            auto voice = random() % 2 ? VoiceType::Music : VoiceType::Sound;
            // Goes slightly past both ends, so the clamping to 0..1 is exercised as well.
            float volume = static_cast<float>(random() % 13) / 10.0f - 0.1f; // -0.1 .. 1.1
            AudioManager::Instance().SetMusicGameVolume(voice, volume);
            break;
        }
        case 12: AudioManager::Instance().SetGameVolume(static_cast<float>(random() % 11) / 10.0f); break;
        case 13:
            if (random() % 8 == 0 && AudioManager::Instance().Listener())
                Kelvo::Object::Destroy(AudioManager::Instance().Listener()->sceneObject());
            AudioManager::Instance().MoveAudioListen(AudioMode::A2D);
            break;
        default: break; // frames only
        }
    }
};

// Each seed is one run: random steps, quiet time, a stop of everything, then the count of events
// and leftovers. SCOPED_TRACE names the seed, which is what is needed to repeat a failure.
TEST_F(AudioInvariantTest, RandomRunsKeepEverySoundAccountedFor) {
    for (unsigned seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        events.clear();
        // GUIDs go on counting from one seed to the next, so the range to check starts after the
        // last one given out.
        firstGuid = AudioActionBase::LastAudioGuid() + 1;
        SetUpRun(random);
        // The previous seed left the global volumes at random values.
        GlobalData::SetSoundGameVolume(1);
        GlobalData::SetMusicGameVolume(1);
        std::vector<int> guids;
        for (int frame = 0; frame < 1200; ++frame) {
            RandomStep(random, guids);
            Frame();
            CheckVolumes();
            if (HasFatalFailure()) return;
        }
        // A sound left paused would not run out, and the wait below would take it for a stuck
        // sequence.
        UIAudioManager::Instance().PauseAll(false);
        // Quiet time: whatever does not loop plays out. A Sequence moves on
        // at least once every few seconds until it is idle.
        UIAudioManager& ui = UIAudioManager::Instance();
        for (int chunk = 0; chunk < 400; ++chunk) {
            AudioCompositeBase* sequence = ui.SequenceNode();
            // A node that is missing or destroyed counts as idle. The pointer is fetched again in
            // each round.
            int before = sequence && !sequence->IsDestroyed() ? sequence->ActionCount() : 0;
            Seconds(4);
            int after = sequence && !sequence->IsDestroyed() ? sequence->ActionCount() : 0;
            if (before == 0) break;
            // Each 4 s round has to shorten the queue. Comparing the counts shows a stuck sequence
            // after one round rather than after all 400.
            ASSERT_LT(after, before) << "the sequence is stuck";
        }
        if (ui.SingleNode() && !ui.SingleNode()->IsDestroyed()) {
            EXPECT_LE(ui.SingleNode()->ActionCount(), 1); // at most a loop
        }
        EXPECT_FALSE(clips.Loading());

        ui.StopAll();
        // Longer than the one-second fade-outs, so that stopped fades also reach their end event.
        Seconds(2);
        int last = AudioActionBase::LastAudioGuid();
        // Looking up a GUID without events gives 0, so a sound that never ended fails the check
        // for exactly one end.
        std::map<int, int> starts, ends;
        std::map<int, std::size_t> startAt, endAt;
        for (std::size_t i = 0; i < events.size(); ++i) {
            auto& count = events[i].start ? starts : ends;
            ++count[events[i].guid];
            (events[i].start ? startAt : endAt)[events[i].guid] = i;
        }
        // Goes through all GUIDs given out in this run, including those of Sequence and Single
        // plays that RandomStep did not keep.
        for (int guid = firstGuid; guid <= last; ++guid) {
            SCOPED_TRACE("guid " + std::to_string(guid));
            ASSERT_EQ(ends[guid], 1);
            ASSERT_LE(starts[guid], 1);
            if (starts[guid] == 1) {
                // Positions in the event list give the order, even for a start and an end within
                // the same frame.
                ASSERT_LT(startAt[guid], endAt[guid]);
            }
        }
        // The set drops duplicates, so a smaller size means that a GUID was handed out twice.
        std::set<int> unique(guids.begin(), guids.end());
        EXPECT_EQ(unique.size(), guids.size());
        // Counted before the cleanup below, which could otherwise hide a source or clip left
        // behind.
        EXPECT_EQ(Kelvo::AudioSource::liveCount(), 0);
        EXPECT_EQ(Kelvo::AudioClip::liveCount(), 0);
        EXPECT_EQ(AudioManager::Instance().NodeCount(), 0);
        AudioManager::Instance().ClearNode();
        clips.Clear();
    }
}

} // namespace
} // namespace Framework::Testing

/*
 * Gives audio tests a fixture that starts every test from the same process-wide state and takes it
 * down in a fixed order. SetUp puts test hooks into static services such as the clip source, the
 * local clock and the event listeners; those hooks capture the fixture, so TearDown has to take
 * them out again. Tests move time only through Frame, Frames or Seconds, which drive the clips,
 * engine, update manager and time module together. What happened is then read from the recorded
 * start and end events, the log lines, and the audio sources found by name in the scene.
 */
#pragma once
// A fixture for the audio managers on a fake clock: the engine on fixed 20 ms
// frames, the TimeModule on a local clock moved by the same 20 ms, clips from
// a test source that answers at once, after some frames, or not at all, and
// the "AudioPlayStart" / "AudioPlayEnd" events recorded.
#include "framework/event/GlobalEventType.h"
#include "framework/event/MsgDispatcher.h"
#include "framework/module/GameFrameEntry.h"
#include "framework/time/TimeModule.h"
#include "framework/update/UpdateManager.h"
#include "data/settings/AppSetting.h"
#include "data/userdata/GlobalData.h"
#include "data/userdata/UserDataPrefs.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/loop/Engine.h"
#include "engine/scene/SceneObject.h"
#include "tests/data/TempDataFolder.h"
#include "tests/engine/audio/WavBytes.h"
#include "ui/audio/AudioHelper.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/AudioPlatformPlayer.h"
#include "ui/audio/SceneAudioManager.h"
#include "ui/audio/UIAudioManager.h"
#include "tests/support/FrameDelayQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace Framework::Testing {

// Clips by address: a length, and how many frames the answer takes (-1: the
// clip does not load).
class TestClips {
public:
    // A delay of 0 answers inside the request itself, a positive one waits for calls to Tick, and
    // a negative one answers with no bytes.
    struct Clip {
        double seconds = 1;
        int delayFrames = 0;
    };
    void Add(const std::string& address, double seconds, int delayFrames = 0) {
        clips_[address] = {seconds, delayFrames};
    }
    // Gives the same answer as an address that was never added; adding it here just makes the
    // intent visible in the test.
    void Fail(const std::string& address) { clips_[address] = {0, -1}; }

    // The returned function holds a pointer to this object, so it must be uninstalled before the
    // object goes. The address is matched exactly, case included: the node tests register
    // "audio/sound.ogg" for a row whose path is "Audio/sound.ogg".
    Kelvo::ClipBytesSource Source() {
        return [this](const std::string& address, Kelvo::ClipBytesCallback done) {
            auto found = clips_.find(address);
            if (found == clips_.end() || found->second.delayFrames < 0) {
                done(std::nullopt);
                return;
            }
            // The callback runs before the request returns, so this path also exercises callers
            // that are answered while they are still asking.
            if (found->second.delayFrames == 0) {
                done(Kelvo::Testing::WavBytes(found->second.seconds));
                return;
            }
            // Length and callback are stored with the load, so a later Add or Fail for the same
            // address does not change a load already under way.
            pending_.Push(Pending{found->second.delayFrames, found->second.seconds, std::move(done)});
        };
    }
    // One frame passes for the loads under way.
    void Tick() {
        pending_.Tick([](Pending& load) { load.done(Kelvo::Testing::WavBytes(load.seconds)); });
    }
    // Only delayed loads count here, as failing and immediate ones are answered without entering
    // the queue.
    bool Loading() const { return !pending_.Empty(); }
    void Clear() {
        clips_.clear();
        pending_.Clear();
    }

private:
    // Source fills this by position, so a change in the member order must be made there too.
    struct Pending {
        int frames;
        double seconds;
        Kelvo::ClipBytesCallback done;
    };
    std::map<std::string, Clip> clips_;
    ::Testing::FrameDelayQueue<Pending> pending_;
};

// Records what the audio system asks of the platform's effect player.
class RecordingPlatform : public AudioPlatformPlayer {
public:
    void PreloadEffect(const std::string& paths) override { calls.push_back("preload " + paths); }
    // The call is recorded even when it is refused. With answer at 5 two plays return 5 and 6;
    // with answer at 0 it stays 0, because the increment is skipped.
    int PlayEffect(const std::string& path, bool, float, float, float gain) override {
        calls.push_back("play " + path);
        lastGain = gain;
        return answer == 0 ? 0 : answer++;
    }
    void StopEffect(int soundId) override { calls.push_back("stop " + std::to_string(soundId)); }
    // Only the value is kept: volume changes do not appear in calls, so their order against plays
    // and stops cannot be read there.
    void SetEffectsVolume(float volume) override { effectsVolume = volume; }
    void End() override { calls.push_back("end"); }

    int answer = 0; // the next sound id; 0: the platform plays nothing
    // Both values start below any real volume, which tells "never set" apart from "set to 0".
    float lastGain = -1;
    float effectsVolume = -1;
    std::vector<std::string> calls;
};

class AudioRig : public ::testing::Test {
protected:
    // In milliseconds, the unit in which Frame adds its 20.
    static constexpr std::int64_t kNoon = 1'798'632'000'000;

    // The order matters: the audio driver is chosen before the device opens (a driver already set
    // in the environment wins), the clock is in place before the time module starts, and the
    // preferences are initialized before volumes are stored in them.
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        Kelvo::Log::SetEcho(false);
        // Everything that is not an error lands in infos, warnings included.
        logListener_ = Kelvo::Log::AddListener([this](Kelvo::LogLevel level, std::string_view text) {
            if (level == Kelvo::LogLevel::Error) errors.emplace_back(text);
            else infos.emplace_back(text);
        });
        Kelvo::Engine::Reset();
        Kelvo::Time::setFixedStep(0.02);
        ASSERT_TRUE(Kelvo::AudioDevice::Open());
        MsgDispatcher::ClearEvent();
        TimeModule::ResetClassState();
        // Reads the member at each call, so adding to now is enough to move the module's clock.
        TimeModule::SetLocalClock([this] { return now; });
        time = &GameFrameEntry::GetModule<TimeModule>();
        // The module may already be initialized, so only the start step runs unconditionally.
        if (!time->IsInitialized) time->OnModuleInit({});
        time->OnModuleStart();
        Kelvo::AudioClipLoader::SetClipSource(Kelvo::DecodingClipSource(clips.Source()));
        AppSetting::UseNewRes = false;
        TempDataFolder();
        UserDataPrefs::Release();
        UserDataPrefs::OnInit(); // the global volumes are stored there
        GlobalData::SetSoundGameVolume(1);
        GlobalData::SetMusicGameVolume(1);
        // Starts and ends go into one list in order of arrival, which lets tests compare order as
        // well as counts.
        MsgDispatcher::AddEventListener(GlobalEventType::AudioPlayStart, MsgDispatcher::EventHandler([this](const EventArgs* a) {
            events.push_back({true, a->at(0).Get<int>()});
        }));
        MsgDispatcher::AddEventListener(GlobalEventType::AudioPlayEnd, MsgDispatcher::EventHandler([this](const EventArgs* a) {
            events.push_back({false, a->at(0).Get<int>()});
        }));
        // GUIDs are not reset between tests, so expectations count from here: if the last one was
        // 41, the first action of this test is 42 and the second 43.
        firstGuid = AudioActionBase::LastAudioGuid() + 1;
    }

    // The managers go first, and two frames then run while the clip source, clock and time module
    // are still in place, since Frame needs all of them. Only after that are the hooks removed.
    void TearDown() override {
        AudioManager::Instance().Destroy();
        SceneAudioManager::Instance().Destroy();
        Frames(2);
        AudioManager::SetPlatformPlayer(nullptr);
        AudioManager::SetAssetLocator({});
        AudioManager::SetTableReader({});
        AudioManager::SetUICameraSource({});
        clips.Clear();
        Kelvo::AudioClipLoader::SetClipSource({});
        GameFrameEntry::ShutdownModule<TimeModule>();
        TimeModule::SetLocalClock({});
        MsgDispatcher::ClearEvent();
        UpdateManager::DestroyInstance();
        UserDataPrefs::Release();
        Kelvo::Engine::Reset();
        Kelvo::Log::RemoveListener(logListener_);
        Kelvo::Log::SetEcho(true);
    }

    // ---- frames -----------------------------------------------------------------
    void Frame() {
        // The clock moves first, so code run in this frame sees the new time, and clips are
        // answered before the engine frame, which can already use them.
        now += 20;
        clips.Tick();
        Kelvo::Engine::RunFrame();
        UpdateManager::Instance().Update();
        time->OnModuleUpdate(0.02f, 0.02f);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // Fifty frames make a second, and adding 0.5 rounds to the nearest frame: 1.2 gives 60.5, cut
    // to 60 frames.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 50 + 0.5)); }

    // ---- table ------------------------------------------------------------------
    static AudioData Row(int id, VoiceType voice, AudioActionType kind, std::string path, float vol = 1,
                         int endTime = 0, int startTime = 0) {
        AudioData row;
        row.id = id;
        row.VoiceType = voice;
        row.Atype = 1;
        row.Ptype = static_cast<int>(kind);
        // The end time comes before the start time in the arguments: Row(7, ..., path, 1, 9) means
        // volume 1, end time 9 and start time 0.
        row.StartTime = startTime;
        row.EndTime = endTime;
        row.Vol = vol;
        row.ResPath = std::move(path);
        return row;
    }
    void Load(const std::vector<AudioData>& rows) { AudioManager::Instance().InitAudioManager(rows); }

    // ---- looking at sounds ----------------------------------------------------
    // Every source under "AudioRoot" (and under extra, when given).
    std::vector<Kelvo::AudioSource*> Sources(Kelvo::SceneObject* extra = nullptr) const {
        // Sources whose object is already marked for destruction are included; SourceOf filters
        // those out. A missing root is skipped, so the list is simply empty without one.
        std::vector<Kelvo::AudioSource*> found;
        for (Kelvo::SceneObject* root : {AudioManager::Instance().AudioRoot(), extra}) {
            if (!root) continue;
            root->ForEachInTree([&](Kelvo::SceneObject& object) {
                if (auto* source = object.GetComponent<Kelvo::AudioSource>()) found.push_back(source);
            });
        }
        return found;
    }
    // The source of the action with this GUID, or null.
    Kelvo::AudioSource* SourceOf(int guid) const {
        for (auto* source : Sources()) {
            // The GUID is the part of the name after the last underscore. Comparing that whole
            // part keeps GUID 2 from matching a name that ends in "_12".
            const std::string& name = source->name();
            if (!source->sceneObject()->destroyRequested() &&
                name.substr(name.rfind('_') + 1) == std::to_string(guid))
                return source;
        }
        return nullptr;
    }
    int Count(bool start, int guid) const {
        int n = 0;
        for (const auto& e : events) n += e.start == start && e.guid == guid ? 1 : 0;
        return n;
    }
    int Starts(int guid) const { return Count(true, guid); }
    int Ends(int guid) const { return Count(false, guid); }
    bool Logged(const std::vector<std::string>& lines, const std::string& part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    struct Event {
        bool start;
        int guid;
    };
    std::int64_t now = kNoon;
    TimeModule* time = nullptr;
    TestClips clips;
    std::vector<Event> events;
    std::vector<std::string> errors;
    std::vector<std::string> infos;
    int firstGuid = 0;

private:
    int logListener_ = 0;
};

} // namespace Framework::Testing

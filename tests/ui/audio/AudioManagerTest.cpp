// The manager's lifecycle: the listener comes back after the UI goes, the
// platform player ends after the nodes, the UI front starts over after
// Destroy, and the 3D front parents its sounds under the target.
#include "tests/ui/audio/AudioRig.h"

namespace Framework::Testing {
namespace {

using AudioManagerTest = AudioRig;

TEST_F(AudioManagerTest, ListenerSitsUnderTheUICameraAndIsMadeAgainAfterTheUIGoes) {
    Kelvo::SceneObject* camera = Kelvo::SceneObject::Create("UICamera");
    // The lambda holds an ObjectRef instead of the raw pointer because it is called again after
    // the camera is destroyed. It then has to give null, and the new listener gets no parent.
    Kelvo::ObjectRef<Kelvo::SceneObject> cameraRef = camera;
    AudioManager::SetUICameraSource([cameraRef] { return cameraRef.get(); });
    AudioManager& audio = AudioManager::Instance();
    audio.MoveAudioListen(AudioMode::A2D);
    ASSERT_NE(audio.Listener(), nullptr);
    EXPECT_EQ(audio.Listener()->sceneObject()->parent(), camera);
    EXPECT_EQ(audio.Listener()->name(), "AudioListener");

    Kelvo::Object::Destroy(camera); // the UI module shuts down with its canvas
    // The destruction takes effect with the frame; only then is the listener expected to be gone
    // along with its parent.
    Frame();
    EXPECT_EQ(audio.Listener(), nullptr);
    audio.MoveAudioListen(AudioMode::A2D);
    ASSERT_NE(audio.Listener(), nullptr);
    EXPECT_EQ(audio.Listener()->sceneObject()->parent(), nullptr);
}

// The playing sound must be stopped with its id 5 while the platform player can still take the
// call. The order of the last two recorded calls shows this.
TEST_F(AudioManagerTest, DestroyClearsNodesBeforeThePlatformPlayerEnds) {
    auto platform = std::make_shared<RecordingPlatform>();
    platform->answer = 5;
    AudioManager::SetPlatformPlayer(platform);
    clips.Add("audio/once/coin.ogg", 2);
    Load({Row(1, VoiceType::Sound, AudioActionType::Once, "Audio/Once/coin.ogg")});
    int guid = UIAudioManager::Instance().Play(AudioCompositeType::Parallel, {1}).front();
    Frame();
    AudioManager::Instance().Destroy();
    ASSERT_GE(platform->calls.size(), 2u);
    EXPECT_EQ(platform->calls[platform->calls.size() - 2], "stop 5");
    EXPECT_EQ(platform->calls.back(), "end");
    EXPECT_EQ(Ends(guid), 1);
    EXPECT_EQ(AudioManager::Instance().NodeCount(), 0);
    EXPECT_FALSE(AudioManager::Instance().IsAudioDataLoaded());
    // The root object and the sources need a frame to disappear, whereas the node count and the
    // loaded rows are checked right after Destroy.
    Frame();
    EXPECT_EQ(AudioManager::Instance().AudioRoot(), nullptr);
    EXPECT_EQ(Kelvo::AudioSource::liveCount(), 0);
    EXPECT_EQ(UIAudioManager::Instance().ParallelNode(), nullptr);
}

// Something plays on each of the three nodes, so nodes are still to be stopped when the first end
// event tears the manager down. StopAll must cope with nodes that vanish while it works.
TEST_F(AudioManagerTest, DestroyFromAnEndListenerDuringStopAllIsSafe) {
    clips.Add("audio/loop.ogg", 1);
    clips.Add("audio/once.ogg", 1);
    Load({Row(1, VoiceType::Music, AudioActionType::Loop, "Audio/loop.ogg"),
          Row(2, VoiceType::Sound, AudioActionType::Once, "Audio/once.ogg")});
    UIAudioManager::Instance().Play(AudioCompositeType::Parallel, {1});
    UIAudioManager::Instance().Play(AudioCompositeType::Sequence, {2});
    UIAudioManager::Instance().Play(AudioCompositeType::Single, {2});
    Frames(2);
    int destroyed = 0;
    MsgDispatcher::AddEventListener(GlobalEventType::AudioPlayEnd, MsgDispatcher::EventHandler([&](const EventArgs*) {
        // The count goes up before Destroy runs. Destroy ends further sounds and so may call this
        // listener again, and those calls must not start a second Destroy.
        if (destroyed++ == 0) AudioManager::Instance().Destroy();
    }));
    UIAudioManager::Instance().StopAll();
    Frames(2);
    // How many end events arrive depends on how far StopAll had come, so only the first one is
    // required.
    EXPECT_GE(destroyed, 1);
    EXPECT_EQ(AudioManager::Instance().NodeCount(), 0);
    EXPECT_EQ(Kelvo::AudioSource::liveCount(), 0);
}

// Here only the UI front goes and the manager stays. Its nodes must go too, as a loop without an
// end of its own would otherwise play on.
TEST_F(AudioManagerTest, DestroyingTheUIFrontAloneStopsItsLoop) {
    clips.Add("audio/loop.ogg", 1);
    Load({Row(1, VoiceType::Music, AudioActionType::Loop, "Audio/loop.ogg")});
    const int guid = UIAudioManager::Instance().Play(AudioCompositeType::Parallel, {1}).front();
    Frames(2);
    ASSERT_NE(SourceOf(guid), nullptr);
    UIAudioManager::Destroy();
    Frames(2);
    EXPECT_EQ(Ends(guid), 1);
    EXPECT_EQ(SourceOf(guid), nullptr);
    EXPECT_EQ(AudioManager::Instance().NodeCount(), 0);
}

// The front must notice that the node it used was cleared and make a new one. Playing on the old
// node would give no start event.
TEST_F(AudioManagerTest, ClearedNodesAreMadeAgainOnTheNextPlay) {
    clips.Add("audio/a.ogg", 1);
    Load({Row(1, VoiceType::Sound, AudioActionType::Once, "Audio/a.ogg")});
    UIAudioManager::Instance().Play(AudioCompositeType::Parallel, {1});
    AudioManager::Instance().ClearNode();
    // The row is loaded again after the clearing, before the next Play looks it up.
    Load({Row(1, VoiceType::Sound, AudioActionType::Once, "Audio/a.ogg")});
    int guid = UIAudioManager::Instance().Play(AudioCompositeType::Parallel, {1}).front();
    Frame();
    EXPECT_EQ(Starts(guid), 1);
    EXPECT_FALSE(UIAudioManager::Instance().ParallelNode()->IsDestroyed());
}

TEST_F(AudioManagerTest, SceneSoundsSitUnderTheirTargetAndGoWithIt) {
    clips.Add("audio/a.ogg", 5);
    Load({Row(1, VoiceType::Sound, AudioActionType::Loop, "Audio/a.ogg")});
    Kelvo::SceneObject* target = Kelvo::SceneObject::Create("plate");
    // The GUID is not kept here, so the check below uses firstGuid, the first one this test gives
    // out.
    SceneAudioManager::Instance().Play(AudioCompositeType::Parallel, target, {1});
    Frame();
    ASSERT_EQ(Sources(target).size(), 1u);
    EXPECT_EQ(Sources(target).front()->sceneObject()->parent(), target);
    // A Loop does not end by itself, so the single end event can only come from losing the target.
    Kelvo::Object::Destroy(target);
    Frames(2);
    EXPECT_EQ(Ends(firstGuid), 1); // its source went with the target
    EXPECT_EQ(Kelvo::AudioSource::liveCount(), 0);
}

} // namespace
} // namespace Framework::Testing

#pragma once
// Kelvo::AudioSource — plays one clip on the mixer: volume, loop, pause, mute,
// and a playback time that can be read and set.
//
// The time is the source's own clock, advanced by the frame clock (unscaled:
// a paused game does not bend sounds) in Update; the mixer only renders. So
// headless and fixed-step runs see exactly the times a device would, and a
// source whose mixer channel could not be had still ends on time.
// A source that reaches the end of a clip without loop stops and its time
// goes back to 0.
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

#include <memory>

struct Mix_Chunk;

namespace Kelvo {

class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    // ---- Clip ---------------------------------------------------------------
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Stops what plays; a null clip lets the old one go.
    void setClip(std::shared_ptr<AudioClip> clip);

    // ---- Playback -------------------------------------------------------------
    // From time(); restarts a source that already plays. Nothing without clip.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Plays and is not paused.
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }

    // Seconds into the clip; set clamps into the clip and seeks when playing.
    float time() const { return time_; }
    void setTime(float seconds);

    // ---- Mix --------------------------------------------------------------------
    // 0..1 (clamped).
    float volume() const { return volume_; }
    void setVolume(float volume);
    bool mute() const { return mute_; }
    void setMute(bool mute);
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    // 0 flat, 1 fully positional; stored for the 3D mix.
    float spatialBlend() const { return spatialBlend_; }
    void setSpatialBlend(float blend);
    float dopplerLevel() const { return dopplerLevel_; }
    void setDopplerLevel(float level) { dopplerLevel_ = level < 0 ? 0 : level; }

    // Sources alive in the process (tests, the debugger).
    static int liveCount();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // (Re)starts the mixer channel at from (seconds); the mixer repeats the
    // clip itself when it loops from the start.
    void StartChannel(float from);
    void ReleaseChannel();
    void ApplyVolume();

    std::shared_ptr<AudioClip> clip_;
    Mix_Chunk* view_ = nullptr; // owned view into the clip's bytes
    int channel_ = -1;
    bool viewLoops_ = false;    // the channel repeats the whole clip itself
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0;
    float volume_ = 1;
    bool mute_ = false;
    bool loop_ = false;
    float spatialBlend_ = 0;
    float dopplerLevel_ = 1;
};

} // namespace Kelvo

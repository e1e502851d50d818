/*
 * Looping playback that needs no timing of its own: the volume is fixed when the source starts,
 * updates do nothing, and a stop finishes at once without a fade.
 */
#pragma once
// AudioLoopAction — loops its clip until stopped.
#include "ui/audio/AudioActionBase.h"

namespace Framework {

class AudioLoopAction : public AudioActionBase {
public:
    using AudioActionBase::AudioActionBase;

protected:
    const char* SourcePrefix() const override { return "loop_"; }
    bool Loops() const override { return true; }
    float StartVolume(float rowVolume, float settingVolume) const override { return rowVolume * settingVolume; }
    void OnStop() override { Finish(); }
    void OnUpdate() override {}
};

} // namespace Framework

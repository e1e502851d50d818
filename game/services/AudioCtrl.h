#pragma once
// AudioCtrl — plays and stops the game's sounds by id; the button sound also
// vibrates.

namespace Proj_vemt {

class AudioCtrl {
public:
    // Returned when nothing started (an id missing from the sound table).
    static constexpr int NoPlayHandle = -1;

    static AudioCtrl& Instance();

    int PLayClip(int id);
    int PlayMusic(int id);
    void StopAudio(int playHandle);
    void PlayVibrative();

private:
    AudioCtrl() = default;
};

} // namespace Proj_vemt

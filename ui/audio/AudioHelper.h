#pragma once
// AudioHelper — sources and clips for the sound actions: makes and destroys
// audio sources, loads clips by table path and lets them go.
#include "engine/audio/AudioClip.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Kelvo {
class AudioSource;
class SceneObject;
} // namespace Kelvo

namespace Framework {

class AudioHelper {
public:
    // From min up to but excluding max, none of excluded; 0 when every value
    // is taken.
    static int RandomId(int min, int max, const std::vector<int>& excluded);

    // A new object named name under parent carrying a source that does not
    // play yet; null without parent.
    static Kelvo::AudioSource* CreateAudioSource(Kelvo::SceneObject* parent, const std::string& name);
    // Stops the source, lets its clip go and destroys its object.
    static void DestroyAudioSource(Kelvo::AudioSource* source);

    // Loads the clip of a table path; done gets it, or null when it does not
    // load. done may run at once or on a later frame, always on the main thread.
    using ClipCallback = std::function<void(std::shared_ptr<Kelvo::AudioClip>)>;
    static void LoadAudioClip(const std::string& resPath, ClipCallback done);
    static void UnLoadAudioClip(const std::string& resPath);

    // The loader address of a table path: lower case.
    static std::string Address(const std::string& resPath);
};

} // namespace Framework

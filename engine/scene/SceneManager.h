#pragma once
// Kelvo::SceneManager — scenes by name, loaded single (every other scene but
// the DontDestroyOnLoad one is unloaded first) or additive.
//
// Loads never happen in the middle of a frame: LoadScene takes effect at the
// start of the next frame; LoadSceneAsync reads and parses the scene on the
// next frame (progress 0.9), then activates it at the start of the first
// frame after that on which allowSceneActivation is true (progress 1, isDone).
// Scene text comes from the scene source (a folder now, bundles later); by
// default "<packaged>/Scenes/<name>.scene.json" (Paths::packagedDataPath).
// Scenes built by code can be registered under a name.
#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/io/TextSource.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Kelvo {

class Scene;

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    // scene name -> scene text (see Template.h for the format).
    static void SetSceneSource(TextSource source);
    // A scene made by code, loadable by name like one from the source; the
    // objects the builder creates go to that scene.
    static void RegisterSceneBuilder(std::string name, std::function<void(Scene&)> build);

    static std::shared_ptr<Scene> GetActiveScene();
    static bool SetActiveScene(const std::shared_ptr<Scene>& scene);
    static std::shared_ptr<Scene> GetSceneByName(std::string_view name);
    static int sceneCount(); // loaded scenes, DontDestroyOnLoad not counted
    static std::shared_ptr<Scene> GetSceneAt(int index);
    // The scene objects go to when DontDestroyOnLoad; never unloaded.
    static std::shared_ptr<Scene> DontDestroyOnLoadScene();
    // An empty loaded scene, made now.
    static std::shared_ptr<Scene> CreateScene(std::string name);

    static void LoadScene(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string name);

    static Event<Scene&, LoadSceneMode>& sceneLoaded();
    static Event<Scene&>& sceneUnloaded();
    static Event<Scene&, Scene&>& activeSceneChanged();

    // ---- Engine side ----------------------------------------------------------------
    // Applies pending loads; the frame loop calls it once per frame, first.
    static void Tick();
    // Where SceneObject::Create puts a new root: the scene a builder is
    // filling while it runs, else the active scene.
    static Scene* SceneForNewObjects();
    // Tears down every scene, the DontDestroyOnLoad one included, and forgets
    // pending loads; sources and builders stay (shutdown, tests).
    static void Reset();
};

} // namespace Kelvo

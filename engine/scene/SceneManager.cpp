/*
 * Keeps the list of loaded scenes and a first-in, first-out queue of load and unload requests that
 * Tick works through. The public load calls only queue a Request; Work then takes it through Read,
 * which finds a builder or parses the text, and Activate, which makes the scene, fills it and
 * raises the loaded event. All of it shares the single ManagerState behind S(), with no locking.
 * Hooks and event callbacks run in the middle of these steps and may call back in, so loops here
 * go over copies or handles.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Paths.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateBuilder.h"

#include <algorithm>
#include <deque>
#include <map>

namespace Kelvo {

// The scene manager's helpers below change what only it may change.
struct SceneAccess {
    static void MarkUnloaded(Scene& scene) { scene.loaded_ = false; }
};

namespace {

struct Request {
    enum class Kind { Load, LoadAsync, Unload };
    Request(Kind kind, std::string name, LoadSceneMode mode, std::shared_ptr<AsyncOperation> operation)
        : kind(kind), name(std::move(name)), mode(mode), operation(std::move(operation)), frame(Time::frameCount()) {}
    Kind kind;
    std::string name;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> operation;
    std::int64_t frame;           // requested in / read in
    bool read = false;            // the scene text has been read and parsed
    std::optional<Json> objects;  // parsed scene objects
    bool built = false;           // made by a registered builder
};

// scenes is in the order scenes were added, and its front is the fallback active scene. keep is
// never put in that list, which is why a Single load, a lookup by name and sceneCount all pass it
// by.
struct ManagerState {
    TextSource source;
    std::map<std::string, std::function<void(Scene&)>, std::less<>> builders;
    std::vector<std::shared_ptr<Scene>> scenes;
    std::shared_ptr<Scene> active;
    std::shared_ptr<Scene> keep; // DontDestroyOnLoad
    Scene* filling = nullptr;    // scene a builder is filling
    std::deque<Request> requests;
    Event<Scene&, LoadSceneMode> loaded;
    Event<Scene&> unloaded;
    Event<Scene&, Scene&> activeChanged;
};

ManagerState& S() {
    static ManagerState state;
    return state;
}

void TearDownRoots(Scene& scene) {
    Lifecycle::WalkScope walk;
    // Handles rather than raw pointers, because the hooks of one root may destroy another; that
    // one then reads as null and is skipped. The WalkScope holds the memory until the loop is
    // over.
    std::vector<ObjectRef<SceneObject>> roots;
    for (SceneObject* root : scene.GetRootSceneObjects()) roots.emplace_back(root);
    for (auto& root : roots) {
        if (root) Lifecycle::TearDown(*root);
    }
}

// Reads and parses the scene text; false (and an error line) when missing or bad.
bool Read(Request& request) {
    auto& s = S();
    request.read = true;
    // A registered builder wins over scene text of the same name, and the source is then not asked
    // at all.
    if (s.builders.count(request.name)) {
        request.built = true;
        return true;
    }
    if (!s.source) s.source = FolderSource(std::filesystem::path(Paths::packagedDataPath()) / "Scenes", ".scene.json");
    auto text = s.source(request.name);
    if (!text) {
        Log::Error("Scene '" + request.name + "' couldn't be loaded: it is not in the scene source");
        return false;
    }
    auto json = JsonText::Parse(*text, "scene " + request.name);
    if (!json) return false;
    // A document that is not an object yields end(), so it fails the same test as one without the
    // key.
    auto objects = json->is_object() ? json->find("objects") : json->end();
    if (objects == json->end() || !objects->is_array()) {
        Log::Error("Scene '" + request.name + "' has no \"objects\" array");
        return false;
    }
    request.objects = std::move(*objects);
    return true;
}

// Hooks run while the scene still counts as loaded and is still listed; the unloaded event comes
// after it has left both. The caller must pass its own shared_ptr, not an element of S().scenes:
// the erase would change or destroy that element, and scene is still used afterwards.
void Unload(const std::shared_ptr<Scene>& scene) {
    auto& s = S();
    TearDownRoots(*scene);
    SceneAccess::MarkUnloaded(*scene);
    std::erase(s.scenes, scene);
    if (s.active == scene) s.active = s.scenes.empty() ? nullptr : s.scenes.front();
    s.unloaded.Invoke(*scene);
}

void Activate(Request& request) {
    auto& s = S();
    if (request.mode == LoadSceneMode::Single) {
        // Unload erases from s.scenes, so the loop needs a copy, which also keeps each scene alive
        // through its event. Read has already succeeded by now, so a missing or malformed scene
        // text leaves the old scenes loaded.
        auto old = s.scenes;
        for (auto& scene : old) Unload(scene);
    }
    auto scene = std::make_shared<Scene>(request.name);
    s.scenes.push_back(scene);
    // Made active before it is filled, so hooks that run during a Single load already see the new
    // scene as the active one.
    if (request.mode == LoadSceneMode::Single || !s.active) SceneManager::SetActiveScene(scene);
    if (request.built) {
        Lifecycle::WalkScope walk;
        std::vector<ObjectRef<SceneObject>> roots;
        {
            // The inner block ends the BuildScope before SyncTree, since no hooks fire while one
            // is alive. The builder can thus finish all its roots before any Awake runs. The outer
            // WalkScope keeps memory in place while the hooks run, and the handles skip roots that
            // an earlier root's hooks destroyed.
            Lifecycle::BuildScope build;
            s.filling = scene.get();
            s.builders[request.name](*scene);
            s.filling = nullptr;
            for (SceneObject* root : scene->GetRootSceneObjects()) roots.emplace_back(root);
        }
        for (auto& root : roots) {
            if (root) Lifecycle::SyncTree(*root);
        }
    } else if (request.objects) {
        TemplateBuilder::BuildScene(*request.objects, *scene, request.name);
    }
    s.loaded.Invoke(*scene, request.mode);
}

// Works the front request; false when it has to wait for a later frame.
bool Work(Request& request) {
    std::int64_t now = Time::frameCount();
    switch (request.kind) {
    case Request::Kind::Load:
        if (Read(request)) Activate(request);
        return true;
    case Request::Kind::Unload:
        if (auto scene = SceneManager::GetSceneByName(request.name)) Unload(scene);
        else Log::Warning("Scene '" + request.name + "' is not loaded; nothing to unload");
        request.operation->Finish();
        return true;
    case Request::Kind::LoadAsync:
        // Takes at least two ticks. Queued in frame 10, it is read in frame 11, which restamps
        // frame to 11 and returns false; frame 12 is the first that can activate it, if activation
        // is allowed.
        if (!request.read) {
            if (request.frame >= now) return false;
            if (!Read(request)) {
                // A failed read finishes the operation too, so code waiting on it is released;
                // completion alone does not prove the scene was loaded.
                request.operation->Finish();
                return true;
            }
            request.frame = now;
            request.operation->SetProgress(0.9f);
            return false;
        }
        if (request.frame >= now || !request.operation->allowSceneActivation()) return false;
        Activate(request);
        request.operation->Finish();
        return true;
    }
    return true;
}

} // namespace

void SceneManager::SetSceneSource(TextSource source) { S().source = std::move(source); }

void SceneManager::RegisterSceneBuilder(std::string name, std::function<void(Scene&)> build) {
    S().builders[std::move(name)] = std::move(build);
}

std::shared_ptr<Scene> SceneManager::GetActiveScene() {
    auto& s = S();
    // Never returns null: with nothing loaded it creates an empty scene, which SceneForNewObjects
    // relies on when it dereferences the result.
    if (!s.active) {
        if (s.scenes.empty()) s.scenes.push_back(std::make_shared<Scene>("Untitled"));
        s.active = s.scenes.front();
    }
    return s.active;
}

bool SceneManager::SetActiveScene(const std::shared_ptr<Scene>& scene) {
    auto& s = S();
    // The keep scene can't become active, so new roots don't land there by default. Choosing the
    // scene that is already active succeeds without an event.
    if (!scene || !scene->isLoaded() || scene == s.keep) return false;
    if (scene == s.active) return true;
    auto previous = s.active;
    s.active = scene;
    // Raised after the switch, so callbacks asking for the active scene get the new one; without a
    // previous scene there is no event.
    if (previous) s.activeChanged.Invoke(*previous, *scene);
    return true;
}

std::shared_ptr<Scene> SceneManager::GetSceneByName(std::string_view name) {
    // With duplicate names the earliest added scene is found, and so it is the one an unload by
    // name removes.
    for (auto& scene : S().scenes) {
        if (scene->name() == name) return scene;
    }
    return nullptr;
}

int SceneManager::sceneCount() { return static_cast<int>(S().scenes.size()); }

std::shared_ptr<Scene> SceneManager::GetSceneAt(int index) {
    auto& scenes = S().scenes;
    if (index < 0 || index >= static_cast<int>(scenes.size())) return nullptr;
    return scenes[static_cast<size_t>(index)];
}

std::shared_ptr<Scene> SceneManager::DontDestroyOnLoadScene() {
    auto& s = S();
    if (!s.keep) s.keep = std::make_shared<Scene>("DontDestroyOnLoad");
    return s.keep;
}

std::shared_ptr<Scene> SceneManager::CreateScene(std::string name) {
    auto scene = std::make_shared<Scene>(std::move(name));
    S().scenes.push_back(scene);
    return scene;
}

void SceneManager::LoadScene(std::string name, LoadSceneMode mode) {
    // No operation is attached, so the Load case in Work must not touch that pointer.
    S().requests.emplace_back(Request::Kind::Load, std::move(name), mode, nullptr);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string name, LoadSceneMode mode) {
    auto operation = std::make_shared<AsyncOperation>();
    S().requests.emplace_back(Request::Kind::LoadAsync, std::move(name), mode, operation);
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string name) {
    auto operation = std::make_shared<AsyncOperation>();
    S().requests.emplace_back(Request::Kind::Unload, std::move(name), LoadSceneMode::Single, operation);
    return operation;
}

Event<Scene&, LoadSceneMode>& SceneManager::sceneLoaded() { return S().loaded; }
Event<Scene&>& SceneManager::sceneUnloaded() { return S().unloaded; }
Event<Scene&, Scene&>& SceneManager::activeSceneChanged() { return S().activeChanged; }

Scene* SceneManager::SceneForNewObjects() {
    auto& s = S();
    return s.filling ? s.filling : GetActiveScene().get();
}

void SceneManager::Tick() {
    auto& requests = S().requests;
    // A request's callbacks may queue more; they wait for the next frame
    // only if they are asynchronous.
    while (!requests.empty()) {
        // Taken out of the queue before the work starts, so callbacks can add to or clear the
        // queue without touching the request in hand.
        Request request = std::move(requests.front());
        requests.pop_front();
        if (!Work(request)) {
            // A waiting request goes back to the front and ends the tick, which keeps requests in
            // order. An async load held by allowSceneActivation therefore also holds up everything
            // queued behind it.
            requests.push_front(std::move(request));
            return;
        }
    }
}

void SceneManager::Reset() {
    auto& s = S();
    s.requests.clear();
    // Teardown hooks may change s.scenes, so the loop runs over a copy with the keep scene added
    // last. Unlike Unload, this raises no unloaded event.
    auto scenes = s.scenes;
    if (s.keep) scenes.push_back(s.keep);
    for (auto& scene : scenes) {
        TearDownRoots(*scene);
        SceneAccess::MarkUnloaded(*scene);
    }
    s.scenes.clear();
    s.active.reset();
    s.keep.reset();
    Lifecycle::Reset();
}

} // namespace Kelvo

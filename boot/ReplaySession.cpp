/*
 * Connects a replay script or an input recorder to the engine for one run. The constructor loads
 * the script, seeds the random sources and hooks the player to frame starts and the recorder to
 * SDL events; the destructor takes the hooks off again. While the script plays, the player calls
 * the static checks, which read the live screens, texts and save files. ExitCode turns the
 * player's result into that of the process.
 */
#include "boot/ReplaySession.h"

#include "boot/GameControls.h"
#include "framework/module/GameFrameEntry.h"
#include "framework/random/RandomHelper.h"
#include "data/files/FileCipher.h"
#include "debugger/gui/ImGuiLayer.h"
#include "engine/loop/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Text.h"
#include "ui/framework/UIModule.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace Framework {

ReplaySession::ReplaySession(const Kelvo::LaunchOptions& options, std::uint32_t windowId) {
    if (!options.replayPath.empty()) {
        std::string error;
        auto script = Kelvo::ReplayScript::Load(options.replayPath, &error);
        if (!script) {
            Kelvo::Log::Error("[Replay] " + options.replayPath + ": " + error);
            ready_ = false;
            // Leaves before any player, recorder or hook exists; ready() then tells the caller not
            // to run.
            return;
        }
        // The game's draws start from one seed, and the board's own sequence
        // too, so the plates of every level are the same each run.
        RandomHelper::Seed(kReplaySeed);
        Proj_vemt::GameControls::SeedBoard(kReplaySeed);
        const std::string shots = options.shotsDir.empty() ? "." : options.shotsDir;
        Kelvo::ReplayPlayer::Checks checks{IsScreenOpen, IsTextShown, SavedValue, IsObjectShown, LabelText};
        player_ = std::make_unique<Kelvo::ReplayPlayer>(std::move(*script), shots, std::move(checks), windowId);
        // Which buttons the scripts tap (tools/e2e-coverage reads these; the
        // test run asks for it).
        if (!options.clicksPath.empty())
            clickHook_ = Kelvo::EventSystem::clickDelivered().Add([path = options.clicksPath](Kelvo::SceneObject& object) {
                // Opened for appending at each click and closed again at once, so earlier lines
                // are kept and each line is written out without waiting for the run to end.
                std::ofstream(path, std::ios::app) << ClickedPath(object) << '\n';
            });
    }
    if (!options.recordPath.empty()) recorder_ = std::make_unique<Kelvo::ReplayRecorder>(options.recordPath);
    // The hooks capture this, so the session must stay in place while they are registered.
    if (player_) frameHook_ = Kelvo::Engine::frameStarting().Add([this] { player_->Step(); });
    if (recorder_)
        eventHook_ = Kelvo::Engine::sdlEvent().Add([this](const SDL_Event& event) { recorder_->Observe(event); });
}

// Each id is still 0 when its hook was never added, and only the others are removed. Without this
// the engine's events would call into a destroyed session.
ReplaySession::~ReplaySession() {
    if (frameHook_) Kelvo::Engine::frameStarting().Remove(frameHook_);
    if (eventHook_) Kelvo::Engine::sdlEvent().Remove(eventHook_);
    if (clickHook_) Kelvo::EventSystem::clickDelivered().Remove(clickHook_);
}

// The player is told of the end before it is asked for its result. A passed script, or no script,
// keeps runCode; a failed one gives 1, and so does one that neither passed nor failed, which is
// logged here because it had not finished.
int ReplaySession::ExitCode(int runCode) const {
    if (player_) player_->Ended();
    if (!player_ || player_->passed()) return runCode;
    if (!player_->failed()) Kelvo::Log::Error("[Replay] FAILED: the run ended before the script did");
    return 1;
}

namespace {

// The screens hide parts by scaling them to nothing; those objects stay active.
bool ScaledToNothing(const Kelvo::Transform& transform) {
    // The lossy scale includes the parents, so an object under a parent scaled to zero counts as
    // hidden too. Zero on one of x or y is enough; z is not looked at.
    const glm::vec3 scale = transform.lossyScale();
    return scale.x == 0.0f || scale.y == 0.0f;
}

// The screen of that class once it has finished opening; null before.
std::shared_ptr<BaseUI> OpenScreen(const std::string& screenClass) {
    const auto* ui = GameFrameEntry::HaveModule<UIModule>();
    auto screen = ui ? ui->GetUI(screenClass) : nullptr;
    return screen && screen->State() == UIState::Open ? screen : nullptr;
}

// The object at path under the open screen; null for a screen not open or a path it lacks.
const Kelvo::Transform* ScreenObject(const std::string& screenClass, const std::string& path) {
    const auto screen = OpenScreen(screenClass);
    return screen && screen->gameObject ? screen->gameObject->transform()->Find(path) : nullptr;
}

bool Shown(const Kelvo::Transform& object) {
    return object.sceneObject()->activeInHierarchy() && !ScaledToNothing(object);
}

} // namespace

bool ReplaySession::IsScreenOpen(const std::string& screenClass) { return OpenScreen(screenClass) != nullptr; }

// Climbs from the clicked object, adding names in front, until it meets a screen's own object. For
// btnStart under root under "HomeUI(Clone)" the path grows from "btnStart" to "root/btnStart",
// then "HomeUI" is found as a screen and its UIPath goes in front.
std::string ReplaySession::ClickedPath(Kelvo::SceneObject& object) {
    const auto* ui = GameFrameEntry::HaveModule<UIModule>();
    std::string path;
    for (Kelvo::SceneObject* at = &object; at; at = at->parent()) {
        std::string name = at->name();
        // Drops the 7 characters of "(Clone)" for the screen lookup only; the path keeps the full
        // name.
        if (name.ends_with("(Clone)")) name.resize(name.size() - 7);
        const auto screen = ui ? ui->GetUI(name) : nullptr;
        // The object itself is compared, since an ordinary object may bear the name of a screen.
        if (screen && screen->gameObject.get() == at) return screen->UIPath() + " " + (path.empty() ? "." : path);
        path = path.empty() ? at->name() : at->name() + "/" + path;
    }
    return "- " + path;
}

std::optional<bool> ReplaySession::IsObjectShown(const std::string& screenClass, const std::string& path) {
    const Kelvo::Transform* found = ScreenObject(screenClass, path);
    // No value means the object was not found, which differs from false, found but hidden.
    if (!found) return std::nullopt;
    return Shown(*found);
}

std::optional<std::string> ReplaySession::LabelText(const std::string& screenClass, const std::string& path) {
    const Kelvo::Transform* found = ScreenObject(screenClass, path);
    const auto* label = found ? found->sceneObject()->GetComponent<Kelvo::Text>() : nullptr;
    // Tests run from left to right: a label implies that found is not null, so it can be
    // dereferenced here.
    if (!label || !label->enabled() || !Shown(*found)) return std::nullopt;
    return label->text;
}

bool ReplaySession::IsTextShown(const std::string& text) {
    for (const Kelvo::Text* shown : Kelvo::SceneObject::FindObjectsOfType<Kelvo::Text>()) {
        if (ScaledToNothing(*shown->transform())) continue;
        if (shown->enabled() && shown->text.find(text) != std::string::npos) return true;
    }
    // The debugger's overlay draws its texts itself.
    return Debugger::ImGuiLayer::IsTextShown(text);
}

// Walks the parsed JSON one key part at a time. With {"a":{"b":[5]}} the key "a.b.0" goes through
// the object a to the array b and its element 0, and returns "5". An empty key has no parts and
// returns the whole document.
std::optional<std::string> ReplaySession::SavedValue(const std::string& file, const std::string& key) {
    std::string name = file;
    if (name.size() > 4 && name.ends_with(".txt")) name.resize(name.size() - 4);
    std::string text = FileCipher::ReadDataFile(name, true);
    if (text.empty()) text = FileCipher::ReadDataFile(name, false);
    // Exceptions are off, so an empty or malformed text gives a discarded value and the function
    // returns none.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) return std::nullopt;
    const nlohmann::json* node = &root;
    std::istringstream path(key);
    for (std::string part; std::getline(path, part, '.');) {
        if (node->is_object() && node->contains(part)) {
            // Only the pointer moves; the nodes belong to root, which lives until the result is
            // copied out.
            node = &(*node)[part];
        } else if (node->is_array() && !part.empty() && part.size() < 10 && part.find_first_not_of("0123456789") == std::string::npos &&
                   std::stoul(part) < node->size()) {
            node = &(*node)[std::stoul(part)];
        } else {
            return std::nullopt;
        }
    }
    return node->is_string() ? node->get<std::string>() : node->dump();
}

} // namespace Framework

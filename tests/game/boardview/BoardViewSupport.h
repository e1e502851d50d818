#pragma once
// Shared by the board view suites: the game scene read from content/scenes,
// plates and foods built by the board's own art code (the same code the
// bundled templates are made from), a frame pump on a fixed step, the error
// lines of the run, and pointer drags fed through the engine's input
// injection the way a player's finger would.
#include "framework/event/MsgDispatcher.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/TextSource.h"
#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/boardview/FoodArt.h"
#include "game/boardview/OperationControl.h"
#include "game/boardview/ParInistance.h"
#include "game/boardview/PlaneControl.h"
#include "tests/support/ErrorLines.h"
#include "ui/input/InputManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <glm/geometric.hpp>
#include <memory>
#include <string>
#include <vector>

namespace Proj_vemt::test {

inline BoardAssets BuiltAssets() {
    BoardAssets assets;
    assets.loadTemplate = [](const std::string& name, BoardAssets::Done done) {
        done(name == "Plate" ? FoodArt::BuildPlate(nullptr) : FoodArt::BuildDoublePlate(nullptr));
    };
    assets.spawnFood = [](int type, BoardAssets::Done done) { done(FoodArt::BuildFood(type, nullptr)); };
    return assets;
}

// Counts the sends of one event while alive.
class EventCount {
public:
    explicit EventCount(std::string name) : name_(std::move(name)) {
        Framework::MsgDispatcher::AddEventListener(name_, handler_);
    }
    ~EventCount() { Framework::MsgDispatcher::RemoveEventListener(name_, handler_); }
    int count() const { return *count_; }

private:
    std::string name_;
    std::shared_ptr<int> count_ = std::make_shared<int>(0);
    Framework::MsgDispatcher::EventHandler handler_{[count = count_](const Framework::EventArgs*) { ++*count; }};
};

class BoardViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        Kelvo::Engine::Reset();
        Kelvo::Time::setFixedStep(0.02);
        Kelvo::SceneManager::SetSceneSource(
            Kelvo::FolderSource(std::string(VEMT_SOURCE_DIR) + "/content/scenes", ".scene"));
        errors = std::make_unique<::Testing::ErrorLines>();
    }
    void TearDown() override {
        OperationControl::I().UnhookInput();
        OperationControl::I().dotLineList.clear();
        OperationControl::I().hooks = {};
        control.reset();
        errors.reset();
        Kelvo::Engine::Reset();
        Kelvo::SceneManager::SetSceneSource(nullptr);
    }

    // The game scene with a board bound to it, optionally with other assets.
    void Open(BoardAssets assets = BuiltAssets()) {
        Kelvo::SceneManager::LoadScene("GameScene");
        Frames(1);
        holder = ParInistance::Instance();
        ASSERT_TRUE(holder->Table && holder->refreshPar) << "the scene's holder is set";
        control = std::make_unique<PlaneControl>(random, std::move(assets));
        control->InitPlace(holder->Table.get(), holder->refreshPar.get());
        control->hooks.clean = [this](int type) { cleaned.push_back(type); };
        control->hooks.checkPass = [this] { ++passChecks; };
        control->hooks.openRevive = [this] { ++revives; };
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Kelvo::Engine::RunFrame();
    }
    void PlayOut() {
        for (int i = 0; i < 600 && control->isMove; ++i) Frames(1);
        Frames(40); // removals outlast the last flight
    }
    Kelvo::Transform* ReadyHolder(int i) const { return holder->refreshPar->GetChild(i); }

public:
    // ---- touch -------------------------------------------------------------------
    static glm::vec2 ScreenOf(glm::vec3 world) {
        const glm::vec3 screen = Kelvo::Camera::main()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    // Where a finger must be for the plate it drags to float over `cell`:
    // the plate hangs half a unit left of the finger's point on the drag
    // surface and is dropped along the view ray.
    glm::vec2 FingerOver(Cell cell) const {
        const glm::vec3 target = control->CellTransform(cell)->position();
        const glm::vec3 view = glm::normalize(target - Kelvo::Camera::main()->transform()->position());
        const glm::vec3 above = target - view * ((OperationControl::I().dragHeight - target.y) / -view.y);
        const float surface = Kelvo::SceneObject::Find("Board/DragPlane")->transform()->position().y;
        return ScreenOf({above.x + 0.5f, surface, above.z});
    }
    // Press on `from`, glide to `to` in a few frames, release there.
    static void Drag(glm::vec2 from, glm::vec2 to, std::function<void()> whileHeld = {}) {
        Kelvo::Input::InjectPointerDown(from);
        Frames(1);
        for (int step = 1; step <= 6; ++step) {
            Kelvo::Input::InjectPointerMove(glm::mix(from, to, static_cast<float>(step) / 6.0f));
            Frames(1);
        }
        Frames(1); // held still: a hold
        if (whileHeld) whileHeld();
        Kelvo::Input::InjectPointerUp(to);
        Frames(1);
    }
    static void Tap(glm::vec2 at) {
        Kelvo::Input::InjectPointerDown(at);
        Frames(1);
        Kelvo::Input::InjectPointerUp(at);
        Frames(1);
    }
protected:
    // The touch control listening, as the start-game procedure sets it up.
    void HookTouch(int level = 2) {
        Framework::InputManager::Instance();
        OperationControl::I().hooks.curLevel = [level] { return level; };
        OperationControl::I().HookInput();
        Frames(1);
    }

    SeededRandom random{7};
    ParInistance* holder = nullptr;
    std::unique_ptr<PlaneControl> control;
    std::unique_ptr<::Testing::ErrorLines> errors;
    std::vector<int> cleaned;
    int passChecks = 0;
    int revives = 0;
};

} // namespace Proj_vemt::test

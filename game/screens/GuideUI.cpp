#include "game/screens/GuideUI.h"

#include "framework/event/GlobalEventType.h"
#include "framework/event/MsgDispatcher.h"
#include "data/helpers/ExtensionMethods.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/tween/UITweens.h"
#include "game/board/PlaneBoard.h"
#include "game/boardview/ParInistance.h"
#include "game/boardview/PlaneControl.h"
#include "game/config/GameEventType.h"
#include "game/level/LevelControl.h"
#include "game/screens/GuideLine.h"
#include "game/screens/ScreenArt.h"
#include "game/screens/ScreenVisibility.h"
#include "game/utility/UtilityHelper.h"
#include "ui/framework/UIModule.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Proj_vemt::UI::MainMenu {

using Framework::MsgDispatcher;

namespace {

// Positions in the screen's plane are anchored positions: layout owns a
// rectangle's local position.
void MoveTo(Kelvo::SceneObject* object, glm::vec2 at) {
    if (auto* rect = object ? object->GetComponent<Kelvo::RectTransform>() : nullptr) rect->setAnchoredPosition(at);
}

void Turn(Kelvo::SceneObject* object, float degrees) {
    if (object) object->transform()->setLocalEulerAngles({0, 0, degrees});
}

// The cell's object and the ready slot's, when the board has them.
Kelvo::Transform* CellOf(Cell cell) {
    PlaneControl* board = PlaneControl::Instance();
    return board && PlaneBoard::IsInside(cell) ? board->CellTransform(cell) : nullptr;
}

Kelvo::Transform* SlotOf(int slot) {
    Kelvo::Transform* ready = PlaneControl::Instance() ? ParInistance::Instance()->refreshPar.get() : nullptr;
    return ready && slot < ready->childCount() ? ready->GetChild(slot) : nullptr;
}

} // namespace

GuideUI::GuideUI() {
    UINode = Framework::EUINode::UIWindow;
    OpenAnim = Framework::EUIAnim::None;
    CloseAnim = Framework::EUIAnim::None;
}

void GuideUI::SetUp() {
    ScreenArt::Apply(gameObject.get());
    if (auto* banner = Get<Kelvo::RectTransform>("txtGuide1")) bannerHeight = banner->sizeDelta().y;
    LevelControl& level = LevelControl::I();
    if (!level.isGuideStart) {
        ShowFirstStep();
        level.isGuideStart = true;
    }
    MsgDispatcher::AddEventListener(GlobalEventType::StartGuide, {this, &GuideUI::OnStartGuide});
    MsgDispatcher::AddEventListener(GlobalEventType::NextGuide, {this, &GuideUI::OnNextGuide});
    MsgDispatcher::AddEventListener(GlobalEventType::EndGuide, {this, &GuideUI::OnEndGuide});
    MsgDispatcher::AddEventListener(GlobalEventType::LevelChange, {this, &GuideUI::OnLevelChange});
    MsgDispatcher::AddEventListener(Framework::GlobalEventType::OpenUI, {this, &GuideUI::OnScreensChanged});
    MsgDispatcher::AddEventListener(Framework::GlobalEventType::CloseUI, {this, &GuideUI::OnScreensChanged});
    HangBanners();
}

void GuideUI::Dispose() {
    BaseUI::Dispose();
    MsgDispatcher::RemoveEventListener(GlobalEventType::NextGuide, {this, &GuideUI::OnNextGuide});
    MsgDispatcher::RemoveEventListener(GlobalEventType::EndGuide, {this, &GuideUI::OnEndGuide});
    MsgDispatcher::RemoveEventListener(GlobalEventType::StartGuide, {this, &GuideUI::OnStartGuide});
    MsgDispatcher::RemoveEventListener(GlobalEventType::LevelChange, {this, &GuideUI::OnLevelChange});
    MsgDispatcher::RemoveEventListener(Framework::GlobalEventType::OpenUI, {this, &GuideUI::OnScreensChanged});
    MsgDispatcher::RemoveEventListener(Framework::GlobalEventType::CloseUI, {this, &GuideUI::OnScreensChanged});
    StopHand();
}

// ---- events ----------------------------------------------------------------------------

void GuideUI::OnStartGuide(const Framework::EventArgs*) { ShowFirstStep(); }

void GuideUI::OnNextGuide(const Framework::EventArgs*) {
    if (stepShown >= 2 || LevelControl::I().isGuideEnd) return;
    Show(Get("objHand"), false);
    StopHand();
    Show(Get("txtGuide1"), false);
    Show(Get("txtGuide2"), true);
    ClearLines();
    Place(secondStep);
    stepShown = 2;
}

void GuideUI::OnEndGuide(const Framework::EventArgs*) { End(); }

// The HUD under the guide may be swapped (the combo HUD of a test build).
void GuideUI::OnScreensChanged(const Framework::EventArgs*) { HangBanners(); }

void GuideUI::OnLevelChange(const Framework::EventArgs*) {
    const LevelControl& level = LevelControl::I();
    if (level.CurLevel() != 1) {
        End();
        return;
    }
    // A challenge run plays on level 1's board: the tutorial waits, hidden,
    // and shows again when level 1 comes back.
    Show(gameObject.get(), !level.isChallengeRun);
    // Level 1 started again (a restart, or the end of a challenge run) deals
    // its first plates anew and counts its first drop again: so does the guide.
    if (!level.isChallengeRun) RestartSteps();
}

void GuideUI::RestartSteps() {
    if (stepShown == 0) return;
    StopHand();
    ClearLines();
    stepShown = 0;
    ShowFirstStep();
}

void GuideUI::End() {
    LevelControl::I().isGuideEnd = true;
    CloseSelf();
}

// ---- drawing ------------------------------------------------------------------------------

// The banners hang between the level HUD's side buttons, above the board.
// The combo HUD of a test build fills that band with its combo bar, and the
// board's top edge lies right under it: there they hang between the board's
// nearest row and the ready plates, as tall as that gap allows.
void GuideUI::HangBanners() {
    constexpr float betweenSideButtons = -225, margin = 4;
    const bool comboHud = UtilityHelper::UIModule().GetUI("GameMainUI") != nullptr;
    const std::optional<Band> gap = comboHud ? std::optional(GapAboveReadyPlates()) : std::nullopt;
    const float anchorY = rectTransform ? rectTransform->rect().height * 0.5f : 0; // the banners hang from the top
    for (const char* banner : {"txtGuide1", "txtGuide2"}) {
        auto* rect = Get<Kelvo::RectTransform>(banner);
        if (!rect) continue;
        const float height = gap ? std::min(bannerHeight, gap->top - gap->bottom - 2 * margin) : bannerHeight;
        rect->setSizeDelta({rect->sizeDelta().x, height});
        rect->setAnchoredPosition({0, gap ? (gap->top + gap->bottom) * 0.5f - anchorY : betweenSideButtons});
    }
}

GuideUI::Band GuideUI::GapAboveReadyPlates() const {
    // Before the board is built: where the gap lies in the design window.
    if (!CellOf({0, 0}) || !SlotOf(0)) return Band{-307, -236};
    const auto at = [this](Cell cell) { return ToGuide(CellOf(cell)->position()); };
    // The row nearest the plates, half a row's step below its centres, and
    // the plates, each about a cell wide.
    const int last = PlaneBoard::row - 1;
    const int nearest = at({last, 0}).y < at({0, 0}).y ? last : 0;
    const int next = nearest == 0 ? 1 : last - 1;
    const glm::vec2 centre = at({nearest, 0});
    const float halfStep = std::abs(at({next, 0}).y - centre.y) * 0.5f;
    const float halfPlate = std::abs(at({nearest, 1}).x - centre.x) * 0.5f;
    Kelvo::Transform* ready = ParInistance::Instance()->refreshPar.get();
    float platesTop = -std::numeric_limits<float>::infinity();
    for (int slot = 0; slot < ready->childCount(); ++slot)
        platesTop = std::max(platesTop, ToGuide(ready->GetChild(slot)->position()).y + halfPlate);
    return Band{platesTop, centre.y - halfStep};
}

void GuideUI::ShowFirstStep() {
    if (stepShown > 0 || LevelControl::I().isGuideEnd) return;
    Show(Get("txtGuide1"), true);
    Show(Get("txtGuide2"), false);
    Place(firstStep);
    stepShown = 1;
}

void GuideUI::StopHand() {
    if (handTween && handTween->IsActive()) handTween->Kill(false);
    handTween.reset();
}

void GuideUI::ClearLines() {
    Kelvo::SceneObject* lines = Get("objLines");
    if (!lines) return;
    Kelvo::Transform* parent = lines->transform();
    for (int i = parent->childCount() - 1; i >= 0; --i) Kelvo::Object::DestroyImmediate(parent->GetChild(i)->sceneObject());
}

void GuideUI::Place(const Step& step) {
    Kelvo::Transform* cell = CellOf(step.cell);
    Kelvo::Transform* slot = SlotOf(step.slot);
    const glm::vec3 cellWorld = cell ? cell->position() : glm::vec3(0);
    const glm::vec2 target = cell ? ToGuide(cellWorld) : glm::vec2(0);
    const glm::vec3 slotWorld = slot ? slot->position() : glm::vec3(0);
    const GuideLine line(ToGuide(GuideLine::StartWorldPoint(slotWorld, cellWorld)), target);
    const float turn = step.turnSign * line.Angle();

    Kelvo::SceneObject* dot = Get("imgLine");
    Kelvo::SceneObject* lines = Get("objLines");
    Turn(dot, turn);
    if (dot && lines) {
        for (const glm::vec2 at : line.Dots()) {
            Kelvo::SceneObject* copy = Kelvo::Object::Instantiate(*dot, lines->transform());
            copy->SetActive(true);
            MoveTo(copy, at);
            ScreenArt::Apply(copy); // the dot's atlas may still be on its way to the original
        }
    }
    if (Kelvo::SceneObject* arrow = Get("objAr")) {
        MoveTo(arrow, target);
        Turn(arrow, turn);
        arrow->transform()->setLocalScale({1, -1, 1});
    }
    auto* hand = Get<Kelvo::RectTransform>("objHand");
    if (!hand) return;
    MoveTo(hand->sceneObject(), line.start() + step.handLead * line.direction());
    Show(hand->sceneObject(), true);
    StopHand();
    handTween = Kelvo::UITweens::DOAnchorPos(*hand, target, handTime);
    handTween->SetLoops(handLoops, Kelvo::LoopType::Restart);
}

glm::vec2 GuideUI::ToGuide(glm::vec3 world) const {
    Kelvo::Camera* camera = Kelvo::Camera::main();
    Kelvo::RectTransform* rect = rectTransform.get();
    if (!camera || !rect) return {0, 0};
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    auto& module = UtilityHelper::UIModule();
    const Kelvo::Canvas* canvas = module.Canvas();
    const Kelvo::Camera* uiCamera =
        canvas && canvas->renderMode != Kelvo::RenderMode::ScreenSpaceOverlay ? module.UICamera() : nullptr;
    glm::vec2 local{0, 0};
    Kelvo::RectTransform::ScreenPointToLocalPointInRectangle(*rect, {screen.x, screen.y}, uiCamera, local);
    return local;
}

} // namespace Proj_vemt::UI::MainMenu

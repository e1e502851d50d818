/*
 * Keeps one food choice per plate slot in GMDic and turns the choices into a plate on the board.
 * SetChooseItem writes to the slot last picked through ChooseIndex, and CreateGMPlane reads all
 * slots at once, leaving the choices in place for another plate.
 */
#include "game/features/GMControl.h"

#include "framework/log/CLog.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "game/board/Element.h"
#include "game/boardview/PlaneControl.h"

namespace Proj_vemt {

GMControl& GMControl::I() {
    // The dereference below relies on Awake having set instance by the time AddComponent returns.
    if (!instance) Kelvo::SceneObject::Create("Singleton")->AddComponent<GMControl>();
    return *instance;
}

GMControl::~GMControl() {
    // A duplicate destroyed by Awake must not clear the pointer to the surviving instance.
    if (instance == this) instance = nullptr;
}

void GMControl::Awake() {
    if (instance && instance != this) {
        Kelvo::Object::Destroy(sceneObject());
        return;
    }
    instance = this;
    Kelvo::Object::DontDestroyOnLoad(sceneObject());
    Start();
}

void GMControl::Start() {
    // try_emplace leaves a slot that already has a food untouched, so running Start again loses no
    // choice.
    for (int slot = 0; slot < Element::itemNum; ++slot) GMDic.try_emplace(slot, 0);
}

void GMControl::Clean() {
    GMDic.clear();
    for (int slot = 0; slot < Element::itemNum; ++slot) GMDic[slot] = 0;
}

void GMControl::SetChooseItem(int foodId, int colorIndex) {
    GMDic[ChooseIndex] = foodId;
    if (onChooseItem) onChooseItem(colorIndex);
}

bool GMControl::CreateGMPlane() {
    PlaneControl* board = PlaneControl::Instance();
    if (!board) {
        Framework::CLog::Warning("GMControl: no board to put the plate on");
        return false;
    }
    ElementItems items{};
    // ChooseIndex is not range-checked when a food is stored, so keys outside the plate are
    // skipped here.
    for (const auto& [slot, food] : GMDic)
        if (slot >= 0 && slot < Element::itemNum) items[slot] = food;
    // A plate of the chosen foods, new like every ready plate.
    return board->ShowCustomReady(0, Element::MakeSingle(items));
}

} // namespace Proj_vemt

/*
 * Counts frames after the scene is built and, at two fixed counts, hands a ready plate to
 * PlaneControl.
 */
#include "game/board/BoardDemo.h"

#include "app/framework/log/CLog.h"
#include "engine/scene/SceneObject.h"
#include "game/board/BoardScene.h"

#include <string>

namespace Proj_vemt {

void BoardDemo::Build() {
    const BoardScene::Parts parts = BoardScene::Build();
    auto* demo = Kelvo::SceneObject::Create("BoardDemo")->AddComponent<BoardDemo>();
    demo->control = std::make_unique<PlaneControl>(demo->random);
    demo->control->InitPlace(parts.Table, parts.refreshPar);
    demo->control->InitReadyPlane(1, {});
}

void BoardDemo::Place(int readyIndex, Cell cell) {
    const auto& ready = control->ReadyElement();
    // An index past the end of the ready list is ignored without a log entry; only a refused
    // placement logs.
    if (readyIndex >= static_cast<int>(ready.size())) return;
    if (!control->PutIn(ready[readyIndex], cell))
        Framework::CLog::Error("BoardDemo: could not place ready plate " + std::to_string(readyIndex));
}

void BoardDemo::Update() {
    // Two placements a moment apart: the second one's foods hop into the first.
    ++frame;
    // The exact comparisons make each placement run once. Cells {2, 1} and {2, 2} are side by side
    // in row 2.
    if (frame == 10) Place(0, {2, 1});
    if (frame == 30) Place(1, {2, 2});
}

} // namespace Proj_vemt

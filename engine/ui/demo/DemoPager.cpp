/*
 * Keeps one page active at a time by switching the others off against a wrapped index.
 */
#include "engine/ui/demo/DemoPager.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"

namespace Kelvo {

void DemoPager::SetPages(std::vector<SceneObject*> shown) {
    pages.assign(shown.begin(), shown.end());
    ShowPage(0);
}

void DemoPager::ShowPage(std::size_t index) {
    if (pages.empty()) return;
    // Wraps past the end: with 2 pages and current 1, Tab asks for 2 and gets 0.
    current = index % pages.size();
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (SceneObject* page = pages[i].get()) page->SetActive(i == current);
}

void DemoPager::Update() {
    if (Input::GetKeyDown(KeyCode::Tab)) ShowPage(current + 1);
}

} // namespace Kelvo

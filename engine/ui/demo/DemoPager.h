#pragma once
// Kelvo::DemoPager — turns the pages of the UI showcase: Tab shows the next
// page and hides the others, from the last back to the first.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace Kelvo {

class SceneObject;

class DemoPager final : public Component {
public:
    void SetPages(std::vector<SceneObject*> pages);
    void ShowPage(std::size_t index);
    std::size_t CurrentPage() const { return current; }

protected:
    void Update() override;

private:
    std::vector<ObjectRef<SceneObject>> pages;
    std::size_t current = 0;
};

} // namespace Kelvo

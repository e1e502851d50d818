#pragma once
// PanelPop — how the game's pop-up panels come and go: the panel grows from
// half size to full in 0.2 s (OutBack) when a screen sets up, and shrinks to
// nothing in 0.3 s (InBack) before the screen closes. The tweens target the
// panel's transform, so a destroyed panel stops them.
#include "engine/tween/TweenTypes.h"

#include <functional>

namespace Kelvo {
class SceneObject;
}
namespace Framework {
class BaseUI;
}

namespace Proj_vemt::UI::MainMenu {

class PanelPop {
public:
    static constexpr float popInTime = 0.2f;
    static constexpr float popOutTime = 0.3f;

    // Null, and done not called, when there is no panel.
    static Kelvo::TweenPtr In(Kelvo::SceneObject* panel, std::function<void()> done = {});
    // Without a panel done runs at once, so the screen still closes.
    static Kelvo::TweenPtr Out(Kelvo::SceneObject* panel, std::function<void()> done);
    // Out, then the screen closes itself; a screen closed meanwhile by
    // another road (all screens closed at once) is not touched again.
    static Kelvo::TweenPtr OutAndClose(Framework::BaseUI& screen, Kelvo::SceneObject* panel);
};

} // namespace Proj_vemt::UI::MainMenu

#pragma once
// ScreenListeners<Screen> — the event listeners a screen binds to its own
// member handlers, kept so that all of them go together when it closes.
#include "framework/event/MsgDispatcher.h"

#include <utility>
#include <vector>

namespace Proj_vemt::UI::MainMenu {

template <class Screen> class ScreenListeners {
public:
    using Handler = void (Screen::*)(const Framework::EventArgs*);

    void Listen(Screen* screen, const char* name, Handler handler) {
        Framework::MsgDispatcher::AddEventListener(name, Framework::MsgDispatcher::EventHandler(screen, handler));
        bound.emplace_back(name, handler);
    }
    void RemoveAll(Screen* screen) {
        for (const auto& [name, handler] : bound)
            Framework::MsgDispatcher::RemoveEventListener(name, Framework::MsgDispatcher::EventHandler(screen, handler));
        bound.clear();
    }

private:
    std::vector<std::pair<const char*, Handler>> bound;
};

} // namespace Proj_vemt::UI::MainMenu

#pragma once
// GameDebugger — puts the in-game debugger into the app: its scene object
// (kept across scene loads) and the start-game procedure's test functions,
// which become buttons of its "GM" window. Whether the overlay shows is the
// debugger's decision (a test build, `--dev` on the desktop, or the test
// gesture where the platform allows GM).
namespace Framework {

class GameDebugger {
public:
    static void Install();
};

} // namespace Framework

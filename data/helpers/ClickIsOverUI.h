#pragma once
// ClickIsOverUI — whether a screen point lies over a user-interface element.
// The UI layer answers through the pointer test it installs; without one
// (no event system) every point counts as over the interface, so a touch is
// never taken for a touch of the board by mistake.
#include <functional>

namespace Framework {

class ClickIsOverUI {
public:
    using PointerTest = std::function<bool(float x, float y)>;

    static ClickIsOverUI& Instance();

    bool IsPointerOverUIObject(float x, float y) const { return test_ ? test_(x, y) : true; }
    void SetPointerTest(PointerTest test) { test_ = std::move(test); }

private:
    PointerTest test_;
};

} // namespace Framework

#pragma once
// IControl — what the game logic module calls on a feature control.

namespace Framework {

class IControl {
public:
    virtual ~IControl() = default;

    // The control's own switch for its per-frame work; the module calls
    // Updata whatever its value.
    bool ActiveUpdate = true;

    // Once, after the data managers exist.
    virtual void OnInit() = 0;
    // Every frame (the spelling is the interface's own).
    virtual void Updata(float elapseSeconds, float realElapseSeconds) = 0;
    // When the module shuts down.
    virtual void OnDispose() = 0;

    virtual const char* ControlName() const = 0;
};

} // namespace Framework

#pragma once
// InputManager — raw pointer and key input for the game world, polled once
// per frame apart from the interface's event system (a press on a button
// reaches these listeners too; listeners that must ignore the interface
// check that themselves).
//
//   one finger / left mouse   begin, move, hold, end, click (within MoveStep)
//   two or more fingers       multi-touch move, hold, end; pinch as scale
//   wheel                     scale with the raw wheel value
//   keys                      down, up, and the held keys after each key event
//
// Phones take the touch path, everything else the mouse path (UseTouchInput).
// Listeners are class-wide and go through Instance, which makes the manager
// on first use. Main thread only.
#include "framework/core/Delegate.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Component.h"
#include "ui/input/MulTouchData.h"
#include "ui/input/MulticastList.h"

#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

namespace Framework {

class InputManager : public Kelvo::Component {
public:
    using MulTouchList = std::shared_ptr<const std::vector<MulTouchData>>;
    using OnTouchHandle = Delegate<float, float>;
    using OnTouchDebugHandle = Delegate<const std::string&>;
    using OnMulTouchHandle = Delegate<int, MulTouchList>;
    using OnMulTouchEndHandle = Delegate<>;
    using OnScaleHandle = Delegate<float>;
    using OnKeyHandle = Delegate<Kelvo::KeyCode>;
    using OnKeyHoldHandle = Delegate<const std::vector<Kelvo::KeyCode>&>;

    // Click radius in screen pixels: a release strictly closer is a click.
    static inline int MoveStep = 50;
#if defined(__ANDROID__)
    static inline bool UseTouchInput = true;
#else
    static inline bool UseTouchInput = false;
#endif

    static InputManager& Instance();

    // ---- listeners -----------------------------------------------------------
    static void AddTouchBeginListener(OnTouchHandle handler) { Instance().onTouchBegin.Add(std::move(handler)); }
    static void RemoveTouchBeginListener(const OnTouchHandle& handler) { Instance().onTouchBegin.Remove(handler); }
    static void AddTouchMoveListener(OnTouchHandle handler) { Instance().onTouchMove.Add(std::move(handler)); }
    static void RemoveTouchMoveListener(const OnTouchHandle& handler) { Instance().onTouchMove.Remove(handler); }
    static void AddTouchHoldListener(OnTouchHandle handler) { Instance().onTouchHold.Add(std::move(handler)); }
    static void RemoveTouchHoldListener(const OnTouchHandle& handler) { Instance().onTouchHold.Remove(handler); }
    static void AddTouchEndListener(OnTouchHandle handler) { Instance().onTouchEnd.Add(std::move(handler)); }
    static void RemoveTouchEndListener(const OnTouchHandle& handler) { Instance().onTouchEnd.Remove(handler); }
    static void AddClickListener(OnTouchHandle handler) { Instance().onTouchClick.Add(std::move(handler)); }
    static void RemoveClickListener(const OnTouchHandle& handler) { Instance().onTouchClick.Remove(handler); }
    // Accepted, never raised.
    static void AddTouchDebugListener(OnTouchDebugHandle handler) { Instance().onTouchDebug.Add(std::move(handler)); }
    static void RemoveTouchDebugListener(const OnTouchDebugHandle& handler) { Instance().onTouchDebug.Remove(handler); }
    static void AddMulTouchBeginListener(OnMulTouchHandle handler) { Instance().onMulTouchBegin.Add(std::move(handler)); }
    static void RemoveMulTouchBeginListener(const OnMulTouchHandle& handler) { Instance().onMulTouchBegin.Remove(handler); }
    static void AddMulTouchMoveListener(OnMulTouchHandle handler) { Instance().onMulTouchMove.Add(std::move(handler)); }
    static void RemoveMulTouchMoveListener(const OnMulTouchHandle& handler) { Instance().onMulTouchMove.Remove(handler); }
    static void AddMulTouchHoldListener(OnMulTouchHandle handler) { Instance().onMulTouchHold.Add(std::move(handler)); }
    static void RemoveMulTouchHoldListener(const OnMulTouchHandle& handler) { Instance().onMulTouchHold.Remove(handler); }
    static void AddMulTouchEndListener(OnMulTouchEndHandle handler) { Instance().onMulTouchEnd.Add(std::move(handler)); }
    static void RemoveMulTouchEndListener(const OnMulTouchEndHandle& handler) { Instance().onMulTouchEnd.Remove(handler); }
    static void AddScaleListener(OnScaleHandle handler) { Instance().onScale.Add(std::move(handler)); }
    static void RemoveScaleListener(const OnScaleHandle& handler) { Instance().onScale.Remove(handler); }
    static void AddKeyDownListener(OnKeyHandle handler) { Instance().onKeyDown.Add(std::move(handler)); }
    static void RemoveKeyDownListener(const OnKeyHandle& handler) { Instance().onKeyDown.Remove(handler); }
    static void AddKeyUpListener(OnKeyHandle handler) { Instance().onKeyUp.Add(std::move(handler)); }
    static void RemoveKeyUpListener(const OnKeyHandle& handler) { Instance().onKeyUp.Remove(handler); }
    static void AddKeyHoldListener(OnKeyHoldHandle handler) { Instance().onKeyHold.Add(std::move(handler)); }
    static void RemoveKeyHoldListener(const OnKeyHoldHandle& handler) { Instance().onKeyHold.Remove(handler); }

    // ---- state -----------------------------------------------------------------
    float MouseX() const { return mouseX; }
    float MouseY() const { return mouseY; }
    int MulTouchLen() const { return touchCount; }
    float ScaleDelta() const { return scaleDelta; }

    // ---- steps -------------------------------------------------------------------
    // The per-frame poll: touch or mouse path by platform.
    void CheckTouch();
    void GetTouchInput();
    // One interface event: a key going down or up (key None: not a key event).
    void OnKeyEvent(Kelvo::KeyCode key, bool isDown);
    // Drops every subscription; positions, counts and held keys stay.
    void Shutdown();

    void Update() override;

private:
    void GetMouseInput();
    void PollKeys();

    float mouseX = 0, mouseY = 0;
    Kelvo::KeyCode lastKey = Kelvo::KeyCode::None;
    std::vector<Kelvo::KeyCode> heldKeys;
    glm::vec3 touchDownPosition{0.0f};
    int touchCount = 0;
    MulTouchList mulTouches;

    MulticastList<float, float> onTouchBegin, onTouchHold, onTouchMove, onTouchEnd, onTouchClick;
    MulticastList<const std::string&> onTouchDebug;
    MulticastList<int, MulTouchList> onMulTouchBegin, onMulTouchHold, onMulTouchMove;
    MulticastList<> onMulTouchEnd;
    MulticastList<float> onScale;
    MulticastList<Kelvo::KeyCode> onKeyUp;
    MulticastList<const std::vector<Kelvo::KeyCode>&> onKeyHold;
    MulticastList<Kelvo::KeyCode> onKeyDown;

    float lastMouseX = 0, lastMouseY = 0;
    float scaleDelta = 0;
};

} // namespace Framework

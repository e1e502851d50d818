#pragma once
// ZelSDK::IDFA::IDFATarn — the offer panel's component: the button that
// asks for tracking, the button that takes the reward and the note that it
// was taken; one of them shows for the state. While the panel is open it
// reads the platform's state once a second, so allowing tracking in the
// system prompt grants the reward without a second tap.
//
// The screen hosting the panel sets the three parts and the reward handler
// before the panel's first frame.
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "sdk/bridge/idfa/IDFAHelper.h"

#include <functional>

namespace Kelvo {
class Button;
class SceneObject;
} // namespace Kelvo

namespace ZelSDK::IDFA {

class IDFATarn : public Kelvo::Component {
public:
    Kelvo::ObjectRef<Kelvo::Button> btnOpenIDFA;
    Kelvo::ObjectRef<Kelvo::Button> btnReceiveAward;
    Kelvo::ObjectRef<Kelvo::SceneObject> objReceiveTips;
    // Raised once when the reward is taken: the game grants it.
    std::function<void()> ReceiveAwardCallBack;

    IDFAState startState = IDFAState::NoIDFA;
    float nextRefreshTime = 0; // game seconds

protected:
    void Start() override;
    void Update() override;

private:
    void RefreshView();
    void Receive();
};

} // namespace ZelSDK::IDFA

#pragma once
// FlyCoinAnima — bursts every coin image under a coin group out by a small
// random offset and flies it to a target point while shrinking; then hides
// the group, puts the coins back at their resting place and size, and calls
// back. One flight at a time; the same object can fly again afterwards.
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/ObjectRef.h"

namespace Kelvo {
class RectTransform;
class SceneObject;
class Sequence;
} // namespace Kelvo

namespace UtilityMono {

class FlyCoinAnima {
public:
    using Callback = std::function<void()>;

    FlyCoinAnima(Kelvo::SceneObject* coinRoot, glm::vec3 targetPos, Callback onStart, Callback onComplete);
    FlyCoinAnima(Kelvo::SceneObject* coinRoot, Kelvo::SceneObject* targetTrans, Callback onStart, Callback onComplete);
    ~FlyCoinAnima();
    FlyCoinAnima(const FlyCoinAnima&) = delete;
    FlyCoinAnima& operator=(const FlyCoinAnima&) = delete;

    // Starts a flight unless one is running.
    void StartFlyCoin();
    // Stops a running flight without completing it (no callback runs).
    void KillAnimaSqe();
    // Replaces the target position for later flights.
    void UpdateTargetPos(glm::vec3 position) { targetPos = position; }

    bool IsFlying() const { return flySeq != nullptr; }

    float minFlyTime = 0.5f;
    float maxFlyTime = 0.7f;
    // Scale each coin shrinks to on its way.
    static constexpr float kArriveScale = 0.6f;

private:
    struct Coin {
        Kelvo::ObjectRef<Kelvo::RectTransform> rect;
        glm::vec3 restScale{1.0f};
    };

    void OnFlyComplete();

    glm::vec3 targetPos{0.0f};
    Kelvo::ObjectRef<Kelvo::SceneObject> targetTrans;
    Callback onComplete;
    Callback onStart;
    Kelvo::ObjectRef<Kelvo::SceneObject> coinRoot;
    std::shared_ptr<Kelvo::Sequence> flySeq;
    std::vector<Coin> coinRects; // the root's own first
};

} // namespace UtilityMono

/*
 * StartFlyCoin shows the coins and builds one sequence in which each flown coin moves through a
 * nearby burst point to the target while it shrinks. OnFlyComplete hides the root, puts the coins
 * back and reports the end. A non-null flySeq marks a flight under way, so a further start is
 * ignored until the flight completes or KillAnimaSqe drops it. Killing leaves the coins where they
 * are and the root shown.
 */
#include "game/widgets/FlyCoinAnima.h"

#include <cmath>
#include <numbers>
#include <random>

#include "framework/random/RandomHelper.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/PathTweener.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/tween/UITweens.h"
#include "game/services/AudioCtrl.h"
#include "game/services/AudioDefine.h"

namespace UtilityMono {

FlyCoinAnima::FlyCoinAnima(Kelvo::SceneObject* coinRoot_, glm::vec3 targetPos_, Callback onStart_, Callback onComplete_)
    : targetPos(targetPos_), onComplete(std::move(onComplete_)), onStart(std::move(onStart_)), coinRoot(coinRoot_) {}

FlyCoinAnima::FlyCoinAnima(Kelvo::SceneObject* coinRoot_, Kelvo::SceneObject* targetTrans_, Callback onStart_,
                           Callback onComplete_)
    : targetTrans(targetTrans_), onComplete(std::move(onComplete_)), onStart(std::move(onStart_)), coinRoot(coinRoot_) {}

void FlyCoinAnima::StartFlyCoin() {
    if (flySeq || !coinRoot) return;
    if (onStart) onStart();
    coinRoot->SetActive(true);
    // Coins keep the scale they rest at; an interrupted flight must not leave
    // its shrunk size as the next rest size.
    std::vector<Coin> previous = std::move(coinRects);
    coinRects.clear();
    for (Kelvo::RectTransform* rect : coinRoot->GetComponentsInChildren<Kelvo::RectTransform>()) {
        Coin coin{rect, rect->transform()->localScale()};
        // Matched by rectangle: a coin resting at scale 1 and interrupted at 0.6 still has 1 as
        // its rest scale, while a coin not seen before takes its current scale.
        for (const Coin& old : previous)
            if (old.rect == rect) coin.restScale = old.restScale;
        coinRects.push_back(coin);
    }

    // Read once per start, so a target that moves during the flight is not followed.
    const glm::vec3 target = targetTrans ? targetTrans->transform()->position() : targetPos;
    flySeq = Kelvo::Sequence::Create();
    flySeq->Pause();
    std::uniform_real_distribution<float> angle(0.0f, 360.0f), duration(minFlyTime, maxFlyTime);
    auto& random = Framework::RandomHelper::Generator();
    // The first rectangle collected gets no tween.
    for (std::size_t i = 1; i < coinRects.size(); ++i) {
        Kelvo::RectTransform* rect = coinRects[i].rect.get();
        if (!rect) continue;
        Kelvo::Transform* coin = rect->transform();
        const float radians = angle(random) * std::numbers::pi_v<float> / 180.0f;
        const float seconds = duration(random);
        // The burst point lies one world unit from the coin in a random direction; an angle of 90
        // degrees gives an offset of (0, 1).
        const glm::vec3 burst = coin->position() + glm::vec3(std::cos(radians), std::sin(radians), 0.0f);
        Kelvo::ObjectRef<Kelvo::RectTransform> handle(rect);
        // The lambdas hold an object reference and test it on each call, so a coin destroyed in
        // mid-flight is simply no longer moved.
        auto path = Kelvo::Tween::Path(
            [handle] { return handle ? handle->transform()->position() : glm::vec3(0.0f); },
            [handle](glm::vec3 p) {
                if (!handle) return;
                // The rectangle drives the local position: move its anchored
                // position with it, or the next layout pass snaps the coin back.
                Kelvo::Transform* at = handle->transform();
                const glm::vec3 before = at->localPosition();
                at->setPosition(p);
                // Adds the change in local position to the anchored one: a local shift of (3, -2)
                // moves the anchored position by (3, -2).
                handle->setAnchoredPosition(handle->anchoredPosition() + glm::vec2(at->localPosition() - before));
            },
            {burst, target}, seconds);
        // Both tweens start at time 0 and last equally long, so a coin reaches its final size on
        // arrival. The sequence completes with the slowest coin.
        flySeq->Insert(0.0f, path);
        flySeq->Insert(0.0f, Kelvo::UITweens::DOScale(*coin, kArriveScale, seconds));
    }
    // The callback captures this, which is why the destructor kills the sequence.
    flySeq->OnComplete([this] { OnFlyComplete(); });
    // The flight keeps its pace when the game's time scale changes.
    flySeq->SetUnscaled(true);
    flySeq->Play();
    Proj_vemt::AudioCtrl::Instance().PLayClip(Proj_vemt::AudioDefine::coinSound);
}

FlyCoinAnima::~FlyCoinAnima() { KillAnimaSqe(); }

void FlyCoinAnima::OnFlyComplete() {
    if (coinRoot) coinRoot->SetActive(false);
    for (const Coin& coin : coinRects) {
        if (!coin.rect) break;
        coin.rect->setAnchoredPosition({0.0f, 0.0f});
        coin.rect->transform()->setLocalScale(coin.restScale);
    }
    // Cleared before the callback, so that onComplete can start the next flight.
    flySeq.reset();
    // Last: the callback may close the screen that owns this object.
    if (onComplete) onComplete();
}

void FlyCoinAnima::KillAnimaSqe() {
    if (flySeq && flySeq->IsActive()) flySeq->Kill(false);
    flySeq.reset();
}

} // namespace UtilityMono

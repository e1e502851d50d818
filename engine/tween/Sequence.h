#pragma once
// Kelvo::Sequence — a timeline of tweens and callbacks played as one tween.
// Appended tweens leave the manager and are driven by the sequence; its own
// delay, loops, pause and kill apply to the whole. A sequence eases its
// timeline linearly unless told otherwise, so its children keep their timing.
// A tween's delay and loops count as it is added: set them before.
#include "engine/tween/Tween.h"

#include <memory>
#include <vector>

namespace Kelvo {

class Sequence final : public Tween {
public:
    using Ptr = std::shared_ptr<Sequence>;

    Sequence();
    // A new, empty sequence registered with TweenManager::Instance().
    static Ptr Create();

    // After everything added so far.
    Ptr Append(const TweenPtr& tween);
    // Together with the tween added last by Append, Join or Insert.
    Ptr Join(const TweenPtr& tween);
    // At `time` seconds of the sequence.
    Ptr Insert(float time, const TweenPtr& tween);
    Ptr AppendInterval(float seconds);
    Ptr PrependInterval(float seconds);
    Ptr AppendCallback(TweenCallback callback);
    Ptr InsertCallback(float time, TweenCallback callback);

    size_t TweenCount() const { return items_.size(); }

protected:
    void ApplyTime(float localTime, int loop) override;
    void Rewind() override;
    void OnKilled() override;

private:
    struct Item {
        TweenPtr tween;
        float start = 0.0f;
    };
    struct Call {
        TweenCallback callback;
        float time = 0.0f;
        bool fired = false;
    };

    bool Accept(const TweenPtr& tween) const;
    Ptr Place(float start, const TweenPtr& tween);
    // Moves every child to sequence time `to`; callbacks fire going forwards.
    bool Run(float from, float to);
    void RewindChildren();
    Ptr Self();

    std::vector<Item> items_;
    std::vector<Call> calls_;
    float lastStart_ = 0.0f; // where Join puts the next tween
    float time_ = 0.0f;      // sequence time shown last
    int loop_ = 0;           // loop shown last
};

} // namespace Kelvo

#pragma once
// Kelvo::AsyncOperation — progress of work that finishes on a later frame
// (a scene load now; bundle loads and web requests later). The producer
// advances it; callers poll it, await it in a routine, or add a callback.
#include "engine/core/Event.h"

#include <memory>

namespace Kelvo {

class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    virtual ~AsyncOperation() = default;

    // 0..1. A scene load stops at 0.9 until activation is allowed.
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // When false, a scene load waits at 0.9 without activating the scene.
    bool allowSceneActivation() const { return allowSceneActivation_; }
    void setAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }
    int priority() const { return priority_; }
    void setPriority(int priority) { priority_ = priority; }

    // Fired once when the operation finishes; added after that, called at once.
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

    // ---- Producer side ----------------------------------------------------------
    void SetProgress(float progress);
    void Finish();

private:
    float progress_ = 0;
    bool done_ = false;
    bool allowSceneActivation_ = true;
    int priority_ = 0;
    Event<AsyncOperation&> completed_;
};

} // namespace Kelvo

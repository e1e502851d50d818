#include "engine/core/AsyncOperation.h"

#include <algorithm>

namespace Kelvo {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
    if (done_) callback(*this);
    else completed_.Add(std::move(callback));
}

void AsyncOperation::SetProgress(float progress) { progress_ = std::clamp(progress, progress_, 1.0f); }

void AsyncOperation::Finish() {
    if (done_) return;
    progress_ = 1.0f;
    done_ = true;
    // Keep this alive while callbacks run; one of them may drop the last owner.
    auto self = weak_from_this().lock();
    completed_.Invoke(*this);
    completed_.Clear();
}

} // namespace Kelvo

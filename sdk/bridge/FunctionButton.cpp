#include "sdk/bridge/FunctionButton.h"

namespace ZelSDK {

void FunctionButton::InvokeClickListeners() {
    // Copied: a listener may add or clear listeners.
    const auto listeners = clicks_;
    for (const auto& listener : listeners) listener();
}

} // namespace ZelSDK

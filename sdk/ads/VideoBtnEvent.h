#pragma once
// Framework::SDK::VideoBtnEvent — how a video button tells its screen about
// clicks (true when the click asks for a video) and results (true when the
// video was watched to success).
#include <functional>
#include <vector>

namespace Framework::SDK {

class VideoBtnEvent {
public:
    void AddListener(std::function<void(bool)> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    void Invoke(bool value) const {
        const auto listeners = listeners_; // a listener may remove the others
        for (const auto& listener : listeners) listener(value);
    }

private:
    std::vector<std::function<void(bool)>> listeners_;
};

} // namespace Framework::SDK

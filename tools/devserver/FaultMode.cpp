/*
 * Turns a mode's text into a Fault and hands the fault now set to the requests it fits. Parse cuts
 * the text from its end inwards, touching no shared state. Set and Take share one fault and its
 * remaining count under a mutex, while the atomic flag lets Take leave early when nothing is set.
 */
#include "tools/devserver/FaultMode.h"

#include <charconv>

namespace DevServer {

namespace {

// The whole text must be one number from 0 up: "12x", "-1", an empty text and a value too large
// for an int give none.
std::optional<int> Number(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

} // namespace

std::optional<Fault> Fault::Parse(const std::string& text, int* count) {
    std::string mode = text, path;
    if (const auto at = mode.find('@'); at != std::string::npos) {
        path = mode.substr(at + 1);
        mode = mode.substr(0, at);
        if (path.empty()) return std::nullopt;
    }
    // -1 means no limit, since Take counts down only above zero.
    int times = -1;
    if (const auto star = mode.find('*'); star != std::string::npos) {
        const auto parsed = Number(mode.substr(star + 1));
        if (!parsed || *parsed == 0) return std::nullopt;
        times = *parsed;
        mode = mode.substr(0, star);
    }
    std::string name = mode, argument;
    if (const auto colon = mode.find(':'); colon != std::string::npos) {
        name = mode.substr(0, colon);
        argument = mode.substr(colon + 1);
    }
    Fault fault;
    fault.path = path;
    const bool needsValue = name == "refuse" || name == "delay";
    if (needsValue) {
        const auto value = Number(argument);
        if (!value) return std::nullopt;
        fault.value = *value;
    } else if (!argument.empty()) {
        // "drop:5" is refused; a bare "drop:" passes, its argument being empty.
        return std::nullopt;
    }
    if (name == "none") fault.kind = Kind::None;
    else if (name == "refuse") fault.kind = Kind::Refuse;
    else if (name == "delay") fault.kind = Kind::Delay;
    else if (name == "drop") fault.kind = Kind::Drop;
    else if (name == "garbage") fault.kind = Kind::Garbage;
    else if (name == "empty") fault.kind = Kind::Empty;
    else return std::nullopt;
    if (count) *count = times;
    return fault;
}

void FaultMode::Set(Fault fault, int count) {
    std::lock_guard lock(mutex_);
    fault_ = fault;
    remaining_ = count;
    armed_ = fault.kind != Fault::Kind::None;
}

Fault FaultMode::Take(const std::string& path) {
    if (!armed_.load(std::memory_order_acquire)) return Fault{};
    std::lock_guard lock(mutex_);
    if (!fault_.path.empty() && fault_.path != path) return Fault{};
    const Fault now = fault_;
    // A request of another path has returned above and uses nothing up. With "drop*2" the first
    // take leaves 1; the second reaches 0 and disarms.
    if (remaining_ > 0 && --remaining_ == 0) {
        fault_ = Fault{};
        armed_ = false;
    }
    return now;
}

} // namespace DevServer

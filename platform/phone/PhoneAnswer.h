#pragma once
// PhoneAnswer — the one answer a phone screen owes the platform for its
// question (allow, update, watched): handed over exactly once, and a
// question replaced while still open is answered no first.
#include <functional>
#include <utility>

namespace Platform::UI::Phone {

class PhoneAnswer {
public:
    using Answer = std::function<void(bool)>;

    void Replace(Answer answer) {
        Give(false);
        answer_ = std::move(answer);
    }
    // Later calls, and calls with no question open, do nothing.
    void Give(bool value) {
        Answer answer = std::move(answer_);
        answer_ = nullptr;
        if (answer) answer(value);
    }

private:
    Answer answer_;
};

} // namespace Platform::UI::Phone

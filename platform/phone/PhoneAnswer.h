#pragma once
// PhoneAnswer — the one answer a phone screen owes the platform for its
// question (allow, update, watched, the account menu's choice): handed over
// exactly once, and a question replaced while still open is answered with
// the value's default (no, Close) first.
#include <functional>
#include <utility>

namespace Platform::UI::Phone {

template <class T> class PhoneAnswerOf {
public:
    using Answer = std::function<void(T)>;

    void Replace(Answer answer) {
        Give(T{});
        answer_ = std::move(answer);
    }
    // Later calls, and calls with no question open, do nothing.
    void Give(T value) {
        Answer answer = std::move(answer_);
        answer_ = nullptr;
        if (answer) answer(value);
    }

private:
    Answer answer_;
};

using PhoneAnswer = PhoneAnswerOf<bool>;

} // namespace Platform::UI::Phone

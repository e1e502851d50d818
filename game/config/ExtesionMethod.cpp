/*
 * Builds display texts, edits int stacks from either end, rotates text arrays and copies
 * placements between rectangles. The number and countdown texts all go through IntToString, which
 * takes its digits from the tables below. Countdowns also ask LangConfigHelper for the language on
 * each call, so a language change shows in the next text built. The functions keep no state
 * between calls; the stack, array and target passed in are changed in place.
 */
#include "game/config/ExtesionMethod.h"

#include "framework/log/CLog.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/RectTransform.h"
#include "game/config/LangConfigHelper.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace Proj_vemt {

const std::array<std::string, 10> ExtesionMethod::numSingleStr{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
const std::array<std::string, 10> ExtesionMethod::numDouStr{"00", "01", "02", "03", "04", "05", "06", "07", "08", "09"};
// Must keep the same order as signChar and SignT, since the enum value is the index. Some code
// here also uses fixed positions: 0 for the plus, 4 for the colon.
const std::array<std::string, 10> ExtesionMethod::signStr{"+", "_", ";", "/", ":", "-", "#", "%", "X", "."};
const std::array<char, 10> ExtesionMethod::signChar{'+', '_', ';', '/', ':', '-', '#', '%', 'X', '.'};
// Largest unit first; callers index 0 to 3. The trailing space separates a unit from the next
// number, so the last unit has none.
const std::array<std::string, 4> ExtesionMethod::timeSign_en{"d ", "h ", "m ", "s"};
const std::array<std::string, 4> ExtesionMethod::timeSign_zh{"天 ", "时 ", "分 ", "秒"};

char ExtesionMethod::signEnumToChar(SignT sign) { return signChar.at(static_cast<std::size_t>(sign)); }
const std::string& ExtesionMethod::signEnumToStr(SignT sign) { return signStr.at(static_cast<std::size_t>(sign)); }

std::string ExtesionMethod::IntToString(int value, bool twoDigits) {
    // Widened first, so the smallest int has an absolute value too.
    const std::int64_t a = std::llabs(static_cast<std::int64_t>(value));
    std::string text;
    if (a < 10) text = (twoDigits ? numDouStr : numSingleStr)[static_cast<std::size_t>(a)];
    else text = std::to_string(a);
    // The sign goes on after padding, so the two digits never count the minus.
    return value < 0 ? "-" + text : text;
}

std::string ExtesionMethod::GetAddSignStr(int n) { return signStr[0] + IntToString(n, false); }
std::string ExtesionMethod::GetAddSignStr(const std::string& s) { return signStr[0] + s; }
std::string ExtesionMethod::AddNumToString(int n) { return GetAddSignStr(n); }
std::string ExtesionMethod::GetMultiplySignStr(int n) { return signStr[static_cast<int>(SignT::xSign)] + IntToString(n, false); }

const std::array<std::string, 4>& ExtesionMethod::TimeUnits() {
    return LangConfigHelper::Instance().IsZhCn() ? timeSign_zh : timeSign_en;
}

// Drops one trailing space, for an hour or minute unit that ends a text.
std::string ExtesionMethod::Trimmed(const std::string& unit) {
    return !unit.empty() && unit.back() == ' ' ? unit.substr(0, unit.size() - 1) : unit;
}

std::string ExtesionMethod::GetMinSecStr(int seconds, bool withUnits) {
    const auto& units = TimeUnits();
    const int rest = seconds >= 3600 ? seconds % 3600 : seconds;
    // Whole hours return as 60 minutes each: 3725 leaves rest 125, so 2 + 60 = 62 minutes and 5
    // seconds.
    const int minutes = rest / 60 + (seconds >= 3600 ? seconds / 3600 : 0) * 60;
    std::string text = IntToString(minutes, true) + (withUnits ? units[2] : signStr[4]) + IntToString(rest % 60, true);
    if (withUnits) text += units[3];
    return text;
}

std::string ExtesionMethod::GetMinSecStr_H(int seconds, bool withUnits) {
    const auto& units = TimeUnits();
    int hours = 0;
    if (seconds >= 3600) {
        hours = seconds / 3600;
        seconds %= 3600;
    }
    // Exactly 24 hours stays in the hour form: 86400 gives 24h 00m, while 100000 (27 hours) gives
    // 01d 03h. The minutes left over are dropped here.
    if (hours > 24) {
        std::string text = IntToString(hours / 24, true) + (withUnits ? units[0] : signStr[4]) + IntToString(hours % 24, true);
        if (withUnits) text += Trimmed(units[1]);
        return text;
    }
    if (hours == 0) return GetMinSecStr(seconds, true);
    std::string text = IntToString(hours, true) + (withUnits ? units[1] : signStr[4]) + IntToString(seconds / 60, true);
    if (withUnits) text += Trimmed(units[2]);
    return text;
}

int ExtesionMethod::FloatToInt(float value, int& decimals) {
    decimals = 0;
    // Casting a float outside the int range is undefined, so this bound guards both the scaling
    // and the final cast.
    constexpr float kMax = 2147483520.0f; // the largest float below 2^31
    if (!std::isfinite(value)) return 0;
    // 2.25 becomes 22.5, then 225 with decimals 2. If the next step would pass the bound, scaling
    // stops and the cast cuts off the remaining fraction.
    while (value != std::trunc(value) && std::fabs(value * 10.0f) <= kMax) {
        value *= 10.0f;
        ++decimals;
    }
    if (std::fabs(value) > kMax) return value < 0 ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

namespace {

// Runs op on the bottom of the stack: everything is moved to a second stack
// and back afterwards.
template <class Op> auto AtBottom(std::stack<int>& stack, Op op) {
    // Reversing puts the old bottom on top, where op can reach it. With 1, 2, 3 and 3 on top, op
    // sees 1 first; after a pop, refilling leaves 2, 3 with 3 still on top.
    std::stack<int> reversed;
    while (!stack.empty()) {
        reversed.push(stack.top());
        stack.pop();
    }
    auto result = op(reversed);
    while (!reversed.empty()) {
        stack.push(reversed.top());
        reversed.pop();
    }
    return result;
}

// Calling top or pop on an empty std::stack is undefined, so Pop and Peek check before touching
// it. Push needs no check.
void RequireNotEmpty(const std::stack<int>& stack) {
    if (stack.empty()) throw std::out_of_range("ExtesionMethod: the stack is empty");
}

} // namespace

int ExtesionMethod::Pop(std::stack<int>& stack, bool fromBottom) {
    RequireNotEmpty(stack);
    if (!fromBottom) {
        const int value = stack.top();
        stack.pop();
        return value;
    }
    return AtBottom(stack, [](std::stack<int>& s) {
        const int value = s.top();
        s.pop();
        return value;
    });
}

// Takes a non-const stack because a look at the bottom empties and refills it, though its contents
// end up unchanged.
int ExtesionMethod::Peek(std::stack<int>& stack, bool fromBottom) {
    RequireNotEmpty(stack);
    if (!fromBottom) return stack.top();
    return AtBottom(stack, [](std::stack<int>& s) { return s.top(); });
}

void ExtesionMethod::Push(std::stack<int>& stack, int value, bool fromBottom) {
    if (!fromBottom) {
        stack.push(value);
        return;
    }
    AtBottom(stack, [value](std::stack<int>& s) {
        s.push(value);
        // AtBottom stores the result of op in a variable, so the lambda must return something; the
        // 0 is ignored.
        return 0;
    });
}

void ExtesionMethod::AdjuestStrReze(std::vector<std::string>& array, int offset, int keep) {
    Framework::CLog::LogByColor(Framework::LogColor{0, 1, 0, 1}, "循环系数：" + std::to_string(offset));
    // The size is made signed first, so a keep larger than the array gives a negative n and an
    // early return. That return also prevents a division by zero below.
    const int n = static_cast<int>(array.size()) - keep;
    if (n <= 0) return;
    const std::vector<std::string> copy = array;
    // Reads from the copy because earlier writes would overwrite entries still needed. The double
    // modulo makes a negative offset valid: with n = 3, offset -1 becomes 2, so the last rotating
    // entry comes first.
    for (int k = 0; k < n; ++k) array[k] = copy[((offset % n + n) % n + k) % n];
}

// ---- placement -------------------------------------------------------------------

void ExtesionMethod::Clone(Kelvo::RectTransform* target, const Kelvo::RectTransform* source, bool setParent) {
    if (!target || !source) return;
    Kelvo::Transform* to = target->transform();
    const Kelvo::Transform* from = source->transform();
    // Reparenting comes first, so the placement below is written under the final parent.
    if (setParent) to->SetParent(from->parent());
    target->setAnchorMin(source->anchorMin());
    target->setAnchorMax(source->anchorMax());
    target->setPivot(source->pivot());
    to->setPosition(from->position());
    to->setRotation(from->rotation());
    to->setLocalScale(from->localScale());
}

} // namespace Proj_vemt

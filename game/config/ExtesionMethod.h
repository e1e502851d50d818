#pragma once
// ExtesionMethod — the small text and stack helpers the game builds its shown
// texts and sprite names with: signed and two-digit numbers, countdown texts
// in the current language, the sign table, stack operations at the bottom,
// rotation of a text array, and the copy of one rectangle's placement onto
// another. Main thread only.
#include "game/config/SignT.h"

#include <array>
#include <stack>
#include <string>
#include <vector>

namespace Kelvo {
class RectTransform;
}

namespace Proj_vemt {

class ExtesionMethod {
public:
    static const std::array<std::string, 10> numSingleStr; // "0" .. "9"
    static const std::array<std::string, 10> numDouStr;    // "00" .. "09"
    static const std::array<std::string, 10> signStr;      // by SignT
    static const std::array<char, 10> signChar;            // by SignT
    static const std::array<std::string, 4> timeSign_en;   // "d ", "h ", "m ", "s"
    static const std::array<std::string, 4> timeSign_zh;   // "天 ", "时 ", "分 ", "秒"

    // ---- signs and numbers -------------------------------------------------
    static char signEnumToChar(SignT sign);
    static const std::string& signEnumToStr(SignT sign);
    // Decimal text; with twoDigits a value below 10 in size gets a leading 0
    // (7 -> 07, -3 -> -03). The smallest int is written in full.
    static std::string IntToString(int value, bool twoDigits);
    static std::string GetAddSignStr(int n);
    static std::string GetAddSignStr(const std::string& s);
    static std::string AddNumToString(int n);
    static std::string GetMultiplySignStr(int n); // X2

    // ---- countdowns (units of the current language) ------------------------
    // Minutes (hours folded in) and seconds: 3725 -> 62:05, or 62m 05s.
    static std::string GetMinSecStr(int seconds, bool withUnits);
    // Days and hours above 24 hours, hours and minutes from one hour, else
    // GetMinSecStr with units.
    static std::string GetMinSecStr_H(int seconds, bool withUnits);

    // The value scaled by ten until whole (in float arithmetic), and the
    // number of decimal places removed; stops at the int range.
    static int FloatToInt(float value, int& decimals);

    // ---- stacks (fromBottom works at the bottom element) ---------------------
    static int Pop(std::stack<int>& stack, bool fromBottom);
    static int Peek(std::stack<int>& stack, bool fromBottom);
    static void Push(std::stack<int>& stack, int value, bool fromBottom);

    // Rotates the first length - keep entries left by offset; the last keep
    // entries stay.
    static void AdjuestStrReze(std::vector<std::string>& array, int offset, int keep);

    // ---- placement -------------------------------------------------------------
    // Copies the source's anchors, pivot, world position and rotation and
    // local scale onto the target; with setParent the target first moves
    // under the source's parent. Nothing happens without both.
    static void Clone(Kelvo::RectTransform* target, const Kelvo::RectTransform* source, bool setParent);

private:
    static const std::array<std::string, 4>& TimeUnits();
    static std::string Trimmed(const std::string& unit);
};

} // namespace Proj_vemt

/*
 * Splits the display text after its last digit, looks the unit up in the configuration tables and
 * writes the number out with the unit's zeros, less those its decimals use up. ConfigMgr must be
 * loaded first, or units count as unknown.
 */
#include "game/config/BigNumExtension_M.h"

#include "game/config/ConfigMgr.h"
#include "game/config/ExtesionMethod.h"

#include <cctype>
#include <charconv>

namespace Proj_vemt {

int BigNumExtension_M::GetMagByName(const std::string& unit) {
    if (unit.empty()) return 0;
    for (const auto& [key, row] : ConfigMgr::Instance().dicLargeNum)
        if (row.magName == unit) return row.mag;
    return 0;
}

std::string BigNumExtension_M::GetZeroStr(const std::string& unit) { return std::string(GetMagByName(unit) + 2, '0'); }

std::string BigNumExtension_M::GetLargeNumStr(const std::string& display) {
    if (display.empty()) return "0";
    std::size_t digitsEnd = display.size();
    while (digitsEnd > 0 && !std::isdigit(static_cast<unsigned char>(display[digitsEnd - 1]))) --digitsEnd;
    // A text without digits is all unit, and its number part is the whole text.
    const std::string unit = display.substr(digitsEnd);
    const std::string number = digitsEnd == 0 ? display : display.substr(0, digitsEnd);
    const std::string zeros = GetZeroStr(unit);
    // Fewer than three zeros means a mag below 1, as for a missing unit: "250" gives "25000".
    if (zeros.size() < 3) return display + zeros;

    float value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size()) value = 0;
    int decimals = 0;
    const int whole = ExtesionMethod::FloatToInt(value, decimals);
    // Each decimal already moved into `whole` uses up one zero. "1.5K" with mag 3 has five zeros;
    // whole 15 and one decimal leave four, giving 150000.
    const int keep = static_cast<int>(zeros.size()) - decimals;
    return std::to_string(whole) + (keep > 0 ? zeros.substr(0, keep) : std::string());
}

} // namespace Proj_vemt

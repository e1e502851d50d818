#include "game/items/ItemConst.h"

#include "framework/log/CLog.h"

#include <charconv>
#include <vector>

namespace ItemModule {

namespace {

// The pieces between semicolons, empty ones kept; none (logged) when the
// text is empty or has not `count` pieces.
std::optional<std::vector<int>> ReadNumbers(const std::string& text, std::size_t count) {
    if (text.empty()) {
        Framework::CLog::Error("通过配置字符串转奖励数据失败, 数据为空");
        return std::nullopt;
    }
    std::vector<std::string> pieces{{}};
    for (char c : text) {
        if (c == ';') pieces.emplace_back();
        else pieces.back() += c;
    }
    if (pieces.size() != count) {
        Framework::CLog::Error("通过配置字符串转奖励数据失败, 数据有误");
        return std::nullopt;
    }
    std::vector<int> numbers;
    for (const auto& piece : pieces) {
        int value = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        if (piece.empty() || error != std::errc() || end != piece.data() + piece.size()) {
            Framework::CLog::Error("通过配置字符串转奖励数据失败, 数据转换有误");
            return std::nullopt;
        }
        numbers.push_back(value);
    }
    return numbers;
}

} // namespace

std::optional<RewardData> ItemConst::GetRewardDataByStr(const std::string& text) {
    const auto numbers = ReadNumbers(text, 2);
    if (!numbers) return std::nullopt;
    // A negative count would turn a grant into a cost.
    if ((*numbers)[1] < 0) {
        Framework::CLog::Error("通过配置字符串转奖励数据失败, 数量不可为负: " + text);
        return std::nullopt;
    }
    return RewardData((*numbers)[0], (*numbers)[1], 0);
}

int ItemConst::GetRewardItemID(const std::string& text) {
    const auto numbers = ReadNumbers(text, 1);
    return numbers ? numbers->front() : 0;
}

} // namespace ItemModule

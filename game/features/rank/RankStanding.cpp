/*
 * Keeps a player's score and rank in step with the saved record. Normalise fills the gaps of a
 * loaded record and reads the score; from then on the score lives in CurPlayerScore and reaches
 * the record only through WriteScore. The day check measures the distance from the stored window,
 * lowers the rank and then moves the window.
 */
#include "game/features/rank/RankStanding.h"

#include "framework/log/CLog.h"

#include <algorithm>
#include <cstdlib>

namespace Proj_vemt {

using Framework::BigInteger;
using Framework::CLog;

void RankStanding::AddPlayerScore(int stars) {
    if (stars <= 0) stars = settings.initStarNum;
    // Widened before the multiplication, so a large star count cannot overflow int; 3 stars add
    // 300.
    CurPlayerScore = CurPlayerScore + BigInteger(static_cast<long long>(stars) * StarScore);
    CLog::Log("当前得分：" + CurPlayerScore.ToString());
}

void RankStanding::WriteScore(const std::function<std::string(const BigInteger&)>& displayDigits) {
    record.curPlayerScoreExact = CurPlayerScore.ToString();
    record.curPlayerScore = displayDigits ? displayDigits(CurPlayerScore) : record.curPlayerScoreExact;
}

void RankStanding::ReadScore() {
    for (const std::string* text : {&record.curPlayerScoreExact, &record.curPlayerScore}) {
        // An empty form is passed over silently; only a text that fails to parse is logged before
        // the next form is tried.
        if (text->empty()) continue;
        if (auto score = BigInteger::Parse(*text)) {
            CurPlayerScore = *score;
            return;
        }
        CLog::Warning("RankStanding: the saved score \"" + *text + "\" does not read");
    }
    CurPlayerScore = BigInteger(0);
}

std::int64_t RankStanding::DayOf(std::int64_t timestampMs) { return GameDay::IndexMs(timestampMs); }

void RankStanding::SetWindowToDay(std::int64_t nowMs) {
    const std::int64_t start = GameDay::StartMs(nowMs);
    record.getDayLimitTimeSpam_Min = start;
    record.getDayLimitTimeSpam_Max = start + DayMs - 1000;
}

std::int64_t RankStanding::DaysAway(std::int64_t nowMs) const {
    return std::llabs(DayOf(nowMs) - DayOf(record.getDayLimitTimeSpam_Min));
}

bool RankStanding::CheckOpenEvDayRankRefreshUI(std::int64_t nowMs) {
    const std::int64_t days = DaysAway(nowMs);
    if (days == 0) return false;
    // The window moves only after the days are counted and applied; a second call on the same day
    // then finds 0 days and drops nothing.
    ApplyRankDrops(days);
    SetWindowToDay(nowMs);
    return true;
}

void RankStanding::ApplyRankDrops(std::int64_t days) {
    CLog::Log("跨天更新排名次数：" + std::to_string(days));
    const int limit = settings.playerInitRank + settings.rankDownLimit;
    // A larger number is a worse rank. With initial rank 50 and limit 10, rank 58 and a drop of 5
    // stop at 60, and the loop ends however many days remain.
    for (std::int64_t day = 0; day < days && record.playerCurRank < limit; ++day) {
        const int drop = settings.rankDownNum ? settings.rankDownNum(record.playerCurRank) : 0;
        record.playerCurRank = std::min(record.playerCurRank + drop, limit);
        CLog::Log("排名下降：" + std::to_string(drop));
    }
}

void RankStanding::Normalise(std::int64_t nowMs) {
    if (record.playerCurRank == 0) record.playerCurRank = settings.playerInitRank;
    if (record.getDayLimitTimeSpam_Max == 0 || record.getDayLimitTimeSpam_Min == 0) SetWindowToDay(nowMs);
    ReadScore();
}

} // namespace Proj_vemt

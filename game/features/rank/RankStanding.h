#pragma once
// RankStanding — the rank feature as a plain model over its record: the
// score of passed levels, the score's saved forms, and the daily window
// with a rank drop for each day the player stayed away.
//
// Days are whole local days in 64-bit integers: a timestamp t (ms from
// 1970-01-01 08:00 local) lies on day ⌊(t + 8 h) / 24 h⌋. The window test
// drops the rank once per day between the window's day and today, in
// either direction of the clock, and never for a time within the window's
// day (its last second included).
#include "data/numbers/BigInteger.h"
#include "game/features/rank/RankData.h"
#include "game/utility/GameDay.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Proj_vemt {

class RankStanding {
public:
    static constexpr std::int64_t DayMs = GameDay::Length * 1000;
    static constexpr std::int64_t OriginShiftMs = GameDay::Shift * 1000;
    static constexpr int StarScore = 100;

    struct Settings {
        int playerInitRank = 0;
        int rankDownLimit = 0;
        int initStarNum = 0;
        // The rank drop for one day away at the given rank.
        std::function<int(int rank)> rankDownNum;
    };

    RankStanding(RankData& record, Settings settings) : record(record), settings(std::move(settings)) {}

    // ---- score --------------------------------------------------------------
    Framework::BigInteger CurPlayerScore;
    // A passed level's stars; none or fewer counts InitStarNum.
    void AddPlayerScore(int stars);
    // Writes both saved forms of the score into the record (the old one
    // through displayText: the score's display text turned back to digits).
    void WriteScore(const std::function<std::string(const Framework::BigInteger&)>& displayDigits);
    // The score from the record: the exact form when it reads, else the
    // old digits; 0 for neither.
    void ReadScore();

    // ---- the day window --------------------------------------------------------
    static std::int64_t DayOf(std::int64_t timestampMs);
    void SetWindowToDay(std::int64_t nowMs);
    // Days between the window's day and now's (0 within the window's day).
    std::int64_t DaysAway(std::int64_t nowMs) const;
    // The window test: false within the window's day; otherwise the drops
    // are applied, the window moves to today and the answer is true.
    bool CheckOpenEvDayRankRefreshUI(std::int64_t nowMs);
    void ApplyRankDrops(std::int64_t days);

    // ---- loading ----------------------------------------------------------------
    // A loaded record made whole: rank 0 is the initial rank, a missing
    // window is today's.
    void Normalise(std::int64_t nowMs);

    RankData& Record() { return record; }

private:
    RankData& record;
    Settings settings;
};

} // namespace Proj_vemt

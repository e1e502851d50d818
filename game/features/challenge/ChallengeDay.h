#pragma once
// ChallengeDay — the challenge mode's day as a plain model over the saved
// record: the run (score, revives, best result), the top ten and the 990
// hidden scores, the midnight reset, the 00:05 regeneration and the redraw
// of the computer challengers every five minutes. The clock is passed in as
// whole seconds; no engine calls, so a whole day can be replayed in a test.
//
// What always holds:
//   - the top ten is sorted by score, best first, and holds at most one
//     player entry (playerID -1);
//   - within a day a redraw never weakens the computer entries of the ten:
//     the previous ten stay in the draw's pool;
//   - a run in progress survives the day's reset: its score and revives are
//     kept, only the day's tables and counters start again;
//   - ranks outside the ten start at 11 (11 + the hidden scores above the
//     player), 1000 below the whole table; 0 while the day has no tables.
//
// Draws come from RandomHelper's shared generator (seed it in tests); the
// hidden table has its own fixed-seed generator.
#include "game/features/challenge/ChallengeModeData.h"
#include "game/utility/GameDay.h"

#include <cstdint>
#include <vector>

namespace Proj_vemt {

struct ChallengeDaySettings {
    std::vector<std::vector<int>> randomRanges; // ChallengeRandomConfig rows, table order
    std::vector<int> aiRandomR;                 // ChallengeAIRandomR
    int aiAverage = 0;
    int aiNormalDelta = 0;
    int aiMax = 0;
};

class ChallengeDay {
public:
    static constexpr int TopCount = 10;
    static constexpr int HiddenCount = 990;
    static constexpr int FirstChallengerId = 2001;
    static constexpr int MaxRank = 1000;
    static constexpr int FirstOutsideRank = TopCount + 1;
    static constexpr std::int64_t DayShift = GameDay::Shift;
    static constexpr std::int64_t DayLength = GameDay::Length;
    static constexpr std::int64_t RefreshDelay = 300; // 00:05
    static constexpr int RedrawPeriod = 300;
    static constexpr int GoldRevive = 1;

    ChallengeDay(ChallengeModeData& record, ChallengeDaySettings settings);

    // ---- the day -----------------------------------------------------------
    static std::int64_t GetDayStartTime(std::int64_t t);
    // Seconds left until the next day starts (1 ... 86400); -1 without a clock (0).
    static int SecondsToNextDay(std::int64_t now);
    // The last regeneration fell on an earlier day and it is 00:05 or later.
    bool IsRefreshDue(std::int64_t now) const;
    // Resets and regenerates the day when due; true when it ran.
    bool CheckDailyRefresh(std::int64_t now);
    void ResetDayData();
    bool HasRankData(std::int64_t now) const;

    // ---- the tables --------------------------------------------------------
    // A new draw of the ten; the day's tables are made first when missing.
    void RefreshChallengers();
    // Whatever of the day's tables is missing is generated.
    void EnsureDayData();
    static std::vector<double> GenerateNormalScores(double mean, double delta, int count, double min, double max);
    int GetPlayerChallengeRank() const;

    // ---- the run -----------------------------------------------------------
    void ChallengeBegin();
    void AddPlayerChallengeScore(int n);
    bool CanRivive() const;
    // kind GoldRevive counts a gold revive, any other a video revive.
    void ChallengeRivive(int kind);
    // The run ends: its result may become the day's best.
    void ChallengeEnd();
    void SetBestRank();
    bool IsRunning() const { return running; }

    // ---- the countdown -----------------------------------------------------
    enum class Tick { None, Redraw, NewDay };
    // One second of the day countdown: the redraw at every five minutes (the
    // regeneration at 00:05), the reset once the day is over. now restarts
    // the countdown after a new day.
    Tick OnSecondTick(std::int64_t now);
    void StartCountdown(std::int64_t now) { CurDayRemainingTime = SecondsToNextDay(now); }
    int CurDayRemainingTime = -1;

    ChallengeModeData& Record() { return record; }
    const ChallengeModeData& Record() const { return record; }

private:
    void DrawChallengers();
    void FillHiddenScores();
    void UpdatePlayerEntry();
    // The player's entry carries the day's best: a new run starting at 0
    // does not push it out of the ten.
    int PlayerEntryScore() const;
    int RankOfScore(int score) const;
    static bool HasEntries(const std::optional<std::vector<ChallengerData>>& list) { return list && !list->empty(); }

    ChallengeModeData& record;
    ChallengeDaySettings settings;
    bool running = false;
};

} // namespace Proj_vemt

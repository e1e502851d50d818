#include "game/features/challenge/ChallengeDay.h"

#include "framework/log/CLog.h"
#include "framework/random/RandomHelper.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>
#include <utility>

namespace Proj_vemt {

using Framework::CLog;
using Framework::RandomHelper;

namespace {

// A configured score range; an empty or reversed one is a table fault and
// draws its lower end rather than throwing mid-day.
int DrawFrom(const std::vector<int>& range) {
    if (range.empty()) return 0;
    if (range.size() >= 2 && range[0] > range[1]) return range[1];
    return RandomHelper::Random(range);
}

// Best first; on equal scores the player goes first, so a tie shares the
// better place with the challenger it matches.
void SortBestFirst(std::vector<ChallengerData>& entries) {
    std::stable_sort(entries.begin(), entries.end(), [](const ChallengerData& a, const ChallengerData& b) {
        if (a.score != b.score) return a.score > b.score;
        return a.IsPlayer() && !b.IsPlayer();
    });
}

} // namespace

ChallengeDay::ChallengeDay(ChallengeModeData& record, ChallengeDaySettings settings)
    : record(record), settings(std::move(settings)) {}

// ---- the day ------------------------------------------------------------------------

std::int64_t ChallengeDay::GetDayStartTime(std::int64_t t) { return GameDay::Start(t); }

int ChallengeDay::SecondsToNextDay(std::int64_t now) {
    if (now == 0) return -1;
    return static_cast<int>(DayLength - (now - GetDayStartTime(now)));
}

bool ChallengeDay::IsRefreshDue(std::int64_t now) const {
    const std::int64_t today = GetDayStartTime(now);
    if (now < today + RefreshDelay) return false;
    return today - GetDayStartTime(record.lastRrefreshTime) >= DayLength;
}

bool ChallengeDay::CheckDailyRefresh(std::int64_t now) {
    if (!IsRefreshDue(now)) return false;
    // Tables made yesterday and gone now: today's midnight reset has run, and
    // what the player did since (a run across midnight) counts toward today.
    const bool resetAtMidnight = !HasEntries(record.challengerDatas) && !(record.rankScores && !record.rankScores->empty()) &&
                                 GetDayStartTime(now) - GetDayStartTime(record.lastRrefreshTime) == DayLength;
    if (!resetAtMidnight) ResetDayData();
    EnsureDayData();
    record.playerRank = GetPlayerChallengeRank();
    record.lastRrefreshTime = now;
    return true;
}

void ChallengeDay::ResetDayData() {
    record.challengerDatas.reset();
    record.rankScores.reset();
    record.challengeNum = 0;
    record.playerRank = 0;
    record.bestPlayerRank = 0;
    record.bestScore = -1;
    // A run that crosses midnight goes on with its score and revives; it
    // counts toward the new day.
    if (running) return;
    record.playerScore = 0;
    record.adReviveCount = 1;
    record.goldReviveCount = 1;
}

bool ChallengeDay::HasRankData(std::int64_t now) const { return now >= GetDayStartTime(now) + RefreshDelay; }

// ---- the tables ---------------------------------------------------------------------

void ChallengeDay::RefreshChallengers() {
    const bool hadTen = HasEntries(record.challengerDatas);
    EnsureDayData();
    if (hadTen) DrawChallengers();
}

void ChallengeDay::EnsureDayData() {
    if (!HasEntries(record.challengerDatas)) {
        record.challengerDatas.emplace();
        DrawChallengers();
    }
    if (!record.rankScores || record.rankScores->empty()) FillHiddenScores();
}

void ChallengeDay::DrawChallengers() {
    std::vector<ChallengerData> pool;
    for (const ChallengerData& entry : record.challengerDatas.value_or(std::vector<ChallengerData>{}))
        if (!entry.IsPlayer()) pool.push_back(entry);
    const auto ids = RandomHelper::Randoms(TopCount, FirstChallengerId, FirstChallengerId + TopCount).value_or(std::vector<int>{});
    const std::size_t rows = std::min(settings.randomRanges.size(), ids.size());
    if (settings.randomRanges.size() > ids.size())
        CLog::Error("ChallengeDay: ChallengeRandomConfig has more than ten rows, the rest are not drawn");
    for (std::size_t k = 0; k < rows; ++k) {
        // Two statements: the shared generator's draws keep their order on every compiler.
        const int base = DrawFrom(settings.aiRandomR);
        const int row = DrawFrom(settings.randomRanges[k]);
        pool.push_back({ids[k], base + row});
    }
    pool.push_back({ChallengerData::PlayerID, PlayerEntryScore()});
    SortBestFirst(pool);
    if (pool.size() > TopCount) pool.resize(TopCount);
    record.challengerDatas = std::move(pool);
    // A rank already shown follows the new ten; no rank yet stays none.
    if (record.playerRank != 0) record.playerRank = GetPlayerChallengeRank();
}

void ChallengeDay::FillHiddenScores() {
    const auto values = GenerateNormalScores(settings.aiAverage, settings.aiNormalDelta, HiddenCount, 0, settings.aiMax);
    std::vector<int>& scores = record.rankScores.emplace();
    scores.reserve(values.size());
    for (const double value : values) scores.push_back(static_cast<int>(value));
}

std::vector<double> ChallengeDay::GenerateNormalScores(double mean, double delta, int count, double min, double max) {
    std::mt19937 generator; // its own default-seeded generator: the same table every day
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<double> values;
    values.reserve(count > 0 ? count : 0);
    for (int i = 0; i < count; ++i) {
        const double u1 = unit(generator);
        const double u2 = unit(generator);
        const double z = std::sqrt(-2.0 * std::log(1.0 - u1)) * std::cos(2.0 * std::numbers::pi * (1.0 - u2));
        values.push_back(std::max(std::min(z * delta + mean, max), min));
    }
    std::stable_sort(values.begin(), values.end(),
                     [](double a, double b) { return static_cast<long long>(a) > static_cast<long long>(b); });
    return values;
}

int ChallengeDay::GetPlayerChallengeRank() const { return RankOfScore(record.playerScore); }

int ChallengeDay::RankOfScore(int score) const {
    const bool hasTen = HasEntries(record.challengerDatas);
    const bool hasHidden = record.rankScores && !record.rankScores->empty();
    if (!hasTen && !hasHidden) return 0; // between midnight and 00:05
    int computers = 0;
    int above = 0;
    for (const ChallengerData& entry : record.challengerDatas.value_or(std::vector<ChallengerData>{})) {
        if (entry.IsPlayer()) continue;
        ++computers;
        if (entry.score > score) ++above;
    }
    if (above < computers) return above + 1;
    // Below every challenger: a free place in the ten is the player's when
    // no hidden score is above it.
    if (!hasHidden) return above + 1;
    const std::vector<int>& hidden = *record.rankScores;
    if (computers < TopCount && score >= hidden.front()) return above + 1;
    if (score < hidden.back()) return MaxRank;
    const auto firstNotAbove = std::lower_bound(hidden.begin(), hidden.end(), score, std::greater<int>());
    const int hiddenAbove = static_cast<int>(firstNotAbove - hidden.begin());
    return std::min(FirstOutsideRank + hiddenAbove, MaxRank);
}

int ChallengeDay::PlayerEntryScore() const { return std::max(record.playerScore, record.bestScore); }

void ChallengeDay::UpdatePlayerEntry() {
    if (!HasEntries(record.challengerDatas)) return;
    std::vector<ChallengerData>& ten = *record.challengerDatas;
    const int score = PlayerEntryScore();
    const auto player = std::find_if(ten.begin(), ten.end(), [](const ChallengerData& e) { return e.IsPlayer(); });
    if (player != ten.end()) {
        player->score = score;
    } else if (RankOfScore(score) <= TopCount) {
        // A score that earns a place shows at once, not at the next redraw;
        // the weakest challenger makes room.
        ten.push_back({ChallengerData::PlayerID, score});
    }
    SortBestFirst(ten);
    if (ten.size() > TopCount) ten.resize(TopCount);
}

// ---- the run ------------------------------------------------------------------------

void ChallengeDay::ChallengeBegin() {
    // A run left unfinished still counts toward the day's best.
    if (running) SetBestRank();
    running = true;
    record.challengeNum += 1;
    record.goldReviveCount = 0;
    record.adReviveCount = 0;
    record.playerRank = 0;
    record.playerScore = 0;
}

void ChallengeDay::AddPlayerChallengeScore(int n) {
    record.playerScore += n;
    UpdatePlayerEntry();
    record.playerRank = GetPlayerChallengeRank();
}

bool ChallengeDay::CanRivive() const { return record.goldReviveCount == 0 || record.adReviveCount == 0; }

void ChallengeDay::ChallengeRivive(int kind) {
    if (kind == GoldRevive) record.goldReviveCount += 1;
    else record.adReviveCount += 1;
}

void ChallengeDay::ChallengeEnd() {
    running = false;
    SetBestRank();
    UpdatePlayerEntry();
}

void ChallengeDay::SetBestRank() {
    if (record.playerScore > record.bestScore) {
        record.bestScore = record.playerScore;
        record.bestPlayerRank = record.playerRank;
    } else if (record.playerScore == record.bestScore && record.playerRank < record.bestPlayerRank) {
        record.bestPlayerRank = record.playerRank;
    }
}

// ---- the countdown ------------------------------------------------------------------

ChallengeDay::Tick ChallengeDay::OnSecondTick(std::int64_t now) {
    const int previous = CurDayRemainingTime;
    const int r = previous - 1;
    CurDayRemainingTime = r;
    if (r > DayLength - 1) return Tick::None;
    if (r < 0) {
        ResetDayData();
        StartCountdown(now);
        return Tick::NewDay;
    }
    if (r == 0 || r % RedrawPeriod != 0) return Tick::None;
    // Five minutes into the day the day is made; a regeneration that is not
    // due (the clock set back, a lagging timer) leaves the redraw to make
    // whatever is missing.
    if (r == DayLength - RefreshDelay) {
        if (!CheckDailyRefresh(now)) EnsureDayData();
    } else {
        RefreshChallengers();
    }
    return Tick::Redraw;
}

} // namespace Proj_vemt

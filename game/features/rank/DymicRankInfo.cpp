#include "game/features/rank/DymicRankInfo.h"

#include "app/framework/random/RandomHelper.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace Proj_vemt {

using Framework::BigInteger;

namespace {

constexpr int StarScore = 100;

BigInteger Abs(const BigInteger& value) { return value < BigInteger(0) ? -value : value; }

} // namespace

DymicRankInfo::DymicRankInfo(int gapMin, int gapMax, int maxRise, NameSource names, ScoreText scoreText)
    : maxRiseEntries(maxRise), gapMin(std::min(gapMin, gapMax)), gapMax(std::max(gapMin, gapMax)),
      names(std::move(names)), scoreText(std::move(scoreText)) {}

DymicRankInfo::DymicRankInfo(int gapMin, int gapMax, int maxRise, ScoreText scoreText)
    : DymicRankInfo(gapMin, gapMax, maxRise, NameSource{}, std::move(scoreText)) {}

// ---- steps --------------------------------------------------------------------------

DymicRankInfo::Score DymicRankInfo::NextScore(const Score& base, bool above, int lo, int hi, bool clamp,
                                              const Score& limit) {
    const BigInteger step(static_cast<long long>(Framework::RandomHelper::Random(std::min(lo, hi), std::max(lo, hi))) *
                          StarScore);
    const BigInteger next = above ? base + step : base - step;
    if (clamp) return above ? std::min(next, limit) : std::max(next, limit);
    return next > BigInteger(0) ? next : BigInteger(0);
}

std::pair<int, int> DymicRankInfo::FitGapRange(const Score& base, const Score& limit, int count) const {
    if (count <= 0) return {gapMin, gapMax};
    const BigInteger gap = Abs(base - limit);
    if (gap >= BigInteger(static_cast<long long>(count) * StarScore)) return {0, gapMin};
    // Whole stars per step that still fit between base and limit.
    const long long steps = std::max(count - 1, 1);
    const BigInteger perStep = gap / BigInteger(steps * StarScore);
    const long long fit = perStep > BigInteger(gapMax) ? gapMax : std::stoll(perStep.ToString());
    if (fit >= gapMax) return {gapMin, gapMax};
    if (gapMin < fit) return {gapMin, static_cast<int>(fit)};
    return {0, gapMin};
}

// ---- names --------------------------------------------------------------------------

std::vector<std::string> DymicRankInfo::Names(int count, bool inOrder) {
    return names ? names(count, inOrder) : nameData.RandAIInfo(count, inOrder);
}

std::string DymicRankInfo::TakeName() {
    if (nextName >= pool.size()) {
        // Dry: ask for more rather than read past the end. A name the list
        // already shows is not handed out again unless the table has no
        // other: a draw of as many as are shown plus the new ones holds new
        // ones whenever the table does.
        const int wanted = static_cast<int>(entries.size()) + std::max(maxRiseEntries, 1);
        std::vector<std::string> more = Names(wanted, false);
        std::vector<std::string> unseen;
        for (const std::string& text : more)
            if (!Shows(text)) unseen.push_back(text);
        pool = unseen.empty() ? std::move(more) : std::move(unseen);
        nextName = 0;
        if (pool.empty()) return ";";
    }
    return pool[nextName++];
}

bool DymicRankInfo::Shows(const std::string& text) const {
    // "sprite;name": the same name under another head is still a repeat.
    const auto nameOf = [](std::string_view entry) {
        const std::size_t at = entry.find(';');
        return at == std::string_view::npos ? entry : entry.substr(at + 1);
    };
    return std::any_of(entries.begin(), entries.end(),
                       [&](const Entry& entry) { return nameOf(entry.name) == nameOf(text); });
}

// ---- segments -----------------------------------------------------------------------

void DymicRankInfo::AddEntriesBelow(int count, int baseRank, const Score& base, bool clamp, const Score& limit,
                                    bool includeBase) {
    if (count <= 0) return;
    auto [lo, hi] = clamp ? FitGapRange(base, limit, count) : std::pair{gapMin, gapMax};
    std::vector<Score> chain;
    Score value = base;
    for (int k = 0; k < count; ++k) {
        value = NextScore(value, false, lo, hi, clamp, limit);
        chain.push_back(value);
    }
    // From the lowest score and the worst rank up to the base.
    for (int n = count; n >= 1; --n) {
        const int rank = includeBase ? baseRank + n - 1 : baseRank + n;
        entries.push_back({rank, chain[static_cast<std::size_t>(n - 1)], TakeName()});
    }
}

void DymicRankInfo::AddEntriesAbove(int count, int baseRank, const Score& base, bool clamp, const Score& limit,
                                    bool includeBase) {
    if (count <= 0) return;
    runningScore = base;
    for (int k = 0; k < count; ++k) {
        runningScore = NextScore(runningScore, true, gapMin, gapMax, clamp, limit);
        const int rank = includeBase ? baseRank - k : baseRank - 1 - k;
        entries.push_back({rank, runningScore, TakeName()});
    }
}

void DymicRankInfo::KeepSorted() {
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.rank > b.rank; });
    for (std::size_t i = 1; i < entries.size(); ++i)
        if (entries[i].score < entries[i - 1].score) entries[i].score = entries[i - 1].score;
}

std::deque<std::string> DymicRankInfo::Texts() const {
    std::deque<std::string> texts;
    for (const Entry& entry : entries)
        texts.push_back(std::to_string(entry.rank) + ";" + entry.name + ";" +
                        (scoreText ? scoreText(entry.score) : entry.score.ToString()));
    return texts;
}

// ---- lists --------------------------------------------------------------------------

const std::deque<std::string>& DymicRankInfo::InitRandomRankInfo(int showNum, int lastRank, const Score& lastScore,
                                                                 int curRank, const Score& curScore) {
    rankQueue.clear();
    entries.clear();
    if (showNum <= 0 || lastRank <= 0 || curRank <= 0) return rankQueue;
    pool = Names(2 * showNum, true);
    nextName = 0;
    runningScore = lastScore; // this build's own start
    const int half = showNum / 2;

    // A: the old rank and those below it.
    const int countA = std::max(showNum - lastRank + 1, half + 1);
    AddEntriesBelow(countA, lastRank, lastScore, false, BigInteger(0), true);
    if (lastRank != curRank) {
        const int d = lastRank - curRank;
        // B: just above the old rank, never above the new score.
        const int countB = std::max(0, std::min(half, d - half));
        AddEntriesAbove(countB, lastRank, lastScore, true, curScore, false);
        // C: the places overtaken last, between B's best (or the old score) and the new score.
        const int m = std::min(maxRiseEntries, std::abs(d));
        const int countC = std::min(d - countB, m);
        AddEntriesBelow(countC, curRank, curScore, true, std::max(runningScore, lastScore), true);
    }
    // D: above the new rank.
    const int h = std::min(half, curRank - 1);
    AddEntriesAbove(h, curRank, curScore, false, BigInteger(0), false);
    KeepSorted();
    rankQueue = Texts();
    return rankQueue;
}

std::deque<std::string> DymicRankInfo::InitRandomRankInfo(int count, int rank, const Score& score,
                                                          const std::string& player, int above) {
    entries.clear();
    if (count <= 0 || rank <= 0) return {};
    pool = Names(count, false);
    nextName = 0;
    const int aboveCount = std::max(0, std::min(above - 1, rank - 1));
    const int belowCount = std::max(0, count - 1 - aboveCount);
    AddEntriesBelow(belowCount, rank, score, false, BigInteger(0), false);
    AddEntriesAbove(aboveCount, rank, score, false, BigInteger(0), false);
    KeepSorted();
    std::deque<std::string> queue = Texts();
    // The player's own entry goes between those below and those above.
    queue.insert(queue.begin() + belowCount, player);
    return queue;
}

} // namespace Proj_vemt

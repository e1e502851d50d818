/*
 * Makes up the part of a leaderboard around a rank, as texts of rank, name and score with the
 * worst rank first. One list follows a climb from an old rank to a new one in sections A to D; the
 * other surrounds a single place and takes in the player's ready text. Both add entries section by
 * section, with scores drawn outward from a known score, then sort them and turn them into texts.
 * The entries, name queues and running score are members shared by these steps, so each list
 * starts by clearing what an earlier one left.
 */
#include "game/features/rank/DymicRankInfo.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace Proj_vemt {

using Framework::BigInteger;

DymicRankInfo::DymicRankInfo(int gapMin, int gapMax, int maxRise, NameSource names, ScoreText scoreText)
    : maxRiseEntries(maxRise), valueData(gapMin, gapMax), names(std::move(names)), scoreText(std::move(scoreText)) {}

DymicRankInfo::DymicRankInfo(int gapMin, int gapMax, int maxRise, ScoreText scoreText)
    : DymicRankInfo(gapMin, gapMax, maxRise, NameSource{}, std::move(scoreText)) {}

// ---- names --------------------------------------------------------------------------

std::vector<std::string> DymicRankInfo::Names(int count, bool inOrder) {
    return names ? names(count, inOrder) : nameData.RandAIInfo(count, inOrder);
}

// Fills curNames for one section. True means the prefetched names were swapped in, and the result
// must go to EndNames: of 10 prefetched names a section using 4 hands 6 back for the next. False
// means a separate draw, whose leftovers are thrown away.
bool DymicRankInfo::UseNames(int needed) {
    if (static_cast<int>(initialNames.size()) >= needed) {
        curNames.swap(initialNames);
        return true;
    }
    curNames = Draw(needed);
    return false;
}

void DymicRankInfo::EndNames(bool shared) {
    if (shared) curNames.swap(initialNames);
    curNames.clear();
}

std::deque<std::string> DymicRankInfo::Draw(int needed) {
    // A draw of as many as are in play plus the new ones holds new ones
    // whenever the table does: a name already shown or waiting is handed
    // out again only when the table has no other.
    const int wanted = static_cast<int>(entries.size() + initialNames.size() + curNames.size()) + needed;
    const std::vector<std::string> more = Names(wanted, false);
    const auto take = [&](bool newOnly) {
        std::deque<std::string> fresh;
        for (const std::string& text : more)
            if (static_cast<int>(fresh.size()) < needed && !(newOnly && InPlay(text))) fresh.push_back(text);
        return fresh;
    };
    // Repeats are allowed only when not one new name was found, so fewer names than needed may
    // come back; TakeName draws again when they run out.
    std::deque<std::string> fresh = take(true);
    if (fresh.empty()) fresh = take(false);
    return fresh;
}

std::string DymicRankInfo::TakeName() {
    // Dry: ask for more rather than read past the end.
    if (curNames.empty()) curNames = Draw(std::max(maxRiseEntries, 1));
    // With no names at all, an empty sprite and an empty name keep the number of fields in the
    // text unchanged.
    if (curNames.empty()) return ";";
    std::string name = std::move(curNames.front());
    curNames.pop_front();
    return name;
}

bool DymicRankInfo::InPlay(const std::string& text) const {
    // "sprite;name": the same name under another head is still a repeat.
    const auto nameOf = [](std::string_view entry) {
        const std::size_t at = entry.find(';');
        // An entry without a separator is compared whole.
        return at == std::string_view::npos ? entry : entry.substr(at + 1);
    };
    const auto same = [&](const std::string& other) { return nameOf(other) == nameOf(text); };
    return std::any_of(entries.begin(), entries.end(), [&](const Entry& entry) { return same(entry.name); }) ||
           std::any_of(curNames.begin(), curNames.end(), same) ||
           std::any_of(initialNames.begin(), initialNames.end(), same);
}

// ---- segments -----------------------------------------------------------------------

void DymicRankInfo::AddEntriesBelow(int count, int baseRank, const Score& base, bool clamp, const Score& limit,
                                    bool includeBase) {
    if (count <= 0) return;
    scoreTexts = {};
    valueData.GetRomdomRankAIScore(scoreTexts, count, base, false, clamp, limit);
    // From the lowest score and the worst rank up to the base.
    while (!scoreTexts.empty()) {
        // The number of scores left gives the rank. For three entries at base rank 10 the ranks
        // are 12, 11, 10 with the base included and 13, 12, 11 without it.
        const int n = static_cast<int>(scoreTexts.size());
        const int rank = includeBase ? baseRank + n - 1 : baseRank + n;
        entries.push_back({rank, scoreTexts.top(), TakeName()});
        scoreTexts.pop();
    }
}

void DymicRankInfo::AddEntriesAbove(int count, int baseRank, const Score& base, bool clamp, const Score& limit,
                                    bool includeBase) {
    if (count <= 0) return;
    runningScore = base;
    for (int k = 0; k < count; ++k) {
        // Each score is drawn from the one before. The last stays in runningScore after the loop,
        // where section C reads it as its bound.
        runningScore = valueData.GetRomdomRankAIScore(runningScore, true, clamp, limit);
        const int rank = includeBase ? baseRank - k : baseRank - 1 - k;
        entries.push_back({rank, runningScore, TakeName()});
    }
}

void DymicRankInfo::KeepSorted() {
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.rank > b.rank; });
    // Sections are drawn separately, so their scores can overlap. A score lower than that of the
    // worse rank before it is raised to match: 50, 40, 60 becomes 50, 50, 60.
    for (std::size_t i = 1; i < entries.size(); ++i)
        if (entries[i].score < entries[i - 1].score) entries[i].score = entries[i - 1].score;
}

std::deque<std::string> DymicRankInfo::Texts() {
    std::deque<std::string> texts;
    for (const Entry& entry : entries) {
        textBuilder = std::to_string(entry.rank);
        textBuilder += ';';
        textBuilder += entry.name;
        textBuilder += ';';
        textBuilder += scoreText ? scoreText(entry.score) : entry.score.ToString();
        texts.push_back(textBuilder);
    }
    return texts;
}

// ---- lists --------------------------------------------------------------------------

const std::deque<std::string>& DymicRankInfo::InitRandomRankInfo(int showNum, int lastRank, const Score& lastScore,
                                                                 int curRank, const Score& curScore) {
    // The returned reference is to this member, so the next call of this overload changes the list
    // a caller still holds. It stays empty when a count or rank is not positive.
    rankQueue.clear();
    entries.clear();
    curNames.clear();
    if (showNum <= 0 || lastRank <= 0 || curRank <= 0) return rankQueue;
    const std::vector<std::string> first = Names(2 * showNum, true);
    initialNames.assign(first.begin(), first.end());
    runningScore = lastScore; // this build's own start
    const int half = showNum / 2;

    // A: the old rank and those below it.
    const int countA = std::max(showNum - lastRank + 1, half + 1);
    bool shared = UseNames(countA);
    AddEntriesBelow(countA, lastRank, lastScore, false, BigInteger(0), true);
    EndNames(shared);
    if (lastRank != curRank) {
        // Places climbed. With half 3, maxRiseEntries 10 and a climb from 100 to 50, B gives ranks
        // 99 to 97 and C ranks 59 to 50, and the ranks between are left out. A climb of at most
        // half leaves B empty. When the rank has dropped, d is negative and both are empty.
        const int d = lastRank - curRank;
        // B: just above the old rank, never above the new score.
        const int countB = std::max(0, std::min(half, d - half));
        if (countB > 0) {
            shared = UseNames(countB);
            AddEntriesAbove(countB, lastRank, lastScore, true, curScore, false);
            EndNames(shared);
        }
        // C: the places overtaken last, between B's best (or the old score)
        // and the new score; the first draw's names beyond half go here.
        const int m = std::min(maxRiseEntries, std::abs(d));
        const int countC = std::min(d - countB, m);
        if (countC > 0) {
            curNames = Draw(countC);
            // One name is dropped for each one moved in, so the count stays at what was drawn. The
            // half left behind is as many as D can use.
            while (static_cast<int>(initialNames.size()) > half && !curNames.empty()) {
                curNames.pop_front();
                curNames.push_back(std::move(initialNames.front()));
                initialNames.pop_front();
            }
            AddEntriesBelow(countC, curRank, curScore, true, std::max(runningScore, lastScore), true);
            // False here because curNames was drawn apart; a swap would lose the names kept for D.
            EndNames(false);
        }
    }
    // D: above the new rank.
    const int h = std::min(half, curRank - 1);
    if (h > 0) {
        shared = UseNames(h);
        AddEntriesAbove(h, curRank, curScore, false, BigInteger(0), false);
        EndNames(shared);
    }
    KeepSorted();
    rankQueue = Texts();
    return rankQueue;
}

std::deque<std::string> DymicRankInfo::InitRandomRankInfo(int count, int rank, const Score& score,
                                                          const std::string& player, int above) {
    entries.clear();
    initialNames.clear();
    curNames.clear();
    if (count <= 0 || rank <= 0) return {};
    curNames = Draw(count);
    // The value above is the player's row counted from the top. For count 7, rank 3 and above 5,
    // only 2 places exist above, so 4 go below: ranks 7 to 4, the player, then 2 and 1.
    const int aboveCount = std::max(0, std::min(above - 1, rank - 1));
    const int belowCount = std::max(0, count - 1 - aboveCount);
    AddEntriesBelow(belowCount, rank, score, false, BigInteger(0), false);
    AddEntriesAbove(aboveCount, rank, score, false, BigInteger(0), false);
    curNames.clear();
    KeepSorted();
    // After the sort the entries below come first, so belowCount is also the player's index. The
    // player's text goes in as given and must already have its final form.
    std::deque<std::string> queue = Texts();
    // The player's own entry goes between those below and those above.
    queue.insert(queue.begin() + belowCount, player);
    return queue;
}

} // namespace Proj_vemt

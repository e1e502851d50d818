#pragma once
// DymicRankInfo — the computer entries of a rank list, made on the spot
// around the player: the settlement's climb from the old rank to the new
// one (segments A below the old rank, B just above it, C the places
// overtaken last, D above the new rank), and a static list around a fixed
// player entry. Each entry is the text "rank;sprite;name;score".
//
// What always holds for a list it makes:
//   - ranks fall strictly along the list (worst first), scores never fall;
//   - every build starts from its own scores: nothing of an earlier build
//     carries over;
//   - a name source that runs dry is asked again; a list never reads past
//     the names it was given.
//
// Scores are big integers in hundredths of a star; steps are drawn from
// RandomHelper's shared generator. Names come from nameData (the game's
// tables) unless a name source is given. No engine calls.
#include "data/numbers/BigInteger.h"
#include "game/features/rank/RankInfoData_Name.h"
#include "game/features/rank/RankInfoData_Value.h"

#include <deque>
#include <functional>
#include <stack>
#include <string>
#include <vector>

namespace Proj_vemt {

class DymicRankInfo {
public:
    // count texts "sprite;name", in group order when inOrder, else weighted.
    using NameSource = std::function<std::vector<std::string>(int count, bool inOrder)>;
    using ScoreText = std::function<std::string(const Framework::BigInteger&)>;
    using Score = Framework::BigInteger;

    DymicRankInfo(int gapMin, int gapMax, int maxRise, NameSource names, ScoreText scoreText);
    DymicRankInfo(int gapMin, int gapMax, int maxRise, ScoreText scoreText);

    // The settlement's list of a climb from lastRank to curRank.
    const std::deque<std::string>& InitRandomRankInfo(int showNum, int lastRank, const Score& lastScore, int curRank,
                                                      const Score& curScore);
    // count entries around a fixed player entry at rank, at most `above` of
    // them (the player's included) above it.
    std::deque<std::string> InitRandomRankInfo(int count, int rank, const Score& score, const std::string& player,
                                               int above);

    int maxRiseEntries;
    RankInfoData_Name nameData;
    RankInfoData_Value valueData;

private:
    struct Entry {
        int rank;
        Score score;
        std::string name;
    };
    void AddEntriesBelow(int count, int baseRank, const Score& base, bool clamp, const Score& limit, bool includeBase);
    void AddEntriesAbove(int count, int baseRank, const Score& base, bool clamp, const Score& limit, bool includeBase);
    std::vector<std::string> Names(int count, bool inOrder);
    // A segment of `needed` entries takes its names from curNames: the rest
    // of initialNames while it holds enough (what the segment takes is gone
    // from it), else a draw of its own. EndNames hands the rest back.
    bool UseNames(int needed);
    void EndNames(bool shared);
    // Up to `needed` names that are not in play yet (any, when the table has no others).
    std::deque<std::string> Draw(int needed);
    std::string TakeName();
    // Whether the list or the names waiting hold the name of this "sprite;name".
    bool InPlay(const std::string& text) const;
    // Worst rank first, and no score below the one before it.
    void KeepSorted();
    std::deque<std::string> Texts();

    NameSource names;
    ScoreText scoreText;
    std::string textBuilder;
    std::stack<Score> scoreTexts; // a chain below a rank, the lowest score on top
    std::deque<std::string> curNames;
    std::deque<std::string> initialNames;
    std::vector<Entry> entries;
    std::deque<std::string> rankQueue;
    Score runningScore;
};

} // namespace Proj_vemt

// Seeded random boards and placements, single and double plates, plates that
// arrive full or with gaps: every placement ends, replays to the new board
// and conserves foods (PlaceAndCheck), and the board stays consistent.
#include "BoardTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>

namespace Proj_vemt::test {
namespace {

struct Placement {
    Cell cell;
    ElementPtr plate;
};

class RandomBoards {
public:
    explicit RandomBoards(unsigned seed) : rng(seed) {}

    int Below(int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }
    bool Chance(int percent) { return Below(100) < percent; }

    ElementItems Plate() {
        ElementItems items{};
        switch (Below(10)) {
        case 0: // six of one type
            items.fill(Food());
            return items;
        case 1: // full and mixed
            for (int& slot : items) slot = Food();
            return items;
        case 2: // foods anywhere, gaps included
            for (int& slot : items) slot = Chance(50) ? Food() : 0;
            if (std::all_of(items.begin(), items.end(), [](int v) { return v == 0; })) items[Below(6)] = Food();
            return items;
        default: { // like the ready area: a run from slot 0, sorted
            const int count = 1 + Below(6);
            const int kinds = 1 + Below(std::min(count, 3));
            std::vector<int> types;
            while (static_cast<int>(types.size()) < kinds) types.push_back(Food());
            std::vector<int> foods;
            for (int k = 0; k < count; ++k) foods.push_back(types[Below(kinds)]);
            std::sort(foods.begin(), foods.end());
            std::copy(foods.begin(), foods.end(), items.begin());
            return items;
        }
        }
    }

    // A board a level could have reached: plates here and there, some doubles.
    void Fill(PlaneBoard& board) {
        const int density = 20 + Below(70);
        for (int x = 0; x < PlaneBoard::row; ++x) {
            for (int y = 0; y < PlaneBoard::column; ++y) {
                if (board.IsFull({x, y}) || !Chance(density)) continue;
                const Cell right{x, y + 1};
                if (Chance(15) && PlaneBoard::IsInside(right) && !board.IsFull(right)) {
                    auto [first, second] = Element::MakeDouble(Plate(), Plate(), true);
                    board.SetUpPlate(right, first);
                    board.SetUpPlate({x, y}, second);
                } else {
                    board.SetUpPlate({x, y}, Element::MakeSingle(Plate()));
                }
            }
        }
        for (const ElementPtr& plate : board.boardElements) plate->isNew = Chance(20);
    }

    // A plate for an empty cell, half a double now and then, and a ready
    // area of up to two plates; none when the board is full.
    std::optional<Placement> NextPlacement(PlaneBoard& board) {
        const std::vector<Cell> empty = EmptyCells(board);
        if (empty.empty()) return std::nullopt;
        board.readyPool.clear();
        for (int k = Below(3); k > 0; --k)
            board.readyPool.push_back(Chance(30) ? Element::MakeDouble(Plate(), Plate(), Chance(50)).first
                                                 : Element::MakeSingle(Plate()));

        const Cell cell = empty[Below(static_cast<int>(empty.size()))];
        ElementPtr plate;
        if (Chance(35)) {
            auto [first, second] = Element::MakeDouble(Plate(), Plate(), Chance(50));
            plate = Chance(50) ? first : second;
            if (!board.CanPutIn(cell, *plate, true)) plate = nullptr;
        }
        if (!plate) plate = Element::MakeSingle(Plate());
        return Placement{cell, plate};
    }

    std::vector<Cell> EmptyCells(const PlaneBoard& board) const {
        std::vector<Cell> cells;
        for (int x = 0; x < PlaneBoard::row; ++x)
            for (int y = 0; y < PlaneBoard::column; ++y)
                if (!board.IsFull({x, y})) cells.push_back({x, y});
        return cells;
    }

private:
    // Few types, so plates share them and transfers are many.
    int Food() { return 1001 + Below(4); }

    std::mt19937 rng;
};

void ExpectConsistent(const PlaneBoard& board) {
    int standing = 0;
    for (int x = 0; x < PlaneBoard::row; ++x) {
        for (int y = 0; y < PlaneBoard::column; ++y) {
            const Element* plate = board.GetElement({x, y});
            EXPECT_EQ(board.StandingCells().Contains({x, y}), plate != nullptr) << "cell " << x << "," << y;
            if (plate == nullptr) continue;
            ++standing;
            EXPECT_EQ(plate->pos, (Cell{x, y}));
            EXPECT_EQ(plate->typeNum, static_cast<int>(plate->GetTypeList().size()));
            for (int type = 1001; type <= 1004; ++type)
                EXPECT_EQ(board.HoldersOf(type).Contains({x, y}), plate->GetNumByType(type) > 0)
                    << "type " << type << " at " << x << "," << y;
            EXPECT_EQ(std::count_if(board.boardElements.begin(), board.boardElements.end(),
                                    [&](const ElementPtr& e) { return e.get() == plate; }),
                      1);
        }
    }
    EXPECT_EQ(standing, static_cast<int>(board.boardElements.size()));
}

// Plays up to 15 turns on each of 2000 seeded boards; `turn` places the
// plate and returns false to stop them all.
template <class Turn>
void PlayRandomBoards(Turn turn) {
    for (unsigned seed = 1; seed <= 2000; ++seed) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        RandomBoards random(seed);
        PlaneBoard board;
        random.Fill(board);
        for (int k = 0; k < 15; ++k) {
            const std::optional<Placement> next = random.NextPlacement(board);
            if (!next) break;
            SCOPED_TRACE(::testing::Message() << "turn " << k);
            if (!turn(board, *next)) return;
        }
    }
}

TEST(BoardProperty, RandomPlacementsEndReplayAndConserveFoods) {
    int placements = 0, doubles = 0, cleared = 0, emptied = 0, limited = 0;
    PlayRandomBoards([&](PlaneBoard& board, const Placement& next) {
        if (next.plate->isDouble) ++doubles;
        PlaceAndCheck(board, next.cell, next.plate);
        ++placements;
        ExpectConsistent(board);
        EXPECT_LT(board.moveQueue.Count(), 2000u) << "bounded work";
        if (board.transfer.moveCount > FoodTransfer::kReevaluateLimit) ++limited;
        for (const Rec& r : Records(board.moveQueue)) {
            if (r.destroy && r.type >= 0) ++cleared;
            if (r.destroy && r.type < 0) ++emptied;
        }
        return !::testing::Test::HasFailure();
    });
    // The boards exercise every path.
    EXPECT_GT(placements, 20000);
    EXPECT_GT(doubles, 1500);
    EXPECT_GT(cleared, 1000);
    EXPECT_GT(emptied, 1000);
    EXPECT_GT(limited, 0);
    ::testing::Test::RecordProperty("placements", placements);
    ::testing::Test::RecordProperty("endedByTheLimit", limited);
}

// The chain passes over evaluations it ran on the same board before; the
// records of every placement must be the ones the chain queued when it ran
// them all. The digest was taken from that chain over these boards.
TEST(BoardProperty, SkippedEvaluationsLeaveTheRecordsAsTheyWere) {
    std::uint64_t digest = 14695981039346656037ull;
    const auto mix = [&](int value) { digest = (digest ^ static_cast<std::uint32_t>(value)) * 1099511628211ull; };
    PlayRandomBoards([&](PlaneBoard& board, const Placement& next) {
        board.moveQueue.ClearMoveQueue();
        mix(board.PutIn(next.cell, next.plate, true));
        mix(board.transfer.moveCount);
        for (const Rec& r : Records(board.moveQueue))
            for (int value : {int{r.destroy}, r.from.x, r.from.y, r.fromIndex, r.to.x, r.to.y, r.toIndex, r.type})
                mix(value);
        return true;
    });
    EXPECT_EQ(digest, 0x84fd854ffbd9844eull);
}

} // namespace
} // namespace Proj_vemt::test

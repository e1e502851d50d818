// One placement with its whole transfer chain on a crowded board, model only.
// The board and the placed plate are made outside the timed part; only
// PutIn is timed. Besides the mean, each case reports the median placement
// ("median_us") and the slowest board ("worst_us": the board whose fastest
// run is slowest, so a run the scheduler interrupted does not count as the
// board's cost).
#include "bench/RoundStats.h"
#include "game/board/PlaneBoard.h"
#include "game/board/ReadyPlateGenerator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

namespace {

using namespace Proj_vemt;

struct Crowded {
    std::vector<std::pair<Cell, ElementItems>> plates;
    ElementItems placed{};
    ElementItems second{}; // other half when a double is placed
};

const ReadyPlateRule kRule{{1001, 1002, 1003, 1004}, {10, 40, 40, 10}, {60, 40, 20}, 0};

// Boards full but for the placement's cells, filled with ready-area plates.
std::vector<Crowded> MakeBoards(std::vector<Cell> freeCells) {
    SeededRandom random(2026);
    ReadyPlateGenerator generator(random);
    std::vector<ElementItems> pool;
    auto draw = [&] {
        if (pool.empty()) {
            generator.RefreshReady(5, kRule);
            for (const ElementPtr& plate : generator.ReadyElement) pool.push_back(plate->itemArray);
        }
        ElementItems items = pool.back();
        pool.pop_back();
        return items;
    };
    std::vector<Crowded> boards(256);
    for (Crowded& board : boards) {
        for (int x = 0; x < PlaneBoard::row; ++x)
            for (int y = 0; y < PlaneBoard::column; ++y)
                if (std::find(freeCells.begin(), freeCells.end(), Cell{x, y}) == freeCells.end())
                    board.plates.push_back({{x, y}, draw()});
        board.placed = draw();
        board.second = draw();
    }
    return boards;
}

// `make` makes the placed plate, `place` places it.
template <class Make, class Place>
void RunPlacements(benchmark::State& state, const std::vector<Crowded>& boards, Make make, Place place) {
    std::size_t next = 0;
    double records = 0;
    std::vector<double> seconds;
    std::vector<double> fastest(boards.size(), 1.0); // per board, seconds
    std::size_t visited = 0;
    for (auto _ : state) {
        const std::size_t index = next++ % boards.size();
        const Crowded& setup = boards[index];
        PlaneBoard board;
        for (const auto& [cell, items] : setup.plates) {
            ElementPtr plate = Element::MakeSingle(items);
            plate->isNew = false;
            board.SetUpPlate(cell, plate);
        }
        ElementPtr plate = make(setup);
        const auto start = std::chrono::steady_clock::now();
        const bool revive = place(board, std::move(plate));
        const auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(revive);
        seconds.push_back(std::chrono::duration<double>(end - start).count());
        state.SetIterationTime(seconds.back());
        fastest[index] = std::min(fastest[index], seconds.back());
        visited = std::max(visited, index + 1);
        records += static_cast<double>(board.moveQueue.Count());
    }
    state.counters["records"] = benchmark::Counter(records, benchmark::Counter::kAvgIterations);
    if (seconds.empty()) return;
    state.counters["median_us"] = RoundStats::Quantile(std::move(seconds), 0.5) * 1e6;
    state.counters["worst_us"] = *std::max_element(fastest.begin(), fastest.begin() + visited) * 1e6;
}

void BM_PlaceSingleOnCrowdedBoard(benchmark::State& state) {
    static const std::vector<Crowded> boards = MakeBoards({{2, 1}});
    RunPlacements(
        state, boards, [](const Crowded& setup) { return Element::MakeSingle(setup.placed); },
        [](PlaneBoard& board, ElementPtr plate) { return board.PutIn({2, 1}, std::move(plate), true); });
}
BENCHMARK(BM_PlaceSingleOnCrowdedBoard)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_PlaceDoubleOnCrowdedBoard(benchmark::State& state) {
    static const std::vector<Crowded> boards = MakeBoards({{2, 1}, {2, 2}});
    RunPlacements(
        state, boards, [](const Crowded& setup) { return Element::MakeDouble(setup.placed, setup.second, true).first; },
        [](PlaneBoard& board, ElementPtr plate) { return board.PutIn({2, 2}, std::move(plate), true); });
}
BENCHMARK(BM_PlaceDoubleOnCrowdedBoard)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A chain that only the re-evaluation limit ends.
void BM_ChainEndedByTheLimit(benchmark::State& state) {
    static const std::vector<Crowded> boards{{{{{0, 2}, {1004, 1004, 1004, 1004, 1004, 1004}}}, {1004, 1005},
                                              {1004, 1004, 1005, 1005, 1005}}};
    RunPlacements(
        state, boards, [](const Crowded& setup) { return Element::MakeDouble(setup.placed, setup.second, false).first; },
        [](PlaneBoard& board, ElementPtr plate) { return board.PutIn({2, 2}, std::move(plate), true); });
}
BENCHMARK(BM_ChainEndedByTheLimit)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

// board_sim — runs placements on the board model for level design and tests:
// one JSON line in, one JSON line out (format in BoardSim.h).
#include "tools/board_sim/BoardSim.h"

#include <iostream>
#include <string>

int main() {
    std::ios::sync_with_stdio(false);
    std::string line;
    while (std::getline(std::cin, line)) {
        std::cout << Proj_vemt::BoardSim::RunLine(line) << '\n';
        if (std::cin.rdbuf()->in_avail() == 0) std::cout.flush();
    }
    return 0;
}

#!/usr/bin/env python3
"""Compares the tuning model (boardsim.py) with the game's board code.

    python3 tools/levelgen/crosscheck.py BUILD/tools/board_sim [--games 60]

Plays random placements on the model, sends each one to the board_sim tool
(the game's board model behind a JSON line protocol) and counts placements
after which both agree on every plate's foods and on the plates cleared.
After a disagreement the model takes over the game's board and goes on.
"""

import argparse
import json
import random
import subprocess
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

from boardsim import COLUMNS, ROWS, Board, Plate  # noqa: E402
from platedraw import draw_plate  # noqa: E402
from tabletext import load_rows  # noqa: E402

CONFIG_DIR = HERE.parent.parent / "content" / "config"


def slots(plate):
    return plate.foods + [0] * (6 - len(plate.foods))


def request_grid(board):
    grid = {}
    for plate in board.plates():
        entry = {"slots": slots(plate), "isNew": plate.is_new}
        if plate.partner is not None and board.alive(plate.partner):
            first = plate.offset in ((0, -1), (-1, 0))
            entry["double"] = {"isRow": plate.offset[0] == 0, "half": 1 if first else 2}
        grid[f"{plate.pos[0]},{plate.pos[1]}"] = entry
    return grid


def model_foods(board):
    return {f"{p.pos[0]},{p.pos[1]}": sorted(p.foods) for p in board.plates()}


def board_from(reply):
    board = Board()
    for key, value in reply["grid"].items():
        x, y = map(int, key.split(","))
        plate = Plate(value["slots"])
        plate.pos, plate.is_new = (x, y), value["isNew"]
        board.grid[x][y] = plate
    return board


def random_placement(board, rule, rng):
    cell = rng.choice(board.empty_cells())
    plate, double = Plate(draw_plate(rule, rng)), None
    if rng.random() < 0.25:
        row = rng.random() < 0.5
        offset = (0, -1) if row else (-1, 0)
        other = (cell[0] + offset[0], cell[1] + offset[1])
        if 0 <= other[0] < ROWS and 0 <= other[1] < COLUMNS and board.at(other) is None:
            second = Plate(draw_plate(rule, rng))
            plate.offset, second.offset = offset, (-offset[0], -offset[1])
            plate.partner, second.partner = second, plate
            double = {"isRow": row, "second": slots(second), "half": 1}
    place = {"cell": list(cell), "slots": slots(plate)}
    if double:
        place["double"] = double
    return cell, plate, place


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("board_sim", type=Path)
    parser.add_argument("--games", type=int, default=60)
    parser.add_argument("--seed", type=int, default=7)
    args = parser.parse_args()

    rules = [r for r in load_rows(CONFIG_DIR / "RefreshRuleConfig.json") if r["id"] % 20 == 0]
    tool = subprocess.Popen([str(args.board_sim)], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    rng = random.Random(args.seed)
    same = differ = 0
    for _ in range(args.games):
        rule, board = rng.choice(rules), Board()
        while board.empty_cells():
            cell, plate, place = random_placement(board, rule, rng)
            request = {"grid": request_grid(board), "place": place, "readyLeft": [[1001, 0, 0, 0, 0, 0]]}
            cleared_before = len(board.cleared)
            board.put(cell, plate)
            tool.stdin.write(json.dumps(request) + "\n")
            tool.stdin.flush()
            reply = json.loads(tool.stdout.readline())
            if "error" in reply:
                sys.exit(f"board_sim: {reply['error']}")
            theirs = {k: sorted(f for f in v["slots"] if f) for k, v in reply["grid"].items()}
            cleared = sorted(r[2] for r in reply["records"] if r[0] == "destroy" and r[2] >= 0)
            if theirs == model_foods(board) and cleared == sorted(board.cleared[cleared_before:]):
                same += 1
            else:
                differ += 1
                board = board_from(reply)
    tool.stdin.close()
    tool.wait()
    print(f"{same} placements agree, {differ} differ ({differ / max(1, same + differ):.1%})")


if __name__ == "__main__":
    main()

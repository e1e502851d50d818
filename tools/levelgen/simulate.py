#!/usr/bin/env python3
"""Plays every level of content/config with the greedy model player.

    python3 tools/levelgen/simulate.py --games 12 [--levels 1-30] [--jobs 12]

Prints, per level, the share of games won without a revive and the mean
number of plates placed in won games. Used to tune levelgen.py; not part of
the build.
"""

import argparse
import sys
from multiprocessing import Pool
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

from boardsim import TUTORIAL_FILL, play  # noqa: E402
from tabletext import load_rows  # noqa: E402

CONFIG_DIR = HERE.parent.parent / "content" / "config"


def run_level(job):
    level, rule, games = job
    targets = [tuple(t["datas"]) for t in rule["targetNum"]]
    fill = TUTORIAL_FILL if level == 1 else None
    results = [play(rule, targets, seed=level * 1000 + g, fixed_fill=fill) for g in range(games)]
    wins = [placed for won, placed in results if won]
    return level, len(wins) / games, (sum(wins) / len(wins)) if wins else 0.0


def parse_range(text, last):
    if not text:
        return range(1, last + 1)
    low, _, high = text.partition("-")
    return range(int(low), int(high or low) + 1)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--games", type=int, default=12)
    parser.add_argument("--levels", default="")
    parser.add_argument("--jobs", type=int, default=8)
    args = parser.parse_args()

    rules = {r["id"]: r for r in load_rows(CONFIG_DIR / "RefreshRuleConfig.json")}
    levels = {r["id"]: r for r in load_rows(CONFIG_DIR / "LevelConfig.json")}
    jobs = [(lv, rules[levels[lv]["ruleId"]], args.games)
            for lv in parse_range(args.levels, len(levels))]
    with Pool(args.jobs) as pool:
        results = sorted(pool.map(run_level, jobs, chunksize=1))
    print("level  won   plates")
    for level, rate, placed in results:
        print(f"{level:5}  {rate:4.0%}  {placed:6.1f}")
    mean = sum(rate for _, rate, _ in results) / len(results)
    print(f"mean win rate {mean:.0%} over {len(results)} levels")


if __name__ == "__main__":
    main()

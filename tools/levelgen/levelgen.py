#!/usr/bin/env python3
"""Writes the level table and the ready-plate rule table.

    python3 tools/levelgen/levelgen.py            # write content/config
    python3 tools/levelgen/levelgen.py --report   # also print the curve

Each level N plays rule N (LevelConfig.ruleId). The rule holds what the
board deals (food types, food-count and type-count weights, double-plate
chance) and what the level asks for (targetNum: plates of a food type to
clear). Both come from one difficulty value per level:

* a slow ramp from level 1 to 100, with a hard level every tenth level, a
  lighter bump every fifth, a breather after each hard level and an easier
  level whenever something new is shown (a new food, double plates);
* the pool of food types grows from 2 to 6, one new food at a time, and
  later levels deal 6 of the 8 foods in turn;
* targets are sized from the expected supply: a level of P placements with
  n foods per plate and T types in the pool hands out about P*n/T foods of
  each type, of which only part can be gathered into full plates before the
  board fills, so a target type asks for P*n*eff/(6*T) plates;
* then the counts are tuned against a model player (boardsim.py: the real
  placement and transfer rule, a greedy one-step player, no revives and no
  props) until its win rate is near the level's wanted rate: about 98% on
  the first ten levels, falling to 60% by level 100, lower on hard levels.
  A person with revives and the hint, move and refresh props wins far more.

Level 1 is the tutorial: the board deals it fixed plates (three of 1001 and
two of 1002, two of 1001 and one 1002, three of 1001), so its rule only
names the two foods and targets that those plates can clear.

Output is deterministic: every level draws from its own seeded generator.
"""

import argparse
import math
import random
import sys
from multiprocessing import Pool
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

from boardsim import TUTORIAL_FILL, play  # noqa: E402
from platedraw import plate_stats  # noqa: E402
from tabletext import write_datas  # noqa: E402

CONFIG_DIR = HERE.parent.parent / "content" / "config"

LEVEL_COUNT = 120
DOUBLE_PLATE_LEVEL = 12  # first level that may deal a double plate
ANY_FOOD = 9999          # target key every cleared plate counts toward

# Food id and the level it first appears on.
FOODS = [
    (1001, 1), (1002, 1), (1003, 2), (1004, 5),
    (1005, 10), (1006, 18), (1007, 30), (1008, 45),
]

CALIBRATION_GAMES = 48
CALIBRATION_STEPS = 3
CALIBRATION_TOLERANCE = 0.08

# Progress milestone rewards (RewardConfig ids), cheapest first.
MILESTONE_REWARDS = [2001, 2002, 2003, 2004, 2005]
BOSS_MILESTONE_REWARD = 2005


def is_boss(level):
    return level % 10 == 0


def intro_levels():
    return {intro for _, intro in FOODS if intro > 1} | {DOUBLE_PLATE_LEVEL}


def difficulty(level):
    """0 for the first levels, about 1 at level 100 and beyond."""
    if level <= 100:
        base = ((level - 1) / 99) ** 0.85
    else:
        base = 0.93 + 0.05 * math.sin(level)
    if is_boss(level):
        base += 0.14
    elif level % 5 == 0:
        base += 0.06
    elif level % 10 == 1 and level > 1:
        base -= 0.07
    if level in intro_levels():
        base -= 0.08
    return max(0.0, min(1.1, base))


def pool_size(level):
    """Food types dealt on a level: six-type boards come in on hard levels first."""
    if level < 5:
        size = 3
    elif level < 10:
        size = 4
    elif level < 25:
        size = 5
    elif level <= 40:
        size = 6 if is_boss(level) or level == 35 else 5
    else:
        size = 6
    introduced = sum(1 for _, intro in FOODS if intro <= level)
    return min(size, introduced)


def choose_pool(level, size, rng):
    """Food types dealt on a level; a food new in the last four levels stays in."""
    introduced = [food for food, intro in FOODS if intro <= level]
    fresh = [food for food, intro in FOODS if level - 4 < intro <= level]
    rest = [food for food in introduced if food not in fresh]
    pool = fresh[:size] + rng.sample(rest, size - len(fresh[:size]))
    return sorted(pool)


def num_weight(level, d):
    """Weights of plates holding 1..cap foods; the array length is the cap."""
    cap = 4 if level < 5 else 5 if level < 15 else 6
    centre = 2.2 + 1.8 * min(d, 1.0)
    return [round(100 * math.exp(-((v - centre) / 1.25) ** 2)) for v in range(1, cap + 1)]


def type_weight(level, d):
    """Weights of plates holding 1, 2 or 3 distinct foods."""
    d = min(d, 1.0)
    mixed = 0 if level < 4 else round(10 + 40 * d)
    return [round(60 - 30 * d), 50, mixed]


def double_chance(level, d):
    if level < DOUBLE_PLATE_LEVEL:
        return 0
    if level == DOUBLE_PLATE_LEVEL:
        return 50
    return min(50, round(8 + 30 * min(d, 1.0)) + (10 if is_boss(level) else 0))


def targets(level, d, pool, foods_per_plate, rng):
    """(food id, plates to clear) pairs, primary target first."""
    placements = 10 + 36 * d
    efficiency = 0.6 + 0.25 * min(d, 1.0)
    supply = placements * foods_per_plate * efficiency / 6  # full plates the level can clear
    per_type = supply / len(pool)

    fresh = [food for food, intro in FOODS if intro == level]
    order = fresh + rng.sample([f for f in pool if f not in fresh], len(pool) - len(fresh))

    if level >= 8 and level % 7 == 1:
        return [(order[0], max(2, round(per_type))), (ANY_FOOD, max(3, round(supply * 0.7)))]

    if level < 5:
        kinds = 1
    elif level < 15:
        kinds = 2
    else:
        kinds = 3 if is_boss(level) or (d >= 0.7 and rng.random() < 0.5) else 2
    shares = [1.0, 0.8, 0.6]
    least_primary = 2 if level >= 3 else 1
    result = []
    for k in range(kinds):
        count = max(least_primary if k == 0 else 1, round(per_type * shares[k]))
        result.append((order[k], count))
    return result


def wanted_win_rate(level):
    """Share of games the model player should win without help."""
    if level <= 10:
        rate = 0.98
    elif level <= 30:
        rate = 0.98 - 0.10 * (level - 10) / 20
    elif level <= 60:
        rate = 0.88 - 0.13 * (level - 30) / 30
    elif level <= 100:
        rate = 0.75 - 0.15 * (level - 60) / 40
    else:
        rate = 0.62
    if is_boss(level):
        rate -= 0.15
    elif level % 5 == 0:
        rate -= 0.05
    elif level % 10 == 1 and level > 1:
        rate += 0.05
    if level in intro_levels():
        rate += 0.05
    return min(1.0, rate)


def win_rate(level, rule):
    goal = [tuple(t["datas"]) for t in rule["targetNum"]]
    games = [play(rule, goal, seed=level * 1000 + g)[0] for g in range(CALIBRATION_GAMES)]
    return sum(games) / CALIBRATION_GAMES


def adjusted(counts, floors, foods, harder):
    """Counts one step harder (more plates) or easier (fewer), or None."""
    counts = list(counts)
    if harder:
        index = counts.index(min(counts))
        counts[index] += 2 if foods[index] == ANY_FOOD else 1
        return counts
    movable = [k for k, c in enumerate(counts) if c > floors[k]]
    if not movable:
        return None
    index = max(movable, key=lambda k: (counts[k] - floors[k], k))
    counts[index] = max(floors[index], counts[index] - (2 if foods[index] == ANY_FOOD else 1))
    return counts


def calibrate(job):
    """Tunes a rule's target counts; returns (level, targetNum, rate, wanted)."""
    level, rule = job
    wanted = wanted_win_rate(level)
    foods = [t["datas"][0] for t in rule["targetNum"]]
    counts = [t["datas"][1] for t in rule["targetNum"]]
    # Easing never drops a target more than one step below its supply-based
    # size, nor the first target below two plates: the model player fails
    # mostly by running out of room, which smaller targets barely change.
    floors = [max(2 if k == 0 and level >= 3 else 1, c - (2 if f == ANY_FOOD else 1))
              for k, (f, c) in enumerate(zip(foods, counts))]

    def measure(trial):
        probe = dict(rule, targetNum=[{"datas": [f, c]} for f, c in zip(foods, trial)])
        return win_rate(level, probe)

    tried = {tuple(counts): measure(counts)}
    rate = tried[tuple(counts)]
    for _ in range(CALIBRATION_STEPS):
        if abs(rate - wanted) <= CALIBRATION_TOLERANCE:
            break
        harder = rate > wanted
        step = adjusted(counts, floors, foods, harder)
        if step is None or tuple(step) in tried:
            break
        counts, rate = step, measure(step)
        tried[tuple(counts)] = rate
        if (rate > wanted) != harder:
            break
    best = min(tried, key=lambda c: (abs(tried[c] - wanted), -sum(c)))
    return level, [{"datas": [f, c]} for f, c in zip(foods, best)], tried[best], wanted


def gold_reward(level):
    gold = 20 + 3 * (level - 1)
    if is_boss(level):
        gold *= 1.5
    return int(5 * round(gold / 5))


def milestones(level, target_sum):
    """Progress reward ids. At least two wherever the targets allow: the level
    screen opens a milestone only when its index differs from the last one it
    opened, in any level, so a run of one-milestone levels would pay once."""
    wanted = 0 if level < 5 else 2 if level < 30 else 3
    count = max(0, min(wanted, target_sum - 1))
    tier = 0 if level <= 20 else 1 if level <= 60 else 2
    rewards = MILESTONE_REWARDS[tier:tier + count]
    if rewards and is_boss(level):
        rewards[-1] = BOSS_MILESTONE_REWARD
    return rewards


def tutorial_rule():
    return {"id": 1, "type": [1001, 1002],
            "targetNum": [{"datas": [1001, 2]}, {"datas": [1002, 1]}],
            "typeWeight": [60, 40, 0], "numWeight": [10, 40, 40, 10], "pr": 0}


def build(jobs):
    rules = []
    for level in range(1, LEVEL_COUNT + 1):
        if level == 1:
            rules.append(tutorial_rule())
            continue
        d = difficulty(level)
        rng = random.Random(f"vemt-level-{level}")
        pool = choose_pool(level, pool_size(level), rng)
        rule = {"id": level, "type": pool, "targetNum": [],
                "typeWeight": type_weight(level, d),
                "numWeight": num_weight(level, d), "pr": double_chance(level, d)}
        foods, _ = plate_stats(rule)
        rule["targetNum"] = [{"datas": [food, count]}
                             for food, count in targets(level, d, pool, foods, rng)]
        rules.append(rule)

    with Pool(jobs) as pool:
        tuned = pool.map(calibrate, [(r["id"], r) for r in rules if r["id"] > 1], chunksize=1)
    tutorial = [play(rules[0], [tuple(t["datas"]) for t in rules[0]["targetNum"]], seed=g,
                     fixed_fill=TUTORIAL_FILL)[0] for g in range(CALIBRATION_GAMES)]
    report = {1: (sum(tutorial) / CALIBRATION_GAMES, wanted_win_rate(1))}
    for level, target_num, rate, wanted in tuned:
        rules[level - 1]["targetNum"] = target_num
        report[level] = (rate, wanted)

    levels = []
    for rule in rules:
        target_sum = sum(t["datas"][1] for t in rule["targetNum"])
        levels.append({"id": rule["id"], "goldReward": gold_reward(rule["id"]),
                       "ruleId": rule["id"],
                       "ProgressRewardId": milestones(rule["id"], target_sum)})
    return levels, rules, report


def print_report(rules, report):
    print("level  diff  types  foods/plate  kinds/plate  pr  model won/wanted  targets")
    for rule in rules:
        level = rule["id"]
        foods, kinds = plate_stats(rule)
        rate, wanted = report[level]
        shown = " ".join(f"{t['datas'][0]}x{t['datas'][1]}" for t in rule["targetNum"])
        print(f"{level:5}  {difficulty(level):4.2f}  {len(rule['type']):5}  {foods:11.2f}"
              f"  {kinds:11.2f}  {rule['pr']:2}  {rate:8.0%} / {wanted:4.0%}  {shown}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--report", action="store_true", help="print the difficulty curve")
    parser.add_argument("--out", type=Path, default=CONFIG_DIR, help="output folder")
    parser.add_argument("--jobs", type=int, default=8, help="processes for the calibration")
    args = parser.parse_args()

    levels, rules, report = build(args.jobs)
    args.out.mkdir(parents=True, exist_ok=True)
    write_datas(args.out / "LevelConfig.json", levels)
    write_datas(args.out / "RefreshRuleConfig.json", rules)
    if args.report:
        print_report(rules, report)
    print(f"wrote {len(levels)} levels and {len(rules)} rules to {args.out}")


if __name__ == "__main__":
    main()

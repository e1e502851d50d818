"""The game's ready-plate draw, ported for the level tools.

The board picks a plate's food count and its number of distinct types with
the noisy single pick of the random helpers (weight plus a uniform term whose
range is the sum of all weights plus one per entry), not with a proportional
draw. Two things follow that the level tables depend on:

* every food count up to len(numWeight) can come up, even one of weight 0,
  so the length of numWeight is the real cap on a plate's size;
* a typeWeight entry of 0 is left out of the draw, so typeWeight[0] must be
  above 0 or a one-food plate has no type count to draw.
"""

import random


def noisy_pick(values, weights, rng):
    """One entry by weight plus a shared-range uniform term (count 1 pick)."""
    if len(values) == 1:
        return values[0]
    span = sum(w + 1 for w in weights)
    best, best_key = values[0], None
    for value, weight in zip(values, weights):
        key = weight + rng.uniform(0, span) + 1
        if best_key is None or key > best_key:
            best, best_key = value, key
    return best


def draw_plate(rule, rng):
    """Slots of one ready plate (sorted food ids, 0 for empty) for a rule."""
    num_weight = rule["numWeight"]
    count = noisy_pick(list(range(1, len(num_weight) + 1)), num_weight, rng)

    type_values = [v for v in range(1, len(rule["typeWeight"]) + 1)
                   if v <= count and rule["typeWeight"][v - 1] != 0]
    kinds = noisy_pick(type_values, [rule["typeWeight"][v - 1] for v in type_values], rng)

    pool = list(rule["type"])
    drawn = []
    last = len(pool) - 1
    while len(drawn) < kinds and last >= 0:
        index = rng.randint(0, last)
        drawn.append(pool[index])
        pool[index] = pool[last]
        last -= 1

    foods = list(drawn)
    while len(foods) < count:
        foods.append(rng.choice(drawn))
    foods.sort()
    return foods + [0] * (6 - len(foods))


def plate_stats(rule, samples=6000, seed=1):
    """Mean foods per plate and mean distinct types per plate of a rule."""
    rng = random.Random(seed)
    foods = kinds = 0
    for _ in range(samples):
        plate = [f for f in draw_plate(rule, rng) if f]
        foods += len(plate)
        kinds += len(set(plate))
    return foods / samples, kinds / samples

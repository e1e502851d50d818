"""A model of the board's placement and transfer rule, for tuning levels.

Plays a level with a greedy player (tries every ready plate on every free
cell and keeps the placement that scores best one step ahead) and reports
whether the targets were cleared before the board ran out of room. It models
the food counts and the order of foods in a plate, not slot positions, which
only matter to the animation. Revives are not used: a win rate here is the
rate of winning without help, a conservative measure.
"""

import random

from platedraw import draw_plate

ROWS, COLUMNS, SLOTS = 5, 4, 6
ORDER_FLOOD = ((-1, 0), (1, 0), (0, -1), (0, 1))
ORDER_PATH = ((-1, 0), (1, 0), (0, 1), (0, -1))
# Re-evaluations per placement, counted over every chain of the placement
# and never reset inside it, as the board does: with a reset at each chain's
# end an outer evaluation still running would start chain after chain.
REEVALUATE_LIMIT = 20
ANY_FOOD = 9999
# What the board deals on level 1 at every fill, whatever the rule says.
TUTORIAL_FILL = [[1001, 1001, 1001, 1002, 1002], [1001, 1001, 1002], [1001, 1001, 1001]]


class Plate:
    __slots__ = ("foods", "is_new", "partner", "offset", "pos")

    def __init__(self, foods):
        self.foods = [f for f in foods if f]
        self.is_new = True
        self.partner = None
        self.offset = (0, 0)
        self.pos = None

    def count(self, food):
        return self.foods.count(food)

    def full(self):
        return len(self.foods) >= SLOTS

    def types(self):
        seen = []
        for food in self.foods:
            if food not in seen:
                seen.append(food)
        return seen

    def put_in(self, food):
        if food not in self.foods:
            return False
        last = len(self.foods) - 1 - self.foods[::-1].index(food)
        self.foods.insert(last + 1, food)
        return True

    def put_out(self, food):
        if food not in self.foods:
            return False
        last = len(self.foods) - 1 - self.foods[::-1].index(food)
        del self.foods[last]
        return True


class Board:
    def __init__(self):
        self.grid = [[None] * COLUMNS for _ in range(ROWS)]
        self.cleared = []  # food type of each plate cleared with six of a kind
        self.move_count = 0
        self.last_move = None
        self.is_circle = False
        self.last_pos = None
        self.element_map = []
        self.path = {}

    # --- grid -----------------------------------------------------------
    def at(self, cell):
        x, y = cell
        if 0 <= x < ROWS and 0 <= y < COLUMNS:
            return self.grid[x][y]
        return None

    def neighbours(self, cell, order):
        x, y = cell
        for dx, dy in order:
            plate = self.at((x + dx, y + dy))
            if plate is not None:
                yield plate

    def alive(self, plate):
        return plate.pos is not None and self.at(plate.pos) is plate

    def plates(self):
        return [p for row in self.grid for p in row if p is not None]

    def empty_cells(self):
        return [(x, y) for x in range(ROWS) for y in range(COLUMNS) if self.grid[x][y] is None]

    def remove(self, plate, food):
        x, y = plate.pos
        self.grid[x][y] = None
        if food >= 0:
            self.cleared.append(food)

    def self_clean(self, plate):
        if not plate.foods and self.alive(plate):
            self.remove(plate, -1)

    def can_clean(self, plate, food):
        n = plate.count(food)
        if 1 <= n <= 5:
            return False
        if self.alive(plate):
            self.remove(plate, food if food >= 0 else -1)
        return True

    # --- placing --------------------------------------------------------
    def put(self, cell, plate, from_player=True):
        self.move_count = 0
        self.last_move = None
        for other in self.plates():
            if other is not plate:
                other.is_new = False
        plate.pos = cell
        self.grid[cell[0]][cell[1]] = plate
        self.last_pos = cell
        if from_player and plate.partner is not None:
            # The other half already stands in its cell during the first
            # half's top-up, as on the board; a half cleared by it is not placed.
            second = plate.partner
            other = (cell[0] + plate.offset[0], cell[1] + plate.offset[1])
            second.pos = other
            self.grid[other[0]][other[1]] = second
            self.settle(plate, False)
            if self.alive(second):
                self.put(other, second, False)
        else:
            self.settle(plate, True)

    def settle(self, plate, evaluate):
        near = []
        for n in self.neighbours(plate.pos, ORDER_FLOOD):
            if n not in near:
                near.append(n)
        for n in near:
            self.top_up(plate, n)
        if near and evaluate:
            entries = [plate]
            if plate.partner is not None:
                entries.append(plate.partner)
            self.evaluate_groups(entries)

    def top_up(self, a, b):
        kinds = a.types()
        if len(kinds) != 1:
            return
        food = kinds[0]
        if a.count(food) > 5 or b.count(food) == 0 or a.count(food) + b.count(food) < 6:
            return
        self.move_foods(b, a, food)

    def move_foods(self, source, target, food):
        k = min(source.count(food), SLOTS - len(target.foods))
        for _ in range(max(0, k)):
            if not self.alive(source) or not self.alive(target):
                return
            source.put_out(food)
            target.put_in(food)
            self.self_clean(source)
            self.can_clean(target, food)

    def evaluate_groups(self, entries):
        for plate in entries:
            if plate is None or not plate.foods or not self.alive(plate):
                continue
            for food in plate.types():
                if self.alive(plate):
                    self.evaluate_type(plate, food)
            if plate.partner is None:
                break

    def evaluate_type(self, e, food):
        self.last_pos = e.pos
        self.element_map = []
        seeds = [e] + ([e.partner] if e.partner is not None and self.alive(e.partner) else [])
        for seed in seeds:
            if seed not in self.element_map:
                self.element_map.append(seed)
            for n in self.neighbours(seed.pos, ORDER_FLOOD):
                if n not in self.element_map:
                    self.element_map.append(n)
        group, visited = [], []
        if not self.flood(e.pos, food, group, visited):
            return
        near = [e] + [p for p in group if p is not e]
        if len(near) >= 2:
            target = self.choose_target(food, near)
            self.build_paths(food, target)
            self.transfer(food, target)

    def flood(self, cell, food, group, visited):
        c = self.at(cell)
        if c is None or c in visited or c not in self.element_map:
            return False
        visited.append(c)
        found = False
        for n in list(self.neighbours(cell, ORDER_FLOOD)):
            if n in visited:
                continue
            if n.count(food):
                if n not in group:
                    group.append(n)
                self.flood(n.pos, food, group, visited)
                found = True
        return found

    def choose_target(self, food, near):
        candidates, fallback = [], None
        for x in near:
            if x.full():
                continue
            if self.is_circle and self.last_move and x is self.last_move[0]:
                continue
            if x.is_new:
                fallback = x
            else:
                candidates.append(x)
        self.is_circle = False
        if not candidates:
            return fallback
        most = max(p.count(food) for p in candidates)
        candidates = [p for p in candidates if p.count(food) == most]
        if len(candidates) > 1:
            fewest = min(len(p.foods) for p in candidates)
            candidates = [p for p in candidates if len(p.foods) == fewest]
        if len(candidates) > 1:
            candidates.sort(key=lambda p: len(p.types()))
        return candidates[0]

    def build_paths(self, food, target):
        self.path = {}
        if target is None:
            return
        self.path[target] = (None, 0)
        self.extend_path(food, target, target)

    def extend_path(self, food, origin, exclude):
        for n in list(self.neighbours(origin.pos, ORDER_PATH)):
            if n is not exclude and n in self.element_map and n.count(food):
                self.reach_path(food, n, origin, exclude)

    def reach_path(self, food, n, origin, exclude):
        step = self.path[origin][1] + 1
        if n not in self.path:
            self.path[n] = (origin, step)
            for m in list(self.neighbours(n.pos, ORDER_PATH)):
                if m is not exclude and m.count(food):
                    link = self.path[n][1] + 1
                    if m not in self.path or link < self.path[m][1]:
                        self.path[m] = (n, link)
        elif step < self.path[n][1]:
            self.path[n] = (origin, step)
            self.extend_path(food, n, exclude)

    def choose_source(self, food):
        if len(self.path) < 2:
            return None
        far_distance = max(d for _, d in self.path.values())
        far = [p for p, (_, d) in self.path.items() if d == far_distance]
        if len(far) == 1:
            return far[0]
        others = [max((p.count(f) for f in p.types() if f != food), default=0) for p in far]
        best = max(others)
        if best > 0:
            chosen = [p for p, b in zip(far, others) if b == best]
            if len(chosen) == 1:
                return chosen[0]
            far = chosen
        return min(far, key=lambda p: p.count(food))

    def transfer(self, food, target):
        source = self.choose_source(food)
        if source is None:
            return
        for _ in range(source.count(food)):
            if source.count(food) and not target.full():
                self.hop(source, food)
        self.reevaluate()

    def hop(self, v, food):
        while True:
            if not self.alive(v) or v not in self.path or self.path[v][0] is None:
                return
            w = self.path[v][0]
            if not self.alive(w):
                return
            if w.full():
                v = w
                continue
            # v may have passed on its last food of the type, and a plate
            # only takes a type it holds: no hop then, and no food lost.
            if not v.count(food) or not w.count(food):
                return
            if self.last_move == (w, v, food):
                self.is_circle = True
                return
            self.last_move = (v, w, food)
            v.put_out(food)
            w.put_in(food)
            self.self_clean(v)
            if self.can_clean(w, food):
                return
            v = w

    def reevaluate(self):
        self.move_count += 1
        if self.move_count > REEVALUATE_LIMIT:
            return
        plate = self.at(self.last_pos) if self.last_pos else None
        if plate is not None:
            plate.is_new = False
            self.settle(plate, True)


def copy_board(board):
    twin = Board()
    mapping = {}
    for plate in board.plates():
        clone = Plate(plate.foods)
        clone.is_new, clone.pos, clone.offset = plate.is_new, plate.pos, plate.offset
        mapping[plate] = clone
        twin.grid[plate.pos[0]][plate.pos[1]] = clone
    for plate, clone in mapping.items():
        if plate.partner is not None:
            clone.partner = mapping.get(plate.partner)
    twin.cleared = list(board.cleared)
    return twin


def copy_ready(plate):
    first = Plate(plate.foods)
    first.offset = plate.offset
    if plate.partner is not None:
        second = Plate(plate.partner.foods)
        second.offset = (-plate.offset[0], -plate.offset[1])
        first.partner, second.partner = second, first
    return first


def deal(rule, rng, last_had_double):
    ready, had_double = [], False
    for position in range(3):
        if position == 1 and not last_had_double and rng.randrange(100) < rule["pr"] and rule["pr"]:
            first, second = Plate(draw_plate(rule, rng)), Plate(draw_plate(rule, rng))
            row = rng.randrange(100) < 50
            first.offset = (0, -1) if row else (-1, 0)
            second.offset = (0, 1) if row else (1, 0)
            first.partner, second.partner = second, first
            ready.append(first)
            had_double = True
        else:
            ready.append(Plate(draw_plate(rule, rng)))
    return ready, had_double


def progress(cleared, targets):
    done = 0
    for food, count in targets:
        got = len(cleared) if food == ANY_FOOD else cleared.count(food)
        done += min(got, count)
    return done


def fits(board, plate, cell):
    if plate.partner is None:
        return True
    other = (cell[0] + plate.offset[0], cell[1] + plate.offset[1])
    return 0 <= other[0] < ROWS and 0 <= other[1] < COLUMNS and board.at(other) is None


def score(board, targets):
    mess = sum(len(p.types()) for p in board.plates())
    return 12 * progress(board.cleared, targets) + 2 * len(board.cleared) \
        - 3 * len(board.plates()) - mess + 0.6 * len(board.empty_cells())


def play(rule, targets, seed, fixed_fill=None, limit=250):
    """(won, placements) of one greedy game."""
    rng = random.Random(seed)
    board, ready, had_double, placed = Board(), [], False, 0
    goal = sum(count for _, count in targets)
    while placed < limit:
        if not ready:
            if fixed_fill:
                ready = [Plate(p) for p in fixed_fill]
            else:
                ready, had_double = deal(rule, rng, had_double)
        best = None
        for index, plate in enumerate(ready):
            for cell in board.empty_cells():
                if not fits(board, plate, cell):
                    continue
                trial = copy_board(board)
                trial.put(cell, copy_ready(plate))
                value = score(trial, targets)
                if best is None or value > best[0]:
                    best = (value, index, cell)
        if best is None:
            return False, placed
        _, index, cell = best
        board.put(cell, ready.pop(index))
        placed += 1
        if progress(board.cleared, targets) >= goal:
            return True, placed
        if not board.empty_cells():
            return False, placed
        if len(ready) == 1 and ready[0].partner is not None and \
                not any(fits(board, ready[0], c) for c in board.empty_cells()):
            return False, placed
    return False, placed

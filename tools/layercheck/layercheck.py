#!/usr/bin/env python3
"""Checks every #include in the libraries against the layer table.

Reads cmake/Layers.txt (the format is described at its top) and walks the
.h/.cpp files under each library's and program's folder. One line per
include that runs against the table, naming the file, the line and the rule;
exit status 1 when there is any. Tests, tools and benchmarks are not checked:
they may use every layer.

  layercheck.py [--root DIR] [--table FILE]
"""
import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp")


class TableError(Exception):
    pass


class Unit:
    """A library or a program: a folder and the libraries it may include."""

    def __init__(self, kind, name, folder, uses, line):
        self.kind, self.name, self.folder, self.uses, self.line = kind, name, folder, uses, line


def read_table(path):
    """Returns (units in table order, {library folder: {subfolder: rank}})."""
    units, orders = [], {}
    by_name = {}
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            words = raw.split("#", 1)[0].split()
            if not words:
                continue
            where = f"{os.path.basename(os.path.dirname(path))}/{os.path.basename(path)}:{number}"
            if words[0] in ("library", "program"):
                if len(words) < 3 or (len(words) > 3 and words[3] != "uses"):
                    raise TableError(f"{where}: expected '{words[0]} NAME FOLDER [uses LIB ...]'")
                uses = words[4:]
                for used in uses:
                    if used not in by_name or by_name[used].kind != "library":
                        raise TableError(f"{where}: {words[1]} uses '{used}', which is not a library on an earlier line")
                unit = Unit(words[0], words[1], words[2].rstrip("/"), uses, where)
                if unit.name in by_name:
                    raise TableError(f"{where}: '{unit.name}' is named twice")
                by_name[unit.name] = unit
                units.append(unit)
            elif words[0] == "order":
                if len(words) < 3:
                    raise TableError(f"{where}: expected 'order FOLDER SUB < SUB ...'")
                folder = words[1].rstrip("/")
                if not any(u.folder == folder and u.kind == "library" for u in units):
                    raise TableError(f"{where}: order for '{folder}', which is not a library folder on an earlier line")
                ranks, rank = {}, 0
                for word in words[2:]:
                    if word == "<":
                        rank += 1
                    elif word in ranks:
                        raise TableError(f"{where}: '{word}' is ranked twice")
                    else:
                        ranks[word] = rank
                orders[folder] = ranks
            else:
                raise TableError(f"{where}: unknown line '{words[0]}'")
    return units, orders


def owner(path, units):
    """The unit whose folder holds `path` (the longest folder wins), or None."""
    best = None
    for unit in units:
        if path.startswith(unit.folder + "/") and (best is None or len(unit.folder) > len(best.folder)):
            best = unit
    return best


def subfolder(path, folder):
    rest = path[len(folder) + 1:]
    return rest.split("/", 1)[0] if "/" in rest else ""


def sub_rank(ranks, sub):
    # Unlisted subfolders (and files directly in the library folder) rank on top.
    return ranks.get(sub, len(ranks) + 1)


def check(root, units, orders):
    """Returns the list of problems, one line each."""
    problems = []
    top_folders = {u.folder.split("/", 1)[0] for u in units}
    used_by = {u.name: set() for u in units}
    has_sources = set()
    for unit in units:
        base = os.path.join(root, unit.folder)
        for directory, subdirs, files in os.walk(base):
            subdirs.sort()
            for name in sorted(files):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.relpath(os.path.join(directory, name), root).replace(os.sep, "/")
                if owner(path, units) is not unit:
                    continue  # a nested unit's file, checked there
                has_sources.add(unit.name)
                with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        included = match.group(1)
                        if included.split("/", 1)[0] not in top_folders | {"tests", "tools", "bench"}:
                            continue  # not a repository path
                        problem = check_include(path, included, unit, units, orders)
                        if problem:
                            problems.append(f"{path}:{number}: includes \"{included}\": {problem}")
                        target = owner(included, units)
                        if target is not None and target is not unit:
                            used_by[unit.name].add(target.name)
    for unit in units:
        if unit.name not in has_sources:
            continue  # a folder still to come keeps its declared uses
        for declared in unit.uses:
            # A library still to come (an empty folder) may be named ahead.
            if declared not in used_by[unit.name] and declared in has_sources:
                problems.append(f"{unit.line}: {unit.name} names '{declared}' but includes nothing from it")
    return problems


def check_include(path, included, unit, units, orders):
    target = owner(included, units)
    if target is None:
        return f"{included.split('/', 1)[0]}/ is not a library"
    if target is unit:
        ranks = orders.get(unit.folder)
        if ranks is None:
            return None
        own, other = subfolder(path, unit.folder), subfolder(included, unit.folder)
        if sub_rank(ranks, other) > sub_rank(ranks, own):
            return f"{unit.folder}/{other or '.'} ranks above {unit.folder}/{own or '.'} in the layer table"
        return None
    if target.kind != "library":
        return f"{target.name} is a program, nothing may include it"
    if target.name not in unit.uses:
        return f"{unit.name} ({unit.folder}) does not use {target.name} ({target.folder}) in the layer table"
    return None


def main(argv=None):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description="Checks includes against the layer table.")
    parser.add_argument("--root", default=os.path.abspath(os.path.join(here, "..", "..")))
    parser.add_argument("--table", default=None)
    args = parser.parse_args(argv)
    table = args.table or os.path.join(args.root, "cmake", "Layers.txt")
    try:
        units, orders = read_table(table)
    except (OSError, TableError) as error:
        print(f"layercheck: {error}")
        return 1
    problems = check(args.root, units, orders)
    for problem in problems:
        print(problem)
    if problems:
        print(f"layercheck: {len(problems)} include(s) against {os.path.relpath(table, args.root)}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

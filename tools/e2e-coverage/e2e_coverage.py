#!/usr/bin/env python3
"""Which buttons of the screen templates no end-to-end replay tapped.

    e2e_coverage.py [--ui content/assets/UI] [--check [--unreached FILE]] CLICKS...

CLICKS are the files the replays left (tests/e2e/run.sh writes one per test
into build-sanitize/e2e-clicks/), or folders of them. Each line is
"<template> <path under it>" ("MainMenu/HomeUI root/btnStart"), or "- <path>"
for an object on no screen. A control is a node of a template
(content/assets/UI/**/*.prefab) with a component of a type in CONTROL_TYPES;
a row template instantiated under a screen counts where its root's name
appears in a clicked path. Click listeners added by code are not in the
templates, so they are not listed. As a report it exits 0 unless its input
cannot be read. With --check (what tools/test.sh runs after the whole suite)
it exits 1 when a control is untapped and not in the unreached list, or when
that list names a control that is tapped or no longer exists. Each line of
the list is "<template> <path> -- <why no replay can tap it>".
"""
import argparse
import json
import os
import sys
from collections import defaultdict

CONTROL_TYPES = {"Button", "Toggle", "Dropdown", "ButtonCd"}
CLONE = "(Clone)"


def controls_of(node, path, found):
    """Adds the path of every node under node (itself included) that holds a control."""
    types = {component.get("type") for component in node.get("components", [])}
    if types & CONTROL_TYPES:
        found.append(path or ".")
    for child in node.get("children", []):
        name = child.get("name", "")
        controls_of(child, f"{path}/{name}" if path else name, found)


def read_templates(ui_dir):
    """{template: (root name, [control paths])} for every .prefab under ui_dir."""
    templates = {}
    for folder, _, files in os.walk(ui_dir):
        for file in sorted(files):
            if not file.endswith(".prefab"):
                continue
            full = os.path.join(folder, file)
            key = os.path.relpath(full, ui_dir)[: -len(".prefab")].replace(os.sep, "/")
            with open(full, encoding="utf-8") as stream:
                root = json.load(stream)
            found = []
            controls_of(root, "", found)
            templates[key] = (root.get("name", ""), found)
    return templates


def read_clicks(paths):
    lines = []
    for path in paths:
        files = [os.path.join(path, f) for f in sorted(os.listdir(path))] if os.path.isdir(path) else [path]
        for file in files:
            with open(file, encoding="utf-8") as stream:
                lines += [line.rstrip("\n") for line in stream if line.strip()]
    return lines


def tapped_controls(lines, templates):
    """The set of (template, path) the clicks reached."""
    by_root = {root: key for key, (root, _) in templates.items()}
    tapped = set()
    for line in lines:
        template, _, path = line.partition(" ")
        if template != "-":
            tapped.add((template, path))
        # A row template's nodes: the path from its instance's root on.
        parts = [] if path == "." else path.split("/")
        for i, part in enumerate(parts):
            name = part[: -len(CLONE)] if part.endswith(CLONE) else part
            if name in by_root:
                rest = "/".join(parts[i + 1:]) or "."
                tapped.add((by_root[name], rest))
    return tapped


def read_unreached(path):
    """{(template, path): why} from the unreached list; a line without a reason is an error."""
    unreached = {}
    if not path or not os.path.exists(path):
        return unreached
    with open(path, encoding="utf-8") as stream:
        for number, line in enumerate(stream, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            control, _, why = line.partition(" -- ")
            template, _, where = control.strip().partition(" ")
            if not template or not where or not why.strip():
                raise ValueError(f"{path}:{number}: expected '<template> <path> -- <why>'")
            unreached[(template, where)] = why.strip()
    return unreached


def check(templates, tapped, unreached):
    """The problems --check fails on, one line each."""
    problems = []
    for key in sorted(templates):
        for path in templates[key][1]:
            control = (key, path)
            if control in tapped and control in unreached:
                problems.append(f"{key} {path}: tapped, yet listed as unreached")
            elif control not in tapped and control not in unreached:
                problems.append(f"{key} {path}: no replay taps it")
    known = {(key, path) for key in templates for path in templates[key][1]}
    for key, path in sorted(set(unreached) - known):
        problems.append(f"{key} {path}: listed as unreached, but no template has it")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--ui", default=os.path.join(here, "..", "..", "content", "assets", "UI"))
    parser.add_argument("--check", action="store_true", help="exit 1 on an untapped control or a stale unreached line")
    parser.add_argument("--unreached", default=os.path.join(here, "unreached.txt"))
    parser.add_argument("clicks", nargs="+")
    args = parser.parse_args()
    templates = read_templates(args.ui)
    tapped = tapped_controls(read_clicks(args.clicks), templates)
    try:
        unreached = read_unreached(args.unreached)
    except ValueError as error:
        print(f"e2e coverage: {error}", file=sys.stderr)
        return 2

    total = hit = 0
    untapped = defaultdict(list)
    for key in sorted(templates):
        for path in templates[key][1]:
            total += 1
            if (key, path) in tapped:
                hit += 1
            else:
                untapped[key].append(path)
    for key, paths in untapped.items():
        print(f"{key}: {len(paths)} untapped")
        for path in paths:
            why = unreached.get((key, path))
            print(f"    {path}" + (f" (unreached: {why})" if why else ""))
    print(f"{hit} of {total} controls in {len(templates)} templates tapped; "
          f"{total - hit} untapped on {len(untapped)} screens")
    if not args.check:
        return 0
    problems = check(templates, tapped, unreached)
    for problem in problems:
        print(f"e2e coverage: {problem}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

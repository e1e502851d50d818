#!/usr/bin/env python3
"""Every caption of every screen template shows a text in each language.

Walks the templates (*.prefab under content/assets and content/ui) for the
language keys their captions name (UILangText "key") and checks that
content/config/LanguageConfig.json has a row for each with a non-empty
cell in all 25 languages: a missing row shows the bare key on screen, an
empty cell an empty caption. Prints one line per problem; exit status 1
when there is any.

  captions.py [--root REPO]
"""
import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from langcheck import LANG_COLUMNS  # noqa: E402

CAPTION_COMPONENTS = {"UILangText"}


def caption_keys(node, found, where):
    for component in node.get("components", []):
        if component.get("type") in CAPTION_COMPONENTS:
            key = component.get("fields", {}).get("key", "")
            found.setdefault(key, set()).add(where + "/" + node.get("name", "?"))
    for child in node.get("children", []):
        caption_keys(child, found, where + "/" + node.get("name", "?"))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    root = parser.parse_args().root
    found = {}
    for folder in ("content/assets", "content/ui"):
        for base, _, files in os.walk(os.path.join(root, folder)):
            for name in sorted(files):
                if name.endswith(".prefab"):
                    with open(os.path.join(base, name), encoding="utf-8") as file:
                        caption_keys(json.load(file), found, name[:-len(".prefab")])
    with open(os.path.join(root, "content/config/LanguageConfig.json"), encoding="utf-8") as file:
        rows = {row["id"]: row for row in json.load(file)["Datas"]}
    problems = []
    for key, places in sorted(found.items()):
        where = ", ".join(sorted(places))
        if not key:
            problems.append(f"{where}: a caption without a language key")
        elif key not in rows:
            problems.append(f"{key} ({where}): no row in LanguageConfig")
        else:
            empty = [column for column in LANG_COLUMNS if not str(rows[key].get(column, "")).strip()]
            if empty:
                problems.append(f"{key} ({where}): empty in {', '.join(empty)}")
    for problem in problems:
        print(problem)
    print(f"{len(found)} caption keys checked in {len(LANG_COLUMNS)} languages")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

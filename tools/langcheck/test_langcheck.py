#!/usr/bin/env python3
"""Each case breaks one thing in a copy of the real tables and expects langcheck to name it."""
import json
import os
import shutil
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # keep the source tree clean when ctest runs this
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import langcheck  # noqa: E402

REPO = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
LANG = os.path.join("content", "config", "LanguageConfig.json")
GF = os.path.join("content", "lang", "GFLanguageConfig.json")
BUILTIN = os.path.join("content", "lang", "FrameWorkLang.json")


def row(table, key):
    rows = table["Datas"] if isinstance(table, dict) else table
    return next(r for r in rows if r.get("id", r.get("key")) == key)


def set_cell(key, column, text):
    def change(table):
        row(table, key)[column] = text
    return change


def drop_row(key):
    def change(table):
        rows = table["Datas"]
        rows.remove(row(table, key))
    return change


def duplicate_row(key):
    def change(table):
        table["Datas"].append(dict(row(table, key)))
    return change


def to_array_form(table):
    return table["Datas"]


class LangCheckTest(unittest.TestCase):
    def setUp(self):
        self.temp = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.temp)
        self.root = self.fresh_copy("base")

    def fresh_copy(self, name):
        root = os.path.join(self.temp, name)
        for folder in ("config", "lang"):
            shutil.copytree(os.path.join(REPO, "content", folder), os.path.join(root, "content", folder))
        return root

    def edit(self, root, relative, change):
        path = os.path.join(root, relative)
        with open(path, encoding="utf-8") as f:
            table = json.load(f)
        table = change(table) or table
        with open(path, "w", encoding="utf-8") as f:
            json.dump(table, f, ensure_ascii=False)

    def test_shipped_tables_pass(self):
        self.assertEqual(langcheck.run(self.root), [])

    def test_each_fault_is_reported(self):
        cases = [
            ("placeholder dropped", LANG, set_cell("NormalUI_Level", "Fi", "Taso"), "placeholders [] differ"),
            ("placeholder renumbered", LANG, set_cell("SignInUI_Day", "Hu", "{1}. nap"), "placeholders [1] differ"),
            ("stray brace", LANG, set_cell("ChallengeUI_Time", "sp", "Termina en {0"), "stray brace"),
            ("empty cell", LANG, set_cell("SettleUI_Title", "Cs", ""), "empty or missing"),
            ("English copied", LANG, set_cell("SettingUI_Music", "Nb", "Music"), "same as English"),
            ("key shown as text", LANG, set_cell("HomeUI_Begin", "Tr", "HomeUI_Begin"), "placeholder text"),
            ("wrong script", LANG, set_cell("TipUI_GoldNotEnough", "ko", "Not enough gold!"), "script"),
            ("placeholder nobody fills", LANG, set_cell("SettleUI_Title", "en", "Level {0} complete!"),
             "does not fill"),
            ("required key missing", LANG, drop_row("PlayerName"), "missing key PlayerName"),
            ("duplicate id", LANG, duplicate_row("SkinTitle03"), "duplicate id"),
            ("array form", LANG, to_array_form, '"Datas" form'),
            ("framework placeholder", GF, set_cell("Sdk_NoAdsTips", "Ni", "Geen {0}"), "differ from English"),
            ("built-in spaces lost", BUILTIN,
             lambda t: row(t, "TimeOutTipes").__setitem__("EN", "Order processing"), "leading spaces"),
        ]
        for number, (name, relative, change, expected) in enumerate(cases):
            with self.subTest(name):
                root = self.fresh_copy("case%d" % number)
                self.edit(root, relative, change)
                problems = langcheck.run(root)
                self.assertTrue(any(expected in p for p in problems), problems)

    def test_references_from_other_tables_need_rows(self):
        with open(os.path.join(self.root, "content", "config", "ZzItemConfig.json"), "w", encoding="utf-8") as f:
            json.dump({"Datas": [{"id": 1, "name": {"key": "Item_NoSuchKey"}}]}, f)
        with open(os.path.join(self.root, "content", "config", "SettingConfig.json"), "w", encoding="utf-8") as f:
            json.dump({"NameIdRange": [987654, 987655]}, f)
        problems = langcheck.run(self.root)
        self.assertTrue(any("Item_NoSuchKey" in p for p in problems), problems)
        self.assertTrue(any("player-name id 987654" in p for p in problems), problems)


if __name__ == "__main__":
    unittest.main()

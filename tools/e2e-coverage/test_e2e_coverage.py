#!/usr/bin/env python3
"""The report on a small UI folder: a screen with buttons (one on its own
root) and a row template instantiated under it, against a few clicks."""
import io
import json
import os
import shutil
import sys
import tempfile
import unittest
from contextlib import redirect_stderr, redirect_stdout
from unittest import mock

sys.dont_write_bytecode = True  # keep the source tree clean when ctest runs this
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2e_coverage  # noqa: E402


def node(name, types=(), children=()):
    return {"name": name, "components": [{"type": t, "fields": {}} for t in types], "children": list(children)}


SCREEN = node("ShopUI", ["Button"], [node("root", ["Image"], [node("btnBuy", ["Image", "Button"]),
                                                               node("tglMusic", ["Toggle"]),
                                                               node("list")])])
ROW = node("ShopRow", ["Image"], [node("btnPick", ["Button", "ButtonCd"])])


class CoverageTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.root)
        self.write("UI/Menu/ShopUI.prefab", json.dumps(SCREEN))
        self.write("UI/Menu/ShopRow.prefab", json.dumps(ROW))

    def write(self, path, text):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as stream:
            stream.write(text)

    def run_tool(self, clicks, *options):
        self.write("clicks/a.txt", clicks)
        out, err = io.StringIO(), io.StringIO()
        argv = ["e2e_coverage.py", "--ui", os.path.join(self.root, "UI"), "--unreached",
                os.path.join(self.root, "unreached.txt"), *options, os.path.join(self.root, "clicks")]
        with mock.patch.object(sys, "argv", argv), redirect_stdout(out), redirect_stderr(err):
            code = e2e_coverage.main()
        return code, out.getvalue().splitlines(), err.getvalue().splitlines()

    def report(self, clicks):
        code, lines, _ = self.run_tool(clicks)
        self.assertEqual(code, 0)
        return lines

    def test_cases(self):
        cases = [
            # clicks, the untapped controls listed, the summary
            ("", ["Menu/ShopRow: 1 untapped", "    btnPick", "Menu/ShopUI: 3 untapped", "    .",
                  "    root/btnBuy", "    root/tglMusic"], "0 of 4"),
            ("Menu/ShopUI root/btnBuy\nMenu/ShopUI .\n",
             ["Menu/ShopRow: 1 untapped", "    btnPick", "Menu/ShopUI: 1 untapped", "    root/tglMusic"], "2 of 4"),
            # A row under the screen, and an object on no screen inside a row.
            ("Menu/ShopUI root/list/ShopRow(Clone)/btnPick\n- Canvas/ShopUI(Clone)/root/tglMusic\n",
             ["Menu/ShopUI: 2 untapped", "    .", "    root/btnBuy"], "2 of 4"),
            # Another screen's path of the same name is not this one's.
            ("Menu/OtherUI root/btnBuy\n", None, "0 of 4"),
        ]
        for clicks, listed, summary in cases:
            with self.subTest(clicks=clicks):
                lines = self.report(clicks)
                if listed is not None:
                    self.assertEqual(lines[:-1], listed)
                self.assertTrue(lines[-1].startswith(summary + " controls in 2 templates tapped"), lines[-1])


    def test_check(self):
        all_tapped = ("Menu/ShopUI .\nMenu/ShopUI root/btnBuy\nMenu/ShopUI root/tglMusic\n"
                      "Menu/ShopUI root/list/ShopRow(Clone)/btnPick\n")
        cases = [
            # clicks, the unreached list, exit code, the problems printed, a line of the report
            (all_tapped, "", 0, [], None),
            (all_tapped.replace("Menu/ShopUI root/tglMusic\n", ""), "", 1,
             ["e2e coverage: Menu/ShopUI root/tglMusic: no replay taps it"], None),
            # A listed control with its reason passes; the report shows why.
            (all_tapped.replace("Menu/ShopUI root/tglMusic\n", ""),
             "# why these\nMenu/ShopUI root/tglMusic -- only on a tablet\n", 0, [],
             "    root/tglMusic (unreached: only on a tablet)"),
            # A stale list fails: the control is tapped after all, or is gone.
            (all_tapped, "Menu/ShopUI root/tglMusic -- only on a tablet\n", 1,
             ["e2e coverage: Menu/ShopUI root/tglMusic: tapped, yet listed as unreached"], None),
            (all_tapped, "Menu/ShopUI root/btnGone -- removed\n", 1,
             ["e2e coverage: Menu/ShopUI root/btnGone: listed as unreached, but no template has it"], None),
            # A line without its reason is refused.
            (all_tapped, "Menu/ShopUI root/tglMusic\n", 2, None, None),
        ]
        for clicks, unreached, code, problems, shown in cases:
            with self.subTest(clicks=clicks, unreached=unreached):
                self.write("unreached.txt", unreached)
                got, lines, errors = self.run_tool(clicks, "--check")
                self.assertEqual(got, code, errors)
                if problems is not None:
                    self.assertEqual(errors, problems)
                if shown:
                    self.assertIn(shown, lines)


if __name__ == "__main__":
    unittest.main()

#!/usr/bin/env python3
"""Each case adds one include (or one table line) to a small clean tree and
expects layercheck to name it, or to stay quiet where the table allows it."""
import os
import shutil
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # keep the source tree clean when ctest runs this
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import layercheck  # noqa: E402

TABLE = """\
library low  low
library mid  mid  uses low
library high high uses mid low
library soon soon uses low
program exe  main uses high soon
order mid base < side < top
"""

# A tree that follows TABLE.
FILES = {
    "low/a/A.h": "",
    "mid/base/B.h": '#include "low/a/A.h"\n',
    "mid/top/T.h": '#include "mid/base/B.h"\n#include <vector>\n',
    "high/H.cpp": '#include "mid/top/T.h"\n#include "low/a/A.h"\n',
    "main/Main.cpp": '#include "high/H.h"\n',
    "tests/Any.cpp": '#include "main/Main.cpp"\n',
}


class LayerCheckTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.root)
        self.write("Layers.txt", TABLE)
        for path, text in FILES.items():
            self.write(path, text)

    def write(self, path, text):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)

    def problems(self):
        units, orders = layercheck.read_table(os.path.join(self.root, "Layers.txt"))
        return layercheck.check(self.root, units, orders)

    def test_clean_tree_passes(self):
        self.assertEqual(self.problems(), [])

    def test_includes_against_the_table_are_named(self):
        cases = [
            # (file, its text, expected line)
            ("low/a/Up.cpp", '#include "mid/base/B.h"\n',
             'low/a/Up.cpp:1: includes "mid/base/B.h": low (low) does not use mid (mid)'),
            ("mid/base/Skip.cpp", '\n#include "high/H.h"\n',
             'mid/base/Skip.cpp:2: includes "high/H.h": mid (mid) does not use high (high)'),
            ("mid/base/Down.cpp", '#include "mid/top/T.h"\n',
             'mid/base/Down.cpp:1: includes "mid/top/T.h": mid/top ranks above mid/base'),
            ("mid/base/New.cpp", '#include "mid/extra/E.h"\n',
             'mid/base/New.cpp:1: includes "mid/extra/E.h": mid/extra ranks above mid/base'),
            ("high/Exe.cpp", '#include "main/Main.h"\n',
             'high/Exe.cpp:1: includes "main/Main.h": exe is a program'),
            ("high/Test.cpp", '#include "tests/Rig.h"\n',
             'high/Test.cpp:1: includes "tests/Rig.h": tests/ is not a library'),
        ]
        for path, text, expected in cases:
            with self.subTest(path=path):
                self.write(path, text)
                try:
                    problems = self.problems()
                    self.assertEqual(len(problems), 1, problems)
                    self.assertIn(expected, problems[0])
                finally:
                    os.remove(os.path.join(self.root, path))

    def test_allowed_includes_pass(self):
        cases = [
            ("mid/side/Same.cpp", '#include "mid/side/Other.h"\n'),    # own subfolder
            ("mid/extra/Top.cpp", '#include "mid/top/T.h"\n'),         # unlisted ranks on top
            ("mid/Root.cpp", '#include "mid/top/T.h"\n'),              # the library folder itself
            ("high/Std.cpp", '#include "SDL2/SDL.h"\n#include <map>\n'),  # outside the repository
        ]
        for path, text in cases:
            with self.subTest(path=path):
                self.write(path, text)
                try:
                    self.assertEqual(self.problems(), [])
                finally:
                    os.remove(os.path.join(self.root, path))

    def test_a_named_library_nothing_includes_is_named(self):
        self.write("Layers.txt", TABLE.replace("program exe  main uses high soon", "program exe  main uses high soon low"))
        problems = self.problems()
        self.assertEqual(len(problems), 1, problems)
        self.assertIn("exe names 'low' but includes nothing from it", problems[0])

    def test_an_empty_library_may_be_named_ahead(self):
        # "soon" has no sources yet; exe names it and includes nothing from it.
        self.assertEqual(self.problems(), [])

    def test_bad_tables_are_refused(self):
        cases = [
            ("library low low uses mid\nlibrary mid mid uses low\n", "not a library on an earlier line"),
            ("library low low uses exe\nprogram exe main\n", "not a library on an earlier line"),
            ("program exe main\nlibrary low low uses exe\n", "not a library on an earlier line"),
            ("library low low\nlibrary low other\n", "named twice"),
            ("library low low\norder other a < b\n", "not a library folder"),
            ("library low low\norder low a < a\n", "ranked twice"),
            ("module low low\n", "unknown line"),
        ]
        for table, expected in cases:
            with self.subTest(table=table):
                self.write("Layers.txt", table)
                with self.assertRaises(layercheck.TableError) as caught:
                    self.problems()
                self.assertIn(expected, str(caught.exception))


if __name__ == "__main__":
    unittest.main()

"""The asset build, run on small recipes of its own."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

TOOL = Path(__file__).resolve().parents[2] / "tools" / "assets"


class AssetBuild(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (self.folder / "assets").mkdir()

    def build(self, **recipes):
        for name, code in recipes.items():
            (self.folder / "assets" / f"{name}.py").write_text(f"from assetkit.draw import *\n{code}\n")
        return subprocess.run([sys.executable, "-B", TOOL, "build", "--sources", self.folder / "assets",
                               "--out", self.folder / "out"], capture_output=True, text=True, check=False)

    def test_only_what_changed_is_made_again_and_what_is_gone_is_removed(self):
        names = ["it's $(a) [b] .png", "POP.png", "pop.png"]
        self.build(odd=f"for name in {names}: centred(name, (8, 8), solid(circle(0, 0, 3), RED))",
                   dot='centred("dot.png", (8, 8), fill(circle(0, 0, 3), RED))')
        changed = self.build(dot='centred("spot.png", (8, 8), fill(circle(0, 0, 3), BLUE))')
        self.assertIn("1 made, 3 up to date", changed.stdout)
        self.assertCountEqual([file.name for file in (self.folder / "out").iterdir()], [*names, "spot.png"])

    def test_a_fault_stops_the_build_and_names_its_recipe(self):
        faults = {'centred("dot.png", (8, 8))': "already made by",
                  'centred("a.png", (8, 8), fill(circle(0, 0, 3), "url(#nothing)"))': "broken reference",
                  'centred("a.png", (8, 8), \'<use href="other.svg#part"/>\')': "outside the picture",
                  'centred("a.png", (8, 8), "<g>")': "rsvg-convert failed",
                  'centred("../a.png", (8, 8))': "not a plain file name"}
        for code, complaint in faults.items():
            with self.subTest(code):
                run = self.build(dot='centred("dot.png", (8, 8))', faulty=code)
                self.assertNotEqual(run.returncode, 0)
                self.assertRegex(run.stderr, f"faulty.py.*{complaint}")


if __name__ == "__main__":
    unittest.main()

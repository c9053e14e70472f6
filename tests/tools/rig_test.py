"""The rig kit: trimming, packing, and refusing names that do not exist."""

import itertools
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from assetkit import rig_page
from assetkit.catalogue import AssetError
from assetkit.draw import RED, circle, fill, rect
from assetkit.rig import Rig


class RigTest(unittest.TestCase):
    def test_a_region_holds_all_of_its_ink_and_little_else(self):
        # A flat block's rows repeat, and so look blank until they are unfiltered.
        for outline in rect(-40, -200, 120, 120), circle(20, -140, 60):
            region = rig_page.trimmed("part", fill(outline, RED), resolution=1)
            margins = (-40 - region.left, -200 - region.top,
                       region.left + region.width - 80, region.top + region.height + 80)
            self.assertTrue(all(0 < margin <= 8 for margin in margins), margins)

    def test_packed_regions_keep_apart_and_on_the_page(self):
        regions = [rig_page.Region("", "", 0, 0, 10 + i * 37 % 190, 10 + i * 53 % 140) for i in range(40)]
        width, height = rig_page.pack(regions)
        self.assertTrue(all(r.x + r.width < width and r.y + r.height < height for r in regions))
        for a, b in itertools.combinations(regions, 2):
            gap = max(a.x - b.x - b.width, b.x - a.x - a.width, a.y - b.y - b.height, b.y - a.y - a.height)
            self.assertGreaterEqual(gap, rig_page.GUTTER)

    def test_unknown_and_repeated_names_are_refused(self):
        rig = Rig()
        rig.slot("Beak", "root", {"shut": fill(circle(0, 0, 5), RED)})
        quack = rig.motion("Quack", 1)
        for mistake in (lambda: rig.bone("Head", "Neck", (0, 0)), lambda: rig.slot("Eye", "Head", ""),
                        lambda: rig.slot("Eye", "root", "", after="Skull"), lambda: rig.slot("Beak", "root", ""),
                        lambda: rig.motion("Quack", 2), lambda: quack.turn("Head", 5),
                        lambda: quack.show("Bill", "shut"), lambda: quack.show("Beak", "open")):
            self.assertRaises(AssetError, mistake)


if __name__ == "__main__":
    unittest.main()

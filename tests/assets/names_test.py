"""Every asset name that the game's code spells out exists, also in operations that no play-through reaches."""

import os
import re
import unittest
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
BUILT = {file.name for file in Path(os.environ["LARKMEADOW_ASSETS"]).iterdir()}
WRITTEN_BY_THE_GAME = {"Image_Save.png", "Photo_click_%d.png", "Photo_click_0.png"}


def names_in_code():
    for source in (*PROJECT.glob("Classes/**/*.*"), *PROJECT.glob("engine_additions/*.*")):
        code = re.sub(r"//.*", "", source.read_text())
        for name in re.findall(r'"([^"\n]+\.(?:png|mp3|plist|ttf))"', code):
            yield source.name, name


def is_built_family(name):
    pattern = re.escape(name).replace("%d", r"\d+").replace(r"\{\}", ".+")
    return any(map(re.compile(pattern).fullmatch, BUILT))


class AssetNames(unittest.TestCase):
    def test_each_name_or_family_is_built(self):
        names = set(names_in_code())
        self.assertIn(("Level.cpp", "Setting_menu.png"), names)
        missing = [(source, name) for source, name in sorted(names) if name not in BUILT | WRITTEN_BY_THE_GAME
                   and not is_built_family(name)]
        self.assertEqual(missing, [])


if __name__ == "__main__":
    unittest.main()

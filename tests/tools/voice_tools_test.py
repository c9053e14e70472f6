"""The voice's tools on small cases of their own: how words heard are compared with words said, the bookkeeping of
takes, and what the play-through reads from the game's report and measures in its recording.

The measures need numpy, which only the tools' own environment has; there they run too:
    ~/.cache/larkmeadow/voice/env/bin/python tests/tools/voice_tools_test.py
"""

import sys
import unittest
from pathlib import Path

TOOLS = Path(__file__).resolve().parents[2] / "tools"
sys.path[:0] = [str(TOOLS / "voice"), str(TOOLS)]

from words import errors


class Words(unittest.TestCase):
    def test_words_heard_wrong(self):
        cases = [  # said, heard, words wrong
            ("Okay, okay!", "ok ok", 0),
            ("Bye bye! Bye bye!", "bye bye bye bye", 0),
            ("It's so tasty.", "It’s so tasty!", 0),
            ("Use the X-ray.", "use the x ray", 0),
            ("Welcome to Larkmeadow!", "Welcome to Lark Meadow.", 0),
            ("Alright, one more.", "All right, 1 more", 0),
            ("Put in the nail.", "Put in the nails.", 1),
            ("It's so tasty.", "It so tasty.", 1),
            ("Keep it up!", "up", 2),
            ("Good job!", "Good job! Good job!", 2),
            ("Bye bye!", "Bye!", 1),
        ]
        for said, heard, wrong in cases:
            with self.subTest(said=said, heard=heard):
                self.assertEqual(errors(said, heard), wrong)


if __name__ == "__main__":
    unittest.main()

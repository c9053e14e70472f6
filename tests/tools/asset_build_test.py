"""The asset build, run on small recipes of its own."""

import hashlib
import json
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib
from pathlib import Path

TOOL = Path(__file__).resolve().parents[2] / "tools" / "assets"


class AssetBuild(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (self.folder / "assets").mkdir()

    def build(self, jobs=None, **recipes):
        for name, code in recipes.items():
            (self.folder / "assets" / f"{name}.py").write_text(f"from assetkit.draw import *\n{code}\n")
        return subprocess.run([sys.executable, "-B", TOOL, "build", "--sources", self.folder / "assets",
                               "--out", self.folder / "out", *(["-j", str(jobs)] if jobs else [])],
                              capture_output=True, text=True, check=False)

    def test_only_what_changed_is_made_again_and_what_is_gone_is_removed(self):
        names = ["it's $(a) [b] .png", "POP.png", "pop.png"]
        self.build(odd=f"for name in {names}: centred(name, (8, 8), solid(circle(0, 0, 3), RED))",
                   dot='centred("dot.png", (8, 8), fill(circle(0, 0, 3), RED))')
        changed = self.build(dot='centred("spot.png", (8, 8), fill(circle(0, 0, 3), BLUE))')
        self.assertIn("1 made, 3 up to date", changed.stdout)
        self.assertCountEqual([file.name for file in (self.folder / "out").iterdir()],
                              [*names, "spot.png", "asset-list.txt"])

    def test_the_list_gives_each_files_size_and_checksum_and_a_file_that_is_not_as_made_is_made_again(self):
        self.build(dot='centred("dot.png", (40, 30), fill(circle(0, 0, 12), RED))',
                   note="from assetkit.catalogue import register\n"
                        'register(["a note.txt"], "hi", lambda folder: (folder / "a note.txt").write_text("hi"))')
        out = self.folder / "out"
        listed = (out / "asset-list.txt").read_text()
        dot = (out / "dot.png").read_bytes()
        self.assertEqual([line for line in listed.splitlines() if not line.startswith("#")],
                         [f"a note.txt\t2\tcrc32\t{zlib.crc32(b'hi')}",
                          f"dot.png\t{len(dot)}\t40\t30\tcrc32\t{zlib.crc32(dot)}"])

        # A ledger without checksums, from an older build, cannot tell a damaged file of the right size.
        ledger = self.folder / "out.ledger.json"
        made = json.loads(ledger.read_text())
        without_checksums = {"a note.txt": made["a note.txt"]["fingerprint"],
                             "dot.png": {key: made["dot.png"][key] for key in ("fingerprint", "bytes")}}
        overwritten = dot[:100] + bytes(200) + dot[300:]
        cases = {"cut short": (b"cut short", made), "overwritten": (overwritten, made),
                 "overwritten, under a ledger without checksums": (overwritten, without_checksums)}
        for case, (damage, entries) in cases.items():
            with self.subTest(case):
                ledger.write_text(json.dumps(entries))
                (out / "dot.png").write_bytes(damage)
                (out / "a note.txt").write_text("ho")
                self.assertIn("2 made, 0 up to date", self.build().stdout)
                self.assertEqual(((out / "dot.png").read_bytes(), (out / "a note.txt").read_text()), (dot, "hi"))
                self.assertEqual((out / "asset-list.txt").read_text(), listed)
                self.assertEqual(json.loads(ledger.read_text()), made)
        self.assertIn("0 made, 2 up to date", self.build().stdout)

    def test_a_rig_is_listed_with_the_box_and_the_bones_of_its_setup_pose(self):
        self.build(duck="from assetkit.rig import Rig\n"
                        "rig = Rig(origin=(0, 0))\n"
                        'rig.bone("Head", "root", (0, -100))\n'
                        'rig.slot("Body", "root", fill(rect(-30, -20, 60, 40), RED))\n'
                        'rig.slot("Head", "Head", fill(circle(0, -100, 10), BLUE))\n'
                        'rig.save("Duck")')
        fields = [line.split("\t") for line in (self.folder / "out" / "asset-list.txt").read_text().splitlines()]
        duck = next(line for line in fields if line[0] == "Duck.json")
        self.assertEqual(duck[2], "crc32")
        self.assertEqual(duck[4], "bounds")
        left, bottom, right, top = map(float, duck[5:9])
        # Drawings have y pointing down, the game up. Parts are trimmed to their ink as measured at four units to a
        # pixel, and keep a clear margin, so the edges lie a few units outside the drawing.
        for edge, drawn in [(-left, 30), (-bottom, 20), (right, 30), (top, 110)]:
            self.assertTrue(drawn <= edge <= drawn + 8, (edge, drawn))
        # Then each bone: its name, its parent's number, and its place, turn and scale in the setup pose.
        self.assertEqual(duck[9:], ["bone", "root", "-1", "0", "0", "0", "1", "1",
                                    "bone", "Head", "0", "0", "100", "0", "1", "1"])

    def test_pictures_are_written_with_no_row_filtered(self):
        self.build(dot='centred("dot.png", (40, 30), fill(circle(0, 0, 12), RED))')
        png = (self.folder / "out" / "dot.png").read_bytes()
        width, height, depth, kind = struct.unpack(">IIBB", png[16:26])
        packed, offset = b"", 8
        while offset < len(png):
            length, chunk = struct.unpack(">I4s", png[offset:offset + 8])
            packed += png[offset + 8:offset + 8 + length] if chunk == b"IDAT" else b""
            offset += length + 12
        rows = zlib.decompress(packed)
        stride = 1 + width * {2: 3, 6: 4}[kind]
        self.assertEqual((width, height, depth, len(rows)), (40, 30, 8, stride * height))
        self.assertEqual({rows[row * stride] for row in range(height)}, {0})
        self.assertEqual(rows[15 * stride + 1 + 20 * 4 + 3], 255)  # the middle of the dot, as drawn

    def test_a_fault_stops_the_build_and_names_its_recipe(self):
        faults = {'centred("dot.png", (8, 8))': "already made by",
                  'centred("a.png", (8, 8), fill(circle(0, 0, 3), "url(#nothing)"))': "broken reference",
                  'centred("a.png", (8, 8), \'<use href="other.svg#part"/>\')': "outside the picture",
                  'centred("a.png", (8, 8), "<g>")': "rsvg-convert failed",
                  'centred("../a.png", (8, 8))': "not a plain file name",
                  'centred("asset-list.txt", (8, 8))': "name of the list of assets"}
        for code, complaint in faults.items():
            with self.subTest(code):
                run = self.build(dot='centred("dot.png", (8, 8))', faulty=code)
                self.assertNotEqual(run.returncode, 0)
                self.assertRegex(run.stderr, f"faulty.py.*{complaint}")

    def test_a_line_is_built_from_its_take_and_fails_when_the_take_does_not_fit(self):
        voice = dict(model="a-voice-x", pace=2.5, noise_scale=0.5, noise_width=0.5, semitones=0.0, sentence_gap=0.3)
        recipe = f"from assetkit.sounds import lines\nfrom assetkit.speech import Voice\n" \
                 f"lines(Voice(**{voice}), {{'HI .mp3': ('Hello there!', 1.0)}})"
        takes = self.folder / "assets" / "voice"
        takes.mkdir()

        def record(seconds=0.8, words="Hello there!", damage=False):
            take = takes / "HI .flac"
            subprocess.run(["sox", "-n", "-r", "22050", "-b", "16", take, "synth", str(seconds), "sine", "300",
                            "fade", "0.05", str(seconds), "0.1"], check=True)
            entry = {"words": words, "voice": voice, "sha1": hashlib.sha1(take.read_bytes()).hexdigest()}
            (takes / "index.json").write_text(json.dumps({"HI .mp3": entry}))
            if damage:
                take.write_bytes(take.read_bytes()[:len(take.read_bytes()) // 2])

        record()
        self.assertEqual(self.build(lines=recipe).returncode, 0)
        self.assertTrue((self.folder / "out" / "HI .mp3").exists())
        faults = {"but must end within 0.96 s": dict(seconds=1.5),
                  'was recorded saying "Hello!"': dict(words="Hello!"),
                  "is damaged": dict(damage=True),
                  "has no take": None}
        for complaint, take in faults.items():
            with self.subTest(complaint):
                (takes / "HI .flac").unlink(missing_ok=True)
                if take is not None:
                    record(**take)
                run = self.build(lines=recipe)
                self.assertNotEqual(run.returncode, 0)
                self.assertIn(f'lines.py: "HI .mp3": ', run.stderr)
                self.assertIn(complaint, run.stderr)

    def test_failing_recipes_are_all_named_after_the_rest_is_made(self):
        unmeasurable_rig = "from assetkit.catalogue import register\n" \
                           'register(["Bad.json", "Bad.atlas"], "", lambda folder: [(folder / name).write_text("{") ' \
                           'for name in ("Bad.json", "Bad.atlas")])'
        good = {f"good{number}": f'centred("dot{number}.png", (8, 8), fill(circle(0, 0, 3), RED))'
                for number in range(6)}
        # One job at a time, in the order of the recipes' names, so the rig fails before any good job is done.
        run = self.build(a_rig=unmeasurable_rig, b_fault='centred("b.png", (8, 8), "<g>")', **good, jobs=1)
        self.assertNotEqual(run.returncode, 0)
        self.assertRegex(run.stderr, r'a_rig.py: "Bad.json": "Bad.json" is not a rig that can be measured')
        self.assertRegex(run.stderr, r'b_fault.py: "b.png": rsvg-convert failed')
        listed = [line.split("\t")[0] for line in (self.folder / "out" / "asset-list.txt").read_text().splitlines()
                  if not line.startswith("#")]
        self.assertEqual(listed, [f"dot{number}.png" for number in range(6)])
        self.assertFalse((self.folder / "out" / "Bad.json").exists())
        self.assertIn("assets: 0 made, 6 up to date", self.build(a_rig="", b_fault="").stdout)


if __name__ == "__main__":
    unittest.main()

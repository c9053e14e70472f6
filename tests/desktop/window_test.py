"""The real program, in a real window on a virtual display, with real mouse and key events."""

import os
import struct
import subprocess
import sys
import tempfile
import time
import unittest
import warnings
from pathlib import Path

with warnings.catch_warnings():
    warnings.simplefilter("ignore", DeprecationWarning)
    import audioop

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
from assetkit.mixer import Mixer

BUILD = Path(os.environ["LARKMEADOW_BUILD"])
ASSETS = Path(os.environ["LARKMEADOW_ASSETS"])
GAME = BUILD / "larkmeadow"


def wait_for(condition, patience=90):
    deadline = time.monotonic() + patience
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise TimeoutError
        time.sleep(0.3)
    return result


def mouse_script(script, window):
    """A replay script as xdotool commands. Canvas points are measured from the bottom, window points from the top."""
    commands = []
    for line in script.splitlines():
        verb, *numbers = line.split()
        if verb == "wait":
            # The game in a window lags a little behind the headless one that wrote the script, as its loading takes
            # real time, and a touch that comes before a thing is ready to be touched is lost.
            seconds = float(numbers[0])
            commands.append(f"sleep {seconds + 1 if seconds >= 0.5 else seconds}")
            continue
        x, y = numbers
        commands.append(f"mousemove --window {window} {x} {768 - int(y)}")
        commands += {"down": ["mousedown 1"], "move": [], "up": ["mouseup 1"],
                     "tap": ["mousedown 1", "sleep 0.017", "mouseup 1", "sleep 0.017"]}[verb]
    return "\n".join(commands) + "\n"


class Recording:
    """What the game played, as SDL's disk driver wrote it, heard at a low rate so that searching it is quick."""

    RATE = 4000

    def __init__(self, path):
        self.mixer = Mixer(self.RATE)
        stereo = path.read_bytes()
        self.samples = audioop.ratecv(audioop.tomono(stereo, 2, 0.5, 0.5), 2, 1, 44100, self.RATE, None)[0]

    def at(self, seconds):
        return int(seconds * self.RATE) * 2

    def duration(self):
        return len(self.samples) / 2 / self.RATE

    def find(self, sound, part, within):
        """Where `part` (from, to) of the sound fits best between the times `within`, and the share of the
        recording there that it leaves unexplained, while the sound is sounding: a spoken line's pauses hold only
        the music under it, which it cannot explain."""
        sought = self.mixer.decode(ASSETS / sound).tobytes()[self.at(part[0]):self.at(part[1])]
        heard = self.samples[self.at(within[0]):self.at(within[1])]
        offset, factor = audioop.findfit(heard, sought)
        there = heard[offset * 2:offset * 2 + len(sought)]
        left = audioop.add(there, audioop.mul(sought, 2, -factor), 2)
        piece = self.at(0.02)
        pieces = range(0, len(sought) - piece + 1, piece)
        loudest = max(audioop.rms(sought[start:start + piece], 2) for start in pieces)
        sounding = [start for start in pieces if audioop.rms(sought[start:start + piece], 2) * 10 >= loudest]

        def power(samples):
            return sum(audioop.rms(samples[start:start + piece], 2) ** 2 for start in sounding)

        return within[0] + offset / self.RATE, (power(left) / power(there)) ** 0.5


class Screen:
    """What the virtual display shows, from the copy of its frame buffer that it keeps in a file."""

    def __init__(self, path):
        data = path.read_bytes()
        fields = struct.unpack(">25I", data[:100])
        header, width, height, bits, stride, colours = (fields[i] for i in (0, 4, 5, 11, 12, 19))
        assert bits == 32
        start = header + colours * 12
        self.rows = [data[start + y * stride:start + y * stride + width * 4] for y in range(height)]

    def pixel(self, x, y):
        blue, green, red = self.rows[y][4 * x:4 * x + 3]
        return red, green, blue

    def drawn(self, region):
        """The box round whatever is not black in a region of the screen, both as left, top, width and height; None if
        it is all black."""
        left, top, width, height = region
        lines = []
        for y, row in enumerate(self.rows[top:top + height], top):
            colours = bytearray(row[4 * left:4 * (left + width)])
            colours[3::4] = bytes(width)
            if colours.strip(b"\0"):
                start = len(colours) - len(colours.lstrip(b"\0"))
                end = len(colours.rstrip(b"\0"))
                lines.append((y, left + start // 4, left + (end - 1) // 4))
        if not lines:
            return None
        top, bottom = lines[0][0], lines[-1][0]
        left, right = min(line[1] for line in lines), max(line[2] for line in lines)
        return left, top, right - left + 1, bottom - top + 1

    def changed(self, other, corner, far_corner):
        """The share of the pixels between two points of the screen that the other screen shows clearly otherwise, in
        the same place or next to it: a thing drawn half a pixel further along has not changed."""
        def differs(x, y):
            colour = self.pixel(x, y)
            return all(max(abs(a - b) for a, b in zip(colour, other.pixel(x + dx, y + dy))) > 48
                       for dx in (-1, 0, 1) for dy in (-1, 0, 1))
        points = [(x, y) for y in range(corner[1], far_corner[1]) for x in range(corner[0], far_corner[0])]
        return sum(differs(*point) for point in points) / len(points)

    def blob(self, near, matches):
        """The width and height of the patch of matching pixels nearest to a point, or None if there is none."""
        seeds = [(x, y) for y in range(near[1] - 6, near[1] + 7) for x in range(near[0] - 6, near[0] + 7)
                 if matches(self.pixel(x, y))]
        if not seeds:
            return None
        seed = min(seeds, key=lambda point: (point[0] - near[0]) ** 2 + (point[1] - near[1]) ** 2)
        found, frontier = {seed}, [seed]
        while frontier:
            x, y = frontier.pop()
            for step in (x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1):
                if step not in found and matches(self.pixel(*step)):
                    found.add(step)
                    frontier.append(step)
        xs, ys = [point[0] for point in found], [point[1] for point in found]
        return max(xs) - min(xs) + 1, max(ys) - min(ys) + 1


class VirtualDesktop(unittest.TestCase):
    """A home of its own, and the means to start a display and a game on it."""

    def setUp(self):
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.env = {"PATH": os.environ["PATH"], "HOME": str(self.home), "XDG_RUNTIME_DIR": str(self.home)}

    def start(self, *command, **options):
        process = self.enterContext(subprocess.Popen(command, env=self.env, text=True, **options))
        self.addCleanup(process.terminate)
        return process

    def start_display(self, size="1280x1024", *options):
        """A screen, by default one that the game's window opens on at the canvas's size, so that window points are
        canvas points."""
        display = self.start("Xvfb", "-displayfd", "1", "-screen", "0", f"{size}x24", *options,
                             stdout=subprocess.PIPE)
        self.env["DISPLAY"] = ":" + display.stdout.readline().strip()

    def find_window(self):
        return wait_for(lambda: self.xdotool("search", "--onlyvisible", "--name", "Larkmeadow")).split()[0]

    def xdotool(self, *words):
        return subprocess.run(["xdotool", *map(str, words)], env=self.env, capture_output=True, text=True,
                              check=False).stdout


class Desktop(VirtualDesktop):
    def test_the_title_shares_a_picture_and_escape_closes_it(self):
        self.start_display()
        game = self.start(GAME, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        window = self.find_window()

        def click_play_then_share():
            for x, y in (538, 565), (44, 309):
                self.xdotool("mousemove", "--window", window, x, y, "click", 1)
            return list(self.home.glob("Pictures/*.png"))

        def press_escape():
            self.xdotool("windowfocus", window, "key", "Escape")
            return game.poll() is not None

        picture = wait_for(click_play_then_share)[0]
        self.assertEqual(struct.unpack(">II", picture.read_bytes()[16:24]), (1024, 768))
        wait_for(press_escape)
        self.assertEqual(game.returncode, 0)
        self.assertIn(str(picture), game.stdout.read())
        self.assertTrue((self.home / ".local/share/larkmeadow/settings.txt").exists())

    def test_a_data_folder_that_cannot_be_written_loses_no_photograph_and_is_said_once(self):
        # A plain file for a folder cannot be written into, whoever runs the game.
        plain_file = self.home / "not a folder"
        plain_file.write_text("")
        machines = self.home / "tmp"
        machines.mkdir()
        frames = self.home / "frames"
        frames.mkdir()
        self.start_display("1280x1024", "-fbdir", frames)
        self.frame_buffer = frames / "Xvfb_screen0"
        # The photographs wait in a temporary folder, or in memory where TMPDIR will not take one.
        for temporary in machines, plain_file:
            with self.subTest(temporary=temporary):
                self.env["TMPDIR"] = str(temporary)
                shared = self.share_three_times("--data", plain_file)
                self.assertEqual(len(shared), 3)
                self.assertEqual(list(machines.iterdir()), [], "the game left its temporary folder behind")
                # SDL's disk driver announces itself in lines of its own.
                said = [line for line in self.stderr.splitlines() if line and not line.startswith("CRITICAL: ")]
                self.assertEqual(len(said), 1, self.stderr)
                self.assertIn(f"Cannot write {plain_file}/", said[0])
                for picture in shared:
                    self.assertEqual(struct.unpack(">II", picture.read_bytes()[16:24]), (1024, 768))
                    self.assertIn(str(picture), self.stdout)

    def share_three_times(self, *options):
        """Presses the title's share three times, then closes the game, and gives the photographs that it made."""
        for old in self.home.glob("Pictures/*.png"):
            old.unlink()
        # The device opens at the first sound, the click of the splash's play button: then the title is on its way.
        mix = self.home / "mix.raw"
        mix.unlink(missing_ok=True)
        self.env |= {"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": str(mix)}
        game = self.start(GAME, *options, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        window = self.find_window()

        def click_play():
            self.xdotool("mousemove", "--window", window, 538, 565, "click", 1)
            return mix.exists()

        def press_escape():
            self.xdotool("windowfocus", window, "key", "Escape")
            return game.poll() is not None

        wait_for(click_play)
        geometry = dict(line.split("=") for line in self.xdotool("getwindowgeometry", "--shell", window).split())
        left, top = int(geometry["X"]), int(geometry["Y"])

        def share_button():
            """The share button's patch of the screen."""
            return [row[4 * (left + 14):4 * (left + 74)] for row in Screen(self.frame_buffer).rows[top + 279:top + 339]]

        def share():
            """Presses share until the button answers with a squash: until the title is there, and while a share
            holds the panel, for three seconds of the game's time, it does not."""
            resting = share_button()
            time.sleep(0.3)
            if share_button() != resting:
                return False
            self.xdotool("mousemove", "--window", window, 44, 309, "click", 1)
            # It squashes for a moment: look often.
            deadline = time.monotonic() + 5
            while time.monotonic() < deadline:
                if share_button() != resting:
                    return True
            return False

        for _ in range(3):
            wait_for(share)
        wait_for(press_escape)
        self.stdout, self.stderr = game.communicate(timeout=60)
        self.assertEqual(game.returncode, 0)
        return sorted(self.home.glob("Pictures/*.png"))

    def test_a_level_is_finished_with_the_mouse_and_the_mix_holds_its_music_and_voice(self):
        script = subprocess.run([BUILD / "autoplay", "repair", "--seed", "1"], capture_output=True, text=True,
                                check=True).stdout
        mix = self.home / "mix.raw"
        self.env |= {"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": str(mix)}
        self.start_display()
        game = self.start(GAME, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        window = self.find_window()
        commands = self.home / "mouse.xdo"
        commands.write_text(mouse_script(script, window))
        self.xdotool(commands)
        time.sleep(3)

        def press_escape():
            self.xdotool("windowfocus", window, "key", "Escape")
            return game.poll() is not None

        wait_for(press_escape)
        self.assertEqual(game.returncode, 0)

        recording = Recording(mix)
        # Only a mended pool earns one of these lines.
        praise = "THE SWIMMING POOL IS ALL OK NOW .mp3", "WOW IT'S PERFECTLY OK NOW .mp3"
        finished, unexplained = min((recording.find(line, (0, 1.5), (0, recording.duration())) for line in praise),
                                    key=lambda found: found[1])
        self.assertLess(unexplained, 0.7)
        started, unexplained = recording.find("HEY IT'S SO MUCH FUN HERE.mp3", (0, 1), (0, finished))
        self.assertLess(unexplained, 0.7)
        _, unexplained = recording.find("MUSIC.mp3", (10, 12), (started, finished))
        self.assertLess(unexplained, 0.85)
        # A stretch of music that is never reached in the level, so the search finds nothing.
        _, unexplained = recording.find("Music track.mp3", (30, 32), (started, finished))
        self.assertGreater(unexplained, 0.95)

    def test_what_it_cannot_do_without_is_said_in_one_sentence(self):
        for options, advice in ([], "from a desktop"), (["--assets", "/nowhere"], "which ./play builds"), (["--fast"], "--help"):
            with self.subTest(options):
                run = subprocess.run([GAME, *options], env=self.env, capture_output=True, text=True, timeout=60,
                                     check=False)
                self.assertEqual(run.returncode, 1)
                self.assertEqual(len(run.stderr.splitlines()), 1)
                self.assertIn(advice, run.stderr)


if __name__ == "__main__":
    unittest.main()

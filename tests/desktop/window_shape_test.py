"""A window of any shape shows the whole canvas undistorted, and the mouse lands on what it shows."""

import struct
import subprocess
import sys
import time
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from window_test import GAME, VirtualDesktop, wait_for

CANVAS = 1024, 768
# Canvas points, from the bottom left.
SPLASH_PLAY, GEAR, SHARE, SUN = (538, 203), (44, 711), (44, 459), (760, 723)


def letterbox(window):
    """Where the canvas should be in a window of that size: left, top, width and height."""
    scale = min(window[0] / CANVAS[0], window[1] / CANVAS[1])
    width, height = round(CANVAS[0] * scale), round(CANVAS[1] * scale)
    return (window[0] - width) // 2, (window[1] - height) // 2, width, height


def in_window(box, point):
    left, top, width, _ = box
    scale = width / CANVAS[0]
    return int(left + point[0] * scale), int(top + (CANVAS[1] - point[1]) * scale)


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

    def drawn(self, width, height):
        """The box round whatever is not black in the top left corner of that size: left, top, width and height."""
        lines = []
        for y, row in enumerate(self.rows[:height]):
            colours = bytearray(row[:4 * width])
            colours[3::4] = bytes(width)
            if colours.strip(b"\0"):
                left = len(colours) - len(colours.lstrip(b"\0"))
                right = len(colours.rstrip(b"\0"))
                lines.append((y, left // 4, (right - 1) // 4))
        top, bottom = lines[0][0], lines[-1][0]
        left, right = min(line[1] for line in lines), max(line[2] for line in lines)
        return left, top, right - left + 1, bottom - top + 1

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


def sunny(colour):
    red, green, blue = colour
    return red >= 235 and green >= 150 and blue <= 150


class WindowShape(VirtualDesktop):
    def setUp(self):
        super().setUp()
        frames = self.home / "frames"
        frames.mkdir()
        self.start_display("1280x720", "-fbdir", frames)
        self.frame_buffer = frames / "Xvfb_screen0"

    def screen(self):
        return Screen(self.frame_buffer)

    def pictures(self):
        return len(list(self.home.glob("Pictures/*.png")))

    def click(self, window, box, point):
        self.xdotool("mousemove", "--window", window, *in_window(box, point), "click", 1)

    def sun(self, box):
        return self.screen().blob(in_window(box, SUN), sunny)

    def open_title(self, window, box):
        def click_play():
            self.click(window, box, SPLASH_PLAY)
            return self.sun(box)
        wait_for(click_play)

    def check_shape_and_gear(self, window, size):
        """The canvas is whole, centred, undistorted and framed by black, and a click on the gear finds it."""
        box = letterbox(size)
        self.assertEqual(self.screen().drawn(*size), box)
        width, height = self.sun(box)
        # The title draws its pool, and the sun in it, 1.04 times as wide as it is high.
        self.assertAlmostEqual(width / height, 1.04, delta=0.08)

        # The panel is open on the first visit. Closed, it has no share button where it was.
        pictures = self.pictures()
        self.click(window, box, GEAR)
        self.click(window, box, SHARE)
        time.sleep(1)
        self.assertEqual(self.pictures(), pictures)

        def share():
            self.click(window, box, SHARE)
            return self.pictures() > pictures

        self.click(window, box, GEAR)
        wait_for(share, patience=10)

    def geometry(self, window):
        lines = self.xdotool("getwindowgeometry", "--shell", window).split()
        fields = dict(line.split("=") for line in lines)
        return tuple(int(fields[name]) for name in ("X", "Y", "WIDTH", "HEIGHT"))

    def reshape(self, window, size):
        self.xdotool("windowmove", window, 0, 0)
        self.xdotool("windowsize", window, *size)
        wait_for(lambda: self.geometry(window) == (0, 0, *size))

    def test_a_window_made_wide_then_tall_keeps_the_canvas_whole_and_in_shape(self):
        self.start(GAME, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        window = self.find_window()
        self.reshape(window, (900, 450))
        self.open_title(window, letterbox((900, 450)))
        self.check_shape_and_gear(window, (900, 450))
        self.reshape(window, (540, 700))
        # Until the picture just shared has been out for 3 s, the panel does nothing.
        time.sleep(3.2)
        self.check_shape_and_gear(window, (540, 700))

    def test_full_screen_fills_a_screen_of_another_shape_and_keeps_the_canvas_in_shape(self):
        self.start(GAME, "--fullscreen", stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        window = self.find_window()
        wait_for(lambda: self.geometry(window) == (0, 0, 1280, 720))
        self.open_title(window, letterbox((1280, 720)))
        self.check_shape_and_gear(window, (1280, 720))


if __name__ == "__main__":
    unittest.main()

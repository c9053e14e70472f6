"""A window of any shape shows the whole canvas undistorted, the first window fits the screen, and the mouse lands on
what it shows."""

import contextlib
import subprocess
import sys
import time
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from window_test import GAME, Screen, VirtualDesktop, wait_for

CANVAS = 1024, 768
# Canvas points, from the bottom left.
SPLASH_PLAY, GEAR, SHARE, SUN = (538, 203), (44, 711), (44, 459), (760, 723)
# The level screen's home button touches the canvas's left edge; a point on its orange ring.
TITLE_PLAY, LEVEL_HOME, LEVEL_HOME_RING, PUPPY_ICON = (687, 141), (59, 714), (78, 714), (685, 676)
# The puppy's sun, its first tool, and the top left and bottom right corners of where that tool shows while the finger
# holds it at the right edge of the canvas.
PUPPY_SUN, TRIMMER, TRIMMER_AT_EDGE = (410, 703), (106, 664), ((940, 560), (1023, 380))


def on_screen(box, point):
    """The pixel of the screen that shows a canvas point, where the canvas fills `box` (left, top, width, height)."""
    left, top, width, _ = box
    scale = width / CANVAS[0]
    return int(left + point[0] * scale), int(top + (CANVAS[1] - point[1]) * scale)


def sunny(colour):
    red, green, blue = colour
    return red >= 235 and green >= 150 and blue <= 150


def round_sun(size):
    """Whether a patch of sunny pixels is as large and as round as a drawn sun, in a window half the canvas or more."""
    return size is not None and size[0] >= 30 and abs(size[0] / size[1] - 1.04) <= 0.08


class WindowShape(VirtualDesktop):
    def start_screen(self, size, *options):
        """A display of that size, and the game in a window on it."""
        frames = self.home / f"frames {size}"
        frames.mkdir()
        self.start_display(size, "-fbdir", frames)
        self.frame_buffer = frames / "Xvfb_screen0"
        game = self.start(GAME, *options, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return game, self.find_window()

    def screen(self):
        return Screen(self.frame_buffer)

    def wait_for_frames(self):
        """Until the game has shown two new frames, the second of which began after whatever input came before. The
        scenes tried here always have something moving."""
        for _ in range(2):
            shown = self.frame_buffer.read_bytes()
            wait_for(lambda: self.frame_buffer.read_bytes() != shown, patience=30)

    def pictures(self):
        return len(list(self.home.glob("Pictures/*.png")))

    def click(self, box, point):
        self.xdotool("mousemove", *on_screen(box, point), "click", 1)

    def sun(self, box, where=SUN):
        return self.screen().blob(on_screen(box, where), sunny)

    def open_title(self, box):
        def click_play():
            self.click(box, SPLASH_PLAY)
            return self.sun(box)
        wait_for(click_play)

    def check_shape_and_gear(self, region, box):
        """The canvas is whole, in `box`, in the middle of the window's `region` and framed by black; it is undistorted,
        and a click on the gear finds it."""
        # A window that has just changed shows its last frame until it draws the next.
        with contextlib.suppress(TimeoutError):
            wait_for(lambda: self.screen().drawn(region) == box, patience=30)
        self.assertEqual(self.screen().drawn(region), box)
        width, height = self.sun(box)
        # The title draws its pool, and the sun in it, 1.04 times as wide as it is high.
        self.assertAlmostEqual(width / height, 1.04, delta=0.08)

        # The panel is open on the first visit. Closed, it has no share button where it was.
        pictures = self.pictures()
        # Until a picture just shared has been out for 3 s of the game's time, the panel takes no press: the gear is
        # pressed until the column has gone in, and the share button with it.
        share_button = on_screen(box, (SHARE[0] - 30, SHARE[1] + 30)), on_screen(box, (SHARE[0] + 30, SHARE[1] - 30))
        opened = self.screen()

        def closed():
            return self.screen().changed(opened, *share_button) > 0.25

        def close():
            self.click(box, GEAR)
            with contextlib.suppress(TimeoutError):
                wait_for(closed, patience=5)
            return closed()

        wait_for(close)
        self.click(box, SHARE)
        self.wait_for_frames()
        self.assertEqual(self.pictures(), pictures)

        def share():
            self.click(box, SHARE)
            return self.pictures() > pictures

        self.click(box, GEAR)
        wait_for(share, patience=10)

    def geometry(self, window):
        lines = self.xdotool("getwindowgeometry", "--shell", window).split()
        fields = dict(line.split("=") for line in lines)
        return tuple(int(fields[name]) for name in ("X", "Y", "WIDTH", "HEIGHT"))

    def reshape(self, window, size):
        self.xdotool("windowmove", window, 0, 0)
        self.xdotool("windowsize", window, *size)
        wait_for(lambda: self.geometry(window) == (0, 0, *size))

    def test_the_first_window_fits_the_screen_and_keeps_the_canvas_in_shape(self):
        # The largest of the canvas's shape with room for a frame, centred: no window manager draws one here.
        for screen, place in (("800x600", (54, 40, 692, 519)), ("768x1024", (16, 236, 736, 552)),
                              ("1280x720", (214, 40, 852, 639))):
            with self.subTest(screen):
                game, window = self.start_screen(screen)
                self.assertEqual(self.geometry(window), place)
                left, top, width, height = place
                screen_width, screen_height = map(int, self.xdotool("getdisplaygeometry").split())
                self.assertTrue(0 <= left <= screen_width - width and 0 <= top <= screen_height - height)
                self.open_title(place)
                self.check_shape_and_gear(place, place)
                game.terminate()
                game.wait()

    def test_a_window_made_wide_then_tall_keeps_the_canvas_whole_and_in_shape(self):
        _, window = self.start_screen("1280x720")
        self.reshape(window, (900, 450))
        self.open_title((150, 0, 600, 450))
        self.check_shape_and_gear((0, 0, 900, 450), (150, 0, 600, 450))
        # Three quarters of 542 is 406.5, which is drawn 407 high.
        self.reshape(window, (542, 700))
        self.check_shape_and_gear((0, 0, 542, 700), (0, 146, 542, 407))

    def test_a_window_larger_than_the_driver_draws_on_is_made_smaller_and_keeps_the_canvas_in_shape(self):
        game, window = self.start_screen("1366x768")
        self.reshape(window, (900, 450))
        self.open_title((150, 0, 600, 450))
        self.xdotool("windowsize", window, 32767, 32767)
        # Drawn on at that size, the software driver crashes.
        wait_for(lambda: game.poll() is not None or self.geometry(window)[2] < 32767)
        self.assertIsNone(game.poll())
        _, _, width, height = self.geometry(window)
        self.assertEqual(width, height)
        # The canvas's top left corner, in its bars, is put where the screen shows it, and shows there once drawn.
        top = (height - round(width * 3 / 4)) // 2
        self.xdotool("windowmove", window, 0, -top)
        wait_for(lambda: self.screen().drawn((0, 0, 64, 64)))
        self.assertIsNone(game.poll())
        self.reshape(window, (900, 450))
        self.check_shape_and_gear((0, 0, 900, 450), (150, 0, 600, 450))

    def test_full_screen_fills_a_screen_of_another_shape_and_keeps_the_canvas_in_shape(self):
        _, window = self.start_screen("1280x720", "--fullscreen")
        wait_for(lambda: self.geometry(window) == (0, 0, 1280, 720))
        self.open_title((160, 0, 960, 720))
        self.check_shape_and_gear((0, 0, 1280, 720), (160, 0, 960, 720))

    def test_a_press_on_a_bar_does_nothing_and_a_drag_that_leaves_the_canvas_stops_at_its_edge(self):
        _, window = self.start_screen("1280x720")
        self.reshape(window, (900, 450))
        box = 150, 0, 600, 450
        self.open_title(box)

        def leave_title():
            if not self.sun(box):
                return True
            self.click(box, TITLE_PLAY)
            return False

        # The level screen's home button comes in from the left once the screen has come in.
        wait_for(leave_title)
        wait_for(lambda: self.sun(box, LEVEL_HOME_RING))
        time.sleep(0.5)
        # On the bar beside the home button. Had it gone home, the level screen would take no further touch, and the
        # puppy would never come.
        self.click(box, (-60, LEVEL_HOME[1]))

        def open_puppy():
            self.click(box, PUPPY_ICON)
            return round_sun(self.sun(box, PUPPY_SUN))

        wait_for(open_puppy, patience=60)
        # The trimmer follows the finger to the canvas's last column, then stays there while the finger goes on over
        # the bar and off the window. The puppy's tools wait a moment after the scene has come in.
        corners = [on_screen(box, corner) for corner in TRIMMER_AT_EDGE]
        height = on_screen(box, (0, 400))[1]
        resting = self.screen()

        def shown_at_edge():
            return (screen := self.screen()).changed(resting, *corners) > 0.1 and screen

        def hold_at_edge():
            self.xdotool("mousemove", *on_screen(box, TRIMMER), "mousedown", 1, "sleep", 0.3,
                         "mousemove", *on_screen(box, (600, 400)), "sleep", 0.1,
                         "mousemove", box[0] + box[2] - 1, height)
            try:
                return wait_for(shown_at_edge, patience=3)
            except TimeoutError:
                self.xdotool("mouseup", 1)
                return None

        at_edge = wait_for(hold_at_edge, patience=60)
        for x in box[0] + box[2] + 100, 1200:
            self.xdotool("mousemove", x, height)
            self.wait_for_frames()
            self.assertLess(self.screen().changed(at_edge, *corners), 0.02, x)
        self.xdotool("mouseup", 1)


if __name__ == "__main__":
    unittest.main()

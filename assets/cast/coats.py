"""The four cats' colours and markings."""

from dataclasses import dataclass, replace

from assetkit.draw import *

LINE = 4.2  # the width of a cat's outline


@dataclass(frozen=True)
class Coat:
    """`markings` is "tabby", "patched", "tuxedo" or "spotted"; `outfit` is a key of swimwear.OUTFITS."""
    name: str
    fur: str
    pale: str   # muzzle, bib and paws
    mark: str   # stripes, patches and spots
    edge: str
    iris: str
    markings: str
    outfit: str
    lashes: bool = False

    @property
    def is_dark(self):
        return max(channels(self.fur)) < 0.55

    def but(self, **changes):
        """This coat with some fields changed."""
        return replace(self, **changes)


BROWN_CAT = Coat("Brown", "#eda55d", "#fff3df", "#c9763a", "#8f4f2a", "#3fc487", "tabby", "trunks")
WHITE_CAT = Coat("White", "#fdf8fb", "#ffffff", "#dccdee", "#9a83b5", "#45aef5", "patched", "frills", lashes=True)
BLACK_CAT = Coat("Black", "#5a5470", "#f8f4fb", "#474159", "#2b2539", "#ffbe2e", "tuxedo", "stripes")
BLUE_CAT = Coat("Blue", "#8cc2f5", "#edf7ff", "#649fe2", "#3d69ab", "#b072f0", "spotted", "stars", lashes=True)

COATS = (BROWN_CAT, WHITE_CAT, BLACK_CAT, BLUE_CAT)  # cats 1 to 4


def coat_of(fur, markings="tabby", iris=TEAL, outfit="trunks", lashes=False):
    """A coat for some other cat, worked out from the colour of its fur."""
    return Coat("Other", fur, lighter(fur, 0.82), darker(fur, 0.16), darker(fur, 0.42), iris, markings, outfit, lashes)


def furry(outline, coat, *inside, colour=None, depth=11):
    """A shaded patch of fur with no outline. Outlines go behind (see `rim`), so that none crosses a joint."""
    shade = depth and faded(0.11, erased(at(-depth, -depth * 0.6, fill(outline, "#000")), fill(outline, SHADOW)))
    return fill(outline, colour or coat.fur) + clipped(outline, inside, shade)


def rim(outline, coat):
    """The outline that belongs behind a patch of fur."""
    return stroke(outline, coat.edge, LINE * 2)


def fading(start, end, *content):
    """Content that is invisible at height `start` and beyond, and whole from height `end` on."""
    clear, whole = ("#000", 1), ("#000", 0)
    ramp = linear(clear, whole) if start < end else linear(whole, clear)
    beyond = start - 900 if start < end else start
    return erased([fill(rect(-900, beyond + (0.5 if start < end else -0.5), 1800, 900), "#000"),
                   fill(rect(-900, min(start, end), 1800, abs(end - start)), ramp)], content)


def stripe(x, y, length, width, degrees=0):
    """The outline of a tapering stripe that starts at (x, y) and points the given way."""
    return capsule(x, y, *polar(x, y, length, degrees), width / 2, width / 6)

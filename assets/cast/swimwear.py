"""What each cat wears to the party. The chest and shins stay bare: the doctor and the spa work on them."""

from dataclasses import dataclass
from typing import Callable

from assetkit.draw import *

SHORTS = ("M-96-366Q0-346 96-366C108-338 113-298 110-262Q58-240 6-254L0-272L-6-254Q-58-240-110-262"
          "C-113-298-108-338-96-366Z")
_WAISTBAND = "M-87-392Q0-374 87-392Q94-383 93-372Q0-352-93-372Q-94-383-87-392Z"


def flower(x, y, r, colour, middle=YELLOW):
    petals = [circle(*polar(x, y, r * 0.6, 72 * i - 90), r * 0.45) for i in range(5)]
    return flat(petals, colour, line=r * 0.09) + fill(circle(x, y, r * 0.3), middle)


def bow(x, y, r, colour, rotate=0):
    loop = "M0 0C8-16 26-22 30-14Q35 0 30 14C26 22 8 16 0 0Z"
    return at(x, y, mirrored(flat(loop, colour, stroke("M8 0H18", outline_of(colour), 2), line=3)),
              flat(circle(0, 0, 7), lighter(colour, 0.2), line=3, edge=outline_of(colour)), scale=r / 32, rotate=rotate)


def _scattered(motif):
    """A print, as wide as any garment, whose motif is drawn by `motif(x, y)`."""
    return join(motif(x + 24 * (row % 2), -346 + 30 * row) for row in range(6) for x in range(-216, 120, 48))


def _waistband(colour, edge, cord):
    return join(flat(_WAISTBAND, colour, line=4, edge=edge),
                cord and [stroke(["M0-371Q-4-356-12-346", "M0-371Q5-358 11-349"], cord, 4), bow(0, -372, 15, cord)])


def _frills():
    def tier(top, half, hem, colour, scallops):
        step = 2 * half / scallops
        points = [(half - step * i, hem + 16 * (1 - (1 - 2 * i / scallops) ** 2)) for i in range(scallops + 1)]
        edge = "".join(f"Q{(a[0] + b[0]) / 2:g} {(a[1] + b[1]) / 2 + 20:g} {b[0]:g} {b[1]:g}"
                       for a, b in zip(points, points[1:]))
        outline = f"M-88 {top}H88Q{half - 4} {hem - 30} {half} {hem}{edge}Q{4 - half} {hem - 30} -88 {top}Z"
        dots = fill([circle(x * 0.93 - step * 0.46, y - 8, 4.5) for x, y in points[:-1]], WHITE)
        return solid(outline, colour, dots, edge="#c2457a", shine=0)
    return join(tier(-360, 116, -286, "#ffb3cf", 7), tier(-374, 106, -326, "#ff7fab", 6),
                _waistband(MINT, "#3fa382", None), bow(0, -370, 27, MINT))


def _bell_collar():
    return join(tube("M-44-510Q0-486 44-510", RED, 11, shine=False),
                solid(circle(0, -487, 12), GOLD, stroke("M-11-490H11M0-483V-476", "#b97414", 2.4), line=3))


def _garland():
    colours = (ROSE, YELLOW, MINT)
    return join(flower(x, -492 - x * x / 130, 14, colours[i % 3], WHITE)
                for i, x in sorted(enumerate(range(-54, 55, 18)), key=lambda place: -abs(place[1])))


def _neckerchief():
    return solid("M-50-514Q0-500 50-514Q52-504 44-497Q22-480 0-470Q-22-480-44-497Q-52-504-50-514Z", TEAL,
                 fill([circle(-22, -495, 3.5), circle(0, -484, 3.5), circle(22, -495, 3.5)], WHITE), line=3.5, shine=0)


def _beads():
    return join([flat(circle(x, -494 - x * x / 130, 6.5), WHITE, line=2, edge="#7f8fc4") for x in range(-48, 49, 12)],
                flat(star(0, -483, 15, 0.55, rounding=3), CORAL, line=2.6))


@dataclass(frozen=True)
class Outfit:
    cloth: str
    pattern: str
    waist: Callable[[], str]  # worn over the top of the shorts
    neck: Callable[[], str]
    hair: str = ""            # in the head's coordinates


OUTFITS = {
    "trunks": Outfit("#2fb9c9", _scattered(lambda x, y: flower(x, y, 11, WHITE, GOLD)),
                     lambda: _waistband(YELLOW, "#c98f1e", WHITE), _bell_collar),
    "frills": Outfit("#ff7fab", "", _frills, _garland, flower(-82, -82, 27, "#ff7fab")),
    "stripes": Outfit(CORAL,
                      stroke([f"M-220 {y - 16}Q0 {y + 14} 120 {y - 8}" for y in range(-344, -190, 28)], WHITE, 12),
                      lambda: _waistband(WHITE, "#b8433f", TEAL), _neckerchief),
    "stars": Outfit("#ffd84a", _scattered(lambda x, y: fill(star(x, y, 11, rounding=2), CORAL)),
                    lambda: _waistband(CORAL, "#b8433f", WHITE), _beads, bow(76, -80, 30, CORAL, 26)),
}


def cloth(coat, outline):
    outfit = OUTFITS[coat.outfit]
    return solid(outline, outfit.cloth, at(0, 18, outfit.pattern), shine=0)


def waistband(coat):
    return at(0, 18, OUTFITS[coat.outfit].waist(), scale=(1.09, 1))


def shorts(coat):
    return cloth(coat, SHORTS) + waistband(coat)


def neckwear(coat):
    return OUTFITS[coat.outfit].neck()


def hair_ornament(coat):
    return OUTFITS[coat.outfit].hair

"""The puppy in parts, sitting. Nothing is registered here.

The body is drawn about the skeleton's origin, just under the front paws, and the head's parts about `HEAD`.
"""

from assetkit.draw import *

from . import face
from .coats import Coat, fading, furry, rim

COAT = Coat("Puppy", fur="#f9dfb2", pale="#fffaf0", mark="#c9884a", edge="#8a532b", iris="#b8702f", markings="patched",
            outfit="")
HEAD = (-21, -403)
EAR_PIVOT = (92, -104)
TAIL_PIVOT = (146, -74)
TAG_PIVOT = (-52, -252)
NEAR_LEG, FAR_LEG = 7, -77

SKULL = ["M0-136C70-136 118-98 126-34C130-4 144 22 142 54C138 108 74 132 0 132C-74 132-138 108-142 54"
         "C-144 22-130-4-126-34C-118-98-70-136 0-136Z",
         "M-30-128Q-38-144-30-156Q-22-145-12-143Q-10-160 6-166Q5-152 12-144Q22-152 34-149Q26-142 28-128Z"]
EAR = ("M72-120C112-146 172-104 192-22C204 26 210 84 190 116Q186 132 171 134Q162 148 146 140Q128 142 123 124"
       "C112 100 122 60 120 20C118-24 106-56 84-82Q66-102 72-120Z")
TORSO = ("M-92-300H52C62-250 92-214 116-160C136-110 130-50 96-32H-84C-108-50-116-120-116-170"
         "C-116-220-108-260-92-300Z")
HAUNCHES = (ellipse(-122, -88, 50, 58),
            "M96-164C142-164 172-126 170-86C168-50 146-30 104-30H40V-100C44-140 66-164 96-164Z")
HIND_PAWS = ((-158, -36), (134, -32))
TAIL = ("M132-96C166-100 186-124 186-160C186-184 192-208 210-226Q214-212 224-204C244-184 250-156 244-132L252-134"
        "Q248-110 232-94L240-92C216-62 176-48 136-52Z")

_NOSE_BLACK, _MOUTH_RED, _TONGUE = "#3d2838", "#9c2f4f", "#ff8fa6"


def _outlined(outline, *inside, **style):
    return rim(outline, COAT) + furry(outline, COAT, inside, **style)


def skull():
    blaze = "M0-140Q15-110 13-60Q12-10 44 24H-44Q-12-10-13-60Q-15-110 0-140Z"
    patch = "M30-34C34-74 84-84 112-54C134-26 122 30 84 38C48 44 26 10 30-34Z"
    return _outlined(SKULL, fill(patch, mix(COAT.mark, COAT.fur, 0.3)), fill(blaze, COAT.pale),
                     stroke("M-84-92Q-66-114-42-119", WHITE, 8, 0.5))


def ear(side):
    """`side` is -1 for the ear on the left of the picture and 1 for the one on the right."""
    curls = stroke(["M150 84Q154 110 146 130", "M176 74Q180 104 171 124"], darker(COAT.mark, 0.16), 3.5)
    gleam = stroke("M104-112Q140-104 160-64", lighter(COAT.mark, 0.4), 8, 0.7)
    return at(0, 0, _outlined(EAR, curls, gleam, colour=COAT.mark), flip=side < 0)


def muzzle():
    snout = "M0 16C30 16 40 34 58 48C84 68 76 104 46 116Q0 134-46 116C-76 104-84 68-58 48C-40 34-30 16 0 16Z"
    return join(mirrored(fill(ellipse(90, 62, 28, 20), radial((PINK, 0.6), (PINK, 0.42), (PINK, 0)))),
                furry(snout, COAT, colour=COAT.pale, depth=5),
                mirrored(fill([circle(38, 62, 2.4), circle(50, 66, 2.4), circle(41, 72, 2.4)], COAT.mark, 0.7)))


def nose():
    return join(fill("M0 26C16 26 29 30 28 42C27 53 12 62 0 62C-12 62-27 53-28 42C-29 30-16 26 0 26Z", _NOSE_BLACK),
                fill(ellipse(-8, 35, 10, 4.5), WHITE, 0.7), fill(circle(8, 34, 2.4), WHITE, 0.5))


def eyes(kind):
    """Any of the cats' kinds, a size larger."""
    return at(0, -10, face.eye_whites(kind), face.eye_fronts(COAT, kind), scale=1.14)


_BROW_SPOTS = {"calm": (60, -72, 6), "raised": (61, -81, 2), "sad": (52, -72, 26)}
BROWS = tuple(_BROW_SPOTS)


def brow_spots(kind):
    x, y, slant = _BROW_SPOTS[kind]
    return mirrored(at(x, y, fill("M-19 3Q-16-8 0-8Q16-7 20 4Q0 0-19 3Z", COAT.edge),
                       stroke("M-17 2Q0-3 18 3", COAT.edge, 5), rotate=slant))


def brow_lines(kind):
    """Wrinkles above the brows."""
    x, y, slant = _BROW_SPOTS[kind]
    return mirrored(at(x, y - 16, stroke("M-14 2Q0-5 14 2", COAT.edge, 3, 0.6), rotate=slant))


_LIP = "M-48 76Q-40 92-22 90Q-5 88 0 74Q5 88 22 90Q40 92 48 76"
MOUTHS = ("smile", "pant", "bark", "oh", "sad", "whimper")


def mouth(kind):
    def hollow(outline):
        return flat(outline, _MOUTH_RED, fill(ellipse(0, bounds(outline)[3], 22, 16), _TONGUE), line=3.6, edge=INK)

    def line(*strokes):
        return stroke(strokes, INK, 4.2)

    smile = line(_LIP, "M0 60V74", "M-54 79Q-50 73-43 72", "M54 79Q50 73 43 72")
    return {"smile": smile,
            "pant": hollow("M-36 88Q-8 96 0 74Q8 96 36 88Q30 118 0 118Q-30 118-36 88Z") + smile,
            "bark": hollow("M-40 86Q-8 98 0 74Q8 98 40 86Q36 127 0 127Q-36 127-40 86Z") + smile,
            "oh": line("M0 60V80") + hollow(ellipse(0, 95, 13, 15)),
            "sad": line("M0 60V80", "M-36 101Q-24 80 0 80Q24 80 36 101") + stroke("M-10 102Q0 97 10 102", INK, 3, 0.4),
            "whimper": line("M0 60V80")
            + hollow("M-30 102Q-22 80 0 80Q22 80 30 102Q30 110 20 107Q0 102-20 107Q-30 110-30 102Z")}[kind]


def tongue():
    return solid("M-19 102Q0 93 19 102C25 126 16 140 0 140C-16 140-25 126-19 102Z", _TONGUE,
                 stroke("M0 100V122", "#e0627f", 3), line=3, edge="#c9506f", shade=0.5, shine=0.7)


def torso():
    saddle = "M60-262C30-220 62-176 124-170L140-260Z"
    belly = fill(ellipse(-35, -60, 40, 90), darker(COAT.fur, 0.13))
    return _outlined(TORSO, fill(saddle, COAT.mark), belly, fill(ellipse(-21, -282, 100, 44), SHADOW, 0.08))


def bib():
    fluff = ("M-84-280H36C44-240 34-206 16-184L14-196Q6-168-12-152L-15-164Q-22-144-35-134Q-48-146-53-164L-58-153"
             "Q-74-170-79-194L-84-184C-96-214-94-250-84-280Z")
    return join(at(2, 4, fill(fluff, SHADOW, 0.08)), fill(fluff, COAT.pale),
                stroke(["M-52-200q4 12 12 16", "M-28-186q0 8-4 14"], darker(COAT.fur, 0.1), 3))


def front_leg_outline(x):
    return (f"M{x - 39}-190C{x - 40}-140 {x - 33}-100 {x - 33}-62C{x - 50}-44 {x - 48}-10 {x - 20}-10H{x + 20}"
            f"C{x + 48}-10 {x + 50}-44 {x + 33}-62C{x + 33}-100 {x + 40}-140 {x + 39}-190Z")


def front_leg(x):
    """It fades into the chest, so that no line crosses the shoulder."""
    sock = f"M{x - 60}-58q10-12 20-2t20 0t20 0t20 0t20 0t20 0V0H{x - 60}Z"
    return fading(-178, -132, _outlined(front_leg_outline(x), fill(sock, COAT.pale), depth=8), _toes(x, -10))


def _toes(x, y):
    return stroke([f"M{x + dx} {y}q{dx * 0.2:g}-9 0-19" for dx in (-13, 13)], COAT.edge, 3.6)


def hind_paw_outline(x, y):
    return f"M{x - 46} {y + 6}C{x - 46} {y - 32} {x + 46} {y - 32} {x + 46} {y + 6}Q{x + 44} {y + 20} {x} {y + 20}" \
           f"Q{x - 44} {y + 20} {x - 46} {y + 6}Z"


def hind_leg(side):
    near = side > 0
    x, y = HIND_PAWS[near]
    spots = near and fill([ellipse(150, -128, 30, 36), circle(112, -146, 7)], COAT.mark)
    return join(_outlined(HAUNCHES[near], spots, colour=None if near else darker(COAT.fur, 0.05)),
                _outlined(hind_paw_outline(x, y), colour=COAT.pale, depth=6), _toes(x + side * 12, y + 19))


def tail():
    return _outlined(TAIL, fill("M170-166l20 12l6-14l14 16l10-14l14 14l24-8V-240H170Z", COAT.pale), colour=COAT.mark,
                     depth=8)


def collar():
    band = "M-102-294Q-21-256 60-294L67-272Q-21-228-109-272Z"
    studs = fill([circle(x, y, 3.4) for x, y in ((-88, -275), (-21, -261), (12, -264), (44, -273))], WHITE, 0.85)
    return solid(band, RED, studs, shade=0.6, shine=0)


def name_tag():
    x, y = TAG_PIVOT
    return join(stroke(ellipse(x, y, 4, 7), outline_of(GOLD), 3.5),
                solid(circle(x, y + 21, 16), GOLD, fill(heart(x, y + 22, 8.5), WHITE, 0.9), line=3))

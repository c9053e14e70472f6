"""A cat's head in parts. (0, 0) is the middle of the head, and y points down."""

from assetkit.draw import *

from .coats import LINE, furry, rim, stripe

EYE_X, EYE_Y = 52, -3
EYE_RX, EYE_RY = 30, 34
NOSE_Y, MOUTH_Y = 27, 48
EAR_PIVOT = (70, -62)

_SKULL = ("M0-94C62-94 108-66 118-14Q121 2 134 13Q138 18 131 20L125 22Q129 32 137 38Q140 43 133 44L119 45"
          "C104 80 58 95 0 95C-58 95-104 80-119 45L-133 44Q-140 43-137 38Q-129 32-125 22L-131 20Q-138 18-134 13"
          "Q-121 2-118-14C-108-66-62-94 0-94Z")
_TUFTS = {"tabby": "M-20-88Q-22-104-9-112Q-9-102-2-98Q3-110 17-111Q11-101 18-88Z",
          "patched": "M-16-88Q-18-102-6-106Q8-110 14-102Q4-102 14-88Z",
          "tuxedo": "M-26-86Q-30-98-27-106Q-18-101-12-97Q-10-110 1-116Q3-105 8-98Q16-104 26-104Q22-96 24-86Z",
          "spotted": "M-18-88Q-14-112 14-116Q6-108 8-100Q18-106 28-101Q19-97 20-86Z"}
_EAR = "M26-82C44-112 76-136 99-140Q109-141 112-130C119-102 118-64 108-34Z"
_MOUTH_RED, _TONGUE, _NOSE = "#9c2f4f", "#ff8fa6", "#ff85a1"


def skull(coat):
    outline = [_SKULL, _TUFTS[coat.markings]]
    gleam = stroke("M-96-38Q-86-64-58-76", WHITE, 8, 0.25 if coat.is_dark else 0.45)
    return rim(outline, coat) + furry(outline, coat, _head_markings(coat), gleam)


def _head_markings(coat):
    jaw = "M-140 60Q-90 34-48 40Q-20 14 0 14Q20 14 48 40Q90 34 140 60V104H-140Z"
    if coat.markings == "tabby":
        return [fill(jaw, coat.pale), fill(stripe(0, -92, 42, 17, 90), coat.mark),
                mirrored(fill([stripe(27, -92, 30, 15, 100), stripe(126, -12, 27, 14, 174),
                               stripe(130, 10, 28, 13, 182)], coat.mark))]
    if coat.markings == "patched":
        return fill("M14-100Q10-56 52-50Q96-46 104-14Q112 4 134 2V-100Z", coat.mark)
    if coat.markings == "tuxedo":
        return fill([jaw, "M0-62Q8-56 11-20Q14 14 40 34H-40Q-14 14-11-20Q-8-56 0-62Z"], coat.pale)
    return [fill(jaw, coat.pale), fill([heart(0, -62, 15)], coat.mark),
            mirrored(fill([circle(106, -14, 7), circle(113, 6, 5), circle(97, 2, 4)], coat.mark))]


def ear(coat, side):
    """`side` is -1 for the ear on the left of the picture and 1 for the one on the right."""
    patched = coat.markings == "patched" and side > 0
    tip = coat.markings in ("tabby", "spotted") and fill(circle(112, -146, 36), coat.mark)
    hollow = "M50-80C62-100 80-116 94-121Q99-122 100-116C104-98 103-76 98-56Z"
    fluff = "M52-76Q62-92 76-96Q72-88 73-84Q82-88 91-86Q84-80 83-75Q92-73 97-66L90-48Z"
    return at(0, 0, rim(_EAR, coat), furry(_EAR, coat, tip, colour=patched and coat.mark, depth=0),
              fill(hollow, linear("#ffb9cb", "#f78fab")), fill(fluff, coat.pale), flip=side < 0)


def muzzle(coat):
    """Nose, blush and whiskers."""
    whisker = "#a79fc0" if coat.is_dark else coat.edge
    nose = "M-11 22Q0 17 11 22Q15 26 9 31L3 36Q0 38-3 36L-9 31Q-15 26-11 22Z"
    return join(mirrored(fill(ellipse(80, 42, 25, 17), radial((PINK, 0.62), (PINK, 0.45), (PINK, 0))),
                         stroke(["M102 36Q128 27 152 29", "M101 49Q126 50 146 59"], whisker, 2.4, 0.8)),
                flat(nose, _NOSE, line=2.5, edge="#c9506f"), fill(ellipse(-3.5, 23.5, 4, 2), WHITE, 0.75))


# An open eye: how far the lid hangs at its inner and outer corner, and where the eye looks.
_OPEN_EYES = {"open": (0, 0, 0, 0), "left": (0, 0, -9, 0), "right": (0, 0, 9, 0), "up": (0, 0, 0, -8),
              "down": (0, 0, 0, 8), "half": (24, 30, 0, 4), "sad": (1, 27, 0, 3), "sad_left": (1, 27, -8, 3),
              "sad_right": (1, 27, 8, 3), "sad_down": (10, 32, 0, 9)}
_SHUT_EYES = {"closed": "M-26 6Q0 27 27 4", "happy": "M-25 11Q0-26 26 11", "sad_closed": "M-25 2Q-4 25 27 15"}
EYES = (*_OPEN_EYES, *_SHUT_EYES, "wink")


def _each_eye(kind):
    kinds = ("open", "happy") if kind == "wink" else (kind, kind)
    return zip((-1, 1), kinds)


def _below_lid(kind):
    inner, outer = (drop - EYE_RY for drop in _OPEN_EYES[kind][:2])
    if inner == outer == -EYE_RY:
        return None, rect(-50, -50, 100, 100)
    lid = f"M-40 {inner}Q0 {(inner + outer) / 2 - 7} 40 {outer + 3}"
    return lid, lid + "V50H-40Z"


def eye_whites(kind="open", colour=WHITE):
    return join(at(side * EYE_X, EYE_Y, clipped(_below_lid(one)[1], fill(ellipse(0, 0, EYE_RX, EYE_RY), colour)),
                   flip=side < 0) for side, one in _each_eye(kind) if one in _OPEN_EYES)


def eye_fronts(coat, kind="open", irises=True):
    """All of both eyes but their whites."""
    return join(at(side * EYE_X, EYE_Y,
                   _open_eye(coat, one, side, irises) if one in _OPEN_EYES else _shut_eye(coat, one),
                   flip=side < 0) for side, one in _each_eye(kind))


def _open_eye(coat, kind, side, with_iris):
    ball = ellipse(0, 0, EYE_RX, EYE_RY)
    lid, opening = _below_lid(kind)
    gaze_x, gaze_y = _OPEN_EYES[kind][2:]
    # Flipped back, so that both eyes catch the light on the same side.
    gaze = with_iris and at(gaze_x * side - (0 if gaze_x else 3.5), gaze_y, iris(coat), flip=side < 0)
    tear = kind.startswith("sad") and fill("M-32 20Q-14 27 0 23Q16 19 32 22V40H-32Z", "#bdeeff", 0.85)
    liner = erased(fill(ellipse(-0.5, 1, EYE_RX, EYE_RY), "#000"), fill(ellipse(0.5, -1.5, 33, 37.5), "#33203a"))
    lash_y = -20 + _OPEN_EYES[kind][1] * 0.55
    lashes = coat.lashes and fill([stripe(26, lash_y, 15, 7, -32), stripe(30, lash_y + 10, 12, 6, -12)], "#33203a")
    return join(clipped(opening, clipped(ball, gaze, tear), stroke(ball, "#33203a", 2), liner),
                lid and clipped(ellipse(0, 0, 33, 37), stroke(lid, "#33203a", 6)), lashes)


def iris(coat):
    return join(fill(ellipse(0, 0, 26, 30.5), linear(darker(coat.iris, 0.55), coat.iris, lighter(coat.iris, 0.45))),
                stroke(ellipse(0, 0, 26, 30.5), darker(coat.iris, 0.5), 1.8), fill(ellipse(0, -2, 18, 22), "#2a1832"),
                fill([circle(-9, -12, 9.5), circle(11, 10, 4.6)], WHITE), fill(circle(-11, 5, 2), WHITE, 0.8))


def _shut_eye(coat, kind):
    ink = "#f1eaf8" if coat.is_dark else "#33203a"
    end_y = {"closed": 5, "happy": 7, "sad_closed": 15}[kind]
    lashes = coat.lashes and fill([stripe(24, end_y, 13, 6, -24), stripe(23, end_y + 2, 12, 6, 18)], ink)
    return join(stroke(_SHUT_EYES[kind], ink, 6.5), lashes)


def sore_eye(side):
    """The pink of a sore eye. It goes between `eye_whites` and `eye_fronts`."""
    sore = "#ff4d5e"
    return at(side * EYE_X, EYE_Y + 3, fill(ellipse(0, 0, 48, 51), radial(*[(sore, o) for o in (.5, .5, .55, .7, 0)])),
              stroke("M-17 38Q2 46 21 35", "#d9364e", 2.6, 0.8), flip=side < 0)


_BROWS = {"calm": "M38-53Q52-61 67-54", "raised": "M37-59Q52-70 68-60", "sad": "M31-60Q48-57 70-43"}
BROWS = tuple(_BROWS)


def eyebrows(coat, kind="calm"):
    return mirrored(stroke(_BROWS[kind], "#cfc6e0" if coat.is_dark else coat.edge, 4.6))


_LIP = "M-27 42Q-23 52-12 51Q-3 50 0 43Q3 50 12 51Q23 52 27 42"
_OPEN_MOUTHS = {"talk": "M-14 50Q-4 51 0 43Q4 51 14 50Q13 66 0 66Q-13 66-14 50Z",
                "open": "M-20 50Q-5 54 0 43Q5 54 20 50Q19 76 0 76Q-19 76-20 50Z",
                "laugh": "M-26 45Q-20 53-12 51Q-3 50 0 43Q3 50 12 51Q20 53 26 45Q27 81 0 81Q-27 81-26 45Z"}
MOUTHS = ("smile", *_OPEN_MOUTHS, "oh", "sip", "chew", "lick", "sad", "sob")


def cat_mouth(kind="smile"):
    def hollow(outline):
        tongue = fill(ellipse(0, bounds(outline)[3] - 2, 15, 12), _TONGUE)
        return flat(outline, _MOUTH_RED, tongue, line=3.2, edge=INK)

    def line(path):
        return stroke(path, INK, 3.6)

    if kind in _OPEN_MOUTHS:
        return hollow(_OPEN_MOUTHS[kind]) + line([_LIP, "M0 38V43"])
    return {"smile": line([_LIP, "M0 38V43"]),
            "oh": line("M0 38V47") + hollow(ellipse(0, 59, 11, 13)),
            "sip": line("M0 38V46") + flat(ellipse(0, 53, 6.5, 7), _MOUTH_RED, line=3.2, edge=INK),
            "chew": line(["M0 38V47", "M-19 50Q-9 57 0 48Q9 57 19 50", "M-23 44Q-28 51-23 58", "M23 44Q28 51 23 58"]),
            "lick": flat("M1 48Q-1 68 11 68Q23 67 20 48Q10 54 1 48Z", _TONGUE, line=2.6, edge="#c9506f")
            + line([_LIP, "M0 38V43"]),
            "sad": line(["M0 38V49", "M-20 62Q-13 49 0 49Q13 49 20 62"]) + stroke("M-6 64Q0 61 6 64", INK, 2.4, 0.4),
            "sob": line("M0 38V48") + hollow("M-19 66Q-14 48 0 48Q14 48 19 66Q19 71 12 69Q0 66-12 69Q-19 71-19 66Z"),
            }[kind]


def teardrop(x, y):
    return solid(droplet(x, y, 8), "#9fe4ff", line=LINE / 2, edge="#3f9fd8", shade=0)

"""The results poster: its two backgrounds, the banner, the medals and the stars."""

from assetkit.draw import *

from assets.common import scenery, toys
from assets.common.widgets import paw_print, sunburst

from .prizes import PARTY, SHINY_GOLD, balloons, confetti, medal, trophy

RIBBON = "#7a4bd0"
FEET_BELOW_SLOT = 150


def poster(colour, floor_top, floor, *content):
    """Opaque to its corners, because the camera photographs it alone."""
    face = rect(22, 22, 980, 724, 40)
    bulbs = [(x, y) for x in range(32, 1024, 48) for y in (11, 757)]
    bulbs += [(x, y) for x in (11, 1013) for y in range(48, 768, 48)]
    return [fill(rect(0, 0, *CANVAS), GOLD), [fill(circle(x, y, 6), "#fff8d0") for x, y in bulbs],
            clipped(face, fill(face, radial(WHITE, lighter(colour, 0.45), colour)),
                    at(505, 330, sunburst(760, rays=18)), confetti(70, 30, 120, 1000, floor_top, 7, 0.85), floor,
                    scenery.bunting(10, 30, 512, 14, 34, 28), scenery.bunting(512, 14, 1014, 30, 34, 28), content,
                    flat(rect(300, 570, 421, 114, 57), WHITE, edge=lighter(colour, 0.1), line=5)),
            stroke(face, darker(GOLD, 0.2), 4)]


def podium_step(left, right, slot_y, colour):
    top = CANVAS[1] - slot_y + FEET_BELOW_SLOT
    return [solid(rect(left, top, right - left, 556 - top, 8), colour, line=3, shine=0),
            flat(rect(left - 3, top - 9, right - left + 6, 22, 9), lighter(colour, 0.6), edge=outline_of(colour))]


def catwalk():
    boards = [f"M{512 + x * 80} 520L{512 + x * 120} 768" for x in range(-6, 7)]
    floor = [fill(rect(0, 520, 1024, 248), linear("#f9dcae", "#f2c58c")), stroke(boards, "#dba96c", 2, 0.6),
             stroke("M0 520H1024", "#dba96c", 3)]
    steps = [(176, 296, 437, MINT), (296, 426, 444, SKY), (590, 750, 451, LILAC), (426, 590, 467, YELLOW)]
    return poster("#ffb3cd", 500, floor, balloons(104, 530, (SKY, YELLOW, LILAC), 220),
                  solid(heart(104, 538, 17), PINK, line=3), ground_shadow(464, 556, 310, 12),
                  [podium_step(*step) for step in steps], ground_shadow(852, 550, 74, 10), at(852, 550, trophy()))


def gallery():
    """A rosette of light behind each pool's photograph."""
    surf = "M0 560" + "q32-20 64 0t64 0" * 8
    waves = [f"M{x} {y}q14-9 28 0t28 0" for x, y in ((170, 590), (250, 714), (560, 718), (740, 600))]
    floor = [fill(surf + "V768H0Z", linear("#5fd0f5", WATER)), stroke(surf, WHITE, 7, 0.8),
             stroke(waves, WHITE, 4, 0.6)]
    slots = [((503, 515), SHINY_GOLD), ((504, 296), MINT), ((279, 392), "#f0a877"), ((722, 392), SILVER)]
    mounts = [at(*on_canvas(*slot), solid(rect(-96, -103, 192, 204, 22), colour, line=3, shine=0, shade=0.4))
              for slot, colour in slots]
    return poster("#8fdcff", 520, floor, mounts,
                  balloons(104, 548, height=260), at(104, 560, toys.beach_ball(), scale=0.6),
                  at(900, 530, toys.swim_ring(72, 34), scale=(1, 0.45)), at(900, 532, trophy(), scale=0.72),
                  at(790, 690, toys.rubber_duck(), scale=0.6, flip=True))


def banner():
    """The title lies 44 above its middle."""
    tail = [flat(polygon([(220, -68), (320, -68), (294, -32), (320, 4), (220, 4)], 4), darker(RIBBON, 0.12)),
            flat("M220 4L256-8H220Z", darker(RIBBON, 0.35), edge=outline_of(RIBBON))]
    return [mirrored(tail), solid(rect(-256, -84, 512, 78, 14), RIBBON, shine=0, shade=0.6),
            stroke(["M-240-76H240", "M-240-14H240"], YELLOW, 2, 0.7, dash="8 8")]


def rating_star():
    return star(0, 4, 60, 0.54, rounding=9)


def smile():
    """It goes below the star's middle, so that half a star has a whole face."""
    return [mirrored(fill(ellipse(12, 0, 3.6, 5), INK), fill(ellipse(22, 11, 6, 4), CORAL, 0.55)),
            stroke("M-8 12Q0 21 8 12", INK, 3)]


picture("VoteView_contestpopUp_back.png", CANVAS, catwalk())
picture("vote_decorationpopUp_back.png", CANVAS, gallery())
centred("VoteView_contest-resultsBanner.png", (650, 176), banner())

for place, (metal, ribbon) in enumerate([(SHINY_GOLD, RED), ("#c3cede", BLUE), ("#e59a62", GREEN), (ROSE, PURPLE)], 1):
    centred(f"VoteView_coin0{place}.png", (120, 150), at(0, -6, medal(place, metal, ribbon), scale=0.95))

# Small and high in its picture, because one of them lies on the title.
centred("VoteView_contest-results_star.png", (30, 70), sparkle(0, -20, 14, YELLOW), sparkle(0, -20, 9))
centred("VoteViewstar_Back.png", (120, 112), flat(rating_star(), "#e9e2f6", line=4, edge="#b9abd6"))
centred("VoteView_starInner.png", (120, 112), solid(rating_star(), SHINY_GOLD, at(0, 7, smile())))

# The ornament in the poster's corner: a little cup on a trail of paw prints.
TROUGH = rect(-78, -20, 156, 40, 20)
centred("VoteView_progressBack.png", (170, 52),
        flat(TROUGH, WHITE, [paw_print(x, 0, 11, colour, 90) for x, colour in zip((-4, 25, 54), PARTY)],
             line=4, edge=PINK))
centred("VoteView_progress_barInner.png", (170, 52), solid(TROUGH, ROSE, edge=PINK))
centred("Voteview_inner_stageButton.png", (96, 96), fill(circle(0, 0, 44), radial(WHITE, ROSE)))
centred("Voteview_outer_stageButton.png", (96, 96), at(1, 31, trophy(), scale=0.3))
centred("Voteview_Empty_outer_stageButton.png", (108, 108), tube(circle(0, 0, 46), PINK, 8, 2.5))

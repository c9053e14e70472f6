"""The six cleaning tools, in hand and on the panel. Each one's working end lies where the game probes with it."""

from assetkit.draw import *

from assets.common.shears import pivot, shear_half, shears
from assets.pool_cleaning.litter import TOWELS, TRASH, birch_leaf, maple_leaf, stain

ICON = (124, 230)
PICKER = (220, 300)
JAWS = (-30, 80)


def laundry_tongs(gape, load=None):
    """Upright, with the middle of the jaws at (0, 0) and the grip 197 above."""
    jaw = [tube(f"M5-76Q{gape}-52 {gape}-16", PINK, 8),
           at(gape - 2, 0, solid(ellipse(0, 0, 10, 21), ROSE, fill([circle(0, y, 2.2) for y in (-9, 0, 9)], PINK),
                                 line=3, edge=outline_of(PINK)), rotate=10)]
    return [load, tube("M0-170V-76", PAPER, 11, edge=outline_of(PINK)),
            stroke([f"M-4 {y}l8-6" for y in range(-150, -84, 14)], PINK, 4), mirrored(jaw),
            solid(circle(0, -76, 13), PURPLE, fill(heart(0, -75, 7), WHITE), line=3),
            tube(ellipse(0, -197, 17, 21), PURPLE, 10), solid(rect(-10, -180, 20, 26, 7), PURPLE, line=3)]


def litter_grabber(gape, load=None):
    claw = [tube(f"M4-58L{gape + 6}-30L{gape - 4} 4", SLATE, 7), solid(circle(gape + 6, -30, 5), SILVER, line=2),
            at(gape - 5, 6, solid("M5-11Q10 4 1 13L-8 9L-3 4L-8 0L-3-4L-7-9Z", ORANGE, line=2.5))]
    return [load, tube("M0-180V-60", SILVER, 10), mirrored(claw), solid(rect(-13, -76, 26, 26, 8), GREEN, line=3),
            flat(circle(0, -63, 4), YELLOW, line=1.5), solid(rect(-8, -128, 16, 14, 4), GREEN, line=2.5),
            tube("M8-172Q26-170 32-182", ORANGE, 6),
            solid("M-12-162V-200Q-12-216 4-216L32-220Q42-208 34-198L12-194V-162Q0-156-12-162Z", GREEN,
                  stroke(["M14-214v12", "M22-215v12"], darker(GREEN), 2), line=3)]


def picker(name, tool, gape, load=None):
    lean = 24
    centred(name, PICKER, at(*JAWS, tool(gape, load and at(0, 12, load, rotate=-lean)), rotate=lean))


def net(pole, load=None):
    """The hoop about (0, 0), its pole running `pole` units to the right."""
    mesh = tiled(11, 11, stroke(["M0 0L11 11", "M11 0L0 11"], WHITE, 1.8))
    bag = "M-60 4C-56 84 44 88 60 4Z"
    hoop = ellipse(0, 0, 62, 36)
    return [fill([bag, hoop], BLUE, 0.45), fill(hoop, NAVY, 0.2), fill(hoop, mesh), load,
            erased(fill(hoop, "#000"), fill(bag, mesh), stroke(bag, NAVY, 2.5)),
            tube(f"M62 0H{pole}", YELLOW, 10), tube(hoop, CORAL, 8), solid(rect(58, -9, 24, 18, 5), CORAL, line=3),
            solid(rect(pole - 48, -10, 54, 20, 10), CORAL,
                  stroke([f"M{pole - x} -10v20" for x in (12, 22, 32)], darker(CORAL), 2), line=3)]


def in_trimming_pose(*parts):
    return at(8, -6, parts, rotate=21)


def sponge(dirty=False):
    holes = [ellipse(x, y, r, r * 0.8) for x, y, r in ((-30, 8, 6), (-10, 19, 4), (4, 4, 5), (26, 16, 6), (36, 0, 3))]
    foam = [circle(x, y, r) for x, y, r in ((-38, -28, 13), (-20, -36, 15), (-2, -31, 10))]
    return [solid("M-48-16Q-48-30-32-30Q0-24 32-30Q48-30 48-16V18Q48 32 32 32Q0 27-32 32Q-48 32-48 18Z", YELLOW,
                  fill(holes, GOLD), fill("M-50-34H50V-10Q0-4-50-10Z", PINK),
                  dirty and [fill(smooth([(-52, 14), (-26, 6), (-6, 18), (20, 6), (52, 16), (40, 40), (-40, 40)]),
                                  "#79b530", 0.85), stain(22, -10, 8)], line=3.5, edge=outline_of(GOLD)),
            solid(foam, lighter(LIME, 0.6) if dirty else WHITE, line=2, edge=SKY, shine=0),
            bubble(30, -42, 8), bubble(14, -52, 5)]


def bubble(x, y, r):
    return at(x, y, fill(circle(0, 0, 28), lighter(AQUA, 0.5), 0.55), stroke(circle(0, 0, 28), SKY, 4),
              stroke("M-17-6Q-14-16-4-18", WHITE, 6), scale=r / 28)


def mop(pole):
    """Upright, with the middle of the strands at (0, 0)."""
    strands = [tube(f"M{x * 0.35:g}-30Q{x * 0.9:g}-12 {x * 0.85:g} 8T{x * 1.1:g} {30 - abs(x) * 0.16:g}",
                    lighter(SKY, 0.5) if i % 3 == 0 else WHITE, 9, line=2, edge=NAVY, shine=False)
               for i, x in enumerate((-48, 48, -36, 36, -24, 24, -12, 12, 0))]
    return [tube(f"M0-44V{-pole}", WOOD, 10), solid(rect(-9, -pole - 6, 18, 50, 9), BLUE, line=3), strands,
            solid("M-9-58H9L12-46Q28-42 28-26Q0-18-28-26Q-28-42-12-46Z", BLUE, fill(star(0, -34, 7), YELLOW), line=3)]


picker("Cleaning_ply_laundryPicker_open.png", laundry_tongs, 34)
for number, towel in enumerate(TOWELS, 1):
    picker(f"clean_Puck_dirtyTowel_{number}.png", laundry_tongs, 17, at(0, 8, towel(), scale=0.9, rotate=-10))
picker("Cleaning_ply_garbagePicker_open.png", litter_grabber, 34)
for number, trash in enumerate(TRASH, 1):
    picker(f"clean_Puck_trash_{number}.png", litter_grabber, 22, at(0, 6, trash()))

CATCH = [at(-18, 4, maple_leaf(), scale=0.75, rotate=-30), at(20, 6, birch_leaf(), scale=0.7, rotate=50)]
for name, load in (("Cleaning_pnlCleaning_pnl_1net.png", None), ("Cleaning_pnl2net.png", CATCH)):
    picture(name, (290, 190), at(0, 0, net(194, load), rotate=11), origin=(90, 55))

TRIMMER = (362, 242)
centred("Clean_treeTrimmer_open_New.png", TRIMMER, in_trimming_pose(shears(14)))
centred("Clean_treeTrimmer_closed.png", TRIMMER, in_trimming_pose(shears(2)))
centred("Clean_treeTrimmer_open_up.png", TRIMMER, in_trimming_pose(shear_half(14, False), pivot()))

# The game holds the sponge turned by 60 degrees.
for name, dirty in (("Cleaning_ply_clean.png", False), ("Cleaning_ply_sponge_dirty.png", True)):
    centred(name, (220, 220), at(0, 0, at(-16, -32, sponge(dirty), rotate=-14), rotate=-60))

picture("Cleaning_ply_mop.png", (200, 330), at(0, 0, mop(268), rotate=15), origin=(110, 279))

centred("Clean_laundryPicker_icon.png", ICON, at(-12, 80, laundry_tongs(30), scale=0.84, rotate=7))
centred("Clean_garbagePicker_icon.png", ICON, at(-13, 82, litter_grabber(30), scale=0.84, rotate=5))
centred("Clean_3net_icon.png", ICON, at(-14, -52, at(0, 0, net(190), rotate=84, scale=(0.8, -0.8))))
centred("Clean_treeTrimmer_icon.png", ICON, at(-4, 4, shears(11), rotate=90, scale=0.62))
centred("Clean_sponge_icon.png", (124, 150), at(-4, 4, sponge(), rotate=-10, scale=0.98))
centred("Clean_mop.png", (140, 300), at(-6, 104, mop(236), rotate=12, scale=0.92))

particles("Buublesponch.plist", bubble(0, 0, 28), count=26, life=(0.7, 1.3), size=(12, 24), end_size=(24, 40),
          speed=(30, 90), direction=(40, 160), area=(36, 20), gravity=(0, 50))
particles("Z_broomDust - Copy.plist", fill(circle(0, 0, 30), radial(WHITE, (WHITE, 0.8), (WHITE, 0))), count=12,
          duration=0.12, life=(0.4, 0.7), size=(22, 36), end_size=(50, 70), speed=(50, 130), direction=(10, 170),
          area=(34, 8), drag=2, colours=["#c9a477", "#b58a5c", CREAM], opacity=0.8, fade=0.7)

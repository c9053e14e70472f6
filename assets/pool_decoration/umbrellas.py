"""Eight umbrellas. The canopy's rim is at about y = -42, and the foot stands at y = 98."""

from assetkit.draw import *

from assets.pool_decoration.parts import RAINBOW, body, detail, dots, eye, leaf, puff

SIZE = (240, 232)
DOME = "M-100-44C-92-112 92-112 100-44Q0-30-100-44Z"


def pole(colour, foot=SILVER):
    return [ground_shadow(0, 100, 36), tube("M0-50V90", colour, 6, line=2.5),
            body("M-26 98Q-24 84 0 84T26 98Q0 106-26 98Z", foot)]


def gores(colours, top=-96, rim=-46, reach=100):
    """A canopy of sewn panels with scalloped ends, the outer ones drawn first."""
    step = 2 * reach / len(colours)
    panels = []
    for i, colour in enumerate(colours):
        left, right = -reach + i * step, -reach + (i + 1) * step
        panel = (f"M0 {top}Q{left * 0.85:g} {top + 2} {left:g} {rim}Q{left + 2:g} {rim + 14} {left + step / 2:g} "
                 f"{rim + 14}T{right:g} {rim}Q{right * 0.85:g} {top + 2} 0 {top}Z")
        panels.append((panel, colour))
    return solid([panel for panel, _ in panels], colours[0], (fill(*panel) for panel in panels), line=3)


def beach():
    return [pole(PAPER), body(circle(0, -100, 6), GOLD), gores([RED, WHITE] * 3 + [RED])]


def thatched():
    def tier(top, rim, reach, colour):
        tufts = [(reach - i * reach / 8, rim + (8 if i % 2 else 0) + 5 - abs(8 - i) * 0.6) for i in range(17)]
        straws = [f"M{x * 0.5:g} {(top + rim) / 2:g}L{x * 0.9:g} {y - 6:g}" for x, y in tufts[1::2]]
        return body(polygon([(0, top), *tufts], 2), colour, stroke(straws, darker(colour), 1.5), edge=BROWN)
    return [pole(WOOD, BROWN), stroke([f"M-5 {y}h10" for y in range(-14, 80, 22)], BROWN, 2.5),
            tier(-94, -46, 104, "#e9bd62"), tier(-102, -66, 68, "#f6d47f"),
            detail("M-4-94L-12-108L-3-104L0-110L4-104L12-108L4-94Z", "#f6d47f", edge=BROWN)]


def flower():
    def petal(x, colour):
        return body(f"M0-94Q{x - 38}-84 {x - 22}-46Q{x * 1.15:g}-20 {x + 22}-46Q{x + 38}-84 0-94Z", colour)
    return [pole(GREEN, LIME), leaf(2, 40, 36, -35), leaf(-2, 16, 36, 215),
            (petal(x, colour) for x, colour in ((-76, PINK), (76, PINK), (-40, ROSE), (40, ROSE), (0, PINK))),
            body(ellipse(0, -95, 22, 11), YELLOW, dots(ORANGE, 1.8, (-9, -95), (0, -98), (9, -94)))]


def watermelon():
    seeds = [droplet(x, y, 3.2) for x, y in ((-58, -62), (-30, -76), (-22, -57), (2, -80), (14, -58), (36, -74),
                                             (58, -61))]
    return [pole(LIME, GREEN), tube("M0-94q-2-12 9-12", GREEN, 3, line=2),
            body(DOME, "#ff6478", fill(seeds, INK), stroke("M-104-48Q0-34 104-48", CREAM, 13)),
            body("M-102-48Q0-34 102-48Q108-38 100-35Q0-20-100-35Q-108-38-102-48Z", GREEN,
                 stroke([f"M{x}-50l4 30" for x in range(-84, 90, 24)], darker(GREEN, 0.25), 6))]


def frog():
    bulges = [body(circle(x, -90, 18), LIME) for x in (-38, 38)]
    return [pole(YELLOW, LIME), bulges,
            body("M-100-42C-92-106 92-106 100-42Q75-50 50-36Q25-46 0-34Q-25-46-50-36Q-75-50-100-42Z", LIME,
                 fill([ellipse(-58, -58, 11, 7), ellipse(58, -58, 11, 7)], ROSE)),
            ([detail(circle(x, -90, 11), WHITE, edge=outline_of(LIME)), eye(x, -89, 5.5)] for x in (-38, 38)),
            stroke("M-30-64Q0-42 30-64", INK, 3), dots(INK, 1.6, (-5, -73), (5, -73))]


def pagoda():
    def lantern(x):
        return [stroke(f"M{x}-50v40", BROWN, 2), body(ellipse(x, -26, 11, 10), ORANGE, line=2),
                stroke(ellipse(x, -26, 4, 10), RED, 1.3)]
    ribs = [f"M0-100Q{x * 0.3:g}-64 {x}-40" for x in (-64, -22, 22, 64)]
    return [pole(PURPLE, GOLD), lantern(-92), lantern(92),
            body("M0-102Q-26-62-104-58Q-96-38 0-38T104-58Q26-62 0-102Z", PURPLE, stroke(ribs, LILAC, 2.5),
                 stroke("M-104-56Q-96-38 0-38T104-56", GOLD, 13)), body(droplet(0, -99, 5), GOLD, line=2)]


def rainbow():
    bands = [fill(ellipse(0, -36, 96 - i * 12, 66 - i * 9), colour) for i, colour in enumerate(RAINBOW)]
    return [pole(SKY, WHITE), body("M-94-40A94 62 0 0 1 94-40Z", RED, bands, edge=NAVY),
            puff(-78, -42, 29, edge=SKY), puff(78, -42, 29, edge=SKY)]


def kitten():
    ear = [body("M30-86L66-108Q78-90 72-68Z", SKY), fill("M46-86L64-98Q69-88 67-77Z", ROSE)]
    frill = [detail(circle(x, -39 - x * x / 1500, 9), WHITE, edge=BLUE) for x in range(-90, 91, 18)]
    return [pole(WHITE, SKY), mirrored(ear), frill,
            body(DOME, SKY, stroke(["M-12-96v12", "M0-96v16", "M12-96v12"], BLUE, 4)),
            eye(-28, -66, 6), eye(28, -66, 6), detail("M-5-62H5L0-56Z", PINK),
            mirrored(stroke(["M0-56Q5-46 13-52", "M48-60l24-4", "M48-53l26 2"], NAVY, 2.2))]


UMBRELLAS = [beach, thatched, flower, watermelon, frog, pagoda, rainbow, kitten]

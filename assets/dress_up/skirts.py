"""Skirts, worn over the hem of a top. Registers nothing."""

from assetkit.draw import *

from assets.cast.swimwear import bow, flower

from .tailoring import all_over, band, buttons, cloth, daisy, flounce, hem_points, leaf, pip, spots, symmetric

_WAIST, _HALF = -350, 105


def _skirt(colour, *inside, hem=-216, half=146, scallops=1, depth=0, **style):
    return cloth(flounce(_WAIST, _HALF, hem, half, scallops, depth), colour, inside, **style)


def _waistband(colour, *inside):
    return flat("M-101-364Q0-336 101-364Q108-354 108-341Q0-310-108-341Q-108-354-101-364Z", colour, inside, line=3.5)


def _folds(colour, half, hem, count, width=3):
    return stroke([f"M{x * _HALF / half:g} {_WAIST}L{x} {y + 8}" for x, y in hem_points(half, hem, count)[1:-1]],
                  colour, width)


def tutu():
    stars = all_over(fill(star(0, 0, 7, rounding=1), WHITE), 56)
    tiers = [_skirt(colour, _folds(darker(colour, 0.08), half, hem, count, 2), stars, hem=hem, half=half,
                    scallops=count, depth=9, edge="#c2457a")
             for colour, hem, half, count in (("#ffd0e2", -226, 164, 10), ("#ffa6c9", -258, 152, 9),
                                              ("#ff7fb2", -294, 134, 8))]
    return join(tiers, _waistband(LILAC), solid(star(0, -336, 27, 0.55, rounding=4), YELLOW, line=3))


def pleated():
    navy = "#3d63c9"
    return join(_skirt(navy, _folds(darker(navy, 0.25), 146, -216, 9), band(-222, WHITE, 8), band(-238, WHITE, 4)),
                _waistband(WHITE), mirrored(buttons(GOLD, -308, -282, x=36, r=7)))


def hula():
    def blades(hem, half, count, colour):
        return [flat(f"M{x * 0.62 - 11:g} {_WAIST + 8}Q{x * 0.95 - 30:g} {y - 60} {x} {y}"
                     f"Q{x * 0.95 + 30:g} {y - 60} {x * 0.62 + 11:g} {_WAIST + 8}Z", colour, line=2.6, edge="#2f9450")
                for x, y in sorted(hem_points(half, hem, count), key=lambda point: -abs(point[0]))]
    garland = [flower(x, y, 19, (PINK, YELLOW, WHITE)[i % 3], ORANGE)
               for i, (x, y) in enumerate(hem_points(96, -350, 6, 14))]
    return join(_skirt("#3aa85c", hem=-226, half=130), blades(-186, 150, 10, GREEN), blades(-226, 136, 9, LIME),
                garland)


def denim():
    blue = "#6aa5ea"
    pocket = flat("M40-304H92L94-268Q68-244 42-266Z", darker(blue, 0.1), fill(heart(67, -280, 12), PINK))
    return join(_skirt(blue, mirrored(pocket), stroke(["M-12-330V-190", "M12-330V-190"], YELLOW, 2.4, dash="7 6"),
                       band(-214, lighter(blue, 0.6), 22), half=134),
                buttons(GOLD, -306, -274, -242, r=6), _waistband(BROWN), flat(rect(-17, -352, 34, 28, 8), GOLD),
                fill(rect(-8, -344, 16, 12, 3), BROWN))


def sunflower():
    def petals(count, spread, length, colour):
        petal = cloth(f"M-17 0C-44 {length * 0.5:g}-30 {length * 0.85:g} 0 {length}C30 {length * 0.85:g} 44 "
                      f"{length * 0.5:g} 17 0Z", colour, stroke(f"M0 20V{length * 0.7:g}", darker(colour, 0.12), 2.5),
                      line=3.2, edge="#c9821e", shade=0.4)
        return [at(x, y, petal, rotate=-x * spread)
                for x, y in sorted(hem_points(86, -350, count, 12), key=lambda point: -abs(point[0]))]
    return join(_skirt(ORANGE, hem=-228, half=130), petals(5, 0.25, 156, GOLD), petals(4, 0.22, 116, YELLOW),
                _waistband(GREEN), at(0, -336, daisy(27, YELLOW, BROWN, 12)))


def rainbow_ruffles():
    tiers = [_skirt(colour, hem=-150 - 37 * i, half=160 - 9 * i, scallops=11 - i, depth=6, shade=0.5)
             for i, colour in enumerate((LILAC, SKY, LIME, YELLOW, CORAL))]
    return join(tiers, _waistband(WHITE), bow(0, -336, 28, SKY))


def sarong():
    blossoms = all_over(flower(0, 0, 13, WHITE, YELLOW), 66)
    wrap = "M-105-350Q0-326 105-350C70-270-20-190-142-160Q-138-280-105-350Z"
    fringe = stroke([f"M{x} {y}l3 20" for x, y in ((-136, -163), (-116, -169), (-96, -176), (-76, -184), (-56, -193),
                                                   (-36, -204), (-16, -216))], GOLD, 6)
    ties = [at(92, -342, leaf(74, GOLD), rotate=turn) for turn in (150, 188)]
    return join(_skirt("#12a5a0", blossoms, half=136), fringe, cloth(wrap, "#3fd0c0", blossoms), _waistband(GOLD), ties,
                flat(circle(92, -344, 13), GOLD))


def strawberry():
    puff = symmetric("M0-338Q60-338 105-350C150-310 166-226 118-206Q60-186 0-188")
    leaves = [at(x, y, leaf(62), rotate=180 - x * 0.36) for x, y in hem_points(88, -348, 5, 12)]
    return join(_skirt(WHITE, hem=-196, half=128, scallops=10, depth=7), cloth(puff, RED, all_over(pip(YELLOW), 46)),
                leaves, _waistband("#37a258"), at(-52, -338, daisy(22, petals=6)))


def gingham():
    checks = fill(rect(-170, -360, 340, 200), tiled(36, 36, fill(rect(0, 0, 18, 36), PURPLE, 0.45),
                                                    fill(rect(0, 0, 36, 18), PURPLE, 0.45)))
    return join(_skirt(WHITE, spots(LILAC, 3, 22), hem=-196, half=152, scallops=12, depth=7),
                _skirt(WHITE, checks, edge=outline_of(PURPLE)), _waistband(PURPLE), bow(0, -336, 30, YELLOW))


SKIRTS = (tutu, pleated, hula, denim, sunflower, rainbow_ruffles, sarong, strawberry)

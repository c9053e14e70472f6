"""The first screen, and the loading screen."""

from assetkit.draw import *

from assets.cast.cat import BLACK_CAT, BLUE_CAT, BROWN_CAT, COATS, WHITE_CAT, head, standing_cat
from assets.common.scenery import PARTY_COLOURS, bunting, bush, cloud, flower, grass_tuft, hills, scattered, sky
from assets.common.toys import beach_ball, rubber_duck, soap_bubble
from assets.common.widgets import paw_print, sticker, sunburst
from assets.shell.logo import logo, play_button


def balloon(x, y, colour, tilt):
    return at(x, y, stroke("M0 44Q-10 80 2 110T0 170", WHITE, 2),
              flat(polygon([(0, 38), (7, 50), (-7, 50)]), colour, line=2),
              solid("M0 42C-50 20-42-42 0-42C42-42 50 20 0 42Z", colour, line=2.5), rotate=tilt)


def meadow():
    blooms = [flower(x, y, 7 + x % 4, [WHITE, ROSE, YELLOW][y % 3]) for x, y in scattered(34, 0, 540, 1024, 760)]
    tufts = [grass_tuft(x, y) for x, y in scattered(26, 0, 550, 1024, 768, seed=1)]
    return join(sky(560), at(512, 540, sunburst(900, rays=18, opacity=0.2), rotate=-5), cloud(90, 300, 0.9),
                cloud(930, 320, 0.8, flip=True), cloud(520, 390, 0.55), hills(530),
                bush(40, 535, 0.9), bush(440, 522, 0.6, WHITE), bush(600, 524, 0.7), bush(990, 535, 0.9, WHITE),
                fill("M0 530Q512 490 1024 530V768H0Z", linear("#a9e87f", "#74d468")), tufts, blooms,
                bunting(-10, 4, 512, -6, 34), bunting(512, -6, 1034, 4, 34))


def paddling_pool():
    water = flat(ellipse(0, 0, 138, 40), AQUA, stroke(["M-100 6q12-8 24 0t24 0", "M40 20q12-8 24 0t24 0"], WHITE, 3,
                                                      0.8),
                 paint=linear(WATER, AQUA), edge=outline_of(PINK))
    return join(ground_shadow(0, 36, 176, 44), solid(ellipse(0, 18, 166, 56), GOLD, shine=0),
                solid(ellipse(0, 0, 166, 56), PINK, shade=0.4), water)


def friends():
    cats = [(110, 690, WHITE_CAT, True, dict(arms=["hip", "chest"], eyes="happy", mouth="laugh", tilt=5)),
            (914, 690, BLUE_CAT, False, dict(arms=["hip", "wave"], eyes="wink", mouth="smile", tilt=-5)),
            (262, 734, BROWN_CAT, True, dict(arms=["wave", "down"], mouth="laugh", tilt=-4)),
            (762, 734, BLACK_CAT, False, dict(arms=["wave", "down"], mouth="laugh", tilt=4))]
    return join((ground_shadow(x, y - 4, 66), at(x, y, standing_cat(coat, **pose), scale=y / 1400, flip=flip))
                for x, y, coat, flip, pose in cats)


def welcome():
    return join(meadow(), balloon(56, 150, PINK, -10), balloon(972, 160, GOLD, 9), at(512, 676, paddling_pool()),
                at(596, 652, rubber_duck(), scale=0.6, flip=True), at(428, 656, beach_ball(), scale=0.62), friends(),
                at(512, 190, logo(), scale=1.08))


def loading_backdrop():
    bubbles = [soap_bubble(x, y, 8 + x % 20) for x, y in scattered(30, 0, 0, *CANVAS)]
    heads = [at(272 + 160 * i, 420, sticker(head(coat, eyes="happy"), border=10), scale=0.45, rotate=8 - i % 2 * 16)
             for i, coat in enumerate(COATS)]
    return join(fill(rect(0, 0, *CANVAS), linear(AQUA, WATER)), at(512, 384, sunburst(700, opacity=0.12)), bubbles,
                heads)


picture("splash_pellucor_landscape.png", CANVAS, welcome())
picture("Default.png", CANVAS, welcome())
# The button stands 26 right of the canvas's middle; its face is drawn back on the middle.
centred("play_portrait.png", (240, 190), at(-26, -4, play_button(84)))

picture("Loading_Bgipad.png", CANVAS, loading_backdrop())
centred("Loading_Title.png", (820, 260), logo())
centred("Loading_Loading.png", (150, 150),
        sticker([paw_print(*polar(0, 0, 48, i * 60), 17, colour, rotate=i * 60 + 180)
                 for i, colour in enumerate(PARTY_COLOURS)], border=4))

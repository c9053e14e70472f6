"""The 51 things that a cat may want to pack, in the order of their numbers."""

from assetkit.draw import *
from assets.trip.clothes import *
from assets.trip.household import *
from assets.trip.toys import *

# A drawing, the size of its picture and, where its place is at the canvas's edge, behind the cat or tight against a
# neighbour, how far right of the picture's middle it stands, and how far up.
THINGS = [
    (teddy, 72, 78), (mug, 60, 64), (story_book, 60, 72), (beach_ball, 80, 80), (drum, 70, 64), (rubber_duck, 70, 58),
    (radio, 86, 58), (globe, 88, 74, 14), (watering_can, 154, 92, 48, 20), (toothbrush, 38, 70, -4),
    (pencil, 30, 70, 1), (lollipop, 44, 70, 4), (watermelon, 90, 50, 6), (alarm_clock, 66, 66), (socks, 64, 64),
    (torch, 120, 50, 18), (teapot, 68, 68), (ukulele, 120, 64), (binoculars, 70, 52), (camera, 70, 52),
    (bucket, 56, 56), (sailing_boat, 94, 76, 17), (sunglasses, 122, 46, 22), (raincoat, 144, 90, -32),
    (present, 48, 66), (rocket, 50, 72), (sun_hat, 88, 60), (swim_ring, 98, 74), (robot, 114, 78, 25),
    (toy_car, 82, 46), (kite, 102, 78), (aeroplane, 94, 52), (headphones, 62, 52), (spinning_top, 116, 68, 27),
    (flip_flops, 90, 46), (hairbrush, 120, 50, 19), (wellington, 60, 64), (apple, 46, 46), (juice_box, 44, 54),
    (cupcake, 46, 50), (trainer, 66, 52), (banana, 76, 50), (building_blocks, 96, 56, 18), (scissors, 76, 50),
    (water_bottle, 44, 78), (cap, 84, 60), (shorts, 72, 60), (t_shirt, 84, 78), (train, 94, 64), (racket, 88, 52),
    (key, 80, 48),
]


def thing(number, drawing, width, height, right=0, up=0):
    centred(f"trip_obj{number}.png", (width, height), at(right, -up, drawing()))


for number, row in enumerate(THINGS, 1):
    thing(number, *row)

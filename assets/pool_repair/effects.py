"""Smoke, water, sawdust, sparks, rubble and the trails that follow a finger."""

from assetkit.draw import *

PUFF = solid([circle(-12, 5, 16), circle(0, -9, 18), circle(13, 6, 15), circle(0, 11, 15)], WHITE, line=0, shine=0)
BOLT = flat(polygon([(8, -28), (-16, 4), (-2, 6), (-8, 28), (16, -6), (2, -8)]), WHITE, line=0)
CHIP = flat(polygon([(-22, -10), (4, -22), (24, 2), (-6, 20)], 3), WHITE, line=4, edge="#9a94a8")
BLOB = solid(circle(0, 0, 26), WHITE, line=0)

particles("BombSmoke.plist", PUFF, count=26, duration=0.45, life=(0.7, 1.1), size=(40, 64), end_size=(90, 130),
          speed=(50, 190), drag=2.2, area=(24, 30), gravity=(0, 70), rotation=(0, 360), spin=(-50, 50),
          colours=[WHITE, SILVER, "#b9b7c6"])
# The emitter is turned 220 degrees, which aims this jet along the nozzle.
particles("New_PipeWater.plist", BLOB, count=110, life=(0.35, 0.5), size=(18, 26), end_size=(26, 40), speed=(240, 330),
          direction=(50, 78), gravity=(0, -260), colours=[AQUA, SKY, WHITE, WATER], opacity=0.9)
particles("my_Cutting.plist", CHIP, count=2, duration=0.05, life=(0.4, 0.7), size=(7, 13), speed=(40, 150),
          direction=(0, 180), gravity=(0, -700), area=(14, 2), rotation=(0, 360), spin=(-400, 400),
          colours=[SAND, WOOD, CREAM])
particles("mobile_short_circuit_paricale.plist", BOLT, count=5, life=(0.25, 0.45), size=(16, 28), end_size=8,
          speed=(50, 110), rotation=(0, 360), colours=[YELLOW, WHITE, GOLD])
for name, colour in (("red", CORAL), ("green", LIME), ("blue", SKY)):
    particles(f"Z_{name}WireTail.plist", sparkle(0, 0, 30), count=40, life=(0.4, 0.6), size=(26, 40), end_size=8,
              speed=(5, 35), spin=(-120, 120), colours=[colour, colour, lighter(colour, 0.6)])
particles("Tiles_Broken.plist", CHIP, count=14, duration=0.25, life=(0.5, 0.8), size=(14, 28), speed=(140, 320),
          direction=(30, 150), gravity=(0, -900), area=(24, 24), rotation=(0, 360), spin=(-400, 400),
          colours=["#a9e2f5", "#9db9c6", SAND])
particles("spatula_particle.plist", BLOB, count=18, life=(0.35, 0.6), size=(12, 22), end_size=6, speed=(5, 40),
          area=(16, 10), gravity=(0, -260), colours=["#b9b7c6", SILVER])

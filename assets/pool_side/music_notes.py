"""The notes that rise from the party speaker."""

from assetkit.draw import *

NOTES = [ellipse(-14, 18, 11, 8), ellipse(15, 13, 11, 8), "M-8 18V-20L26-27V13H21V-14L-3-9V18Z"]

particles("Speaker_Partical.plist", flat(NOTES, WHITE, line=2, edge="#8d86a3"), count=5, life=(1.6, 2.2), size=(20, 26),
          end_size=(34, 44), speed=(55, 85), direction=(55, 125), area=(14, 8), rotation=(-20, 20), spin=(-25, 25),
          colours=[CORAL, BLUE, GOLD, PURPLE, PINK])

"""Bursts that reward a step, a phase or a choice. Nothing stops them, so each ends by itself."""

from assetkit.draw import *

from assets.common.toys import soap_bubble

FESTIVE = [GOLD, PINK, SKY, LIME, YELLOW, LILAC, CORAL]


def token(outline):
    """White with a grey edge, which tinting turns into a colour with its own darker outline."""
    return flat(outline, WHITE, line=3.5, edge="#c4b8c0")


STAR = token(star(0, 2, 32, 0.52, rounding=5))

# Quick off the mark, so that the stars open into a ring and show the finished work instead of heaping up on it.
particles("ToolCompleteParticle.plist", STAR, count=20, duration=0.08, life=(0.7, 1.1), size=(26, 48),
          end_size=(14, 24), speed=(420, 780), drag=4.6, gravity=(0, -140), rotation=(0, 360), spin=(-240, 240),
          colours=[GOLD, YELLOW, YELLOW, PINK, AQUA])

# Wide and falling, so that it fills the screen from the top edge as well as from the middle.
particles("PhaseCompleteParticle.plist", STAR, count=130, duration=0.6, life=(1.6, 2.4), size=(22, 54),
          speed=(200, 900), area=(140, 20), drag=1.7, gravity=(0, -460), rotation=(0, 360), spin=(-260, 260),
          colours=FESTIVE, fade=0.25)

particles("puzzle.plist", token(rect(-24, -13, 48, 26, 7)), count=90, duration=0.3, life=(1.2, 1.9), size=(18, 32),
          speed=(260, 800), direction=(10, 170), drag=2, gravity=(0, -520), rotation=(0, 360), spin=(-500, 500),
          colours=FESTIVE, fade=0.3)

particles("pop.plist", soap_bubble(0, 0, 28), sparkle(6, 6, 14), count=16, duration=0.1, life=(0.45, 0.8),
          size=(18, 34), end_size=(30, 48), speed=(120, 320), drag=3, gravity=(0, 90),
          colours=[WHITE, AQUA, YELLOW, ROSE])

particles("fw_blue.plist", fill(circle(0, 0, 30), radial((WHITE, 0.7), (WHITE, 0))), sparkle(0, 0, 28), count=60,
          duration=0.06, life=(0.9, 1.3), size=(30, 48), end_size=(8, 16), speed=(380, 520), drag=2.4,
          gravity=(0, -120), spin=(-120, 120), colours=[SKY, BLUE, AQUA, WHITE])

particles("Room_Decoration_Particle.plist", token(heart(0, 0, 28)), count=22, duration=0.2, life=(0.7, 1.1),
          size=(22, 42), speed=(140, 380), drag=2.6, gravity=(0, 130), rotation=(-25, 25), spin=(-50, 50),
          colours=[PINK, ROSE, YELLOW, LILAC])

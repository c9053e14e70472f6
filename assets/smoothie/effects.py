"""Petals on the breeze, running water, a splash, and the smoothie as it pours."""

from assetkit.draw import *

# Deeper than the pool, which it is seen against.
DROP = [fill(circle(0, 0, 26), "#1f8fea"), fill(circle(-8, -8, 9), WHITE, 0.8)]
SMOOTHIES = {"red": "#f28f8f", "pink": "#f28ff2", "darkyellow": "#f2a860", "green": "#8cee78"}

# Born well above the canvas.
particles("SkyParticle.plist", fill("M0-26Q26-6 12 20Q0 30-12 20Q-26-6 0-26Z", WHITE), count=14, life=(9, 12),
          size=(12, 18), speed=(42, 58), direction=(245, 275), area=(540, 10), rotation=(0, 360), spin=(-70, 70),
          colours=[WHITE, ROSE, CREAM], opacity=0.9, fade=0.2)
particles("waterBottle.plist", DROP, count=70, life=(0.44, 0.48), size=(15, 19), end_size=(12, 16), speed=(55, 70),
          direction=(-54, -44), gravity=(0, -1450), fade=0.1)
particles("Water_Item_Drop_Particle.plist", DROP, count=18, duration=0.25, life=(0.45, 0.6), size=(9, 16),
          speed=(330, 470), direction=(80, 100), area=(22, 4), gravity=(0, -1100), colours=[WHITE])
# The game gives it the picture that suits the smoothie.
particles("Z_soyMilkSpilling.plist", fill(circle(0, 0, 28), WHITE), count=70, duration=1.7, rate=150, life=(0.38, 0.42),
          size=(16, 20), end_size=(13, 16), speed=(105, 118), direction=(202, 208), gravity=(0, -1150), fade=0.1)

# The red one's box is also how near the straw must come to the cat's mouth.
for name, colour in SMOOTHIES.items():
    centred(f"particleTexture{name}.png", (120, 120), fill(circle(0, 0, 54), colour))

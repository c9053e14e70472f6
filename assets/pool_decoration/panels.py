"""The catalogue's panels and category buttons, and the scene's odds and ends."""

from assetkit.draw import *

from assets.cast.speaker import speaker_sprite
from assets.common import scenery, toys
from assets.common.widgets import panel
from assets.pool_decoration import centre_pieces, chairs, drinks, floats, food_stands, umbrellas

PANEL = (170, 580)

# The two panels stand 144 apart, the first partly off the canvas. The second is the cleaning's tool panel as well.
centred("poolDesign_panel1.png", PANEL, at(1, -3, panel(144, 572, colour=PINK, border=10, radius=30)))
centred("poolDesign_panel2.png", PANEL, at(0, -3, panel(142, 572, colour=TEAL, border=10, radius=30)))

for name, rim, face in (("", SKY, WHITE), ("2", ORANGE, YELLOW)):
    centred(f"poolDesign_circle-button{name}.png", (100, 100), fill(circle(0, 2, 47), SHADOW, 0.18),
            flat(circle(0, -1, 46), rim), fill(circle(0, -1, 40), radial(lighter(face, 0.7), face)))

CATEGORY_ICONS = [at(0, 3, centre_pieces.fountain(), scale=0.33), at(-1, -3, chairs.deck_chair(), scale=0.43),
                  at(-1, 0, floats.duck(YELLOW), scale=0.98), at(1, 6, drinks.milkshake(), scale=1.1),
                  at(0, 3, food_stands.ice_cream(), scale=0.32), at(0, 3, umbrellas.beach(), scale=0.33)]
for number, icon in enumerate(CATEGORY_ICONS, 1):
    centred(f"poolDesign_Off_ThumbItem{number}.png", (84, 84), icon)

# Never drawn by the scene, which takes its size for the dancing speaker's touch box.
centred("poolDesign_speaker.png", (124, 130), at(0, 0, speaker_sprite(), scale=0.94))

# Fills the corner that the catalogue leaves bare in a shared picture.
centred("img_panel_decoration.png", (300, 170), ground_shadow(0, 62, 130, 14), scenery.potted_plant(-84, 62, 0.8),
        at(10, 30, toys.beach_ball(), scale=0.72), at(90, 40, toys.starfish(), scale=0.7))

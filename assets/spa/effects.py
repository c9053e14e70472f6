"""The shower's spray, and the bursts that reward a finished treatment."""

from assetkit.draw import *

from assets.spa.motifs import water_drop

particles("spa_shower_view1_particle.plist", water_drop(0, 10, 17), count=130, life=(0.7, 1.0), size=(14, 26),
          speed=(130, 330), direction=(-85, -25), area=(14, 24), gravity=(-60, -620), opacity=0.9, fade=0.25)

particles("SpaToolCompleteParticle.plist", flat([circle(*polar(0, 0, 16, a), 12) for a in range(0, 360, 72)], WHITE,
                                                line=1.2, edge="#c9b8d8"), fill(circle(0, 0, 8), YELLOW),
          count=40, duration=0.3, life=(1.0, 1.6), size=(26, 50), speed=(220, 560), area=(40, 90), drag=2,
          gravity=(0, -160), spin=(-160, 160), colours=[ROSE, LILAC, YELLOW, WHITE, AQUA])

particles("ToolCompleteParticle1.plist", flat(star(0, 0, 28, rounding=4), WHITE, line=2.5, edge="#d9c9a8"), count=36,
          duration=0.25, life=(0.9, 1.4), size=(24, 48), speed=(280, 640), area=(30, 30), drag=2, gravity=(0, -140),
          spin=(-220, 220), colours=[GOLD, YELLOW, ROSE, AQUA])

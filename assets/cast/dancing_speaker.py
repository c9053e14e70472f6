"""The loudspeaker's skeleton: it rocks and thumps to the party music."""

from assetkit.rig import Rig, bounce, pulse, wave

from . import speaker

BEATS = 2

rig = Rig(resolution=0.5)
rig.bone("Cabinet", "root", speaker.FOOT)
rig.slot("Cabinet", "Cabinet", speaker.cabinet())
rig.slot("Lamps", "Cabinet", {str(shift): speaker.lamps(shift) for shift in range(4)})
dance = rig.motion("Idle", 1.0)
dance.turn("Cabinet", wave(5))
dance.move("Cabinet", y=bounce(-20, BEATS))
dance.stretch("Cabinet", x=pulse(-0.05, BEATS), y=pulse(0.07, BEATS))
dance.show("Lamps", {shift / 4: str(shift) for shift in range(4)})

for name, centre, drawing, beats in [("Woofer", speaker.WOOFER, speaker.woofer(), BEATS),
                                     ("Tweeter_L", speaker.TWEETERS[0], speaker.tweeter(0), 2 * BEATS),
                                     ("Tweeter_R", speaker.TWEETERS[1], speaker.tweeter(1), 2 * BEATS)]:
    rig.bone(name, "Cabinet", centre)
    rig.slot(name, name, drawing)
    dance.stretch(name, x=pulse(0.18, beats), y=pulse(0.18, beats))

rig.save("Speaker")

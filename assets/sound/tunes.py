"""The two pieces of music: four sections of eight bars each, whose last notes ring on over the first."""

from assetkit.studio import *

BARS = 32


def looped(parts, tempo):
    return perform(parts, tempo).wrapped(BARS * 4 * 60 / tempo)


@loop("MUSIC.mp3", Kind.MUSIC)
def sunny_morning():
    """A stroll: the tune asks on the marimba, the flute answers, the clarinet wanders off, and all come home."""
    opening = "E2 GA c3 G|A2 cd e4|f2 ed c2 A2|d2 BA G4|E2 GA c3 d|e2 dc A4|"
    question = opening + "F2 A2 d3 c|B2 AB G2 z2|"
    answer = opening + "F2 Ad B2 d2|c6 z2|"
    wander = "A3 c f2 e2|d3 B G4|G3 B e2 d2|c3 B A4|F2 A2 d2 f2|e2 d2 c2 A2|^F2 A2 c2 e2|d4 B2 G2|"
    echoes = "z8|z4 z2 ec|z8|z4 z2 Bd|z8|z4 z2 ce|z8|z2 G2 c2 z2|"
    descant = "G4 E4|E4 A4|A4 F4|G4 D4|G4 E4|c4 E4|D4 G2 F2|E6 z2|"

    answer_chords = "C Am F G C Am Dm/G7 C "
    wander_chords = "F G Em Am Dm F D7 G7 "
    chords = "C Am F G C Am Dm G " + answer_chords + wander_chords + answer_chords

    shuffle = {MARACAS: "x.xxx.xx", RIM: "..x...x."}
    return looped([
        Part(MARIMBA, question + rest(16) + answer, 106),
        Part(FLUTE, rest(8) + answer + rest(8) + answer, 94),
        Part(CLARINET, rest(16) + wander + rest(8), 84),
        Part(CELESTA, echoes * 2 + rest(8) + echoes, 72),
        Part(VIBRAPHONE, rest(24) + descant, 86),
        Part(NYLON_GUITAR, accompany(chords, "{r}{f}{c}{f}/{o}{f}{c}{t}", 50), 76),
        Part(STRINGS, rest(16) + accompany(wander_chords + answer_chords, "{c}4/{c}4", 55), 50),
        Part(UPRIGHT_BASS, accompany(chords, "{r}3{r}/{f}2{r}2", 36), 84),
        Part(DRUMS, beat(8, {MARACAS: "..x...x."}) + beat(8, shuffle)
             + beat(8, {MARACAS: "x.x.x.x.", LOW_BONGO: "...x..x."}) + beat(8, shuffle | {KICK: "x...x..."}), 62),
    ], tempo=100)


@loop("Music track.mp3", Kind.MUSIC)
def pool_party():
    """A calypso: the steel drums' tune twice, a chorus with brass, and a marimba break that leads back in."""
    tune = ("g2 eg- ge c2|a2 fa- af c2|B2 dg- gf d2|e2 dc- c2 z2|"
            "g2 eg- ge c2|a2 fa- ac' a2|g2 fd- dB d2|c2 e2 c2 z2|")
    second = ("e2 ce- ec G2|f2 cf- fc A2|G2 Bd- dd B2|c2 GE- E2 z2|"
              "e2 ce- ec G2|f2 cf- fa f2|d2 dB- BG B2|G2 c2 E2 z2|")
    chorus = "a3 a3 c'2|g3 e3 g2|f3 d3 B2|cd ef g2 z2|a3 a3 c'2|g3 e3 c2|d2 ^fa- a^f d2|g2 zg gf ed|"
    riff = "Ace Ace dc|Acf Acf ed|Gce Gce dc|"
    interlude = riff + "B2 d2 g2 z2|" + riff + "GA Bc de f2|"

    tune_chords = "C F G7 C C F G7 C "
    chorus_chords = "F C G7 C F C D7 G7 "
    chords = tune_chords * 2 + chorus_chords + "Am F C G Am F C G7"

    groove = {KICK: "x.x.x.x.", HI_HAT: ".x.x.x.x", RIM: "...x..x.", HIGH_CONGA: "..x....x", LOW_CONGA: ".....x.."}
    fill = beat(1, {KICK: "x.x.x.x.", HIGH_BONGO: "xx.x....", LOW_BONGO: "..x.xx..", LOW_CONGA: "......xx"})
    drums = [groove, groove | {MARACAS: "xxxxxxxx"}, groove | {HAND_CLAP: "..x...x.", TAMBOURINE: "x...x..."},
             {KICK: "x...x...", HAND_CLAP: "..xx..x.", MARACAS: "xxxxxxxx"}]
    return looped([
        Part(STEEL_DRUM, tune * 2 + chorus + rest(8), 124),
        Part(MARIMBA, rest(8) + second + rest(8) + interlude, 100),
        Part(FLUTE, rest(16) + chorus + rest(8), 66),
        Part(BRASS, rest(16) + accompany(chorus_chords, "{c}z2{c}/z2{c}z", 57) + rest(8), 62),
        Part(CLEAN_GUITAR, accompany(chords, "z{c}z{c}/z{c}z{c}", 57), 76),
        Part(FINGER_BASS, accompany(chords, "{r}2z{t}/z{f}{o}{f}", 36), 86),
        Part(DRUMS, "".join(beat(7, section) + fill for section in drums), 78),
    ], tempo=126)

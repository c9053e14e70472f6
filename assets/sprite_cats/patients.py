"""The parts of `Doctore_Charecter`, the sprite-built patient. Its X-ray picture is the hospital's."""

from assets.cast.coats import COATS

from . import parts

FIGURE = parts.Figure(head=(519, 630), scale=0.85)
cut = FIGURE.cut

# For each patient: lips, nose and hair.
PLACES = (((518, 603), (518, 619), (551, 601)), ((518, 600), (518, 616), (532, 622)),
          ((519, 601), (519, 618), (550, 619)), ((518, 603), (519, 618), (530, 621)))
BLINK = ("open", "half", "closed")


def cut_patient(number, coat):
    prefix = f"Doctore_char{number}_"
    lips, nose, hair = PLACES[number - 1]
    for name, position, part in (("body", (534, 325), parts.trunk(coat)),
                                 ("face", (523, 640), parts.head(coat)),
                                 ("ear_L", (483, 632), parts.ear(coat, -1)),
                                 ("ear_R", (555, 621), parts.ear(coat, 1)),
                                 ("left_hand", (442, 499), parts.arm(coat, -1)),
                                 ("right_hand", (585, 459), parts.arm(coat, 1)),
                                 ("normal", (520, 644), parts.brows(coat, "calm")),
                                 ("Lips_normal", lips, parts.mouth("smile")),
                                 ("nose", nose, parts.nose(coat)),
                                 ("hair", hair, parts.hair(coat))):
        cut(f"{prefix}{name}.png", position, part)
    FIGURE.cut_eye(prefix, coat, -1, [(501, 634), (502, 634), (501, 635)], BLINK)
    FIGURE.cut_eye(prefix, coat, 1, [(536, 631), (537, 631), (538, 634)], BLINK)


for patient in enumerate(COATS, 1):
    cut_patient(*patient)

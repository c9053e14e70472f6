"""The typeface, and the list of every text that a scene looks up."""

from pathlib import Path

from assetkit.catalogue import register
from assetkit.particles import property_list

TYPEFACE = Path("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf").read_bytes()
LANGUAGE_COUNT = 55

TEXTS = [
    "Trip", "Pool Repairing", "Lost and Found", "Spa", "Food", "Lunch Break", "Puppy Rescue", "DressUp",
    "Pool Designing", "Hospital",
    "IT'S TIME TO DECORATE THE SWIMMING POOL", "DRESS ME UP FOR A BRUNCH POOL PARTY",
    "Please Vote for others", "While we count your votes!", "Pool contest", "Girl's contest", "RESULTS IN...",
    "Contest Results!",
]


def font(name):
    register([name], TYPEFACE, lambda folder: (folder / name).write_bytes(TYPEFACE))


font("bradybun.ttf")
font("Arial Rounded MT Bold.ttf")

# The game speaks English only, so every language's entry holds the English text.
property_list("MultiLanguage.plist", {text: [text] * LANGUAGE_COUNT for text in TEXTS})

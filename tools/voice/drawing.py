"""Spectrograms of a play-through, with every spoken line marked where it was found."""

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from measures import RATE

STRIP = 30.0
PIXELS_A_SECOND = 40
TOP_FREQUENCY = 8000


PALETTE = np.array([(0, 0, 0), (20, 20, 90), (40, 60, 170), (150, 40, 150), (230, 80, 40), (250, 200, 40),
                    (255, 255, 230)], float)


def colours(levels, floor=-75):
    """Decibels from `floor` to 0 as colours, dark to bright."""
    where = np.clip((levels - floor) / -floor, 0, 1) * (len(PALETTE) - 1)
    low = np.floor(where).astype(int).clip(0, len(PALETTE) - 2)
    share = (where - low)[..., None]
    return (PALETTE[low] * (1 - share) + PALETTE[low + 1] * share).astype(np.uint8)


def spectrogram(signal, pixels_a_second=PIXELS_A_SECOND):
    """Decibels below the loudest, rows from the top frequency down to 0, a column each 1/pixels_a_second s."""
    hop, size = RATE // pixels_a_second, 2048
    window = np.hanning(size)
    count = max((len(signal) - size) // hop + 1, 0)
    frames = np.lib.stride_tricks.sliding_window_view(signal, size)[::hop][:count] * window
    power = np.abs(np.fft.rfft(frames, axis=1)) ** 2
    rows = int(TOP_FREQUENCY / (RATE / size))
    levels = 10 * np.log10(power[:, :rows].T[::-1] + 1e-9)
    return (levels - levels.max()).astype(np.float32)


def draw_strips(level, recording, plays, out):
    font = ImageFont.load_default()
    seconds = len(recording) / RATE
    picture = spectrogram(recording)
    band, axis, height = 46, 16, picture.shape[0]
    for number, start in enumerate(np.arange(0, seconds, STRIP), 1):
        columns = picture[:, int(start * PIXELS_A_SECOND):int((start + STRIP) * PIXELS_A_SECOND)]
        page = Image.new("RGB", (columns.shape[1] + 30, height + band + axis), "white")
        page.paste(Image.fromarray(colours(columns)), (30, band))
        draw = ImageDraw.Draw(page)
        x = lambda t: 30 + (t - start) * PIXELS_A_SECOND
        for khz in range(0, TOP_FREQUENCY // 1000 + 1, 2):
            draw.text((2, band + height - khz * 1000 / TOP_FREQUENCY * height - 5), f"{khz}k", fill="black",
                      font=font)
        for tick in range(int(start), int(start + STRIP) + 1):
            draw.line([(x(tick), band + height), (x(tick), band + height + 3)], fill="black")
            if tick % 5 == 0:
                draw.text((x(tick) + 2, band + height + 3), f"{tick} s", fill="black", font=font)
        for index, play in enumerate(plays, 1):
            if play.found is None or not start - 5 < play.found < start + STRIP:
                continue
            colour = "green" if play.heard_to_its_end else "darkorange" if play.stopped is not None else "red"
            row = 4 + (index % 3) * 13
            begin, end = x(play.found), x(play.found + play.played)
            draw.rectangle([begin, row, end, row + 9], fill=colour)
            draw.text((begin + 2, row - 1), str(index), fill="white", font=font)
            draw.line([(begin, band), (begin, band + height)], fill=colour)
            draw.line([(end, band), (end, band + height)], fill=colour)
        page.save(out / f"{level}-{number}.png")


def draw_lines(level, recording, plays, out):
    """Each line close up, from a little before it to a little after, in rows of three."""
    font = ImageFont.load_default()
    before, after, pixels_a_second = 0.3, 0.5, 160
    found = [(index, play) for index, play in enumerate(plays, 1) if play.found is not None]
    if not found:
        return
    width, height, title = 3.6 * pixels_a_second, 200, 28
    page = Image.new("RGB", (int(3 * width), int(-(-len(found) // 3) * (height + title))), "white")
    for place, (index, play) in enumerate(found):
        left, top = int(place % 3 * width), int(place // 3 * (height + title))
        begin = max(int((play.found - before) * RATE), 0)
        piece = recording[begin:int((play.found + play.played + after) * RATE)]
        columns = spectrogram(piece, pixels_a_second)[:, :int(width) - 4]
        picture = Image.fromarray(colours(columns))
        page.paste(picture.resize((picture.width, height)), (left, top + title))
        draw = ImageDraw.Draw(page)
        x = lambda t: left + (t - begin / RATE) * pixels_a_second
        colour = "green" if play.heard_to_its_end else "darkorange" if play.stopped is not None else "red"
        for t in (play.found, play.found + play.played):
            draw.line([(x(t), top + title), (x(t), top + title + height)], fill=colour, width=2)
        draw.text((left + 2, top + 2), f"{index}. {play.words}", fill="black", font=font)
        draw.text((left + 2, top + 14), play.verdict()[:90], fill=colour, font=font)
    page.save(out / f"{level}-lines.png")

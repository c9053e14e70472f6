"""Encodes mono MP3 files that decode to exactly the samples' length."""

from array import array

from .catalogue import run_tool
from .synth import RATE

FRAME = 1152
# Places in lame's header, counted from its signature.
SKIP_COUNTS, CHECKSUM = 21, 34


def write(path, samples):
    _encode(path, samples, kilobits=80)


def write_loop(path, samples):
    """The encoder smears a sudden start or end, which would click on every lap.

    So it is given a frame of the neighbouring lap on either side, and the header tells the decoder to skip those too.
    """
    _encode(path, samples[-FRAME:] + samples + samples[:FRAME], kilobits=128)
    data = bytearray(path.read_bytes())
    header = data.index(b"LAME")
    counts = slice(header + SKIP_COUNTS, header + SKIP_COUNTS + 3)  # Twelve bits for each end.
    data[counts] = (int.from_bytes(data[counts], "big") + (FRAME << 12) + FRAME).to_bytes(3, "big")
    data[header + CHECKSUM:header + CHECKSUM + 2] = _crc16(data[:header + CHECKSUM]).to_bytes(2, "big")
    path.write_bytes(data)


def _encode(path, samples, kilobits):
    # Only when it writes to a file does lame add the header that says how much padding to skip.
    run_tool("lame", "--quiet", "-r", "-s", RATE / 1000, "-m", "m", "--resample", RATE / 1000, "--noreplaygain",
             "-b", kilobits, "-", path, stdin=array("h", (round(x * 32767) for x in samples)).tobytes())


def _crc16(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = crc >> 1 ^ (0xA001 if crc & 1 else 0)
    return crc

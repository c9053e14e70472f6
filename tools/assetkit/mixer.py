"""Sounds decoded by SDL_mixer, as the game hears them."""

import ctypes
import os
from array import array


class Mixer:
    SIGNED_16_BIT = 0x8010

    class Chunk(ctypes.Structure):
        _fields_ = [("allocated", ctypes.c_int), ("data", ctypes.c_void_p), ("size", ctypes.c_uint32)]

    def __init__(self, rate):
        """Decodes to mono at `rate`. SDL_mixer opens once in a process."""
        os.environ["SDL_AUDIODRIVER"] = "dummy"
        self.library = ctypes.CDLL("libSDL2_mixer-2.0.so.0")
        self.library.SDL_RWFromFile.restype = ctypes.c_void_p
        self.library.Mix_LoadWAV_RW.restype = ctypes.POINTER(self.Chunk)
        if self.library.Mix_OpenAudioDevice(rate, self.SIGNED_16_BIT, 1, 4096, None, 0) != 0:
            raise OSError("SDL_mixer did not start")

    def decode(self, path):
        """Signed 16-bit samples."""
        chunk = self.library.Mix_LoadWAV_RW(ctypes.c_void_p(self.library.SDL_RWFromFile(bytes(path), b"rb")), 1)
        if not chunk:
            raise OSError(f"{path} does not decode")
        samples = array("h", ctypes.string_at(chunk.contents.data, chunk.contents.size))
        self.library.Mix_FreeChunk(chunk)
        return samples

#!/usr/bin/env python3
"""Writes the media fuzzer's seeds: short files that sox, oggenc and mpcenc make (PCM WAV, MS ADPCM WAV, Ogg
Vorbis, Musepack), each plain and wrapped in aaff, plus the sample content's WAV files, each behind the byte that
picks plain (0) or aaff (1).

    make_media_seeds.py OUT_FOLDER SAMPLE_MEDIA_FOLDER
"""

import glob
import os
import struct
import subprocess
import sys
import tempfile


def chunk(tag: bytes, payload: bytes) -> bytes:
    return tag + struct.pack("<I", len(payload)) + payload


def aaff(inner: bytes, code: int) -> bytes:
    return (chunk(b"AAFC", b"") + chunk(b"vers", struct.pack("<I", 0x00020013)) + chunk(b"code", struct.pack("<I", code))
            + chunk(b"CSIS", b"") + chunk(b"DATA", b"") + chunk(b"data", inner))


def main() -> int:
    out, sample = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    files = {}
    with tempfile.TemporaryDirectory() as work:
        def synth(name: str, rate: str, *options: str) -> str:
            path = os.path.join(work, name)
            subprocess.run(["sox", "-R", "-r", rate, "-c", "2", "-n", *options, path, "synth", "0.15", "sine",
                            "440", "gain", "-3"], check=True)
            return path

        files["pcm16.wav"] = (synth("pcm16.wav", "22050", "-b", "16"), 1)
        files["pcm8.wav"] = (synth("pcm8.wav", "22050", "-b", "8"), 1)
        files["adpcm.wav"] = (synth("adpcm.wav", "22050", "-e", "ms-adpcm"), 2)
        # Musepack takes 32, 44.1 or 48 kHz.
        source = synth("source.wav", "44100", "-b", "16")
        ogg = os.path.join(work, "vorbis.ogg")
        subprocess.run(["oggenc", "-Q", "-q", "0", "-o", ogg, source], check=True)
        files["vorbis.ogg"] = (ogg, 2049)
        mpc = os.path.join(work, "musepack.mpc")
        subprocess.run(["mpcenc", "--silent", "--overwrite", source, mpc], check=True, stderr=subprocess.DEVNULL)
        files["musepack.mpc"] = (mpc, 2048)
        for path in sorted(glob.glob(os.path.join(sample, "*.wav"))):
            files["sample-" + os.path.basename(path)] = (path, 1)
        for name, (path, code) in files.items():
            with open(path, "rb") as src:
                data = src.read()
            with open(os.path.join(out, name), "wb") as dst:
                dst.write(b"\x00" + data)
            with open(os.path.join(out, name + ".aaff"), "wb") as dst:
                dst.write(b"\x01" + aaff(data, code))
    return 0


if __name__ == "__main__":
    sys.exit(main())

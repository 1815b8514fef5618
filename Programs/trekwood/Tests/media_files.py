#!/usr/bin/env python3
"""Checks `trekwood media` against independent tools: rate, channels and frames of sox-made WAV (PCM, MS ADPCM) and
oggenc-made Ogg Vorbis files as soxi reports them; for 16-bit PCM the CRC-32 of the samples as Python's zlib computes
it over the file's data chunk; Musepack and aaff files (which soxi does not read) against the WAV they were made
from. Standard input ("-") reads as the file does. Damaged files exit 1 with the reader's message, at once. The loop
options accept what their messages say; a file over 2 GiB, standard input over 64 MiB and a header that declares
more frames than media decodes exit 4, naming the limit.

    media_files.py --program PATH
"""

from __future__ import annotations

import argparse
import os
import re
import struct
import subprocess
import sys
import tempfile
import wave
import zlib


def run(command: list[str]) -> subprocess.CompletedProcess:
    return subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=600, text=True)


def tool(*command: str) -> str:
    return subprocess.run(list(command), check=True, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                          text=True).stdout.strip()


def soxi(path: str) -> dict:
    return {"Rate": int(tool("soxi", "-r", path)), "Channels": int(tool("soxi", "-c", path)),
            "Frames": int(tool("soxi", "-s", path))}


def media(program: str, path: str, *extra: str, stdin: str | None = None) -> dict:
    """The facts media prints of path; with stdin, of that file given as standard input, path being "-"."""
    if stdin is None:
        done = run([program, "media", *extra, path])
    else:
        with open(stdin, "rb") as given:
            done = subprocess.run([program, "media", *extra, path], stdin=given, stdout=subprocess.PIPE,
                                  stderr=subprocess.PIPE, timeout=600, text=True)
    if done.returncode != 0:
        raise AssertionError(f"{path}: exit {done.returncode}: {done.stderr.strip()}")
    facts = dict(re.findall(r"^(\w[\w-]*): (.*)$", done.stdout, re.M))
    decoded = re.match(r"(\d+) frames, CRC-32 of the 16-bit samples ([0-9a-f]{8})$", facts["Decoded"])
    return {"Container": facts["Container"], "Codec": facts["Codec"], "Rate": int(facts["Rate"]),
            "Channels": int(facts["Channels"]), "Frames": int(facts["Frames"]), "Loop": facts["Loop"],
            "Decoded": int(decoded.group(1)), "Crc": decoded.group(2)}


def riff_of(file: str) -> bytes:
    with open(file, "rb") as src:
        return src.read()


def chunk(tag: bytes, payload: bytes) -> bytes:
    return tag + struct.pack("<I", len(payload)) + payload


def aaff(inner: bytes, code: int, rate: int, channels: int, frames: int) -> bytes:
    return (chunk(b"AAFC", b"") + chunk(b"vers", struct.pack("<I", 0x00020013)) + chunk(b"code", struct.pack("<I", code))
            + chunk(b"rate", struct.pack("<I", rate)) + chunk(b"chan", struct.pack("<I", channels))
            + chunk(b"nsam", struct.pack("<I", frames)) + chunk(b"CSIS", b"x" * 6) + chunk(b"DATA", b"")
            + chunk(b"data", inner))


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    program = parser.parse_args().program
    failures = []

    def check(name: str, got, expected) -> None:
        if got != expected:
            failures.append(f"{name}: got {got!r}, expected {expected!r}")
        else:
            print(f"ok: {name}")

    with tempfile.TemporaryDirectory(prefix="trekwood-media-") as folder:
        def path(name: str) -> str:
            return os.path.join(folder, name)

        def synth(name: str, rate: int, channels: int, options: str, length: str) -> str:
            # The rate and channels of the null input, so that a length in samples counts at that rate.
            subprocess.run(["sox", "-R", "-r", str(rate), "-c", str(channels), "-n", *options.split(), path(name),
                            "synth", length, "sine", "300:2000", "sine", "523", "gain", "-3"], check=True)
            return path(name)

        # (file, codec the engine names); an ADPCM length of whole blocks (2036 frames a block here), since sox
        # counts the padding of a last, short block and the "fact" chunk does not.
        made = [
            (synth("pcm16.wav", 22050, 2, "-b 16", "0.7"), "pcm (16-bit)"),
            (synth("pcm8.wav", 11025, 1, "-b 8", "0.4"), "pcm (8-bit)"),
            (synth("pcm24.wav", 48000, 2, "-b 24", "0.3"), "pcm (24-bit)"),
            (synth("adpcm.wav", 44100, 1, "-e ms-adpcm", "40720s"), "ms-adpcm"),
            (synth("adpcm-stereo.wav", 22050, 2, "-e ms-adpcm", "10120s"), "ms-adpcm"),
        ]
        source = synth("source.wav", 44100, 2, "-b 16", "1.1")
        subprocess.run(["oggenc", "-Q", "-q", "3", "-o", path("vorbis.ogg"), source], check=True)
        made.append((path("vorbis.ogg"), "vorbis"))
        for file, codec in made:
            name = os.path.basename(file)
            got = media(program, file)
            check(f"{name}: codec", (got["Container"], got["Codec"]), ("none", codec))
            check(f"{name}: rate, channels, frames as soxi says",
                  {key: got[key] for key in ("Rate", "Channels", "Frames")}, soxi(file))
            check(f"{name}: every frame decodes", got["Decoded"], got["Frames"])

        with wave.open(made[0][0]) as pcm:
            samples = pcm.readframes(pcm.getnframes())
        pcm16 = media(program, made[0][0])
        check("pcm16.wav: CRC-32 of the samples as zlib has it", pcm16["Crc"], f"{zlib.crc32(samples):08x}")

        subprocess.run(["mpcenc", "--silent", "--overwrite", source, path("musepack.mpc")], check=True,
                       stderr=subprocess.DEVNULL)
        mpc = media(program, path("musepack.mpc"))
        held = soxi(source)
        check("musepack.mpc: what its source WAV holds",
              (mpc["Codec"], mpc["Rate"], mpc["Channels"], mpc["Frames"], mpc["Decoded"]),
              ("musepack", held["Rate"], held["Channels"], held["Frames"], held["Frames"]))

        # The same media wrapped in aaff read as the plain files do.
        for file, code in ((made[0][0], 1), (made[3][0], 2), (path("musepack.mpc"), 2048), (path("vorbis.ogg"), 2049)):
            plain = media(program, file)
            with open(file, "rb") as src:
                wrapped = aaff(src.read(), code, plain["Rate"], plain["Channels"], plain["Frames"])
            target = path(os.path.basename(file) + ".aaff")
            with open(target, "wb") as out:
                out.write(wrapped)
            got = media(program, target)
            check(f"{os.path.basename(target)}: as the plain file", {**got, "Container": "none"}, plain)
            check(f"{os.path.basename(target)}: container", got["Container"], "aaff")

        # Standard input reads as the file does: plain media, and media in an aaff container.
        for file in (made[0][0], path("vorbis.ogg"), path("musepack.mpc.aaff")):
            check(f"{os.path.basename(file)} as standard input", media(program, "-", stdin=file),
                  media(program, file))

        # A loop of 2 passes plays the frames up to its end twice over.
        looped = media(program, made[0][0], "--loop-start", "1000", "--loop-end", "5000", "--loops", "2")
        check("loop: frames decoded", (looped["Loop"], looped["Decoded"]),
              ("frames 1000 to 5000, 2 passes", pcm16["Frames"] + 4000))
        # A loop may end at the last frame, never past it: the decoder would reach the end first.
        frames = int(pcm16["Frames"])
        at_end = media(program, made[0][0], "--loop-start", "0", "--loop-end", str(frames))
        check("loop to the last frame", at_end["Loop"], f"frames 0 to {frames}, 2 passes")
        past = run([program, "media", made[0][0], "--loop-start", "0", "--loop-end", str(frames + 1)])
        check("loop past the last frame", (past.returncode, past.stdout, "the loop would never play" in past.stderr),
              (2, "", True))

        # The loop options take what their messages say, and nothing they do not: --loops means a loop's passes.
        for arguments, said in (
                (["--loops", "3"], "--loops needs a loop to repeat"),
                (["--loop-start", "0", "--loop-end", "10", "--loops", "0"], "from 1 to 1000, not '0'"),
                (["--loop-start", "0", "--loop-end", "10", "--loops", "-1"], "from 1 to 1000, not '-1'"),
                (["--loop-start", "0", "--loop-end", "10", "--loops", "1000000"], "from 1 to 1000, not '1000000'"),
                (["--loop-start", "-1", "--loop-end", "10"], "from 0 to 4294967295, not '-1'"),
                (["--loop-start", "5", "--loop-end", "5"], "--loop-start below --loop-end")):
            done = run([program, "media", made[0][0], *arguments])
            check(f"media {' '.join(arguments)}", (done.returncode, done.stdout, said in done.stderr), (2, "", True))
        for loops in (1, 1000):
            got = media(program, made[0][0], "--loop-start", "10", "--loop-end", "20", "--loops", str(loops))
            check(f"a loop of {loops} passes", (got["Loop"], got["Decoded"]),
                  (f"frames 10 to 20, {loops} passes", frames + 10 * (loops - 1)))

        # Past the command's limits: exit 4, the limit named, nothing decoded. A header that declares more frames
        # than media decodes (an ADPCM "fact" chunk), a file larger than the engine's files (sparse, so it costs no
        # disk), standard input larger than an input may be.
        with open(made[3][0], "rb") as src:
            adpcm = src.read()
        fact = adpcm.index(b"fact") + 8
        with open(path("long.wav"), "wb") as out:
            out.write(adpcm[:fact] + struct.pack("<I", 86400001) + adpcm[fact + 4:])
        with open(path("huge.wav"), "wb") as out:
            out.write(riff_of(made[0][0]))
            out.truncate(2 ** 31)
        for name, arguments, stdin, said in (
                ("long.wav", [path("long.wav")], None,
                 "would decode to 86400001 frames, more than media decodes: at most 86400000 frames (30 minutes at "
                 "48000 Hz)"),
                ("a loop past the limit", [synth("loopable.wav", 48000, 1, "-b 16", "2"), "--loop-start", "0",
                                           "--loop-end", "96000", "--loops", "1000"], None,
                 "would decode to 96000000 frames, more than media decodes"),
                ("huge.wav", [path("huge.wav")], None,
                 "is 2147483648 bytes, more than the sound engine reads of a file (2 GiB, 2147483647 bytes)"),
                ("64 MiB and a byte on standard input", ["-"], b"\0" * ((64 << 20) + 1),
                 "standard input holds more than 64 MiB")):
            done = subprocess.run([program, "media", *arguments], input=stdin,
                                  stdin=None if stdin is not None else subprocess.DEVNULL, stdout=subprocess.PIPE,
                                  stderr=subprocess.PIPE, timeout=600)
            stderr = done.stderr.decode(errors="replace")
            check(f"{name}: exit 4 naming the limit, once", (done.returncode, said in stderr, stderr.count("\n"),
                                                              b"Decoded:" in done.stdout), (4, True, 1, False))

        # Damaged files: exit 1 and the reader's message, never a hang (the timeout fails the test).
        riff = riff_of(made[0][0])
        damaged = [
            ("empty.wav", b"", "cannot be read: UnsupportedFormat (0x80050001)"),
            ("not-riff.wav", b"RIFX" + riff[4:], "cannot be read: UnsupportedFormat (0x80050001)"),
            ("huge-data.aaff", chunk(b"AAFC", b"") + b"data" + struct.pack("<I", 0xFFFFFFF8) +
             chunk(b"vers", struct.pack("<I", 1)), "cannot be read: NoDataAccess (0x80180003)"),
            ("chunk-past-end.aaff", chunk(b"AAFC", b"") + b"CSIS" + struct.pack("<I", 1000) + b"x" * 10,
             "cannot be read: NoDataAccess (0x80180003)"),
            ("wrong-header.aaff", aaff(riff, 1, 44100, 2, 15435), "does not decode: FormatMismatch (0x80050008)"),
            ("garbage.ogg", b"OggS" + bytes(40), "cannot be read: UnsupportedFormat (0x80050001)"),
        ]
        for name, data, message in damaged:
            with open(path(name), "wb") as out:
                out.write(data)
            done = run([program, "media", path(name)])
            check(f"{name}: exit code and message", (done.returncode, done.stderr.strip()),
                  (1, f"trekwood: media: {path(name)} {message}"))
        # Files that decode short of what their header declares: cut in the middle, or an ADPCM block whose
        # samples per block disagree with its block align. Exit 1, saying how many frames decoded.
        fmt = adpcm.index(b"fmt ") + 8
        short = [("cut-adpcm.wav", adpcm[:len(adpcm) // 20]),
                 ("misaligned-adpcm.wav", adpcm[:fmt + 18] + struct.pack("<H", 500) + adpcm[fmt + 20:])]
        for name, data in short:
            with open(path(name), "wb") as out:
                out.write(data)
            done = run([program, "media", path(name)])
            said = re.search(r"decodes only (\d+) of the 40720 frames its header declares", done.stderr)
            decoded = re.search(r"^Decoded: (\d+) frames", done.stdout, re.M)
            check(f"{name}: exit code, and the frames decoded said", (done.returncode, bool(said and decoded and
                  said.group(1) == decoded.group(1) and int(said.group(1)) < 40720)), (1, True))
        for arguments, code in ((["media"], 2), (["media", "a", "b"], 2), (["media", "--loop-start", "5", path("x")], 2),
                                (["media", path("absent.wav")], 3), (["media", folder], 3)):
            check(f"media {' '.join(arguments[1:])}: exit code", run([program, *arguments]).returncode, code)

    for failure in failures:
        print("FAIL: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

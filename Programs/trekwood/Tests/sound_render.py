#!/usr/bin/env python3
"""Checks `trekwood sound render` over the demo bank with numpy and sox, independently of the program.

    sound_render.py TREKWOOD REPOSITORY SCRATCH

The delayed tone starts at exactly frame 11025 at 0.5 x 0.70710677 on both channels, follows the tone file's own
samples for one second and is silent after; a second run is byte-identical; other rates, six channels, stops, bus
pauses and held tracked tones render as the bank says; the stop falls linearly over its 0.1 s; the music and
ambience lanes sound 3 and 6 dB below the tone lane; rates below the mixing rate, unknown names and a length past
what a WAV file holds are usage errors; broken banks, media that is missing or stereo under a mono description, and
an output that cannot be written exit 3, said in one line.
The reverb's impulse, in stereo and 5.1, is wet only (nothing before the pre-delay and the first reflection), leaves
the LFE channel silent, and its tail after the reflections' window decays with the T30 of an independent model of
the late network, within 10 %.
"""

import filecmp
import os
import resource
import shutil
import signal
import subprocess
import sys
import wave

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_tone import read_wav  # noqa: E402

TREKWOOD, REPOSITORY, SCRATCH = sys.argv[1], sys.argv[2], sys.argv[3]
sys.path.insert(0, os.path.join(REPOSITORY, "sound-engine", "Engine", "Tests"))
import reverb_model  # noqa: E402

DEMO = os.path.join(REPOSITORY, "Content", "aumbra", "demo.aumbrabnk")
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def render(name, *arguments, rate=None):
    path = os.path.join(SCRATCH, name + ".wav")
    command = [TREKWOOD, "sound", "render", "--bank", DEMO, "--out", path] + list(arguments)
    if rate:
        command += ["--rate", str(rate)]
    done = subprocess.run(command, capture_output=True, text=True)
    check(done.returncode == 0, "%s: exit %d: %s" % (name, done.returncode, done.stderr))
    return path


def frames_of(path):
    return read_wav(path)[3]


def tone_samples():
    with wave.open(os.path.join(REPOSITORY, "Content", "aumbra", "media", "tone_a440.wav")) as tone:
        return np.frombuffer(tone.readframes(tone.getnframes()), dtype="<i2").astype(np.float64) / 32768.0


def loud(frames, start, end):
    return float(np.abs(frames[start:end]).max()) if end > start else 0.0


# The delayed tone, sample for sample.
delayed = render("delayed", "--action", "play_tone_delayed", "--seconds", "2")
again = render("delayed_again", "--action", "play_tone_delayed", "--seconds", "2")
frames = frames_of(delayed)
check(frames.shape == (88200, 2), "delayed: shape %s" % (frames.shape,))
check(filecmp.cmp(delayed, again, shallow=False), "a second run is not byte-identical")
sox = subprocess.run(["sox", "--i", "-s", delayed], capture_output=True, text=True)
check(sox.stdout.strip() == "88200", "sox counts %r frames" % sox.stdout.strip())
if frames.shape == (88200, 2):
    check(loud(frames, 0, 11025) == 0.0, "sound before frame 11025")
    check(np.allclose(frames[11025], 0.3535534, atol=1e-6), "frame 11025 holds %s" % frames[11025])
    expected = tone_samples() * 0.70710677
    for channel in range(2):
        error = np.abs(frames[11025:55125, channel] - expected).max()
        check(error < 1e-6, "channel %d differs from the tone by %g" % (channel, error))
    check(loud(frames, 55125, 88200) == 0.0, "sound after frame 55125")

# Another device rate through the resampler, and six channels.
resampled = frames_of(render("rate48000", "--action", "play_tone", "--seconds", "2", rate=48000))
check(resampled.shape == (96000, 2), "48000 Hz: shape %s" % (resampled.shape,))
spectrum = np.abs(np.fft.rfft(resampled[:48000, 0]))
check(abs(np.argmax(spectrum) - 440) <= 1, "48000 Hz: the peak is at %d Hz" % np.argmax(spectrum))
surround = read_wav(render("surround", "--action", "play_tone", "--channels", "6"))
check(surround[0] == 6 and surround[2] == 0x3F and surround[3].shape[0] == 44100, "six channels: %s" % (surround[:3],))

# A stop with its 0.1 s linear fade: the level falls from the stop's block over 0.1 s, half way at 0.05 s.
stopped = frames_of(render("stopped", "--action", "play_tone", "--action", "stop_tone@0.5", "--seconds", "1"))
check(loud(stopped, 4410, 22050) > 0.3, "the tone before the stop is missing")
check(loud(stopped, int(0.65 * 44100), 44100) == 0.0, "sound after the stop's fade")
falling = np.abs(stopped[:, 0]) > 1e-6
begin = next((frame for frame in range(22050, 44100, 64) if loud(stopped, frame, frame + 128) < 0.35), None)
end = int(np.nonzero(falling)[0][-1]) if falling.any() else 0
check(begin is not None and abs((end - begin) / 44100 - 0.1) < 0.02,
      "the stop falls over %.3f s, not 0.1 s" % ((end - (begin or 0)) / 44100))
if begin is not None:
    middle = loud(stopped, begin + 2205 - 110, begin + 2205 + 110) / 0.3535534
    check(0.35 < middle < 0.65, "half way through the stop's fade the level is %.2f of the tone's" % middle)

# The music and ambience lanes' volumes against the plain tone lane: 3 and 6 dB down.
plain = loud(frames_of(render("lane_tone", "--action", "play_tone", "--seconds", "0.5")), 0, 22050)
for action, decibels in (("play_tone_music", -3.0), ("play_tone_ambience", -6.0)):
    level = loud(frames_of(render(action, "--action", action, "--seconds", "0.5")), 0, 22050)
    measured = 20 * np.log10(level / plain) if level > 0 and plain > 0 else -999
    check(abs(measured - decibels) < 0.05, "%s: %.2f dB against the tone lane, not %g" % (action, measured, decibels))
paused = frames_of(render("paused", "--action", "play_tone", "--action", "pause_tone_bus@0.2",
                          "--action", "resume_tone_bus@0.6", "--seconds", "1"))
check(loud(paused, int(0.35 * 44100), int(0.6 * 44100)) == 0.0, "sound while the bus is paused")
check(loud(paused, int(0.75 * 44100), 44100) > 0.3, "no sound after the bus resumed")
held = frames_of(render("held", "--action", "play_tone_tracked", "--seconds", "0.5"))
check(loud(held, 0, len(held)) == 0.0, "a tracked tone sounds before it is resumed")


def expect(code, pattern, *arguments):
    done = subprocess.run([TREKWOOD, "sound", "render"] + list(arguments), capture_output=True, text=True)
    check(done.returncode == code and pattern in done.stderr,
          "%s: exit %d, expected %d with %r: %s" % (arguments, done.returncode, code, pattern, done.stderr))


out = os.path.join(SCRATCH, "x.wav")
expect(2, "no action 'no_such_action'", "--bank", DEMO, "--action", "no_such_action", "--out", out)
expect(2, "no variable 'Nothing'", "--bank", DEMO, "--set", "Nothing=1@0", "--out", out)
expect(2, "has no value 'Mud'", "--bank", DEMO, "--switch", "Ground=Mud@0", "--out", out)
expect(2, "exactly one of", "--bank", DEMO, "--out", out, "--device", "null")
# A value set at or past the render's end would change nothing heard: refused, naming the length.
for option, value, seconds in (("--set", "Nothing=1@1", None), ("--switch", "Ground=Mud@2.5", "2.5"),
                               ("--set", "Nothing=1@3", "2")):
    expect(2, "%s %s: its time is at or past the end of the %s s render" % (option, value, seconds or "1"),
           "--bank", DEMO, option, value, *(["--seconds", seconds] if seconds else []), "--out", out)
# The output converts up from the mixing rate, never down: lower rates are refused, not mislabelled.
for low in ("22050", "8000"):
    expect(2, "--rate", "--bank", DEMO, "--action", "play_tone", "--rate", low, "--out", out)
# Media that is missing, or stereo under a mono description, is named and nothing renders.
for case in ("missing", "stereo"):
    folder = os.path.join(SCRATCH, "media_" + case)
    os.makedirs(os.path.join(folder, "media"), exist_ok=True)
    for name in ("setup.aumbrabnk", "demo.aumbrabnk"):
        with open(os.path.join(REPOSITORY, "Content", "aumbra", name), "rb") as source:
            open(os.path.join(folder, name), "wb").write(source.read())
    for name in os.listdir(os.path.join(REPOSITORY, "Content", "aumbra", "media")):
        with open(os.path.join(REPOSITORY, "Content", "aumbra", "media", name), "rb") as source:
            open(os.path.join(folder, "media", name), "wb").write(source.read())
    tone = os.path.join(folder, "media", "tone_a440.wav")
    if case == "missing":
        os.remove(tone)
    else:
        with wave.open(tone) as mono:
            samples = mono.readframes(mono.getnframes())
            rate = mono.getframerate()
        with wave.open(tone, "wb") as stereo:
            stereo.setnchannels(2)
            stereo.setsampwidth(2)
            stereo.setframerate(rate)
            stereo.writeframes(b"".join(samples[i:i + 2] * 2 for i in range(0, len(samples), 2)))
    expect(3, "media_tone_a440", "--bank", os.path.join(folder, "demo.aumbrabnk"), "--action", "play_tone",
           "--out", out)
broken = os.path.join(SCRATCH, "broken")
os.makedirs(broken, exist_ok=True)
for name in ("setup.aumbrabnk",):
    with open(os.path.join(REPOSITORY, "Content", "aumbra", name), "rb") as source:
        open(os.path.join(broken, name), "wb").write(source.read())
open(os.path.join(broken, "cut.aumbrabnk"), "w").write('[{"id": "cut"')
expect(3, "cut.aumbrabnk did not load (code 0x", "--bank", os.path.join(broken, "cut.aumbrabnk"), "--out", out)
expect(3, "'/dev/null' is not a folder", "--bank", DEMO, "--out", "/dev/null/x.wav")
# A bank that is not there is named as asked, with the reason; so is a folder without the setup bank.
missing = os.path.join(SCRATCH, "nowhere", "missing.aumbrabnk")
expect(3, "cannot read the bank '%s': No such file or directory" % missing, "--bank", missing, "--out", out)
expect(3, "cannot read the bank '%s': it is a folder" % broken, "--bank", broken, "--out", out)
lonely = os.path.join(SCRATCH, "lonely")
os.makedirs(lonely, exist_ok=True)
open(os.path.join(lonely, "cut.aumbrabnk"), "w").write('[{"id": "cut"}]')
expect(3, "cannot read the setup bank '%s' that every render starts from" % os.path.join(lonely, "setup.aumbrabnk"),
       "--bank", os.path.join(lonely, "cut.aumbrabnk"), "--out", out)


def full_disk_keeps_the_old_file():
    """A render that cannot be written whole, for want of space (a small tmpfs, mounted when the test may) or over a
    file-size limit, leaves the old file byte for byte and no temporary beside it, names the file and the reason,
    and exits 3; `sound tone` and `sound render` alike."""
    commands = {"tone": ["sound", "tone"], "render": ["sound", "render", "--bank", DEMO, "--action", "play_tone"]}

    def attempt(where, name, seconds, limit=None, expected=None):
        path = os.path.join(where, name + ".wav")
        def limited():
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))
        done = subprocess.run([TREKWOOD] + commands[name] + ["--seconds", str(seconds), "--out", path],
                              capture_output=True, text=True, preexec_fn=limited if limit else None)
        if expected is None:
            check(done.returncode == 0, "%s into %s: exit %d: %s" % (name, where, done.returncode, done.stderr))
            return open(path, "rb").read() if done.returncode == 0 else b""
        check(done.returncode == 3 and done.stderr == "trekwood: sound %s: cannot write '%s': %s\n" % (
              name, path, expected), "%s into %s: exit %d, expected 3 naming %s and %r in one line: %s" % (
              name, where, done.returncode, path, expected, done.stderr))
        return done

    def keeps(where, limit, expected):
        if limit:
            shutil.rmtree(where, ignore_errors=True)
            os.makedirs(where)
        old = {name: attempt(where, name, 0.1) for name in commands}
        if not limit:
            # Fill what is left of the disk.
            filler = os.open(os.path.join(where, "filler"), os.O_WRONLY | os.O_CREAT)
            try:
                while os.write(filler, bytes(4096)):
                    pass
            except OSError:
                pass
            os.close(filler)
        for name in commands:
            attempt(where, name, 2, limit, expected)
            path = os.path.join(where, name + ".wav")
            check(open(path, "rb").read() == old[name], "%s into %s: the old file changed" % (name, where))
        left = sorted(set(os.listdir(where)) - {"filler", "tone.wav", "render.wav"})
        check(not left, "%s: left beside the files: %s" % (where, left))

    keeps(os.path.join(SCRATCH, "limited"), 64 * 1024, "File too large")
    full = os.path.join(SCRATCH, "full")
    os.makedirs(full, exist_ok=True)
    mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=256k", "tmpfs", full], capture_output=True, text=True)
    if mounted.returncode != 0:
        print("sound_render: no full-disk case: a tmpfs could not be mounted (%s)" % mounted.stderr.strip())
        return
    try:
        keeps(full, None, "No space left on device")
    finally:
        subprocess.run(["umount", full], capture_output=True)


full_disk_keeps_the_old_file()


def standard_output_and_length_limits():
    """A standard output that fails is said once, in one line, exit 3; a WAV file longer than its 32-bit sizes can
    say is refused before anything is written, exit 2, naming the format's limit, the old file left as it was."""
    commands = {"tone": ["sound", "tone"], "render": ["sound", "render", "--bank", DEMO, "--action", "play_tone"]}
    if os.path.exists("/dev/full"):
        for name, command in commands.items():
            for seconds in ("0.001", "0.1"):  # within the stream's buffer, and past it
                with open("/dev/full", "w") as full:
                    done = subprocess.run([TREKWOOD, *command, "--seconds", seconds, "--out", "-"], stdout=full,
                                          stderr=subprocess.PIPE, text=True)
                check(done.returncode == 3 and done.stderr == "trekwood: sound %s: cannot write standard output: No "
                      "space left on device\n" % name, "%s --out - into a full device, %s s: exit %d: %r" % (
                          name, seconds, done.returncode, done.stderr))
    old = os.path.join(SCRATCH, "long.wav")
    for name, command in commands.items():
        for seconds in ("932.068", "1000"):
            with open(old, "wb") as f:
                f.write(b"the old file")
            done = subprocess.run([TREKWOOD, *command, "--seconds", seconds, "--rate", "192000", "--channels", "6",
                                   "--out", old], capture_output=True, text=True)
            check(done.returncode == 2 and "more than a WAV file holds (4 GiB: at most 932.067 s at this rate and "
                  "channel count)" in done.stderr and open(old, "rb").read() == b"the old file",
                  "%s of %s s at 192000 Hz and 6 channels: exit %d: %s" % (name, seconds, done.returncode,
                                                                            done.stderr))


standard_output_and_length_limits()
played = subprocess.run([TREKWOOD, "sound", "render", "--bank", DEMO, "--action", "play_tone", "--device", "null",
                         "--seconds", "0.3"], capture_output=True, text=True)
check(played.returncode == 0 and "Played 0.300 s on the null device" in played.stdout,
      "null device: exit %d %s" % (played.returncode, played.stderr))

# The reverb lane's impulse: 20 ms pre-delay, the first direct reflection 256 frames later, the late network
# behind them; the T30 is taken over the tail after the pre-delay and the reflections' 0.08 s window.
expected_t30 = reverb_model.late_t30(10, 4, 1.5, 22050, 3)
check(abs(expected_t30 - 1.33) < 0.05, "the model's T30 is %.3f s, not about 1.33 s" % expected_t30)
for channels in (2, 6):
    frames = read_wav(render("reverb%d" % channels, "--action", "play_reverb_impulse", "--seconds", "3",
                             "--channels", str(channels)))[3].astype(np.float64)
    quiet = 882 + 256
    check(frames.shape[1] == channels and not frames[:quiet].any() and frames[quiet:quiet + 64].any(),
          "reverb, %d channels: something before frame %d or nothing after it" % (channels, quiet))
    if channels == 6:
        check(not frames[:, 3].any(), "reverb, 6 channels: the LFE channel is not silent")
    energy = (frames[int(0.1 * 44100):] ** 2).sum(axis=1)
    t30 = reverb_model.t30_of(energy)
    check(abs(t30 - expected_t30) <= 0.1 * expected_t30,
          "reverb, %d channels: T30 %.3f s, the model's %.3f s" % (channels, t30, expected_t30))

for failure in failures:
    print("sound_render: " + failure, file=sys.stderr)
sys.exit(1 if failures else 0)

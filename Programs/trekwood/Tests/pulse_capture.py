#!/usr/bin/env python3
"""Plays `trekwood sound tone --device pulse` and `trekwood sound render --device pulse` into a real PulseAudio server
and checks what its null sink's monitor captured (parec) against the same commands' offline WAV files, with numpy:
the captured sound's RMS level within 0.2 dB and its spectral peak at the offline file's frequency.

    pulse_capture.py TREKWOOD REPOSITORY SCRATCH

The test starts its own server (a private runtime folder, a null sink at 44100 Hz, anonymous access over its own
socket) and stops it, so it needs nothing running; it needs Debian's pulseaudio and pulseaudio-utils.
"""

import os
import shutil
import signal
import subprocess
import sys
import time

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_tone import read_wav  # noqa: E402

TREKWOOD, REPOSITORY, SCRATCH = sys.argv[1], sys.argv[2], sys.argv[3]
DEMO = os.path.join(REPOSITORY, "Content", "aumbra", "demo.aumbrabnk")
RATE = 44100
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def start_server(folder):
    """The server on a socket of its own; an environment that reaches only it."""
    for tool in ("pulseaudio", "parec", "pactl"):
        if not shutil.which(tool):
            sys.exit("pulse_capture: %s is missing (apt-get install pulseaudio pulseaudio-utils)" % tool)
    socket = os.path.join(folder, "native")
    env = dict(os.environ, XDG_RUNTIME_DIR=folder, HOME=folder, PULSE_SERVER="unix:" + socket,
               PULSE_STATE_PATH=os.path.join(folder, "state"), PULSE_RUNTIME_PATH=os.path.join(folder, "runtime"))
    command = ["pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "-n", "--log-target=stderr",
               "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket,
               "--load=module-null-sink sink_name=capture rate=%d channels=2 format=float32le" % RATE,
               "--load=module-always-sink"]
    server = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                              stderr=open(os.path.join(folder, "server.log"), "w"))
    deadline = time.monotonic() + 15
    while time.monotonic() < deadline and server.poll() is None:
        if subprocess.run(["pactl", "info"], env=env, capture_output=True).returncode == 0:
            subprocess.run(["pactl", "set-default-sink", "capture"], env=env, capture_output=True)
            return server, env
        time.sleep(0.1)
    server.kill()
    sys.exit("pulse_capture: the server did not start: " + open(os.path.join(folder, "server.log")).read()[-2000:])


def capture(env, path, command):
    """The monitor's frames while the command plays; the command's result."""
    recorder = subprocess.Popen(["parec", "--device=capture.monitor", "--format=float32le", "--rate=%d" % RATE,
                                 "--channels=2", "--raw", "--latency-msec=20", path], env=env,
                                stdin=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(0.5)
    played = subprocess.run(command, env=env, capture_output=True, text=True, timeout=60)
    time.sleep(0.5)
    recorder.send_signal(signal.SIGINT)
    try:
        recorder.wait(timeout=10)
    except subprocess.TimeoutExpired:
        recorder.kill()
    data = open(path, "rb").read() if os.path.exists(path) else b""
    return played, np.frombuffer(data[:len(data) // 8 * 8], dtype="<f4").reshape(-1, 2)


def sounding(frames):
    """The frames from the first to the last above -60 dBFS on either channel."""
    loud = np.nonzero(np.abs(frames).max(axis=1) > 1e-3)[0]
    return frames[loud[0]:loud[-1] + 1] if len(loud) else frames[:0]


def compare(name, captured, offline):
    heard, expected = sounding(captured), sounding(offline)
    if len(heard) < RATE // 2 or len(expected) < RATE // 2:
        failures.append("%s: %d frames captured, %d offline" % (name, len(heard), len(expected)))
        return
    # Edges aside (a device's fade and the tone's own), the steady middle of both.
    def middle(frames):
        quarter = len(frames) // 4
        return frames[quarter:len(frames) - quarter].astype(np.float64)

    for channel in range(2):
        got, want = middle(heard)[:, channel], middle(expected)[:, channel]
        level = 20 * np.log10(np.sqrt(np.mean(got ** 2)) / np.sqrt(np.mean(want ** 2)))
        check(abs(level) < 0.2, "%s, channel %d: %.2f dB from the offline level" % (name, channel, level))
        peaks = []
        for frames in (got, want):
            spectrum = np.abs(np.fft.rfft(frames * np.hanning(len(frames))))
            peaks.append(float(np.argmax(spectrum)) * RATE / len(frames))
        check(abs(peaks[0] - peaks[1]) <= 2 * RATE / len(got),
              "%s, channel %d: the capture peaks at %.1f Hz, the offline file at %.1f Hz" % (name, channel, *peaks))
        print("%s, channel %d: %.3f dB from the offline level, peak %.1f Hz (offline %.1f Hz)" %
              (name, channel, level, peaks[0], peaks[1]))


def main():
    folder = os.path.join(SCRATCH, "pulse")
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    server, env = start_server(folder)
    try:
        cases = [("tone", ["sound", "tone", "--seconds", "1", "--frequency", "1000"]),
                 # The second-long tone in a longer render: a device's start may take some of the real-time window.
                 ("render", ["sound", "render", "--bank", DEMO, "--action", "play_tone", "--seconds", "2.5"])]
        for name, arguments in cases:
            offline = os.path.join(folder, name + ".wav")
            made = subprocess.run([TREKWOOD, *arguments, "--out", offline], capture_output=True, text=True)
            check(made.returncode == 0, "%s offline: exit %d: %s" % (name, made.returncode, made.stderr))
            played, captured = capture(env, os.path.join(folder, name + ".raw"),
                                       [TREKWOOD, *arguments, "--device", "pulse"])
            check(played.returncode == 0, "%s on the server: exit %d: %s" % (name, played.returncode, played.stderr))
            if made.returncode == 0 and played.returncode == 0:
                compare(name, captured, read_wav(offline)[3])
    finally:
        server.terminate()
        try:
            server.wait(timeout=10)
        except subprocess.TimeoutExpired:
            server.kill()
    for failure in failures:
        print("pulse_capture: " + failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

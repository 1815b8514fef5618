#!/usr/bin/env python3
"""Plays `trekwood sound tone --device pulse` and `trekwood sound render --device pulse` into a real PulseAudio server
and compares what its null sink's monitor captured (parec) with the same commands' offline WAV files, exactly.

    pulse_capture.py TREKWOOD REPOSITORY SCRATCH

The capture is split at runs of exact zeros; every piece must equal the offline file sample for sample, in order,
with no frame lost between pieces and none at the end. The first piece may start late only by what the server logs
as rewound at the stream's start. Silence inside the sound is allowed only where the server logged an underrun or
the program reported frames the engine rendered late at that very frame (and of that length); such a run proves
nothing, so it is tried again, a bounded number of times. A frame pulled ahead of the device fails at once. Every
run prints the program's counts: frames pulled ahead, frames the engine rendered late, the server's underruns.

The test starts its own server (a private runtime folder, a null sink at 44100 Hz, anonymous access over its own
socket, a debug log it reads) and stops it, so it needs nothing running; it needs Debian's pulseaudio and
pulseaudio-utils.
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import time

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_tone import read_wav  # noqa: E402

TREKWOOD, REPOSITORY, SCRATCH = sys.argv[1], sys.argv[2], os.path.abspath(sys.argv[3])
DEMO = os.path.join(REPOSITORY, "Content", "aumbra", "demo.aumbrabnk")
RATE = 44100
FRAME_BYTES = 8
# Runs with silence inside the sound are tried again up to this many times in all.
ATTEMPTS = 5
# Exact zeros on both channels for this many frames in a row split the capture; the sounds compared have none.
ZERO_RUN = 2
STREAM = "sound output"
PLAYED = re.compile(r"^Played .*; (\d+) frames of start-up silence, (\d+) frames pulled ahead of the device, (\d+) "
                    r"frames the engine rendered late(?: \(([^)]*)\))?, (\d+) server underruns$", re.M)
UNDERRUN = re.compile(r"(Implicit underrun of|Underrun on) '%s'" % re.escape(STREAM))
REWOUND = re.compile(r"Requested to rewind (\d+) bytes")


def start_server(folder):
    """The server on a socket of its own; an environment that reaches only it."""
    for tool in ("pulseaudio", "parec", "pactl"):
        if not shutil.which(tool):
            sys.exit("pulse_capture: %s is missing (apt-get install pulseaudio pulseaudio-utils)" % tool)
    socket = os.path.join(folder, "native")
    env = dict(os.environ, XDG_RUNTIME_DIR=folder, HOME=folder, PULSE_SERVER="unix:" + socket,
               PULSE_STATE_PATH=os.path.join(folder, "state"), PULSE_RUNTIME_PATH=os.path.join(folder, "runtime"))
    log = os.path.join(folder, "server.log")
    command = ["pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "-n", "--log-target=stderr",
               "--log-level=debug", "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket,
               "--load=module-null-sink sink_name=capture rate=%d channels=2 format=float32le" % RATE,
               "--load=module-always-sink"]
    server = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                              stderr=open(log, "w"))
    deadline = time.monotonic() + 15
    while time.monotonic() < deadline and server.poll() is None:
        if subprocess.run(["pactl", "info"], env=env, capture_output=True).returncode == 0:
            subprocess.run(["pactl", "set-default-sink", "capture"], env=env, capture_output=True)
            return server, env, log
        time.sleep(0.1)
    server.kill()
    sys.exit("pulse_capture: the server did not start: " + open(log).read()[-2000:])


def wait_for_size(path, size, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if os.path.exists(path) and os.path.getsize(path) >= size:
            return True
        time.sleep(0.02)
    return False


def capture(env, log, path, command):
    """The monitor's frames while the command plays, the command's result and the server's log of that time."""
    logged = os.path.getsize(log)
    recorder = subprocess.Popen(["parec", "--device=capture.monitor", "--format=float32le", "--rate=%d" % RATE,
                                 "--channels=2", "--raw", "--latency-msec=20", path], env=env,
                                stdin=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # Recording before the command starts, and on after it ends for as long again as it took (and half a second),
    # on the monitor's own real-time pace, so that nothing it played is still in the server's record buffer.
    wait_for_size(path, RATE // 10 * FRAME_BYTES, 20)
    before, started = os.path.getsize(path), time.monotonic()
    played = subprocess.run(command, env=env, capture_output=True, text=True, timeout=60)
    wanted = before + int((time.monotonic() - started + 0.5) * RATE) * FRAME_BYTES
    wait_for_size(path, wanted, 20)
    recorder.send_signal(signal.SIGINT)
    try:
        recorder.wait(timeout=10)
    except subprocess.TimeoutExpired:
        recorder.kill()
    data = open(path, "rb").read() if os.path.exists(path) else b""
    with open(log, errors="replace") as text:
        text.seek(logged)
        server_log = text.read()
    return played, np.frombuffer(data[:len(data) // 8 * 8], dtype="<f4").reshape(-1, 2), server_log


def pieces(frames):
    """The [start, end) ranges of the frames between runs of at least ZERO_RUN all-zero frames."""
    sounding = np.nonzero(np.any(frames != 0, axis=1))[0]
    if len(sounding) == 0:
        return []
    breaks = np.nonzero(np.diff(sounding) > ZERO_RUN)[0]
    starts = np.concatenate(([sounding[0]], sounding[breaks + 1]))
    ends = np.concatenate((sounding[breaks] + 1, [sounding[-1] + 1]))
    return list(zip(starts.tolist(), ends.tolist()))


def as_words(frames):
    """One 64-bit word per stereo frame, for exact comparison and search."""
    return np.ascontiguousarray(frames, dtype="<f4").view("<u8").reshape(-1)


def late_runs(text):
    """The program's engine-late runs: (frame, length) pairs."""
    return [(int(at), int(length)) for length, at in re.findall(r"(\d+) at frame (\d+)", text or "")]


def judge(name, offline, captured, counts, server_log):
    """(failure or None, silences inside the sound as (offline frame, frames, explanation), summary)."""
    startup, ahead, late, runs_text, underruns = counts
    underruns_logged = len(UNDERRUN.findall(server_log))
    rewound = max([int(b) // FRAME_BYTES for b in REWOUND.findall(server_log)] or [0])
    summary = ("%d frames pulled ahead of the device, %d frames the engine rendered late, %d server underruns "
               "(the server logged %d), %d frames of start-up silence" % (ahead, late, underruns, underruns_logged,
                                                                          startup))
    if ahead != 0:
        return "%s: %d frames were pulled ahead of the device" % (name, ahead), [], summary
    want, got = as_words(offline), as_words(captured)
    sounding = np.nonzero(want != 0)[0]
    first, last = int(sounding[0]), int(sounding[-1]) + 1
    found = pieces(captured)
    if not found:
        return "%s: nothing was captured" % name, [], summary
    # Where the first piece lies in the offline file: at its first sounding frame, or later by what was rewound.
    start, end = found[0]
    offset = None
    for candidate in range(first, min(first + rewound, len(want) - 1) + 1):
        length = end - start
        if candidate + length <= len(want) and np.array_equal(got[start:end], want[candidate:candidate + length]):
            offset = candidate
            break
    if offset is None:
        return ("%s: the first captured piece (%d frames) is not the offline file from frame %d (or up to %d "
                "rewound frames later)" % (name, end - start, first, rewound)), [], summary
    silences = []
    late = late_runs(runs_text)
    shift = None
    at = offset + (end - start)
    for (previous_start, previous_end), (start, end) in zip(found, found[1:]):
        gap = start - previous_end
        # The offline file's own silence at this point, if any, and what the capture has beyond it.
        resume = at + int(np.argmax(want[at:] != 0)) if np.any(want[at:] != 0) else len(want)
        inserted = gap - (resume - at)
        if inserted < 0:
            return "%s: %d frames lost at offline frame %d" % (name, -inserted, at), silences, summary
        length = end - start
        if resume + length > len(want) or not np.array_equal(got[start:end], want[resume:resume + length]):
            return ("%s: the captured piece at capture frame %d (%d frames) is not the offline file from frame %d"
                    % (name, start, length, resume)), silences, summary
        if inserted > 0:
            # The engine's late frames count from its first queued frame; the tone's offline frame 0 is that
            # frame, a render's engine began earlier by a shift that is the same for every run of it.
            matches = [run_at - at for run_at, frames in late if frames == inserted]
            if name == "tone":
                matches = [m for m in matches if m == 0]
            elif shift is not None:
                matches = [m for m in matches if m == shift]
            if matches:
                shift = matches[0]
                silences.append((at, inserted, "the engine rendered it late"))
            elif underruns_logged:
                silences.append((at, inserted, "the server underran"))
            else:
                return ("%s: %d frames of silence inside the sound at offline frame %d: the server logged no underrun "
                        "and the engine reported no late frames there" % (name, inserted, at)), silences, summary
        at = resume + length
    if at != last:
        return "%s: the capture ends at offline frame %d, the sound at %d" % (name, at, last), silences, summary
    return None, silences, summary


def main():
    folder = os.path.join(SCRATCH, "pulse")
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    server, env, log = start_server(folder)
    failures = []
    try:
        cases = [("tone", ["sound", "tone", "--seconds", "1", "--frequency", "1000"]),
                 # The second-long tone in a longer render: a device's start may take some of the real-time window.
                 ("render", ["sound", "render", "--bank", DEMO, "--action", "play_tone", "--seconds", "2.5"])]
        for name, arguments in cases:
            offline_path = os.path.join(folder, name + ".wav")
            made = subprocess.run([TREKWOOD, *arguments, "--out", offline_path], capture_output=True, text=True)
            if made.returncode != 0:
                failures.append("%s offline: exit %d: %s" % (name, made.returncode, made.stderr))
                continue
            offline = read_wav(offline_path)[3]
            for attempt in range(1, ATTEMPTS + 1):
                played, captured, server_log = capture(env, log, os.path.join(folder, "%s.%d.raw" % (name, attempt)),
                                                       [TREKWOOD, *arguments, "--device", "pulse"])
                counts = PLAYED.search(played.stdout)
                if played.returncode != 0 or not counts:
                    failures.append("%s on the server: exit %d: %s%s" % (name, played.returncode, played.stdout,
                                                                         played.stderr))
                    break
                groups = counts.groups()
                failure, silences, summary = judge(
                    name, offline, captured,
                    (int(groups[0]), int(groups[1]), int(groups[2]), groups[3], int(groups[4])), server_log)
                print("%s, run %d: %s" % (name, attempt, summary))
                for at, frames, why in silences:
                    print("  %d frames of silence at offline frame %d: %s" % (frames, at, why))
                if failure:
                    failures.append(failure)
                    break
                if not silences:
                    print("  every captured frame is the offline file's, in order, none lost")
                    break
                if attempt == ATTEMPTS:
                    failures.append("%s: every one of %d runs had silence inside the sound" % (name, ATTEMPTS))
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

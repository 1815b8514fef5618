#!/usr/bin/env python3
"""Plays `trekwood sound tone --device pulse` and `trekwood sound render --device pulse` into a real PulseAudio server
and compares what its null sink's monitor captured (parec) with the same commands' offline WAV files, exactly.

    pulse_capture.py TREKWOOD REPOSITORY SCRATCH [EMPTY_TIMING_SHIM]

The capture is split at runs of exact zeros; every piece must equal the offline file sample for sample, in order,
with no frame lost between pieces and none at the end: the capture ends where the offline file ends. The first
piece may start late only by what the server logs as rewound at the stream's start. Silence inside the sound is
allowed only where the program reported a server underrun at that very frame (and the server logged one), or
frames the engine rendered late at that very frame (and of that length); such a run proves nothing, so it is tried
again, a bounded number of times. A frame pulled ahead of the device fails at once. Every run prints the program's
counts: frames pulled ahead, frames the engine rendered late, the server's underruns. A failing run's capture is
kept, and the first frame where it differs from the offline file is printed with what each holds there.

A 2 s tone is played once more with the program held still for HOLD seconds mid-play, so that the server runs
dry: the gap must be where the program reports the underrun (the server then drops at most what it logs as
rewound on its render queue, which is allowed there only).

With the shim (a library that makes every timing report say the server's buffer is empty), the tone is played once
more paced wrong on purpose: that run must fail on frames pulled ahead of the device.

Then the server goes away under a 60 s play of each command, killed (SIGKILL) or frozen (SIGSTOP): each must exit
4 within LOSS_BOUND seconds of its kind, naming the cause in one line, never 0.

A play of no length is the first play on a fresh server, for each command, twice: an idle null sink plays out the
block it had begun before the stream's start-up silence, which the drain must wait for; exit 0, nothing on stderr.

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
SHIM = sys.argv[4] if len(sys.argv) > 4 else None
DEMO = os.path.join(REPOSITORY, "Content", "aumbra", "demo.aumbrabnk")
RATE = 44100
FRAME_BYTES = 8
# Runs with silence inside the sound are tried again up to this many times in all.
ATTEMPTS = 5
# Exact zeros on both channels for this many frames in a row split the capture; the sounds compared have none.
ZERO_RUN = 2
STREAM = "sound output"
PLAYED = re.compile(r"^Played .*; (\d+) frames of start-up silence, (\d+) frames pulled ahead of the device, (\d+) "
                    r"frames the engine rendered late(?: \(([^)]*)\))?, (\d+) server underruns(?: \(([^)]*)\))?$",
                    re.M)
# Seconds from the server's loss to the program's end: a killed server is seen at once, a frozen one when a timing
# request has gone unanswered for 0.69 s (the program's own bound); with room for a busy machine.
LOSS_BOUND = {"killed": 0.5, "frozen": 1.5}
# Seconds a play of the capture may take before it is ended as stuck.
PLAY_LIMIT = 60
# Seconds the capture goes on after the program ended.
SINK_LAG = 2.0
# Seconds the program is held to make the server run dry.
HOLD = 0.3
UNDERRUN = re.compile(r"(Implicit underrun of|Underrun on) '%s'" % re.escape(STREAM))
REWOUND = re.compile(r"Requested to rewind (\d+) bytes")
# What a stream had already rendered when the sink rewound: rendered again, so a monitor that had taken it records it
# twice.
RERENDERED = re.compile(r"Have to rewind (\d+) bytes on render memblockq")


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


def end(process):
    """Ends a process the test started, if it still runs."""
    if process is not None and process.poll() is None:
        process.kill()
        process.wait(timeout=10)


def wait_for_size(path, size, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if os.path.exists(path) and os.path.getsize(path) >= size:
            return True
        time.sleep(0.02)
    return False


def capture(env, log, path, command, hold=False):
    """The monitor's frames while the command plays, the command's result and the server's log of that time. With
    hold, the program is stopped for HOLD seconds once its stream has played a while: the server runs dry."""
    logged = os.path.getsize(log)
    recorder = subprocess.Popen(["parec", "--device=capture.monitor", "--format=float32le", "--rate=%d" % RATE,
                                 "--channels=2", "--raw", "--latency-msec=20", path], env=env,
                                stdin=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    program = None
    try:
        # Recording before the command starts, and on after it ends for as long again as it took (and SINK_LAG: an
        # idle null sink starts a new stream up to a second late, and its monitor sees the end that much after the
        # drain), on the monitor's own real-time pace, so that nothing it played is still in the server's record
        # buffer.
        wait_for_size(path, RATE // 10 * FRAME_BYTES, 20)
        before, started = os.path.getsize(path), time.monotonic()
        program = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE, text=True)
        if hold:
            wait_for_stream(env, program)
            time.sleep(0.7)
            program.send_signal(signal.SIGSTOP)
            time.sleep(HOLD)
            program.send_signal(signal.SIGCONT)
        try:
            out, err = program.communicate(timeout=PLAY_LIMIT)
        except subprocess.TimeoutExpired:
            program.kill()
            out, err = program.communicate()
            err += "\n(still playing after %d s: ended by the test)" % PLAY_LIMIT
        played = subprocess.CompletedProcess(command, program.returncode, out, err)
        wanted = before + int((time.monotonic() - started + SINK_LAG) * RATE) * FRAME_BYTES
        wait_for_size(path, wanted, 20)
        recorder.send_signal(signal.SIGINT)
        try:
            recorder.wait(timeout=10)
        except subprocess.TimeoutExpired:
            pass
    finally:
        end(program)
        end(recorder)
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


def underrun_places(text):
    """The engine frames at which the program reported the server's underruns."""
    return [int(at) for at in re.findall(r"at frame (\d+)", text or "")]


def first_difference(captured, offline, capture_start, offline_start, length):
    """Where a captured piece first differs from the offline file, and what each holds there."""
    length = min(length, len(captured) - capture_start, len(offline) - offline_start)
    got, want = captured[capture_start:capture_start + length], offline[offline_start:offline_start + length]
    differing = np.nonzero(np.any(got != want, axis=1))[0]
    if len(differing) == 0:
        return "the piece runs past the offline file's end at offline frame %d" % (offline_start + length)
    index = int(differing[0])
    return ("first differs at capture frame %d = offline frame %d: captured %s, offline %s"
            % (capture_start + index, offline_start + index, got[index].tolist(), want[index].tolist()))


def judge(name, offline, captured, counts, server_log):
    """(failure or None, silences inside the sound as (offline frame, frames, explanation), summary)."""
    startup, ahead, late, runs_text, underruns, underruns_text = counts
    underruns_logged = len(UNDERRUN.findall(server_log))
    places = underrun_places(underruns_text)
    rewound = max([int(b) // FRAME_BYTES for b in REWOUND.findall(server_log)] or [0])
    summary = ("%d frames pulled ahead of the device, %d frames the engine rendered late, %d server underruns "
               "%s(the server logged %d), %d frames of start-up silence"
               % (ahead, late, underruns, "at frames %s " % places if places else "", underruns_logged, startup))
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
    silences = []
    if offset is None:
        # A rewind after the stream had begun to sound: the frames it re-rendered are in the capture twice, the
        # program wrote them once. Such a run proves nothing about them and is tried again.
        again = max([int(b) // FRAME_BYTES for b in RERENDERED.findall(server_log)] or [0])
        for repeat in range(1, min(again, end - start - 1) + 1):
            length = end - start - repeat
            if (np.array_equal(got[start:start + repeat], want[first:first + repeat]) and first + length <= len(want)
                    and np.array_equal(got[start + repeat:end], want[first:first + length])):
                offset, start = first, start + repeat
                silences.append((first, -repeat, "the server's monitor recorded the first %d frames twice: a sink "
                                                 "rewind rendered them again after the monitor had taken them"
                                 % repeat))
                break
    if offset is None:
        return ("%s: the first captured piece (%d frames at capture frame %d) is not the offline file from frame %d "
                "(or up to %d rewound frames later): %s"
                % (name, end - start, start, first, rewound,
                   first_difference(captured, offline, start, first, end - start))), [], summary
    late = late_runs(runs_text)
    at = offset + (end - start)
    for (previous_start, previous_end), (start, end) in zip(found, found[1:]):
        gap = start - previous_end
        # The offline file's own silence at this point, if any, and what the capture has beyond it.
        resume = at + int(np.argmax(want[at:] != 0)) if np.any(want[at:] != 0) else len(want)
        inserted = gap - (resume - at)
        length = end - start
        matches = resume + length <= len(want) and np.array_equal(got[start:end], want[resume:resume + length])
        if at in places and underruns_logged and not matches:
            # The end of an underrun makes the server drop what its sink had rendered of the stream meanwhile
            # (logged as rewound on the render queue): lost there, by the server, at most that many frames.
            dropped = [int(b) // FRAME_BYTES for b in RERENDERED.findall(server_log)]
            for lost in sorted(set(dropped)):
                if resume + lost + length <= len(want) and np.array_equal(got[start:end],
                                                                          want[resume + lost:resume + lost + length]):
                    silences.append((at, gap, "the program reported a server underrun there, and the server logged "
                                              "one and dropped the %d frames after it" % lost))
                    at = resume + lost + length
                    break
            else:
                return ("%s: after the underrun at offline frame %d the captured piece at capture frame %d is not the "
                        "offline file, nor with the server's dropped frames %s skipped" % (name, at, start, dropped)), \
                    silences, summary
            continue
        if inserted < 0:
            return "%s: %d frames lost at offline frame %d" % (name, -inserted, at), silences, summary
        if not matches:
            return ("%s: the captured piece at capture frame %d (%d frames) is not the offline file from frame %d: %s"
                    % (name, start, length, resume, first_difference(captured, offline, start, resume, length))), \
                silences, summary
        if inserted > 0:
            # The engine's frames count from its first queued frame, which is the offline file's frame 0: the
            # calls at 0 s act on the first block either way.
            if (at, inserted) in late:
                silences.append((at, inserted, "the engine reported it rendered those frames late there"))
            elif at in places and underruns_logged:
                silences.append((at, inserted, "the program reported a server underrun there, and the server logged "
                                               "one"))
            else:
                return ("%s: %d frames of silence inside the sound at offline frame %d: the engine reported no late "
                        "frames there and the program no server underrun there (underruns at frames %s, the server "
                        "logged %d)" % (name, inserted, at, places, underruns_logged)), silences, summary
        at = resume + length
    if at != last:
        return "%s: the capture ends at offline frame %d, the sound at %d" % (name, at, last), silences, summary
    return None, silences, summary


def play_and_judge(env, log, name, arguments, offline, path, extra_env=None, hold=False):
    """One play into the server: (failure or None, silences, summary or the program's output)."""
    played, captured, server_log = capture(env if not extra_env else dict(env, **extra_env), log, path,
                                           [TREKWOOD, *arguments, "--device", "pulse"], hold)
    counts = PLAYED.search(played.stdout)
    if played.returncode != 0 or not counts:
        return ("%s on the server: exit %d: %s%s" % (name, played.returncode, played.stdout, played.stderr)), [], None
    groups = counts.groups()
    return judge(name, offline, captured, (int(groups[0]), int(groups[1]), int(groups[2]), groups[3], int(groups[4]),
                                           groups[5]), server_log)


def sink_inputs(env):
    listed = subprocess.run(["pactl", "list", "short", "sink-inputs"], env=env, capture_output=True, text=True)
    return listed.stdout.strip()


def wait_for_stream(env, program, seconds=30):
    """Waits until the server has the program's stream, the program ended, or the time is up."""
    deadline = time.monotonic() + seconds
    while not sink_inputs(env) and program.poll() is None and time.monotonic() < deadline:
        time.sleep(0.05)


def fresh_server(folder):
    """A server of its own in an empty folder: (server, env)."""
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    server, env, _ = start_server(folder)
    return server, env


def stop_server(server):
    server.send_signal(signal.SIGCONT)
    server.kill()
    server.wait(timeout=10)


def loss(folder, name, arguments, how, cause):
    """A 60 s play whose server is killed or frozen once the stream plays: exit 4 within LOSS_BOUND, naming the
    cause in one line. Answers a failure or None."""
    server, env = fresh_server(folder)
    bound = LOSS_BOUND[how]
    program = None
    try:
        program = subprocess.Popen([TREKWOOD, *arguments, "--seconds", "60", "--device", "pulse"], env=env,
                                   stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                   text=True)
        wait_for_stream(env, program)
        time.sleep(1.0)
        if program.poll() is not None:
            out, err = program.communicate()
            return "%s, server %s: ended before the loss: exit %d: %s%s" % (name, how, program.returncode, out, err)
        server.send_signal(signal.SIGKILL if how == "killed" else signal.SIGSTOP)
        lost = time.monotonic()
        try:
            out, err = program.communicate(timeout=bound + 25)
        except subprocess.TimeoutExpired:
            program.kill()
            out, err = program.communicate()
            return "%s, server %s: still playing %.0f s after the loss" % (name, how, bound + 25)
        took = time.monotonic() - lost
        print("%s, server %s: exit %d after %.3f s: %s" % (name, how, program.returncode, took, err.strip()))
        if (program.returncode != 4 or took > bound or cause not in err or err.count("\n") != 1
                or "Played" in out):
            return ("%s, server %s: exit %d after %.3f s (expected 4 within %.1f s naming %r in one line): %s%s"
                    % (name, how, program.returncode, took, bound, cause, out, err))
        return None
    finally:
        end(program)
        stop_server(server)


def zero_length(folder, name, arguments):
    """A play of no length, the first on a fresh server: exit 0, "Played", nothing on stderr. Answers a failure or
    None."""
    server, env = fresh_server(folder)
    try:
        started = time.monotonic()
        try:
            done = subprocess.run([TREKWOOD, *arguments, "--seconds", "0", "--device", "pulse"], env=env,
                                  stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=PLAY_LIMIT)
        except subprocess.TimeoutExpired:
            return "%s of 0 s on a fresh server: still playing after %d s" % (name, PLAY_LIMIT)
        print("%s of 0 s on a fresh server: exit %d after %.2f s: %s" % (name, done.returncode,
                                                                        time.monotonic() - started,
                                                                        (done.stdout + done.stderr).strip()))
        if done.returncode != 0 or not done.stdout.startswith("Played 0.000 s") or done.stderr:
            return "%s of 0 s on a fresh server: exit %d: %s%s" % (name, done.returncode, done.stdout, done.stderr)
        return None
    finally:
        stop_server(server)


def main():
    folder = os.path.join(SCRATCH, "pulse")
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    server, env, log = start_server(folder)
    failures = []
    tone = ["sound", "tone", "--seconds", "1", "--frequency", "1000"]
    held = ["sound", "tone", "--seconds", "2", "--frequency", "1000"]
    # The README's example: a second of the bank's tone, which sounds to the file's last frame.
    render = ["sound", "render", "--bank", DEMO, "--action", "play_tone"]
    try:
        for name, arguments in (("tone", tone), ("render", render)):
            offline_path = os.path.join(folder, name + ".wav")
            made = subprocess.run([TREKWOOD, *arguments, "--out", offline_path], capture_output=True, text=True)
            if made.returncode != 0:
                failures.append("%s offline: exit %d: %s" % (name, made.returncode, made.stderr))
                continue
            offline = read_wav(offline_path)[3]
            if not np.any(offline[-1] != 0):
                failures.append("%s offline: the sound does not reach the file's last frame" % name)
            for attempt in range(1, ATTEMPTS + 1):
                path = os.path.join(folder, "%s.%d.raw" % (name, attempt))
                failure, silences, summary = play_and_judge(env, log, name, arguments, offline, path)
                print("%s, run %d: %s" % (name, attempt, summary or "no counts"))
                for at, frames, why in silences:
                    print("  %s at offline frame %d: %s" % ("%d frames of silence" % frames if frames > 0
                                                            else "%d frames repeated" % -frames, at, why))
                if failure:
                    failures.append("%s (the capture is kept in %s, the offline file in %s)"
                                    % (failure, path, offline_path))
                    break
                os.remove(path)
                if not silences:
                    print("  every captured frame is the offline file's, in order, none lost, to the file's end")
                    break
                if attempt == ATTEMPTS:
                    failures.append("%s: every one of %d runs had silence inside the sound" % (name, ATTEMPTS))
        # The program held still mid-play: the server runs dry; the gap is accepted only where the program says the
        # server underran.
        held_path = os.path.join(folder, "held.wav")
        subprocess.run([TREKWOOD, *held, "--out", held_path], capture_output=True, check=True)
        offline = read_wav(held_path)[3]
        for attempt in range(1, ATTEMPTS + 1):
            path = os.path.join(folder, "tone.held.%d.raw" % attempt)
            failure, silences, summary = play_and_judge(env, log, "tone held", held, offline, path, hold=True)
            print("tone held %.1f s, run %d: %s" % (HOLD, attempt, failure or summary))
            for at, frames, why in silences:
                print("  %d frames at offline frame %d: %s" % (frames, at, why))
            if failure:
                failures.append("%s (the capture is kept in %s)" % (failure, path))
                break
            os.remove(path)
            if any("server underrun" in why for _, _, why in silences):
                break
            if attempt == ATTEMPTS:
                failures.append("tone held: no run of %d showed the server's underrun" % ATTEMPTS)
        if SHIM:
            # Timing that always says the server's buffer is empty: the pulls run ahead of the device.
            offline = read_wav(os.path.join(folder, "tone.wav"))[3]
            asan = os.environ.get("ASAN_OPTIONS", "")
            failure, _, summary = play_and_judge(
                env, log, "tone paced wrong", tone, offline, os.path.join(folder, "tone.wrong.raw"),
                {"LD_PRELOAD": SHIM, "ASAN_OPTIONS": (asan + ":" if asan else "") + "verify_asan_link_order=0"})
            print("tone paced wrong on purpose: %s" % (failure or summary))
            if not failure or "pulled ahead of the device" not in failure:
                failures.append("a pace made wrong on purpose did not fail on frames pulled ahead: %s"
                                % (failure or summary))
    finally:
        server.terminate()
        try:
            server.wait(timeout=10)
        except subprocess.TimeoutExpired:
            server.kill()
    for name, arguments in (("tone", tone[:2]), ("render", render)):
        for _ in range(2):
            failure = zero_length(os.path.join(SCRATCH, "pulse_fresh"), name, arguments)
            if failure:
                failures.append(failure)
    for how, cause in (("killed", "the sound server's connection failed"), ("frozen", "stopped answering")):
        for name, arguments in (("tone", tone[:2]), ("render", render)):
            failure = loss(os.path.join(SCRATCH, "pulse_loss"), name, arguments, how, cause)
            if failure:
                failures.append(failure)
    for failure in failures:
        print("pulse_capture: " + failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""An independent float32 model of the engine's value shaping, for the engine's tests.

Written from the rules, not from the C++ code: numpy float32 arithmetic for curves, the quarter-sine table and
fades, and scipy.signal.lfilter (64-bit) for the tone filters. Reads one job from stdin, prints numbers one a line.

    table                     the step, its bits and the 128 entries
    segments                  lines "shape x0 y0 x1 y1 x": the curve segment's value at x
    fade                      first line "shape direction current target length lead start block frames
                              blocks"; prints every frame of every block
    tonefilter KIND BLOCK     a line of amounts (one per block), then a line of samples; prints the output
"""

import sys

import numpy as np
import scipy.signal

F = np.float32
HALF_PI = F(np.pi / 2)
PI = F(np.pi)
STEP = F((np.pi / 2) / 127)
TABLE = np.array([np.sin(np.float64(F(i) * STEP)) for i in range(128)], dtype=np.float32)
TABLE[0] = F(0)
TABLE[127] = F(1)

LINEAR, HOLD, FAST, SLOW, S_CURVE = 0x0DDEB8B3, 0xCB6AD5D8, 0x4F05152C, 0x40111A3E, 0x01C15B8A
EXPONENTIAL, SINE, QUARTER_SINE = 0x68F9EFB4, 0x9EFEB779, 0xD96EF33F


def quarter_sine(x):
    x = F(min(max(F(x), F(0)), HALF_PI))
    u = F(x / STEP)
    i = int(u)
    if i > 126:
        return F(1)
    return F(TABLE[i] + F(u - F(i)) * F(TABLE[i + 1] - TABLE[i]))


def signed_sine(x):
    x = F(x)
    if x > 0:
        return quarter_sine(x)
    if x < 0:
        return F(-quarter_sine(-x))
    return F(0)


def segment(shape, x0, y0, x1, y1, x):
    x0, y0, x1, y1, x = map(F, (x0, y0, x1, y1, x))
    if x0 == x1 or y0 == y1:
        return y0
    t = F(F(x - x0) / F(x1 - x0))
    dy = F(y1 - y0)
    if shape == LINEAR:
        return F(y0 + dy * t)
    if shape == HOLD:
        return y1
    if shape == FAST:
        return F(y0 + dy * quarter_sine(F(t * HALF_PI)))
    if shape == SLOW:
        return F(y1 - dy * quarter_sine(F(F(1) - t) * HALF_PI))
    if shape == S_CURVE:
        if t < F(0.5):
            return F(y0 + F(dy * F(0.5)) * F(F(1) - quarter_sine(F(F(1) - F(2) * t) * HALF_PI)))
        return F(y0 + dy * F(quarter_sine(F(F(2) * t - F(1)) * HALF_PI) + F(1)) * F(0.5))
    raise ValueError("unknown shape")


PHASE_RANGE = {LINEAR: (F(0), F(1)), EXPONENTIAL: (F(0), F(5)), SINE: (F(-HALF_PI), HALF_PI),
               QUARTER_SINE: (F(0), HALF_PI)}


def fade(shape, rising, current, target, length, lead, start, block, blocks):
    """Every frame of blocks blocks of a fade whose ramp starts at frame start of the first block's ramp."""
    current, target = F(current), F(target)
    frames = max(length, 1)
    if rising:
        start_value, offset, end_value = F(0), current, F(target - current)
        phase = {LINEAR: F(0), EXPONENTIAL: F(5), SINE: F(-HALF_PI), QUARTER_SINE: F(0)}[shape]
        slope = {LINEAR: F(F(end_value - start_value) / F(frames)), EXPONENTIAL: F(F(-5) / F(frames)),
                 SINE: F(PI / F(frames)), QUARTER_SINE: F(HALF_PI / F(frames))}[shape]
    else:
        start_value, offset, end_value = current, F(0), target
        phase = {LINEAR: current, EXPONENTIAL: F(0), SINE: HALF_PI, QUARTER_SINE: HALF_PI}[shape]
        slope = {LINEAR: F(F(end_value - start_value) / F(frames)), EXPONENTIAL: F(F(5) / F(frames)),
                 SINE: F(-PI / F(frames)), QUARTER_SINE: F(-HALF_PI / F(frames))}[shape]
    low, high = PHASE_RANGE[shape]

    def level(p):
        if shape == LINEAR:
            return F(min(max(F(p + offset), F(0)), F(1)))
        if shape == EXPONENTIAL:
            c = F(1) if p <= 0 else (F(0) if p >= 5 else F(np.power(F(2.7182817), F(-p), dtype=np.float32)))
        elif shape == SINE:
            c = F(F(signed_sine(p) + F(1)) * F(0.5))
        else:
            c = quarter_sine(p)
        lower = min(start_value, end_value)
        return F(min(max(F(F(offset + lower) + F(abs(F(end_value - start_value)) * c)), F(0)), F(1)))

    start_frame, end_frame = start, start + length - 1
    begin, end = -1, -1
    out = []
    for _ in range(blocks):
        begin = start_frame if begin == -1 else end + 1
        values = []
        if begin <= end_frame:
            end = min(end_frame, begin + block - lead - 1) if end == -1 else min(end_frame, end + block)
            first = lead if begin == start_frame else 0
            values = [F(offset + start_value)] * first
            for _ in range(end - begin + 1):
                phase = F(min(max(F(phase + slope), low), high))
                values.append(level(phase))
        values += [F(offset + end_value)] * (block - len(values))
        out += values[:block]
    return out


def tone_filter(kind, block, amounts, samples):
    """Two cascaded first-order sections per block with that block's 32-bit coefficient; each section's last
    input and output carry over as its state under the next block's coefficient."""
    out = []
    last_in = [0.0, 0.0]
    last_out = [0.0, 0.0]
    for index, amount in enumerate(amounts):
        signal = np.asarray(samples[index * block:(index + 1) * block], dtype=np.float64)
        amount = F(amount)
        if kind == "lowpass":
            c = float(F(F(amount / F(-100)) + F(1)))
            b, a = [c], [1.0, -(1.0 - c)]
        else:
            c = float(F(F(F(100) - amount) / F(100)))
            b, a = [c, -c], [1.0, -c]
        for stage in range(2):
            if kind == "lowpass":
                zi = [(1.0 - c) * last_out[stage]]
            else:
                zi = [c * (last_out[stage] - last_in[stage])]
            result, _ = scipy.signal.lfilter(b, a, signal, zi=zi)
            last_in[stage] = float(signal[-1])
            last_out[stage] = float(result[-1])
            signal = result
        out += list(signal)
    return out


def main(arguments):
    job = arguments[0]
    lines = sys.stdin.read().splitlines()
    if job == "table":
        print("%.9g" % STEP)
        print("%08x" % np.frombuffer(STEP.tobytes(), dtype=np.uint32)[0])
        for value in TABLE:
            print("%.9g" % value)
    elif job == "segments":
        for line in lines:
            fields = line.split()
            print("%.9g" % segment(int(fields[0], 16), *map(float, fields[1:])))
    elif job == "fade":
        fields = lines[0].split()
        values = fade(int(fields[0], 16), fields[1] == "rising", float(fields[2]), float(fields[3]),
                      int(fields[4]), int(fields[5]), int(fields[6]), int(fields[7]), int(fields[8]))
        for value in values:
            print("%.9g" % value)
    elif job == "tonefilter":
        amounts = [float(v) for v in lines[0].split()]
        samples = [float(v) for v in lines[1].split()]
        for value in tone_filter(arguments[1], int(arguments[2]), amounts, samples):
            print("%.9g" % value)
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

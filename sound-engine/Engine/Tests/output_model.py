#!/usr/bin/env python3
"""An independent double-precision model of the output's pan law and of linear-interpolation resampling.

Written from the rules, not from the C++ code. Reads one job from stdin, prints numbers one a line.

    pan           lines "kind x y z spread to_speakers focus": kind mono51 (six rows of one column), stereo51
                  (six rows of two columns) or stereo2 (two rows of two columns), row-major; prints every gain
    interp STEP QUANTISED COUNT
                  a line of samples; prints numpy.interp of them at k * STEP for k < COUNT, the step first cut to
                  16.16 fixed point when QUANTISED is 1
    peak RATE     a line of samples at RATE Hz; prints the frequency of the strongest bin of their Hann-windowed
                  spectrum (numpy.fft.rfft)
"""

import math
import sys

import numpy as np

TWO_PI = 2 * math.pi
RAD = math.pi / 180

# start, peak, width, height, full-spread height, spread threshold (degrees)
STEREO = {0: (5e-6, 180, 360, 1, 1, 0), 1: (180, 360, 360, 1, 1, 0)}
SURROUND = {
    0: (60, 120, 140, 1, 1, 0),
    1: (340, 420, 140, 1, 1, 0),
    4: (120, 200, 220, 1, 0.6363636, 80),
    5: (200, 340, 220, 1, 0.6363636, 80),
}


def window_area(window, angle, arc):
    """Area of a triangular window over the arc [angle - arc/2, angle + arc/2], found numerically."""
    start, peak, width, height, full, threshold = window
    s, p, e = start * RAD, peak * RAD, (start + width) * RAD
    h = height
    if height != full and threshold * RAD < arc:
        h = height + (arc - threshold * RAD) * (full - height) / (TWO_PI - threshold * RAD)

    def tri(u):
        u = np.mod(u - s, TWO_PI) + s
        return np.where(u < p, h * (u - s) / (p - s), np.where(u < e, h * (e - u) / (e - p), 0.0))

    # The window is piecewise linear: integrate exactly by splitting at its corners.
    lo, hi = angle - arc / 2, angle + arc / 2
    cuts = [lo, hi]
    for corner in (s, p, e):
        for turn in range(-3, 4):
            c = corner + turn * TWO_PI
            if lo < c < hi:
                cuts.append(c)
    cuts = sorted(cuts)
    total = 0.0
    for a, b in zip(cuts, cuts[1:]):
        mid = (a + b) / 2
        total += tri(mid) * (b - a)  # linear on each piece: the midpoint rule is exact
    return float(total)


def angle_of(x, z):
    return math.atan2(-z, x) % TWO_PI


def rotate(x, z, r):
    return x * math.cos(r) + z * math.sin(r), z * math.cos(r) - x * math.sin(r)


def elevation(x, y, z):
    length = math.sqrt(x * x + y * y + z * z)
    return abs(y / length) if length > 0 else 0.0


def blend(gains, e):
    if e == 0:
        return gains
    n = len(gains)
    s1, s2 = sum(gains), sum(g * g for g in gains)
    lin = (1 - e) * s1
    t = (math.sqrt(max(0.0, lin * lin - n * e * (e - 2) * s2)) - lin) / n
    return [g * (1 - e) + t for g in gains]


def unit(gains):
    n = math.sqrt(sum(g * g for g in gains))
    return [g / n for g in gains]


def focus(g, amount):
    if amount <= 0:
        return g
    big, small = (0, 1) if g[0] >= g[1] else (1, 0)
    mn, mx = g[small], g[big]
    if mn <= 0:
        return g
    f = amount / 100
    centre = math.sqrt(2 * mn * mn * f)
    k = math.sqrt(1 - f) if f < 1 else 0.0
    g[small] = mn * k
    v = (mn * mn * (1 - k * k) - centre * centre) / (mx * mx) + 1
    g[big] = mx * math.sqrt(v) if v > 0 else 0.0
    g[2] = centre
    return g


def mono51(x, y, z, spread, fc):
    arc = TWO_PI if (x, y, z) == (0, 0, 0) else spread
    arc = min(max(arc, 1e-5), TWO_PI)
    angle = angle_of(x, z) if (x, z) != (0, 0) else math.pi / 2
    g = [0.0] * 6
    for key, window in SURROUND.items():
        g[key] = window_area(window, angle, arc) if (x, z) != (0, 0) else window_area(window, arc / 2, arc)
    ring = blend([g[0], g[1], g[4], g[5]], elevation(x, y, z))
    g[0], g[1], g[4], g[5] = ring
    return unit(focus(g, fc))


def stereo2(x, y, z, spread, to_speakers):
    fx, fz = (x, z) if (x, z) != (0, 0) else (0.0, -1e-5)
    if to_speakers:
        theta = math.atan2(-fz, fx)
        r0 = (math.pi - theta) * spread / TWO_PI if theta >= 0 else -(theta + math.pi) * spread / TWO_PI
        r1 = theta * spread / -TWO_PI
    else:
        r0, r1 = spread / 4, -spread / 4
    columns = []
    for r in (r0, r1):
        rx, rz = rotate(fx, fz, r)
        g = [window_area(STEREO[k], angle_of(rx, rz), 5e-6) for k in (0, 1)]
        e = elevation(x, y, z)
        if to_speakers and spread != 0 and e != 0:
            q = 10 ** (spread - TWO_PI)
            e = e * (1 - q) / (1 + q)
        columns.append(unit(blend(g, e)))
    return [columns[0][0], columns[1][0], columns[0][1], columns[1][1]]


def stereo51(x, y, z, spread, fc):
    half = math.pi if (x, y, z) == (0, 0, 0) else spread / 2
    half = min(max(half, 5e-6), math.pi)
    columns = []
    for turn in (half / 2, -half / 2):
        rx, rz = rotate(x, z, turn)
        g = [0.0] * 6
        for key, window in SURROUND.items():
            g[key] = window_area(window, angle_of(rx, rz) if (rx, rz) != (0, 0) else math.pi / 2, half) \
                if (rx, rz) != (0, 0) else window_area(window, half / 2, half)
        ring = blend([g[0], g[1], g[4], g[5]], elevation(x, y, z))
        g[0], g[1], g[4], g[5] = ring
        columns.append(unit(focus(g, fc)))
    return [columns[c][r] for r in range(6) for c in range(2)]


def pan_job():
    for line in sys.stdin:
        parts = line.split()
        if not parts:
            continue
        kind = parts[0]
        x, y, z, spread, to_speakers, fc = (float(v) for v in parts[1:7])
        if kind == "mono51":
            gains = mono51(x, y, z, spread, fc)
        elif kind == "stereo51":
            gains = stereo51(x, y, z, spread, fc)
        else:
            gains = stereo2(x, y, z, spread, to_speakers != 0)
        for g in gains:
            print(repr(g))


def interp_job(step, quantised, count):
    samples = np.array([float(v) for v in sys.stdin.read().split()], dtype=np.float64)
    if quantised:
        step = math.trunc(np.float32(step) * 65536) / 65536
    positions = np.arange(count, dtype=np.float64) * step
    for value in np.interp(positions, np.arange(len(samples), dtype=np.float64), samples):
        print(repr(float(value)))


def peak_job(rate):
    samples = np.array([float(v) for v in sys.stdin.read().split()], dtype=np.float64)
    spectrum = np.abs(np.fft.rfft(samples * np.hanning(len(samples))))
    print(repr(float(np.argmax(spectrum) * rate / len(samples))))


if __name__ == "__main__":
    if sys.argv[1] == "pan":
        pan_job()
    elif sys.argv[1] == "interp":
        interp_job(float(sys.argv[2]), sys.argv[3] == "1", int(sys.argv[4]))
    elif sys.argv[1] == "peak":
        peak_job(float(sys.argv[2]))
    else:
        sys.exit("unknown job " + sys.argv[1])

#!/usr/bin/env python3
"""An independent model of the reverb's units, for the engine's tests.

Written from the rules, not from the C++ code: numpy float32 arithmetic for the lengths, gains and taps, scipy's
lfilter for the filters, and a float64 simulation of the late network for its decay. Prints numbers one a line.

    primes TARGET...          the lengths a fresh prime set hands out for the targets in turn
    line SECONDS DECAY        D, A, loop length and decay gain of one late line, fresh prime set
    late ROOM LINES DECAY     per line D, A and decay gain (fresh set), then shortest path and length ratio
    early ROOM N SPACING WINDOW      taps, gains and windowed gains of N direct reflections
    diffuse ROOM N SPACING    taps of N diffuse reflections
    step ROOM FRAMES R        the reflection step before depth scaling
    lfilter KIND F            stdin samples through the one-pole KIND (lowpass, highpass) or allpass (F = gain,
                              length 1) with 32-bit coefficients; prints the output
    t30 ROOM LINES DECAY DAMPING SECONDS    a unit impulse on every line of a float64 network; prints T30
"""

import math
import sys

import numpy as np
import scipy.signal

F = np.float32
RATE = 44100
SPEED = F(343.3)
TWO_PI = F(6.2831855)


def primes(count):
    found = []
    n = 2
    while len(found) < count:
        if all(n % p for p in found if p * p <= n):
            found.append(n)
        n += 1
    return found


PRIMES = primes(512)


def ipow(base, exponent):
    value = base
    for _ in range(1, exponent):
        value = (value * base) & 0xFFFFFFFF
    return value


class PrimeSet:
    def __init__(self, tolerance=F(0.05)):
        self.used = set()
        self.tolerance = F(tolerance)

    def choose(self, target):
        target = F(target)
        for p in PRIMES:
            if F(p) >= target and p not in self.used:
                self.used.add(p)
                return p
        log_target = F(np.log(target))
        best, best_exp, best_dist = 1, 0, F(3.4028235e38)
        for p in PRIMES[1:-1]:
            e = int(F(log_target / F(np.log(F(p)))))
            for exp in (max(e, 0), max(e, 0) + 1):
                length = ipow(p, exp)
                dist = F(abs(F(length) - target))
                if dist < best_dist and p not in self.used:
                    best, best_exp, best_dist = p, exp, dist
                if F(dist / target) < self.tolerance and p not in self.used:
                    self.used.add(p)
                    return length
        if best in self.used:
            return None
        self.used.add(best)
        return ipow(best, best_exp)


def line_lengths(primes_set, seconds):
    seconds = F(seconds)
    first = primes_set.choose(F(F(F(seconds * F(7)) * F(0.125)) * F(RATE)))
    rest = F(seconds - F(F(first) / F(RATE)))
    while rest < seconds:
        found = primes_set.choose(F(rest * F(RATE)))
        if found is not None:
            return first - 1, found
        rest = F(rest + F(F(1) / F(RATE)))
    return None


def decay_gain(decay, loop):
    return F(np.power(F(10), F(F(-3) / F(F(F(decay) / F(loop)) * F(RATE)))))


def late_times(room, lines):
    room = F(room)
    shortest = F(F(F(0.5208333) * room) + F(12.916667))
    ratio = F(F(F(F(-0.02) * shortest) + F(2.3)) * F(1.4142135))
    longest = F(shortest * ratio)
    t0, t1 = F(shortest / SPEED), F(longest / SPEED)
    q = F(t1 / t0)
    times = [F(t0 * F(np.power(q, F(F(i) / F(lines - 1))))) for i in range(lines)]
    return shortest, ratio, times


def late_lines(room, lines):
    shortest, ratio, times = late_times(room, lines)
    primes_set = PrimeSet()
    return shortest, ratio, [line_lengths(primes_set, t) for t in times]


def early(room, n, spacing, window):
    room, spacing, window = F(room), F(spacing), F(window)
    dist = [F(F(2) * F(F(0.1) * room))]
    if n >= 2:
        k = F(room / F(F(np.log(F(n))) / F(n - 1)))
        for i in range(1, n):
            dist.append(F(dist[0] + F(F(k * F(np.log(F(i + 1)))) * spacing)))
    taps = [int(F(F(d / SPEED) * F(RATE))) for d in dist]
    gains = [F(F(45) / F(dist[0] + F(50)))]
    for i in range(n - 1):
        gains.append(F(F(gains[i] * dist[i]) / dist[i + 1]))
    windowed = []
    for d, g in zip(dist, gains):
        t = F(d / SPEED)
        windowed.append(F(F(np.cos(F(F(t * F(np.pi / 2)) / window))) * g) if window > t else F(0))
    return taps, gains, windowed


def diffuse(room, n, spacing):
    room, spacing = F(room), F(spacing)
    logs = [F(np.log(F(j + 2))) for j in range(n)]
    k = F(room / F(logs[-1] / F(n)))
    return [int(F(F(F(F(k * l) * spacing) / SPEED) * F(RATE))) for l in logs]


def lowpass_k(f):
    c = F(F(2) - F(np.cos(F(TWO_PI * F(f)))))
    return F(F(F(np.sqrt(F(F(c * c) - F(1)))) + F(1)) - c)


def lfilter_job(kind, value):
    x = np.array([float(line) for line in sys.stdin if line.strip()], dtype=np.float64)
    if kind == "lowpass":
        k = float(lowpass_k(value))
        y = scipy.signal.lfilter([k], [1.0, -(1.0 - k)], x)
    elif kind == "highpass":
        a = float(F(F(1) / F(F(TWO_PI * F(value)) + F(1))))
        y = scipy.signal.lfilter([a, -a], [1.0, -a], x)
    else:
        g = float(F(value))
        y = scipy.signal.lfilter([g, 1.0], [1.0, g], x)
    for v in y:
        print("%.9g" % v)


def mixing_matrix(n, amount):
    a = float(F(amount) ** 3)
    if n == 2:
        b = 1 - 0.29289323 * a
        c = math.sqrt(max(0.0, 1 - b * b))
        return np.array([[b, c], [-c, b]])
    if n == 3:
        s = 0.5 * a
        q = s * s
        d = 1 + 3 * q
        return np.array([[(1 - q) / d, 2 * (q - s) / d, 2 * (s + q) / d],
                         [2 * (s + q) / d, (1 - q) / d, 2 * (q - s) / d],
                         [2 * (q - s) / d, 2 * (s + q) / d, (1 - q) / d]])
    b = 1 - 0.5 * a
    c = math.sqrt((1 - b * b) / 3)
    return np.array([[b, c, -c, c], [-c, b, c, c], [c, -c, b, c], [-c, -c, -c, b]])


def t30_of(energy):
    """2 x the time between -5 and -35 dB of the backward-integrated energy."""
    integral = np.cumsum(energy[::-1])[::-1]
    level = 10 * np.log10(np.maximum(integral / integral[0], 1e-30))
    first = np.argmax(level <= -5.0)
    last = np.argmax(level <= -35.0)
    return 2.0 * (last - first) / RATE


def late_t30(room, lines, decay, damping, seconds):
    """The T30 of a unit impulse on every line of the network, late gain 1."""
    _, _, pairs = late_lines(room, lines)
    k = float(lowpass_k(F(damping) / F(RATE)))
    matrix = mixing_matrix(lines, 1.0)
    delays = [np.zeros(d) for d, _ in pairs]
    passes = [np.zeros(a) for _, a in pairs]
    gains = [float(decay_gain(decay, d + a + 1)) for d, a in pairs]
    at = [0] * lines
    ap = [0] * lines
    state = [0.0] * lines
    held = [0.0] * lines
    scale = math.sqrt(1.0 / lines)
    frames = int(seconds * RATE)
    energy = np.zeros(frames)
    for frame in range(frames):
        x = scale if frame == 0 else 0.0
        outputs = held[:]
        energy[frame] = sum(v * v for v in outputs)
        feedback = matrix @ np.array(outputs)
        for i in range(lines):
            d = delays[i][at[i]]
            state[i] += k * (d - state[i])
            ad = passes[i][ap[i]]
            v = state[i] - 0.5 * ad
            passes[i][ap[i]] = v
            ap[i] = (ap[i] + 1) % len(passes[i])
            held[i] = gains[i] * (ad + 0.5 * v)
            delays[i][at[i]] = feedback[i] + x
            at[i] = (at[i] + 1) % len(delays[i])
    return t30_of(energy)


def main():
    job, args = sys.argv[1], sys.argv[2:]
    out = []
    if job == "primes":
        primes_set = PrimeSet()
        out = [primes_set.choose(float(t)) for t in args]
    elif job == "line":
        d, a = line_lengths(PrimeSet(), float(args[0]))
        out = [d, a, d + a + 1, decay_gain(float(args[1]), d + a + 1)]
    elif job == "late":
        shortest, ratio, pairs = late_lines(float(args[0]), int(args[1]))
        for d, a in pairs:
            out += [d, a, decay_gain(float(args[2]), d + a + 1)]
        out += [shortest, ratio]
    elif job == "early":
        taps, gains, windowed = early(float(args[0]), int(args[1]), float(args[2]), float(args[3]))
        out = taps + gains + windowed
    elif job == "diffuse":
        out = diffuse(float(args[0]), int(args[1]), float(args[2]))
    elif job == "step":
        room, frames, r = F(args[0]), F(args[1]), F(args[2])
        out = [F(F(F(np.pi) / F(F(F(r * room) / SPEED) * F(RATE))) * frames)]
    elif job == "lfilter":
        lfilter_job(args[0], float(args[1]))
    elif job == "t30":
        out = [late_t30(float(args[0]), int(args[1]), float(args[2]), float(args[3]), float(args[4]))]
    else:
        sys.exit("unknown job " + job)
    for v in out:
        print("%.9g" % v)


if __name__ == "__main__":
    main()

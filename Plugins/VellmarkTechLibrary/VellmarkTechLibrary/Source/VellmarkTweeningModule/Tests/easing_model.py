"""An independent model of the easing curves: every step rounded to float32 (numpy), the transcendental steps done
by the C library's float functions through ctypes.

Usage: easing_model.py TABLE
TABLE has one line per sample: "<curve> <type> <parameters...> <t bits> <result bits>", the bits as 8 hex digits
of the float32. Prints each sample that differs by more than 2 ulp (or is NaN on one side only) and exits 1 then.
"""
import ctypes
import struct
import sys

import numpy as np

libm = ctypes.CDLL('libm.so.6')
for name, arity in (('powf', 2), ('sinf', 1), ('cosf', 1), ('exp2f', 1), ('asinf', 1), ('sqrtf', 1), ('floorf', 1)):
    fn = getattr(libm, name)
    fn.restype = ctypes.c_float
    fn.argtypes = [ctypes.c_float] * arity

F = np.float32


def c(fn, *args):
    return F(getattr(libm, fn)(*[float(a) for a in args]))


HALF_PI = F(1.5707964)
TWO_PI = F(6.2831855)


def exponential(kind, t, e):
    if kind == 0:
        return c('powf', t, e)
    if kind == 1:
        return F(1) - c('powf', F(1) - t, e)
    if kind == 2:
        if t < F(0.5):
            return F(0.5) * c('powf', F(2) * t, e)
        return F(0.5) * (F(1) - c('powf', F(1) - (F(2) * t - F(1)), e)) + F(0.5)
    return t


def sinusoidal(kind, t):
    if kind == 0:
        return F(1) - c('cosf', HALF_PI * t)
    if kind == 1:
        return c('sinf', HALF_PI * t)
    if kind == 2:
        if t < F(0.5):
            return F(0.5) * (F(1) - c('cosf', HALF_PI * (F(2) * t)))
        return F(0.5) * c('sinf', HALF_PI * (F(2) * t - F(1))) + F(0.5)
    return t


def circular(kind, t):
    if kind == 0:
        return F(1) - c('sqrtf', F(1) - t * t)
    if kind == 1:
        u = t - F(1)
        return c('sqrtf', F(1) - u * u)
    if kind == 2:
        if t < F(0.5):
            k = F(2) * t
            return F(0.5) * (F(1) - c('sqrtf', F(1) - k * k))
        k = F(2) * t - F(2)
        return F(0.5) * c('sqrtf', F(1) - k * k) + F(0.5)
    return t


def back(kind, t, a):
    if kind == 0:
        return t * t * ((a + F(1)) * t - a)
    if kind == 1:
        u = t - F(1)
        return u * u * ((a + F(1)) * u + a) + F(1)
    if kind == 2:
        k = F(2) * t
        if k < F(1):
            return F(0.7625) * k * k * (k * (a + F(0.6557377)) - a)
        d = k - F(2)
        return F(0.7625) * d * d * (d * (a + F(0.6557377)) + a) + F(1)
    return t


def bounce_out(x):
    if x < F(0.36363637):
        return F(7.5625) * x * x
    if x < F(0.72727275):
        d = x - F(0.54545456)
        return F(7.5625) * d * d + F(0.75)
    if x < F(0.90909094):
        d = x - F(0.8181818)
        return F(7.5625) * d * d + F(0.9375)
    d = x - F(0.95454544)
    return F(7.5625) * d * d + F(0.984375)


def bounce(kind, t):
    if kind == 0:
        return F(1) - bounce_out(F(1) - t)
    if kind == 1:
        return bounce_out(t)
    if kind == 2:
        if t < F(0.5):
            return F(0.5) * (F(1) - bounce_out(F(1) - F(2) * t))
        return F(0.5) * bounce_out(F(2) * t - F(1)) + F(0.5)
    return t


def phase_shift(a, p):
    k = min(max(F(1) / a, F(-1)), F(1))
    return p / TWO_PI * c('asinf', k)


def elastic(kind, t, a, p):
    s = phase_shift(a, p)
    if kind == 0:
        u = t - F(1)
        return -a * c('exp2f', F(10) * u) * c('sinf', (u - s) * TWO_PI / p)
    if kind == 1:
        return a * c('exp2f', F(-10) * t) * c('sinf', (t - s) * TWO_PI / p) + F(1)
    if kind == 2:
        e = F(2) * t - F(1)
        if F(2) * t < F(1):
            return F(-0.5) * a * c('exp2f', F(10) * e) * c('sinf', (e - s) * TWO_PI / p)
        return F(0.5) * a * c('exp2f', F(-10) * e) * c('sinf', (e - s) * TWO_PI / p) + F(1)
    return t


def step(n, t):
    if n < 2 or t <= F(0):
        return F(0)
    if t >= F(1):
        return F(1)
    return c('floorf', F(n) * t) / F(n - 1)


def bits_to_float(text):
    return F(struct.unpack('<f', struct.pack('<I', int(text, 16)))[0])


def ordered(value):
    # Float32 bits as a monotonic integer, so that ulp distances are differences.
    i = struct.unpack('<i', struct.pack('<f', float(value)))[0]
    return i if i >= 0 else -(i & 0x7FFFFFFF)


def main():
    failures = 0
    samples = 0
    with np.errstate(all='ignore'):
        for line in open(sys.argv[1]):
            parts = line.split()
            curve, kind = parts[0], int(parts[1])
            params = [bits_to_float(p) for p in parts[2:-2]]
            t, got = bits_to_float(parts[-2]), bits_to_float(parts[-1])
            if curve == 'exponential':
                want = exponential(kind, t, params[0])
            elif curve == 'sinusoidal':
                want = sinusoidal(kind, t)
            elif curve == 'circular':
                want = circular(kind, t)
            elif curve == 'back':
                want = back(kind, t, params[0])
            elif curve == 'bounce':
                want = bounce(kind, t)
            elif curve == 'elastic':
                want = elastic(kind, t, params[0], params[1])
            elif curve == 'step':
                want = step(int(params[0]), t)
            else:
                raise SystemExit('unknown curve ' + curve)
            want = F(want)
            samples += 1
            if np.isnan(want) or np.isnan(got):
                bad = np.isnan(want) != np.isnan(got)
            else:
                bad = abs(ordered(want) - ordered(got)) > 2
            if bad:
                failures += 1
                print('%s type %d %s t=%r: ours %r, model %r' % (curve, kind, [float(p) for p in params], float(t),
                                                                float(got), float(want)))
    print('%d samples, %d beyond 2 ulp' % (samples, failures))
    sys.exit(1 if failures or samples == 0 else 0)


main()

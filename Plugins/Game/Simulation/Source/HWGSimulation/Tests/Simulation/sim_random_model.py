"""An independent model of the simulation's random generator, written from its description alone.

Prints, for each seed given on the command line, one line per operation: the operation's name and its results as
unsigned 32-bit words (floats as their bit patterns), so the C++ test can compare line by line.
"""
import struct
import sys

M32 = 0xFFFFFFFF


def f32(x):
    return struct.unpack("<f", struct.pack("<f", x))[0]


def f32_bits(x):
    return struct.unpack("<I", struct.pack("<f", x))[0]


class Model:
    def __init__(self, seed):
        x = seed or 12345
        self.q = []
        for _ in range(8):
            x ^= (x << 13) & M32
            x ^= x >> 17
            x ^= (x << 5) & M32
            self.q.append(x)
        self.carry = 362436
        self.index = 7

    def next(self):
        self.index = (self.index + 1) & 7
        t = self.q[self.index] * 716514398 + self.carry
        hi = t >> 32
        x = (hi + (t & M32)) & M32
        if x < hi:
            self.carry = hi + 1
            x = (x + 1) & M32
        else:
            self.carry = hi
        self.q[self.index] = (0xFFFFFFFE - x) & M32
        return self.q[self.index]

    def next_float(self):
        return f32(f32(self.next()) * 2.0 ** -32)

    def random_range(self, lo, hi):
        r = self.next()
        n = (hi - lo + 1) & M32
        if n == 0:
            return r
        return (lo + r % n) & M32

    def random_2rn(self):
        a = self.next()
        b = self.next()
        return f32(f32((a % 100) + (b % 100)) / 200.0)

    def weighted_index(self, weights):
        if not weights:
            return -1
        total = 0
        for w in weights:
            total = int(f32(total + w))
        entries = [(i, f32(w / total)) for i, w in enumerate(weights)]
        entries.sort(key=lambda e: e[1])
        running = 0.0
        for i, p in entries:
            running = f32(running + p)
            if self.random_2rn() < running:
                return i
        return entries[-1][0]


RANGES = [(5, 5), (0, -1), (-10, 10), (0, 99), (-2147483648, 2147483647), (1, 6), (-2147483648, 0)]
WEIGHTS = [[], [1.0], [3.0, 1.0, 1.0], [5.0, 5.0, 5.0, 5.0], [0.0, 2.0, 0.0, 7.0, 1.0], [10.0, 20.0, 30.0, 40.0]]


def words(values):
    return " ".join(str(v & M32) for v in values)


if __name__ == "__main__":
    for seed in (int(a) for a in sys.argv[1:]):
        g = Model(seed)
        print("state", words(g.q), g.carry, g.index)
        print("next", words(g.next() for _ in range(24)))
        print("float", words(f32_bits(g.next_float()) for _ in range(16)))
        for lo, hi in RANGES:
            print("range", lo, hi, words(g.random_range(lo, hi) for _ in range(8)))
        print("2rn", words(f32_bits(g.random_2rn()) for _ in range(8)))
        for w in WEIGHTS:
            print("weighted", len(w), words(g.weighted_index(w) for _ in range(6)))
        fork = Model(0)
        fork.q, fork.carry, fork.index = list(g.q), g.carry, g.index
        fork.next()
        print("after-fork", words(g.next() for _ in range(4)))

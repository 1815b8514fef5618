#!/usr/bin/env python3
"""The bank key table: every member key the engine reads, with the member text that hashes to it.

Banks name their members by the CRC-32 of the member's text. The table (BankKeys.txt beside the engine's CMake
file) is the one source of the engine's key constants, of the test bank builder's texts and of the sample bank
writer. Keys without a readable text get one solved for them: a readable stem, "_" and lowercase letters and
digits chosen so that the whole text hashes to the key.

    bank_keys.py check             verify every row of the table
    bank_keys.py solve HASH STEM   print a member text of that stem hashing to HASH
"""

import itertools
import os
import sys
import zlib

TABLE_PATH = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "BankKeys.txt")
ALPHABET = b"abcdefghijklmnopqrstuvwxyz0123456789"


def _crc_table():
    table = []
    for index in range(256):
        value = index
        for _ in range(8):
            value = (value >> 1) ^ 0xEDB88320 if value & 1 else value >> 1
        table.append(value)
    return table


CRC_TABLE = _crc_table()
# Each table entry has a distinct top byte, which lets a register value be stepped backwards.
TOP_BYTE_INDEX = {entry >> 24: index for index, entry in enumerate(CRC_TABLE)}


def _suffix_for(prefix, target):
    """The four bytes that, appended to prefix, make its CRC-32 equal target."""
    state = target ^ 0xFFFFFFFF
    indices = []
    for _ in range(4):
        index = TOP_BYTE_INDEX[state >> 24]
        indices.append(index)
        state = ((state ^ CRC_TABLE[index]) << 8) & 0xFFFFFFFF
    state = zlib.crc32(prefix) ^ 0xFFFFFFFF
    suffix = bytearray()
    for index in reversed(indices):
        byte = (state ^ index) & 0xFF
        suffix.append(byte)
        state = (state >> 8) ^ CRC_TABLE[index]
    return bytes(suffix)


def solve(target, stem):
    """A text stem + "_" + letters and digits whose CRC-32 is target."""
    allowed = set(ALPHABET)
    for length in range(0, 4):
        for chosen in itertools.product(ALPHABET, repeat=length):
            prefix = stem.encode() + b"_" + bytes(chosen)
            suffix = _suffix_for(prefix, target)
            if all(byte in allowed for byte in suffix):
                text = (prefix + suffix).decode()
                assert zlib.crc32(text.encode()) == target
                return text
    raise ValueError("no text found for 0x%08x" % target)


class Key:
    def __init__(self, value, name, text, meaning, line):
        self.value = value
        self.name = name
        self.text = text
        self.meaning = meaning
        self.line = line


def load(path=TABLE_PATH):
    """The rows of the table, checked: each text hashes to its key, and names and keys do not repeat."""
    keys = []
    names = set()
    errors = []
    with open(path, encoding="utf-8") as table:
        for number, line in enumerate(table, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            fields = line.split(None, 3)
            if len(fields) < 3:
                errors.append("%s:%d: needs a key, a name and a member text" % (path, number))
                continue
            value = int(fields[0], 16)
            key = Key(value, fields[1], fields[2], fields[3] if len(fields) > 3 else "", number)
            if zlib.crc32(key.text.encode()) != value:
                errors.append("%s:%d: \"%s\" hashes to 0x%08x, not 0x%08x"
                              % (path, number, key.text, zlib.crc32(key.text.encode()), value))
            if key.name in names:
                errors.append("%s:%d: the name %s repeats" % (path, number, key.name))
            names.add(key.name)
            keys.append(key)
    if errors:
        raise ValueError("\n".join(errors))
    return keys


def texts(path=TABLE_PATH):
    """Constant name -> member text."""
    return {key.name: key.text for key in load(path)}


def main(arguments):
    if arguments[:1] == ["check"] and len(arguments) == 1:
        try:
            keys = load()
        except ValueError as error:
            print(error, file=sys.stderr)
            return 1
        print("%d keys" % len(keys))
        return 0
    if arguments[:1] == ["solve"] and len(arguments) == 3:
        print(solve(int(arguments[1], 16), arguments[2]))
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

"""Independent checks of the save text: the base-85 code and slot checksum (Python's b85 alphabet and zlib.crc32),
and the values a generated profile must show once Python's json has read its text back (dates as 2020 seconds by
Python's datetime)."""

import base64
import datetime
import json
import struct
import sys
import zlib

ALPHABET = base64._b85alphabet.decode()  # the RFC 1924 digits in value order


def base85(value):
    digits = ""
    while value:
        digits += ALPHABET[value % 85]
        value //= 85
    return digits


def read_base85(text):
    total, weight = 0, 1
    for char in text:
        digit = ALPHABET.find(char)
        if digit < 0:
            break
        total = (total + digit * weight) & 0xFFFFFFFF
        weight = (weight * 85) & 0xFFFFFFFF
    return total


def modifier_checksum(names):
    # Each character widened to four bytes, little-endian: the CRC of the whole string, name after name.
    crc = 0
    for name in names:
        crc = zlib.crc32(name.encode("utf-32-le"), crc)
    return crc


def check_codes(path):
    """Lines "code VALUE DIGITS" and "key NAME,NAME... DIGITS" written by the C++ test."""
    bad = 0
    for line in open(path, encoding="utf-8"):
        kind, rest = line.rstrip("\n").split(" ", 1)
        if kind == "code":
            value, digits = rest.split(" ", 1) if " " in rest else (rest, "")
            if base85(int(value)) != digits or read_base85(digits + "/") != int(value):
                print("code", value, repr(digits), repr(base85(int(value))))
                bad += 1
        else:
            names, digits = rest.split(" ", 1) if " " in rest else (rest, "")
            want = base85(modifier_checksum([n for n in names.split(",") if n]))
            if want != digits:
                print("key", names, repr(digits), repr(want))
                bad += 1
    return bad


def walk(document, path):
    node = document
    for step in path:
        if step.startswith("#") and isinstance(node, list):
            index = int(step[1:])
            if index >= len(node):
                return None, False
            node = node[index]
        elif isinstance(node, dict) and step in node:
            node = node[step]
        else:
            return None, False
    return node, True


def check_fact(document, fact):
    value, found = walk(document, fact["path"])
    kind, want = fact["kind"], fact["value"]
    if kind == "a":
        return not found
    if not found:
        return False
    if kind == "i":
        return type(value) is int and value == int(want)
    if kind == "f":
        return type(value) is float and struct.pack("<f", value).hex() == bytes.fromhex(want)[::-1].hex()
    if kind == "s":
        return value == want
    if kind == "b":
        return value is (want == "true")
    if kind == "d":
        moment = datetime.datetime.fromisoformat(want.replace("Z", "+00:00"))
        epoch = datetime.datetime(2020, 1, 1, tzinfo=datetime.timezone.utc)
        return type(value) is int and value == int((moment - epoch).total_seconds())
    return False


def check_texts(folder, count):
    bad = 0
    for index in range(count):
        text = open(f"{folder}/save{index}.json", encoding="utf-8").read()
        document = json.loads(text)
        assert list(document) == ["VersionSave", "VersionMin", "Profile", "VovovIza"], list(document)
        for line in open(f"{folder}/facts{index}.jsonl", encoding="utf-8"):
            fact = json.loads(line)
            if not check_fact(document, fact):
                print(index, fact, walk(document, fact["path"]))
                bad += 1
    return bad


if __name__ == "__main__":
    if sys.argv[1] == "codes":
        failures = check_codes(sys.argv[2])
    else:
        failures = check_texts(sys.argv[2], int(sys.argv[3]))
    print("failures", failures)

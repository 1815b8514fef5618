"""Savegame containers made with Python's zlib, struct and cryptography, independently of the C++ writer.

    savegame_fixtures.py write OUTDIR     images, payloads and manifest.json (what each should read as)
    savegame_fixtures.py seeds OUTDIR      the images under the short key decrypted, for the fuzzer (which encrypts
                                          its input first) - all but the megabyte one
    savegame_fixtures.py check IMAGE KEY_TEXT [EXPECTED_JSON]
                                          decrypts IMAGE with `openssl enc -d -aes-256-ecb -nopad`, checks the
                                          layout and prints the record; compares it with EXPECTED_JSON when given
    savegame_fixtures.py png OUT COLOUR_TYPE WIDTH PIXELS_HEX
                                          a PNG (8 bits a sample, colour type 2 RGB or 6 RGBA) of the pixels, row by
                                          row from the top; odd rows use the Sub filter

The key: the key text narrowed to one "?" per code point above 127, repeated to 32 bytes.
"""

import json
import os
import struct
import subprocess
import sys
import zlib

from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes


def make_key(text):
    narrow = "".join(c if ord(c) < 128 else "?" for c in text).encode("ascii")
    return (narrow * (32 // len(narrow) + 1))[:32]


def encrypt(key, data):
    encryptor = Cipher(algorithms.AES(key), modes.ECB()).encryptor()
    return encryptor.update(data) + encryptor.finalize()


def payload_of(record):
    return json.dumps(record, indent="\t", ensure_ascii=False).encode("utf-8") + b"\0"


def seal(key, payload, stated_length=None, pad=True):
    body = zlib.compress(payload) + struct.pack("<I", len(payload) if stated_length is None else stated_length)
    if pad:
        count = 16 - len(body) % 16
        body += bytes([count]) * count
    return encrypt(key, body)


def record(**fields):
    base = {
        "inDoubtSaveHashes": [],
        "uUId": "6F1C2B0A9E8D4C3B8A7F6E5D4C3B2A19",
        "gameUUId": "",
        "gameContext": "",
        "user": {"userId": "Unknown", "username": "Unknown"},
        "lastModifiedTime": "0001.01.01-00.00.00",
        "data": "",
        "tag": "",
        "hash": "00000000000000000000000000000000",
        "deleted": False,
        "deviceModel": "",
        "isUnclaimed": False,
        "version": 1,
        "gameSaveVersion": 0,
    }
    base.update(fields)
    return base


def noise_text(count, seed=2463534242):
    """Letters from a xorshift generator: a megabyte that deflate cannot fold away."""
    out = bytearray()
    x = seed
    for _ in range(count):
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        out.append(97 + x % 26)
    return out.decode("ascii")


KEY16 = "Quillmere-Ridge7"
KEY5 = "abcde"
KEY_WIDE = "Tr\u00e9kwood\U0001F600"


def good_cases():
    yield "key16", KEY16, record(
        inDoubtSaveHashes=["0000000100000002000000030000000A", "FFFFFFFF00000000DEADBEEF12345678"],
        gameUUId="A1B2C3D4E5F60718293A4B5C6D7E8F90", gameContext="Day 41 at Brackenford Ferry",
        user={"userId": "G:4815162342", "username": "Wren Halloway"}, lastModifiedTime="2026.03.01-12.30.05",
        data='{"party":["Ada","Tomas"],"food":120}', tag="c7", hash="0123456789ABCDEF0123456789ABCDEF",
        deviceModel="Tablet5,2", version=1, gameSaveVersion=7)
    yield "key5", KEY5, record(gameContext="short key", data="x" * 40, isUnclaimed=True, deleted=True)
    yield "wide_key", KEY_WIDE, record(gameContext="Caf\u00e9 at Ossingvale \u2014 \U0001F6B5", version=-1)
    yield "big_data", KEY16, record(data=noise_text(1 << 20))
    # Data grown until the compressed stream and length fill whole blocks: sixteen bytes of value 16 follow.
    for extra in range(200):
        rec = record(data="Q" * extra + "".join(chr(97 + (i * 31) % 26) for i in range(extra)))
        if (len(zlib.compress(payload_of(rec))) + 4) % 16 == 0:
            yield "pad16", KEY5, rec
            break
    else:
        raise SystemExit("no record fills whole blocks")


def damaged_cases():
    """(name, key text, image, messages any of which the reader may give)."""
    key = make_key(KEY5)
    payload = payload_of(record(gameContext="damaged"))
    n = len(payload)
    yield "empty", KEY5, b"", ["Empty save file"]
    yield "length31", KEY5, seal(key, payload)[:31], ["DecryptSave: Image length <31> is not a multiple of 16"]
    good = zlib.compress(payload) + struct.pack("<I", n)
    unpadded = good + bytes(16 - len(good) % 16)  # the last byte is 0: nothing removed, the zeros read as N = 0
    yield "last_byte_0", KEY5, encrypt(key, unpadded), ["Failed to uncompress memory. Expected size <0>"]
    yield "last_byte_17", KEY5, encrypt(key, good + bytes(15 - len(good) % 16) + b"\x11"), \
        ["DecryptSave: Invalid last byte"]
    yield "last_byte_above_length", KEY5, encrypt(key, bytes(15) + b"\xc8"), ["DecryptSave: Invalid last byte"]
    yield "under_4_bytes", KEY5, encrypt(key, b"\x01\x02\x03" + bytes([13]) * 13), \
        ["DecryptSave: <3> bytes left after the padding, fewer than the length field"]
    yield "n_minus_1", KEY5, seal(key, payload, n - 1), [f"Failed to uncompress memory. Expected size <{n - 1}>"]
    yield "n_plus_1", KEY5, seal(key, payload, n + 1), [f"Failed to uncompress memory. Expected size <{n + 1}>"]
    c = len(zlib.compress(payload))
    yield "n_2_pow_31", KEY5, seal(key, payload, 1 << 31), \
        [f"DecryptSave: Stored length <{1 << 31}> is impossible for <{c}> compressed bytes"]
    yield "n_beyond_ratio", KEY5, seal(key, payload, 1032 * c + 1), \
        [f"DecryptSave: Stored length <{1032 * c + 1}> is impossible for <{c}> compressed bytes"]
    yield "wrong_key", KEY16, seal(key, payload), \
        ["DecryptSave: Invalid last byte", "Failed to uncompress memory. Expected size <"]
    yield "json_array", KEY5, seal(key, b"[]\0"), ["Failed to deserialize savegame"]
    yield "not_json", KEY5, seal(key, b"not json\0"), ["Failed to deserialize savegame"]


def write(outdir):
    os.makedirs(outdir, exist_ok=True)
    manifest = {"good": [], "damaged": []}
    for name, key_text, rec in good_cases():
        payload = payload_of(rec)
        with open(os.path.join(outdir, name + ".save"), "wb") as f:
            f.write(seal(make_key(key_text), payload))
        with open(os.path.join(outdir, name + ".payload"), "wb") as f:
            f.write(payload)
        manifest["good"].append({"name": name, "keyText": key_text, "record": rec})
    for name, key_text, image, messages in damaged_cases():
        with open(os.path.join(outdir, name + ".save"), "wb") as f:
            f.write(image)
        manifest["damaged"].append({"name": name, "keyText": key_text, "messages": messages})
    with open(os.path.join(outdir, "manifest.json"), "w", encoding="utf-8") as f:
        json.dump(manifest, f, ensure_ascii=False, indent=1)


def seeds(outdir):
    os.makedirs(outdir, exist_ok=True)
    key = make_key(KEY5)
    decryptor = lambda data: Cipher(algorithms.AES(key), modes.ECB()).decryptor().update(data)
    for name, key_text, rec in good_cases():
        if key_text == KEY5:
            with open(os.path.join(outdir, name), "wb") as f:
                f.write(decryptor(seal(key, payload_of(rec))))
    for name, key_text, image, _ in damaged_cases():
        if key_text == KEY5:
            with open(os.path.join(outdir, name), "wb") as f:
                f.write(decryptor(image[: len(image) // 16 * 16]) + image[len(image) // 16 * 16:])


def check(image_path, key_text, expected_path=None):
    key = make_key(key_text)
    plain = subprocess.run(["openssl", "enc", "-d", "-aes-256-ecb", "-nopad", "-K", key.hex(), "-in", image_path],
                           check=True, capture_output=True).stdout
    pad = plain[-1]
    if not 1 <= pad <= 16 or plain[-pad:] != bytes([pad]) * pad:
        raise SystemExit(f"bad padding {pad}")
    body = plain[:-pad]
    (n,) = struct.unpack("<I", body[-4:])
    payload = zlib.decompress(body[:-4])
    if len(payload) != n or not payload.endswith(b"\0"):
        raise SystemExit(f"payload of {len(payload)} bytes, length field {n}")
    rec = json.loads(payload[:-1].decode("utf-8"))
    if expected_path:
        with open(expected_path, encoding="utf-8") as f:
            expected = json.load(f)
        if rec != expected:
            raise SystemExit(f"record differs:\n{json.dumps(rec, indent=1)}\nwant\n{json.dumps(expected, indent=1)}")
    # The member order is the writer's field order.
    print(json.dumps(list(rec.keys())))


def png(out, colour_type, width, pixels_hex):
    channels = {2: 3, 6: 4}[int(colour_type)]
    width = int(width)
    pixels = bytes.fromhex(pixels_hex)
    stride = width * channels
    rows = [pixels[i:i + stride] for i in range(0, len(pixels), stride)]
    raw = b""
    for index, row in enumerate(rows):
        if index % 2:
            raw += b"\x01" + bytes((row[i] - (row[i - channels] if i >= channels else 0)) & 0xFF
                                   for i in range(len(row)))
        else:
            raw += b"\x00" + row

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, len(rows), 8, int(colour_type), 0, 0, 0)
    with open(out, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw)) +
                chunk(b"IEND", b""))


if __name__ == "__main__":
    if sys.argv[1:2] == ["write"] and len(sys.argv) == 3:
        write(sys.argv[2])
    elif sys.argv[1:2] == ["seeds"] and len(sys.argv) == 3:
        seeds(sys.argv[2])
    elif sys.argv[1:2] == ["check"] and len(sys.argv) in (4, 5):
        check(*sys.argv[2:])
    elif sys.argv[1:2] == ["png"] and len(sys.argv) == 6:
        png(*sys.argv[2:])
    else:
        raise SystemExit(__doc__)

#!/usr/bin/env python3
"""Writes a resource pack from the documented layout, independently of the game's code.

make_pack.py [--type 0|1|2] [--lc N --lp N --pb N] <out.pak> <name> <file> [<name> <file>...]

Layout (little-endian): entry count N, compression type, N + 1 records {name hash,
offset} sorted by hash (the last marks the end of the last entry), then each entry:
its uncompressed size and its data (stored, a zlib stream, or one LZMA properties
byte followed by a raw LZMA1 stream).
"""
import argparse
import lzma
import struct
import sys
import zlib


def name_hash(name):
    h = 0
    for c in name.encode("latin-1")[:127].lower():
        if c == ord("/"):
            c = ord("\\")
        if c >= 128:
            c -= 256
        h = (h * 31 + c) & 0xFFFFFFFF
    return h


def encode(kind, data, lc, lp, pb):
    if kind == 0:
        return data
    if kind == 1:
        return zlib.compress(data, 9)
    lzma1 = {"id": lzma.FILTER_LZMA1, "preset": 6, "lc": lc, "lp": lp, "pb": pb}
    props = (pb * 5 + lp) * 9 + lc
    return bytes([props]) + lzma.compress(data, format=lzma.FORMAT_RAW, filters=[lzma1])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--type", type=int, choices=(0, 1, 2), default=1)
    parser.add_argument("--lc", type=int, default=3)
    parser.add_argument("--lp", type=int, default=0)
    parser.add_argument("--pb", type=int, default=2)
    parser.add_argument("out")
    parser.add_argument("entries", nargs="*")
    args = parser.parse_args()
    if len(args.entries) % 2:
        parser.error("entries come as <name> <file> pairs")

    entries = []
    for name, path in zip(args.entries[0::2], args.entries[1::2]):
        with open(path, "rb") as f:
            entries.append((name_hash(name), name, f.read()))
    entries.sort()
    for a, b in zip(entries, entries[1:]):
        if a[0] == b[0]:
            sys.exit(f"make_pack.py: {a[1]} and {b[1]} have the same hash")

    offset = 8 + 8 * (len(entries) + 1)
    directory = b""
    body = b""
    for h, _, data in entries:
        directory += struct.pack("<II", h, offset + len(body))
        body += struct.pack("<I", len(data)) + encode(args.type, data, args.lc, args.lp, args.pb)
    directory += struct.pack("<II", 0, offset + len(body))
    with open(args.out, "wb") as f:
        f.write(struct.pack("<ii", len(entries), args.type) + directory + body)


if __name__ == "__main__":
    main()

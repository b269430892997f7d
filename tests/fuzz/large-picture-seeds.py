#!/usr/bin/env python3
"""Writes the picture fuzzer's large seeds into a corpus folder: files too large to keep in the
repository, and made in a moment since deflate's output for runs of zeros repeats.

  long-tail.png    64x32 pixels whose one compressed stream carries 8 GB of zeros after
                   the picture (a decoder that reads the stream to its end takes seconds)
  wide-clear.png   4096x4096 fully transparent pixels in about 65 KB (a check that takes the
                   declared size alone lets a 64 MB picture through)

  large-picture-seeds.py CORPUS_FOLDER
"""
import os
import struct
import sys
import zlib

TAIL_BYTES = 8 << 30
SEGMENT_BYTES = 16 << 20


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def png(width, height, stream):
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", stream) +
            chunk(b"IEND", b""))


def long_tail():
    rows = (b"\x00" + b"\x40\x80\xc0\xff" * 64) * 32
    compressor = zlib.compressobj(9)
    stream = compressor.compress(rows) + compressor.flush(zlib.Z_FULL_FLUSH)
    # A full flush forgets the window, so every segment of zeros compresses to the same bytes.
    segment = compressor.compress(bytes(SEGMENT_BYTES)) + compressor.flush(zlib.Z_FULL_FLUSH)
    stream += segment * (TAIL_BYTES // SEGMENT_BYTES)
    # A final empty block, then the checksum: zeros leave its low half alone and add the low
    # half to the high one once per byte.
    a, b = zlib.adler32(rows) & 0xFFFF, zlib.adler32(rows) >> 16
    b = (b + a * TAIL_BYTES) % 65521
    return png(64, 32, stream + b"\x03\x00" + struct.pack(">I", (b << 16) | a))


def wide_clear():
    return png(4096, 4096, zlib.compress(bytes(4096 * (1 + 4096 * 4)), 9))


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    for name, make in (("long-tail.png", long_tail), ("wide-clear.png", wide_clear)):
        path = os.path.join(folder, name)
        if not os.path.exists(path):
            with open(path, "wb") as out:
                out.write(make())


if __name__ == "__main__":
    main()

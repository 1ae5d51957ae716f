"""Where the generators write: the folder given as the first argument, else the
repository's assets/ folder. A test reruns every generator into a temporary folder and
compares the result with what is committed."""
import json
import pathlib
import struct
import sys
import zlib

ASSETS = pathlib.Path(__file__).resolve().parent.parent / "assets"


def output_root():
    if len(sys.argv) > 2:
        sys.exit(f"usage: {sys.argv[0]} [OUTPUT_FOLDER]   (default: {ASSETS})")
    return pathlib.Path(sys.argv[1]) if len(sys.argv) == 2 else ASSETS


def write_json(relative_path, doc, indent=1, ensure_ascii=True):
    """Writes `doc` to OUTPUT_FOLDER/relative_path, making the folders it needs."""
    write_text(relative_path, json.dumps(doc, indent=indent, ensure_ascii=ensure_ascii) + "\n")


def write_objects_json(relative_path, doc, ensure_ascii=True):
    """Writes a scene or template without spaces, each object of an "objects" or
    "children" list on a line of its own: the game reads the big files about a tenth
    faster than indented ones, and a change still shows as the objects it touches."""
    def encode(value, key=None):
        if isinstance(value, dict):
            return "{" + ",".join(json.dumps(k, ensure_ascii=ensure_ascii) + ":" + encode(v, k)
                                  for k, v in value.items()) + "}"
        if isinstance(value, list):
            if key in ("objects", "children") and value:
                return "[\n" + ",\n".join(encode(v) for v in value) + "\n]"
            return "[" + ",".join(encode(v) for v in value) + "]"
        return json.dumps(value, ensure_ascii=ensure_ascii)

    write_text(relative_path, encode(doc) + "\n")


def write_text(relative_path, text):
    path = output_root() / relative_path
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)


def png(width, height, pixel):
    """`pixel(x, y)` gives (r, g, b, a) in 0..255 for y from the top."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y))
    return png_from_rows(width, height, bytes(rows))


def png_from_rows(width, height, rows):
    """An RGBA PNG from rows of pixels that each start with filter byte 0."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9))
            + chunk(b"IEND", b""))

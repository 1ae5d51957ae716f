#!/usr/bin/env python3
"""Checks that every #include in src/ looks down the layers of src/layers.txt.

Fails (exit 1), naming file and line, when an engine file includes the game or the app,
when an engine area or a game subsystem includes one that comes later in its list (which
also catches any two areas including each other), when the game includes the app, when
a game file includes a library header that only the engine may wrap, or when a file sits
in a folder the list does not know.

Usage: check_includes.py [--root DIR] [--layers FILE]
"""
import argparse
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
# Libraries the engine wraps; the game reaches them only through src/platform.
ENGINE_LIBRARIES = re.compile(r'^(SDL|GL/|epoxy/|bullet/|btBullet|Bullet|Recast|Detour|AL/|sqlite3)')
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp"}


def read_layers(path):
    layers = {}
    for line in path.read_text().splitlines():
        line = line.split("#", 1)[0].strip()
        if line:
            group, names = line.split(":", 1)
            layers[group.strip()] = names.split()
    return layers


def module_of(parts):
    """('platform', 'scene') for platform/scene/Scene.h, ('app', '') for app/X.h."""
    if parts and parts[0] == "app":
        return "app", ""
    if len(parts) >= 3 and parts[0] in ("platform", "game"):
        return parts[0], parts[1]
    return None


def order_text(names):
    return " -> ".join(names)


def problem(layers, source, target, angle):
    """The fault of one include of a file in module `source`, or None."""
    group, name = source
    if angle:
        if group == "game" and ENGINE_LIBRARIES.match(target):
            return f"the game includes <{target}>, a library only the engine may use"
        return None
    to = module_of(target.split("/"))
    if to is None:
        return None
    to_group, to_name = to
    if group == "platform" and to_group in ("game", "app"):
        return f"the engine ({name}) includes {target}; the engine never sees the {to_group}"
    if group == "game" and to_group == "app":
        return f"the game ({name}) includes {target}; only tests see the app"
    if to_group != group or group == "app":
        return None
    order = layers[group]
    if to_name not in order:
        return f"{target} is in {group}/{to_name}, which src/layers.txt does not list"
    if order.index(to_name) > order.index(name):
        return (f"{name} includes {target}, but {to_name} comes after {name} "
                f"({group}: {order_text(order)})")
    return None


def check(root, layers):
    faults = []
    src = root / "src"
    for path in sorted(src.rglob("*")):
        if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
            continue
        rel = path.relative_to(src)
        source = module_of(rel.parts)
        if source is None:
            continue
        shown = path.relative_to(root)
        if source[0] != "app" and source[1] not in layers.get(source[0], []):
            faults.append(f"{shown}:1: the folder {source[0]}/{source[1]} is not listed in src/layers.txt")
            continue
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), start=1):
            match = INCLUDE.match(line)
            if match:
                fault = problem(layers, source, match.group(2), match.group(1) == "<")
                if fault:
                    faults.append(f"{shown}:{number}: {fault}")
    return faults


def main():
    here = pathlib.Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=pathlib.Path, default=here, help="folder holding src/ (default: the repo)")
    parser.add_argument("--layers", type=pathlib.Path, help="the layers file (default: ROOT/src/layers.txt)")
    args = parser.parse_args()
    layers = read_layers(args.layers or args.root / "src" / "layers.txt")
    faults = check(args.root, layers)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) break the layering of src/layers.txt", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

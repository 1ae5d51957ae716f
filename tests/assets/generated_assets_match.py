#!/usr/bin/env python3
"""Reruns every generator under tools/ into a temporary folder and fails, naming the file,
when what it writes is not what is committed under assets/: a file that differs, one that
is missing, one that two generators both write, or a committed scene or template that no
generator writes (a hand edit would be lost at the next rerun).
Usage: generated_assets_match.py REPOSITORY_ROOT"""
import pathlib
import subprocess
import sys
import tempfile

GENERATED = ("scenes", "templates", "materials")


def written_by_each(tools, out):
    """Runs every generator into its own folder, all at once; returns {relative path: generator}."""
    written, problems = {}, []
    generators = sorted(tools.glob("make_*.py"))
    runs = [subprocess.Popen([sys.executable, str(g), str(out / g.stem)], stdout=subprocess.DEVNULL,
                             stderr=subprocess.PIPE, text=True) for g in generators]
    for generator, run in zip(generators, runs):
        _, stderr = run.communicate()
        if run.returncode != 0:
            problems.append(f"tools/{generator.name} failed:\n{stderr}")
            continue
        folder = out / generator.stem
        for path in sorted(p for p in folder.rglob("*") if p.is_file()):
            relative = path.relative_to(folder).as_posix()
            if relative in written:
                problems.append(f"assets/{relative} is written by both tools/{written[relative][0].name} "
                                f"and tools/{generator.name}")
            written[relative] = (generator, path)
    return written, problems


def compare(assets, written):
    problems = []
    for relative, (generator, path) in sorted(written.items()):
        committed = assets / relative
        rerun = f"rerun python3 tools/{generator.name} and commit the result"
        if not committed.is_file():
            problems.append(f"assets/{relative} is not committed; {rerun}")
        elif committed.read_bytes() != path.read_bytes():
            problems.append(f"assets/{relative} differs from what tools/{generator.name} writes; {rerun}")
    for kind in GENERATED:
        for committed in sorted((assets / kind).glob("*.json")):
            if f"{kind}/{committed.name}" not in written:
                problems.append(f"assets/{kind}/{committed.name} is written by no generator under tools/")
    return problems


def main():
    root = pathlib.Path(sys.argv[1])
    with tempfile.TemporaryDirectory() as out:
        written, problems = written_by_each(root / "tools", pathlib.Path(out))
        problems += compare(root / "assets", written)
    for problem in problems:
        print("FAIL:", problem)
    print(f"{len(written)} generated files checked, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Checks that every #include of a layer under src/ stays within what the
layer's README allows.

Each src/<layer>/README.md ends with one line of the form

    May include: `text/`, `container/`, Qt.

naming the layers it may include besides itself ("nothing" for none) and
"Qt" where it may include Qt headers. A layer without that line, an include of
a layer not listed, or a Qt header in a layer without "Qt" fails the check,
each reported as file:line.
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
QT_HEADER = re.compile(r"^Qt|^Q[A-Z]")


def allowed_of(readme: pathlib.Path):
    for line in readme.read_text(encoding="utf-8").splitlines():
        if line.startswith("May include:"):
            rest = line[len("May include:"):]
            layers = set(re.findall(r"`([a-z_]+)/`", rest))
            qt = re.search(r"\bQt\b", rest) is not None
            return layers, qt
    return None


def main(argv):
    src = pathlib.Path(argv[1]) if len(argv) > 1 else pathlib.Path(__file__).resolve().parent.parent / "src"
    layers = sorted(p for p in src.iterdir() if p.is_dir())
    names = {p.name for p in layers}
    faults = []
    for layer in layers:
        readme = layer / "README.md"
        rule = allowed_of(readme) if readme.exists() else None
        if rule is None:
            faults.append(f"{readme}: no 'May include:' line")
            continue
        allowed, qt_allowed = rule
        for unknown in sorted(allowed - names):
            faults.append(f"{readme}: names '{unknown}/', which is not a layer")
        for source in sorted(layer.rglob("*")):
            if source.suffix not in (".h", ".cpp"):
                continue
            for number, line in enumerate(source.read_text(encoding="utf-8").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                bracket, header = match.groups()
                first = header.split("/", 1)[0]
                if bracket == '"' and "/" in header and first in names:
                    if first != layer.name and first not in allowed:
                        faults.append(f"{source}:{number}: includes {header}, but {layer.name}/ may not use {first}/")
                elif bracket == "<" and QT_HEADER.match(header) and not qt_allowed:
                    faults.append(f"{source}:{number}: includes <{header}>, but {layer.name}/ may not use Qt")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) outside what a layer's README allows")
        return 1
    print(f"{len(layers)} layers: every include within its README")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

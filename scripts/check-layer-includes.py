#!/usr/bin/env python3
"""Checks that every #include of a layer under src/ stays within what the
layer's README allows.

Each src/<layer>/README.md ends with one line of the form

    May include: `text/`, `container/`, Qt.

naming the layers it may include besides itself ("nothing" for none) and
"Qt" where it may include Qt headers. A layer without that line, an include of
a layer not listed, or a Qt header in a layer without "Qt" fails the check,
each reported as file:line.

A layer whose code lives in folders of its own (the shell) holds folders
only, each with a README of its own ending in a line such as

    May include: `shell/texts/`, `shell/frame/`.

naming the folders of the layer it may include besides itself ("nothing" for
none). An include of another folder of the layer not listed fails the check,
and so does a file beside the folders, a folder without that line, and two
folders that may include each other, however far round.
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


def folders_allowed_of(readme: pathlib.Path, layer: str):
    for line in readme.read_text(encoding="utf-8").splitlines():
        if line.startswith("May include:"):
            return set(re.findall(rf"`{layer}/([a-z_]+)/`", line[len("May include:"):]))
    return None


def folder_faults(layer: pathlib.Path):
    """The faults of a layer kept in folders; nothing for a flat layer."""
    folders = sorted(p for p in layer.iterdir() if p.is_dir() and (p / "README.md").exists())
    if not folders:
        return []
    faults = []
    names = {p.name for p in folders}
    for stray in sorted(p for p in layer.iterdir() if p.is_file() and p.suffix in (".h", ".cpp")):
        faults.append(f"{stray}: {layer.name}/ holds folders only; this file belongs in one of them")
    rules = {}
    for folder in folders:
        allowed = folders_allowed_of(folder / "README.md", layer.name)
        if allowed is None:
            faults.append(f"{folder / 'README.md'}: no 'May include:' line")
            continue
        for unknown in sorted(allowed - names):
            faults.append(f"{folder / 'README.md'}: names '{layer.name}/{unknown}/', which is not a folder")
        rules[folder.name] = allowed & names
    # The folders stand in an order: none may reach back to itself.
    for start in sorted(rules):
        seen, todo = set(), list(rules[start])
        while todo:
            name = todo.pop()
            if name == start:
                faults.append(f"{layer / start / 'README.md'}: {start}/ may include itself through the folders it names")
                break
            if name not in seen:
                seen.add(name)
                todo.extend(rules.get(name, ()))
    for folder in folders:
        allowed = rules.get(folder.name, set())
        for source in sorted(folder.rglob("*")):
            if source.suffix not in (".h", ".cpp"):
                continue
            for number, line in enumerate(source.read_text(encoding="utf-8").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match or match.group(1) != '"':
                    continue
                parts = match.group(2).split("/")
                if parts[0] != layer.name:
                    continue
                if len(parts) < 3 or parts[1] not in names:
                    faults.append(f"{source}:{number}: includes {match.group(2)}, which is in no folder of {layer.name}/")
                elif parts[1] != folder.name and parts[1] not in allowed:
                    faults.append(
                        f"{source}:{number}: includes {match.group(2)}, but {layer.name}/{folder.name}/ "
                        f"may not use {layer.name}/{parts[1]}/")
    return faults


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
        faults.extend(folder_faults(layer))
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) outside what a layer's README allows")
        return 1
    print(f"{len(layers)} layers: every include within its README")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

#!/usr/bin/env python3
"""Checks every include of src/ against the floors the CMakeLists give.

    schichten.py TABELLE WURZEL

TABELLE is the table the configure step writes (cmake/Schichten.cmake): per target its folder,
its sources and the project's targets it links. A file belongs to the target that compiles it,
or, for a header, the target that compiles the source of the same name; a header without one
belongs to every target of its folder. An include of another folder's header is allowed where
one of the including file's targets links one of the header's. Each forbidden include is told
as "file:line: #include ..." with the targets involved; the exit status is 1 if there is one.
"""

import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+/[^"]+)"')


def lies_tabelle(pfad):
    ziele = {}
    with open(pfad, encoding="utf-8") as f:
        for zeile in f:
            teile = zeile.rstrip("\n").split("\t")
            if len(teile) != 4 or not teile[1].startswith("src/"):
                continue
            ziel, ordner, quellen, erreichbar = teile
            ziele[ziel] = {
                "ordner": ordner,
                "quellen": {os.path.normpath(os.path.join(ordner, q)) for q in quellen.split()},
                "erreichbar": set(erreichbar.split()),
            }
    return ziele


def besitzer(ziele, datei):
    """The targets a file of src/ belongs to (relative to the root)."""
    stamm, _ = os.path.splitext(datei)
    eigene = [z for z, d in ziele.items() if datei in d["quellen"] or stamm + ".cpp" in d["quellen"]]
    if eigene:
        return eigene
    ordner = os.path.dirname(datei)
    return [z for z, d in ziele.items() if d["ordner"] == ordner]


def pruefe(ziele, wurzel):
    verstoesse = []
    for ordner, _, namen in sorted(os.walk(os.path.join(wurzel, "src"))):
        for name in sorted(namen):
            if not name.endswith((".h", ".cpp")):
                continue
            datei = os.path.relpath(os.path.join(ordner, name), wurzel)
            von = besitzer(ziele, datei)
            if not von:
                continue
            erlaubt = set(von).union(*(ziele[z]["erreichbar"] for z in von))
            with open(os.path.join(wurzel, datei), encoding="utf-8") as f:
                for nummer, zeile in enumerate(f, 1):
                    m = INCLUDE.match(zeile)
                    if not m:
                        continue
                    kopf = os.path.join("src", m.group(1))
                    if os.path.dirname(kopf) == os.path.dirname(datei):
                        continue
                    nach = besitzer(ziele, kopf)
                    if nach and not erlaubt.intersection(nach):
                        verstoesse.append(
                            f'{datei}:{nummer}: #include "{m.group(1)}": {" ".join(von)} '
                            f'links no {" or ".join(nach)}')
    return verstoesse


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    ziele = lies_tabelle(sys.argv[1])
    verstoesse = pruefe(ziele, sys.argv[2])
    for v in verstoesse:
        print(v)
    if verstoesse:
        print(f"{len(verstoesse)} include(s) reach a floor their target does not link; link the "
              "target in the CMakeLists, or move the code to the floor it belongs to")
        return 1
    print(f"every include of src/ stays on the floors its target links ({len(ziele)} targets)")
    return 0


if __name__ == "__main__":
    sys.exit(main())

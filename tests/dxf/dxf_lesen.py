"""Reads a pattern DXF with ezdxf and prints what the test compares, one item a line:
BLOCK name, then per entity of the block: LAYER kind numbers... or TEXT layer text."""
import sys

import ezdxf


def main(pfad):
    doc = ezdxf.readfile(pfad)
    print("EINHEIT", doc.header.get("$INSUNITS", 0))
    for insert in doc.modelspace().query("INSERT"):
        print("EINFUEGUNG", insert.dxf.name, insert.dxf.insert.x, insert.dxf.insert.y)
    for block in doc.blocks:
        if block.name.startswith("*"):
            continue
        print("BLOCK", block.name)
        for e in block:
            art = e.dxftype()
            if art == "POLYLINE":
                punkte = [c for v in e.vertices for c in (v.dxf.location.x, v.dxf.location.y)]
                print("ZUG", e.dxf.layer, int(e.is_closed), *punkte)
            elif art == "LINE":
                print("STRECKE", e.dxf.layer, e.dxf.start.x, e.dxf.start.y, e.dxf.end.x, e.dxf.end.y)
            elif art == "POINT":
                print("PUNKT", e.dxf.layer, e.dxf.location.x, e.dxf.location.y)
            elif art == "TEXT":
                print("TEXT", e.dxf.layer, e.dxf.text)


if __name__ == "__main__":
    main(sys.argv[1])

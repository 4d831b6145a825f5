#!/usr/bin/python3
# Prints, for every object of the program's accessibility tree (AT-SPI), a
# line "role<TAB>name<TAB>x y width height" in screen coordinates.
# Usage: atspi_extents.py APP_NAME
import sys

import pyatspi


def walk(node, depth):
    if depth > 12:
        return
    for child in node:
        if child is None:
            continue
        try:
            e = child.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            print(f"{child.getRoleName()}\t{child.name}\t{e.x} {e.y} {e.width} {e.height}")
        except NotImplementedError:
            pass
        walk(child, depth + 1)


for app in pyatspi.Registry.getDesktop(0):
    if app is not None and app.name == sys.argv[1]:
        walk(app, 0)
        break
else:
    sys.exit(1)

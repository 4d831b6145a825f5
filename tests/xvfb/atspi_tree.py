#!/usr/bin/python3
# Prints the program's accessibility tree (AT-SPI) as a screen reader finds
# it, one object a line in the tree's order: "depth<TAB>role<TAB>name<TAB>states"
# with the states among showing, checked, sensitive that hold, comma-separated.
# Usage: atspi_tree.py APP_NAME
import sys

import pyatspi

WATCHED = [("showing", pyatspi.STATE_SHOWING), ("checked", pyatspi.STATE_CHECKED),
           ("sensitive", pyatspi.STATE_SENSITIVE)]


def walk(node, depth, out):
    if depth > 12:
        return
    for child in node:
        if child is None:
            continue
        states = child.getState()
        held = [name for name, state in WATCHED if states.contains(state)]
        name = child.name.replace("\\", "\\\\").replace("\n", "\\n").replace("\t", "\\t")
        out.append(f"{depth}\t{child.getRoleName()}\t{name}\t{','.join(held)}")
        walk(child, depth + 1, out)


for app in pyatspi.Registry.getDesktop(0):
    if app is not None and app.name == sys.argv[1]:
        lines = []
        walk(app, 0, lines)
        print("\n".join(lines))
        break
else:
    sys.exit(1)

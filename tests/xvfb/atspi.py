#!/usr/bin/python3
"""Reads the program's accessibility tree over AT-SPI, as a screen reader does.

  atspi.py bus                      starts the accessibility bus (before the program)
  atspi.py name APP ROLE PREFIX     prints the name of the first ROLE whose name
                                    starts with PREFIX in application APP; exit 1
                                    when there is none
"""
import sys

import pyatspi


def find(acc, role, prefix, depth=0):
    if depth > 12:
        return None
    try:
        if acc.getRoleName() == role and acc.name.startswith(prefix):
            return acc.name
        children = [acc.getChildAtIndex(i) for i in range(acc.childCount)]
    except Exception:  # an object that went away while we looked
        return None
    for child in children:
        if child is not None:
            found = find(child, role, prefix, depth + 1)
            if found is not None:
                return found
    return None


def main():
    desktop = pyatspi.Registry.getDesktop(0)
    if sys.argv[1] == "bus":
        return 0
    _, _, app_name, role, prefix = sys.argv
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == app_name:
            name = find(app, role, prefix)
            if name is not None:
                print(name)
                return 0
    return 1


sys.exit(main())

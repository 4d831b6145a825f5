#!/usr/bin/python3
"""Reads the program's accessibility tree over AT-SPI, as a screen reader does.

  atspi.py bus                      starts the accessibility bus (before the program)
  atspi.py name APP ROLE PREFIX     prints the name of the first ROLE whose name
                                    starts with PREFIX in application APP; exit 1
                                    when there is none
  atspi.py menu APP ITEM COMMAND... runs COMMAND, which opens a context menu of
                                    application APP (a right click), reads the
                                    menu's items as a screen reader reads them
                                    and presses the one whose caption (the text
                                    before its key) is ITEM; exit 1, naming the
                                    items read, when no menu opened or it has no
                                    such item or the item cannot be chosen
  atspi.py press APP NAME           presses the push button named NAME in
                                    application APP by its own action, as a
                                    screen reader or a switch does; exit 1
                                    when there is none or it is disabled
"""
import subprocess
import sys

import pyatspi
from gi.repository import GLib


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


def press_menu_item(app_name, item, command):
    # A popup menu is a window of its own that the application's tree does
    # not list; a screen reader learns of it from the event that says it is
    # showing, and so does this.
    state = {"menu": None, "error": None, "pressed": False, "closed": False}

    def finish(error=None):
        if error and not state["error"]:
            state["error"] = error
        pyatspi.Registry.stop()

    def press(menu):
        items = [menu.getChildAtIndex(i) for i in range(menu.childCount)]
        items = [c for c in items if c is not None and c.getRoleName() == "menu item"]
        captions = [c.name.split("\t")[0] for c in items]
        if item not in captions:
            return f"no item «{item}» in the menu: {captions}"
        chosen = items[captions.index(item)]
        if not chosen.getState().contains(pyatspi.STATE_SENSITIVE):
            return f"the menu's item «{item}» cannot be chosen now"
        action = chosen.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        if "Press" not in names:
            return f"the menu's item «{item}» has no Press, only {names}"
        if not action.doAction(names.index("Press")):
            return f"pressing «{item}» was refused"
        return None

    def on_showing(event):
        source = event.source
        try:
            if source.getRoleName() != "popup menu" or source.getApplication().name != app_name:
                return
        except Exception:  # an object that went away while we looked
            return
        if event.detail1 and state["menu"] is None:
            state["menu"] = source
            try:
                error = press(source)
            except Exception as e:
                error = f"the menu could not be read: {e}"
            if error:
                # Leave no menu open behind a failing test.
                subprocess.run(["xdotool", "key", "Escape"])
                finish(error)
                return
            state["pressed"] = True
            # Pressing an item runs it; the menu may stay open (Qt's does):
            # then it is closed as a user closes it.
            GLib.timeout_add(1000, close_menu)
        elif not event.detail1 and state["pressed"]:
            state["closed"] = True
            finish()

    def close_menu():
        if not state["closed"]:
            subprocess.run(["xdotool", "key", "Escape"], check=True)
        return False

    def run_command():
        subprocess.run(command, check=True)
        return False

    def give_up():
        if state["menu"] is None:
            finish("no menu of " + app_name + " opened")
        else:
            finish("the menu did not close")
        return False

    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    # The program learns of a new listener from the registry over the bus and
    # only then sends the events: give it a moment before the menu opens.
    GLib.timeout_add(500, run_command)
    GLib.timeout_add(10000, give_up)
    pyatspi.Registry.start()
    if state["error"]:
        print(state["error"], file=sys.stderr)
        return 1
    return 0


def find_button(acc, name, depth=0):
    if depth > 12:
        return None
    try:
        if acc.getRoleName() in ("push button", "check box") and acc.name == name:
            return acc
        children = [acc.getChildAtIndex(i) for i in range(acc.childCount)]
    except Exception:
        return None
    for child in children:
        if child is not None:
            found = find_button(child, name, depth + 1)
            if found is not None:
                return found
    return None


def press_button(desktop, app_name, name):
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is None or app.name != app_name:
            continue
        button = find_button(app, name)
        if button is None:
            continue
        if not button.getState().contains(pyatspi.STATE_ENABLED):
            return 1
        action = button.queryAction()
        for k in range(action.nActions):
            if action.getName(k) in ("Press", "press", "click"):
                return 0 if action.doAction(k) else 1
        return 0 if action.nActions and action.doAction(0) else 1
    return 1


def main():
    desktop = pyatspi.Registry.getDesktop(0)
    if sys.argv[1] == "bus":
        return 0
    if sys.argv[1] == "press":
        return press_button(desktop, sys.argv[2], sys.argv[3])
    if sys.argv[1] == "menu":
        return press_menu_item(sys.argv[2], sys.argv[3], sys.argv[4:])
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

#!/usr/bin/python3
"""Walks Quillet's windows through AT-SPI, as a screen reader sees them, and fails on a shown
control without an accessible name.

    atspi_walk.py WINDOWS   waits for the application with WINDOWS windows, then walks them
"""
import sys
import time

import pyatspi

# Roles a screen reader user reaches and must hear a name for.
NAMED_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE,
    pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_SLIDER, pyatspi.ROLE_MENU_ITEM,
}


def application(windows, timeout=60):
    end = time.time() + timeout
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and (app.name or "").lower() == "quillet" and \
                    app.childCount >= windows:
                return app
        time.sleep(0.25)
    return None


def walk(node, path, found, depth=0):
    if node is None or depth > 50:
        return 0
    try:
        if not node.getState().contains(pyatspi.STATE_SHOWING):
            return 0
        role, name = node.getRole(), (node.name or "").strip()
    except Exception:  # the object went away while it was walked
        return 0
    here = "%s/%s" % (path, name or node.getRoleName())
    if role in NAMED_ROLES and not name:
        found.append("%s (%s)" % (here, node.getRoleName()))
    count = 1
    for i in range(node.childCount):
        count += walk(node.getChildAtIndex(i), here, found, depth + 1)
    return count


def main():
    windows = int(sys.argv[1]) if len(sys.argv) > 1 else 1
    app = application(windows)
    if app is None:
        print("FAIL: Quillet did not show %d windows to the accessibility bus" % windows)
        return 1
    time.sleep(1)  # the windows finish laying out
    unnamed = []
    shown = walk(app, "", unnamed)
    print("%d shown accessible objects in %d windows" % (shown, app.childCount))
    for entry in unnamed:
        print("FAIL: no accessible name: " + entry)
    return 1 if unnamed else 0


sys.exit(main())

#!/usr/bin/env python3
"""Prints the one-line texts a window of Orrinet's shows, as a screen reader finds them (AT-SPI):
one line "ROLE<TAB>WIDTH<TAB>HEIGHT<TAB>NAME" for every label and push button that is on the screen
and reads as one line. argv[1] is the window's name (its title)."""
import sys
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

warnings.filterwarnings("ignore", category=DeprecationWarning)
ROLES = ("label", "push button")


def window_named(title):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        for j in range(app.get_child_count() if app is not None else 0):
            window = app.get_child_at_index(j)
            if window is not None and window.get_name() == title:
                return window
    return None


def walk(obj):
    role = obj.get_role_name()
    name = obj.get_name() or ""
    if role in ROLES and name and "\n" not in name:
        box = obj.get_extents(Atspi.CoordType.SCREEN)
        # Buttons that show only an icon (the apps' remove buttons) are as wide as they are tall.
        if box.width > 0 and box.height > 0 and not (role == "push button" and box.width < 2 * box.height):
            print(f"{role}\t{box.width}\t{box.height}\t{name}")
    for i in range(obj.get_child_count()):
        child = obj.get_child_at_index(i)
        if child is not None:
            walk(child)


def main(title):
    window = window_named(title)
    if window is None:
        return 1
    walk(window)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))

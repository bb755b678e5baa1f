#!/usr/bin/env python3
"""Reads Orrinet's settings window as a screen reader does (AT-SPI), one JSON line per object:
{"depth", "role", "name", "description", "focused", and for objects with a value "value": [current,
minimum, maximum, step]}.

Usage: a11y_settings.py tree [WINDOW]     every object of the window, in tree order
       a11y_settings.py focused [WINDOW]  only the object that has the keyboard focus
       a11y_settings.py press NAME        does the first action of the first object named NAME that has one
       a11y_settings.py label NAME        "x y width height" on screen of the text label NAME
WINDOW names another of Orrinet's windows by the start of its name (e.g. "Choose Applications").
Exits 1 when the window is not there (or, for "focused", nothing in it has the focus; for
"press", nothing has that name or its action is refused).
Reads one property at a time: no Properties.GetAll."""
import json
import os
import sys
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# The interface getters are marked deprecated in favour of ones this version lacks.
warnings.filterwarnings("ignore", category=DeprecationWarning)
WINDOW_PREFIX = os.environ.get("SETTINGS_TITLE", "Orrinet Settings")


def settings_window(prefix):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is None:
            continue
        for j in range(app.get_child_count()):
            window = app.get_child_at_index(j)
            if window is not None and (window.get_name() or "").startswith(prefix):
                return window
    return None


def describe(obj, depth, parent_focused):
    states = obj.get_state_set()
    role = obj.get_role_name()
    focused = states.contains(Atspi.StateType.FOCUSED)
    # Qt marks a list's current row focused even while the focus is elsewhere.
    if role == "list item":
        focused = focused and parent_focused
    line = {"depth": depth, "role": role, "name": obj.get_name(),
            "description": obj.get_description(), "focused": focused}
    if role == "check box":
        line["checked"] = states.contains(Atspi.StateType.CHECKED)
    value = obj.get_value_iface()
    if value is not None:
        line["value"] = [value.get_current_value(), value.get_minimum_value(), value.get_maximum_value(),
                         value.get_minimum_increment()]
    return line


def walk_objects(obj, depth=0, parent_focused=False):
    line = describe(obj, depth, parent_focused)
    yield line, obj
    for i in range(obj.get_child_count()):
        child = obj.get_child_at_index(i)
        if child is not None:
            yield from walk_objects(child, depth + 1, line["focused"])


def walk(obj):
    for line, _ in walk_objects(obj):
        yield line


def main(mode, arg=None):
    # "press" and "label" take a name; the others may name another window.
    window = settings_window(WINDOW_PREFIX if mode in ("press", "label") or arg is None else arg)
    if window is None:
        return 1
    if mode == "label":
        for line, obj in walk_objects(window):
            if line["role"] == "label" and line["name"] == arg:
                box = obj.get_component_iface().get_extents(Atspi.CoordType.SCREEN)
                print(box.x, box.y, box.width, box.height)
                return 0
        return 1
    if mode == "press":
        # The first of that name that can be pressed: a switch's label reads as the switch does.
        for _, obj in walk_objects(window):
            action = obj.get_action_iface() if obj.get_name() == arg else None
            if action is not None and action.get_n_actions() > 0:
                return 0 if action.do_action(0) else 1
        return 1
    found = False
    for line in walk(window):
        if mode == "tree" or line["focused"]:
            print(json.dumps(line, ensure_ascii=False))
            found = True
    return 0 if found else 1


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:3]))

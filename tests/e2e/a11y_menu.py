#!/usr/bin/env python3
"""Reads the next pop-up menu that shows, as a screen reader does (AT-SPI), and optionally presses
one of its items through the item's "press" action.

Usage: a11y_menu.py READY_FILE [ITEM_NAME]
Touches READY_FILE once it listens (open the menu after that), then prints one JSON line per item,
{"role", "name", "keys", "extents": [x, y, width, height] on screen}. With ITEM_NAME it then waits
for the file READY_FILE.press, presses the item and prints {"pressed", "result"}.
Open menus are not children of the application object, so they are found by their "showing"
event. Exits 1 if no menu shows within 15 s, 2 if ITEM_NAME is not among the items."""
import json
import os
import pathlib
import sys
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# get_action_name is marked deprecated in favour of a get_name this version lacks.
warnings.filterwarnings("ignore", category=DeprecationWarning)
MENU_ROLES = {Atspi.Role.MENU, Atspi.Role.POPUP_MENU}


def press_index(item):
    for i in range(Atspi.Action.get_n_actions(item)):
        if Atspi.Action.get_action_name(item, i).lower() == "press":
            return i
    return -1


def read_items(menu):
    items = [menu.get_child_at_index(i) for i in range(menu.get_child_count())]
    for item in items:
        index = press_index(item)
        box = item.get_extents(Atspi.CoordType.SCREEN)
        line = {"role": item.get_role_name(), "name": item.get_name(),
                "keys": Atspi.Action.get_key_binding(item, index) if index >= 0 else "",
                "extents": [box.x, box.y, box.width, box.height]}
        print(json.dumps(line, ensure_ascii=False), flush=True)
    return items


def main(ready_file, press):
    loop = GLib.MainLoop()
    status = {"code": 1}
    go_file = ready_file + ".press"

    def press_when_told(item):
        if not os.path.exists(go_file):
            return True
        result = Atspi.Action.do_action(item, press_index(item))
        print(json.dumps({"pressed": press, "result": result}, ensure_ascii=False), flush=True)
        status["code"] = 0
        loop.quit()
        return False

    def on_showing(event):
        if event.detail1 != 1 or event.source.get_role() not in MENU_ROLES:
            return
        items = read_items(event.source)
        listener.deregister("object:state-changed:showing")
        if press is None:
            status["code"] = 0
            loop.quit()
            return
        chosen = [item for item in items if item.get_name() == press and press_index(item) >= 0]
        if not chosen:
            status["code"] = 2
            loop.quit()
            return
        GLib.timeout_add(50, press_when_told, chosen[0])

    listener = Atspi.EventListener.new(on_showing)
    listener.register("object:state-changed:showing")
    pathlib.Path(ready_file).touch()
    GLib.timeout_add_seconds(15, loop.quit)
    loop.run()
    return status["code"]


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else None))

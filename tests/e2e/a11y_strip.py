#!/usr/bin/env python3
"""Reads the strip's slots of a running Orrinet (pid argv[1]) through the accessibility bus, as a
screen reader does, and prints one line per slot, left to right:
    name<TAB>description<TAB>states (active, focused or -)<TAB>x y width height
With "press NAME" or "menu NAME" after the pid it performs that action of the slot named NAME."""
import sys

import dbus

ATSPI = "org.a11y.atspi."
PROPS = "org.freedesktop.DBus.Properties"
STATE_ACTIVE = 1
STATE_FOCUSED = 12


def bus():
    address = dbus.SessionBus().get_object("org.a11y.Bus", "/org/a11y/bus").GetAddress(dbus_interface="org.a11y.Bus")
    return dbus.bus.BusConnection(address)


def program(connection, pid):
    daemon = connection.get_object("org.freedesktop.DBus", "/org/freedesktop/DBus")
    for name in daemon.ListNames(dbus_interface="org.freedesktop.DBus"):
        if name.startswith(":") and daemon.GetConnectionUnixProcessID(name, dbus_interface="org.freedesktop.DBus") == pid:
            return name
    raise SystemExit("Orrinet is not on the accessibility bus")


def strip(connection, name):
    """The bar's object: the application's tool bar."""
    root = connection.get_object(name, "/org/a11y/atspi/accessible/root", introspect=False)
    for _, path in root.GetChildren(dbus_interface=ATSPI + "Accessible"):
        obj = connection.get_object(name, path, introspect=False)
        if obj.GetRoleName(dbus_interface=ATSPI + "Accessible") == "tool bar":
            return obj
    raise SystemExit("no tool bar among the application's windows")


def slots(connection, name):
    for _, path in strip(connection, name).GetChildren(dbus_interface=ATSPI + "Accessible"):
        yield connection.get_object(name, path, introspect=False)


def main():
    connection = bus()
    name = program(connection, int(sys.argv[1]))
    for slot in slots(connection, name):
        label = str(slot.Get(ATSPI + "Accessible", "Name", dbus_interface=PROPS))
        if len(sys.argv) > 3:
            if label != sys.argv[3]:
                continue
            actions = [str(a[0]) for a in slot.GetActions(dbus_interface=ATSPI + "Action")]
            slot.DoAction(dbus.Int32(actions.index(sys.argv[2])), dbus_interface=ATSPI + "Action")
            return 0
        description = str(slot.Get(ATSPI + "Accessible", "Description", dbus_interface=PROPS))
        states = slot.GetState(dbus_interface=ATSPI + "Accessible")
        marks = [n for n, bit in (("active", STATE_ACTIVE), ("focused", STATE_FOCUSED)) if states[0] & (1 << bit)]
        x, y, w, h = slot.GetExtents(dbus.UInt32(0), dbus_interface=ATSPI + "Component")
        print(f"{label}\t{description}\t{','.join(marks) or '-'}\t{int(x)} {int(y)} {int(w)} {int(h)}")
    return 1 if len(sys.argv) > 3 else 0


if __name__ == "__main__":
    sys.exit(main())

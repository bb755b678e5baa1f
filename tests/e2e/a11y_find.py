#!/usr/bin/env python3
"""Prints "x y width height" (screen pixels) of the first accessible object of a running Qt
program whose name equals argv[1], read through the accessibility bus (AT-SPI). With argv[2], only
inside the object (a window) of that name."""
import sys

import dbus

ACC = "org.a11y.atspi.Accessible"


def main(name, within=None):
    session = dbus.SessionBus()
    address = session.get_object("org.a11y.Bus", "/org/a11y/bus").GetAddress(dbus_interface="org.a11y.Bus")
    bus = dbus.bus.BusConnection(address)

    def children(ref):
        obj = bus.get_object(ref[0], ref[1])
        return obj.GetChildren(dbus_interface=ACC)

    def accessible_name(ref):
        obj = bus.get_object(ref[0], ref[1])
        return obj.Get(ACC, "Name", dbus_interface="org.freedesktop.DBus.Properties")

    stack = list(children(("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root")))
    seen = 0
    while stack and seen < 5000:
        ref = stack.pop(0)
        seen += 1
        try:
            if within is not None:
                if accessible_name(ref) == within:
                    stack = list(children(ref))
                    within = None
                else:
                    stack.extend(children(ref))
                continue
            if accessible_name(ref) == name:
                obj = bus.get_object(ref[0], ref[1])
                x, y, w, h = obj.GetExtents(dbus.UInt32(0), dbus_interface="org.a11y.atspi.Component")
                print(int(x), int(y), int(w), int(h))
                return 0
            stack.extend(children(ref))
        except dbus.DBusException:
            continue
    return 1


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:3]))

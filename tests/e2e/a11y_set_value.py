#!/usr/bin/env python3
"""Sets the value of the slider named argv[1] in the settings window to argv[2] (a float: "nan" and
"inf" too) through AT-SPI, as an assistive technology may: with the Value interface's
SetCurrentValue method when argv[3] is "method", else with Properties.Set of CurrentValue.
Prints "ok" and exits 0 on a reply, prints the error's name and exits 3 on an error reply, and
exits 1 when there is no such slider or no reply within 5 s."""
import os
import sys

import dbus

ACC = "org.a11y.atspi.Accessible"
VALUE = "org.a11y.atspi.Value"
WINDOW = os.environ.get("SETTINGS_TITLE", "Orrinet Settings")


def main(name, value, how="property"):
    session = dbus.SessionBus()
    address = session.get_object("org.a11y.Bus", "/org/a11y/bus").GetAddress(dbus_interface="org.a11y.Bus")
    bus = dbus.bus.BusConnection(address)

    def get(ref, prop):
        return bus.get_object(*ref, introspect=False).Get(ACC, prop, dbus_interface="org.freedesktop.DBus.Properties",
                                                          timeout=5)

    def children(ref):
        return [tuple(map(str, c)) for c in bus.get_object(*ref, introspect=False).GetChildren(dbus_interface=ACC,
                                                                                                timeout=5)]

    stack, inside = children(("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root")), False
    while stack:
        ref = stack.pop(0)
        try:
            here = str(get(ref, "Name"))
            if not inside:
                if here == WINDOW:
                    stack, inside = children(ref), True
                else:
                    stack.extend(children(ref))
                continue
            obj = bus.get_object(*ref, introspect=False)
            if here != name or VALUE not in obj.GetInterfaces(dbus_interface=ACC, timeout=5):
                stack.extend(children(ref))
                continue
        except dbus.DBusException:
            continue
        number = dbus.Double(float(value))
        try:
            if how == "method":
                obj.SetCurrentValue(number, dbus_interface=VALUE, timeout=5)
            else:
                obj.Set(VALUE, "CurrentValue", dbus.Double(float(value), variant_level=1),
                        dbus_interface="org.freedesktop.DBus.Properties", timeout=5)
        except dbus.DBusException as error:
            print(error.get_dbus_name())
            return 1 if error.get_dbus_name() == "org.freedesktop.DBus.Error.NoReply" else 3
        print("ok")
        return 0
    return 1


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:4]))

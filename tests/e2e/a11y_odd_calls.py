#!/usr/bin/env python3
"""Sends every accessible object of a running program calls that no well-behaved assistive
technology sends: each method each interface declares, with its arguments missing, of the wrong
types or with one too many; a method the interface does not have; and a table of calls whose
arguments have the right types but values that make no sense (an offset past the text's end, a
value that is no number, an action that does not exist). Each must get an error reply within a
second, and the program must still run afterwards.

Usage: a11y_odd_calls.py PID [command that opens something ...]
Objects are found as a11y_walk.py finds them. Prints one line per call that failed the check, and
a summary; exits 0 when there were none."""
import sys
import xml.etree.ElementTree as ElementTree

import dbus
from dbus.mainloop.glib import DBusGMainLoop

from a11y_walk import ATSPI, PROPS, Walker

INT_MAX = dbus.Int32(2**31 - 1)
ZERO, NEGATIVE, SCREEN = dbus.Int32(0), dbus.Int32(-1), dbus.UInt32(0)
NAN, INFINITY = dbus.Double(float("nan")), dbus.Double(float("inf"))


def variant(value):
    return dbus.types.Double(value, variant_level=1) if isinstance(value, float) else dbus.String(value, variant_level=1)


# Right types, senseless values: (interface, method, arguments).
ODD_VALUES = [
    (ATSPI + "Text", "GetRangeExtents", (ZERO, INT_MAX, SCREEN)),
    (ATSPI + "Text", "GetRangeExtents", (dbus.Int32(-5), dbus.Int32(2), SCREEN)),
    (ATSPI + "Text", "GetRangeExtents", (INT_MAX, INT_MAX, SCREEN)),
    (ATSPI + "Value", "SetCurrentValue", (NAN,)),
    (ATSPI + "Value", "SetCurrentValue", (INFINITY,)),
    (ATSPI + "Value", "SetCurrentValue", (dbus.Double(float("-inf")),)),
    (PROPS, "Set", (ATSPI + "Value", "CurrentValue", variant(float("nan")))),
    (PROPS, "Set", (ATSPI + "Value", "CurrentValue", variant(float("inf")))),
    (PROPS, "Set", (ATSPI + "Value", "CurrentValue", variant("twenty"))),
    (ATSPI + "Action", "DoAction", (INT_MAX,)),
    (ATSPI + "Action", "DoAction", (NEGATIVE,)),
    (PROPS, "Get", (ATSPI + "Accessible", "NoSuchProperty")),
    (PROPS, "Get", (ATSPI + "NoSuchInterface", "Name")),
    (PROPS, "GetAll", (ATSPI + "NoSuchInterface",)),
]


def wrong_types(signature):
    """Arguments of the wrong types for a method taking `signature`: a string for each number
    and a number for each string."""
    return tuple(dbus.Int32(1) if code == "s" else dbus.String("x") for code in dbus.Signature(signature))


class OddCaller(Walker):
    def __init__(self, pid):
        super().__init__(pid)
        self.failures = []
        self.methods = {}  # interface -> [(method, input signature)]

    def call(self, obj, interface, method, args):
        self.calls += 1
        described = f"{interface}.{method}{tuple(args)} on {obj.object_path}"
        try:
            reply = getattr(obj, method)(*args, dbus_interface=interface, timeout=1)
        except dbus.DBusException as error:
            if error.get_dbus_name() in ("org.freedesktop.DBus.Error.NoReply",
                                         "org.freedesktop.DBus.Error.ServiceUnknown"):
                if not self.alive():
                    raise SystemExit(f"the program died answering {described}")
                self.failures.append(f"no reply within 1 s to {described}")
            return
        self.failures.append(f"a reply, not an error, to {described}: {repr(reply)[:100]}")

    def read_methods(self, obj):
        introspection = obj.Introspect(dbus_interface="org.freedesktop.DBus.Introspectable", timeout=5)
        for interface in ElementTree.fromstring(str(introspection)).findall("interface"):
            name = interface.get("name")
            if name in self.methods or not name.startswith(ATSPI):
                continue
            self.methods[name] = [
                (m.get("name"), "".join(a.get("type") for a in m.findall("arg") if a.get("direction") != "out"))
                for m in interface.findall("method")]

    def visit(self, sender, path):
        if (sender, path) in self.visited or path == "/org/a11y/atspi/null":
            return []
        self.visited.add((sender, path))
        obj = self.bus.get_object(sender, path, introspect=False)
        try:
            interfaces = [str(i) for i in obj.GetInterfaces(dbus_interface=ATSPI + "Accessible", timeout=5)]
            self.read_methods(obj)
        except dbus.DBusException:
            if not self.alive():
                raise SystemExit(f"the program died answering GetInterfaces on {path}")
            return []
        for interface in interfaces:
            for method, signature in self.methods.get(interface, []):
                if signature:
                    self.call(obj, interface, method, ())
                    self.call(obj, interface, method, wrong_types(signature))
                else:
                    self.call(obj, interface, method, (dbus.String("x"),))
            self.call(obj, interface, "NoSuchMethod", ())
        for interface, method, args in ODD_VALUES:
            if interface in interfaces or (interface == PROPS and args[0] in interfaces + [ATSPI + "NoSuchInterface"]):
                self.call(obj, interface, method, args)
        for args in [(), (dbus.Int32(1),), (ATSPI + "Accessible",)]:
            self.call(obj, PROPS, "Get", args)
        self.call(obj, PROPS, "GetAll", ())
        try:
            children = obj.GetChildren(dbus_interface=ATSPI + "Accessible", timeout=5)
        except dbus.DBusException:
            return []
        return [(str(s), str(p)) for s, p in children if str(s) == sender]

    def walk(self):
        name = self.program_name()
        if name is None:
            raise SystemExit("the program is not on the accessibility bus")
        stack = [(name, "/org/a11y/atspi/accessible/root")] + sorted(self.shown)
        while stack:
            stack.extend(self.visit(*stack.pop()))
            if not self.alive():
                raise SystemExit("the program died")
        for failure in self.failures:
            print(f"FAULT {failure}", flush=True)
        interfaces = sorted(i.replace(ATSPI, "") for i in self.methods)
        print(f"{len(self.visited)} objects, {self.calls} calls, interfaces {' '.join(interfaces)}", flush=True)


def main():
    DBusGMainLoop(set_as_default=True)
    caller = OddCaller(int(sys.argv[1]))
    if len(sys.argv) > 2:
        caller.listen_for_shown(sys.argv[2:])
    caller.walk()
    return 0 if caller.alive() and not caller.failures else 1


if __name__ == "__main__":
    sys.exit(main())

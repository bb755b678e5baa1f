#!/usr/bin/env python3
"""Asks every accessible object of a running program everything a screen reader or an
accessibility checker may ask, the way they ask it: Properties.GetAll on each interface the object
lists, and each method of those interfaces that only reads (with ordinary and out-of-range
arguments, and some with arguments missing). Objects are found from the program's application object and from the objects that
announce themselves as shown while argv[2:] runs (pop-up menus are not children of the
application).

Usage: a11y_walk.py PID [command that opens something ...]
Prints one line per object visited and exits 0 once every object has answered (an error reply is
an answer; a call left without one means the program is gone). GetAll must answer every property
the object's introspection lists for the interface, with the value Get gives for it."""
import subprocess
import sys
import time
import xml.etree.ElementTree as ElementTree

import dbus
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

ATSPI = "org.a11y.atspi."
PROPS = "org.freedesktop.DBus.Properties"
ZERO, ONE, LARGE, NEGATIVE = dbus.Int32(0), dbus.Int32(1), dbus.Int32(100000), dbus.Int32(-1)
SCREEN = dbus.UInt32(0)

# Read-only calls per interface: (method, argument lists). Calls that change something (press,
# edit, select, move, grab focus) are left out: they would change what is being walked.
CALLS = {
    "Accessible": [
        ("GetChildren", [()]),
        ("GetChildAtIndex", [(ZERO,), (LARGE,), (NEGATIVE,), ()]),
        ("GetIndexInParent", [()]),
        ("GetRelationSet", [()]),
        ("GetRole", [()]),
        ("GetRoleName", [()]),
        ("GetLocalizedRoleName", [()]),
        ("GetState", [()]),
        ("GetAttributes", [()]),
        ("GetApplication", [()]),
        ("GetInterfaces", [()]),
    ],
    "Application": [("GetLocale", [(dbus.UInt32(0),)]), ("GetApplicationBusAddress", [()])],
    "Component": [
        ("Contains", [(ZERO, ZERO, SCREEN), (LARGE, LARGE, dbus.UInt32(1))]),
        ("GetAccessibleAtPoint", [(ZERO, ZERO, SCREEN), (dbus.Int32(5), dbus.Int32(5), dbus.UInt32(1))]),
        ("GetExtents", [(SCREEN,), (dbus.UInt32(1),), (dbus.UInt32(2),), ()]),
        ("GetPosition", [(SCREEN,), (dbus.UInt32(1),)]),
        ("GetSize", [()]),
        ("GetLayer", [()]),
        ("GetMDIZOrder", [()]),
        ("GetAlpha", [()]),
    ],
    "Action": [
        ("GetActions", [()]),
        ("GetName", [(ZERO,), (LARGE,), (NEGATIVE,), ()]),
        ("GetLocalizedName", [(ZERO,), (LARGE,)]),
        ("GetDescription", [(ZERO,), (LARGE,), (NEGATIVE,)]),
        ("GetKeyBinding", [(ZERO,), (LARGE,), (NEGATIVE,)]),
    ],
    "Text": [
        ("GetText", [(ZERO, NEGATIVE), (LARGE, LARGE), (NEGATIVE, ZERO), (ZERO,)]),
        ("GetCaretOffset", [()]),
        ("GetTextAtOffset", [(ZERO, dbus.UInt32(k)) for k in range(7)] + [(LARGE, dbus.UInt32(1))]),
        ("GetTextBeforeOffset", [(ONE, dbus.UInt32(1)), (LARGE, dbus.UInt32(2))]),
        ("GetTextAfterOffset", [(ZERO, dbus.UInt32(1)), (LARGE, dbus.UInt32(2))]),
        ("GetStringAtOffset", [(ZERO, dbus.UInt32(k)) for k in range(5)] + [(LARGE, dbus.UInt32(1))]),
        ("GetCharacterAtOffset", [(ZERO,), (LARGE,), (NEGATIVE,)]),
        ("GetAttributeValue", [(ZERO, "font-family"), (LARGE, "")]),
        ("GetAttributes", [(ZERO,), (LARGE,)]),
        ("GetAttributeRun", [(ZERO, False), (LARGE, True)]),
        ("GetDefaultAttributes", [()]),
        ("GetDefaultAttributeSet", [()]),
        ("GetCharacterExtents", [(ZERO, SCREEN), (LARGE, SCREEN)]),
        ("GetOffsetAtPoint", [(ZERO, ZERO, SCREEN)]),
        ("GetNSelections", [()]),
        ("GetSelection", [(ZERO,), (LARGE,)]),
        ("GetRangeExtents", [(ZERO, ONE, SCREEN), (LARGE, ZERO, SCREEN)]),
        ("GetBoundedRanges", [(ZERO, ZERO, dbus.Int32(50), dbus.Int32(50), SCREEN, dbus.UInt32(0), dbus.UInt32(0))]),
    ],
    "Value": [("GetMinimumValue", [()]), ("GetMaximumValue", [()]), ("GetCurrentValue", [()])],
    "Selection": [
        ("GetSelectedChild", [(ZERO,), (LARGE,), (NEGATIVE,)]),
        ("IsChildSelected", [(ZERO,), (LARGE,), (NEGATIVE,)]),
    ],
    "Table": [
        ("GetAccessibleAt", [(ZERO, ZERO), (LARGE, LARGE)]),
        ("GetIndexAt", [(ZERO, ZERO), (LARGE, LARGE)]),
        ("GetRowAtIndex", [(ZERO,), (LARGE,)]),
        ("GetColumnAtIndex", [(ZERO,), (LARGE,)]),
        ("GetRowDescription", [(ZERO,), (LARGE,)]),
        ("GetColumnDescription", [(ZERO,), (LARGE,)]),
        ("GetRowExtentAt", [(ZERO, ZERO), (LARGE, LARGE)]),
        ("GetColumnExtentAt", [(ZERO, ZERO), (LARGE, LARGE)]),
        ("GetRowHeader", [(ZERO,), (LARGE,)]),
        ("GetColumnHeader", [(ZERO,), (LARGE,)]),
        ("GetSelectedRows", [()]),
        ("GetSelectedColumns", [()]),
        ("IsRowSelected", [(ZERO,), (LARGE,)]),
        ("IsColumnSelected", [(ZERO,), (LARGE,)]),
        ("IsSelected", [(ZERO, ZERO), (LARGE, LARGE)]),
        ("GetRowColumnExtentsAtIndex", [(ZERO,), (LARGE,)]),
    ],
    "TableCell": [("GetRowColumnSpan", [()]), ("GetRowHeaderCells", [()]), ("GetColumnHeaderCells", [()])],
    "Image": [("GetImageExtents", [(SCREEN,)]), ("GetImagePosition", [(SCREEN,)]), ("GetImageSize", [()])],
    "Hypertext": [("GetNLinks", [()]), ("GetLink", [(ZERO,), (LARGE,)]), ("GetLinkIndex", [(ZERO,), (LARGE,)])],
    "Hyperlink": [("GetObject", [(ZERO,), (LARGE,)]), ("GetURI", [(ZERO,), (LARGE,)]), ("IsValid", [()])],
    "Document": [("GetLocale", [()]), ("GetAttributeValue", [("",)]), ("GetAttributes", [()])],
}


def listed_properties(introspection):
    """The property names of each interface in an introspection document."""
    if not introspection:
        return {}
    return {interface.get("name"): [p.get("name") for p in interface.findall("property")]
            for interface in ElementTree.fromstring(str(introspection)).findall("interface")}


class Walker:
    def __init__(self, pid):
        self.pid = pid
        session = dbus.SessionBus()
        bus_object = session.get_object("org.a11y.Bus", "/org/a11y/bus")
        address = bus_object.GetAddress(dbus_interface="org.a11y.Bus")
        self.bus = dbus.bus.BusConnection(address)
        self.shown = set()
        self.visited = set()
        self.calls = 0
        self.faults = []

    def alive(self):
        try:
            with open(f"/proc/{self.pid}/stat") as stat:
                return stat.read().split(") ")[-1][0] not in "ZX"
        except OSError:
            return False

    def program_name(self):
        dbus_object = self.bus.get_object("org.freedesktop.DBus", "/org/freedesktop/DBus")
        for name in dbus_object.ListNames(dbus_interface="org.freedesktop.DBus"):
            if not name.startswith(":"):
                continue
            try:
                pid = dbus_object.GetConnectionUnixProcessID(name, dbus_interface="org.freedesktop.DBus")
            except dbus.DBusException:
                continue
            if pid == self.pid:
                return name
        return None

    def listen_for_shown(self, command):
        """Runs the command while recording the objects that announce they are shown."""
        registry = self.bus.get_object("org.a11y.atspi.Registry", "/org/a11y/atspi/registry")
        for event in ("object:state-changed:showing", "window:activate", "object:children-changed"):
            registry.RegisterEvent(event, dbus.Array([], signature="s"), "", dbus_interface=ATSPI + "Registry")

        def shown(*args, **keywords):
            self.shown.add((keywords["sender"], keywords["path"]))

        self.bus.add_signal_receiver(shown, dbus_interface=ATSPI + "Event.Object", signal_name="StateChanged",
                                     sender_keyword="sender", path_keyword="path")
        self.bus.add_signal_receiver(shown, dbus_interface=ATSPI + "Event.Window",
                                     sender_keyword="sender", path_keyword="path")
        time.sleep(0.5)  # the program hears of the listener
        subprocess.run(command, check=True)
        loop = GLib.MainLoop()
        GLib.timeout_add(1500, loop.quit)
        loop.run()

    def ask(self, obj, interface, method, args):
        self.calls += 1
        try:
            return getattr(obj, method)(*args, dbus_interface=interface, timeout=10)
        except dbus.DBusException as error:
            if error.get_dbus_name() in ("org.freedesktop.DBus.Error.NoReply",
                                         "org.freedesktop.DBus.Error.ServiceUnknown"):
                if not self.alive():
                    raise SystemExit(f"the program died answering {interface}.{method}{tuple(args)} "
                                     f"on {obj.object_path}")
                raise SystemExit(f"no answer to {interface}.{method}{tuple(args)} on {obj.object_path}")
            return None

    def check_all_properties(self, obj, interface, listed):
        """GetAll holds each listed property, as Get reads it."""
        everything = self.ask(obj, PROPS, "GetAll", (interface,))
        if everything is None:
            return
        for name in listed:
            if name not in everything:
                self.faults.append(f"{obj.object_path}: GetAll({interface}) lacks {name}")
                continue
            one = self.ask(obj, PROPS, "Get", (interface, name))
            if one is not None and one != everything[name]:
                self.faults.append(f"{obj.object_path}: GetAll({interface}) has {name} = {everything[name]!r}, "
                                   f"Get says {one!r}")

    def visit(self, sender, path):
        if (sender, path) in self.visited or path == "/org/a11y/atspi/null":
            return []
        self.visited.add((sender, path))
        obj = self.bus.get_object(sender, path, introspect=False)
        try:
            interfaces = obj.GetInterfaces(dbus_interface=ATSPI + "Accessible", timeout=10)
        except dbus.DBusException:
            if not self.alive():
                raise SystemExit(f"the program died answering GetInterfaces on {path}")
            return []
        try:
            name = obj.Get(ATSPI + "Accessible", "Name", dbus_interface=PROPS, timeout=10)
        except dbus.DBusException:
            name = "?"
        print(f"{path} {name!r} {' '.join(i.replace(ATSPI, '') for i in interfaces)}", flush=True)
        listed = listed_properties(self.ask(obj, "org.freedesktop.DBus.Introspectable", "Introspect", ()))
        for interface in interfaces:
            self.check_all_properties(obj, interface, listed.get(interface, []))
            self.ask(obj, PROPS, "Get", (interface,))  # the property's name left out
            for method, argument_lists in CALLS.get(interface.replace(ATSPI, ""), []):
                for args in argument_lists:
                    self.ask(obj, interface, method, args)
        try:
            children = obj.GetChildren(dbus_interface=ATSPI + "Accessible", timeout=10)
            parent = obj.Get(ATSPI + "Accessible", "Parent", dbus_interface=PROPS, timeout=10)
        except dbus.DBusException:
            return []
        return [(str(s), str(p)) for s, p in list(children) + [parent] if str(s) == sender]

    def walk(self):
        name = self.program_name()
        if name is None:
            raise SystemExit("the program is not on the accessibility bus")
        stack = [(name, "/org/a11y/atspi/accessible/root")] + sorted(self.shown)
        while stack:
            stack.extend(self.visit(*stack.pop()))
            if not self.alive():
                raise SystemExit("the program died")
        print(f"{len(self.visited)} objects, {self.calls} calls", flush=True)
        for fault in sorted(set(self.faults)):
            print(f"FAULT {fault}", flush=True)


def main():
    DBusGMainLoop(set_as_default=True)
    walker = Walker(int(sys.argv[1]))
    if len(sys.argv) > 2:
        walker.listen_for_shown(sys.argv[2:])
    walker.walk()
    return 0 if walker.alive() and not walker.faults else 1


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""An app telling the dock what to show on its icon, as mail, chat and download apps do: connects to
the session bus, sends com.canonical.Unity.LauncherEntry.Update for the desktop entry argv[1] with
the properties given as KEY=VALUE (count=3, progress=0.4, urgent=true, count-visible=false, ...),
prints "sent", and stays on the bus until its standard input closes or it is killed. Each further
line of standard input is another set of KEY=VALUE properties to send."""
import sys

from gi.repository import Gio, GLib


def value(key, text):
    if key == "count":
        return GLib.Variant("x", int(text))
    if key == "progress":
        return GLib.Variant("d", float(text))
    return GLib.Variant("b", text == "true")


def send(bus, app, pairs):
    props = {k: value(k, v) for k, v in (p.split("=", 1) for p in pairs)}
    bus.emit_signal(None, "/com/canonical/unity/launcherentry/1", "com.canonical.Unity.LauncherEntry", "Update",
                    GLib.Variant("(sa{sv})", ("application://%s.desktop" % app, props)))
    bus.flush_sync(None)
    print("sent", flush=True)


bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
send(bus, sys.argv[1], sys.argv[2:])
for line in sys.stdin:
    send(bus, sys.argv[1], line.split())

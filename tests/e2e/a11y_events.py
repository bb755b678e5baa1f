#!/usr/bin/env python3
"""Records what a screen reader hears from a running program (pid argv[1]): every AT-SPI event its
objects send, one line each, flushed as it comes, to argv[2]:
    type<TAB>detail1<TAB>source's name<TAB>source's role
Touches argv[3] once it listens. Runs until killed."""
import signal
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

EVENTS = [
    "focus:",
    "object:state-changed",
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
    "object:property-change:accessible-value",
    "object:value-changed",
    "object:children-changed",
    "window:activate",
    "window:deactivate",
]


def main(pid, out_path, ready_path):
    out = open(out_path, "a", buffering=1)

    def heard(event):
        try:
            source = event.source
            if source.get_process_id() != pid:
                return
            name = source.get_name() or ""
            role = source.get_role_name() or ""
        except GLib.Error:
            name, role = "?", "?"
        out.write(f"{event.type}\t{event.detail1}\t{name}\t{role}\n")

    listener = Atspi.EventListener.new(heard)
    for kind in EVENTS:
        listener.register(kind)
    open(ready_path, "w").close()
    # The main loop runs in C: a Python signal handler would never run.
    GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, lambda: Atspi.event_quit() or False)
    Atspi.event_main()
    return 0


if __name__ == "__main__":
    sys.exit(main(int(sys.argv[1]), sys.argv[2], sys.argv[3]))

#!/usr/bin/env python3
"""Prints what a screen reader learns of every object of a running program (pid argv[1]) that it
can meet: the application, its windows and everything in them, and the pop-up menu open now (not
a child of the application: found as the object that last announced itself shown). One line each:
    role|name|description|value|states|relations|keys
value is the "valuetext" attribute a screen reader speaks for a value (else the bare number);
states are those of focusable, checked, enabled, active, in that order, that the object has;
relations are "label-for:NAME", "labelled-by:NAME", "controller-for:NAME", ... with the target's
name, "?" for a nameless one; keys is the key binding of its first action. With argv[2], runs that command first and listens while it runs
(it should open a menu)."""
import subprocess
import sys
import time

import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

warnings.simplefilter("ignore", DeprecationWarning)  # the interface getters, still the ones Debian 12 has

STATES = [("focusable", Atspi.StateType.FOCUSABLE), ("checked", Atspi.StateType.CHECKED),
          ("enabled", Atspi.StateType.ENABLED), ("active", Atspi.StateType.ACTIVE)]


def value_of(obj):
    try:
        attributes = obj.get_attributes() or {}
    except GLib.Error:
        attributes = {}
    if "valuetext" in attributes:
        return attributes["valuetext"]
    try:
        value = obj.get_value_iface()
        return "" if value is None else f"{value.get_current_value():g}"
    except GLib.Error:
        return ""


def relations_of(obj):
    out = []
    try:
        for relation in obj.get_relation_set():
            kind = Atspi.RelationType(relation.get_relation_type()).value_nick
            for i in range(relation.get_n_targets()):
                out.append(f"{kind}:{relation.get_target(i).get_name() or '?'}")
    except GLib.Error:
        pass
    return ",".join(sorted(out))


def keys_of(obj):
    try:
        action = obj.get_action_iface()
        return action.get_key_binding(0) if action is not None and action.get_n_actions() > 0 else ""
    except GLib.Error:
        return ""


def line(obj):
    states = obj.get_state_set()
    marks = [n for n, s in STATES if states.contains(s)]
    text = [obj.get_role_name(), obj.get_name() or "", obj.get_description() or "", value_of(obj), ",".join(marks),
            relations_of(obj), keys_of(obj)]
    return "|".join(t.replace("|", "/").replace("\n", " ") for t in text)


def walk(obj, depth=0):
    if depth > 30:
        return
    print(line(obj))
    for i in range(obj.get_child_count()):
        child = obj.get_child_at_index(i)
        if child is not None:
            walk(child, depth + 1)


def main(pid, command=None):
    shown = []
    if command:
        def heard(event):
            try:
                if event.source.get_process_id() == pid and event.detail1 == 1:
                    shown.append(event.source)
            except GLib.Error:
                pass
        listener = Atspi.EventListener.new(heard)
        listener.register("object:state-changed:showing")
        subprocess.run(command, shell=False, check=True)
        end = time.time() + 5
        while not shown and time.time() < end:
            GLib.MainContext.default().iteration(False)
            time.sleep(0.02)
        if not shown:
            raise SystemExit("the command opened nothing that announced itself")
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_process_id() == pid:
            walk(app)
    for obj in shown[-1:]:
        walk(obj)
    return 0


if __name__ == "__main__":
    sys.exit(main(int(sys.argv[1]), sys.argv[2:] or None))

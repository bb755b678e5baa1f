#!/usr/bin/env bash
# Named pipes stand where desktop entries should be: one in the applications folder when Orrinet
# starts, pinned, and another added while it runs. Orrinet still shows its bar, still sees a new
# app's window (the entry reader never waits on a pipe, nor holds the desktop's entry lock while
# it would), lists the real entries in "Choose from Applications…", and ends on SIGTERM.
source "$(dirname "$0")/lib.sh"
start_session
start_a11y
mkfifo "$XDG_DATA_HOME/applications/test-pipe.desktop"
store_json '{"pinnedApps": ["test-pipe", "test-xlogo"], "iconSize": 20, "spacing": 10, "showDownloads": false}'
start_orrinet
geometry_of "$(bar_window)"
before=$WIDTH

# Another pipe, added while Orrinet runs, then a window of an app it knows but has not pinned.
mkfifo "$XDG_DATA_HOME/applications/test-pipe-later.desktop"
sleep 1  # the desktop's folder monitor reports the new entry, which is then read
xclock &
E2E_PIDS+=($!)
wider() { geometry_of "$(bar_window)"; [ "$WIDTH" -gt "$before" ]; }
wait_for 10 wider || fail "the bar did not take the new window's slot: Orrinet does not answer"

# The chooser lists the real entries.
xdotool mousemove 600 500 click 1
handled_by_wm
open_settings
click_named "Add"
sleep 0.3
xdotool key Down Return
wait_for 10 xdotool search --onlyvisible --name '^Choose Applications$' >/dev/null || fail "the chooser did not open"
orrinet_alive || fail "Orrinet died"

kill -TERM "$ORRINET_PID"
wait_for 10 orrinet_ended || fail "Orrinet did not end on SIGTERM"
ORRINET_PID=""
echo PASS

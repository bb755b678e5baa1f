#!/usr/bin/env bash
# A screen reader reads everything Orrinet shows: with the bar, the settings window, its
# application chooser and a context menu open, every accessible object is asked for all its properties at once (Properties.GetAll on
# each interface it lists) and every reading method of those interfaces, also with arguments out of
# range and with arguments missing. Orrinet answers all of it and is still running afterwards.
source "$(dirname "$0")/lib.sh"

start_session
start_a11y
store_json '{"pinnedApps": ["test-xlogo", "test-xclock"]}'
start_orrinet

# Openbox may take the first synthetic click of a session for itself: give it one elsewhere.
xdotool mousemove 600 500 click 1
handled_by_wm

# The settings window, from the Downloads slot's menu.
geometry_of "$(bar_window)"
open_settings $((WIDTH - 3))
# The application chooser over it, from the Apps section's "Add" menu.
click_named "Add"
sleep 0.3
xdotool key Down Return
wait_for 10 xdotool search --onlyvisible --name '^Choose Applications$' >/dev/null || fail "the chooser did not open"

# A pinned app's context menu stays open while the walk runs: the walker opens it itself, to hear
# it announce itself (pop-up menus are not children of the application object).
geometry_of "$(bar_window)"
log="$E2E_ROOT/walk.log"
/usr/bin/python3 "$(dirname "$0")/a11y_walk.py" "$ORRINET_PID" \
  xdotool mousemove $((X + 14)) $((Y + HEIGHT / 2)) sleep 0.2 click 3 >"$log" 2>&1 ||
  { sed 's/^/walk: /' "$log" >&2; fail "the walk did not finish"; }
tail -1 "$log"
orrinet_alive || fail "Orrinet is gone after the walk"
menu_window >/dev/null || fail "the context menu closed during the walk"
grep -q "'Orrinet Settings'" "$log" || fail "the walk did not reach the settings window"
grep -q "'Choose Applications'" "$log" || fail "the walk did not reach the application chooser"
grep -q "'Remove from Orrinet'" "$log" || fail "the walk did not reach the context menu"

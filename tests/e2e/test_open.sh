#!/usr/bin/env bash
# A click on a pinned application that is not running launches it; Ctrl+Alt+1 opens the first
# pinned application.
source "$(dirname "$0")/lib.sh"
start_session
store_json '{"pinnedApps": ["test-xlogo", "test-xclock"], "iconSize": 20, "spacing": 10, "magnification": 1, "showDownloads": false}'
start_orrinet
geometry_of "$(bar_window)"
bx=$X

running() { [ -n "$(xdotool search --onlyvisible --class "$1" 2>/dev/null)" ]; }

# The second slot's centre: margin 8, one slot of 20 and a gap of 10, half a slot.
xdotool mousemove $((bx + 48)) 12 click 1
wait_for 10 running XClock || fail "the click did not launch xclock"
# What Orrinet sets for its own start-up stays out of what it launches.
# Other sessions on this machine may run an xclock too: only ours counts, and theirs must not
# end the script.
clock_env=$(for pid in $(pgrep -x xclock); do
  if tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "DISPLAY=$DISPLAY"; then
    tr '\0' '\n' <"/proc/$pid/environ"
  fi
done)
[ -n "$clock_env" ] || fail "the launched xclock was not found"
grep -E '^QT_(QPA_PLATFORM|XCB_NO_MITSHM)=' <<<"$clock_env" && fail "xclock inherited Orrinet's start-up variables"

# Ctrl+Alt+1 opens X Logo, the first pinned application.
running XLogo && fail "xlogo runs already"
xdotool key ctrl+alt+1
wait_for 10 running XLogo || fail "Ctrl+Alt+1 did not open xlogo"
orrinet_alive || fail "Orrinet died"
echo PASS

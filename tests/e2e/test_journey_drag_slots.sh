#!/usr/bin/env bash
# Slots dragged with the pointer: a pinned slot moves among the pinned ones, a running slot dropped
# among them is pinned there, and a slot let go well below the strip leaves it (a running app stays
# as a running slot). The store and the open settings window follow each drop. A short press is
# still a click, and Ctrl+drag still moves the whole strip.
source "$(dirname "$0")/lib.sh"
start_session
start_a11y
store_json '{"pinnedApps": ["test-xlogo", "test-xterm", "test-xclock"], "iconSize": 20, "spacing": 10, "magnification": 1, "showDownloads": false}'
# xeyes runs with an entry of its own, not pinned.
write_desktop_file test-xeyes "Eyes" "xeyes" xeyes "StartupWMClass=XEyes"
xclock &
E2E_PIDS+=($!)
xeyes &
E2E_PIDS+=($!)
wait_for 10 client_window XClock >/dev/null || fail "xclock did not show"
wait_for 10 client_window XEyes >/dev/null || fail "xeyes did not show"
start_orrinet

xdotool mousemove 600 500 click 1
handled_by_wm

pinned() { python3 -c 'import json, sys; print(" ".join(json.load(open(sys.argv[1]))["pinnedApps"]))' "$(store_file)"; }
pinned_is() { [ "$(pinned)" = "$1" ]; }
settings_rows() { /usr/bin/python3 "$(dirname "$0")/a11y_settings.py" tree | jq -r 'select(.role == "list item") | .name' | paste -sd '|'; }

# Slots are 20 wide, 10 apart, 8 in from the left: pinned centres at 18, 48, 78; the running xeyes
# after a separator at 119.
# Drags from x offset $1 through the offsets (or "x,y" pairs, y from the bar's top) that follow,
# in small steps, as a hand does. The bar keeps its right end: its left one moves as it grows.
drag_slot() {
  local from=$1 x=$1 y=12 tx ty bx by; shift
  geometry_of "$(bar_window)"
  bx=$X by=$Y
  xdotool mousemove $((bx + from)) $((by + 12))
  sleep 0.2
  xdotool mousedown 1
  for target in "$@"; do
    tx=${target%,*} ty=12
    [ "$target" = "$tx" ] || ty=${target#*,}
    while [ "$x" -ne "$tx" ] || [ "$y" -ne "$ty" ]; do
      x=$((x + (tx > x ? (tx - x > 5 ? 5 : tx - x) : (x - tx > 5 ? -5 : tx - x))))
      y=$((y + (ty > y ? (ty - y > 5 ? 5 : ty - y) : (y - ty > 5 ? -5 : ty - y))))
      xdotool mousemove $((bx + x)) $((by + y))
      sleep 0.02
    done
  done
  sleep 0.2
  [ -z "${SHOT:-}" ] || screenshot "$SHOT"
  xdotool mouseup 1
  sleep 0.3
}

open_settings
wait_for 10 output_is "X Logo|XTerm|Clock" settings_rows || fail "the settings list reads $(settings_rows)"

# X Logo past XTerm and Clock: it goes last, the others making room as it passes.
SHOT=drag-slots-moving drag_slot 18 60 84
wait_for 5 pinned_is "test-xterm test-xclock test-xlogo" || fail "after the move: $(pinned)"
wait_for 10 output_is "XTerm|Clock|X Logo" settings_rows || fail "the settings list reads $(settings_rows) after the move"
[ -z "$(client_window XLogo)" ] || fail "the drag's release opened X Logo"

# The running xeyes dropped between XTerm and Clock is pinned there.
drag_slot 119 70 40
wait_for 5 pinned_is "test-xterm test-xeyes test-xclock test-xlogo" || fail "after pinning xeyes: $(pinned)"

# Clock, which runs, dragged well below the strip: unpinned, still a running slot at the end.
SHOT=drag-slots-off drag_slot 78 "78,60" "80,90"
wait_for 5 pinned_is "test-xterm test-xeyes test-xlogo" || fail "after dragging Clock off: $(pinned)"
wait_for 10 output_is "XTerm|Eyes|X Logo" settings_rows || fail "the settings list reads $(settings_rows) after the unpin"
# Three pinned slots, a separator and the running Clock: 4 * 30 - 10 + 16 + 11.
bar_width_is() { geometry_of "$(bar_window)" && [ "$WIDTH" -eq "$1" ]; }
wait_for 5 bar_width_is 137 || fail "the bar is $WIDTH wide, not 137"

# A press that barely moves still opens the app; Ctrl+drag moves the strip and no slot.
geometry_of "$(bar_window)"
bx=$X by=$Y
xdotool mousemove $((bx + 78 + 2)) $((by + 12)) mousedown 1 mousemove $((bx + 78 + 4)) $((by + 13)) mouseup 1
wait_for 10 client_window XLogo >/dev/null || fail "a click on X Logo did not open it"
geometry_of "$(bar_window)"
before=$X
xdotool mousemove $((X + 48)) $((Y + 12)) keydown ctrl mousedown 1
for step in 1 2 3 4 5 6 7 8; do xdotool mousemove $((X + 48 - 20 * step)) $((Y + 12)); sleep 0.02; done
xdotool mouseup 1 keyup ctrl
sleep 0.5
geometry_of "$(bar_window)"
[ "$X" -lt "$before" ] || fail "Ctrl+drag did not move the strip ($before to $X)"
pinned_is "test-xterm test-xeyes test-xlogo" || fail "Ctrl+drag changed the pins: $(pinned)"
orrinet_alive || fail "Orrinet died"
echo PASS

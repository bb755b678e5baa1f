#!/usr/bin/env bash
# The bar: a dock window at the top right of the screen, as tall as the menu bar, as wide as the
# status item's length for the pinned and running applications, reserving its own span; its
# width follows a client that starts and quits, and a Ctrl-drag moves it for good.
source "$(dirname "$0")/lib.sh"
start_session
store_json '{"pinnedApps": ["test-xlogo", "test-xclock"], "iconSize": 20, "spacing": 10, "showDownloads": false}'
start_orrinet

# Two pinned slots of 20 points 10 apart, 8-point margins: 2 * 30 - 10 + 16.
pinned_only=66
# One running, unpinned application adds a separator (10 + 1) and a slot (30).
with_xterm=107

bar_at() {  # width
  local bar; bar=$(bar_window) || return 1
  geometry_of "$bar"
  [ "$X" -eq $((1280 - $1)) ] && [ "$Y" -eq 0 ] && [ "$WIDTH" -eq "$1" ] && [ "$HEIGHT" -eq 24 ]
}
wait_for 10 bar_at $pinned_only || fail "bar is at ${X:-?},${Y:-?} ${WIDTH:-?}x${HEIGHT:-?}, not $pinned_only wide at the top right"

bar=$(bar_window)
xprop -id "$bar" _NET_WM_STRUT_PARTIAL | grep -q "= 0, 0, 24, 0, 0, 0, 0, 0, $((1280 - pinned_only)), 1279, 0, 0" ||
  fail "strut: $(xprop -id "$bar" _NET_WM_STRUT_PARTIAL)"
xprop -id "$bar" _NET_WM_DESKTOP | grep -q 4294967295 || fail "not on every desktop"
wait_for 5 sh -c 'xprop -root _NET_WORKAREA | grep -q "= 0, 24, 1280, 776"' || fail "workarea: $(xprop -root _NET_WORKAREA)"

xterm &
term=$!
E2E_PIDS+=("$term")
wait_for 10 bar_at $with_xterm || fail "bar is $WIDTH wide with xterm running, not $with_xterm"
kill "$term"
wait_for 10 bar_at $pinned_only || fail "bar is $WIDTH wide after xterm quit, not $pinned_only"

# Ctrl-dragging the bar moves it along the top edge; it opens there again after a restart.
bar_left_at() { geometry_of "$(bar_window)" && [ "$X" -eq "$1" ]; }
moved_left=$((1280 - pinned_only - 200))
xdotool mousemove $((1280 - 20)) 12 keydown ctrl mousedown 1 mousemove $((1280 - 220)) 12 mouseup 1 keyup ctrl
wait_for 5 bar_left_at $moved_left || fail "bar at $X after a Ctrl-drag, not $moved_left"
saved() { [ "$(jq '."NSStatusItem Preferred Position OrrinetStrip"' "$(store_file)")" = 200 ]; }
wait_for 5 saved || fail "the place is not stored: $(cat "$(store_file)")"
kill "$ORRINET_PID"
wait "$ORRINET_PID" || true
start_orrinet
wait_for 10 bar_left_at $moved_left || fail "bar at $X after a restart, not $moved_left"
echo PASS

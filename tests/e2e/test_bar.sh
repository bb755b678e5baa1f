#!/usr/bin/env bash
# The bar: a dock window at the top right of the screen, as tall as the menu bar, as wide as the
# status item's length for the pinned and running applications, reserving its own span; its
# width follows a client that starts and quits.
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
echo PASS

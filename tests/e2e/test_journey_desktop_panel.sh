#!/usr/bin/env bash
# The desktop has a panel of its own along the top edge, 30 pixels tall: Orrinet takes it for the
# menu bar, so the bar is as tall, and sits right below it; when the panel quits, the bar goes
# back up to the top edge.
source "$(dirname "$0")/lib.sh"
start_session
# The panel: any client that reserves the top 30 rows over the screen's width.
xlogo -name panel -geometry 1280x30+0+0 &
panel_pid=$!
E2E_PIDS+=("$panel_pid")
wait_for 10 sh -c '[ -n "$(xdotool search --onlyvisible --classname "^panel$" 2>/dev/null)" ]' || fail "no panel"
panel=$(xdotool search --onlyvisible --classname '^panel$' | head -1)
xprop -id "$panel" -f _NET_WM_STRUT_PARTIAL 32c -set _NET_WM_STRUT_PARTIAL "0, 0, 30, 0, 0, 0, 0, 0, 0, 1279, 0, 0"
store_json '{"pinnedApps": ["test-xlogo", "test-xclock"], "iconSize": 20, "spacing": 10, "showDownloads": false}'
start_orrinet

bar_at() {  # top
  local bar; bar=$(bar_window) || return 1
  geometry_of "$bar"
  [ "$Y" -eq "$1" ] && [ "$HEIGHT" -eq 30 ]
}
wait_for 10 bar_at 30 || fail "bar at y ${Y:-?}, ${HEIGHT:-?} tall; not 30 tall below the panel"
kill "$panel_pid"
wait_for 10 bar_at 0 || fail "bar at y ${Y:-?}, ${HEIGHT:-?} tall after the panel quit; not 30 tall at the top"
echo PASS

#!/usr/bin/env bash
# A pinned terminal application (Terminal=true: Vim in a terminal emulator) launched from its slot
# runs as itself: its slot gets the running mark and no separate terminal slot appears. An
# `xterm -e vim` the user opens by hand stays an XTerm window.
source "$(dirname "$0")/lib.sh"
# lxterm, the terminal GIO finds here, then runs a plain xterm, whose class test-xterm claims.
export LC_ALL=C
start_session
write_desktop_file test-vim "Vim" "vim" vim "Terminal=true"
store_json '{"pinnedApps": ["test-vim"], "iconSize": 20, "spacing": 10, "magnification": 1, "showDownloads": false}'
start_orrinet

bar_width_is() { geometry_of "$(bar_window)" && [ "$WIDTH" -eq "$1" ]; }
# One pinned slot: 1 * 30 - 10 + 16.
wait_for 10 bar_width_is 36 || fail "the bar is $WIDTH wide, not 36"
bx=$X
terminal() { local w; w=$(client_window XTerm); [ -n "$w" ] && echo "$w"; }
terminal >/dev/null && fail "a terminal runs already"
slot_marked 18 && fail "the Vim slot shows a running mark before it runs"

xdotool mousemove $((bx + 18)) 12 click 1 sleep 0.2 mousemove 600 500
wait_for 10 terminal >/dev/null || fail "the click did not start vim in an xterm"
E2E_PIDS+=("$(xprop -id "$(terminal)" _NET_WM_PID | grep -o '[0-9]*$')")
wait_for 10 slot_marked 18 || fail "the Vim slot has no running mark"
screenshot terminal-app-running
bar_width_is 36 || fail "the bar is $WIDTH wide, not 36: the terminal got a slot of its own"

# By hand, with no launch behind it, the same command is a terminal like any other.
xterm -e vim &
E2E_PIDS+=("$!")
# A separator (10 + 1) and the XTerm slot (30).
wait_for 10 bar_width_is 77 || fail "a hand-opened xterm -e vim got no XTerm slot: the bar is $WIDTH wide, not 77"
orrinet_alive || fail "Orrinet died"
echo PASS

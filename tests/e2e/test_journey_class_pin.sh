#!/usr/bin/env bash
# `xterm -class Foo -T Vim`, kept in Orrinet from its context menu, quits; a click on its slot
# starts it again as it was, with its class and title: the slot gets the running mark and no XTerm
# slot appears beside it. A plain xterm started by hand is not Foo: it gets a slot of its own.
source "$(dirname "$0")/lib.sh"
start_session
store_json '{"pinnedApps": ["test-xlogo"], "iconSize": 20, "spacing": 10, "magnification": 1, "showDownloads": false}'
start_orrinet

bar_width_is() { geometry_of "$(bar_window)" && [ "$WIDTH" -eq "$1" ]; }
xterm -class Foo -T Vim &
foo=$!
E2E_PIDS+=("$foo")
# One pinned slot (30 - 10 + 16), a separator (10 + 1) and Foo's slot (30).
wait_for 10 bar_width_is 77 || fail "xterm -class Foo got no slot: the bar is $WIDTH wide, not 77"
bx=$X

# Openbox may take the first synthetic click of a session for itself: give it one elsewhere.
xdotool mousemove 600 500 click 1
handled_by_wm
# Foo's slot: margin 8, X Logo's 20 and a gap of 10, the separator (1 and a gap of 10), half a slot.
open_context_menu_at 59
# "Show Foo", then "Keep in Orrinet".
xdotool key Down Down Return
pinned() { jq -c .pinnedApps "$(store_file)" 2>/dev/null; }
kept() { jq -e '.pinnedApps | length == 2 and .[0] == "test-xlogo" and (.[1] | startswith("wmclass:Foo@"))' "$(store_file)" >/dev/null 2>&1; }
wait_for 5 kept || fail "Foo was not kept: $(pinned)"

kill "$foo"
# Two pinned slots: 2 * 30 - 10 + 16.
wait_for 10 bar_width_is 66 || fail "the bar is $WIDTH wide after Foo quit, not 66"
bx=$X
xterms() { xdotool search --onlyvisible --class '^(XTerm|Foo)$' 2>/dev/null | wc -l; }
[ "$(xterms)" -eq 0 ] || fail "an xterm runs already"
xdotool mousemove 600 500
unmarked() { ! slot_marked "$1"; }
wait_for 5 unmarked 48 || fail "the Foo slot keeps its running mark after Foo quit"
xdotool mousemove $((bx + 48)) 12 click 1 sleep 0.2 mousemove 600 500
started() { [ "$(xterms)" -eq 1 ]; }
wait_for 10 started || fail "the click on Foo did not start xterm"
started_as() { xprop -id "$(xdotool search --onlyvisible --class '^(XTerm|Foo)$' | head -1)" WM_CLASS WM_NAME; }
started_as | grep -q 'WM_CLASS(STRING) = "xterm", "Foo"' && started_as | grep -q 'WM_NAME(STRING) = "Vim"' ||
  fail "the click did not start xterm as it was: $(started_as)"
E2E_PIDS+=("$(xprop -id "$(client_window Foo)" _NET_WM_PID | grep -o '[0-9]*$')")
wait_for 10 slot_marked 48 || fail "the Foo slot has no running mark"
screenshot class-pin-running
bar_width_is 66 || fail "the bar is $WIDTH wide, not 66: the started xterm got a slot of its own"

# A plain xterm is another application: the pinned Foo keeps its mark, and it gets its own slot
# (XTerm's entry) after a separator: 66 + 11 + 30.
xterm &
E2E_PIDS+=("$!")
wait_for 10 bar_width_is 107 || fail "a plain xterm got no slot of its own: the bar is $WIDTH wide, not 107"
orrinet_alive || fail "Orrinet died"
echo PASS

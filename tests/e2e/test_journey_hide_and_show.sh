#!/usr/bin/env bash
# An application with three windows (three xterms) hides whole from its context menu, and a click
# on its slot brings every window back stacked as they were, the one the user had in front (the
# oldest, brought forward) in front again; a window minimised on its own later stays minimised at
# the next click, which brings the newest forward.
source "$(dirname "$0")/lib.sh"
start_session
store_json '{"pinnedApps": ["test-xterm"], "iconSize": 20, "spacing": 10, "magnification": 1, "showDownloads": false}'
start_orrinet

# Started one after another, so that the third is the newest.
terms=()
window_of() { local w; w=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -1); [ -n "$w" ] && echo "$w"; }
for title in first second third; do
  xterm -T "$title" &
  E2E_PIDS+=("$!")
  pid=$!
  wait_for 10 window_of "$pid" >/dev/null || fail "xterm $title did not map"
  terms+=("$(window_of "$pid")")
done
geometry_of "$(bar_window)"
bx=$X

iconic() { xprop -id "$1" WM_STATE | grep -q 'window state: Iconic' && xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN; }
shown() { xprop -id "$1" WM_STATE | grep -q 'window state: Normal' && ! xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN; }
all() { local check=$1 w; for w in "${terms[@]}"; do "$check" "$w" || return 1; done; }
states() { local w; for w in "${terms[@]}"; do echo "$w: $(xprop -id "$w" WM_STATE | grep 'window state') $(xprop -id "$w" _NET_WM_STATE)"; done; }

# Openbox may take the first synthetic click of a session for itself: give it one elsewhere.
xdotool mousemove 600 500 click 1
handled_by_wm
# The user brings the oldest forward: second, third, first, from the bottom.
xdotool windowactivate --sync "${terms[0]}"
handled_by_wm
# The xterms' ids from the bottom of the stacking order to its top.
stacked() {
  local w t
  for w in $(xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*'); do
    for t in "${terms[@]}"; do if [ "$((w))" -eq "$t" ]; then echo "$t"; fi; done
  done | paste -sd' '
}
order="${terms[1]} ${terms[2]} ${terms[0]}"
[ "$(stacked)" = "$order" ] || fail "before hiding the xterms are stacked $(stacked), not $order"

# "Show XTerm", "Remove from Orrinet", "Show in ...", then "Hide".
open_context_menu_at 18
xdotool key Down Down Down Down Return
wait_for 10 all iconic || fail "Hide left windows shown: $(states)"
screenshot hide-and-show-hidden

xdotool mousemove $((bx + 18)) 12 click 1
wait_for 10 all shown || fail "the click left windows hidden: $(states)"
active_is() { [ "$(($(active_window)))" -eq "$1" ]; }
wait_for 5 active_is "${terms[0]}" || fail "the active window is $(active_window), not the first xterm $(printf 0x%x "${terms[0]}"), in front when hidden"
wait_for 5 output_is "$order" stacked || fail "the xterms came back stacked $(stacked), not $order as when hidden"
screenshot hide-and-show-shown

# A window minimised on its own, beside shown ones, is the user's choice: a click leaves it be.
xdotool windowminimize "${terms[0]}"
wait_for 5 iconic "${terms[0]}" || fail "the first xterm did not minimise"
xdotool mousemove $((bx + 18)) 12 click 1
# Nothing is to change: Orrinet has handled the click and sent what it asks, and the window
# manager has answered that.
orrinet_sync
handled_by_wm
iconic "${terms[0]}" || fail "the click restored a window minimised on its own"
wait_for 5 active_is "${terms[2]}" || fail "the active window is $(active_window), not the newest xterm ${terms[2]}"
orrinet_alive || fail "Orrinet died"
echo PASS

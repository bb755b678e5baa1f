#!/usr/bin/env bash
# A day with native Wayland apps on sway: the strip shows the pinned terminal (foot) as not
# running; a click on it launches it, and its slot reads "running, frontmost"; another app takes
# the focus and the terminal's slot reads "running"; a click on it brings the terminal forward
# again; the terminal quits and its slot reads as not running. Running apps come from the
# compositor's toplevel list and are matched to their desktop entries by app id.
source "$(dirname "$0")/wl_lib.sh"
start_sway_session
start_a11y
write_desktop_file test-foot "Foot Terminal" "foot" utilities-terminal "StartupWMClass=foot"
store_json '{"pinnedApps": ["test-foot"], "iconSize": 20, "spacing": 10, "magnification": 1, "showDownloads": false}'
start_orrinet_wayland

# name<TAB>description of the slot named $1, as a screen reader reads it.
slot_description() { /usr/bin/python3 "$(dirname "$0")/a11y_strip.py" "$ORRINET_PID" 2>/dev/null | awk -F'\t' -v n="$1" '$1 == n { print $2 }'; }
focused_app() { swaymsg -t get_tree | jq -r '.. | objects | select(.focused == true) | .app_id // empty'; }
app_windows() { swaymsg -t get_tree | jq -r --arg id "$1" '[.. | objects | select(.app_id? == $id)] | length'; }

wait_for 10 output_is "" slot_description "Foot Terminal" || fail "the pinned terminal reads as $(slot_description "Foot Terminal")"
read -r x y w h < <(/usr/bin/python3 "$(dirname "$0")/a11y_strip.py" "$ORRINET_PID" | awk -F'\t' '$1 == "Foot Terminal" { print $4 }')
# A Wayland client knows only its surfaces' own coordinates: the slot's are the bar's.
icon_x=$(($(bar_left) + x + w / 2)) icon_y=$((WL_PANEL + y + h / 2))

pointer move "$icon_x" "$icon_y"
pointer wait 300  # the hover's overlay settles over the icon, as under a hand
pointer click
wait_for 15 output_is 1 app_windows foot || fail "a click on the pinned terminal did not launch it"
wait_for 10 output_is "running, frontmost" slot_description "Foot Terminal" ||
  fail "the launched terminal's slot reads \"$(slot_description "Foot Terminal")\""

# Another app takes the focus: the terminal still runs, no longer frontmost.
foot --app-id=other-term >/dev/null 2>&1 &
E2E_PIDS+=($!)
wait_for 15 output_is other-term focused_app || fail "the other terminal did not take the focus"
wait_for 10 output_is "running" slot_description "Foot Terminal" ||
  fail "behind another app the terminal's slot reads \"$(slot_description "Foot Terminal")\""

pointer move "$icon_x" "$icon_y"
pointer wait 300  # the hover's overlay settles over the icon, as under a hand
pointer click
wait_for 10 output_is foot focused_app || fail "a click on the running terminal did not bring it forward (focus: $(focused_app))"
[ "$(app_windows foot)" = 1 ] || fail "a click on the running terminal started another one"

swaymsg '[app_id="foot"] kill' >/dev/null
wait_for 10 output_is "" slot_description "Foot Terminal" ||
  fail "after the terminal quit its slot reads \"$(slot_description "Foot Terminal")\""
orrinet_alive || fail "Orrinet ended"
echo PASS

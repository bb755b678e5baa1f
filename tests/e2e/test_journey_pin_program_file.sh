#!/usr/bin/env bash
# A person pins a program that has no desktop entry: "Other…" in the application chooser, its
# path typed into the file dialog. The strip gets a slot for it; a click on the slot starts the
# program, whose window, of another class than the slot's guess, counts as that slot's: the slot
# gets the running mark and no second slot appears.
source "$(dirname "$0")/lib.sh"
start_session
start_a11y
store_json '{"pinnedApps": ["test-xlogo"], "iconSize": 20, "spacing": 10, "magnification": 1, "showDownloads": false}'
start_orrinet
program=$(readlink -f "$(command -v xeyes)")

# Openbox may take the first synthetic click of a session for itself: give it one elsewhere.
xdotool mousemove 600 500 click 1
handled_by_wm
open_settings
handled_by_wm
chooser_window() { xdotool search --onlyvisible --name '^Choose Applications$' 2>/dev/null | head -1; }
chooser_shown() { [ -n "$(chooser_window)" ]; }
click_named "Add"
sleep 0.3
xdotool key Down Return
wait_for 10 chooser_shown || fail "\"Choose from Applications…\" showed no chooser"
chooser=$(chooser_window)

found=$(wait_for 10 a11y_extents "Other…" "Choose Applications") || fail "the chooser has no \"Other…\""
read -r x y w h <<<"$found"
xdotool mousemove $((x + w / 2)) $((y + h / 2)) sleep 0.2 click 1
# The file dialog takes the keyboard, its file name field first.
file_dialog_active() {
  local active; active=$(active_window)
  [ -n "$active" ] && [ $((active)) -ne "$chooser" ] && [ $((active)) -ne "$(settings_window)" ] &&
    xprop -id "$active" _NET_WM_PID | grep -q "= $ORRINET_PID\$"
}
wait_for 10 file_dialog_active || fail "\"Other…\" opened no file dialog"
sleep 0.5
xdotool type --delay 20 "$program"
xdotool key Return

pinned() { jq -c .pinnedApps "$(store_file)" 2>/dev/null; }
expected="[\"test-xlogo\",\"wmclass:Xeyes@$program\"]"
wait_for 10 output_is "$expected" pinned || fail "the program was stored as $(pinned), not $expected"
chooser_hidden() { ! chooser_shown; }
wait_for 5 chooser_hidden || fail "the chooser stayed open"
strip() { /usr/bin/python3 "$(dirname "$0")/a11y_strip.py" "$ORRINET_PID"; }
slots() { strip | cut -f1 | paste -sd '|'; }
wait_for 5 output_is "X Logo|xeyes" slots || fail "the strip shows $(slots)"
screenshot pin-program-file

# Launched from its slot, its window belongs to it.
xdotool key --window "$(settings_window)" Escape
wait_for 5 settings_hidden || fail "Escape left the settings window open"
read -r x y w h <<<"$(strip | awk -F'\t' '$1 == "xeyes" { print $4 }')"
xdotool mousemove $((x + w / 2)) $((y + h / 2)) sleep 0.2 click 1 sleep 0.2 mousemove 600 500
started() { [ -n "$(client_window XEyes)" ]; }
wait_for 10 started || fail "a click on the xeyes slot did not start $program"
E2E_PIDS+=("$(xprop -id "$(client_window XEyes)" _NET_WM_PID | grep -o '[0-9]*$')")
bar_x() { geometry_of "$(bar_window)"; echo "$X"; }
wait_for 10 slot_marked $((x + w / 2 - $(bar_x))) || fail "the xeyes slot has no running mark"
[ "$(slots)" = "X Logo|xeyes" ] || fail "with xeyes running the strip shows $(slots)"
orrinet_alive || fail "Orrinet died"
echo PASS

#!/usr/bin/env bash
# A person adds applications from the settings window's "Add" menu, "Choose from Applications…":
# the chooser lists the installed applications by their names, sorted, the one already pinned
# marked as such; typing narrows the list; two chosen with the pointer (Ctrl held for the second)
# are added in the listed order and show in the settings list and in the strip. Escape, the next
# time, adds nothing.
source "$(dirname "$0")/lib.sh"
start_session
start_a11y
write_desktop_file test-beta "Beta Viewer" "xlogo" xlogo
write_desktop_file test-alpha "alpha Viewer" "xclock" xclock
write_desktop_file test-secret "Secret Viewer" "xlogo" xlogo "NoDisplay=true"
store_json '{"pinnedApps": ["test-xlogo"], "iconSize": 20, "spacing": 10, "magnification": 1, "showDownloads": false}'
start_orrinet
stored() { python3 -c 'import json,sys; print(json.load(open(sys.argv[1])).get(sys.argv[2]))' "$(store_file)" "$1" 2>/dev/null; }
chooser_window() { xdotool search --onlyvisible --name '^Choose Applications$' 2>/dev/null | head -1; }
chooser_shown() { [ -n "$(chooser_window)" ]; }
chooser_hidden() { ! chooser_shown; }
tree() { /usr/bin/python3 "$(dirname "$0")/a11y_settings.py" tree "$1"; }
listed() { tree "Choose Applications" | jq -r 'select(.role == "list item") | .name' | paste -sd '|'; }
click_in_chooser() {  # name [xdotool key held]
  local found x y w h
  found=$(wait_for 10 a11y_extents "$1" "Choose Applications") || fail "nothing named \"$1\" in the chooser"
  read -r x y w h <<<"$found"
  xdotool mousemove $((x + w / 2)) $((y + h / 2))
  orrinet_sync
  if [ -n "${2:-}" ]; then xdotool keydown "$2" click 1 keyup "$2"; else xdotool click 1; fi
}
open_chooser() {
  click_named "Add"
  orrinet_sync
  xdotool key Down Return
  wait_for 10 chooser_shown || fail "\"Choose from Applications…\" showed no chooser"
}

# Openbox may take the first synthetic click of a session for itself: give it one elsewhere.
xdotool mousemove 600 500 click 1
handled_by_wm
open_settings
handled_by_wm
open_chooser

screenshot choose-apps-opened
TREE=$(wait_for 10 tree "Choose Applications") || fail "the chooser is not on the accessibility bus"
[ "$(jq -r 'select(.depth == 0) | .role' <<<"$TREE")" = dialog ] || fail "the chooser reads as $(head -1 <<<"$TREE")"
jq -se 'any(.[]; .role == "text" and .name == "Search applications")' <<<"$TREE" >/dev/null ||
  fail "no search field named \"Search applications\" in: $(jq -c 'select(.role != "list item")' <<<"$TREE")"
[ "$(listed)" = "alpha Viewer|Beta Viewer|Clock|X Logo|XTerm" ] || fail "the chooser lists $(listed)"
[ "$(jq -r 'select(.name == "X Logo") | .description' <<<"$TREE")" = "Already in the list" ] ||
  fail "the pinned X Logo is not marked as added: $(jq -c 'select(.name == "X Logo")' <<<"$TREE")"

# The search field has the keyboard.
xdotool type --delay 50 "VIEW"
wait_for 5 output_is "alpha Viewer|Beta Viewer" listed || fail "typing \"VIEW\" leaves $(listed)"
click_in_chooser "Beta Viewer"
click_in_chooser "alpha Viewer" ctrl
click_in_chooser "Add"
wait_for 10 chooser_hidden || fail "the chooser stayed open after Add"
wait_for 5 output_is "['test-xlogo', 'test-alpha', 'test-beta']" stored pinnedApps ||
  fail "Add stored pinnedApps $(stored pinnedApps)"
settings_rows() { tree "Orrinet Settings" | jq -r 'select(.role == "list item") | .name' | paste -sd '|'; }
wait_for 5 output_is "X Logo|alpha Viewer|Beta Viewer" settings_rows || fail "the settings list shows $(settings_rows)"
strip_slots() { /usr/bin/python3 "$(dirname "$0")/a11y_strip.py" "$ORRINET_PID" | cut -f1 | paste -sd '|'; }
wait_for 5 output_is "X Logo|alpha Viewer|Beta Viewer" strip_slots || fail "the strip shows $(strip_slots)"

# Chosen, then Escape: nothing more is added.
open_chooser
wait_for 10 output_is "alpha Viewer|Beta Viewer|Clock|X Logo|XTerm" listed || fail "the chooser lists $(listed)"
click_in_chooser "Clock"
orrinet_sync
xdotool key Escape
wait_for 10 chooser_hidden || fail "Escape left the chooser open"
orrinet_sync
[ "$(stored pinnedApps)" = "['test-xlogo', 'test-alpha', 'test-beta']" ] || fail "Escape stored $(stored pinnedApps)"
settings_shown || fail "Escape in the chooser closed the settings window"
echo PASS

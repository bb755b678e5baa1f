#!/usr/bin/env bash
# A person who uses a screen reader and only the keyboard works the settings window: it reads as a
# dialog; each slider is named after its row and reads the setting's own value, range, step and
# read-out, also after a key moves it; the two "Copy" buttons are told apart by their commands;
# Tab walks the controls in the order they are shown; Alt+Down and Alt+Up move the selected app
# and its new position is read with it, with the keys that move and remove it; Delete removes it
# and the focus stays in the list.
source "$(dirname "$0")/lib.sh"
start_session
start_a11y
store_json '{"pinnedApps": ["test-xlogo", "test-xclock", "test-xterm"], "iconSize": 20, "spacing": 10,
  "magnification": 1, "showDownloads": false}'
# A window of the Xfce panel's name: enough for the Dock card to offer its commands.
xlogo -name xfce4-panel &
E2E_PIDS+=($!)
wait_for 10 client_window XLogo >/dev/null || fail "the stand-in panel did not show"
start_orrinet
stored() { python3 -c 'import json,sys; print(json.load(open(sys.argv[1])).get(sys.argv[2]))' "$(store_file)" "$1" 2>/dev/null; }

# Openbox may take the first synthetic click of a session for itself: give it one elsewhere.
xdotool mousemove 600 500 click 1
handled_by_wm
open_settings
handled_by_wm

a11y() { /usr/bin/python3 "$(dirname "$0")/a11y_settings.py" "$1"; }
TREE=$(wait_for 10 a11y tree) || fail "the settings window is not on the accessibility bus"
# The deepest focused object: a focused list reports its current row after itself.
focused() { a11y focused | tail -1; }
# "role|name|description" of the focused object, once it is $1 (waits for the focus to move).
focus_is() { [ "$(focused | jq -r '[.role, .name, .description] | join("|")')" = "$1" ]; }
expect_focus() { wait_for 5 focus_is "$1" || fail "$2: the focus is on $(focused), not $1"; }

[ "$(jq -r 'select(.depth == 0) | .role' <<<"$TREE")" = dialog ] || fail "the window reads as $(head -1 <<<"$TREE")"
while IFS='|' read -r name readout value; do
  slider=$(jq -c --arg n "$name" 'select(.role == "slider" and .name == $n)' <<<"$TREE")
  [ -n "$slider" ] || fail "no slider named \"$name\" in: $(jq -c 'select(.role == "slider")' <<<"$TREE")"
  [ "$(jq -r .description <<<"$slider")" = "$readout" ] || fail "\"$name\" reads $(jq .description <<<"$slider"), not $readout"
  [ "$(jq -c .value <<<"$slider")" = "$value" ] || fail "\"$name\" has value, range, step $(jq -c .value <<<"$slider"), not $value"
done <<'ROWS'
Icon size|20 pt|[20,14,22,1]
Spacing|10 pt|[10,4,24,1]
Magnification|100%|[1,0,1,0.05]
ROWS
copies=$(jq -r 'select(.role == "push button" and (.name | startswith("Copy"))) | .description' <<<"$TREE")
[ "$(grep -c . <<<"$copies")" -eq 2 ] && [ "$(sort -u <<<"$copies" | grep -c .)" -eq 2 ] ||
  fail "the two Copy buttons are not told apart: descriptions \"$copies\""
copy1=$(sed -n 1p <<<"$copies") copy2=$(sed -n 2p <<<"$copies")

KEYS=". Alt+Up and Alt+Down move the app; Delete removes it."
# X Logo runs, and its row says so.
RUNNING=", running$KEYS"
# Tab from the first control walks them as shown, top to bottom, and back round.
expect_focus "slider|Icon size|20 pt" "on opening"
xdotool key Left
expect_focus "slider|Icon size|19 pt" "after Left on the icon size"
[ "$(focused | jq -c .value)" = "[19,14,22,1]" ] || fail "the icon size reads $(focused) after Left"
wait_for 5 output_is 19.0 stored iconSize || fail "Left on the slider stored iconSize $(stored iconSize)"
for expected in "slider|Spacing|10 pt" "slider|Magnification|100%" "check box|Downloads folder|" "check box|Start at login|" "push button|Add|" \
  "list item|X Logo|1 of 3$RUNNING" "push button|Copy & Open Terminal|$copy1" "push button|Copy & Open Terminal|$copy2" \
  "push button|Restore Defaults|" "push button|Quit Orrinet|" "slider|Icon size|19 pt"; do
  xdotool key Tab
  expect_focus "$expected" "Tab"
done

# Back to the list: the selected row moves with Alt+Down and Alt+Up, its new place read with it.
for _ in 1 2 3 4 5 6; do xdotool key Tab; done
expect_focus "list item|X Logo|1 of 3$RUNNING" "Tab to the list"
xdotool key alt+Down
expect_focus "list item|X Logo|2 of 3$RUNNING" "Alt+Down"
wait_for 5 output_is "['test-xclock', 'test-xlogo', 'test-xterm']" stored pinnedApps ||
  fail "Alt+Down stored pinnedApps $(stored pinnedApps)"
xdotool key alt+Down
expect_focus "list item|X Logo|3 of 3$RUNNING" "Alt+Down again"
xdotool key alt+Down
expect_focus "list item|X Logo|3 of 3$RUNNING" "Alt+Down on the last row"
xdotool key alt+Up
expect_focus "list item|X Logo|2 of 3$RUNNING" "Alt+Up"
wait_for 5 output_is "['test-xclock', 'test-xlogo', 'test-xterm']" stored pinnedApps ||
  fail "Alt+Up stored pinnedApps $(stored pinnedApps)"

# Delete removes the selected app; its neighbour takes the focus, in the list.
xdotool key Delete
expect_focus "list item|XTerm|2 of 2$KEYS" "Delete"
wait_for 5 output_is "['test-xclock', 'test-xterm']" stored pinnedApps || fail "Delete stored pinnedApps $(stored pinnedApps)"
xdotool key Delete
expect_focus "list item|Clock|1 of 1$KEYS" "Delete of the last row"
orrinet_alive || fail "Orrinet ended"
echo PASS

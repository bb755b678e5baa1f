#!/usr/bin/env bash
# A person who uses a screen reader removes an app from the settings window: each row of the Apps
# list tells how the keys move and remove it, and carries its own "Remove …" button, which the
# screen reader finds by name and presses. The app goes, as with a click, and the focus stays in
# the list on the neighbouring row.
source "$(dirname "$0")/lib.sh"
start_session
start_a11y
write_desktop_file test-logo "Logo Test" "xlogo" xlogo
store_json '{"pinnedApps": ["test-xclock", "test-logo", "test-xterm"]}'
start_orrinet
stored() { python3 -c 'import json,sys; print(json.load(open(sys.argv[1])).get(sys.argv[2]))' "$(store_file)" "$1" 2>/dev/null; }

# Openbox may take the first synthetic click of a session for itself: give it one elsewhere.
xdotool mousemove 600 500 click 1
handled_by_wm
# From the Downloads slot's menu, whose first item is "Settings…".
geometry_of "$(bar_window)"
open_settings $((WIDTH - 3))
handled_by_wm

a11y() { /usr/bin/python3 "$(dirname "$0")/a11y_settings.py" "$@"; }
TREE=$(wait_for 10 a11y tree) || fail "the settings window is not on the accessibility bus"
KEYS="Alt+Up and Alt+Down move the app; Delete removes it."

# Each row reads its place and the keys; its button sits under it, named after the app.
rows=$(jq -r 'select(.role == "list item") | "\(.depth)|\(.name)|\(.description)"' <<<"$TREE")
depth=$(head -1 <<<"$rows" | cut -d'|' -f1)
expected_rows="$depth|Clock|1 of 3. $KEYS
$depth|Logo Test|2 of 3. $KEYS
$depth|XTerm|3 of 3. $KEYS"
[ "$rows" = "$expected_rows" ] || fail "the rows read: $rows"
buttons=$(jq -r 'select(.role == "push button" and (.name | startswith("Remove"))) | "\(.depth)|\(.name)"' <<<"$TREE")
expected_buttons="$((depth + 1))|Remove Clock
$((depth + 1))|Remove Logo Test
$((depth + 1))|Remove XTerm"
[ "$buttons" = "$expected_buttons" ] || fail "the remove buttons read: $buttons"

# Pressed over the accessibility bus, "Remove Logo Test" removes that app and nothing else.
a11y press "Remove Logo Test" || fail "\"Remove Logo Test\" could not be pressed"
wait_for 5 output_is "['test-xclock', 'test-xterm']" stored pinnedApps ||
  fail "pressing \"Remove Logo Test\" stored pinnedApps $(stored pinnedApps)"
focus_on_row() { [ "$(a11y focused | tail -1 | jq -r '[.role, .name, .description] | join("|")')" = "$1" ]; }
wait_for 5 focus_on_row "list item|XTerm|2 of 2. $KEYS" ||
  fail "after the press the focus is on $(a11y focused | tail -1), not on the next row"
TREE=$(a11y tree)
! grep -q 'Remove Logo Test' <<<"$TREE" || fail "the removed app's button is still there"
grep -q '"name": "Remove XTerm"' <<<"$TREE" || fail "the other rows lost their buttons: $TREE"
orrinet_alive || fail "Orrinet ended"
echo PASS

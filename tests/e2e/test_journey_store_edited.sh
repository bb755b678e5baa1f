#!/usr/bin/env bash
# Someone edits Orrinet's settings file by hand while it runs (a pin, the spacing and a key of
# their own), then changes a setting in the settings window: the save keeps the hand edit and
# writes the change. Then the disk refuses writes: the window says, where the change was made,
# that changes cannot be saved, and stops saying so once a save works again.
source "$(dirname "$0")/lib.sh"
start_session
start_a11y
store_json '{"pinnedApps": ["test-xlogo"], "iconSize": 20, "spacing": 10, "magnification": 1, "showDownloads": false}'
start_orrinet
folder=$(dirname "$(store_file)")
stored() { python3 -c 'import json,sys; print(json.dumps(json.load(open(sys.argv[1])).get(sys.argv[2])))' "$(store_file)" "$1" 2>/dev/null; }
tree() { /usr/bin/python3 "$(dirname "$0")/a11y_settings.py" tree; }
switch_state() { tree | jq -r 'select(.role == "check box" and .name == "Downloads folder") | .checked'; }
toggle_downloads() { /usr/bin/python3 "$(dirname "$0")/a11y_settings.py" press "Downloads folder" || fail "the Downloads switch could not be pressed"; }
not_saved="Changes cannot be saved now: they last until Orrinet quits."
warned() { tree | jq -se --arg text "$not_saved" 'any(.[]; .role == "label" and .name == $text)' >/dev/null; }

"$ORRINET_BIN" --settings
wait_for 10 settings_shown || fail "the settings window did not open"
wait_for 10 output_is false switch_state || fail "the Downloads switch reads $(switch_state)"

# The hand edit, written whole as an editor does.
python3 - "$(store_file)" <<'EOF'
import json, sys
path = sys.argv[1]
data = json.load(open(path))
data.update({"pinnedApps": ["test-xlogo", "test-xclock"], "spacing": 8, "myNote": "mine"})
json.dump(data, open(path + ".edit", "w"))
EOF
mv "$(store_file).edit" "$(store_file)"

toggle_downloads
wait_for 10 output_is true stored showDownloads || fail "the switch stored showDownloads $(stored showDownloads)"
[ "$(stored pinnedApps)" = '["test-xlogo", "test-xclock"]' ] && [ "$(stored spacing)" = 8 ] &&
  [ "$(stored myNote)" = '"mine"' ] || fail "the save dropped the hand edit: $(cat "$(store_file)")"
! warned || fail "the window says changes cannot be saved after a save that worked"

# A file where the settings folder was: every save fails.
rm -rf "$folder"
touch "$folder"
toggle_downloads
wait_for 10 warned || { screenshot store-edited-not-saved; fail "a failed save left the window silent"; }
wait_for 5 output_is false switch_state || fail "the switch reads $(switch_state) after the change that was not saved"
screenshot store-edited-not-saved
[ "$(grep -c '^orrinet: settings not saved' "$E2E_ROOT/orrinet.log")" -eq 1 ] ||
  fail "the failed save was not logged once: $(cat "$E2E_ROOT/orrinet.log")"

# The folder can be made again: the next change is saved, and the window says no more.
rm "$folder"
toggle_downloads
wait_for 10 output_is true stored showDownloads || fail "the save after the disk came back stored $(stored showDownloads)"
not_warned() { ! warned; }
wait_for 10 not_warned || fail "the window still says changes cannot be saved after a save that worked"
orrinet_alive || fail "Orrinet ended"
echo PASS

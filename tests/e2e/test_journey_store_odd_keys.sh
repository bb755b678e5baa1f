#!/usr/bin/env bash
# Someone's settings file holds keys that look like what Orrinet uses inside to keep numbers no
# double can hold, and such a number too. A setting changed in the settings window is saved, and
# the file is still JSON with every key and value as it was.
source "$(dirname "$0")/lib.sh"
start_session
start_a11y
store_json '{"pinnedApps": ["test-xlogo"], "spacing": 8, "\u0000orrinet-number:1e400": 5,
  "nested": {"\u0000orrinet-number:-1e400" : [1]}, "huge": 1e400, "showDownloads": false}'
start_orrinet

# Openbox may take the first synthetic click of a session for itself: give it one elsewhere.
xdotool mousemove 600 500 click 1
handled_by_wm
open_settings
answer=$(/usr/bin/python3 "$(dirname "$0")/a11y_set_value.py" Spacing 12) || fail "Spacing not set: $answer"
saved() { grep -q '"spacing": 12' "$(store_file)"; }
wait_for 5 saved || fail "the change was not saved: $(cat "$(store_file)")"
python3 - "$(store_file)" <<'PY' || fail "the saved file: $(cat "$(store_file)")"
import json, sys
text = open(sys.argv[1]).read()
# 1e400 is kept as it was written, which Python reads as infinity.
data = json.loads(text)
assert data["\0orrinet-number:1e400"] == 5, data
assert data["nested"] == {"\0orrinet-number:-1e400": [1]}, data
assert data["huge"] == float("inf") and "1e400" in text, text
assert data["spacing"] == 12 and data["pinnedApps"] == ["test-xlogo"], data
PY
echo PASS

#!/usr/bin/env bash
# Someone turns on "Start at login" in the settings window: an autostart entry appears that starts
# this Orrinet. Another program hides the entry while the window is open, and the switch follows.
# Turning it on and off again rewrites and removes the entry; an entry made by hand while the
# window was closed shows when it opens again; a write that fails leaves the switch showing what
# is really there. A click on the switch's text works it as well. Installing Orrinet starts nothing
# at login.
source "$(dirname "$0")/lib.sh"
start_session
start_a11y
store_json '{"pinnedApps": ["test-xlogo"], "showDownloads": false}'
entry="$XDG_CONFIG_HOME/autostart/orrinet.desktop"
start_orrinet

a11y() { /usr/bin/python3 "$(dirname "$0")/a11y_settings.py" tree; }
# "true" or "false": the switch as a screen reader reads it.
switch_state() { a11y | jq -r 'select(.role == "check box" and .name == "Start at login") | .checked'; }
switch_is() { [ "$(switch_state)" = "$1" ]; }
expect_switch() { wait_for 10 switch_is "$1" || fail "$2: the switch reads \"$(switch_state)\", not $1"; }

xdotool mousemove 600 500 click 1
handled_by_wm
"$ORRINET_BIN" --settings
wait_for 10 settings_shown || fail "the settings window did not open"
expect_switch false "off until turned on"
wait_for 30 settings_active || fail "the settings window did not become active"
# The keyboard walks to the switch: the three sliders, the Downloads switch, then this one.
xdotool key Tab Tab Tab Tab
focus_on_switch() { /usr/bin/python3 "$(dirname "$0")/a11y_settings.py" focused | grep -q '"check box", "name": "Start at login"'; }
wait_for 10 focus_on_switch || fail "Tab did not reach the switch"
toggle() { xdotool key space; }
[ ! -e "$entry" ] || fail "an entry exists before the switch was touched"

toggle
wait_for 10 test -f "$entry" || fail "turning the switch on wrote no entry"
expect_switch true "after turning it on"
grep -qx '\[Desktop Entry\]' "$entry" && grep -qx 'Type=Application' "$entry" && grep -qx 'Name=Orrinet' "$entry" &&
  grep -qx "Exec=$(realpath "$ORRINET_BIN")" "$entry" && ! grep -q '^Hidden=true' "$entry" ||
  fail "the entry does not start this Orrinet: $(cat "$entry")"
[ -z "$(find "$(dirname "$entry")" -name '*.tmp-*')" ] || fail "a temporary file was left beside the entry"
grep -q '"startAtLogin\|autostart' "$(store_file)" 2>/dev/null && fail "the choice went into Orrinet's settings store"

# Another program hides the entry: the open window shows it off.
printf '[Desktop Entry]\nType=Application\nName=Orrinet\nExec=orrinet\nHidden=true\n' >"$entry.new"
mv "$entry.new" "$entry"
expect_switch false "after the entry was hidden elsewhere"

toggle
wait_for 10 sh -c "! grep -q '^Hidden=true' '$entry'" || fail "turning it on left the entry hidden"
expect_switch true "after turning it on again"
toggle
wait_for 10 test ! -e "$entry" || fail "turning the switch off left the entry: $(cat "$entry" 2>/dev/null)"
expect_switch false "after turning it off"

# The text beside the switch works it too, as a check box's own text does.
read -r lx ly lw lh < <(wait_for 10 /usr/bin/python3 "$(dirname "$0")/a11y_settings.py" label "Start at login") ||
  fail "no text \"Start at login\" beside the switch"
xdotool mousemove $((lx + lw / 2)) $((ly + lh / 2)) click 1
wait_for 10 test -f "$entry" || fail "a click on the text \"Start at login\" wrote no entry"
expect_switch true "after a click on its text"
xdotool click 1
wait_for 10 test ! -e "$entry" || fail "a second click on the text left the entry: $(cat "$entry" 2>/dev/null)"
expect_switch false "after a second click on its text"

# Made by hand while the window is closed: read when it opens again.
xdotool key Escape
wait_for 10 settings_hidden || fail "the settings window did not close"
printf '[Desktop Entry]\nType=Application\nName=Orrinet\nExec=orrinet\n' >"$entry"
"$ORRINET_BIN" --settings
wait_for 10 settings_shown || fail "the settings window did not open again"
expect_switch true "after an entry was made by hand"
# Shown again, it keeps its focus on the switch once the window manager has activated it, which
# on a busy machine can take a while.
wait_for 30 settings_active || fail "the settings window did not become active again"

# A file where the autostart folder should be: turning it on fails, says so once on stderr, and
# the switch shows what is really there (off).
rm -rf "$(dirname "$entry")"
touch "$(dirname "$entry")"
expect_switch false "after the folder was replaced by a file"
wait_for 10 focus_on_switch || fail "the switch lost the focus"
toggle
orrinet_sync
expect_switch false "after a write that failed"
[ "$(grep -c '^orrinet: .*autostart' "$E2E_ROOT/orrinet.log")" -eq 1 ] ||
  fail "the failed write was not logged once: $(cat "$E2E_ROOT/orrinet.log")"
rm "$(dirname "$entry")"
orrinet_alive || fail "Orrinet died"

# Installing puts nothing into any autostart folder.
build=$(cd "$(dirname "$ORRINET_BIN")/../.." && pwd)
DESTDIR="$E2E_ROOT/install" cmake --install "$build" --prefix /usr >/dev/null || fail "cmake --install failed"
[ -z "$(find "$E2E_ROOT/install" -path '*autostart*')" ] || fail "cmake --install wrote into an autostart folder"
echo PASS

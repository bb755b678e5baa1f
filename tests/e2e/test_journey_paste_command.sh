#!/usr/bin/env bash
# The system dock card's "Copy & Open Terminal": the command lands on both the clipboard and the
# primary selection, the terminal opens, and the paste keys the card's note names bring the
# command into that terminal. The terminal is xterm, found as x-terminal-emulator, running a
# stand-in for a shell that only writes down the line it reads; nothing runs the command.
source "$(dirname "$0")/lib.sh"
start_session
start_a11y
mkdir -p "$E2E_ROOT/bin"
cat >"$E2E_ROOT/bin/xterm" <<SCRIPT
#!/bin/sh
exec /usr/bin/xterm -title paste-target -e /bin/sh -c 'IFS= read -r line; printf "%s\n" "\$line" >"$E2E_ROOT/pasted"; sleep 60'
SCRIPT
chmod +x "$E2E_ROOT/bin/xterm"
ln -s "$E2E_ROOT/bin/xterm" "$E2E_ROOT/bin/x-terminal-emulator"
export PATH="$E2E_ROOT/bin:$PATH"
store_json '{"pinnedApps": ["test-xclock"], "iconSize": 20, "spacing": 10, "magnification": 1, "showDownloads": false}'
# A window of the Xfce panel's name: enough for the card to offer its commands.
xlogo -name xfce4-panel &
E2E_PIDS+=($!)
wait_for 10 client_window XLogo >/dev/null || fail "the stand-in panel did not show"
start_orrinet

# Openbox may take the first synthetic click of a session for itself: give it one elsewhere.
xdotool mousemove 600 500 click 1
handled_by_wm

open_settings
note="XTerm opens with the command copied: press Shift+Insert, then Return."
wait_for 10 a11y_extents "$note" >/dev/null || fail "no note naming xterm's paste keys (\"$note\")"
click_named "Copy & Open Terminal"
terminal_shown() { xdotool search --onlyvisible --name '^paste-target$' >/dev/null 2>&1; }
wait_for 10 terminal_shown || fail "the terminal did not open"

clipboard=$(xclip -o -selection clipboard) || fail "nothing on the clipboard"
primary=$(xclip -o -selection primary) || fail "nothing in the primary selection"
[[ "$clipboard" == "xfconf-query -c xfce4-panel "* ]] || fail "the clipboard holds \"$clipboard\""
[ "$primary" = "$clipboard" ] || fail "the primary selection holds \"$primary\", the clipboard \"$clipboard\""

xdotool windowactivate --sync "$(xdotool search --onlyvisible --name '^paste-target$' | head -1)"
sleep 0.3
# xterm asks the selection's owner for the text and pastes it when the answer comes: a Return
# sent with the keys can reach it first, as it cannot from a user who waits to see the text.
xdotool key shift+Insert
sleep 0.5
xdotool key Return
pasted() { [ -s "$E2E_ROOT/pasted" ]; }
wait_for 5 pasted || fail "Shift+Insert pasted nothing into xterm"
[ "$(cat "$E2E_ROOT/pasted")" = "$clipboard" ] || fail "xterm received \"$(cat "$E2E_ROOT/pasted")\""
orrinet_alive || fail "Orrinet died"
echo PASS

#!/usr/bin/env bash
# Every shortcut a menu shows works while that menu is open (the open menu holds the keyboard, so
# nothing else would see it): the menu on a pinned slot (Ctrl+Alt+1 opens the app, Ctrl+, the
# settings window, Ctrl+Q quits), the menu on a running slot and the one on the strip's margin
# (Ctrl+, and Ctrl+Q), and Ctrl+Alt+0, which hands the keyboard to the strip. The Downloads menu shows no shortcut, and Ctrl+Q in it quits nothing.
source "$(dirname "$0")/lib.sh"
start_session
mkdir -p "$HOME/Downloads"
printf 'XDG_DOWNLOAD_DIR="$HOME/Downloads"\n' >"$XDG_CONFIG_HOME/user-dirs.dirs"
echo notes >"$HOME/Downloads/notes.txt"
store_json '{"pinnedApps": ["test-xlogo"], "iconSize": 20, "spacing": 10, "magnification": 1, "showDownloads": true}'
xclock &
E2E_PIDS+=($!)
wait_for 10 client_window XClock >/dev/null || fail "xclock did not show"

# Openbox may take the first synthetic click of a session for itself: give it one elsewhere.
xdotool mousemove 600 500 click 1
handled_by_wm

# Slots are 20 wide, 10 apart, 8 in from the left; a group separator adds 10.
pinned_x=18 running_x=58 margin_x=2

settings_by_key() {  # menu position, description
  open_context_menu_at "$1"
  xdotool key ctrl+comma
  wait_for 5 settings_shown || fail "Ctrl+, in the menu on $2 did not open the settings window"
  wait_for 5 no_menu || fail "the menu on $2 stayed open"
  xdotool windowactivate --sync "$(settings_window)" key Escape
  wait_for 5 settings_hidden || fail "the settings window did not close"
}

quit_by_key() {  # menu position, description
  start_orrinet
  open_context_menu_at "$1"
  xdotool key ctrl+q
  wait_for 10 orrinet_ended || fail "Ctrl+Q in the menu on $2 did not quit"
  ! bar_shown || fail "the bar is still shown after Ctrl+Q in the menu on $2"
}

start_orrinet
open_context_menu_at $pinned_x
xdotool key ctrl+alt+1
wait_for 10 client_window XLogo >/dev/null || fail "Ctrl+Alt+1 in the pinned slot's menu did not open X Logo"
wait_for 5 no_menu || fail "the pinned slot's menu stayed open"
settings_by_key $pinned_x "a pinned slot"
settings_by_key $running_x "a running slot"
settings_by_key $margin_x "the margin"

# Ctrl+Alt+0 in a menu hands the keyboard to the strip once the menu closes: Return then opens
# the first slot, X Logo, from behind the clock.
xdotool windowactivate --sync "$(client_window XClock)"
open_context_menu_at $margin_x
xdotool key ctrl+alt+0
wait_for 5 no_menu || fail "the menu stayed open after Ctrl+Alt+0"
orrinet_sync
xdotool key Return
xlogo_active() { [ "$(active_window)" = "$(printf '0x%x' "$(client_window XLogo)")" ]; }
wait_for 5 xlogo_active || fail "after Ctrl+Alt+0 in the menu, Return did not bring X Logo forward"
xdotool key Escape

# The Downloads slot is last, after a separator: the right end of the strip.
geometry_of "$(bar_window)"
xdotool mousemove $((X + WIDTH - 12)) $((Y + HEIGHT / 2))
orrinet_sync
xdotool click 1
wait_for 5 menu_window >/dev/null || fail "no Downloads menu"
# Qt swallows a key pressed before it has seen the release of the opening click.
orrinet_sync
xdotool key ctrl+q
orrinet_sync
orrinet_alive || fail "Ctrl+Q in the Downloads menu, which shows no such shortcut, quit"
xdotool key Escape
wait_for 5 no_menu || fail "the Downloads menu did not close"

kill "$ORRINET_PID"
wait_for 10 orrinet_ended || fail "Orrinet did not end"
quit_by_key $pinned_x "a pinned slot"
quit_by_key $running_x "a running slot"
quit_by_key $margin_x "the margin"
echo PASS

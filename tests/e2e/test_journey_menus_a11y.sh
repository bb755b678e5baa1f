#!/usr/bin/env bash
# A person who uses a screen reader works the strip's menus through the accessibility bus: each
# item reads as its bare title with its shortcut as the key binding, and pressing an item through
# its "press" action does what a click does and closes the menu. "Settings…" opens the settings
# window, "Quit Orrinet" ends the process, a file in the Downloads menu opens in its application.
# A click on "Remove from Orrinet" still performs it once (twice would pin the app again).
source "$(dirname "$0")/lib.sh"
start_session
start_a11y
mkdir -p "$HOME/Downloads"
printf 'XDG_DOWNLOAD_DIR="$HOME/Downloads"\n' >"$XDG_CONFIG_HOME/user-dirs.dirs"
echo notes >"$HOME/Downloads/notes.txt"
# Text files open in xmessage, a window anyone can see.
write_desktop_file test-viewer "Viewer" "xmessage -file %f" text-x-generic "MimeType=text/plain;"
printf '[Default Applications]\ntext/plain=test-viewer.desktop\n' >"$XDG_CONFIG_HOME/mimeapps.list"
store_json '{"pinnedApps": ["test-xlogo"], "iconSize": 20, "spacing": 10, "magnification": 1, "showDownloads": true}'
stored() { python3 -c 'import json,sys; print(json.load(open(sys.argv[1])).get(sys.argv[2]))' "$(store_file)" "$1" 2>/dev/null; }

# Openbox may take the first synthetic click of a session for itself: give it one elsewhere.
xdotool mousemove 600 500 click 1
handled_by_wm

# Slots are 20 wide, 10 apart, 8 in from the left.
pinned_x=18 margin_x=2

open_downloads_menu() {
  geometry_of "$(bar_window)"
  # The Downloads slot is last, after a separator: the right end of the strip.
  xdotool mousemove $((X + WIDTH - 12)) $((Y + HEIGHT / 2))
  orrinet_sync
  xdotool click 1
  wait_for 5 menu_window >/dev/null || fail "no Downloads menu"
}

start_orrinet

# Names and key bindings of the pinned slot's menu, then "Settings…" pressed.
read_menu "Settings…" open_context_menu_at $pinned_x
for row in "Open X Logo|Ctrl+Alt+1" "Remove from Orrinet|" "Settings…|Ctrl+," "Quit Orrinet|Ctrl+Q"; do
  name=${row%|*} keys=${row#*|}
  [ -n "$(menu_item "$name" role)" ] || fail "no item named \"$name\" in: $MENU_ITEMS"
  [ "$(menu_item "$name" keys)" = "$keys" ] || fail "\"$name\" has key binding \"$(menu_item "$name" keys)\", not \"$keys\""
done
[ "$(jq -r 'select(.pressed) | .result' <<<"$MENU_ITEMS")" = true ] || fail "pressing \"Settings…\" failed"
wait_for 5 no_menu || fail "the menu stayed open after \"Settings…\" was pressed"
wait_for 5 settings_shown || fail "pressing \"Settings…\" did not open the settings window"
xdotool windowactivate --sync "$(settings_window)" key Escape
wait_for 5 settings_hidden || fail "the settings window did not close"

# A click on an item performs it once.
read_menu "" open_context_menu_at $pinned_x
read -r x y w h < <(menu_item "Remove from Orrinet" 'extents | @tsv')
xdotool mousemove $((x + w / 2)) $((y + h / 2))
orrinet_sync
xdotool click 1
wait_for 5 no_menu || fail "the menu stayed open after a click"
orrinet_sync
[ "$(stored pinnedApps)" = "[]" ] || fail "a click on \"Remove from Orrinet\" left pinnedApps $(stored pinnedApps)"
[ "$(stored pinnedApps)" = "[]" ] || fail "the click was performed twice: pinnedApps $(stored pinnedApps)"

# A file in the Downloads menu, pressed, opens in its application.
read_menu "notes.txt" open_downloads_menu
wait_for 5 no_menu || fail "the Downloads menu stayed open after \"notes.txt\" was pressed"
wait_for 10 client_window Xmessage >/dev/null || fail "pressing \"notes.txt\" did not open it"

# "Quit Orrinet" pressed ends the process.
read_menu "Quit Orrinet" open_context_menu_at $margin_x
wait_for 10 orrinet_ended || fail "pressing \"Quit Orrinet\" did not quit"
! bar_shown || fail "the bar is still shown after \"Quit Orrinet\" was pressed"
echo PASS

#!/usr/bin/env bash
# A click on the Downloads slot opens the Downloads menu where the click was, below the bar. The
# bar is kept away from the screen's right edge, so that the menu has room to open rightwards.
source "$(dirname "$0")/lib.sh"
start_session
mkdir -p "$HOME/Downloads"
printf 'XDG_DOWNLOAD_DIR="$HOME/Downloads"\n' >"$XDG_CONFIG_HOME/user-dirs.dirs"
echo notes >"$HOME/Downloads/notes.txt"
store_json '{"pinnedApps": ["test-xlogo"], "iconSize": 20, "spacing": 10, "magnification": 1, "showDownloads": true,
  "NSStatusItem Preferred Position OrrinetStrip": 400}'
start_orrinet
geometry_of "$(bar_window)"
bx=$X by=$Y bh=$HEIGHT
# One pinned slot, then Downloads after a separator: 8 + 30 + 10 + 11.
cx=$((bx + 59)) cy=$((by + bh / 2))

# Openbox may take the first synthetic click of a session for itself: give it one elsewhere.
xdotool mousemove 600 500 click 1
handled_by_wm

xdotool mousemove "$cx" "$cy"
sleep 0.2
xdotool click 1
menu=$(wait_for 5 menu_window) || fail "no Downloads menu"
screenshot downloads-menu
geometry_of "$menu"
# Its left edge at the click, below the bar (the bar's strut keeps menus under it).
[ $((X - cx)) -ge -2 ] && [ $((X - cx)) -le 2 ] || fail "menu's left edge at $X, click at $cx"
[ "$Y" -ge $((by + bh / 2)) ] && [ "$Y" -le $((by + bh + 8)) ] || fail "menu top at $Y, bar at $by+$bh"
xdotool key Escape
wait_for 5 no_menu || fail "the menu did not close"
orrinet_alive || fail "Orrinet died"
echo PASS

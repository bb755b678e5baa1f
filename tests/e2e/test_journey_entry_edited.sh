#!/usr/bin/env bash
# A pinned app's desktop entry is edited while Orrinet runs (a package update renames the app and
# gives it a new icon): its slot takes the new name, as a screen reader reads it, and the new icon;
# so does its row in the open settings window.
# When the entry is then removed, the slot stays, as it was.
source "$(dirname "$0")/lib.sh"

start_session
start_a11y
# Two icons as image files, clearly different: a red and a blue square (true colour).
red="$E2E_ROOT/red.png" blue="$E2E_ROOT/blue.png"
convert -size 64x64 'xc:#e01010' "PNG24:$red"
convert -size 64x64 'xc:#1040e0' "PNG24:$blue"
write_desktop_file test-swatch "Swatch" "xlogo" "$red"
store_json '{"pinnedApps": ["test-xterm", "test-swatch"], "iconSize": 20, "magnification": 1, "showDownloads": false}'
start_orrinet

# "r g b" of the screen pixel at x, y.
pixel() { import -window root -crop "1x1+$1+$2" +repage -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:; }
reddish() { read -r r g b <<<"$(pixel "$1" "$2")"; [ "$r" -gt 180 ] && [ "$g" -lt 80 ] && [ "$b" -lt 80 ]; }
bluish() { read -r r g b <<<"$(pixel "$1" "$2")"; [ "$b" -gt 180 ] && [ "$r" -lt 80 ] && [ "$g" -lt 120 ]; }
slots() { /usr/bin/python3 "$(dirname "$0")/a11y_strip.py" "$ORRINET_PID" | cut -f1 | paste -sd,; }
slots_are() { [ "$(slots)" = "$1" ]; }

wait_for 10 slots_are "XTerm,Swatch" || fail "the strip reads $(slots)"
read -r sx sy sw sh < <(/usr/bin/python3 "$(dirname "$0")/a11y_strip.py" "$ORRINET_PID" |
  awk -F'\t' '$1 == "Swatch" { print $4 }')
[ -n "$sh" ] || fail "the Swatch slot has no extents"
cx=$((sx + sw / 2)) cy=$((sy + sh / 2))
wait_for 5 reddish $cx $cy || fail "the slot does not show the red icon: $(pixel $cx $cy)"
# The settings window's Apps list shows the same: its row's icon sits 8 px in, 20 px square.
"$ORRINET_BIN" --settings || fail "--settings failed"
wait_for 10 settings_shown || fail "the settings window did not open"
row_icon() { read -r ix iy _ ih < <(wait_for 10 a11y_extents "$1") || fail "no row named $1"; rx=$((ix + 18)) ry=$((iy + ih / 2)); }
row_icon Swatch
wait_for 5 reddish $rx $ry || fail "the settings window does not show the red icon: $(pixel $rx $ry)"

# The entry is rewritten in place, as a package manager does.
write_desktop_file test-swatch "Blue Swatch" "xlogo" "$blue"
wait_for 10 slots_are "XTerm,Blue Swatch" || { screenshot entry-edited-stale; fail "the strip reads $(slots)"; }
wait_for 5 bluish $cx $cy || { screenshot entry-edited-stale; fail "the slot still shows $(pixel $cx $cy)"; }
row_icon "Blue Swatch"
wait_for 5 bluish $rx $ry || { screenshot entry-edited-stale; fail "the settings window still shows $(pixel $rx $ry)"; }
screenshot entry-edited

# Removed: the slot keeps its name and icon. Another entry edited after the removal shows once
# Orrinet has read the folder again, which it can only do with the removal seen.
rm "$XDG_DATA_HOME/applications/test-swatch.desktop"
write_desktop_file test-xterm "XTerm Two" "xterm" utilities-terminal "StartupWMClass=XTerm"
wait_for 10 slots_are "XTerm Two,Blue Swatch" || fail "after the entry was removed the strip reads $(slots)"
bluish $cx $cy || fail "after the entry was removed the slot shows $(pixel $cx $cy)"
orrinet_alive || fail "Orrinet ended"
echo PASS

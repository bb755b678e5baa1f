#!/usr/bin/env bash
# The desktop's icon theme changes while Orrinet runs: the user picks another theme in the
# desktop's settings (here xsettingsd, told with SIGHUP), and the pinned app's icon in the strip,
# in the open settings window and in the magnified overlay takes the new theme's look at once,
# without a restart (and neither the rasters in memory nor the icon cache on disk serve the old).
source "$(dirname "$0")/lib.sh"

start_session
start_a11y
# Two private themes with an icon of the same name, clearly different: red and blue squares.
for theme in Red:'#e01010' Blue:'#1040e0'; do
  name=Orrinet${theme%%:*} dir="$XDG_DATA_HOME/icons/Orrinet${theme%%:*}"
  mkdir -p "$dir/64x64/apps"
  printf '[Icon Theme]\nName=%s\nInherits=hicolor\nDirectories=64x64/apps\n\n[64x64/apps]\nSize=64\nType=Fixed\n' "$name" \
    >"$dir/index.theme"
  convert -size 64x64 "xc:${theme#*:}" "$dir/64x64/apps/orrinet-swatch.png"
done
write_desktop_file test-swatch "Swatch" "xlogo" orrinet-swatch
store_json '{"pinnedApps": ["test-swatch"], "iconSize": 20, "magnification": 1}'

settings_file="$E2E_ROOT/xsettingsd.conf"
echo 'Net/IconThemeName "OrrinetRed"' >"$settings_file"
xsettingsd -c "$settings_file" >"$E2E_ROOT/xsettingsd.out" 2>&1 &
XSETTINGSD_PID=$!
E2E_PIDS+=("$XSETTINGSD_PID")
manager_up() { xwininfo -root -children | grep -q '"xsettingsd"'; }
wait_for 5 manager_up || fail "xsettingsd did not start"
start_orrinet

# "r g b" of the screen pixel at x, y.
pixel() { import -window root -crop "1x1+$1+$2" +repage -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:; }
reddish() { read -r r g b <<<"$(pixel "$1" "$2")"; [ "$r" -gt 180 ] && [ "$g" -lt 80 ] && [ "$b" -lt 80 ]; }
bluish() { read -r r g b <<<"$(pixel "$1" "$2")"; [ "$b" -gt 180 ] && [ "$r" -lt 80 ] && [ "$g" -lt 120 ]; }

geometry_of "$(bar_window)"
# The first slot's icon, in the middle of the bar's height, past its left margin.
read -r sx sy sw sh < <(/usr/bin/python3 "$(dirname "$0")/a11y_strip.py" "$ORRINET_PID" |
  awk -F'\t' '$1 == "Swatch" { print $4 }')
[ -n "$sh" ] || fail "the Swatch slot has no extents"
cx=$((sx + sw / 2)) cy=$((sy + sh / 2))
wait_for 5 reddish $cx $cy || fail "the strip does not show the red theme's icon: $(pixel $cx $cy)"

# The settings window shows the same icon in its Apps list.
open_settings $((WIDTH - 3))
read -r ix iy iw ih < <(wait_for 10 a11y_extents "Swatch") || fail "no Swatch row in the settings window"
# The row's icon sits at its left, 8 px in, 20 px square.
rx=$((ix + 18)) ry=$((iy + ih / 2))
wait_for 5 reddish $rx $ry || fail "the settings window does not show the red icon: $(pixel $rx $ry)"
screenshot icon-theme-red

# The user picks the blue theme.
echo 'Net/IconThemeName "OrrinetBlue"' >"$settings_file"
kill -HUP "$XSETTINGSD_PID"
wait_for 5 bluish $cx $cy || { screenshot icon-theme-stale; fail "the strip still shows $(pixel $cx $cy) after the theme changed"; }
wait_for 5 bluish $rx $ry || { screenshot icon-theme-stale; fail "the settings window still shows $(pixel $rx $ry)"; }

# The overlay's magnified copy, once the pointer hovers the slot, is blue too.
xdotool mousemove $cx $cy
overlay_blue() { bluish $cx $((sy + sh + 4)); }
wait_for 5 overlay_blue || { screenshot icon-theme-stale; fail "the magnified icon shows $(pixel $cx $((sy + sh + 4)))"; }
screenshot icon-theme-blue
orrinet_alive || fail "Orrinet ended"
echo PASS

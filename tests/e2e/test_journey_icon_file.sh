#!/usr/bin/env bash
# A desktop entry names an image file as its icon, saved as image tools save a flat icon: one
# colour in a 1-bit palette. The strip and the settings window's Apps list both show it in its
# colour, at the small size they draw it (a palette lost while scaling turns it black).
source "$(dirname "$0")/lib.sh"

start_session
start_a11y
convert -size 64x64 'xc:#3060c0' -define png:bit-depth=1 -define png:color-type=3 "PNG8:$E2E_ROOT/flat.png"
write_desktop_file test-flat "Flat" "xlogo" "$E2E_ROOT/flat.png"
store_json '{"pinnedApps": ["test-flat"], "iconSize": 20, "magnification": 1}'
start_orrinet

# "r g b" of the screen pixel at x, y.
pixel() { import -window root -crop "1x1+$1+$2" +repage -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:; }
# Within a few steps of #3060c0.
flat_blue() {
  read -r r g b <<<"$(pixel "$1" "$2")"
  [ $((r - 0x30)) -ge -12 ] && [ $((r - 0x30)) -le 12 ] && [ $((g - 0x60)) -ge -12 ] && [ $((g - 0x60)) -le 12 ] &&
    [ $((b - 0xc0)) -ge -12 ] && [ $((b - 0xc0)) -le 12 ]
}

read -r sx sy sw sh < <(/usr/bin/python3 "$(dirname "$0")/a11y_strip.py" "$ORRINET_PID" |
  awk -F'\t' '$1 == "Flat" { print $4 }')
[ -n "$sh" ] || fail "the Flat slot has no extents"
cx=$((sx + sw / 2)) cy=$((sy + sh / 2))
wait_for 5 flat_blue $cx $cy || { screenshot icon-file-strip; fail "the strip shows $(pixel $cx $cy), not #3060c0"; }

geometry_of "$(bar_window)"
open_settings $((WIDTH - 3))
read -r ix iy iw ih < <(wait_for 10 a11y_extents "Flat") || fail "no Flat row in the settings window"
# The row's icon sits at its left, 8 px in, 20 px square.
rx=$((ix + 18)) ry=$((iy + ih / 2))
wait_for 5 flat_blue $rx $ry || { screenshot icon-file-settings; fail "the settings row shows $(pixel $rx $ry), not #3060c0"; }
echo PASS

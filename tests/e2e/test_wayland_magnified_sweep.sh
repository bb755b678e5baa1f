#!/usr/bin/env bash
# The magnified strip on sway looks as it does on X11: the same strip, hovered over each icon's
# middle, is first drawn by the X11 backend under Xvfb (with a compositor, so the overlay is
# blended like a Wayland surface), then by the Wayland backend on a headless sway; the pictures
# agree pixel for pixel but for blending's rounding, so the magnified icons are as sharp as on
# X11. On sway too, no ghost of the flat icon shows through a magnified one's clear middle.
source "$(dirname "$0")/wl_lib.sh"
# The X11 compositor shows the desktop in its own grey: sway's is the same.
WL_BACKGROUND="#808080"
BACKGROUND=$WL_BACKGROUND
convert -size 64x64 xc:none -fill none -stroke '#ff0000' -strokewidth 8 -draw 'rectangle 4,4 59,59' "$E2E_ROOT/frame.png"
convert -size 64x64 xc:none -fill '#00a000' -draw 'rectangle 8,8 55,55' -fill '#ffff00' -draw 'rectangle 24,0 39,63' "$E2E_ROOT/cross.png"
config='{"pinnedApps": ["test-frame", "test-cross", "test-xlogo"], "iconSize": 20, "spacing": 10, "magnification": 1, "showDownloads": false}'
pins() {
  write_desktop_file test-frame "Frame" "xlogo" "$E2E_ROOT/frame.png"
  write_desktop_file test-cross "Cross" "xlogo" "$E2E_ROOT/cross.png"
}
# Pointer offsets from the bar's left end: the three icons' middles.
SWEEP=(18 48 78)
mkdir -p "$E2E_ROOT/ref"

# The reference: X11, no panel, the bar at the screen's top right.
prepare_environment
pins
start_x
start_session_bus
start_wm
store_json "$config"
picom --backend xrender --no-vsync >/dev/null 2>&1 &
PICOM_PID=$!
start_orrinet
geometry_of "$(bar_window)"
bx=$X bw=$WIDTH bh=$HEIGHT
strip_x11() { import -window root -crop $((bw + 20))x$((bh + 26))+$((bx - 20))+0 +repage "$1"; }
# The larger icons are drawn a moment after the first hover: a picture alike after a pause.
settled() {
  "$1" "rgb:$E2E_ROOT/a.rgb"
  sleep 0.4
  "$1" "rgb:$E2E_ROOT/b.rgb"
  cmp -s "$E2E_ROOT/a.rgb" "$E2E_ROOT/b.rgb"
}
for at in "${SWEEP[@]}" "${SWEEP[@]}"; do
  hover_bar_at "$at"
  wait_for 5 settled strip_x11 || fail "the X11 strip did not settle at $at"
  strip_x11 "$E2E_ROOT/ref/$at.png"
done
kill "$ORRINET_PID"; wait_for 20 orrinet_ended || fail "Orrinet on X11 did not quit"
ORRINET_PID=""
kill "$PICOM_PID" "$WM_PID" "$XVFB_PID" 2>/dev/null || true
WM_PID="" XVFB_PID=""

# The same on sway.
WL_PANEL=0 E2E_NO_PANEL=1
rm -rf "$E2E_ROOT/sysdata"  # made again for the new session
start_sway_session
pins
store_json "$config"
start_orrinet_wayland
left=$(bar_left)
[ "$left" -eq "$bx" ] || fail "the bar's left end is at $left on sway, at $bx on X11"
strip_wl() { grim -g "$((left - 20)),0 $((bw + 20))x$((bh + 26))" - | convert - "$1"; }
# Red pixels where the flat framed icon's frame lies, inside the magnified one's clear middle.
red_inside() { grim -g "$((left + 5)),$(((bh - 20) / 2 + 4)) 26x18" - | convert - -fx 'r > 0.6 && g < 0.35 && b < 0.35' -format '%[fx:int(w*h*mean+0.5)]' info:; }
[ "$(red_inside)" -gt 0 ] || fail "the bar does not show the flat icon's frame where the check looks"
magnified_below() { [ "$(pixel "$1" $((bh + 6)))" != "$BACKGROUND" ]; }
for at in "${SWEEP[@]}"; do
  pointer move $((left + at)) $((bh / 2))
  wait_for 5 magnified_below $((left + at)) || fail "no magnified icon under the pointer at $at"
done
for at in "${SWEEP[@]}"; do
  pointer move $((left + 2)) $((bh / 2))
  pointer move $((left + at)) $((bh / 2))
  wait_for 5 magnified_below $((left + at)) || { wl_screenshot wayland-sweep-failure; fail "no magnified icon under the pointer at $at"; }
  wait_for 5 settled strip_wl || fail "the Wayland strip did not settle at $at"
  strip_wl "$E2E_ROOT/wl-$at.png"
  # sway draws the pointer into its output (hiding it takes the hover away): both pictures leave
  # out the pointer's box.
  for f in "$E2E_ROOT/ref/$at.png" "$E2E_ROOT/wl-$at.png"; do
    convert "$f" -fill black -draw "rectangle $((at + 19)),$((bh / 2 - 1)) $((at + 34)),$((bh / 2 + 22))" "$f"
  done
  cp "$E2E_ROOT/wl-$at.png" "$ORRINET_ARTIFACTS/wayland-sweep-$at.png"
  cp "$E2E_ROOT/ref/$at.png" "$ORRINET_ARTIFACTS/x11-sweep-$at.png"
  # The hovered icon's column (its neighbours are left out: on a loaded machine the X11 backend
  # may still show a neighbour drawn from its flat icon).
  for f in ref/$at wl-$at; do convert "$E2E_ROOT/$f.png" -crop 40x$((bh + 26))+$at+0 +repage "$E2E_ROOT/$f-column.png"; done
  off=$(compare -metric AE -fuzz 2% "$E2E_ROOT/ref/$at-column.png" "$E2E_ROOT/wl-$at-column.png" null: 2>&1) || true
  # Blending's rounding and the pointer box's rim: a few dozen of the column's 2000 pixels.
  [ "$off" -le 30 ] || fail "hovered at $at, $off pixels differ from the X11 backend's (see the artefacts)"
done

# The framed icon hovered: through its clear middle shows the bar, not the flat icon's frame.
pointer move $((left + 18)) $((bh / 2))
wait_for 5 magnified_below $((left + 18)) || fail "no magnified icon under the pointer"
wait_for 5 settled strip_wl || fail "the Wayland strip did not settle"
red=$(red_inside)
[ "$red" -eq 0 ] || fail "$red red pixels of the flat icon show inside the magnified one"
orrinet_alive || fail "Orrinet ended"
echo PASS

#!/usr/bin/env bash
# The magnified strip on sway looks as it does on X11. The same strip, hovered at points across
# it, is first drawn by the X11 backend under Xvfb (with a compositor, so the overlay is blended
# as a Wayland surface is), then by the Wayland backend on a headless sway. Over an icon's middle
# the pictures agree pixel for pixel but for blending's rounding: the magnified icon is as sharp
# as on X11 (drawn at its own size, not scaled from the bar's raster). Elsewhere every pixel is
# within a pixel of the X11 one. On sway too, no ghost of the flat icon shows through a
# magnified one's clear middle.
source "$(dirname "$0")/wl_lib.sh"
# The X11 compositor shows the desktop in its own grey: sway's is the same.
WL_BACKGROUND="#808080"
BACKGROUND=$WL_BACKGROUND
# Full-colour files: Qt's PNG reader dithers a palette file it scales as it reads (on both).
convert -size 64x64 xc:none -fill none -stroke '#ff0000' -strokewidth 8 -draw 'rectangle 4,4 59,59' "PNG32:$E2E_ROOT/frame.png"
convert -size 64x64 xc:none -fill '#00a000' -draw 'rectangle 8,8 55,55' -fill '#ffff00' -draw 'rectangle 24,0 39,63' "PNG32:$E2E_ROOT/cross.png"
config='{"pinnedApps": ["test-frame", "test-cross", "test-xlogo"], "iconSize": 20, "spacing": 10, "magnification": 1, "showDownloads": false}'
pins() {
  write_desktop_file test-frame "Frame" "xlogo" "$E2E_ROOT/frame.png"
  write_desktop_file test-cross "Cross" "xlogo" "$E2E_ROOT/cross.png"
}
# Pointer offsets from the bar's left end: the icons' middles, between them, the bar's end.
SWEEP=(18 33 48 63 78 95)
declare -A MIDDLE=([18]=1 [48]=1 [78]=1)
d=0.063  # 16 levels
OUTSIDE="u.r > v.r + $d || u.g > v.g + $d || u.b > v.b + $d || u.r < u[2].r - $d || u.g < u[2].g - $d || u.b < u[2].b - $d"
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
    convert "$f" -fill black -draw "rectangle $((at + 17)),$((bh / 2 - 3)) $((at + 34)),$((bh / 2 + 22))" "$f"
  done
  cp "$E2E_ROOT/wl-$at.png" "$ORRINET_ARTIFACTS/wayland-sweep-$at.png"
  cp "$E2E_ROOT/ref/$at.png" "$ORRINET_ARTIFACTS/x11-sweep-$at.png"
  # Between icons' middles icons go to whole pixels on X11 and fall where they are on Wayland:
  # each Wayland pixel lies within the X11 colours within a pixel of it, give or take 16 levels,
  # but for a few of a theme icon's edge pixels, drawn afresh at its size on X11.
  convert "$E2E_ROOT/ref/$at.png" -morphology Dilate Square:1 "$E2E_ROOT/most.png"
  convert "$E2E_ROOT/ref/$at.png" -morphology Erode Square:1 "$E2E_ROOT/least.png"
  off=$(convert "$E2E_ROOT/wl-$at.png" "$E2E_ROOT/most.png" "$E2E_ROOT/least.png" -fx "$OUTSIDE" -format '%[fx:int(w*h*mean+0.5)]' info:)
  [ "$off" -le 8 ] || fail "hovered at $at, $off pixels are no X11 pixel's within a pixel of them (see the artefacts)"
  # Over an icon's middle it is twice its size, on whole pixels in both: there the pictures are
  # one, but for the blending's rounding.
  if [ "${MIDDLE[$at]:-}" ]; then
    # (Its neighbours overlap its last two columns.)
    for f in ref/$at wl-$at; do convert "$E2E_ROOT/$f.png" -crop 38x$((bh + 26))+$at+0 +repage "$E2E_ROOT/$f-icon.png"; done
    off=$(compare -metric AE -fuzz 2% "$E2E_ROOT/ref/$at-icon.png" "$E2E_ROOT/wl-$at-icon.png" null: 2>&1) || true
    [ "$off" -le 4 ] || fail "the icon magnified under the pointer at $at differs from the X11 one in $off pixels"
  fi
done

# The framed icon hovered: through its clear middle shows the bar, not the flat icon's frame.
pointer move $((left + 18)) $((bh / 2))
wait_for 5 magnified_below $((left + 18)) || fail "no magnified icon under the pointer"
wait_for 5 settled strip_wl || fail "the Wayland strip did not settle"
red=$(red_inside)
[ "$red" -eq 0 ] || fail "$red red pixels of the flat icon show inside the magnified one"
orrinet_alive || fail "Orrinet ended"
echo PASS

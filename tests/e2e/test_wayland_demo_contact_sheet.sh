#!/usr/bin/env bash
# scripts/run --sway without a display makes its contact sheet on a headless sway, from the
# program under test: one PNG of six labelled panels, two to a row.
set -euo pipefail
: "${ORRINET_BIN:?ORRINET_BIN names the orrinet program}"
: "${WL_POINTER:?WL_POINTER names the wl_pointer helper}"
out=$(mktemp -d /tmp/orrinet-demo-XXXXXX)
trap 'rm -rf "$out"' EXIT
ORRINET_DEMO_BIN="$ORRINET_BIN" ORRINET_DEMO_POINTER="$WL_POINTER" ORRINET_DEMO_OUT="$out" \
  env -u DISPLAY -u WAYLAND_DISPLAY "$(dirname "$0")/../../scripts/run" --sway >/dev/null ||
  { echo "FAIL: scripts/run --sway failed" >&2; cat "$out/orrinet.log" >&2 2>/dev/null; exit 1; }
size=$(identify -format '%m %wx%h' "$out/contact-sheet.png") || { echo "FAIL: no contact sheet" >&2; exit 1; }
[ "$size" = "PNG 1824x1869" ] || { echo "FAIL: the contact sheet is $size, not PNG 1824x1869" >&2; exit 1; }
# Below the bar and the pointer (58 points down, enlarged twice) the magnified frame shows more
# than the desktop: the overlay's icons hang there.
[ "$(convert "$out/3-magnified.png" -crop 880x16+0+116 +repage -format %k info:)" -gt 1 ] ||
  { echo "FAIL: the magnified frame shows no magnification" >&2; exit 1; }
echo PASS

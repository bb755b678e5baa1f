#!/usr/bin/env bash
# scripts/run without a display makes its contact sheet from the program under test: one PNG of
# seven labelled panels, two to a row.
set -euo pipefail
: "${ORRINET_BIN:?ORRINET_BIN names the orrinet program}"
out=$(mktemp -d /tmp/orrinet-demo-XXXXXX)
trap 'rm -rf "$out"' EXIT
ORRINET_DEMO_BIN="$ORRINET_BIN" ORRINET_DEMO_OUT="$out" env -u DISPLAY "$(dirname "$0")/../../scripts/run" >/dev/null ||
  { echo "FAIL: scripts/run failed" >&2; exit 1; }
size=$(identify -format '%m %wx%h' "$out/contact-sheet.png") || { echo "FAIL: no contact sheet" >&2; exit 1; }
[ "$size" = "PNG 1824x2492" ] || { echo "FAIL: the contact sheet is $size, not PNG 1824x2492" >&2; exit 1; }
echo PASS

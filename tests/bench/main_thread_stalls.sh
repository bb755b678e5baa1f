#!/usr/bin/env bash
# The longest main-thread task of the real program in four heavy cases, each in its own private X
# session: the Downloads menu over 100,000 files, a settings slider dragged end to end, a desktop
# entry added among 2,000 installed applications, start-up beside 200 running windows, and the first
# context menu of a session, opened after the pointer has rested on the bar for a second.
# Orrinet runs with ORRINET_TRACE_STALLS=1 and reports every task of a millisecond or more; the
# script keeps those that began after the case's action started.
# Usage: main_thread_stalls.sh BUILD_DIR [downloads|slider|desktop|startup ...]
set -euo pipefail
build=$(cd "${1:?build directory}" && pwd); shift || true
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${STALL_CASE:-}" ]; then
  for c in "${@:-downloads slider desktop startup}"; do
    for one in $c; do STALL_CASE=$one "$0" "$build" || echo "$one: the case failed"; done
  done
  exit 0
fi
export ORRINET_BIN=$build/src/backend/orrinet X_ROUNDTRIP=$build/tests/x_roundtrip
export ORRINET_ARTIFACTS=${ORRINET_ARTIFACTS:-$build/artifacts} ORRINET_TRACE_STALLS=1
source "$here/../e2e/lib.sh"

now() { date +%s.%N; }
# The longest task that began at or after $1, in milliseconds, and how many took over a frame; for
# a start-up, also the time before the event loop first waited.
report() {
  awk -v since="$1" -v name="$STALL_CASE" '$1 == "orrinet-stall" && $2 + 0 >= since + 0 {
      n++; if ($3 + 0 > max) max = $3 + 0; if ($3 + 0 > 16.7) over++ }
    $1 == "orrinet-stall-before-loop" && $2 + 0 >= since + 0 { before = $3 }
    END { printf "%-10s longest main-thread task %8.2f ms; tasks over 16.7 ms: %d (of %d over 1 ms)\n",
          name, max, over, n
          if (before != "") printf "%-10s before the event loop (Qt and Orrinet set up) %8.2f ms\n", name, before }' "$E2E_ROOT/orrinet.log"
}
quit_orrinet() {
  kill -TERM "$ORRINET_PID"
  wait_for 10 orrinet_ended || kill -KILL "$ORRINET_PID"
}

start_session
first_click() {
  # Openbox may take the first synthetic click of a session for itself: give it one elsewhere.
  xdotool mousemove 600 500 click 1
  handled_by_wm
}
case $STALL_CASE in
downloads)
  mkdir -p "$HOME/Downloads"
  printf 'XDG_DOWNLOAD_DIR="$HOME/Downloads"\n' >"$XDG_CONFIG_HOME/user-dirs.dirs"
  python3 -c 'import os, sys
d = sys.argv[1]
for i in range(int(sys.argv[2])): open(os.path.join(d, "download-%d.bin" % i), "w").close()' "$HOME/Downloads" "${STALL_FILES:-100000}"
  store_json '{"pinnedApps": ["test-xlogo"], "iconSize": 20, "spacing": 10, "magnification": 1, "showDownloads": true,
    "NSStatusItem Preferred Position OrrinetStrip": 400}'
  start_orrinet
  geometry_of "$(bar_window)"
  cx=$((X + 59)) cy=$((Y + HEIGHT / 2))
  first_click
  since=$(now)
  for _ in 1 2 3; do
    xdotool mousemove "$cx" "$cy"
    sleep 0.2
    xdotool click 1
    wait_for 10 menu_window >/dev/null || fail "no Downloads menu"
    sleep 0.3
    xdotool key Escape
    wait_for 5 no_menu || fail "the menu did not close"
  done
  ;;
slider)
  start_a11y
  store_json '{"pinnedApps": ["test-xlogo", "test-xclock", "test-xterm"], "iconSize": 20, "spacing": 10,
    "magnification": 1, "showDownloads": false}'
  start_orrinet
  first_click
  open_settings
  # The row's label is found by name; the slider's groove runs from 130 to 280 pixels right of
  # the label's left edge in the 380-pixel window, level with it.
  read -r x y _ h < <(wait_for 10 a11y_extents "Icon size") || fail "no Icon size row"
  left=$((x + 135)) right=$((x + 277)) row=$((y + h / 2))
  # The slider has the focus: Home puts its handle at the left end, where the drag takes it.
  xdotool key Home
  sleep 0.5
  since=$(now)
  for _ in 1 2; do
    xdotool mousemove "$left" "$row" mousedown 1
    for ((px = left; px <= right; px += 2)); do xdotool mousemove "$px" "$row"; done
    for ((px = right; px >= left; px -= 2)); do xdotool mousemove "$px" "$row"; done
    xdotool mouseup 1
  done
  sleep 1
  echo "slider     iconSize stored after the drag: $(python3 -c 'import json,sys; print(json.load(open(sys.argv[1])).get("iconSize"))' "$(store_file)")"
  ;;
desktop)
  for i in $(seq 1 2000); do
    write_desktop_file "bulk-app-$i" "Bulk App $i" "xlogo" xlogo
  done
  store_json '{"pinnedApps": ["test-xlogo", "bulk-app-7"]}'
  start_orrinet
  sleep 2
  since=$(now)
  write_desktop_file bulk-app-new "New App" "xlogo" xlogo
  sleep 5
  ;;
startup)
  for _ in $(seq 1 200); do xlogo -geometry 40x40 >/dev/null 2>&1 & E2E_PIDS+=($!); done
  clients() { xprop -root _NET_CLIENT_LIST | tr ',' '\n' | wc -l; }
  all_mapped() { [ "$(clients)" -ge 200 ]; }
  wait_for 120 all_mapped || fail "only $(clients) clients mapped"
  since=$(now)
  start_orrinet
  echo "startup    bar shown after $(echo "($(now) - $since) * 1000" | bc | cut -d. -f1) ms"
  sleep 3
  ;;
startup-plain)
  since=$(now)
  start_orrinet
  echo "plain      bar shown after $(echo "($(now) - $since) * 1000" | bc | cut -d. -f1) ms"
  sleep 3
  ;;
first-menu)
  store_json '{"pinnedApps": ["test-xlogo", "test-xclock"], "showDownloads": false}'
  start_orrinet
  geometry_of "$(bar_window)"
  first_click
  xdotool mousemove "$((X + WIDTH / 4))" "$((Y + HEIGHT / 2))"
  sleep 1
  since=$(now)
  xdotool click 3
  wait_for 10 menu_window >/dev/null || fail "no context menu"
  sleep 0.3
  xdotool key Escape
  wait_for 5 no_menu || fail "the menu did not close"
  ;;
*) fail "unknown case $STALL_CASE" ;;
esac
quit_orrinet
[ -z "${STALL_VERBOSE:-}" ] || grep orrinet-stall "$E2E_ROOT/orrinet.log" >&2
[ -z "${STALL_LOG:-}" ] || cp "$E2E_ROOT/orrinet.log" "$STALL_LOG"
report "$since"

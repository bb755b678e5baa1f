#!/usr/bin/env bash
# When the X server goes away Orrinet quits on its own, in order and without a crash: it says so
# in one line, ends with status 1, and what it stored stays. The server goes away while Orrinet is
# busy drawing the overlay for a pointer moving over the bar, three times over, so that a write to
# the closed connection in the middle of a frame gets its chance.
source "$(dirname "$0")/lib.sh"
prepare_environment

for round in 1 2 3; do
  start_x
  start_wm
  store_json '{"pinnedApps": ["test-xlogo", "test-xclock"], "iconSize": 20, "spacing": 10, "showDownloads": false}'
  start_orrinet
  cp "$(store_file)" "$E2E_ROOT/before.json"

  geometry_of "$(bar_window)"
  moves=()
  for i in $(seq 200); do moves+=(mousemove $((X + 2 + (i * 7) % (WIDTH - 4))) $((Y + HEIGHT / 2)) sleep 0.01); done
  xdotool "${moves[@]}" 2>/dev/null &
  mover=$!
  sleep "0.$((3 * round))"
  kill "$XVFB_PID"
  wait "$XVFB_PID" 2>/dev/null || true
  XVFB_PID="" WM_PID=""
  wait "$mover" 2>/dev/null || true

  wait_for 20 orrinet_ended || fail "round $round: Orrinet still runs without its X server"
  status=0
  wait "$ORRINET_PID" || status=$?
  ORRINET_PID=""
  [ "$status" -lt 128 ] || fail "round $round: Orrinet died of signal $((status - 128))"
  [ "$status" -eq 1 ] || fail "round $round: Orrinet ended with status $status, not 1"
  grep -qx 'orrinet: The connection to the X server broke; Orrinet quits.' "$E2E_ROOT/orrinet.log" ||
    fail "round $round: Orrinet did not say why it quit"
  ! grep -q 'The X11 connection broke' "$E2E_ROOT/orrinet.log" || fail "round $round: Qt ended Orrinet, not Orrinet itself"
  cmp -s "$(store_file)" "$E2E_ROOT/before.json" || fail "round $round: the store changed"
  mv "$E2E_ROOT/orrinet.log" "$E2E_ROOT/orrinet-$round.log"  # the teardown reads every round's
done
echo PASS

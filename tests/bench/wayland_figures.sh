#!/usr/bin/env bash
# Orrinet on a headless sway (tests/e2e/wl_lib.sh's session, a panel along the top, three pinned
# apps): start-up (exec to the bar's first pixels on the output, polled with grim, so a few
# milliseconds late), private dirty memory at rest and after a sweep, idle CPU and context
# switches over 30 s, and the CPU of Orrinet and of sway for a sweep of 600 pointer moves over the
# bar. Usage: wayland_figures.sh PROGRAM WL_POINTER (built programs); RUNS=N starts (default 5).
set -euo pipefail
export ORRINET_BIN=$(realpath "${1:?the program to measure}") WL_POINTER=$(realpath "${2:?the wl_pointer helper}")
export X_ROUNDTRIP=/bin/true ORRINET_ARTIFACTS=${ORRINET_ARTIFACTS:-/tmp}
source "$(dirname "$0")/../e2e/wl_lib.sh"
start_sway_session
store_json '{"pinnedApps": ["test-xterm", "test-xlogo", "test-xclock"], "iconSize": 20, "spacing": 10, "magnification": 1, "showDownloads": false}'
sway_pid=${E2E_PIDS[0]}

ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }  # utime + stime, in clock ticks
ms() { echo $(($1 * 1000 / $(getconf CLK_TCK))); }
# Each thread's context switches, "tid count" a line: threads come and go, so only those alive at
# both ends of a span are compared.
switches() { for t in /proc/"$1"/task/*; do echo "${t##*/} $(awk '/ctxt_switches/ { n += $2 } END { print n }' "$t/status")"; done; }
switched() { join <(sort <<<"$1") <(sort <<<"$2") | awk '{ n += $3 - $2 } END { print n + 0 }'; }
dirty() { awk '/^Private_Dirty/ { print $2 }' "/proc/$1/smaps_rollup"; }

for run in $(seq "${RUNS:-5}"); do
  start=$EPOCHREALTIME
  "$ORRINET_BIN" >"$E2E_ROOT/orrinet.log" 2>&1 &
  ORRINET_PID=$!
  until bar_shown_at $((WL_WIDTH - 4)); do sleep 0.002; done
  echo "start-up $run: $(( (${EPOCHREALTIME/./} - ${start/./}) / 1000 )) ms"
  [ "$run" = "${RUNS:-5}" ] && break
  kill "$ORRINET_PID"; wait "$ORRINET_PID" || true
done

sleep 5  # the trim two seconds after start-up, and rest
echo "private dirty at rest: $(dirty "$ORRINET_PID") kB"
c0=$(ticks "$ORRINET_PID") s0=$(switches "$ORRINET_PID")
sleep 30
echo "idle 30 s: $(ms $(($(ticks "$ORRINET_PID") - c0))) ms CPU, $(switched "$s0" "$(switches "$ORRINET_PID")") context switches"

left=$(bar_left)
o0=$(ticks "$ORRINET_PID") w0=$(ticks "$sway_pid")
{
  for i in $(seq 0 599); do
    x=$((left + (i % 100) * (WL_WIDTH - left) / 100))
    [ $(((i / 100) % 2)) = 1 ] && x=$((WL_WIDTH - 1 - (i % 100) * (WL_WIDTH - left) / 100))
    echo "move $x $((WL_PANEL + 12))"
    echo "wait 8"
  done
  echo "move 300 500"
} | "$WL_POINTER" "$WL_WIDTH" "$WL_HEIGHT" >/dev/null
sleep 1
echo "sweep: Orrinet $(ms $(($(ticks "$ORRINET_PID") - o0))) ms, sway $(ms $(($(ticks "$sway_pid") - w0))) ms"
sleep 3
echo "private dirty after the sweep: $(dirty "$ORRINET_PID") kB"

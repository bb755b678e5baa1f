#!/usr/bin/env bash
# Orrinet's private memory as if it ran alone, at rest and after a pointer sweep over the bar (with
# the pointer resting on the bar, as peer_baseline.sh measures it, then gone from it), in
# the session peer_baseline.sh builds (private Xvfb, openbox, private D-Bus bus, xterm, xclock,
# xeyes and xlogo, an empty HOME, the system's desktop entries). private_memory.py does the
# counting; see docs/PERFORMANCE.md "Private memory". Needs root (page frame numbers).
# Usage: private_memory.sh PROGRAM [ARGS...], e.g. build/dev/src/backend/orrinet; TOP=N lists N
# parts of the figure, largest first.
set -euo pipefail
program=$(realpath "${1:?the program to measure}"); shift
here=$(cd "$(dirname "$0")" && pwd)
root=$(mktemp -d /tmp/orrinet-memory-XXXXXX)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$root"
}
trap cleanup EXIT

mkdir -p "$root/home" "$root/runtime" && chmod 700 "$root/runtime"
export HOME=$root/home XDG_RUNTIME_DIR=$root/runtime
export XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache XDG_DATA_HOME=$HOME/.local/share
unset DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER XDG_CURRENT_DESKTOP DESKTOP_SESSION WAYLAND_DISPLAY
export LC_ALL=C

exec {xfd}<> <(:)
Xvfb -displayfd "$xfd" -screen 0 1280x800x24 -nolisten tcp -noreset -dpi 96 >/dev/null 2>&1 &
pids+=($!)
read -r -t 10 -u "$xfd" number || { echo "Xvfb did not start" >&2; exit 1; }
exec {xfd}>&-
export DISPLAY=:$number
exec {bfd}<> <(:)
dbus-daemon --session --nofork --nopidfile --address="unix:tmpdir=$root" --print-address="$bfd" &
pids+=($!)
read -r -t 10 -u "$bfd" DBUS_SESSION_BUS_ADDRESS || { echo "dbus-daemon did not start" >&2; exit 1; }
exec {bfd}>&-
export DBUS_SESSION_BUS_ADDRESS
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do sleep 0.1; done
for client in "xterm -geometry 80x20+20+20" "xclock -geometry 164x164+620+40" \
  "xeyes -geometry 150x100+900+60" "xlogo -geometry 120x120+900+300"; do
  $client >/dev/null 2>&1 &
  pids+=($!)
done
sleep 1

# As peer_baseline.sh does, a first launch, not measured, leaves its caches (icon rasters) behind.
launch() {
  "$program" "$@" >>"$root/program.log" 2>&1 &
  measured=$!
  pids+=("$measured")
  bar=''
  for _ in $(seq 100); do
    bar=$(xdotool search --onlyvisible --pid "$measured" 2>/dev/null | head -1) && [ -n "$bar" ] && return
    sleep 0.1
  done
  echo "the bar did not show" >&2
  cat "$root/program.log" >&2
  exit 1
}
launch "$@"
sleep 1
kill "$measured"
wait "$measured" || true
launch "$@"
sleep 5
echo "at rest:"
python3 "$here/private_memory.py" "$measured" --top "${TOP:-25}"

# The pointer goes back and forth across the bar for ten seconds, 60 moves a second.
eval "$(xdotool getwindowgeometry --shell "$bar")"
y=$((Y + HEIGHT / 2)) left=$((X + 2)) right=$((X + WIDTH - 3))
for ((i = 0; i < 600; i++)); do
  k=$((i % 60))
  if ((k <= 30)); then x=$((left + (right - left) * k / 30)); else x=$((right - (right - left) * (k - 30) / 30)); fi
  xdotool mousemove "$x" "$y"
  sleep 0.016
done
xdotool mousemove $(((left + right) / 2)) "$y"
sleep 0.7
echo "after the sweep, the pointer resting on the bar:"
python3 "$here/private_memory.py" "$measured" --top "${TOP:-25}"
xdotool mousemove 1277 790
sleep 2
echo "after the sweep, the pointer gone:"
python3 "$here/private_memory.py" "$measured" --top "${TOP:-25}"

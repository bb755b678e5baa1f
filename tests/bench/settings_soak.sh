#!/usr/bin/env bash
# Memory over a soak: app windows opened and closed one after another while the settings window
# is open, in a private X session, then the same with it closed. After a warm-up, Orrinet's
# anonymous resident memory (RssAnon: its heap and its threads' stacks, what live objects take)
# is read every few windows; the slope of a least-squares line through those readings is what
# each window opened and closed leaves behind. A flat slope is within a fraction of a kB.
# Usage: settings_soak.sh BUILD_DIR [WINDOWS]   (WINDOWS per case after the warm-up; 400 unless told)
set -euo pipefail
build=$(cd "${1:?build directory}" && pwd)
windows=${2:-400}
here=$(cd "$(dirname "$0")" && pwd)
export ORRINET_BIN=$build/src/backend/orrinet X_ROUNDTRIP=$build/tests/x_roundtrip
export ORRINET_ARTIFACTS=${ORRINET_ARTIFACTS:-$build/artifacts}
source "$here/../e2e/lib.sh"

start_session
# The accessibility bus, as on a desktop where assistive technology may ask: Qt's bridge is on.
start_a11y
store_json '{"pinnedApps": ["test-xterm", "test-xlogo", "test-xclock"], "showDownloads": false}'

rss_anon() { awk '$1 == "RssAnon:" { print $2 }' "/proc/$ORRINET_PID/status"; }
gone() { [ -z "$(client_window XLogo)" ]; }
# Orrinet has handled what came before; an Orrinet from before Sync is given a moment instead.
settled() {
  gdbus call --session --dest org.orrinet.Orrinet --object-path /org/orrinet/Orrinet \
    --method org.orrinet.Orrinet.Sync >/dev/null 2>&1 || sleep 0.3
}
# One app window opened and closed, and Orrinet done with both.
churn() {
  xlogo &
  local pid=$!
  wait_for 30 client_window XLogo >/dev/null || fail "xlogo did not show"
  settled
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  wait_for 30 gone || fail "xlogo did not go"
  settled
}

soak() {  # case name
  local i samples="$E2E_ROOT/$1.samples" started=$SECONDS
  for i in $(seq 1 50); do churn; done  # caches and pools reach their size
  : >"$samples"
  for i in $(seq 1 "$windows"); do
    churn
    if [ $((i % 10)) -eq 0 ]; then echo "$i $(rss_anon)" >>"$samples"; fi
  done
  awk -v name="$1" -v seconds=$((SECONDS - started)) -v n="$windows" '
    { sx += $1; sy += $2; sxx += $1 * $1; sxy += $1 * $2; k++; if (k == 1) first = $2; last = $2 }
    END {
      slope = (k * sxy - sx * sy) / (k * sxx - sx * sx)
      printf "%-16s %+7.2f kB per window (%d windows, RssAnon %d -> %d kB, %d s)\n", name, slope, n, first, last, seconds
    }' "$samples"
}

start_orrinet
"$ORRINET_BIN" --settings
wait_for 10 settings_shown || fail "the settings window did not open"
soak "settings open"
xdotool windowactivate --sync "$(settings_window)" key Escape
wait_for 10 settings_hidden || fail "the settings window did not close"
soak "settings closed"

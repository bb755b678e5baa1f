# Shared by the Wayland journeys: lib.sh's private folders and session bus, and a headless sway
# (wlroots) with a panel along the top edge instead of an X session. sway refuses to run as root:
# as root, it runs as an unprivileged user made for the tests, with a runtime folder of its own;
# Orrinet and the tests' clients connect to its socket. Screens are read with grim, the pointer is
# a virtual one (wl_pointer), keys are typed with wtype.

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
: "${WL_POINTER:?WL_POINTER names the wl_pointer helper}"
WL_WIDTH=1280
WL_HEIGHT=800
WL_PANEL=24  # the height of sway's own bar, along the top
WL_USER=orrinet-e2e
# In the sanitizer build: whole stacks for every allocation, so that what Qt's Wayland plugin
# keeps until exit is told apart from Orrinet's own (tests/sanitizers/lsan.supp).
[ -z "${ASAN_OPTIONS:-}" ] || export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"

# The compositor's user: the caller where that is not root.
wl_user_ids() {
  if [ "$(id -u)" -ne 0 ]; then
    echo "$(id -u) $(id -g)"
    return
  fi
  # Journeys run side by side: one makes the user, under a lock, and the others find it.
  id -u "$WL_USER" >/dev/null 2>&1 ||
    flock /tmp/orrinet-e2e-user.lock sh -c "id -u $WL_USER >/dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin $WL_USER" ||
    fail "cannot make the user $WL_USER"
  echo "$(id -u "$WL_USER") $(id -g "$WL_USER")"
}

wl_socket_ready() { [ -S "$WL_RUNTIME/wayland-1" ] && ls "$WL_RUNTIME"/sway-ipc.*.sock >/dev/null 2>&1; }

# A headless sway with its bar at the top, and a session bus; E2E_NO_PANEL=1 leaves the bar out.
start_sway_session() {
  prepare_environment
  unset DISPLAY
  local uid gid
  read -r uid gid <<<"$(wl_user_ids)"
  chmod 711 "$E2E_ROOT"
  WL_RUNTIME="$E2E_ROOT/wl-runtime"
  mkdir -m 700 "$WL_RUNTIME"
  chown "$uid:$gid" "$WL_RUNTIME"
  local panel=""
  if [ -z "${E2E_NO_PANEL:-}" ]; then
    panel="bar {
  position top
  height $WL_PANEL
  colors {
    background #202020
  }
}"
  fi
  cat >"$E2E_ROOT/sway.config" <<CONFIG
output HEADLESS-1 resolution ${WL_WIDTH}x${WL_HEIGHT} scale 1 bg ${WL_BACKGROUND:-#305070} solid_color
default_border none
xwayland disable
$panel
CONFIG
  chmod 644 "$E2E_ROOT/sway.config"
  env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/nonexistent XDG_RUNTIME_DIR="$WL_RUNTIME" WLR_BACKENDS=headless \
    WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 XDG_DATA_DIRS="$XDG_DATA_DIRS" \
    setpriv --reuid="$uid" --regid="$gid" --clear-groups sway -c "$E2E_ROOT/sway.config" >"$E2E_ROOT/sway.txt" 2>&1 &
  E2E_PIDS+=($!)
  wait_for 15 wl_socket_ready || { cat "$E2E_ROOT/sway.txt" >&2; fail "sway did not start"; }
  export WAYLAND_DISPLAY="$WL_RUNTIME/wayland-1" XDG_RUNTIME_DIR="$WL_RUNTIME"
  SWAYSOCK=$(ls "$WL_RUNTIME"/sway-ipc.*.sock)
  export SWAYSOCK
  unset QT_QPA_PLATFORM
  start_session_bus
  # sway's bar draws its first frame a moment after the socket opens.
  [ -n "${E2E_NO_PANEL:-}" ] || wait_for 10 output_is "#202020" pixel 640 5 || fail "sway's bar did not show"
}

# The colour of the output's pixel at X Y, as #rrggbb.
pixel() {
  grim -g "$1,$2 1x1" - 2>/dev/null | convert - -format '#%[hex:p{0,0}]' info:- 2>/dev/null | cut -c1-7 | tr 'A-F' 'a-f'
}
wl_screenshot() { grim "$ORRINET_ARTIFACTS/$1.png"; }
BACKGROUND="#305070"

# The pointer, one action a call (see wl_pointer.cpp): "pointer move X Y", "pointer click right".
pointer() {
  if [ -z "${WLP_PID:-}" ]; then
    coproc WLP { "$WL_POINTER" "$WL_WIDTH" "$WL_HEIGHT"; }
    E2E_PIDS+=("$WLP_PID")
  fi
  local reply
  echo "$*" >&"${WLP[1]}"
  read -r -t 10 -u "${WLP[0]}" reply && [ "$reply" = ok ] || fail "the virtual pointer did not do: $*"
}

# The bar's top row on the output's right end: the first row below the panel that is not the
# desktop's background, at x = $1.
bar_shown_at() { [ "$(pixel "$1" $((WL_PANEL + 4)))" != "$BACKGROUND" ]; }

# The x of the bar's left end: it ends at the output's right edge, right below the panel.
bar_left() {
  local x left=$WL_WIDTH
  for x in $(seq $((WL_WIDTH - 4)) -4 $((WL_WIDTH - 600))); do
    [ "$(pixel "$x" $((WL_PANEL + 1)))" = "$BACKGROUND" ] && break
    left=$x
  done
  while [ "$left" -gt 0 ] && [ "$(pixel $((left - 1)) $((WL_PANEL + 1)))" != "$BACKGROUND" ]; do left=$((left - 1)); done
  echo "$left"
}

# A keyboard on the seat for the rest of the test: wtype's own lives only while it types, and a
# menu closes when the keyboard it has goes away.
hold_keyboard() {
  wtype -s 600000 &
  E2E_PIDS+=($!)
  sleep 0.3
}
# Keys typed as wtype names them: keys Down Down Return.
keys() {
  local args=() k
  for k in "$@"; do args+=(-k "$k" -s 60); done
  wtype "${args[@]}"
}

# Opens the menu of the slot at x $1 on the bar with a right-click and reads it through AT-SPI
# into MENU_ITEMS (see read_menu in lib.sh).
open_menu_at() {
  pointer move "$1" $((WL_PANEL + 12))
  pointer wait 300
  read_menu "" pointer click right
}

start_orrinet_wayland() {
  "$ORRINET_BIN" "$@" >"$E2E_ROOT/orrinet.log" 2>&1 &
  ORRINET_PID=$!
  wait_for 15 bar_shown_at $((WL_WIDTH - 4)) || { wl_screenshot "$(basename "$0" .sh)-failure"; fail "the bar did not show"; }
}

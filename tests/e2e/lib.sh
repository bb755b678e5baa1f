# Shared by the end-to-end tests: a private X session (Xvfb on a free display, openbox, a
# temporary HOME and XDG folders with .desktop files for xterm, xlogo and xclock) and helpers to
# find and drive Orrinet from outside. Source it; everything started is stopped on exit.

set -euo pipefail
: "${ORRINET_BIN:?ORRINET_BIN names the orrinet program}"
: "${X_ROUNDTRIP:?X_ROUNDTRIP names the x_roundtrip helper}"
ORRINET_ARTIFACTS=${ORRINET_ARTIFACTS:-$PWD/artifacts}
mkdir -p "$ORRINET_ARTIFACTS"

E2E_ROOT=$(mktemp -d /tmp/orrinet-e2e-XXXXXX)
E2E_PIDS=()
XVFB_PID=""
WM_PID=""
ORRINET_PID=""

e2e_cleanup() {
  local pid log found=""
  # Orrinet first, alone: it quits with its X server still there, as at the end of a session, so
  # its sanitizer report is about how it quits and not about a display that vanished under it.
  if [ -n "${ORRINET_PID:-}" ] && kill "$ORRINET_PID" 2>/dev/null; then
    wait_for 20 orrinet_ended || kill -KILL "$ORRINET_PID" 2>/dev/null || true
  fi
  for pid in "${E2E_PIDS[@]}" ${WM_PID:-} ${XVFB_PID:-}; do
    kill "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  # In the sanitizer build a fault may leave Orrinet running, or be reported only as it exits.
  for log in "$E2E_ROOT"/*.log; do
    if grep -qE 'ERROR: [A-Za-z]+Sanitizer|runtime error:' "$log" 2>/dev/null; then
      echo "FAIL: a sanitizer report in $(basename "$log"):" >&2
      sed 's/^/orrinet: /' "$log" >&2
      found=1
    fi
  done
  rm -rf "$E2E_ROOT"
  [ -z "$found" ] || exit 1
}
trap e2e_cleanup EXIT
# A command that fails outside a check ends the test: say which, rather than end in silence.
set -E
# (Command substitutions inherit the trap, and their failures are their caller's to judge; where a
# test turned errexit off, a failure is expected.)
trap '[ "$BASH_SUBSHELL" -gt 0 ] || [[ $- != *e* ]] || echo "FAIL: line $LINENO of $(basename "$0"): $BASH_COMMAND" >&2' ERR

fail() {
  echo "FAIL: $*" >&2
  if [ -n "${DISPLAY:-}" ]; then import -window root "$ORRINET_ARTIFACTS/$(basename "$0" .sh)-failure.png" 2>/dev/null || true; fi
  [ -f "$E2E_ROOT/orrinet.log" ] && sed 's/^/orrinet: /' "$E2E_ROOT/orrinet.log" >&2
  exit 1
}

# Runs "$@" until it succeeds, for up to $1 seconds.
wait_for() {
  local seconds=$1; shift
  local end=$((SECONDS + seconds))
  until "$@"; do
    [ $SECONDS -ge $end ] && return 1
    sleep 0.1
  done
}

# Whether "${@:2}" prints exactly $1: for wait_for, which runs it again until it does.
output_is() { [ "$("${@:2}")" = "$1" ]; }

# Returns once the window manager has handled every event sent to it before (a click it may take
# for itself).
handled_by_wm() { "$X_ROUNDTRIP" --wm || fail "the window manager did not answer"; }

prepare_environment() {
  mkdir -p "$E2E_ROOT"/{home,config,cache,state,runtime,data/applications,sysdata}
  chmod 700 "$E2E_ROOT/runtime"
  local sub
  for sub in mime icons pixmaps themes; do ln -s "/usr/share/$sub" "$E2E_ROOT/sysdata/$sub"; done
  export HOME="$E2E_ROOT/home" XDG_CONFIG_HOME="$E2E_ROOT/config" XDG_CACHE_HOME="$E2E_ROOT/cache"
  export XDG_STATE_HOME="$E2E_ROOT/state" XDG_RUNTIME_DIR="$E2E_ROOT/runtime"
  export XDG_DATA_HOME="$E2E_ROOT/data" XDG_DATA_DIRS="$E2E_ROOT/sysdata" XDG_CONFIG_DIRS=/etc/xdg
  export GSETTINGS_BACKEND=memory DBUS_SESSION_BUS_ADDRESS=disabled:
  # A Wayland session of the machine's own is not the one under test (wl_lib.sh makes its own).
  unset XDG_CURRENT_DESKTOP DESKTOP_STARTUP_ID WAYLAND_DISPLAY
  write_desktop_file test-xterm "XTerm" "xterm" utilities-terminal "StartupWMClass=XTerm"
  write_desktop_file test-xlogo "X Logo" "xlogo" xlogo "StartupWMClass=XLogo"
  write_desktop_file test-xclock "Clock" "xclock" xclock "StartupWMClass=XClock"
}

write_desktop_file() {  # id name exec icon [extra line]
  printf '[Desktop Entry]\nType=Application\nName=%s\nExec=%s\nIcon=%s\n%s\n' "$2" "$3" "$4" "${5:-}" \
    >"$XDG_DATA_HOME/applications/$1.desktop"
}

start_x() {
  exec {xfd}<> <(:)
  Xvfb -displayfd "$xfd" -screen 0 "${E2E_SCREEN:-1280x800x24}" -nolisten tcp -noreset >/dev/null 2>&1 &
  XVFB_PID=$!
  local number
  read -r -t 10 -u "$xfd" number || fail "Xvfb did not start"
  exec {xfd}>&-
  export DISPLAY=":$number"
}

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
# openbox announces itself before it has finished starting, and a window mapped in between can stay
# unmapped until some other event wakes it; it runs the --startup command once it is done.
wm_started() { xprop -root _ORRINET_E2E_WM_STARTED 2>/dev/null | grep -q '= 1'; }

start_wm() {
  openbox --sm-disable --startup "xprop -root -f _ORRINET_E2E_WM_STARTED 32c -set _ORRINET_E2E_WM_STARTED 1" \
    >/dev/null 2>&1 &
  WM_PID=$!
  wait_for 10 wm_started || fail "openbox did not start"
}

# A private session bus, as a desktop session has one. It starts only the services of
# $XDG_DATA_HOME/dbus-1/services, with the session's environment (the display) as it is now.
start_session_bus() {
  mkdir -p "$XDG_DATA_HOME/dbus-1/services"
  # The system's session configuration, listening and looking for services here alone.
  sed -e "s|<standard_session_servicedirs */>|<servicedir>$XDG_DATA_HOME/dbus-1/services</servicedir>|" \
    -e "s|<listen>.*</listen>|<listen>unix:dir=$E2E_ROOT</listen>|" /usr/share/dbus-1/session.conf >"$E2E_ROOT/session-bus.conf"
  exec {bfd}<> <(:)
  dbus-daemon --config-file="$E2E_ROOT/session-bus.conf" --nofork --nopidfile --print-address="$bfd" >/dev/null 2>&1 &
  E2E_PIDS+=($!)
  read -r -t 10 -u "$bfd" DBUS_SESSION_BUS_ADDRESS || fail "dbus-daemon did not start"
  exec {bfd}>&-
  export DBUS_SESSION_BUS_ADDRESS
}

# The process that owns Orrinet's name on the session bus, or nothing.
bus_owner_pid() {
  gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.GetConnectionUnixProcessID org.orrinet.Orrinet 2>/dev/null | sed -n 's/^(uint32 \([0-9]*\),)$/\1/p'
}

# A session with a window manager (E2E_NO_WM=1 leaves it out) and a session bus.
start_session() {
  prepare_environment
  start_x
  start_session_bus
  [ -n "${E2E_NO_WM:-}" ] || start_wm
}

# Writes the user's defaults before Orrinet starts, e.g. store_json '{"pinnedApps": ["test-xlogo"]}'.
store_json() {
  mkdir -p "$XDG_CONFIG_HOME/orrinet"
  printf '%s\n' "$1" >"$XDG_CONFIG_HOME/orrinet/defaults.json"
}
store_file() { echo "$XDG_CONFIG_HOME/orrinet/defaults.json"; }

start_orrinet() {
  "$ORRINET_BIN" >"$E2E_ROOT/orrinet.log" 2>&1 &
  ORRINET_PID=$!
  wait_for 15 bar_shown || fail "the bar did not show"
}

# Returns once Orrinet has handled every input and request sent to it before, and what they queued:
# where a check is that nothing happened, it needs no sleep.
orrinet_sync() {
  gdbus call --session --dest org.orrinet.Orrinet --object-path /org/orrinet/Orrinet \
    --method org.orrinet.Orrinet.Sync >/dev/null || fail "Orrinet did not answer Sync"
}

orrinet_alive() { [ -n "$ORRINET_PID" ] && kill -0 "$ORRINET_PID" 2>/dev/null; }

# Orrinet's visible windows. xdotool's search ends at the first X error, having printed nothing: a
# window that goes while it walks the tree (a compositor that quits) hides every other. Such a
# search is made again.
orrinet_windows() {
  local found
  for _ in 1 2 3 4 5; do
    found=$(xdotool search --onlyvisible --classname '^orrinet$' 2>"$E2E_ROOT/search.err") || true
    grep -q "X Error" "$E2E_ROOT/search.err" || break
  done
  echo "$found"
}

# Orrinet's visible window of the given _NET_WM_WINDOW_TYPE suffix, or nothing.
orrinet_window_of_type() {
  local w
  for w in $(orrinet_windows); do
    if xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q "_NET_WM_WINDOW_TYPE_$1"; then
      echo "$w"
      return 0
    fi
  done
  return 1
}

# Orrinet's dock window, or nothing.
bar_window() { orrinet_window_of_type DOCK; }
bar_shown() { bar_window >/dev/null; }

# Sets X, Y, WIDTH, HEIGHT of a window in root coordinates.
geometry_of() { eval "$(xdotool getwindowgeometry --shell "$1")"; }
# The same for a framed window's own area: xdotool counts the window manager's frame in twice.
client_geometry_of() {
  eval "$(xwininfo -id "$1" | sed -n 's/^ *Absolute upper-left X: *\(-*[0-9]*\)/X=\1/p; s/^ *Absolute upper-left Y: *\(-*[0-9]*\)/Y=\1/p;
    s/^ *Width: *\([0-9]*\)/WIDTH=\1/p; s/^ *Height: *\([0-9]*\)/HEIGHT=\1/p')"
}

screenshot() { import -window root "$ORRINET_ARTIFACTS/$1.png"; }

# Our open pop-up menu: override-redirect, and neither the bar nor the overlay.
menu_window() {
  local w
  for w in $(orrinet_windows); do
    xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q '_DOCK\|_DND' && continue
    xwininfo -id "$w" | grep -q "Override Redirect State: yes" && { echo "$w"; return 0; }
  done
  return 1
}

# Orrinet's overlay window (override-redirect, drag-and-drop type), or nothing.
overlay_window() { orrinet_window_of_type DND; }

active_window() { xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*# \(0x[0-9a-f]*\).*/\1/p'; }

# A client window by WM_CLASS class name, or nothing.
client_window() { xdotool search --onlyvisible --class "$1" 2>/dev/null | head -1; }

# Hovers the bar's left part and settles the pointer at x offset $1 within it.
hover_bar_at() {
  local bar; bar=$(bar_window)
  geometry_of "$bar"
  xdotool mousemove $((X + 2)) $((Y + HEIGHT / 2))
  sleep 0.1
  xdotool mousemove $((X + $1)) $((Y + HEIGHT / 2))
  sleep 0.3
}

# The accessibility bus, for reading Orrinet's windows through AT-SPI: a session bus and at-spi2-core's
# bus launcher. Call before start_orrinet.
start_a11y() {
  eval "$(dbus-launch --sh-syntax)"
  E2E_PIDS+=("$DBUS_SESSION_BUS_PID")
  XDG_DATA_DIRS=/usr/share /usr/libexec/at-spi-bus-launcher >/dev/null 2>&1 &
  E2E_PIDS+=($!)
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# "x y width height" on screen of Orrinet's accessible object named exactly $1, inside the window
# named $2, the settings window unless told: the bar's slots carry apps' names too.
a11y_extents() { /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/a11y_find.py" "$1" "${2:-$SETTINGS_TITLE}"; }

# Clicks the middle of the settings window's accessible object named $1.
click_named() {
  local found x y w h
  found=$(wait_for 10 a11y_extents "$1") || fail "nothing named \"$1\""
  read -r x y w h <<<"$found"
  xdotool mousemove $((x + w / 2)) $((y + h / 2))
  sleep 0.2
  xdotool click 1
}

# True once Orrinet's process has ended (a zombie not yet reaped counts as ended).
orrinet_ended() {
  local state
  state=$(ps -o stat= -p "$ORRINET_PID" 2>/dev/null) || return 0
  [[ -z "$state" || "$state" == Z* ]]
}

# The settings window's title; a journey in another language sets its own.
export SETTINGS_TITLE="Orrinet Settings"
# By the title as UTF-8: xdotool's name search cannot match one in a script other than Latin.
settings_window() {
  local w
  for w in $(orrinet_windows); do
    if [ "$(LC_ALL=C.UTF-8 xprop -id "$w" -notype _NET_WM_NAME 2>/dev/null)" = "_NET_WM_NAME = \"$SETTINGS_TITLE\"" ]; then
      echo "$w"
      return 0
    fi
  done
}
settings_shown() { [ -n "$(settings_window)" ]; }
settings_hidden() { ! settings_shown; }
# Whether the window manager has made the settings window the active one: keys go to it only then.
settings_active() {
  local w active
  w=$(settings_window) && [ -n "$w" ] || return 1
  active=$(active_window)
  [ -n "$active" ] && [ "$((active))" = "$w" ]
}
no_menu() { ! menu_window >/dev/null; }

# Right-clicks the strip $1 pixels from its left edge and waits for the menu to show.
open_context_menu_at() {
  local bar
  bar=$(bar_window) || fail "no bar"
  geometry_of "$bar"
  xdotool mousemove $((X + $1)) $((Y + HEIGHT / 2))
  sleep 0.2
  xdotool click 3
  wait_for 5 menu_window >/dev/null || fail "no context menu at $1"
  # Qt swallows a key pressed before it has seen the release of the opening click.
  sleep 0.3
}

# Opens the settings window with "Settings…", the first item of the menu opened $1 pixels from the
# strip's left edge: its margin unless told.
open_settings() {
  open_context_menu_at "${1:-2}"
  xdotool key Down Return
  wait_for 10 settings_shown || fail "the settings window did not open"
}

# Runs "$@" (which opens a menu) while the menu is read through AT-SPI into MENU_ITEMS, one JSON
# object per item; once the menu is open, presses the item named $1 through its action unless $1
# is empty.
read_menu() {
  local press=$1 ready="$E2E_ROOT/menu.ready" reader
  shift
  rm -f "$ready" "$ready.press"
  /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/a11y_menu.py" "$ready" ${press:+"$press"} >"$E2E_ROOT/menu.json" &
  reader=$!
  wait_for 10 test -e "$ready" || fail "the accessibility reader did not start"
  "$@"
  touch "$ready.press"
  wait "$reader" || fail "menu not read through AT-SPI, or no item \"$press\": $(cat "$E2E_ROOT/menu.json")"
  MENU_ITEMS=$(cat "$E2E_ROOT/menu.json")
}
# Field $2 of the item named $1 in MENU_ITEMS.
menu_item() { jq -r --arg name "$1" "select(.name == \$name) | .$2" <<<"$MENU_ITEMS"; }

# Whether the slot centred at x offset $1 within the bar shows its running (or frontmost) mark:
# the bar's second row from the bottom, under the icon, differs from the bar's colour at its left
# margin there. Move the pointer off the bar first: hovering magnifies the icons over the mark.
slot_marked() {
  local bar; bar=$(bar_window) || return 1
  geometry_of "$bar"
  local row=$((Y + HEIGHT - 2)) margin centre
  margin=$(import -window root -crop "1x1+$((X + 2))+$row" txt:- 2>/dev/null | grep -o '#[0-9A-Fa-f]\{6\}' | head -1)
  centre=$(import -window root -crop "1x1+$((X + $1))+$row" txt:- 2>/dev/null | grep -o '#[0-9A-Fa-f]\{6\}' | head -1)
  [ -n "$margin" ] && [ -n "$centre" ] && [ "$margin" != "$centre" ]
}

# The bar's geometry, then for each slot left to right the given fields of a11y_strip.py's line
# (e.g. 4, its extents on screen; 1,4 also its name).
strip_shape() {
  local bar
  bar=$(bar_window) || return 1
  xdotool getwindowgeometry "$bar" | sed -n 's/^ *//; 2,3p'
  /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/a11y_strip.py" "$ORRINET_PID" | cut -f"$1"
}

#!/usr/bin/env bash
# A keyboard user with a screen reader listening works the strip and what it opens. Everything the
# screen reader hears is recorded while the keys are driven: each key that moves the focus
# announces the slot it reached (not the one left behind), a letter moves to the app named with
# it, nothing is announced after Escape, a Downloads item opens by Down and Return, and whatever
# opens (an app, a file, the settings window) gets the keyboard, as Alt+Tab and a click elsewhere
# take it away from the strip.
source "$(dirname "$0")/lib.sh"

start_session
start_a11y
mkdir -p "$HOME/Downloads"
printf 'XDG_DOWNLOAD_DIR="$HOME/Downloads"\n' >"$XDG_CONFIG_HOME/user-dirs.dirs"
echo notes >"$HOME/Downloads/notes.txt"
# Text files open in xmessage, a window anyone can see.
write_desktop_file test-viewer "Viewer" "xmessage -file %f" text-x-generic "MimeType=text/plain;"
printf '[Default Applications]\ntext/plain=test-viewer.desktop\n' >"$XDG_CONFIG_HOME/mimeapps.list"
store_json '{"pinnedApps": ["test-xterm", "test-xclock"]}'
start_orrinet

# Openbox may take the first synthetic click of a session for itself: give it one elsewhere.
xdotool mousemove 600 500 click 1
handled_by_wm

heard="$E2E_ROOT/heard.log"
/usr/bin/python3 "$(dirname "$0")/a11y_events.py" "$ORRINET_PID" "$heard" "$E2E_ROOT/listening" &
E2E_PIDS+=($!)
wait_for 10 test -e "$E2E_ROOT/listening" || fail "the event recorder did not start"

mark() { echo "MARK $1" >>"$heard"; }
# What was heard since the last mark; the names of the objects that took the focus.
since_mark() { awk '/^MARK /{n=NR} {line[NR]=$0} END {for (i=n+1; i<=NR; i++) print line[i]}' "$heard"; }
focus_names() { since_mark | awk -F'\t' '$1 == "focus:" { print $3 }'; }
last_focus() { focus_names | tail -1; }
focus_count() { focus_names | wc -l; }

focused_slot() { /usr/bin/python3 "$(dirname "$0")/a11y_strip.py" "$ORRINET_PID" | awk -F'\t' '$3 ~ /focused/ { print $1 }'; }
strip_let_go() { [ -z "$(focused_slot)" ]; }

# Presses $1 and waits for one more focus event, which must name $2.
key_announces() {
  local before
  before=$(focus_count)
  xdotool key "$1"
  wait_for 5 test "$(focus_count)" -gt "$before" || fail "$1 announced nothing; heard: $(since_mark | tr '\t\n' ' |')"
  [ "$(last_focus)" = "$2" ] || fail "$1 announced '$(last_focus)', not '$2'"
}

# Types a command into the window that has the keyboard and waits for the file it makes.
typing_reaches_a_window() {
  rm -f "$E2E_ROOT/$1"
  xdotool type --delay 20 "touch $E2E_ROOT/$1"
  xdotool key Return
  wait_for 5 test -e "$E2E_ROOT/$1" || fail "typing went nowhere $2"
}

# Each key announces the slot it reached.
mark moves
key_announces ctrl+alt+0 XTerm
key_announces Right Clock
key_announces Right Downloads
key_announces Left Clock
key_announces Home XTerm
key_announces c Clock

# Escape gives the keyboard back and nothing is announced after it.
mark escape
xdotool key Escape
wait_for 5 strip_let_go || fail "Escape left '$(focused_slot)' focused"
sleep 1
if since_mark | grep -qP '^(focus:|object:state-changed:focused\t1)'; then
  fail "announced after Escape: $(since_mark | tr '\t\n' ' |')"
fi

# Return opens the app, and the keys go to it.
mark open
key_announces ctrl+alt+0 XTerm
xdotool key Return
wait_for 10 client_window XTerm >/dev/null || fail "Return did not open XTerm"
terminal=$(client_window XTerm)
terminal_active() { [ "$(active_window)" = "$(printf '0x%x' "$terminal")" ]; }
wait_for 5 terminal_active || fail "XTerm is not the active window"
wait_for 5 strip_let_go || fail "after Return the strip kept the keyboard on '$(focused_slot)'"
typing_reaches_a_window opened "after Return opened XTerm"

# Alt+Tab and a click elsewhere take the keyboard from the strip.
key_announces ctrl+alt+0 XTerm
xdotool key alt+Tab
wait_for 5 strip_let_go || fail "Alt+Tab left '$(focused_slot)' focused"
wait_for 5 terminal_active || fail "XTerm is not the active window after Alt+Tab"
typing_reaches_a_window alt-tab "after Alt+Tab"

key_announces ctrl+alt+0 XTerm
client_geometry_of "$terminal"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1
wait_for 5 strip_let_go || fail "a click on XTerm left '$(focused_slot)' focused"
typing_reaches_a_window clicked "after a click on XTerm"

# A Downloads item opens by Down and Return, and the file's window gets the keyboard.
key_announces ctrl+alt+0 XTerm
key_announces End Downloads
xdotool key Return
wait_for 5 menu_window >/dev/null || fail "Return on Downloads opened no menu"
sleep 0.3
key_announces Down notes.txt
mark item
xdotool key Return
wait_for 10 client_window Xmessage >/dev/null || fail "Down and Return did not open notes.txt"
wait_for 5 no_menu || fail "the Downloads menu stayed open"
wait_for 5 strip_let_go || fail "the strip took the keyboard back onto '$(focused_slot)' after the file opened"
[ -z "$(focus_names)" ] || fail "announced after the file opened: $(focus_names | paste -sd,)"

# "Settings…" from the slot's menu opens the settings window, and Tab moves through it.
key_announces ctrl+alt+0 XTerm
xdotool key shift+F10
wait_for 5 menu_window >/dev/null || fail "Shift+F10 opened no context menu"
sleep 0.3
xdotool key ctrl+comma
wait_for 10 settings_active || fail "Ctrl+, in the menu did not open the settings window"
wait_for 5 strip_let_go || fail "the strip kept the keyboard on '$(focused_slot)' with the settings window open"
sleep 0.5
mark tab
xdotool key Tab
wait_for 5 test "$(focus_count)" -gt 0 || fail "Tab moved nothing in the settings window"
case "$(last_focus)" in XTerm | Clock | Downloads) fail "Tab announced the strip's '$(last_focus)'" ;; esac
xdotool key Escape
wait_for 5 settings_hidden || fail "Escape did not close the settings window"
orrinet_alive || fail "Orrinet is gone"

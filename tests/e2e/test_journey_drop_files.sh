#!/usr/bin/env bash
# Files dragged from a file manager (a real XDND source) over the strip: the slots whose app opens
# them stay bright while the others fade, the icons magnify under the pointer, and a drop on such
# a slot opens the files in that app, as a copy (the source keeps its files). A drop on a slot that
# does not take them, or on the Downloads slot, is refused. A desktop entry or a script dropped is a
# document handed to the app: nothing runs because of a drop.
source "$(dirname "$0")/lib.sh"
: "${DRAG_SOURCE:?DRAG_SOURCE names the drag_source helper}"
start_session
mkdir -p "$HOME/Downloads"
printf 'XDG_DOWNLOAD_DIR="$HOME/Downloads"\n' >"$XDG_CONFIG_HOME/user-dirs.dirs"
# The test's notepad writes down what it was asked to open, one path a line.
cat >"$E2E_ROOT/notepad" <<SCRIPT
#!/bin/sh
for f in "\$@"; do echo "\$f"; done >>"$E2E_ROOT/opened.txt"
SCRIPT
chmod +x "$E2E_ROOT/notepad"
write_desktop_file test-notepad "Notepad" "$E2E_ROOT/notepad %F" accessories-text-editor "MimeType=text/plain;"
store_json '{"pinnedApps": ["test-notepad", "test-xterm", "test-xclock", "test-xlogo"], "iconSize": 20, "spacing": 10, "magnification": 1, "showDownloads": true}'

echo "Dear Ada," >"$HOME/letter.txt"
printf '[Desktop Entry]\nType=Application\nName=Trap\nExec=touch %s/ran\n' "$E2E_ROOT" >"$HOME/trap.desktop"
printf '#!/bin/sh\ntouch %s/ran\n' "$E2E_ROOT" >"$HOME/trap.sh"
chmod +x "$HOME/trap.desktop" "$HOME/trap.sh"

xdotool mousemove 600 500 click 1
handled_by_wm
start_orrinet

source_window() { xdotool search --onlyvisible --name '^Drag source$' 2>/dev/null | head -1; }
# Drags the files "$@" from a fresh source window to x offset $DROP_AT on the strip, in small
# steps as a hand does, and sets TAKEN to what the source was told the drop did.
drag_files() {
  "$DRAG_SOURCE" "$@" >"$E2E_ROOT/taken" 2>/dev/null &
  local source=$! w x y
  wait_for 10 source_window >/dev/null || fail "the drag source did not show"
  w=$(source_window)
  xdotool windowmove --sync "$w" 300 300
  geometry_of "$(bar_window)"
  local bx=$X by=$Y
  xdotool mousemove 380 360
  sleep 0.2
  xdotool mousedown 1
  # Down out of the window first, then up to the strip.
  for step in $(seq 1 20); do
    x=$((380 + (bx + DROP_AT - 380) * step / 20)) y=$((360 + (by + 12 - 360) * step / 20))
    xdotool mousemove "$x" "$y"
    sleep 0.03
  done
  xdotool mousemove $((bx + DROP_AT)) $((by + 11))
  sleep 0.4
  [ -z "${SHOT:-}" ] || { screenshot "$SHOT"; import -window root -crop "20x${HEIGHT}+$((bx + 98))+$by" +repage "$E2E_ROOT/$SHOT.png"; }
  xdotool mouseup 1
  wait_for 10 test -s "$E2E_ROOT/taken" || fail "the drag source never heard how the drag ended"
  wait "$source" || true
  TAKEN=$(cat "$E2E_ROOT/taken")
  rm -f "$E2E_ROOT/taken"
}
opened() { cat "$E2E_ROOT/opened.txt" 2>/dev/null | paste -sd '|'; }

# X Logo, fourth at 108, far from the pointer, as the strip shows it at rest.
geometry_of "$(bar_window)"
sleep 0.5
import -window root -crop "20x${HEIGHT}+$((X + 98))+$Y" +repage "$E2E_ROOT/rest.png"

# Onto Notepad, the first slot: taken as a copy, opened in Notepad, the file still where it was.
SHOT=drop-files-over-notepad DROP_AT=18 drag_files "$HOME/letter.txt"
[ "$TAKEN" = copy ] || fail "the drop on Notepad was answered \"$TAKEN\", not copy"
wait_for 10 output_is "$HOME/letter.txt" opened || fail "Notepad opened \"$(opened)\""
[ -f "$HOME/letter.txt" ] || fail "the dropped file is gone from where it was"
[ "$(compare -metric AE "$E2E_ROOT/rest.png" "$E2E_ROOT/drop-files-over-notepad.png" null: 2>&1)" != 0 ] ||
  fail "X Logo, which opens no text, looked the same while the text file was over the strip"

# Onto X Logo, whose entry names no types, and onto the Downloads slot: refused.
DROP_AT=108 drag_files "$HOME/letter.txt"
[ "$TAKEN" = none ] || fail "the drop on X Logo was answered \"$TAKEN\""
geometry_of "$(bar_window)"
DROP_AT=$((WIDTH - 18)) drag_files "$HOME/letter.txt"
[ "$TAKEN" = none ] || fail "the drop on the Downloads slot was answered \"$TAKEN\""
[ -z "$(ls -A "$HOME/Downloads")" ] || fail "the Downloads folder got $(ls "$HOME/Downloads")"
# A folder is no text: Notepad refuses it.
mkdir -p "$HOME/Letters"
DROP_AT=18 drag_files "$HOME/Letters"
[ "$TAKEN" = none ] || fail "the drop of a folder on Notepad was answered \"$TAKEN\""
[ "$(opened)" = "$HOME/letter.txt" ] || fail "a refused drop opened something: $(opened)"

# A desktop entry and a script, both executable: handed to Notepad as text, neither run.
DROP_AT=18 drag_files "$HOME/trap.desktop" "$HOME/trap.sh"
[ "$TAKEN" = copy ] || fail "the drop of the entry and the script was answered \"$TAKEN\""
wait_for 10 output_is "$HOME/letter.txt|$HOME/trap.desktop|$HOME/trap.sh" opened || fail "Notepad opened \"$(opened)\""
sleep 1
[ ! -e "$E2E_ROOT/ran" ] || fail "a dropped file was run"
orrinet_alive || fail "Orrinet died"
echo PASS

#!/usr/bin/env bash
# Named pipes where GIO looks for the default application: the user's mimeapps.list, then the
# entry of the application it names. Each time Orrinet shows its bar, a Downloads item it cannot
# open leaves one line on stderr, and Orrinet still answers; a pipe no list names stops nothing.
source "$(dirname "$0")/lib.sh"
start_session
mkdir -p "$HOME/Downloads"
printf 'XDG_DOWNLOAD_DIR="$HOME/Downloads"\n' >"$XDG_CONFIG_HOME/user-dirs.dirs"
echo notes >"$HOME/Downloads/notes.txt"
store_json '{"pinnedApps": ["test-xlogo"], "iconSize": 20, "spacing": 10, "magnification": 1, "showDownloads": true,
  "NSStatusItem Preferred Position OrrinetStrip": 400}'
lists="$XDG_CONFIG_HOME/mimeapps.list"
viewer="$XDG_DATA_HOME/applications/test-viewer.desktop"

# Opens the Downloads menu's first item, notes.txt.
open_download() {
  geometry_of "$(bar_window)"
  xdotool mousemove 600 500 click 1
  handled_by_wm
  xdotool mousemove $((X + 59)) $((Y + HEIGHT / 2))
  sleep 0.2
  xdotool click 1
  wait_for 5 menu_window >/dev/null || fail "no Downloads menu ($1)"
  sleep 0.3
  xdotool key Down Return
  wait_for 5 no_menu || fail "the Downloads menu stayed open ($1)"
}

quit_orrinet() {
  kill "$ORRINET_PID"
  wait_for 10 orrinet_ended || fail "Orrinet did not quit ($1)"
}

# A pipe as the list, then as the entry the list names.
for case in list entry; do
  rm -f "$lists" "$viewer" "$E2E_ROOT/orrinet.log"
  if [ "$case" = list ]; then
    mkfifo "$lists"
  else
    printf '[Default Applications]\ntext/plain=test-viewer.desktop\n' >"$lists"
    mkfifo "$viewer"
  fi
  start_orrinet
  open_download "$case"
  wait_for 10 grep -q "cannot look up the application that opens .*notes.txt: .* is not a regular file" \
    "$E2E_ROOT/orrinet.log" || fail "no line for the pipe as the $case: $(cat "$E2E_ROOT/orrinet.log")"
  orrinet_sync
  quit_orrinet "$case"
done

# A pipe no list names: the file opens in the viewer the list names.
rm -f "$viewer"
write_desktop_file test-viewer "Viewer" "xmessage -file %f" text-x-generic "MimeType=text/plain;"
mkfifo "$XDG_DATA_HOME/applications/test-unnamed.desktop"
start_orrinet
open_download unnamed
wait_for 10 client_window Xmessage >/dev/null || fail "notes.txt did not open beside an unnamed pipe"
orrinet_sync
echo PASS

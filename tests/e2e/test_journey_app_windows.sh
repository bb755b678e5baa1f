#!/usr/bin/env bash
# A running app's menu lists its windows by title, its entry's own actions and "Quit", after the
# app's usual items. Choosing a window brings that one forward; "New Window" starts the entry's
# action; "Quit" asks every window to close as the window manager's close button does, and the
# app's windows go. A minimised window chosen comes back.
source "$(dirname "$0")/lib.sh"
start_session
start_a11y
printf '[Desktop Entry]\nType=Application\nName=Terminal\nExec=xterm\nIcon=utilities-terminal\nStartupWMClass=XTerm\nActions=new-window;\n\n[Desktop Action new-window]\nName=New Window\nExec=xterm -T "Made by the action"\n' \
  >"$XDG_DATA_HOME/applications/test-term.desktop"
store_json '{"pinnedApps": ["test-xlogo", "test-term"], "iconSize": 20, "spacing": 10, "magnification": 1, "showDownloads": false}'

xdotool mousemove 600 500 click 1
handled_by_wm

titled() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }
# Listed in the order they first showed.
xterm -T "Letter to Ada" &
E2E_PIDS+=($!)
wait_for 10 titled "Letter to Ada" >/dev/null || fail "the first xterm did not show"
xterm -T "Shopping list" &
E2E_PIDS+=($!)
wait_for 10 titled "Shopping list" >/dev/null || fail "the second xterm did not show"
start_orrinet

# Slots are 20 wide, 10 apart, 8 in from the left: the terminal is the second.
term_x=48
names() { jq -r '.name' <<<"$MENU_ITEMS" | tr '\n' '|'; }
read_menu "" open_context_menu_at $term_x
expected="Show Terminal||Remove from Orrinet|Move Left|Show in Files||Hide||Letter to Ada|Shopping list||New Window||Quit||Settings…|"
case "$(names)" in
  "$expected"*) ;;
  *) fail "the menu reads \"$(names)\", not \"$expected…\"" ;;
esac
screenshot app-windows-menu
xdotool key Escape
wait_for 5 no_menu || fail "the menu did not close"

# The first window, behind the second, comes forward; minimised, it comes back too.
ada=$(titled "Letter to Ada")
read_menu "Letter to Ada" open_context_menu_at $term_x
ada_active() { [ "$(( $(active_window) ))" = "$ada" ]; }
wait_for 5 ada_active || fail "choosing \"Letter to Ada\" left $(active_window) active, not $ada"
xdotool windowminimize "$ada"
ada_minimised() { xprop -id "$ada" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN; }
wait_for 5 ada_minimised || fail "\"Letter to Ada\" did not minimise"
read_menu "Letter to Ada" open_context_menu_at $term_x
wait_for 5 ada_active || fail "choosing the minimised \"Letter to Ada\" left $(active_window) active"
ada_minimised && fail "\"Letter to Ada\" is still minimised after it was chosen"

read_menu "New Window" open_context_menu_at $term_x
wait_for 10 titled "Made by the action" >/dev/null || fail "\"New Window\" started no window"

# The action's window is the app's too: the list reads it, and Quit closes all three.
read_menu "Quit" open_context_menu_at $term_x
case "$(names)" in
  *"|Letter to Ada|Shopping list|Made by the action||New Window||Quit|"*) ;;
  *) fail "the window list reads \"$(names)\"" ;;
esac
gone() { [ -z "$(titled "$1")" ]; }
for title in "Letter to Ada" "Shopping list" "Made by the action"; do
  wait_for 10 gone "$title" || fail "\"$title\" is still open after Quit"
done

# Under a window manager that takes no close requests, Quit asks the window itself
# (WM_DELETE_WINDOW), as such a manager's own close button would.
xterm -T "Left alone" &
E2E_PIDS+=($!)
wait_for 10 titled "Left alone" >/dev/null || fail "the last xterm did not show"
xprop -root -f _NET_SUPPORTED 32a -set _NET_SUPPORTED "_NET_SUPPORTED,_NET_CLIENT_LIST,_NET_ACTIVE_WINDOW,_NET_WM_STATE"
read_menu "Quit" open_context_menu_at $term_x
wait_for 10 gone "Left alone" || fail "\"Left alone\" is still open after Quit, asked without the window manager"
orrinet_alive || fail "Orrinet died"
echo PASS

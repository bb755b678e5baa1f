#!/usr/bin/env bash
# On sway a running app's menu lists its windows by title, its entry's own actions and "Quit", as
# on X11. Choosing a window brings that one forward; "New Window" starts the entry's action, whose
# window joins the list; "Quit" asks every window to close, and the app's windows go. The
# windows come from the compositor's toplevel list, which gives titles but no processes; windows
# open before Orrinet starts are listed too.
source "$(dirname "$0")/wl_lib.sh"
start_sway_session
start_a11y
printf '[Desktop Entry]\nType=Application\nName=Terminal\nExec=foot\nIcon=utilities-terminal\nStartupWMClass=foot\nActions=new-window;\n\n[Desktop Action new-window]\nName=New Window\nExec=foot --title "Made by the action" sleep 600\n' \
  >"$XDG_DATA_HOME/applications/test-term.desktop"
store_json '{"pinnedApps": ["test-xlogo", "test-term"], "iconSize": 20, "spacing": 10, "magnification": 1, "showDownloads": false}'

windows_titled() { swaymsg -t get_tree | jq -r --arg t "$1" '[.. | objects | select(.app_id? == "foot" and .name == $t)] | length'; }
focused_title() { swaymsg -t get_tree | jq -r '.. | objects | select(.focused == true) | .name // empty'; }
# Small windows away from the bar, so that the desktop shows around it.
swaymsg 'for_window [app_id="foot"] "floating enable, resize set 300 200, move position 40 400"' >"$E2E_ROOT/swaymsg.txt" || { cat "$E2E_ROOT/swaymsg.txt"; fail "sway took no rule"; }
terminal() {
  foot --title "$1" sleep 600 >/dev/null 2>&1 &
  E2E_PIDS+=($!)
  wait_for 15 output_is 1 windows_titled "$1" || fail "the terminal \"$1\" did not show"
}
# One window is there before Orrinet starts, as after a login; one opens while it runs. Listed in
# the order they showed. (Of windows open before it starts the compositor gives no such order.)
terminal "Letter to Ada"
start_orrinet_wayland
sleep 0.5
orrinet_alive || fail "Orrinet ended as it started with a window open"
# Slots are 20 wide, 10 apart, 8 in from the left: the terminal is the second.
term_x=$(($(bar_left) + 48))
terminal "Shopping list"
hold_keyboard

names() { jq -r '.name' <<<"$MENU_ITEMS" | tr '\n' '|'; }
menu_of_term() {  # [item to choose]
  pointer move "$term_x" $((WL_PANEL + 12))
  pointer wait 300
  read_menu "${1:-}" pointer click right
}
menu_of_term
expected="Show Terminal||Remove from Orrinet|Move Left|Show in Files||Hide||Letter to Ada|Shopping list||New Window||Quit||Settings…|"
case "$(names)" in
  "$expected"*) ;;
  *) fail "the menu reads \"$(names)\", not \"$expected…\"" ;;
esac
wl_screenshot wayland-app-windows-menu
keys Escape
wait_for 5 output_is "$BACKGROUND" pixel "$term_x" $((WL_PANEL + 100)) || fail "the menu did not close"

# The first window, behind the second, comes forward.
[ "$(focused_title)" = "Shopping list" ] || fail "the newest terminal is not the focused one: $(focused_title)"
menu_of_term "Letter to Ada"
wait_for 5 output_is "Letter to Ada" focused_title || fail "choosing \"Letter to Ada\" left \"$(focused_title)\" focused"

menu_of_term "New Window"
wait_for 15 output_is 1 windows_titled "Made by the action" || fail "\"New Window\" started no window"

# The action's window is the app's too: the list reads it, and Quit closes all three.
menu_of_term "Quit"
case "$(names)" in
  *"|Letter to Ada|Shopping list|Made by the action||New Window||Quit|"*) ;;
  *) fail "the window list reads \"$(names)\"" ;;
esac
for title in "Letter to Ada" "Shopping list" "Made by the action"; do
  wait_for 10 output_is 0 windows_titled "$title" || fail "\"$title\" is still open after Quit"
done
orrinet_alive || fail "Orrinet ended"
echo PASS

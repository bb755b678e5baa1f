#!/usr/bin/env bash
# The strip's menu on sway, as a popup of the bar: a right-click on a slot opens it right under
# the click, a screen reader reads its items, and the keyboard walks it (Down, Return chooses
# "Move Right": the app moves one slot right, and the new order is kept). Opened again, the pointer
# chooses "Move Left" and the app goes back. A click elsewhere closes an open menu, choosing
# nothing.
source "$(dirname "$0")/wl_lib.sh"
start_sway_session
start_a11y
write_desktop_file test-foot "Foot Terminal" "foot" utilities-terminal "StartupWMClass=foot"
store_json '{"pinnedApps": ["test-foot", "test-xlogo", "test-xclock"], "iconSize": 20, "spacing": 10, "magnification": 1, "showDownloads": false}'
start_orrinet_wayland
hold_keyboard
pinned() { jq -c .pinnedApps "$(store_file)"; }
left=$(bar_left)
first=$((left + 18))  # the first slot's middle

open_menu_at "$first"
[ "$(menu_item "Open Foot Terminal" role)" = "menu item" ] || fail "the strip's menu has no \"Open Foot Terminal\": $MENU_ITEMS"
[ -n "$(menu_item "Move Right" name)" ] || fail "the first slot's menu has no \"Move Right\": $MENU_ITEMS"
# Under the click, on the desktop below the bar: the menu's own light background.
[ "$(pixel "$first" $((WL_PANEL + 40)))" != "$BACKGROUND" ] || { wl_screenshot wayland-menu-failure; fail "no menu shows under the click"; }
wl_screenshot wayland-menu

# "Open Foot Terminal", "Remove from Orrinet", then "Move Right".
keys Down Down Down Return
wait_for 10 output_is '["test-xlogo","test-foot","test-xclock"]' pinned || fail "Move Right by keys left the order $(pinned)"
wait_for 5 output_is "$BACKGROUND" pixel "$first" $((WL_PANEL + 40)) || fail "the menu stayed after its item was chosen"

# The terminal is in the second slot now: its menu, and "Move Left" chosen with the pointer.
second=$((first + 30))
open_menu_at "$second"
read -r x y w h <<<"$(menu_item "Move Left" extents | jq -r 'join(" ")')"
[ -n "$x" ] || fail "the second slot's menu has no \"Move Left\": $MENU_ITEMS"
# Qt knows no place of a Wayland surface on the output: the item's extents count from the bar's
# corner. The compositor keeps the menu on the output, sliding it left from the click.
cx=$((left + x + w / 2))
[ "$cx" -le $((WL_WIDTH - w / 2 - 4)) ] || cx=$((WL_WIDTH - w / 2 - 4))
pointer move "$cx" $((WL_PANEL + y + h / 2))
pointer wait 200
pointer click
wait_for 10 output_is '["test-foot","test-xlogo","test-xclock"]' pinned || { wl_screenshot wayland-menu-pointer-failure; fail "Move Left by the pointer (at $x $y $w $h) left the order $(pinned)"; }

# A click elsewhere closes the menu and changes nothing.
open_menu_at "$first"
pointer move 300 500
pointer click
wait_for 5 output_is "$BACKGROUND" pixel "$first" $((WL_PANEL + 40)) || fail "a click elsewhere did not close the menu"
[ "$(pinned)" = '["test-foot","test-xlogo","test-xclock"]' ] || fail "closing the menu changed the order to $(pinned)"
orrinet_alive || fail "Orrinet ended"
echo PASS

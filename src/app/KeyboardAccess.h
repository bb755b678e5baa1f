#pragma once
// The strip under the keyboard: Control+Option+0 gives it the keyboard, the keys move the focus
// between the slots (strip/KeyboardFocus) and open a slot or its menu; Escape gives the keyboard
// back, and so does opening an app, a file or the settings window (whatever opens gets the keys).
// A letter moves to the next slot whose name starts with it. The magnification follows the
// focused slot. A menu opened from the keyboard reads the keys while it is open: the strip lends
// it the keyboard and takes it back when it closes without opening anything.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/NavigationKey.h"
#include "platform/Published.h"
#include "platform/StatusBar.h"
#include "strip/HoverState.h"
#include "strip/SlotLayout.h"

namespace orrinet {

class KeyboardAccess : public std::enable_shared_from_this<KeyboardAccess> {
public:
    struct Links {
        std::function<const SlotLayout&()> slots;  // the slots as they are now
        std::function<void(const Slot&, Point)> activate;
        std::function<void(Point)> showContextMenu;
        std::function<std::uint64_t()> menusAskedFor;  // the newest menu's number
        std::function<std::string(const Slot&)> nameOf;  // as a screen reader reads it
    };
    KeyboardAccess(StatusItem& item, HoverState& hover, Links links);

    void focusStrip();
    void stripKey(const KeyPress& key);
    // The menu with this number closed, having opened something or not: the keyboard comes back
    // if it was lent to it and nothing opened.
    void menuClosed(std::uint64_t request, bool openedSomething);
    // The focused slot's index; none while the strip does not have the keyboard.
    const Published<std::optional<std::size_t>>& focus() const { return focus_; }

private:
    void takeKeyboard(StatusButton& button);
    // The keyboard goes back, and the focus and its magnification end.
    void leave();
    // The hover follows the focused slot, and ends with the focus.
    void followFocus();

    StatusItem& item_;
    HoverState& hover_;
    Links links_;
    Published<std::optional<std::size_t>> focus_;
    // The menu the keyboard was lent to.
    std::optional<std::uint64_t> lentTo_;
};

}  // namespace orrinet

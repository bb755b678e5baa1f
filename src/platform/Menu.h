#pragma once
// Menus are data: the core builds them, a backend shows them and later reports the chosen item,
// and the core performs that item's action. Nothing waits for a menu to close.

#include <any>
#include <functional>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Image.h"

namespace orrinet {

enum class MenuAction {
    none,
    appOpen,
    appTogglePin,
    appMoveLeft,
    appMoveRight,
    appReveal,
    appHide,
    openSettings,
    terminate,
    focusStrip,
    openURL,
    windowForward,  // brings one window of an application forward
    appAction,      // one of the application's own actions
    appQuit,        // asks every window of the application to close
    custom,  // runs the item's `run` closure (settings window menus)
};

// Modifier flags, bit for bit as the platform event flags: shift 17, control 18, option 19,
// command 20.
namespace modifier {
constexpr std::uint32_t shift = 1u << 17;
constexpr std::uint32_t control = 1u << 18;
constexpr std::uint32_t option = 1u << 19;
constexpr std::uint32_t command = 1u << 20;
constexpr std::uint32_t deviceIndependentMask = 0xffff0000u;
}  // namespace modifier

struct MenuItem {
    std::string title;  // shown literally: no mnemonics
    MenuAction action = MenuAction::none;
    std::string keyEquivalent;
    std::uint32_t modifierMask = modifier::command;
    bool enabled = true;
    bool separator = false;
    bool header = false;  // a group heading, not choosable
    Image image;
    Size imageSize{};
    std::any representedObject;
    std::function<void()> run;  // for MenuAction::custom

    static MenuItem separatorItem() {
        MenuItem item;
        item.separator = true;
        return item;
    }
};

struct Menu {
    std::string title;  // not shown: what a screen reader calls the menu
    std::vector<MenuItem> items;
    void addItem(MenuItem item) { items.push_back(std::move(item)); }
};

// Where a menu opens: in the status button's own coordinates (y down from its top), or at a
// screen location.
struct MenuPlacement {
    enum class Relative { statusButton, screen };
    Relative relative = Relative::screen;
    Point location;
};

// The index of the chosen item, or none when the menu closed without a choice.
using MenuChosen = std::function<void(std::optional<std::size_t> index)>;

class MenuPresenter {
public:
    virtual ~MenuPresenter() = default;
    // Shows the menu and returns at once. `onChosen` runs exactly once, on a later turn after the
    // menu has closed: with the chosen item, or with none when it was dismissed (Escape, a click
    // elsewhere, or another menu shown in its place: one menu is open at a time).
    virtual void show(const Menu& menu, MenuPlacement placement, MenuChosen onChosen) = 0;
};

}  // namespace orrinet

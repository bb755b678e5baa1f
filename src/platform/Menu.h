#pragma once
// Menus are data: the core builds them, a backend pops them up and reports the chosen item, and
// the core performs that item's action.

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

class MenuPresenter {
public:
    virtual ~MenuPresenter() = default;
    // Shows the menu and returns once it is dismissed: the index of the chosen item, or none.
    virtual std::optional<std::size_t> popUp(const Menu& menu, MenuPlacement placement) = 0;
};

}  // namespace orrinet

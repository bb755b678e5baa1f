#pragma once
// Pops up the core's menus as QMenu: titles shown literally, key equivalents as shortcut text
// (Control+Option+digit as Ctrl+Alt+digit, Command as Ctrl), group headings as sections. An item
// activated through assistive technology is performed and closes the menu as a click does.

#include <QString>
#include <functional>

#include "platform/Menu.h"

class QWidget;

namespace orrinet {

class QtMenuPresenter : public MenuPresenter {
public:
    // `statusButton` answers the bar's window, for menus placed relative to the status button.
    explicit QtMenuPresenter(std::function<QWidget*()> statusButton) : statusButton_(std::move(statusButton)) {}
    std::optional<std::size_t> popUp(const Menu& menu, MenuPlacement placement) override;

    // What a menu item shows as its shortcut, empty for none.
    static QString shortcutText(const MenuItem& item);
    // A title as Qt shows it literally.
    static QString literalTitle(const std::string& title);

private:
    std::function<QWidget*()> statusButton_;
};

}  // namespace orrinet

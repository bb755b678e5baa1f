#pragma once
// Pops up the core's menus as QMenu, without a nested event loop: titles shown literally, key
// equivalents as shortcut text (Control+Option+digit as Ctrl+Alt+digit, Command as Ctrl), group
// headings as sections. One menu is open at a time: a new one closes the open one, which reports
// no choice. The choice is reported on a later turn, after the menu has closed. An item activated
// through assistive technology is chosen and closes the menu as a click does.

#include <QMenu>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <functional>

#include "platform/Menu.h"

class QWidget;

namespace orrinet {

// Where a display system places popups itself (Wayland): told of each menu before it shows, to
// set its window's flags, and right after, with where it goes in the bar's own points, to give
// its surface the popup role before Qt paints it.
struct MenuRole {
    std::function<void(QMenu&)> prepare;
    std::function<void(QMenu&, QPointF inBar)> shown;
};

class QtMenuPresenter : public MenuPresenter {
public:
    // `statusButton` answers the bar's window, for menus placed relative to the status button.
    explicit QtMenuPresenter(std::function<QWidget*()> statusButton, MenuRole role = {})
        : statusButton_(std::move(statusButton)), role_(std::move(role)) {}
    ~QtMenuPresenter() override;
    void show(const Menu& menu, MenuPlacement placement, MenuChosen onChosen) override;

    // What a menu item shows as its shortcut, empty for none.
    static QString shortcutText(const MenuItem& item);
    // A title as Qt shows it literally.
    static QString literalTitle(const std::string& title);

private:
    std::function<QWidget*()> statusButton_;
    MenuRole role_;
    QPointer<QMenu> open_;
};

}  // namespace orrinet

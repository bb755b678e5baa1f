#pragma once
// Menus as popups of the bar (xdg_popup on the bar's layer surface): placed by the compositor
// under the click and kept on the output, given the pointer and keyboard grab of the press that
// opened them, and closed when the user clicks elsewhere. Qt would make a menu with no parent of
// its own a toplevel window, which a tiling compositor tiles: its window gets no role from Qt
// (Qt::BypassWindowManagerHint), and its surface the popup role here, before Qt paints it.

#include <functional>

#include "backend/qt/QtMenuPresenter.h"
#include "backend/wayland/WaylandConnection.h"

namespace orrinet {

class WaylandBar;

class WaylandPopups {
public:
    // `bar` answers the bar whose layer surface menus are popups of (null while there is none).
    WaylandPopups(wayland::Connection& connection, std::function<WaylandBar*()> bar)
        : connection_(connection), bar_(std::move(bar)) {}

    MenuRole role();

private:
    void give(QMenu& menu, QPointF inBar);

    wayland::Connection& connection_;
    std::function<WaylandBar*()> bar_;
};

}  // namespace orrinet

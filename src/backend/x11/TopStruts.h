#pragma once
// Other clients' reservations along the root window's top edge, for the bar to sit right below a
// panel of the desktop's own (the Xfce, MATE, LXQt and KDE panels are ordinary clients with top
// struts). Kept current from X events alone, on Qt's connection: PropertyNotify of
// _NET_CLIENT_LIST on the root and of the strut properties on each listed client.
//
// The process's own windows never count, nor does _NET_WORKAREA: both include the bar's own
// strut, which would push the bar down below itself. A top bar that is no client window (GNOME
// Shell draws its own) reserves nothing here. X11 only.
//
// One read serves the menu bar's height and the bar's place: a read is a request for each client.

#include <xcb/xcb.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "backend/qt/QueuedOnce.h"
#include "backend/x11/X11Support.h"
#include "backend/x11/XcbEventFilter.h"
#include "platform/Subscription.h"

namespace orrinet::x11 {

// `top` rows from the root's top edge, over root columns [startX, endX].
struct TopStrut {
    std::uint32_t top = 0;
    std::uint32_t startX = 0;
    std::uint32_t endX = 0;
    bool operator==(const TopStrut&) const = default;
};

// What a window's _NET_WM_STRUT_PARTIAL says of the top edge, else its _NET_WM_STRUT (over the
// whole width); none for no top reservation.
std::optional<TopStrut> topStrutOf(const std::vector<std::uint32_t>& partial, const std::vector<std::uint32_t>& strut);

// The lowest reservation over columns [left, right] that ends inside the screen's rows
// [screenTop, screenBottom): where something spanning those columns goes. None: nothing is there.
std::optional<std::uint32_t> lowestTopStrut(const std::vector<TopStrut>& struts, std::int64_t left, std::int64_t right,
                                            std::int64_t screenTop, std::int64_t screenBottom);

class TopStruts {
public:
    // On Qt's connection, whose events come through Qt's event filter. Nothing is watched off X11.
    explicit TopStruts(const Display& display);
    ~TopStruts();
    TopStruts(const TopStruts&) = delete;
    TopStruts& operator=(const TopStruts&) = delete;

    // `changed` runs after each later refresh that changed the reservations, until the token goes;
    // a later call takes its place.
    Subscription onChange(std::function<void()> changed);

    // Root pixels, as lowestTopStrut().
    std::optional<std::uint32_t> lowestOver(std::int64_t left, std::int64_t right, std::int64_t screenTop,
                                            std::int64_t screenBottom) const {
        return lowestTopStrut(struts_, left, right, screenTop, screenBottom);
    }

    // The client window whose reservation over columns [left, right] ends at row `bottom`: the
    // panel something placed right below it sits under.
    std::optional<xcb_window_t> panelEndingAt(std::uint32_t bottom, std::int64_t left, std::int64_t right) const;

private:
    bool handle(const xcb_generic_event_t& event);
    void refresh(bool notify = true);

    struct Client {
        bool ours = false;
        std::optional<TopStrut> strut;
    };

    std::shared_ptr<std::function<void()>> changed_;
    xcb_connection_t* c_ = nullptr;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    Atoms atoms_;
    xcb_atom_t partial_ = XCB_ATOM_NONE;
    xcb_atom_t strut_ = XCB_ATOM_NONE;
    std::map<xcb_window_t, Client> clients_;
    std::vector<TopStrut> struts_;  // of the clients that are not ours
    bool listDirty_ = true;
    std::set<xcb_window_t> dirty_;
    QueuedOnce refreshLater_{[this] { refresh(); }};
    std::unique_ptr<XcbEventFilter> filter_;
};

}  // namespace orrinet::x11

#include "backend/x11/CompositorWatch.h"

#include <xcb/xfixes.h>

#include <string>

#include "backend/x11/X11Support.h"

namespace orrinet::x11 {

CompositorWatch::CompositorWatch(const Display& display, std::function<void(bool)> changed)
    : display_(display), changed_(std::move(changed)) {
    xcb_connection_t* c = display.connection;
    if (!c) return;
    selection_ = display.atom("_NET_WM_CM_S" + std::to_string(display.screen));
    composited_ = readOwner();
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_xfixes_id);
    if (!ext || !ext->present) return;
    xfixesEventBase_ = ext->first_event;
    Reply<xcb_xfixes_query_version_reply_t> version(
        xcb_xfixes_query_version_reply(c, xcb_xfixes_query_version(c, 5, 0), nullptr));
    xcb_xfixes_select_selection_input(c, display.root, selection_,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    xcb_flush(c);
    filter_ = std::make_unique<XcbEventFilter>([this](xcb_generic_event_t* event) {
        if ((event->response_type & 0x7f) != xfixesEventBase_ + XCB_XFIXES_SELECTION_NOTIFY) return false;
        auto* notify = reinterpret_cast<xcb_xfixes_selection_notify_event_t*>(event);
        if (notify->selection != selection_) return false;
        // The notification may come twice for one change: report changes only.
        bool now = notify->owner != XCB_WINDOW_NONE;
        if (now != composited_) {
            composited_ = now;
            if (changed_) changed_(now);
        }
        return false;
    });
}

bool CompositorWatch::readOwner() const {
    xcb_connection_t* c = display_.connection;
    Reply<xcb_get_selection_owner_reply_t> reply(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection_), nullptr));
    return reply && reply->owner != XCB_WINDOW_NONE;
}

}  // namespace orrinet::x11

#include "backend/x11/XSettingsWatch.h"

#include <string_view>

#include "backend/x11/X11Support.h"
#include "backend/x11/XSettings.h"

namespace orrinet::x11 {

namespace {

// Adds `mask` to the events this connection (Qt's) selects on `window`, keeping Qt's own.
void addEventMask(xcb_connection_t* c, xcb_window_t window, std::uint32_t mask) {
    Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
    if (!attributes) return;
    const std::uint32_t events = attributes->your_event_mask | mask;
    xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, &events);
}

}  // namespace

XSettingsWatch::XSettingsWatch(const Display& display, std::function<void(const std::string&)> changed,
                               std::function<void(std::optional<std::string>, std::optional<bool>)> look)
    : display_(display), changed_(std::move(changed)), look_(std::move(look)) {
    xcb_connection_t* c = display.connection;
    if (!c) return;
    selection_ = display.atom("_XSETTINGS_S" + std::to_string(display.screen));
    settings_ = display.atom("_XSETTINGS_SETTINGS");
    manager_ = display.atom("MANAGER");
    // A new manager tells the root window's StructureNotify listeners.
    addEventMask(c, display.root, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
    filter_ = std::make_unique<XcbEventFilter>([this](xcb_generic_event_t* event) {
        switch (event->response_type & 0x7f) {
            case XCB_PROPERTY_NOTIFY: {
                auto* notify = reinterpret_cast<xcb_property_notify_event_t*>(event);
                if (notify->window == owner_ && notify->atom == settings_) readSettings();
                break;
            }
            case XCB_CLIENT_MESSAGE: {
                auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
                if (message->type == manager_ && message->format == 32 && message->data.data32[1] == selection_)
                    findManager();
                break;
            }
            case XCB_DESTROY_NOTIFY:
                if (reinterpret_cast<xcb_destroy_notify_event_t*>(event)->window == owner_) owner_ = XCB_WINDOW_NONE;
                break;
            default: break;
        }
        return false;  // Qt reads the settings too (for the screen's DPI)
    });
    findManager();
}

void XSettingsWatch::findManager() {
    xcb_connection_t* c = display_.connection;
    Reply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection_), nullptr));
    owner_ = owner ? owner->owner : xcb_window_t{XCB_WINDOW_NONE};
    if (owner_ == XCB_WINDOW_NONE) return;
    addEventMask(c, owner_, XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY);
    xcb_flush(c);
    readSettings();
}

void XSettingsWatch::readSettings() {
    xcb_connection_t* c = display_.connection;
    // The whole property, however long: the length is in 32-bit units.
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, owner_, settings_, XCB_GET_PROPERTY_TYPE_ANY, 0, std::uint32_t(1) << 24), nullptr));
    if (!reply || reply->format != 8) return;
    const std::string_view bytes(static_cast<const char*>(xcb_get_property_value(reply.get())),
                                 std::size_t(xcb_get_property_value_length(reply.get())));
    const auto settings = parseXSettings(bytes);
    if (!settings) return;
    if (look_) {
        std::optional<bool> dark;
        if (auto found = settings->find("Gtk/ApplicationPreferDarkTheme"); found != settings->end())
            if (const auto* n = std::get_if<std::int32_t>(&found->second)) dark = *n != 0;
        auto seen = std::make_pair(xsettingString(*settings, "Net/ThemeName"), dark);
        if (seen != lookSeen_) {
            lookSeen_ = seen;
            look_(seen.first, seen.second);
        }
    }
    auto theme = xsettingString(*settings, "Net/IconThemeName");
    if (!theme || theme->empty() || theme == theme_) return;
    theme_ = std::move(theme);
    if (changed_) changed_(*theme_);
}

}  // namespace orrinet::x11

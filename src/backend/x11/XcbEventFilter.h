#pragma once
// Sees every xcb event Qt reads, while alive. The handler returns true to keep an event from Qt.

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <functional>

namespace orrinet::x11 {

class XcbEventFilter : public QAbstractNativeEventFilter {
public:
    explicit XcbEventFilter(std::function<bool(xcb_generic_event_t*)> handler);
    ~XcbEventFilter() override;
    XcbEventFilter(const XcbEventFilter&) = delete;
    XcbEventFilter& operator=(const XcbEventFilter&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    std::function<bool(xcb_generic_event_t*)> handler_;
};

}  // namespace orrinet::x11

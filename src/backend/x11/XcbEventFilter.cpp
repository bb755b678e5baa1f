#include "backend/x11/XcbEventFilter.h"

#include <QCoreApplication>

namespace orrinet::x11 {

XcbEventFilter::XcbEventFilter(std::function<bool(xcb_generic_event_t*)> handler) : handler_(std::move(handler)) {
    if (auto* app = QCoreApplication::instance()) app->installNativeEventFilter(this);
}

XcbEventFilter::~XcbEventFilter() {
    if (auto* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
}

bool XcbEventFilter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t" || !handler_) return false;
    return handler_(static_cast<xcb_generic_event_t*>(message));
}

}  // namespace orrinet::x11

#pragma once
// A connection of Orrinet's own to the X server, read on Qt's main thread. The overlay and the
// global pointer monitor work on it: their events reach them straight from the socket, not
// through Qt's reader thread and its hand-over to the main thread.

#include <xcb/xcb.h>

#include <QMetaObject>
#include <QSocketNotifier>
#include <functional>
#include <memory>
#include <vector>

namespace orrinet::x11 {

class OwnConnection {
public:
    using Handler = std::function<void(const xcb_generic_event_t&)>;

    OwnConnection();  // to $DISPLAY; `get()` is null when that fails
    ~OwnConnection();
    OwnConnection(const OwnConnection&) = delete;
    OwnConnection& operator=(const OwnConnection&) = delete;

    xcb_connection_t* get() const { return connection_.get(); }
    const xcb_screen_t* screen() const { return screen_; }

    // Every event read goes to every watcher, for as long as the returned handle lives.
    std::shared_ptr<Handler> watch(Handler handler);

private:
    void dispatch(bool readSocket);

    struct Disconnect {
        void operator()(xcb_connection_t* c) const { xcb_disconnect(c); }
    };
    std::unique_ptr<xcb_connection_t, Disconnect> connection_;
    const xcb_screen_t* screen_ = nullptr;
    std::unique_ptr<QSocketNotifier> notifier_;
    QMetaObject::Connection beforeBlocking_;
    std::vector<std::weak_ptr<Handler>> handlers_;
};

}  // namespace orrinet::x11

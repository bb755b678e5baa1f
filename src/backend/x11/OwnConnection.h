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

    // While watchers handle events, `work` runs once after the last event of those read together,
    // however often it is asked for meanwhile (and while it lives): a frame that several events
    // change is drawn once, when all of them have been seen, in the same wake-up. Work asked for
    // by work runs after it. Returns false when no events are being handled: nothing would run it.
    using Work = std::function<void()>;
    bool afterEvents(const std::shared_ptr<Work>& work);

private:
    void dispatch(bool readSocket);
    void runAfterEvents();

    struct Disconnect {
        void operator()(xcb_connection_t* c) const;
    };
    std::unique_ptr<xcb_connection_t, Disconnect> connection_;
    const xcb_screen_t* screen_ = nullptr;
    std::unique_ptr<QSocketNotifier> notifier_;
    QMetaObject::Connection beforeBlocking_;
    std::vector<std::weak_ptr<Handler>> handlers_;
    int dispatching_ = 0;  // a handler may run a nested event loop that dispatches too
    std::vector<std::weak_ptr<Work>> afterEvents_;
};

}  // namespace orrinet::x11

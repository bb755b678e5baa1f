#include "backend/x11/OwnConnection.h"

#include <xcb/xcb_renderutil.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <algorithm>
#include <cstdlib>

namespace orrinet::x11 {

OwnConnection::OwnConnection() {
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    connection_.reset(c);
    if (xcb_connection_has_error(c)) {
        connection_.reset();
        return;
    }
    auto it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = screenNumber; i > 0 && it.rem > 1; --i) xcb_screen_next(&it);
    screen_ = it.data;
    notifier_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(c), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { dispatch(true); });
    // A reply read on this thread may bring events along; they are handled before the loop
    // sleeps, since the socket has nothing more to say about them.
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        beforeBlocking_ = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [this] { dispatch(false); });
}

OwnConnection::~OwnConnection() { QObject::disconnect(beforeBlocking_); }

// xcb-render-util keeps what it asked of the connection until told it closes.
void OwnConnection::Disconnect::operator()(xcb_connection_t* c) const {
    xcb_render_util_disconnect(c);
    xcb_disconnect(c);
}

std::shared_ptr<OwnConnection::Handler> OwnConnection::watch(Handler handler) {
    auto entry = std::make_shared<Handler>(std::move(handler));
    std::erase_if(handlers_, [](const auto& h) { return h.expired(); });
    handlers_.push_back(entry);
    return entry;
}

bool OwnConnection::afterEvents(const std::shared_ptr<Work>& work) {
    if (!dispatching_) return false;
    const bool asked = std::any_of(afterEvents_.begin(), afterEvents_.end(),
                                   [&](const auto& w) { return !w.owner_before(work) && !work.owner_before(w); });
    if (!asked) afterEvents_.push_back(work);
    return true;
}

// Each is taken off before it runs, so that work may ask for more, or start a nested loop.
void OwnConnection::runAfterEvents() {
    while (!afterEvents_.empty()) {
        auto work = afterEvents_.front().lock();
        afterEvents_.erase(afterEvents_.begin());
        if (work) (*work)();
    }
}

void OwnConnection::dispatch(bool readSocket) {
    xcb_connection_t* c = connection_.get();
    if (!c) return;
    ++dispatching_;
    // One read of the socket per wake-up: reading on until it is empty costs a call that finds
    // nothing, and the notifier wakes us again for anything that comes later.
    xcb_generic_event_t* event = readSocket ? xcb_poll_for_event(c) : xcb_poll_for_queued_event(c);
    while (event) {
        // A handler may add or drop watchers: run over a snapshot.
        auto snapshot = handlers_;
        for (const auto& weak : snapshot)
            if (auto handler = weak.lock()) (*handler)(*event);
        std::free(event);
        event = xcb_poll_for_queued_event(c);
    }
    runAfterEvents();
    --dispatching_;
    // The server went away: main ends the event loop on this turn; stop listening meanwhile.
    if (xcb_connection_has_error(c) && notifier_) notifier_->setEnabled(false);
}

}  // namespace orrinet::x11

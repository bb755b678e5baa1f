#pragma once
// A task run once on a later turn of Qt's event loop, however often it is asked for before then:
// the events of one batch (a window manager rewriting the client list while windows come) make
// one refresh.

#include <QObject>
#include <functional>

namespace orrinet::x11 {

class QueuedOnce {
public:
    explicit QueuedOnce(std::function<void()> task) : task_(std::move(task)) {}
    QueuedOnce(const QueuedOnce&) = delete;
    QueuedOnce& operator=(const QueuedOnce&) = delete;

    bool pending() const { return pending_; }
    void request() {
        if (pending_) return;
        pending_ = true;
        QMetaObject::invokeMethod(
            &context_,
            [this] {
                pending_ = false;
                task_();
            },
            Qt::QueuedConnection);
    }

private:
    std::function<void()> task_;
    bool pending_ = false;
    QObject context_;  // a queued run dies with this
};

}  // namespace orrinet::x11

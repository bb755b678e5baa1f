#include "backend/qt/QtWorker.h"

#include <QMetaObject>

namespace orrinet {

QtWorker::QtWorker() {
    // A folder listing is bound by the disk: a second thread would only share it.
    pool_.setMaxThreadCount(1);
}

QtWorker::~QtWorker() {
    pool_.clear();
    pool_.waitForDone();
}

void QtWorker::run(Job job) {
    pool_.start([this, job = std::move(job)] {
        MainQueue::Task result = job();
        if (result) QMetaObject::invokeMethod(&mainThread_, std::move(result), Qt::QueuedConnection);
    });
}

}  // namespace orrinet

#include "backend/qt/MenuWarmUp.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QThreadPool>

namespace orrinet {

void warmUpFontDatabaseInBackground(std::function<void()> done) {
    QThreadPool::globalInstance()->start([done = std::move(done)] {
        (void)QFontDatabase::families();
        // Dropped with the application if it goes first.
        QMetaObject::invokeMethod(qApp, done, Qt::QueuedConnection);
    });
}

void warmUpMenus() {
    // The font a menu's items are drawn in, shaped as a menu's title would be.
    const QFontMetrics metrics(QApplication::font("QMenu"));
    (void)metrics.horizontalAdvance(QStringLiteral("Open Downloads"));
}

}  // namespace orrinet

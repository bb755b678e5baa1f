#include "backend/qt/MenuWarmUp.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QThreadPool>

namespace orrinet {

void warmUpFontDatabaseInBackground() {
    QThreadPool::globalInstance()->start([] { (void)QFontDatabase::families(); });
}

void warmUpMenus() {
    // The font a menu's items are drawn in, shaped as a menu's title would be.
    const QFontMetrics metrics(QApplication::font("QMenu"));
    (void)metrics.horizontalAdvance(QStringLiteral("Open Downloads"));
}

}  // namespace orrinet

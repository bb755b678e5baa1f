#include "backend/qt/MenuWarmUp.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTimer>

namespace orrinet {

void warmUpMenusOnce(QObject* context) {
    // A zero timer, not a posted event: it runs on the loop's next turn, as a task of its own,
    // rather than inside the dispatch that posted it.
    QTimer::singleShot(0, context, [] {
        // The font a menu's items are drawn in, shaped as a menu's title would be.
        const QFontMetrics metrics(QApplication::font("QMenu"));
        (void)metrics.horizontalAdvance(QStringLiteral("Open Downloads"));
    });
}

}  // namespace orrinet

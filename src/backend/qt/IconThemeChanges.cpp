/*
 * Funnels a theme named through useTheme() and the theme or palette changes seen by an event
 * filter on the whole application into redraw(), which drops the kept rasters before it makes
 * anything paint again.
 */
#include "backend/qt/IconThemeChanges.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QWidget>

namespace orrinet {

IconThemeChanges::IconThemeChanges(std::function<void()> dropRasters, std::function<void()> redrawOverlays)
    : dropRasters_(std::move(dropRasters)), redrawOverlays_(std::move(redrawOverlays)) {
    qApp->installEventFilter(this);
}

IconThemeChanges::~IconThemeChanges() { qApp->removeEventFilter(this); }

void IconThemeChanges::useTheme(const QString& name) {
    if (name.isEmpty() || name == QIcon::themeName()) return;
    QIcon::setThemeName(name);
    redraw();
}

bool IconThemeChanges::eventFilter(QObject* watched, QEvent* event) {
    // Qt tells the application of a new palette, and each window of a new platform theme.
    const bool palette = event->type() == QEvent::ApplicationPaletteChange && watched == qApp;
    const bool theme = event->type() == QEvent::ThemeChange && watched->isWidgetType() &&
                       static_cast<QWidget*>(watched)->isWindow();
    if ((palette || theme) && !redrawing_) redraw();
    return false;
}

void IconThemeChanges::redraw() {
    // sendEvent() delivers at once and through the application's filter, so each event sent below
    // reaches eventFilter() before this returns; without the flag it would start another redraw,
    // without end.
    redrawing_ = true;
    if (dropRasters_) dropRasters_();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        QEvent changed(QEvent::ThemeChange);
        QCoreApplication::sendEvent(window, &changed);
        window->update();
    }
    if (redrawOverlays_) redrawOverlays_();
    redrawing_ = false;
}

}  // namespace orrinet

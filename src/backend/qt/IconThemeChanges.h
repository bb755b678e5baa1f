#pragma once
// Puts a new icon theme to use while Orrinet runs: the theme named by the desktop (through
// useTheme) or a theme or palette change Qt reports. Stale rasters are dropped through
// `dropRasters` and every window is drawn again; the settings window rebuilds its rows on the
// ThemeChange event it is sent. The disk cache needs nothing: its entries are stamped with the
// theme (IconDiskCache).

#include <QObject>
#include <QString>
#include <functional>

namespace orrinet {

class IconThemeChanges : public QObject {
public:
    // `dropRasters` forgets every raster kept in memory; `redrawOverlays` repaints what is shown.
    IconThemeChanges(std::function<void()> dropRasters, std::function<void()> redrawOverlays);
    ~IconThemeChanges() override;

    // Uses the theme `name` for every icon from now on, if it is not the one in use.
    void useTheme(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void redraw();

    std::function<void()> dropRasters_;
    std::function<void()> redrawOverlays_;
    bool redrawing_ = false;  // the ThemeChange events redraw() sends itself
};

}  // namespace orrinet

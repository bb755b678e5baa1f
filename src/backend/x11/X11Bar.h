#pragma once
// The bar on X11 (the core's status item): a thin dock window at the top edge of the primary
// screen, anchored to its right end, as tall as the menu bar and as wide as the item's length. It reserves its own
// span with a partial strut so maximised windows stay below it. Where another client's panel
// reserves the top edge over the bar's span, the bar sits right below that panel instead.
//
// Pointer moves over the bar are read on Orrinet's own connection, on the main thread, rather than
// by Qt's reader thread and handed over one at a time: the bar takes them at the pointer's rate
// while the overlay redraws above it. While a button is held on the bar, the press's implicit grab
// gives them to Qt's connection alone.
//
// The user moves the bar along the top edge by dragging it with Ctrl held (the desktop's own way
// of moving a menu-bar item), and the new place is kept under the autosave name. The drag is the
// bar's business alone: its presses, moves and releases never reach the hosted content.

#include <QObject>
#include <QPalette>
#include <QRect>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backend/qt/SurfaceWidget.h"
#include "backend/x11/DockWindow.h"
#include "platform/StatusBar.h"
#include "platform/UserDefaults.h"
#include "strip/BarDrag.h"

class QMouseEvent;

namespace orrinet {

class SharpIcons;
class X11EventMonitor;
class X11Bar;

// Takes the keyboard with a grab, and lets go when a pointer button is pressed anywhere: the click
// goes where the user wants the keys to go.
class X11BarButton : public StatusButton {
public:
    X11BarButton(SurfaceWidget& widget, x11::DockWindow& dock) : widget_(widget), dock_(dock) {}
    Rect bounds() const override;
    bool hasWindow() const override { return true; }
    std::optional<Rect> screenRect() const override;
    void host(std::shared_ptr<SurfaceContent> content, std::shared_ptr<PointerEventSink> events) override;
    void setAcceptsMouseMovedEvents(bool accepts) override;
    void setAccessibleParts(std::shared_ptr<AccessibleParts> parts) override;
    void takeKeyboard(std::function<void(const KeyPress&)> keys) override;
    void releaseKeyboard() override;
    void setDropTarget(std::shared_ptr<DropTarget> target) override;

private:
    SurfaceWidget& widget_;
    x11::DockWindow& dock_;
    Subscription clickAnywhere_;
};

class X11Bar : public QObject, public StatusItem {
public:
    // `menuBarHeight` is read on every placement; `panels` once, when the bar is made.
    X11Bar(const x11::Display& display, UserDefaults& defaults, Clock& clock, SharpIcons& icons, X11EventMonitor& events,
           std::function<double()> menuBarHeight, x11::TopStruts& panels);
    ~X11Bar() override;

    void setAutosaveName(const std::string& name) override;
    void setLength(double length) override;
    StatusButton* button() override { return button_.get(); }
    bool isShownOnScreen() const override;
    // The primary screen's width: the bar never reaches past either of its ends.
    double maximumLength() const override;
    Subscription observeMaximumLength(std::function<void()> changed) override;
    // Called whenever the bar has been placed anew (it moved, grew, or went below a panel).
    void onPlaced(std::function<void()> placed) { placed_ = std::move(placed); }

    // The bar's top-level widget, for menus placed relative to it.
    QWidget* window() const;
    SurfaceWidget& surface() const { return *widget_; }

    // The defaults key holding the distance from the screen's right edge to the bar's.
    static std::string positionKey(const std::string& autosaveName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
    void screenChanged();
    // The core decides (strip/BarPlace.h, strip/BarDrag.h); these carry it out.
    double placedOffset() const;
    std::optional<double> panelBottom(const QRect& screen, double left, double right) const;
    void applyWindowProperties();
    bool dragEvent(QMouseEvent& event);
    void dragTo(double globalX);
    void endDrag(bool keep);

    UserDefaults& defaults_;
    std::function<double()> menuBarHeight_;
    std::unique_ptr<SurfaceWidget> widget_;
    std::unique_ptr<X11BarButton> button_;
    double length_ = 0;
    std::function<void()> roomChanged_;
    std::function<void()> placed_;
    double rightOffset_ = 0;  // preferred; placed as far as the screen allows
    std::string autosaveName_;
    std::optional<BarDrag> drag_;
    x11::DockWindow dock_;  // gone first: its moves and panel changes call into the bar
};

class X11BarFactory : public StatusBar {
public:
    // `icons` is the process's one raster cache.
    // `panels` is asked for when the first bar is made.
    X11BarFactory(const x11::Display& display, UserDefaults& defaults, Clock& clock, SharpIcons& icons, X11EventMonitor& events,
                  std::function<double()> menuBarHeight, std::function<x11::TopStruts&()> panels)
        : display_(display),
          defaults_(defaults),
          clock_(clock),
          icons_(icons),
          events_(events),
          menuBarHeight_(std::move(menuBarHeight)),
          panels_(std::move(panels)) {}
    std::unique_ptr<StatusItem> statusItemWithLength(double length) override;
    // Makes the next item's bar now, so that start-up can pay for it in a turn of its own; that
    // item then takes it.
    void prepareItem();

    // The most recent item's bar window, or null.
    QWidget* barWindow() const;
    // What that bar shows, and where; `painted` is called whenever any bar painted.
    std::optional<ShownPixels> barPixels() const;
    void onBarPainted(std::function<void()> painted) { painted_ = std::move(painted); }
    // The bars' colours from now on: the background (Window), marks and separators (WindowText),
    // the frontmost app's mark (Highlight).
    void setPalette(const QPalette& palette);
    // `placed` is called whenever a bar has been placed anew.
    void onPlaced(std::function<void()> placed) { placed_ = std::move(placed); }

private:
    const x11::Display& display_;  // outlives this
    UserDefaults& defaults_;
    Clock& clock_;
    SharpIcons& icons_;
    X11EventMonitor& events_;
    std::function<double()> menuBarHeight_;
    std::function<x11::TopStruts&()> panels_;
    std::function<void()> painted_;
    std::function<void()> placed_;
    QPointer<SurfaceWidget> last_;
    std::optional<QPalette> palette_;
    std::unique_ptr<X11Bar> prepared_;
};

}  // namespace orrinet

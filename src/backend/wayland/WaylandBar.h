#pragma once
// The bar on Wayland (the core's status item): a layer surface on the compositor's top layer,
// anchored to the primary output's top right, as tall as the menu bar and as wide as the item's
// length. It keeps out of the panels' exclusive zones, so the compositor puts it right below a
// top panel; it reserves nothing itself. Qt delivers the pointer over it; the Ctrl-drag moves it
// along the top edge as on X11, and keeps the place under the autosave name.
//
// Coordinates are the output's, in points, as QScreen gives them: the compositor tells no client
// where its surfaces are, so the bar's place is where the core's barFrame puts it, with the
// panels' reservation measured by WaylandScreens.

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backend/qt/SurfaceWidget.h"
#include "backend/wayland/LayerSurface.h"
#include "platform/StatusBar.h"
#include "platform/UserDefaults.h"
#include "strip/BarDrag.h"

class QMouseEvent;

namespace orrinet {

class SharpIcons;
class WaylandScreens;
class WaylandBar;

class WaylandBarButton : public StatusButton {
public:
    explicit WaylandBarButton(WaylandBar& bar) : bar_(bar) {}
    Rect bounds() const override;
    bool hasWindow() const override { return true; }
    std::optional<Rect> screenRect() const override;
    void host(std::shared_ptr<SurfaceContent> content, std::shared_ptr<PointerEventSink> events) override;
    void setAcceptsMouseMovedEvents(bool accepts) override;
    void setAccessibleParts(std::shared_ptr<AccessibleParts> parts) override;
    void takeKeyboard(std::function<void(const KeyPress&)> keys) override;
    void releaseKeyboard() override;
    // Qt takes drops on Wayland through the compositor's data device, as on X11 over XDND.
    void setDropTarget(std::shared_ptr<DropTarget> target) override;

private:
    WaylandBar& bar_;
};

class WaylandBar : public QObject, public StatusItem {
public:
    WaylandBar(wayland::Connection& connection, UserDefaults& defaults, Clock& clock, SharpIcons& icons,
               WaylandScreens& screens);
    ~WaylandBar() override;

    void setAutosaveName(const std::string& name) override;
    void setLength(double length) override;
    StatusButton* button() override { return button_.get(); }
    // A layer surface on the top layer is always above windows; only a full-screen one hides it,
    // which no client can tell.
    bool isShownOnScreen() const override { return widget_->isVisible(); }
    double maximumLength() const override;
    Subscription observeMaximumLength(std::function<void()> changed) override;
    // `placed` runs after every placement, shown or hidden.
    void onPlaced(std::function<void()> placed) { placed_ = std::move(placed); }
    // Placed again, at the length it has: the panels above it changed.
    void replace() { place(); }

    QWidget* window() const { return widget_.get(); }
    SurfaceWidget& surface() const { return *widget_; }
    // The bar's layer surface while shown, for popups placed on it; null otherwise.
    zwlr_layer_surface_v1* layer() const { return layer_ ? layer_->get() : nullptr; }
    // The bar's frame on the output, in points (y down), while shown.
    std::optional<QRect> frame() const;
    // Where the bar's pointer events go, for the leave it reports itself.
    void setSink(std::shared_ptr<PointerEventSink> sink) { sink_ = std::move(sink); }
    // The keyboard goes to the bar (the compositor's focus) until given back.
    void setTakesKeyboard(bool takes);
    // While a menu of the bar is open, the bar asks for the keyboard too: the compositor gives a
    // popup's grab the keyboard only where its parent may have it.
    void setMenuOpen(bool open);

    static std::string positionKey(const std::string& autosaveName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
    void hideBar();
    double placedOffset() const;
    bool dragEvent(QMouseEvent& event);
    void dragTo(double globalX);
    void endDrag(bool keep);
    bool left();

    wayland::Connection& connection_;
    UserDefaults& defaults_;
    WaylandScreens& screens_;
    std::unique_ptr<SurfaceWidget> widget_;
    std::unique_ptr<WaylandBarButton> button_;
    std::unique_ptr<wayland::LayerSurface> layer_;  // while shown
    double length_ = 0;
    std::function<void()> roomChanged_;
    std::function<void()> placed_;
    double rightOffset_ = 0;
    std::string autosaveName_;
    std::optional<BarDrag> drag_;
    std::shared_ptr<PointerEventSink> sink_;
    std::optional<QPointF> lastInside_;  // the pointer's latest place over the bar
    bool keyboardTaken_ = false;
    bool menuOpen_ = false;
};

class WaylandBarFactory : public StatusBar {
public:
    WaylandBarFactory(wayland::Connection& connection, UserDefaults& defaults, Clock& clock, SharpIcons& icons,
                      WaylandScreens& screens)
        : connection_(connection), defaults_(defaults), clock_(clock), icons_(icons), screens_(screens) {}
    std::unique_ptr<StatusItem> statusItemWithLength(double length) override;

    // The most recent item's bar, or null.
    WaylandBar* bar() const { return last_.data(); }

private:
    wayland::Connection& connection_;
    UserDefaults& defaults_;
    Clock& clock_;
    SharpIcons& icons_;
    WaylandScreens& screens_;
    QPointer<WaylandBar> last_;
};

}  // namespace orrinet

// Connects the controller once: at construction its pieces to each other, the flat strip in the
// status item's button with the pointer callbacks and the catalogue and settings subscriptions; a
// turn later the overlay with the floating strip, the global pointer monitor and the debounced
// activation handler. Everything installed here holds the controller weakly and does nothing once
// it is gone.

#include <chrono>
#include <memory>

#include "app/HoverBridge.h"
#include "app/StatusStrip.h"
#include "app/StripDrops.h"
#include "app/StripParts.h"
#include "platform/Debouncer.h"
#include "strip/StatusStripView.h"

namespace orrinet {

namespace {

constexpr auto activationQuietTime = std::chrono::milliseconds(400);

// A callback that does `act` to the controller while it exists, and nothing once it is gone.
template <typename... Args, typename Act>
std::function<void(Args...)> onStrip(std::weak_ptr<StatusStrip> weak, Act act) {
    return [weak = std::move(weak), act](Args... args) {
        if (auto s = weak.lock()) act(*s, args...);
    };
}

}  // namespace

// The pieces ask each other through the controller, which they hold weakly.
void StatusStrip::makePieces(Path downloadsFolder) {
    std::weak_ptr<StatusStrip> weak = shared_from_this();
    // Only a live controller's pieces ask for the slots.
    auto slots = [weak]() -> const SlotLayout& { return weak.lock()->currentSlots(); };
    auto openSettings = onStrip(weak, [](StatusStrip& s) { s.openSettings(); });
    auto focusStrip = onStrip(weak, [](StatusStrip& s) { s.keyboard_->focusStrip(); });

    activation_ = std::make_shared<StripActivation>(
        platform_, *dock_, *launches_, press_, drag_,
        StripActivation::Links{slots, openSettings,
                               onStrip<Point>(weak, [](StatusStrip& s, Point at) { s.menus_->showDownloadsMenu(at); }),
                               onStrip<Point>(weak, [](StatusStrip& s, Point at) { s.menus_->showOverflowMenu(at); }),
                               focusStrip});
    menus_ = std::make_shared<StripMenus>(
        platform_, dock_, *item_, std::move(downloadsFolder), downloadsIcon_,
        StripMenus::Links{slots,
                          onStrip<const DockApp&>(weak, [](StatusStrip& s, const DockApp& app) { s.activation_->openApp(app); }),
                          focusStrip, openSettings,
                          onStrip<std::uint64_t, bool>(weak, [](StatusStrip& s, std::uint64_t n, bool opened) {
                              s.keyboard_->menuClosed(n, opened);
                          })});
    keyboard_ = std::make_shared<KeyboardAccess>(
        *item_, hover_,
        KeyboardAccess::Links{
            slots,
            onStrip<const Slot&, Point>(weak, [](StatusStrip& s, const Slot& slot, Point at) { s.activation_->activate(slot, at); }),
            onStrip<Point>(weak, [](StatusStrip& s, Point at) { s.menus_->showContextMenu(at); }),
            [weak]() -> std::uint64_t {
                auto s = weak.lock();
                return s ? s->menus_->requests() : 0;
            },
            slotName});
}

// Stage A: the flat strip fills the button; the bridge feeds the hover, the press and the menu;
// assistive technologies find its slots as the button's parts.
void StatusStrip::hostFlatStrip(StatusButton& button) {
    std::weak_ptr<StatusStrip> weak = shared_from_this();
    auto view = std::make_shared<StatusStripView>(weak, dock_, settings_, false);
    auto bridge = std::make_shared<HoverBridge>();
    bridge->onMove = [weak](double x) {
        auto s = weak.lock();
        if (!s) return;
        // A slot dragged off the strip no longer magnifies what it left; brought back, it does.
        const auto& drag = *s->drag_.current();
        if (drag && dropFor(*drag, *s->dock_->apps, s->currentSlots().metrics).kind == DragDrop::Kind::unpin)
            s->hover_.pointerLeft({x, drag->pointer.y});
        else
            s->hover_.pointerMoved(x);
    };
    bridge->onHover = [weak](bool inside, Point location) {
        if (inside) return;
        if (auto s = weak.lock()) s->hover_.pointerLeft(location);
    };
    bridge->onRightClick = [weak](Point location) {
        if (auto s = weak.lock()) s->menus_->showContextMenu(location);
    };
    // Left presses, moves and releases belong to the slots.
    bridge->base = [weak](const PointerEvent& event) {
        if (auto s = weak.lock()) s->activation_->pointerOverStrip(event);
    };
    button.host(view, bridge);
    button.setAccessibleParts(std::make_shared<StripParts>(weak));
    // Only a live controller's drop target is asked for the slots: the button holds it, the
    // controller the button.
    button.setDropTarget(std::make_shared<StripDrops>(platform_, *dock_, hover_, *launches_, dropHover_,
                                                      [weak]() -> const SlotLayout& { return weak.lock()->currentSlots(); }));
    if (button.hasWindow()) button.setAcceptsMouseMovedEvents(true);
}

// Stage B: the length follows the settings and both lists; launch marks end when apps run.
void StatusStrip::subscribeToModels() {
    std::weak_ptr<StatusStrip> weak = shared_from_this();
    MainQueue& queue = platform_.queue;

    settings_->onChange = [weak] {
        if (auto s = weak.lock()) s->updateLength();
    };

    // Merged: every assignment of either list (and the current pair, now) gives one run on a
    // later turn, when the assignment has been stored and the models read their new values.
    auto lengthLater = [weak, &queue] {
        queue.post([weak] {
            if (auto s = weak.lock()) s->updateLength();
        });
    };
    auto apps = std::make_shared<Subscription>(dock_->apps.subscribe([lengthLater](const auto&) { lengthLater(); }));
    auto others = std::make_shared<Subscription>(
        dock_->runningOthers.subscribe([lengthLater](const auto&) { lengthLater(); }));
    cancellables_.emplace_back([apps, others] {
        apps->reset();
        others->reset();
    });
    lengthLater();
    // A resized screen gives the strip more or less room.
    cancellables_.push_back(item_->observeMaximumLength([weak] {
        if (auto s = weak.lock()) s->updateLength();
    }));

    updateLength();

    // Untouched (and so not announced) unless something launching is now running.
    cancellables_.push_back(dock_->running.subscribe([marks = std::weak_ptr<LaunchMarks>(launches_)](const auto& running) {
        if (auto m = marks.lock()) m->endRunning(running);
    }));

    // Apps' badges: told by the apps; gone when an app quits (told before the new list is stored).
    cancellables_.push_back(dock_->running.subscribe([weak](const auto& running) {
        if (auto s = weak.lock()) s->badges_.runningChanged(*s->dock_->running, running);
    }));
    // A window's urgency hint changes what the workspace says of its app.
    const auto attention = [weak] {
        auto s = weak.lock();
        if (!s) return;
        std::set<std::string> asking;
        for (const auto& app : s->platform_.workspace.runningApplications())
            if (app.asksAttention && app.bundleIdentifier) asking.insert(*app.bundleIdentifier);
        s->badges_.setAttention(std::move(asking));
    };
    for (auto n : {WorkspaceNotification::didLaunchApplication, WorkspaceNotification::didTerminateApplication})
        cancellables_.push_back(platform_.workspace.addObserver(n, attention));
    if (platform_.launcherEntries)
        cancellables_.push_back(platform_.launcherEntries->observe(
            [weak](const LauncherEntryUpdate& update) {
                if (auto s = weak.lock()) s->badges_.update(update);
            },
            [weak](const std::string& sender) {
                if (auto s = weak.lock()) s->badges_.senderLeft(sender);
            }));
}

// Stage C: the overlay, the top-edge monitor and the activation handler.
void StatusStrip::installOverlayAndMonitors() {
    if (!item_->button()) return;
    std::weak_ptr<StatusStrip> weak = shared_from_this();

    // 1 x 1 at the origin until the first hover places it.
    overlay_ = platform_.panels.makeOverlayPanel(Rect{0, 0, 1, 1});
    overlay_->setContent(std::make_shared<StatusStripView>(weak, dock_, settings_, true));
    overlay_->orderFrontRegardless();
    // The hover decides where the overlay goes and whether it shows; here it is done.
    cancellables_.push_back(hover_.overlay().subscribe([panel = overlay_.get()](const OverlayOrder& order) {
        if (order.frame) panel->setFrame(*order.frame, true);
        if (!order.shown) panel->orderOut();
        else if (!panel->isVisible()) panel->orderFrontRegardless();
    }));

    // An empty token means no monitor: hovering through the strip's own view still works.
    edgeMonitor_ = platform_.events.addGlobalMouseMovedMonitor([weak](Point p) {
        if (auto s = weak.lock()) s->hover_.edgeMoved(p);
    });

    auto debouncer = std::make_shared<Debouncer>(platform_.queue, activationQuietTime, [weak] {
        if (auto s = weak.lock()) s->hover_.applicationActivated();
    });
    cancellables_.push_back(platform_.workspace.addObserver(WorkspaceNotification::didActivateApplication,
                                                           [debouncer] { debouncer->trigger(); }));
}

void StatusStrip::setupStrip() {
    StatusButton* button = item_->button();
    if (!button) return;
    hostFlatStrip(*button);
    subscribeToModels();
}

}  // namespace orrinet

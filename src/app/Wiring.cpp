// Connects the controller once, at construction: the flat strip in the status item's button
// with the pointer callbacks, the catalogue and settings subscriptions, then the overlay with
// the floating strip, the global pointer monitor and the debounced activation handler.
// Everything installed here holds the controller weakly and does nothing once it is gone.

#include <algorithm>
#include <chrono>
#include <memory>

#include "app/HoverBridge.h"
#include "app/StatusStrip.h"
#include "platform/Debouncer.h"
#include "strip/StatusStripView.h"

namespace orrinet {

namespace {

constexpr auto activationQuietTime = std::chrono::milliseconds(400);

// Stage A: the flat strip fills the button; the bridge feeds the hover logic and the menu.
void hostFlatStrip(const std::shared_ptr<StatusStrip>& strip, StatusButton& button) {
    std::weak_ptr<StatusStrip> weak = strip;
    auto view = std::make_shared<StatusStripView>(weak, strip->dock, strip->settings, false);
    auto bridge = std::make_shared<HoverBridge>();
    bridge->onMove = [weak](double x) {
        if (auto s = weak.lock()) s->pointerMoved(x);
    };
    bridge->onHover = [weak](bool inside) {
        if (inside) return;
        if (auto s = weak.lock()) s->pointerLeft();
    };
    bridge->onRightClick = [weak] {
        auto s = weak.lock();
        if (!s) return;
        StatusButton* b = s->item->button();
        if (!b) return;
        if (auto p = b->convertFromScreen(s->platform().events.mouseLocation())) s->showContextMenu(p->x);
    };
    // Left presses and releases belong to the slots.
    std::weak_ptr<StatusStripView> weakView = view;
    bridge->base = [weakView](const PointerEvent& event) {
        if (auto v = weakView.lock()) v->handlePointer(event);
    };
    button.host(view, bridge);
    if (button.hasWindow()) button.setAcceptsMouseMovedEvents(true);
}

// Stage B: the length follows the settings and both lists; launch marks end when apps run.
void subscribeToModels(const std::shared_ptr<StatusStrip>& strip) {
    std::weak_ptr<StatusStrip> weak = strip;
    MainQueue& queue = strip->platform().queue;

    strip->settings->onChange = [weak] {
        if (auto s = weak.lock()) s->updateLength();
    };

    // Merged: every assignment of either list (and the current pair, now) gives one run on a
    // later turn, when the assignment has been stored and the models read their new values.
    auto lengthLater = [weak, &queue] {
        queue.post([weak] {
            if (auto s = weak.lock()) s->updateLength();
        });
    };
    auto apps = std::make_shared<Subscription>(strip->dock->apps.subscribe([lengthLater](const auto&) { lengthLater(); }));
    auto others = std::make_shared<Subscription>(
        strip->dock->runningOthers.subscribe([lengthLater](const auto&) { lengthLater(); }));
    strip->cancellables.emplace_back([apps, others] {
        apps->reset();
        others->reset();
    });
    lengthLater();

    strip->updateLength();

    strip->cancellables.push_back(strip->dock->running.subscribe([weak](const std::set<std::string>& running) {
        auto s = weak.lock();
        if (!s) return;
        const auto& launching = *s->launching;
        const bool overlap = std::any_of(launching.begin(), launching.end(),
                                         [&](const std::string& id) { return running.contains(id); });
        // Untouched (and so not announced) unless something launching is now running.
        if (!overlap) return;
        s->launching.modify([&](std::set<std::string>& ids) {
            for (const auto& id : running) ids.erase(id);
        });
    }));
}

// Stage C: the overlay, the top-edge monitor and the activation handler.
void installOverlayAndMonitors(const std::shared_ptr<StatusStrip>& strip) {
    std::weak_ptr<StatusStrip> weak = strip;
    const Platform& platform = strip->platform();

    // 1 x 1 at the origin until the first hover places it.
    auto overlay = platform.panels.makeOverlayPanel(Rect{0, 0, 1, 1});
    overlay->setContent(std::make_shared<StatusStripView>(weak, strip->dock, strip->settings, true));
    overlay->orderFrontRegardless();
    strip->overlay = std::move(overlay);

    // An empty token means no monitor: hovering through the strip's own view still works.
    strip->edgeMonitor = platform.events.addGlobalMouseMovedMonitor([weak] {
        if (auto s = weak.lock()) s->edgeMouseMoved();
    });

    auto debouncer = std::make_shared<Debouncer>(platform.queue, activationQuietTime, [weak] {
        if (auto s = weak.lock()) s->applicationActivated();
    });
    strip->cancellables.push_back(platform.workspace.addObserver(WorkspaceNotification::didActivateApplication,
                                                                 [debouncer] { debouncer->trigger(); }));
}

}  // namespace

void StatusStrip::setupStrip() {
    StatusButton* button = item->button();
    if (!button) return;
    auto self = shared_from_this();
    hostFlatStrip(self, *button);
    subscribeToModels(self);
    installOverlayAndMonitors(self);
}

}  // namespace orrinet

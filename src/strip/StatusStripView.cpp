#include "strip/StatusStripView.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "strip/Magnification.h"
#include "strip/OverlayFrame.h"

namespace orrinet {

namespace {

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

Rect scaledAbout(const Rect& r, Point pivot, double k) {
    return {pivot.x + (r.x - pivot.x) * k, pivot.y + (r.y - pivot.y) * k, r.width * k, r.height * k};
}

// Animates towards a new target with `spring`, or jumps there when the change has no animation.
void follow(SpringValue& value, double target, const std::optional<Spring>& spring, TimePoint now) {
    if (target == value.target()) return;
    if (spring) value.retarget(target, *spring, now);
    else value.snap(target);
}

std::vector<std::string> identifiers(const std::vector<DockApp>& pinned, const std::vector<DockApp>& running) {
    std::vector<std::string> ids;
    ids.reserve(pinned.size() + running.size());
    for (const auto& a : pinned) ids.push_back(a.id);
    for (const auto& a : running) ids.push_back(a.id);
    return ids;
}

}  // namespace

StatusStripView::StatusStripView(std::weak_ptr<const StripHost> host, std::shared_ptr<DockModel> dock,
                                 std::shared_ptr<StripSettings> settings, bool floating)
    : host_(std::move(host)), dock_(std::move(dock)), settings_(std::move(settings)), floating_(floating) {
    // The tokens die with the view, so the observers never outlive it.
    const auto changed = [this](const auto&) { invalidate(); };
    if (auto owner = host_.lock()) {
        // The flat copy never magnifies: a pointer move must not repaint the bar, unless it moves
        // the focus ring between the bar and the overlay.
        if (floating_) {
            subscriptions_.push_back(owner->hover().mouseX().subscribe(changed));
        } else {
            // Judged by the position handed over: the hover still holds the one it leaves.
            subscriptions_.push_back(owner->hover().mouseX().subscribe([this](const std::optional<double>& x) {
                auto strip = host_.lock();
                if (strip && overlayMagnifiesFocus(*strip, x) != ringUnderOverlay_) invalidate();
            }));
        }
        subscriptions_.push_back(owner->hover().barHeightOnScreen().subscribe(changed));
        subscriptions_.push_back(owner->launches().ids().subscribe(changed));
        subscriptions_.push_back(owner->press().current().subscribe(changed));
        subscriptions_.push_back(owner->drag().current().subscribe(changed));
        subscriptions_.push_back(owner->dropHover().subscribe(changed));
        subscriptions_.push_back(owner->keyboardFocus().subscribe(changed));
        subscriptions_.push_back(owner->badges().shown().subscribe(changed));
    }
    subscriptions_.push_back(dock_->apps.subscribe(changed));
    subscriptions_.push_back(dock_->running.subscribe(changed));
    subscriptions_.push_back(dock_->runningOthers.subscribe(changed));
    subscriptions_.push_back(dock_->frontmost.subscribe(changed));
    subscriptions_.push_back(settings_->iconSize().subscribe(changed));
    subscriptions_.push_back(settings_->spacing().subscribe(changed));
    subscriptions_.push_back(settings_->magnification().subscribe(changed));
    subscriptions_.push_back(settings_->showDownloads().subscribe(changed));
}

void StatusStripView::setInvalidate(std::function<void()> invalidate) { invalidate_ = std::move(invalidate); }

void StatusStripView::invalidate() const {
    if (invalidate_) invalidate_();
}

bool StatusStripView::overlayMagnifiesFocus(const StripHost& host, std::optional<double> mouseX) const {
    const auto& focus = *host.keyboardFocus();
    if (floating_ || !focus || *focus >= layout_.slots.size()) return false;
    const Slot& slot = layout_.slots[*focus];
    if (slot.kind == Kind::add) return false;
    const StatusIcon magnified{.scale = iconScale(slot.centre, mouseX, *settings_->magnification(),
                                                  layout_.metrics.iconSize, layout_.metrics.spacing, true)};
    return magnified.magnified();
}

StatusIcon StatusStripView::iconFor(const StripHost& host, const Slot& slot) const {
    // The laid-out size: icons shrink when the screen is too narrow for them all.
    const double s = layout_.metrics.iconSize;
    const auto scale = [&] {
        return iconScale(slot.centre, *host.hover().mouseX(), *settings_->magnification(), s, layout_.metrics.spacing,
                         floating_);
    };
    StatusIcon icon{.size = s, .onlyWhenMagnified = floating_};
    // The add button's press shows in the flat copy only. Files held over a slot that takes them
    // press it, as a click would.
    const auto& drop = *host.dropHover();
    icon.isPressed = (host.press().looksPressed(slot.id) && (!floating_ || slot.kind != Kind::add)) ||
                     (drop && drop->target && slot.kind == Kind::app && *drop->target == slot.app->id);
    switch (slot.kind) {
        case Kind::add: break;
        case Kind::app: {
            const std::string& id = slot.app->id;
            icon.icon = slot.app->icon;
            icon.isRunning = dock_->running->contains(id);
            icon.isActive = *dock_->frontmost == id;
            icon.isLaunching = host.launches().ids()->contains(id);
            icon.scale = scale();
            break;
        }
        case Kind::downloads:
            icon.icon = host.downloadsIcon();
            icon.scale = scale();
            break;
        case Kind::overflow:
            icon.icon = host.overflowIcon();
            icon.scale = scale();
            break;
    }
    return icon;
}

void StatusStripView::updateSlot(SlotState& state, Kind kind, const StatusIcon& icon, double centre,
                                 const Changes& changes, bool isNew, TimePoint now) {
    const bool look = icon.isPressed;
    state.kind = kind;
    state.icon = icon.icon;
    state.isLaunching = icon.isLaunching;
    state.isPressed = look;
    state.isActive = icon.isActive;
    if (isNew) {
        state.centre.snap(centre);
        state.scale.snap(icon.scale);
        state.visible.snap(icon.labelOpacity());
        state.press.snap(look ? 1 : 0);
        state.markWidth.snap(icon.markWidth());
        state.markOpacity.snap(icon.markOpacity());
        state.pulse.show(icon.isLaunching, now);
        // Slots present at the first render are simply there; later application slots grow in.
        state.appear.snap(rendered_ && kind == Kind::app ? 0 : 1);
        state.appear.retarget(1, slotsSpring, now);
        return;
    }
    follow(state.centre, centre, changes.move, now);
    follow(state.scale, icon.scale, changes.scale, now);
    follow(state.visible, icon.labelOpacity(), changes.scale, now);
    follow(state.press, look ? 1 : 0, PressStyle::lookSpring, now);
    state.markWidth.retarget(icon.markWidth(), Curve::easeOut, StatusIcon::markChange, now);
    state.markOpacity.retarget(icon.markOpacity(), Curve::easeOut, StatusIcon::markChange, now);
    state.pulse.update(icon.isLaunching, now);
}

DisplayList StatusStripView::displayList(TimePoint now) {
    auto host = host_.lock();
    if (!host) return {};
    const double m = *settings_->magnification();
    const auto& mouseX = *host->hover().mouseX();
    const double bar = *host->hover().barHeightOnScreen();
    // The bar's left end inside the overlay's frame (see OverlayFrame.h).
    const double originX = floating_ ? overlayReach(*settings_->iconSize()) : 0;
    const SlotMetrics metrics = SlotMetrics::of(*settings_, bar, host->maximumLength());
    layoutSlots(*dock_->apps, *dock_->runningOthers, metrics, layout_);
    // While a slot is dragged the others make room where it would land: the strip shows the lists
    // as a release would leave them, the dragged icon under the pointer.
    const auto& drag = *host->drag().current();
    dragPreview_.reset();
    if (drag) {
        dragPreview_ = previewOf(*drag, dropFor(*drag, *dock_->apps, layout_.metrics), *dock_->apps, *dock_->runningOthers);
        layoutSlots(dragPreview_->pinned, dragPreview_->running, metrics, layout_);
    }
    const auto& pinned = dragPreview_ ? dragPreview_->pinned : *dock_->apps;
    const auto& running = dragPreview_ ? dragPreview_->running : *dock_->runningOthers;
    const double s = layout_.metrics.iconSize;
    const double g = layout_.metrics.spacing;
    const double top = (bar - s) / 2;

    // Which animation a change takes depends on what changed since the last render. The dragged
    // slot, let go, glides from the pointer to its place.
    auto ids = identifiers(pinned, running);
    const bool idsChanged = (rendered_ && ids != lastIDs_) || (lastDragged_ && !drag);
    const bool mouseChanged = rendered_ && mouseX != lastMouseX_;
    lastDragged_ = drag ? std::optional<std::string>(drag->id) : std::nullopt;
    const Changes changes{idsChanged ? std::optional(slotsSpring) : std::nullopt,
                          mouseChanged ? std::optional(magnificationSpring)
                                       : idsChanged ? std::optional(slotsSpring) : std::nullopt};
    lastIDs_ = std::move(ids);
    lastMouseX_ = mouseX;
    // The magnified copy wears the ring; the bar's own would show through its icon's clear corners.
    ringUnderOverlay_ = overlayMagnifiesFocus(*host, mouseX);

    const auto& drop = *host->dropHover();
    const auto& wanted = layout_.slots;
    std::unordered_set<std::string_view> wantedIDs;
    for (const auto& t : wanted) wantedIDs.insert(t.id);
    const auto isWanted = [&](const std::string& id) { return wantedIDs.contains(id); };
    // Application slots that left fade out where they were; anything else goes at once.
    for (auto it = slots_.begin(); it != slots_.end();) {
        auto& [id, state] = *it;
        if (isWanted(id) || (drag && id == drag->id)) {
            ++it;
        } else if (state.kind == Kind::app) {
            if (!state.removing) {
                state.removing = true;
                state.appear.retarget(0, slotsSpring, now);
                removing_.push_back(id);
            }
            ++it;
        } else {
            it = slots_.erase(it);
        }
    }

    DisplayList list;
    list.records.reserve(2 * wanted.size() + removing_.size() + 2);

    const auto separator = [&](Separator& sep, double centre) {
        sep.centre.settle(now);
        if (!sep.shown) sep.centre.snap(centre);
        else follow(sep.centre, centre, changes.move, now);
        sep.shown = true;
        const double h = 0.7 * s;
        list.records.push_back(SeparatorRecord{
            {{originX + sep.centre.value(now) - 0.5, (bar - h) / 2, 1, h}, floating_ ? 0 : separatorOpacity, 0}});
    };
    int group = 0;
    for (const auto& target : wanted) {
        if (target.group != group) {
            group = target.group;
            if (group == 1) separator(runningSeparator_, target.centre - s / 2 - g - 0.5);
            if (group == 2) separator(downloadsSeparator_, target.centre - s / 2 - g - 0.5);
        }
        auto it = slots_.find(target.id);
        const bool isNew = it == slots_.end();
        if (isNew) it = slots_.try_emplace(std::string(target.id)).first;
        SlotState& state = it->second;
        state.settle(now);
        const StatusIcon icon = iconFor(*host, target);
        if (state.removing) {  // back before it had faded out: shown again
            state.removing = false;
            std::erase(removing_, target.id);
            state.appear.retarget(1, slotsSpring, now);
            state.pulse.show(icon.isLaunching, now);
        }
        updateSlot(state, target.kind, icon, target.centre, changes, isNew, now);
        // While files are dragged over the strip, the slots that would not take them fade back.
        const bool dim = drop && !(target.kind == Kind::app && drop->accepting.contains(target.app->id));
        if (isNew) state.dim.snap(dim ? 1 : 0);
        else if (dim || state.dim.target() != 0) follow(state.dim, dim ? 1 : 0, PressStyle::lookSpring, now);
        if (drag && target.id == drag->id) state.centre.snap(drag->centre());
        const auto& badges = *host->badges().shown();
        const auto badge = target.kind == Kind::app ? badges.find(target.id) : badges.end();
        state.badge = badge != badges.end() ? badge->second : AppBadge{};
        if (target.kind == Kind::add) {
            const auto look = PressStyle::lookAt(state.press.value(now));
            const Rect symbol{originX + target.centre - 0.4 * s, top + 0.1 * s, 0.8 * s, 0.8 * s};
            list.records.push_back(AddButtonRecord{scaledAbout(symbol, {symbol.midX(), symbol.midY()}, look.scale),
                                                   floating_ ? 0.0 : 1.0, look.brightness});
        } else {
            SlotRecord record = slotRecord(it->first, state, originX, s, m, top, now);
            record.focused = *host->keyboardFocus() == static_cast<std::size_t>(&target - wanted.data()) &&
                             !ringUnderOverlay_;
            list.records.push_back(std::move(record));
        }
    }
    runningSeparator_.shown = std::any_of(wanted.begin(), wanted.end(), [](const Slot& t) { return t.group == 1; });
    downloadsSeparator_.shown = std::any_of(wanted.begin(), wanted.end(), [](const Slot& t) { return t.group == 2; });

    // Dragged off the strip: drawn faded under the pointer, where a release leaves it.
    if (dragPreview_ && dragPreview_->detached) {
        if (auto it = slots_.find(drag->id); it != slots_.end() && !it->second.removing) {
            it->second.settle(now);
            it->second.centre.snap(drag->centre());
            SlotRecord record = slotRecord(it->first, it->second, originX, s, m, top, now);
            record.iconOpacity *= detachedOpacity;
            record.mark.opacity = 0;
            list.records.push_back(std::move(record));
        }
    }

    for (auto it = removing_.begin(); it != removing_.end();) {
        const SlotState& state = slots_.at(*it);
        if (!state.appear.isAnimating(now)) {
            slots_.erase(*it);
            it = removing_.erase(it);
            continue;
        }
        list.records.push_back(slotRecord(*it, state, originX, s, m, top, now));
        ++it;
    }
    if (floating_) addCovers(list, originX, g, bar, now);
    rendered_ = true;
    return list;
}

// Under every slot the overlay shows: its column of the bar, where the bar draws its icon, mark and
// their edges, kept off the neighbours' icons.
void StatusStripView::addCovers(DisplayList& list, double originX, double g, double bar, TimePoint now) const {
    const double s = layout_.metrics.iconSize;
    const double pad = std::min(1.0, g / 2);
    std::vector<DisplayRecord> covers;
    for (const auto& record : list.records) {
        const auto* slot = std::get_if<SlotRecord>(&record);
        if (!slot) continue;
        const SlotState& state = slots_.at(slot->id);
        const double shown = clamp01(state.visible.value(now)) * clamp01(state.appear.value(now));
        if (shown <= 0) continue;
        covers.push_back(CoverRecord{{originX + slot->centerX - s / 2 - pad, 0, s + 2 * pad, bar}, shown});
    }
    list.records.insert(list.records.begin(), covers.begin(), covers.end());
}

SlotRecord StatusStripView::slotRecord(const std::string& id, const SlotState& state, double originX, double s, double m,
                                       double top, TimePoint now) const {
    const double centre = state.centre.value(now);
    const double scale = state.scale.value(now);
    const double appear = clamp01(state.appear.value(now));
    const auto look = PressStyle::lookAt(state.press.value(now));
    // Press look and insertion both scale the whole label about the slot's centre.
    const double k = look.scale * (insertedScale + (1 - insertedScale) * appear);
    const Rect base{originX + centre - s / 2, top, s, s};
    const Point pivot{base.midX(), base.midY()};
    const double label = clamp01(state.visible.value(now)) * appear *
                         (1 - (1 - refusingOpacity) * clamp01(state.dim.value(now)));

    SlotRecord r;
    r.kind = state.kind == Kind::downloads ? SlotRecord::Kind::downloads : SlotRecord::Kind::app;
    r.id = id;
    r.centerX = centre;
    r.scale = scale;
    r.isLaunching = state.isLaunching;
    r.pressed = state.isPressed;
    r.icon = state.icon;
    r.iconFrame = scaledAbout(StatusIcon::iconFrame(base, s, scale), pivot, k);
    r.iconOpacity = label * clamp01(state.pulse.opacity(now));
    r.brightness = look.brightness;
    r.sharp = !floating_;
    // The overlay draws from one raster large enough for the strongest magnification.
    r.rasterPoints = floating_ ? s * std::max(2.0, 1 + m) : s;
    r.mark = {scaledAbout(StatusIcon::markFrame(base, s, scale, state.markWidth.value(now)), pivot, k),
              label * clamp01(state.markOpacity.value(now)), look.brightness, state.isActive};
    if (state.badge.progress)
        r.progress = {StatusIcon::progressFrame(r.iconFrame), *state.badge.progress, label};
    if (state.badge.count || state.badge.urgent) {
        r.badge.text = state.badge.count ? badgeText(*state.badge.count) : std::string();
        r.badge.frame = StatusIcon::badgeFrame(r.iconFrame, r.badge.text.size());
        r.badge.opacity = label;
    }
    return r;
}

bool StatusStripView::SlotState::isAnimating(TimePoint now) const {
    // A pulse nobody can see (the overlay's unmagnified icons) asks for no frames.
    const bool seen = visible.target() > 0 || visible.isAnimating(now);
    return centre.isAnimating(now) || scale.isAnimating(now) || visible.isAnimating(now) || dim.isAnimating(now) ||
           appear.isAnimating(now) || press.isAnimating(now) || markWidth.isAnimating(now) ||
           markOpacity.isAnimating(now) || (seen && pulse.isAnimating(now));
}

// Springs at rest stay so until retargeted: a sweep then solves only those still moving.
void StatusStripView::SlotState::settle(TimePoint now) {
    for (SpringValue* spring : {&centre, &scale, &visible, &appear, &press, &dim}) spring->settle(now);
}

bool StatusStripView::isAnimating(TimePoint now) const {
    return runningSeparator_.centre.isAnimating(now) || downloadsSeparator_.centre.isAnimating(now) ||
           std::any_of(slots_.begin(), slots_.end(), [&](const auto& e) { return e.second.isAnimating(now); });
}

}  // namespace orrinet

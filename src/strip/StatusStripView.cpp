#include "strip/StatusStripView.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "strip/Magnification.h"

namespace orrinet {

namespace {

const std::string addButtonKey;  // the add button has no identifier of its own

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

std::vector<std::string> identifiers(const DockModel& dock) {
    std::vector<std::string> ids;
    ids.reserve(dock.apps->size() + dock.runningOthers->size());
    for (const auto& a : *dock.apps) ids.push_back(a.id);
    for (const auto& a : *dock.runningOthers) ids.push_back(a.id);
    return ids;
}

}  // namespace

StatusStripView::StatusStripView(std::weak_ptr<StatusStrip> strip, std::shared_ptr<DockModel> dock,
                                 std::shared_ptr<StripSettings> settings, bool floating)
    : strip_(std::move(strip)), dock_(std::move(dock)), settings_(std::move(settings)), floating_(floating) {
    // The tokens die with the view, so the observers never outlive it.
    const auto changed = [this](const auto&) { invalidate(); };
    if (auto s = strip_.lock()) {
        // The flat copy never magnifies: a pointer move must not repaint the bar.
        if (floating_) subscriptions_.push_back(s->mouseX.subscribe(changed));
        subscriptions_.push_back(s->barHeightOnScreen.subscribe(changed));
        subscriptions_.push_back(s->launching.subscribe(changed));
        subscriptions_.push_back(s->pressedID.subscribe(changed));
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

double StatusStripView::iconScale(double centre) const {
    auto strip = strip_.lock();
    if (!strip) return 1;
    return orrinet::iconScale(centre, *strip->mouseX, *settings_->magnification(), *settings_->iconSize(),
                              *settings_->spacing(), floating_);
}

void StatusStripView::pressChanged(const std::string& id, bool pressed) {
    if (floating_) return;
    auto strip = strip_.lock();
    if (!strip) return;
    if (pressed) strip->pressedID = id;
    else if (*strip->pressedID == id) strip->pressedID = std::nullopt;
}

std::vector<StatusStripView::Target> StatusStripView::targets(const StatusStrip& strip) const {
    const double s = *settings_->iconSize();
    const auto& apps = *dock_->apps;
    const auto& others = *dock_->runningOthers;
    const auto& running = *dock_->running;
    const auto& frontmost = *dock_->frontmost;
    const auto& launching = *strip.launching;
    const auto& pressedID = *strip.pressedID;

    std::vector<Target> out;
    out.reserve(apps.size() + others.size() + 2);
    const auto slot = [&](Kind kind, int group, const std::string& id, double centre, Image icon, bool isRunning,
                          bool isActive, bool isLaunching) {
        out.push_back({kind, group, id, centre,
                       StatusIcon{.icon = std::move(icon),
                                  .size = s,
                                  .isRunning = isRunning,
                                  .isActive = isActive,
                                  .scale = kind == Kind::add ? 1 : iconScale(centre),
                                  .isLaunching = isLaunching,
                                  .isPressed = kind != Kind::add && pressedID == id,
                                  .onlyWhenMagnified = floating_}});
    };
    if (apps.empty()) slot(Kind::add, 0, addButtonKey, strip.slotCenterX(0, 0), Image(), false, false, false);
    for (std::size_t i = 0; i < apps.size(); ++i) {
        const auto& a = apps[i];
        slot(Kind::app, 0, a.id, strip.slotCenterX(static_cast<int>(i), 0), a.icon, running.contains(a.id),
             frontmost == a.id, launching.contains(a.id));
    }
    const int firstRunning = std::max<int>(1, static_cast<int>(apps.size()));
    for (std::size_t j = 0; j < others.size(); ++j) {
        const auto& a = others[j];
        slot(Kind::app, 1, a.id, strip.slotCenterX(firstRunning + static_cast<int>(j), 1), a.icon,
             running.contains(a.id), frontmost == a.id, launching.contains(a.id));
    }
    if (*settings_->showDownloads()) {
        slot(Kind::downloads, 2, StatusStrip::downloadsSlotID, strip.downloadsCenterX(), strip.downloadsIcon, false,
             false, false);
    }
    return out;
}

void StatusStripView::updateSlot(SlotState& state, const Target& target, const Changes& changes, bool isNew,
                                 TimePoint now) {
    const StatusIcon& icon = target.icon;
    const bool ownPress = tracking_ && tracking_->id == target.id && tracking_->inside;
    const bool look = icon.pressStyle().look(ownPress);
    state.kind = target.kind;
    state.icon = icon.icon;
    state.isLaunching = icon.isLaunching;
    state.isPressed = look;
    if (isNew) {
        state.centre.snap(target.centre);
        state.scale.snap(icon.scale);
        state.visible.snap(icon.labelOpacity());
        state.press.snap(look ? 1 : 0);
        state.markWidth.snap(icon.markWidth());
        state.markOpacity.snap(icon.markOpacity());
        state.pulse.show(icon.isLaunching, now);
        // Slots present at the first render are simply there; later application slots grow in.
        state.appear.snap(rendered_ && target.kind == Kind::app ? 0 : 1);
        state.appear.retarget(1, slotsSpring, now);
        return;
    }
    follow(state.centre, target.centre, changes.move, now);
    follow(state.scale, icon.scale, changes.scale, now);
    follow(state.visible, icon.labelOpacity(), changes.scale, now);
    follow(state.press, look ? 1 : 0, PressStyle::lookSpring, now);
    state.markWidth.retarget(icon.markWidth(), Curve::easeOut, StatusIcon::markChange, now);
    state.markOpacity.retarget(icon.markOpacity(), Curve::easeOut, StatusIcon::markChange, now);
    state.pulse.update(icon.isLaunching, now);
}

DisplayList StatusStripView::displayList(TimePoint now) {
    auto strip = strip_.lock();
    if (!strip) return {};
    const double s = *settings_->iconSize();
    const double g = *settings_->spacing();
    const double m = *settings_->magnification();
    const double bar = *strip->barHeightOnScreen;
    const double originX = floating_ ? s : 0;
    const double top = (bar - s) / 2;

    // Which animation a change takes depends on what changed since the last render.
    auto ids = identifiers(*dock_);
    const bool idsChanged = rendered_ && ids != lastIDs_;
    const bool mouseChanged = rendered_ && *strip->mouseX != lastMouseX_;
    const Changes changes{idsChanged ? std::optional(slotsSpring) : std::nullopt,
                          mouseChanged ? std::optional(magnificationSpring)
                                       : idsChanged ? std::optional(slotsSpring) : std::nullopt};
    lastIDs_ = std::move(ids);
    lastMouseX_ = *strip->mouseX;

    const auto wanted = targets(*strip);
    std::unordered_set<std::string_view> wantedIDs;
    for (const auto& t : wanted) wantedIDs.insert(t.id);
    const auto isWanted = [&](const std::string& id) { return wantedIDs.contains(id); };
    // Application slots that left fade out where they were; anything else goes at once.
    for (auto it = slots_.begin(); it != slots_.end();) {
        auto& [id, state] = *it;
        if (isWanted(id)) {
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
    list.records.reserve(wanted.size() + removing_.size() + 2);
    const auto separator = [&](Separator& sep, double centre) {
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
        auto [it, isNew] = slots_.try_emplace(target.id);
        SlotState& state = it->second;
        if (state.removing) {  // back before it had faded out: shown again
            state.removing = false;
            std::erase(removing_, target.id);
            state.appear.retarget(1, slotsSpring, now);
            state.pulse.show(target.icon.isLaunching, now);
        }
        updateSlot(state, target, changes, isNew, now);
        if (target.kind == Kind::add) {
            const auto look = PressStyle::lookAt(state.press.value(now));
            const Rect symbol{originX + target.centre - 0.4 * s, top + 0.1 * s, 0.8 * s, 0.8 * s};
            list.records.push_back(AddButtonRecord{scaledAbout(symbol, {symbol.midX(), symbol.midY()}, look.scale),
                                                   floating_ ? 0.0 : 1.0, look.brightness});
        } else {
            list.records.push_back(slotRecord(target.id, state, s, m, top, now));
        }
    }
    runningSeparator_.shown = std::any_of(wanted.begin(), wanted.end(), [](const Target& t) { return t.group == 1; });
    downloadsSeparator_.shown = std::any_of(wanted.begin(), wanted.end(), [](const Target& t) { return t.group == 2; });

    for (auto it = removing_.begin(); it != removing_.end();) {
        const SlotState& state = slots_.at(*it);
        if (!state.appear.isAnimating(now)) {
            slots_.erase(*it);
            it = removing_.erase(it);
            continue;
        }
        list.records.push_back(slotRecord(*it, state, s, m, top, now));
        ++it;
    }
    rendered_ = true;
    return list;
}

SlotRecord StatusStripView::slotRecord(const std::string& id, const SlotState& state, double s, double m, double top,
                                       TimePoint now) const {
    const double originX = floating_ ? s : 0;
    const double centre = state.centre.value(now);
    const double scale = state.scale.value(now);
    const double appear = clamp01(state.appear.value(now));
    const auto look = PressStyle::lookAt(state.press.value(now));
    // Press look and insertion both scale the whole label about the slot's centre.
    const double k = look.scale * (insertedScale + (1 - insertedScale) * appear);
    const Rect base{originX + centre - s / 2, top, s, s};
    const Point pivot{base.midX(), base.midY()};
    const double label = clamp01(state.visible.value(now)) * appear;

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
              label * clamp01(state.markOpacity.value(now)), look.brightness};
    return r;
}

bool StatusStripView::SlotState::isAnimating(TimePoint now) const {
    // A pulse nobody can see (the overlay's unmagnified icons) asks for no frames.
    const bool seen = visible.target() > 0 || visible.isAnimating(now);
    return centre.isAnimating(now) || scale.isAnimating(now) || visible.isAnimating(now) ||
           appear.isAnimating(now) || press.isAnimating(now) || markWidth.isAnimating(now) ||
           markOpacity.isAnimating(now) || (seen && pulse.isAnimating(now));
}

bool StatusStripView::isAnimating(TimePoint now) const {
    return runningSeparator_.centre.isAnimating(now) || downloadsSeparator_.centre.isAnimating(now) ||
           std::any_of(slots_.begin(), slots_.end(), [&](const auto& e) { return e.second.isAnimating(now); });
}

std::optional<StatusStripView::Target> StatusStripView::targetAt(const StatusStrip& strip, Point p) {
    const double s = *settings_->iconSize();
    if (p.y < 0 || p.y > *strip.barHeightOnScreen) return std::nullopt;
    for (auto& t : targets(strip)) {
        if (std::abs(p.x - t.centre) > s / 2) continue;
        std::weak_ptr<StatusStrip> weak = strip_;
        switch (t.kind) {
            case Kind::add:
                t.icon.action = [weak] {
                    if (auto s = weak.lock()) s->openSettings();
                };
                break;
            case Kind::downloads:
                t.icon.action = [weak] {
                    if (auto s = weak.lock()) s->showDownloadsMenu();
                };
                break;
            case Kind::app: {
                const auto& apps = t.group == 0 ? *dock_->apps : *dock_->runningOthers;
                auto app = std::find_if(apps.begin(), apps.end(), [&](const DockApp& a) { return a.id == t.id; });
                if (app == apps.end()) return std::nullopt;
                t.icon.action = [weak, a = *app] {
                    if (auto s = weak.lock()) s->openApp(a);
                };
                break;
            }
        }
        if (t.kind != Kind::add) {
            t.icon.onPressChange = [this, id = t.id](bool pressed) { pressChanged(id, pressed); };
        }
        return t;
    }
    return std::nullopt;
}

void StatusStripView::trackPress(bool inside) {
    if (!tracking_ || tracking_->inside == inside) return;
    tracking_->inside = inside;
    tracking_->reporter.render(inside, tracking_->style);
    invalidate();
}

void StatusStripView::handlePointer(const PointerEvent& event) {
    if (floating_) return;
    auto strip = strip_.lock();
    if (!strip) return;
    switch (event.kind) {
        case PointerEvent::Kind::leftDown: {
            tracking_.reset();
            auto target = targetAt(*strip, event.location);
            if (!target) return;
            tracking_ = Tracking{target->kind, target->id, {}, target->icon.pressStyle(), false};
            tracking_->reporter.render(false, tracking_->style);
            trackPress(true);
            return;
        }
        case PointerEvent::Kind::moved: {
            if (!tracking_) return;
            auto target = targetAt(*strip, event.location);
            trackPress(target && target->id == tracking_->id);
            return;
        }
        case PointerEvent::Kind::leftUp: {
            if (!tracking_) return;
            auto target = targetAt(*strip, event.location);
            const bool inside = target && target->id == tracking_->id;
            trackPress(inside);
            trackPress(false);
            tracking_.reset();
            if (inside && target->icon.action) target->icon.action();
            return;
        }
        default: return;
    }
}

}  // namespace orrinet

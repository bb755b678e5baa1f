#include "app/StripParts.h"

#include "app/StatusStrip.h"
#include "platform/Menu.h"
#include "platform/Translate.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace orrinet {

namespace {

std::string idOf(const Slot& slot) { return slot.kind == Slot::Kind::add ? std::string("add") : std::string(slot.id); }

// Whole phrases, so that a translation can order them as its language wants.
std::string appState(bool pinned, bool running, bool frontmost, bool launching) {
    if (!pinned) {
        return frontmost ? translate("Strip", "running, frontmost, not kept in Orrinet")
                         : translate("Strip", "running, not kept in Orrinet");
    }
    if (frontmost) return translate("Strip", "running, frontmost");
    if (running) return translate("Strip", "running");
    if (launching) return translate("Strip", "opening");
    return {};
}

}  // namespace

std::string slotName(const Slot& slot) {
    switch (slot.kind) {
        case Slot::Kind::add: return translate("Strip", "Add Apps");
        case Slot::Kind::downloads: return translate("Strip", "Downloads");
        case Slot::Kind::overflow: return translate("Strip", "More Apps");
        case Slot::Kind::app: return slot.app->name;
    }
    return {};
}

namespace {

// The badge after the state, each part after a comma: "running, 3 new, 40 % done, needs attention".
void addBadge(std::string& description, const AppBadge& badge) {
    const auto add = [&](const std::string& words) {
        if (!description.empty()) description += translate("Strip", ", ");
        description += words;
    };
    if (badge.count) {
        const int count = int(std::min<std::int64_t>(*badge.count, 100));  // "99+" reads as many
        add(formatText(translate("Strip", "%1 new", nullptr, count), {badgeText(*badge.count)}));
    }
    if (badge.progress)
        add(formatText(translate("Strip", "%1 % done"), {std::to_string(std::lround(*badge.progress * 100))}));
    if (badge.urgent) add(translate("Strip", "needs attention"));
}

}  // namespace

template <class T>
void StripParts::observe(const auto& property, T Seen::*field) {
    seen_.get()->*field = *property;
    std::weak_ptr<Seen> seen = seen_;
    std::weak_ptr<std::function<void()>> changed = changed_;
    subscriptions_.push_back(property.subscribe([seen, changed, field](const T& value) {
        auto s = seen.lock();
        if (!s) return;
        (*s).*field = value;
        if (auto c = changed.lock(); c && *c) (*c)();
    }));
}

StripParts::StripParts(std::weak_ptr<StatusStrip> strip) : strip_(std::move(strip)) {
    auto s = strip_.lock();
    if (!s) return;
    const DockModel& dock = *s->dock();
    observe(dock.apps, &Seen::apps);
    observe(dock.runningOthers, &Seen::runningOthers);
    observe(dock.running, &Seen::running);
    observe(dock.frontmost, &Seen::frontmost);
    observe(s->launches().ids(), &Seen::launching);
    observe(s->keyboardFocus(), &Seen::focus);
    observe(s->badges().shown(), &Seen::badges);
}

std::vector<AccessiblePart> stripParts(const StripPartsState& state) {
    std::vector<AccessiblePart> parts;
    parts.reserve(state.layout.slots.size());
    for (const Slot& slot : state.layout.slots) {
        AccessiblePart part{idOf(slot), slotName(slot), {}, false, false, slot.frame, {}, 0};
        part.focused = state.focus == parts.size();
        if (slot.kind == Slot::Kind::app) {
            const std::string id(slot.id);
            const std::size_t index = parts.size();
            const bool pinned = slot.group == 0;
            part.active = state.frontmost == id;
            part.description = appState(pinned, state.running.contains(id), part.active, state.launching.contains(id));
            if (pinned && index < 9) {
                // The hot key that opens the same pinned app.
                part.keyEquivalent = std::to_string(index + 1);
                part.keyModifiers = modifier::control | modifier::option;
            }
            if (auto b = state.badges.find(id); b != state.badges.end()) addBadge(part.description, b->second);
        }
        parts.push_back(std::move(part));
    }
    return parts;
}

std::vector<AccessiblePart> StripParts::parts() const {
    auto s = strip_.lock();
    if (!s) return {};
    const Seen& seen = *seen_;
    const SlotLayout layout = layoutSlots(seen.apps, seen.runningOthers, s->slotMetrics());
    return stripParts({layout, seen.running, seen.frontmost, seen.launching, seen.focus, seen.badges});
}

namespace {

// The slot at `index` of the strip as it is laid out now, and the point at its centre.
template <typename Act>
void atSlot(const std::weak_ptr<StatusStrip>& strip, std::size_t index, Act act) {
    auto s = strip.lock();
    if (!s) return;
    const SlotLayout layout = s->layout();
    if (index >= layout.slots.size()) return;
    const Slot& slot = layout.slots[index];
    act(*s, slot, Point{slot.centre, slot.frame.midY()});
}

}  // namespace

void StripParts::press(std::size_t index) {
    atSlot(strip_, index, [](StatusStrip& s, const Slot& slot, Point centre) { s.activation().activate(slot, centre); });
}

void StripParts::showMenu(std::size_t index) {
    atSlot(strip_, index, [](StatusStrip& s, const Slot&, Point centre) { s.menus().showContextMenu(centre); });
}

void StripParts::setChanged(std::function<void()> changed) { *changed_ = std::move(changed); }

}  // namespace orrinet

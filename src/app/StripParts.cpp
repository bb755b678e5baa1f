#include "app/StripParts.h"

#include "app/StatusStrip.h"
#include "platform/Translate.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace orrinet {

namespace {

std::string nameOf(const Slot& slot) {
    switch (slot.kind) {
        case Slot::Kind::add: return translate("Strip", "Add Apps");
        case Slot::Kind::downloads: return translate("Strip", "Downloads");
        case Slot::Kind::overflow: return translate("Strip", "More Apps");
        case Slot::Kind::app: return slot.app->name;
    }
    return {};
}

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

StripParts::StripParts(std::weak_ptr<StatusStrip> strip) : strip_(std::move(strip)) {
    auto s = strip_.lock();
    if (!s) return;
    // Each list and mark is published on its own: one announcement per change of any of them.
    std::weak_ptr<std::function<void()>> changed = changed_;
    auto announce = [changed](const auto&) {
        if (auto c = changed.lock(); c && *c) (*c)();
    };
    const DockModel& dock = *s->dock();
    subscriptions_.push_back(dock.apps.subscribe(announce));
    subscriptions_.push_back(dock.runningOthers.subscribe(announce));
    subscriptions_.push_back(dock.running.subscribe(announce));
    subscriptions_.push_back(dock.frontmost.subscribe(announce));
    subscriptions_.push_back(s->launches().ids().subscribe(announce));
    subscriptions_.push_back(s->keyboardFocus().subscribe(announce));
    subscriptions_.push_back(s->badges().shown().subscribe(announce));
}

std::vector<AccessiblePart> stripParts(const StripPartsState& state) {
    std::vector<AccessiblePart> parts;
    parts.reserve(state.layout.slots.size());
    for (const Slot& slot : state.layout.slots) {
        AccessiblePart part{nameOf(slot), {}, false, false, slot.frame};
        part.focused = state.focus == parts.size();
        if (slot.kind == Slot::Kind::app) {
            const std::string id(slot.id);
            part.active = state.frontmost == id;
            if (part.active) {
                part.description = translate("Strip", "running, frontmost");
            } else if (state.running.contains(id)) {
                part.description = translate("Strip", "running");
            } else if (state.launching.contains(id)) {
                part.description = translate("Strip", "opening");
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
    const DockModel& dock = *s->dock();
    const SlotLayout layout = s->layout();
    return stripParts(
        {layout, *dock.running, *dock.frontmost, *s->launches().ids(), *s->keyboardFocus(), *s->badges().shown()});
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

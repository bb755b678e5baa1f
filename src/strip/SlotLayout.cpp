#include "strip/SlotLayout.h"

#include <algorithm>
#include <cmath>

#include "model/StripSettings.h"

namespace orrinet {

namespace {

constexpr double edgeMargin = 8;

double slotCenterX(const SlotMetrics& m, int index, int separators) {
    const double s = m.iconSize;
    const double g = m.spacing;
    return edgeMargin + index * (s + g) + s / 2 + separators * (g + 1);
}

}  // namespace

SlotMetrics SlotMetrics::of(const StripSettings& settings, double barHeight, double maxLength) {
    return {*settings.iconSize(), *settings.spacing(), *settings.showDownloads(), barHeight, maxLength};
}

SlotLayout layoutSlots(const std::vector<DockApp>& pinned, const std::vector<DockApp>& running,
                       const SlotMetrics& metrics) {
    SlotLayout layout;
    layoutSlots(pinned, running, metrics, layout);
    return layout;
}

namespace {

// Every slot at the metrics' icon size, however long the strip gets.
void placeSlots(const std::vector<DockApp>& pinned, const std::vector<DockApp>& running, const SlotMetrics& metrics,
                SlotLayout& layout) {
    const double s = metrics.iconSize;
    const double g = metrics.spacing;
    const double top = (metrics.barHeight - s) / 2;
    // An empty pinned group still takes one slot: the add button.
    const int pinnedSlots = std::max<int>(1, static_cast<int>(pinned.size()));

    layout.metrics = metrics;
    layout.slots.clear();
    layout.slots.reserve(pinned.size() + running.size() + 2);
    // Written in place field by field: a braced temporary copied in costs a stall per slot.
    const auto add = [&](Slot::Kind kind, int group, const DockApp* app, std::string_view id, double centre) {
        Slot& slot = layout.slots.emplace_back();
        slot.kind = kind;
        slot.group = group;
        slot.app = app;
        slot.id = id;
        slot.centre = centre;
        slot.frame.x = centre - s / 2;
        slot.frame.y = top;
        slot.frame.width = s;
        slot.frame.height = s;
    };
    if (pinned.empty()) add(Slot::Kind::add, 0, nullptr, {}, slotCenterX(metrics, 0, 0));
    for (std::size_t i = 0; i < pinned.size(); ++i)
        add(Slot::Kind::app, 0, &pinned[i], pinned[i].id, slotCenterX(metrics, static_cast<int>(i), 0));
    for (std::size_t j = 0; j < running.size(); ++j)
        add(Slot::Kind::app, 1, &running[j], running[j].id, slotCenterX(metrics, pinnedSlots + static_cast<int>(j), 1));
    if (metrics.showDownloads) {
        const int index = pinnedSlots + static_cast<int>(running.size());
        add(Slot::Kind::downloads, 2, nullptr, downloadsSlotID, slotCenterX(metrics, index, running.empty() ? 1 : 2));
    }

    double length = pinnedSlots * (s + g) - g + 2 * edgeMargin;
    if (!running.empty()) length += (g + 1) + static_cast<double>(running.size()) * (s + g);
    if (metrics.showDownloads) length += (s + g) + (g + 1);
    layout.length = length;
}

}  // namespace

void layoutSlots(const std::vector<DockApp>& pinned, const std::vector<DockApp>& running, const SlotMetrics& metrics,
                 SlotLayout& layout) {
    layout.overflow.clear();
    placeSlots(pinned, running, metrics, layout);
    if (layout.length <= metrics.maxLength) return;

    // The length is linear in the icon size: the largest whole size that fits, if not too small.
    const double g = metrics.spacing;
    const auto count = static_cast<double>(layout.slots.size());
    const double fixed = layout.length - count * (metrics.iconSize + g);
    SlotMetrics smaller = metrics;
    smaller.iconSize = std::min(metrics.iconSize, std::floor((metrics.maxLength - fixed) / count - g));
    if (smaller.iconSize >= smallestIconSize) {
        placeSlots(pinned, running, smaller, layout);
        return;
    }

    // Still too wide: the slots that fit at the smallest size, the last of them the overflow slot.
    smaller.iconSize = std::min(metrics.iconSize, smallestIconSize);
    placeSlots(pinned, running, smaller, layout);
    const auto fits = [&](const Slot& slot) { return slot.frame.maxX() + edgeMargin <= metrics.maxLength; };
    const auto firstOut = std::find_if_not(layout.slots.begin(), layout.slots.end(), fits);
    const auto keep = std::max<std::ptrdiff_t>(1, firstOut - layout.slots.begin());
    for (auto it = layout.slots.begin() + keep - 1; it != layout.slots.end(); ++it)
        if (it->kind != Slot::Kind::add) layout.overflow.push_back(*it);
    layout.slots.resize(static_cast<std::size_t>(keep));
    Slot& last = layout.slots.back();
    last.kind = Slot::Kind::overflow;
    last.app = nullptr;
    last.id = overflowSlotID;
    layout.length = last.frame.maxX() + edgeMargin;
}

double pinnedSlotCentre(const SlotMetrics& metrics, std::size_t index) {
    return slotCenterX(metrics, static_cast<int>(index), 0);
}

const Slot* slotAt(const SlotLayout& layout, Point p, Reach reach) {
    const double s = layout.metrics.iconSize;
    double half = s / 2;
    if (reach == Reach::icon) {
        if (p.y < 0 || p.y > layout.metrics.barHeight) return nullptr;
    } else {
        half = (s + layout.metrics.spacing) / 2;
    }
    for (const Slot& slot : layout.slots)
        if (std::abs(p.x - slot.centre) <= half) return &slot;
    return nullptr;
}

}  // namespace orrinet

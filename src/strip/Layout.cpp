// Slot positions, the status item's length and the hit test. Nothing is cached: every call reads
// the current catalogue and settings.

#include <algorithm>
#include <cstdlib>

#include "app/StatusStrip.h"

namespace orrinet {

namespace {

constexpr double edgeMargin = 8;

// An empty pinned group still takes one slot: the add button.
int pinnedSlots(const DockModel& dock) { return std::max<int>(1, static_cast<int>(dock.apps->size())); }

}  // namespace

double StatusStrip::slotCenterX(int index, int separators) const {
    const double s = *settings->iconSize();
    const double g = *settings->spacing();
    return edgeMargin + index * (s + g) + s / 2 + separators * (g + 1);
}

double StatusStrip::downloadsCenterX() const {
    const auto& others = *dock->runningOthers;
    const int index = pinnedSlots(*dock) + static_cast<int>(others.size());
    return slotCenterX(index, others.empty() ? 1 : 2);
}

std::optional<std::pair<StripEntry, double>> StatusStrip::entryAt(double x) const {
    const double halfPitch = (*settings->iconSize() + *settings->spacing()) / 2;
    const auto within = [&](double centre) { return std::abs(x - centre) <= halfPitch; };

    // Slots in order, so on the border between two slots the left one answers first.
    const auto& pinned = *dock->apps;
    for (std::size_t i = 0; i < pinned.size(); ++i) {
        const double c = slotCenterX(static_cast<int>(i), 0);
        if (within(c)) return std::pair{StripEntry::forApp(pinned[i]), c};
    }
    const int firstRunning = pinnedSlots(*dock);
    const auto& others = *dock->runningOthers;
    for (std::size_t j = 0; j < others.size(); ++j) {
        const double c = slotCenterX(firstRunning + static_cast<int>(j), 1);
        if (within(c)) return std::pair{StripEntry::forApp(others[j]), c};
    }
    if (*settings->showDownloads()) {
        const double c = downloadsCenterX();
        if (within(c)) return std::pair{StripEntry::downloads(), c};
    }
    return std::nullopt;
}

void StatusStrip::updateLength() {
    const double s = *settings->iconSize();
    const double g = *settings->spacing();
    const auto running = dock->runningOthers->size();
    double length = pinnedSlots(*dock) * (s + g) - g + 2 * edgeMargin;
    if (running > 0) length += (g + 1) + static_cast<double>(running) * (s + g);
    if (*settings->showDownloads()) length += (s + g) + (g + 1);
    item->setLength(length);
}

}  // namespace orrinet

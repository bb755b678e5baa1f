#include "strip/LaunchMarks.h"

#include <algorithm>

namespace orrinet {

void LaunchMarks::mark(const std::string& id) {
    ids_.modify([&](auto& ids) { ids.insert(id); });
    queue_.postAfter(seconds(markSeconds), [weak = weak_from_this(), id] {
        if (auto self = weak.lock()) self->ids_.modify([&](auto& ids) { ids.erase(id); });
    });
}

void LaunchMarks::endRunning(const std::set<std::string>& running) {
    const auto& ids = *ids_;
    const bool overlap = std::any_of(ids.begin(), ids.end(), [&](const std::string& id) { return running.contains(id); });
    if (!overlap) return;
    ids_.modify([&](std::set<std::string>& marks) {
        for (const auto& id : running) marks.erase(id);
    });
}

}  // namespace orrinet

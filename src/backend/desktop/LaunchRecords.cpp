#include "backend/desktop/LaunchRecords.h"

#include <algorithm>

#include "backend/desktop/WindowClassApps.h"

namespace orrinet::desktop {

namespace {

// Startup ids outlive their launched process (a launcher that hands over and exits): the last
// ones are kept, which is more than anyone launches at once.
constexpr std::size_t keptStartupIds = 64;

}  // namespace

void LaunchRecords::add(std::uint32_t pid, const std::string& startupId, AppIdentity app) {
    // A pid stops telling anything once its process has ended.
    for (auto& r : records_)
        if (r.started && processStartTime(r.pid) != r.started) r.started.reset();
    std::erase_if(records_, [](const Record& r) { return !r.started && r.startupId.empty(); });
    if (records_.size() >= keptStartupIds) records_.erase(records_.begin());
    Record record{pid, processStartTime(pid), startupId, std::move(app)};
    if (record.started || !record.startupId.empty()) records_.push_back(std::move(record));
}

std::optional<AppIdentity> LaunchRecords::find(const WindowFacts& window) const {
    if (!window.startupId.empty())
        for (const auto& r : records_)
            if (r.startupId == window.startupId) return r.app;
    if (window.pid == 0) return std::nullopt;
    for (const auto& r : records_)
        if (r.pid == window.pid && r.started && processStartTime(r.pid) == r.started) return r.app;
    return std::nullopt;
}

}  // namespace orrinet::desktop

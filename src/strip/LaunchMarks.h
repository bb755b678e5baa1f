#pragma once
// The launch marks: applications opened from the strip that are not running yet. A mark ends
// when its application shows up as running, or after ten seconds in any case.

#include <memory>
#include <set>
#include <string>

#include "platform/MainQueue.h"
#include "platform/Published.h"

namespace orrinet {

class LaunchMarks : public std::enable_shared_from_this<LaunchMarks> {
public:
    // A launch that never shows up as running still loses its mark after this long.
    static constexpr double markSeconds = 10.0;

    static std::shared_ptr<LaunchMarks> create(MainQueue& queue) {
        return std::shared_ptr<LaunchMarks>(new LaunchMarks(queue));
    }

    const Published<std::set<std::string>>& ids() const { return ids_; }

    // Marks `id` and ends that mark ten seconds later (a later mark of the same id has its own).
    void mark(const std::string& id);
    // Ends the marks of the running applications; announces nothing unless one ends.
    void endRunning(const std::set<std::string>& running);

private:
    explicit LaunchMarks(MainQueue& queue) : queue_(queue) {}

    MainQueue& queue_;
    Published<std::set<std::string>> ids_;
};

}  // namespace orrinet

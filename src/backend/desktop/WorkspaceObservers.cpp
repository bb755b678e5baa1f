#include "backend/desktop/WorkspaceObservers.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <string>

namespace orrinet::desktop {

Subscription WorkspaceObservers::add(WorkspaceNotification name, std::function<void()> handler) {
    const int key = next_++;
    observers_->emplace(key, Observer{name, std::move(handler)});
    std::weak_ptr<std::map<int, Observer>> observers = observers_;
    return Subscription([observers, key] {
        if (auto o = observers.lock()) o->erase(key);
    });
}

void WorkspaceObservers::fire(WorkspaceNotification name) const {
    // Handlers may unsubscribe while we call them.
    std::vector<std::function<void()>> handlers;
    for (const auto& [key, o] : *observers_)
        if (o.name == name) handlers.push_back(o.handler);
    for (const auto& h : handlers) h();
}

void WorkspaceObservers::tellChanges(const std::vector<RunningApplication>& before,
                                     const std::vector<RunningApplication>& after,
                                     const std::optional<RunningApplication>& frontBefore,
                                     const std::optional<RunningApplication>& frontAfter) const {
    if (before != after) {
        std::set<std::string> was, is;
        for (const auto& a : before) was.insert(*a.bundleIdentifier);
        for (const auto& a : after) is.insert(*a.bundleIdentifier);
        std::vector<std::string> launched, terminated;
        std::set_difference(is.begin(), is.end(), was.begin(), was.end(), std::back_inserter(launched));
        std::set_difference(was.begin(), was.end(), is.begin(), is.end(), std::back_inserter(terminated));
        for (std::size_t i = 0; i < launched.size(); ++i) fire(WorkspaceNotification::didLaunchApplication);
        for (std::size_t i = 0; i < terminated.size(); ++i) fire(WorkspaceNotification::didTerminateApplication);
        // Same applications, but a new process, policy or location: still worth a look.
        if (launched.empty() && terminated.empty()) fire(WorkspaceNotification::didLaunchApplication);
    }
    if (frontBefore != frontAfter) fire(WorkspaceNotification::didActivateApplication);
}

}  // namespace orrinet::desktop

#pragma once
// The observers of a workspace, and what each display system's workspace tells them when its
// list of running applications is read anew: a launch or a termination for each application that
// came or went, a launch for any other change among them, an activation when the frontmost one
// changed.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Subscription.h"
#include "platform/Workspace.h"

namespace orrinet::desktop {

class WorkspaceObservers {
public:
    Subscription add(WorkspaceNotification name, std::function<void()> handler);
    void fire(WorkspaceNotification name) const;
    void tellChanges(const std::vector<RunningApplication>& before, const std::vector<RunningApplication>& after,
                     const std::optional<RunningApplication>& frontBefore,
                     const std::optional<RunningApplication>& frontAfter) const;

private:
    struct Observer {
        WorkspaceNotification name;
        std::function<void()> handler;
    };
    std::shared_ptr<std::map<int, Observer>> observers_ = std::make_shared<std::map<int, Observer>>();
    int next_ = 0;
};

}  // namespace orrinet::desktop

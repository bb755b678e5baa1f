#pragma once
// Badges from apps on Linux: the com.canonical.Unity.LauncherEntry "Update" signal that mail, chat
// and download apps send on the session bus (an app URI and a dictionary of what changed: "count",
// "count-visible", "progress", "progress-visible", "urgent"), and the bus's NameOwnerChanged for a
// sender that leaves, watched only for the senders heard from. The bus is reached without waiting; until it answers, and without one,
// nothing is told. Signals come on the main loop.

#include <memory>

#include "platform/LauncherEntries.h"

namespace orrinet::desktop {

class LauncherEntryWatch : public LauncherEntries {
public:
    LauncherEntryWatch();
    ~LauncherEntryWatch() override;
    LauncherEntryWatch(const LauncherEntryWatch&) = delete;
    LauncherEntryWatch& operator=(const LauncherEntryWatch&) = delete;

    Subscription observe(std::function<void(const LauncherEntryUpdate&)> update,
                         std::function<void(const std::string& sender)> left) override;

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace orrinet::desktop

#pragma once
// What running apps say about themselves for the dock to show on their icons: a count (unread
// mail, messages), a progress (a download) and a request for attention, each with whether it is
// to be shown. On Linux this is the com.canonical.Unity.LauncherEntry session-bus signal that mail,
// chat and download apps send; each update carries only what changed.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/Subscription.h"

namespace orrinet {

struct LauncherEntryUpdate {
    std::string sender;  // who sent it, as the bus names its connection
    std::string appURI;  // "application://ID.desktop"
    std::optional<std::int64_t> count;
    std::optional<bool> countVisible;
    std::optional<double> progress;  // 0 to 1
    std::optional<bool> progressVisible;
    std::optional<bool> urgent;
};

class LauncherEntries {
public:
    virtual ~LauncherEntries() = default;
    // `update` for every update, `left` when a sender leaves the bus (it quit, or crashed); on the
    // main thread, until the token goes.
    virtual Subscription observe(std::function<void(const LauncherEntryUpdate&)> update,
                                 std::function<void(const std::string& sender)> left) = 0;
};

}  // namespace orrinet

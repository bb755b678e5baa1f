#pragma once
// What every display system's start of the orrinet program shares: Qt's start-up variables, the
// icon cache's folder, a line for the terminal, the autostart entry, steps spread over turns of
// the event loop, the one instance settled on the session bus, and a request performed.

#include <QByteArray>
#include <cstdint>
#include <functional>
#include <filesystem>
#include <optional>
#include <vector>

#include "backend/desktop/SessionBusApplication.h"
#include "backend/posix/AutostartEntry.h"
#include "backend/posix/CommandLine.h"
#include "backend/posix/InstanceLock.h"
#include "backend/posix/JsonDefaults.h"
#include "platform/MainQueue.h"

namespace orrinet {
class StatusStrip;
class Application;
}  // namespace orrinet

namespace orrinet::desktop {

// A variable for Qt's own start-up: the applications Orrinet launches see the user's value.
class StartupVariable {
public:
    StartupVariable(const char* name, const char* value);
    ~StartupVariable();
    StartupVariable(const StartupVariable&) = delete;
    StartupVariable& operator=(const StartupVariable&) = delete;

private:
    const char* name_;
    bool wasSet_;
    QByteArray old_;
};

// Where icon rasters are kept between runs ($XDG_CACHE_HOME/orrinet/icons).
std::optional<std::filesystem::path> iconCacheFolder();

// A line for the terminal, "orrinet: " and a sentence translated in the "Orrinet" context.
void tell(const char* sentence);

// The user's autostart entry, hiding any of the system's, and the command it starts.
posix::AutostartFile autostartFile(const std::filesystem::path& configHome);

// Each step on a turn of the event loop of its own, in order.
void inTurns(MainQueue& queue, std::vector<MainQueue::Task> steps, std::size_t next = 0);

// The rest of a Sync, once the display's own connections are caught up: answered after the main
// loop has handled what was queued before it and what that queued, with the settings saved
// meanwhile on disk.
void answerOnceQueuedWorkIsDone(MainQueue& queue, posix::JsonDefaults& defaults, std::function<void()> answer);

// A second start leaves the first one and its state alone, and passes on what it was asked. Two
// at once: the bus gives the name to one, and the other hands its request to that one. The exit
// status when this start ends here; none when it goes on as the session's Orrinet (holding
// `withoutBus` where there is no bus).
std::optional<int> settleInstance(SessionBusApplication& instance, const posix::CommandLine& command,
                                  std::optional<posix::InstanceLock>& withoutBus);

// "There is no app in slot N.", for the terminal.
void tellNoSuchSlot(std::uint32_t slot);

// What a later start asked of this instance, or what this one was started to do; false when it
// names a slot without an app.
bool perform(const posix::CommandLine& request, StatusStrip& strip, Application& application);

}  // namespace orrinet::desktop

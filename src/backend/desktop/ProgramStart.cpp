#include "backend/desktop/ProgramStart.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <iostream>
#include <string>

#include "app/StatusStrip.h"
#include "backend/posix/XdgPaths.h"
#include "strip/HotKeyTable.h"

namespace orrinet::desktop {

StartupVariable::StartupVariable(const char* name, const char* value)
    : name_(name), wasSet_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
    qputenv(name, value);
}

StartupVariable::~StartupVariable() {
    if (wasSet_) {
        qputenv(name_, old_);
    } else {
        qunsetenv(name_);
    }
}

// Where icon rasters are kept between runs ($XDG_CACHE_HOME/orrinet/icons).
std::optional<std::filesystem::path> iconCacheFolder() {
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty()) return std::nullopt;
    return std::filesystem::path(cache.toStdString()) / "orrinet" / "icons";
}

// A line for the terminal, "orrinet: " and a translated sentence.
void tell(const char* sentence) {
    std::cerr << "orrinet: " << QCoreApplication::translate("Orrinet", sentence).toStdString() << "\n";
}

// The user's autostart entry, hiding any of the system's, and the command it starts.
posix::AutostartFile autostartFile(const std::filesystem::path& configHome) {
    const std::filesystem::path name = "autostart/orrinet.desktop";
    std::vector<std::filesystem::path> systemFiles;
    for (const auto& folder : posix::xdgConfigDirs(posix::environmentValue("XDG_CONFIG_DIRS")))
        systemFiles.push_back(folder / name);
    const auto program = posix::runningProgram();
    std::string command = program ? posix::execCommand(*program, "orrinet", posix::environmentValue("PATH").value_or(""))
                                  : std::string("orrinet");
    return posix::AutostartFile(configHome / name, std::move(systemFiles), std::move(command));
}

// Each step on a turn of the event loop of its own, in order.
void inTurns(MainQueue& queue, std::vector<MainQueue::Task> steps, std::size_t next) {
    if (next >= steps.size()) return;
    queue.post([&queue, steps = std::move(steps), next]() mutable {
        steps[next]();
        inTurns(queue, std::move(steps), next + 1);
    });
}

void answerOnceQueuedWorkIsDone(MainQueue& queue, posix::JsonDefaults& defaults, std::function<void()> answer) {
    queue.post([&queue, &defaults, answer = std::move(answer)] {
        queue.post([&defaults, answer] {
            (void)defaults.flush();
            answer();
        });
    });
}

// "There is no app in slot N.", for the terminal.
void tellNoSuchSlot(std::uint32_t slot) {
    std::cerr << "orrinet: "
              << QCoreApplication::translate("Orrinet", "There is no app in slot %1.").arg(slot).toStdString() << "\n";
}

// What a later start asked of this instance, or what this one was started to do; false when it
// names a slot without an app.
bool perform(const posix::CommandLine& request, StatusStrip& strip, Application& application) {
    switch (request.request) {
        case posix::Request::settings: strip.openSettings(); break;
        case posix::Request::quit: application.terminate(); break;
        case posix::Request::activate:
            // Only the digits: id 10 is the hot key that hands the strip the keyboard.
            return request.slot >= 1 && request.slot <= hotKeyCodes.size() &&
                   strip.openPinnedApp(static_cast<long>(request.slot) - 1);
        default: break;
    }
    return true;
}

std::optional<int> settleInstance(SessionBusApplication& instance, const posix::CommandLine& command,
                                  std::optional<posix::InstanceLock>& withoutBus) {
    switch (instance.outcome()) {
        case SessionBusApplication::Outcome::owned: break;
        case SessionBusApplication::Outcome::noBus:
            if (const auto runtime = posix::environmentValue("XDG_RUNTIME_DIR")) {
                withoutBus.emplace(std::filesystem::path(*runtime) / "orrinet.lock");
                if (!withoutBus->taken()) {
                    tell(QT_TRANSLATE_NOOP("Orrinet",
                                           "Orrinet is already running; without a session bus nothing reaches it."));
                    return command.request == posix::Request::start ? 0 : 1;
                }
            }
            std::cerr << "orrinet: "
                      << QCoreApplication::translate(
                             "Orrinet", "No D-Bus session bus (%1): Orrinet runs, and a later start cannot reach it.")
                             .arg(QString::fromStdString(instance.failure()))
                             .toStdString()
                      << "\n";
            break;
        case SessionBusApplication::Outcome::taken:
            if (command.request == posix::Request::start) {
                tell(QT_TRANSLATE_NOOP("Orrinet",
                                       "Orrinet is already running; \"orrinet --settings\" opens its settings."));
                return 0;
            }
            switch (passToRunning(command)) {
                case Reach::delivered: return 0;
                case Reach::noSuchSlot: tellNoSuchSlot(command.slot); return 2;
                default: tell(QT_TRANSLATE_NOOP("Orrinet", "The running Orrinet could not be reached.")); return 1;
            }
    }
    return std::nullopt;
}

}  // namespace orrinet::desktop

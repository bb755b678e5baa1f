#pragma once
// Starting applications and opening files, through GIO and D-Bus; never through a shell.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace orrinet::desktop {

// What the window manager is told of a launch, for its feedback.
struct LaunchFacts {
    std::string name;           // the application's, as shown
    std::string binary;         // its program
    std::string applicationId;  // its desktop file, if it has one
    std::string wmClass;        // the window class its desktop file names, if it does
};
// Tells the window manager of launches by startup notification: `begin` announces one and gives
// the id to hand the program (empty: none); `failed` ends the feedback of one that did not start.
struct StartupAnnouncer {
    std::function<std::string(const LaunchFacts&)> begin;
    std::function<void(const std::string& id)> failed;
    explicit operator bool() const { return static_cast<bool>(begin); }
};
// Told of each process a launch started: its pid and the startup id handed to it (empty: none).
using LaunchObserver = std::function<void(std::uint32_t pid, const std::string& startupId)>;

class GioLauncher {
public:
    // Each launch is announced through `announce`; without one, launches give no feedback.
    explicit GioLauncher(StartupAnnouncer announce = {}) : announce_(std::move(announce)) {}

    // A .desktop file is launched by GIO (which parses Exec itself and execs the program); any
    // other executable file is started directly with no arguments (launchCommand gives it some).
    // Anything else does nothing.
    // `launched` hears of the process started, before this returns.
    void launchApplication(const std::filesystem::path& url, const LaunchObserver& launched = {}) const;
    // An executable program with these arguments, started as it is, with no shell.
    void launchCommand(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                       const LaunchObserver& launched = {}) const;

    // Starts one of a .desktop file's own actions (Actions=). `launched` as above.
    void launchAction(const std::filesystem::path& desktopFile, const std::string& action,
                      const LaunchObserver& launched = {}) const;

    // Hands the files to the .desktop file's application, as its Exec line takes them. Nothing
    // else is started: a file that could run as a program is only a file here.
    void openFilesWith(const std::filesystem::path& desktopFile, const std::vector<std::filesystem::path>& files,
                       const LaunchObserver& launched = {}) const;

    // Opens a file or folder in the default application of its content type. A file that could
    // run as a program (anything with the executable bit, a .desktop file, a binary or Windows
    // program) is shown in the file manager instead.
    void openWithDefaultApplication(const std::filesystem::path& path) const;

    // Shows the items selected in the file manager (org.freedesktop.FileManager1), or, where no
    // file manager answers, opens the folder of the first one. The session bus is joined on the
    // first call only.
    // `failed` runs, on a later turn, when neither the file manager nor the folder's default
    // application could be reached.
    void showInFileManager(const std::vector<std::filesystem::path>& paths, std::function<void()> failed = {}) const;

private:
    StartupAnnouncer announce_;
};

// True for files that must never be handed to a content-type handler.
bool couldRunAsProgram(const std::filesystem::path& path);

}  // namespace orrinet::desktop

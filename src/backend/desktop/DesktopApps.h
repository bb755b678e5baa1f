#pragma once
// Installed applications as the desktop's .desktop files describe them, through GIO.
// An application's identity is its desktop-file ID without ".desktop".

#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "backend/desktop/GioPtr.h"

namespace orrinet::desktop {

// The identity of a GIO application: its desktop-file ID without ".desktop"; empty if it has none.
std::string desktopId(GAppInfo* info);
// Whether GIO may make application objects now: it reads the desktop's MIME lists first, and a
// pipe in a list's place would block it. When not, one line on stderr says which list.
bool gioMayReadEntries();
// Hidden entries, and entries with no command to run, count as not installed. NoDisplay
// entries are installed applications.
bool isUsable(GDesktopAppInfo* app);
// The application a .desktop file describes, or null. The file is read here, without a blocking
// open and only when it is a regular file of at most maxDesktopFileSize bytes, and GIO is handed
// the bytes: its own read would hang on a pipe, inside its lock. Such an entry has neither an ID
// nor a file name of GIO's: desktopId and entryFile give ours.
inline constexpr std::size_t maxDesktopFileSize = 1 << 20;
GObjectPtr<GDesktopAppInfo> desktopEntryAt(const std::filesystem::path& file);
// The file an entry was read from, by GIO or by desktopEntryAt.
std::optional<std::filesystem::path> entryFile(GDesktopAppInfo* app);

// Every installed application, usable or not, each read as desktopEntryAt reads it: entries that
// cannot be read are left out, and all are when GIO may not read entries. For the lists GIO's g_app_info_get_all would give.
struct InstalledEntry {
    std::string id;  // without ".desktop"
    std::filesystem::path file;
    GObjectPtr<GDesktopAppInfo> app;
};
std::vector<InstalledEntry> installedEntries();
// The installed application with this identity, or null: unknown, unreadable or not usable.
// Read as desktopEntryAt reads it, with its ID for desktopId.
GObjectPtr<GDesktopAppInfo> installedApp(const std::string& id);
std::optional<std::filesystem::path> installedAppPath(const std::string& id);
// The identity of an installed application from the path of its .desktop file.
std::optional<std::string> installedIdForPath(const std::filesystem::path& desktopFile);

// What window matching needs of every installed application, rebuilt whenever GIO reports
// that applications were installed or removed. The first reading happens at once; later ones
// read the entries on a GIO worker thread (thousands of entries take longer than a frame) and
// take effect, and call `changed`, back on the main thread. The old index serves meanwhile.
class DesktopIndex {
public:
    struct Entry {
        std::string id;
        std::string foldedId;
        std::string foldedLastPart;
        std::string startupWMClass;
    };
    using Entries = std::vector<Entry>;  // shown applications first, then by identity

    // Safe on any thread: GIO guards its own cache of desktop entries.
    static Entries readEntries();

    // `first`, when given, is a reading already under way, taken instead of reading now.
    explicit DesktopIndex(std::function<void()> changed = {}, std::future<Entries> first = {});
    ~DesktopIndex();
    DesktopIndex(const DesktopIndex&) = delete;
    DesktopIndex& operator=(const DesktopIndex&) = delete;

    // An application whose StartupWMClass is the window's class, else its instance.
    std::optional<std::string> byStartupWMClass(const std::string& wmClass, const std::string& wmInstance) const;
    // An application whose identity, or its last dotted part, is the class, ignoring case.
    std::optional<std::string> byClassName(const std::string& wmClass) const;

private:
    static void onChanged(GAppInfoMonitor*, gpointer self);
    static void onRead(GObject*, GAsyncResult* result, gpointer self);
    void readAgain();

    Entries entries_;
    GObjectPtr<GAppInfoMonitor> monitor_;
    gulong handler_ = 0;
    std::function<void()> changed_;
    GObjectPtr<GCancellable> cancellable_{g_cancellable_new()};  // cancelled when the index goes
    bool reading_ = false;
    bool readAgain_ = false;  // a change came while reading
};

}  // namespace orrinet::desktop

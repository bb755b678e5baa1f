#include "backend/desktop/DesktopApps.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "backend/posix/ApplicationFiles.h"
#include "backend/posix/FailureLog.h"
#include "backend/posix/MimeLookupFiles.h"
#include "backend/posix/SafeFiles.h"

namespace orrinet::desktop {
namespace {

constexpr std::string_view suffix = ".desktop";
// GIO keeps an ID and a file name only for entries it read itself: ours carry them as data.
constexpr const char* fileKey = "orrinet-desktop-file";
constexpr const char* idKey = "orrinet-desktop-id";

void attach(GDesktopAppInfo* app, const char* key, const std::string& value) {
    g_object_set_data_full(G_OBJECT(app), key, g_strdup(value.c_str()), g_free);
}

const char* attached(gpointer app, const char* key) {
    return static_cast<const char*>(g_object_get_data(G_OBJECT(app), key));
}

// Window classes are Latin-1 by the book and anything in practice.
std::string fold(const std::string& s) {
    GCharPtr folded(g_utf8_validate(s.c_str(), -1, nullptr) ? g_utf8_casefold(s.c_str(), -1)
                                                            : g_ascii_strdown(s.c_str(), -1));
    return text(folded.get());
}

GObjectPtr<GDesktopAppInfo> entryFrom(const std::filesystem::path& file) {
    const posix::ReadResult read = posix::readSmallFile(file, maxDesktopFileSize);
    if (read.status != posix::ReadStatus::ok) return nullptr;
    std::unique_ptr<GKeyFile, decltype(&g_key_file_unref)> keys(g_key_file_new(), &g_key_file_unref);
    if (!g_key_file_load_from_data(keys.get(), read.contents.data(), read.contents.size(), G_KEY_FILE_KEEP_TRANSLATIONS,
                                   nullptr))
        return nullptr;
    GObjectPtr<GDesktopAppInfo> app(g_desktop_app_info_new_from_keyfile(keys.get()));
    if (app) attach(app.get(), fileKey, file.string());
    return app;
}

}  // namespace

bool gioMayReadEntries() {
    const auto unsafe = posix::unsafeMimeListFile(posix::mimeLookupFolders());
    if (unsafe) posix::logFailure("cannot read desktop entries: " + unsafe->string() + " is not a regular file");
    return !unsafe;
}

bool isUsable(GDesktopAppInfo* app) {
    // An entry without a command line could be pinned but never opened.
    return !g_desktop_app_info_get_is_hidden(app) && g_app_info_get_commandline(G_APP_INFO(app));
}

std::string desktopId(GAppInfo* info) {
    std::string id = text(!info ? nullptr : g_app_info_get_id(info) ? g_app_info_get_id(info) : attached(info, idKey));
    if (id.ends_with(suffix)) id.resize(id.size() - suffix.size());
    return id;
}

std::optional<std::filesystem::path> entryFile(GDesktopAppInfo* app) {
    const char* file = !app ? nullptr : g_desktop_app_info_get_filename(app) ? g_desktop_app_info_get_filename(app)
                                                                             : attached(app, fileKey);
    if (!file) return std::nullopt;
    return std::filesystem::path(file);
}

GObjectPtr<GDesktopAppInfo> desktopEntryAt(const std::filesystem::path& file) {
    return gioMayReadEntries() ? entryFrom(file) : nullptr;
}

std::vector<InstalledEntry> installedEntries() {
    std::vector<InstalledEntry> entries;
    if (!gioMayReadEntries()) return entries;
    for (auto& [id, file] : posix::applicationFiles(posix::applicationFolders())) {
        auto app = entryFrom(file);
        if (!app) continue;
        entries.push_back({id.substr(0, id.size() - suffix.size()), std::move(file), std::move(app)});
    }
    // GIO's folder monitors, which its "changed" signal comes from, are set up again only when it
    // next looks an application up: an ID no folder can hold looks nothing up and reads no file.
    GObjectPtr<GDesktopAppInfo> none(g_desktop_app_info_new("/.desktop"));
    return entries;
}

GObjectPtr<GDesktopAppInfo> installedApp(const std::string& id) {
    if (id.empty() || id.find('/') != std::string::npos || !g_utf8_validate(id.c_str(), -1, nullptr)) return nullptr;
    const std::string fileId = id + std::string(suffix);
    // The file GIO would find, the first of the ID in the same folders, read by us: GIO would open
    // it blocking, and a check before its open would leave time to put a pipe there.
    const auto file = posix::applicationFile(fileId, posix::applicationFolders());
    if (!file) return nullptr;
    auto app = desktopEntryAt(*file);
    if (!app || !isUsable(app.get())) return nullptr;
    attach(app.get(), idKey, fileId);
    return app;
}

std::optional<std::filesystem::path> installedAppPath(const std::string& id) { return entryFile(installedApp(id).get()); }

std::optional<std::string> installedIdForPath(const std::filesystem::path& desktopFile) {
    // Applications in subfolders have IDs with '-' for '/'; GIO knows the mapping, so ask it
    // for the file's own name and accept the answer only if it is this very file.
    std::string name = desktopFile.filename().string();
    if (!name.ends_with(suffix)) return std::nullopt;
    std::string id = name.substr(0, name.size() - suffix.size());
    auto path = installedAppPath(id);
    if (!path) return std::nullopt;
    std::error_code ec;
    if (!std::filesystem::equivalent(*path, desktopFile, ec)) return std::nullopt;
    return id;
}

DesktopIndex::DesktopIndex(std::function<void()> changed, std::future<Entries> first)
    : monitor_(g_app_info_monitor_get()), changed_(std::move(changed)) {
    handler_ = g_signal_connect(monitor_.get(), "changed", G_CALLBACK(&DesktopIndex::onChanged), this);
    entries_ = first.valid() ? first.get() : readEntries();
}

DesktopIndex::~DesktopIndex() {
    g_signal_handler_disconnect(monitor_.get(), handler_);
    g_cancellable_cancel(cancellable_.get());
}

void DesktopIndex::onChanged(GAppInfoMonitor*, gpointer self) { static_cast<DesktopIndex*>(self)->readAgain(); }

void DesktopIndex::readAgain() {
    if (reading_) {
        readAgain_ = true;
        return;
    }
    reading_ = true;
    GObjectPtr<GTask> task(g_task_new(nullptr, cancellable_.get(), &DesktopIndex::onRead, this));
    g_task_run_in_thread(task.get(), [](GTask* t, gpointer, gpointer, GCancellable*) {
        auto entries = std::make_unique<Entries>(readEntries());
        g_task_return_pointer(t, entries.release(), [](gpointer p) { std::unique_ptr<Entries>(static_cast<Entries*>(p)); });
    });
}

void DesktopIndex::onRead(GObject*, GAsyncResult* result, gpointer self) {
    GTask* task = G_TASK(result);
    if (g_cancellable_is_cancelled(g_task_get_cancellable(task))) return;  // the index is gone
    std::unique_ptr<Entries> entries(static_cast<Entries*>(g_task_propagate_pointer(task, nullptr)));
    auto* index = static_cast<DesktopIndex*>(self);
    index->reading_ = false;
    if (entries) index->entries_ = std::move(*entries);
    if (std::exchange(index->readAgain_, false)) index->readAgain();
    if (index->changed_) index->changed_();
}

DesktopIndex::Entries DesktopIndex::readEntries() {
    std::vector<std::pair<bool, Entry>> found;
    for (auto& installed : installedEntries()) {
        auto* desktop = installed.app.get();
        if (!isUsable(desktop)) continue;
        Entry e;
        e.id = std::move(installed.id);
        e.foldedId = fold(e.id);
        auto dot = e.foldedId.rfind('.');
        e.foldedLastPart = dot == std::string::npos ? std::string() : e.foldedId.substr(dot + 1);
        e.startupWMClass = text(g_desktop_app_info_get_startup_wm_class(desktop));
        found.emplace_back(!g_desktop_app_info_get_nodisplay(desktop), std::move(e));
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first : a.second.id < b.second.id;
    });
    Entries entries;
    entries.reserve(found.size());
    for (auto& [shown, e] : found) entries.push_back(std::move(e));
    return entries;
}

std::optional<std::string> DesktopIndex::byStartupWMClass(const std::string& wmClass,
                                                         const std::string& wmInstance) const {
    for (const std::string* name : {&wmClass, &wmInstance}) {
        if (name->empty()) continue;
        for (const auto& e : entries_)
            if (e.startupWMClass == *name) return e.id;
    }
    return std::nullopt;
}

std::optional<std::string> DesktopIndex::byClassName(const std::string& wmClass) const {
    if (wmClass.empty()) return std::nullopt;
    std::string folded = fold(wmClass);
    for (const auto& e : entries_)
        if (e.foldedId == folded) return e.id;
    for (const auto& e : entries_)
        if (e.foldedLastPart == folded) return e.id;
    return std::nullopt;
}

}  // namespace orrinet::desktop

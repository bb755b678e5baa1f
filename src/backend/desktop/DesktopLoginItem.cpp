/*
 * Reports changes around the autostart entry through a GIO monitor that lives as long as the
 * subscription. The monitor sits on the entry's folder, or on the parent while that folder is
 * missing, and moves between them as the folder comes and goes. A replaced monitor is disconnected
 * and cancelled at once but released later.
 */
#include "backend/desktop/DesktopLoginItem.h"

#include "backend/desktop/GioPtr.h"

namespace orrinet {
namespace {

using desktop::GObjectPtr;

class FolderWatch {
public:
    FolderWatch(std::filesystem::path folder, std::function<void()> changed)
        : folder_(std::move(folder)), changed_(std::move(changed)) {
        watch();
    }
    ~FolderWatch() {
        stop(monitor_);
        stop(retired_);
    }
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

private:
    static void onEvent(GFileMonitor*, GFile*, GFile*, GFileMonitorEvent, gpointer self) {
        auto* watch = static_cast<FolderWatch*>(self);
        // The folder came or went: watch what exists now.
        if (std::filesystem::is_directory(watch->folder_) != watch->watchingFolder_) watch->watch();
        // Runs for every event, including those for unrelated files in the watched folder, so the
        // callback has to read the entry's state itself.
        watch->changed_();
    }

    void watch() {
        // A monitor may not be freed inside its own signal: the old one waits for the next swap.
        stop(retired_);
        retired_ = std::move(monitor_);
        if (retired_) {
            g_signal_handlers_disconnect_by_data(retired_.get(), this);
            g_file_monitor_cancel(retired_.get());
        }
        // Remembered so that onEvent can tell when the folder's existence no longer agrees with
        // the monitor's target.
        watchingFolder_ = std::filesystem::is_directory(folder_);
        const auto target = watchingFolder_ ? folder_ : folder_.parent_path();
        // Neither there: the window reads the entry again whenever it is shown.
        if (!std::filesystem::is_directory(target)) return;
        GObjectPtr<GFile> file(g_file_new_for_path(target.c_str()));
        monitor_.reset(g_file_monitor_directory(file.get(), G_FILE_MONITOR_NONE, nullptr, nullptr));
        if (monitor_) g_signal_connect(monitor_.get(), "changed", G_CALLBACK(&FolderWatch::onEvent), this);
    }

    void stop(GObjectPtr<GFileMonitor>& monitor) {
        if (!monitor) return;
        g_signal_handlers_disconnect_by_data(monitor.get(), this);
        g_file_monitor_cancel(monitor.get());
        monitor.reset();
    }

    std::filesystem::path folder_;
    std::function<void()> changed_;
    bool watchingFolder_ = false;
    GObjectPtr<GFileMonitor> monitor_;
    GObjectPtr<GFileMonitor> retired_;
};

}  // namespace

Subscription DesktopLoginItem::observe(std::function<void()> changed) {
    auto watch = std::make_shared<FolderWatch>(file_.file().parent_path(), std::move(changed));
    // The subscription holds the sole reference, so ending it destroys the watch and its monitors.
    return Subscription([watch]() mutable { watch.reset(); });
}

}  // namespace orrinet

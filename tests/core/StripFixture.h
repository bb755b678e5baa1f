#pragma once
// A strip controller on the fake platform with a chosen catalogue and settings.

#include <memory>
#include <string>
#include <vector>

#include "FakePlatform.h"
#include "app/StatusStrip.h"

namespace orrinet::test {

struct StripLayout {
    std::vector<std::string> pinned;
    std::vector<std::string> running;  // launched, in this order; pinned ones count as running too
    double iconSize = 20;
    double spacing = 4;
    double magnification = 0.6;
    bool showDownloads = true;
};

inline Path appPath(const std::string& id) { return Path("/usr/share/applications") / (id + ".desktop"); }

struct StripWorld {
    fake::FakePlatform fp;
    std::shared_ptr<StatusStrip> strip;

    explicit StripWorld(const StripLayout& layout = {}) {
        for (const auto& id : layout.pinned) fp.workspace.install(id, appPath(id));
        for (const auto& id : layout.running) {
            fp.workspace.install(id, appPath(id));
            fp.workspace.launch(id);
        }
        fp.defaults.values[DockModel::pinnedAppsKey] = StringList(layout.pinned);
        strip = StatusStrip::create(fp.platform(), "/home/tester/Downloads");
        fp.queue.runUntilIdle();  // the overlay and the hot keys come in later turns
        strip->settings()->setIconSize(layout.iconSize);
        strip->settings()->setSpacing(layout.spacing);
        strip->settings()->setMagnification(layout.magnification);
        strip->settings()->setShowDownloads(layout.showDownloads);
    }

    DockApp app(const std::string& id) const {
        for (const auto& a : *strip->dock()->apps)
            if (a.id == id) return a;
        for (const auto& a : *strip->dock()->runningOthers)
            if (a.id == id) return a;
        return DockApp{id, appPath(id), id, {}};
    }
    std::vector<std::string> pinnedIDs() const {
        std::vector<std::string> ids;
        for (const auto& a : *strip->dock()->apps) ids.push_back(a.id);
        return ids;
    }
    double lastLength() const { return fp.statusBar.last->lengths.back(); }
};

}  // namespace orrinet::test

#pragma once
// The "Apps" card: the pinned applications in strip order, their reordering and removal, and
// the "Add" menu.

#include <cstddef>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "model/DockModel.h"
#include "platform/Menu.h"
#include "platform/System.h"
#include "platform/Translate.h"

namespace orrinet {

struct AppRow {
    static std::string runningTooltip() { return translate("Settings", "Running"); }
    DockApp app;
    bool isRunning = false;
    std::function<void()> onRemove;

    std::string removeTooltip() const { return formatText(translate("Settings", "Remove %1"), {app.name}); }
};

struct AppsSection {
    static std::string emptyNote() { return translate("Settings", "No apps yet. Click Add to choose some."); }
    static constexpr double emptyNoteMinHeight = 60;
    static constexpr double rowHeight = 30;
    std::string title = translate("Settings", "Apps");
    std::string addTitle = translate("Settings", "Add");
    std::vector<AppRow> rows;  // empty: the card shows the empty note instead of the list
    double listHeight = 0;
    Menu addMenu;
};

// min(n x 30 + 8, 180): one app gives 38, six or more give 180 and the list scrolls.
double appListHeight(std::size_t count);


// "Choose from Applications…", then, with running candidates, a separator, the "Open Now"
// heading and one item per candidate that pins it.
Menu makeAddMenu(const std::shared_ptr<DockModel>& dock, std::function<void()> chooseApplications);

// The directory the chooser starts in; a backend without it shows its own applications folders.
inline const Path applicationsFolder = "/Applications";

// Opens the chooser; once it closes, pins every chosen application in the panel's order (into
// the catalogue, if it still exists). Anything that is not an application is skipped, and
// pinning ignores what is already pinned.
void chooseApplications(const std::shared_ptr<DockModel>& dock, OpenPanel& panel, Bundle& bundle);

}  // namespace orrinet

#include "settings/AppsSection.h"

#include <algorithm>

namespace orrinet {

double appListHeight(std::size_t count) {
    return std::min(static_cast<double>(count) * AppsSection::rowHeight + 8, 180.0);
}

Menu makeAddMenu(const std::shared_ptr<DockModel>& dock, std::function<void()> chooseApplications) {
    Menu menu;
    menu.title = translate("Settings", "Add");
    MenuItem choose;
    choose.title = translate("Settings", "Choose from Applications…");
    choose.action = MenuAction::custom;
    choose.run = std::move(chooseApplications);
    menu.addItem(std::move(choose));

    auto candidates = dock->runningCandidates();
    if (candidates.empty()) return menu;
    menu.addItem(MenuItem::separatorItem());
    MenuItem heading;
    heading.title = translate("Settings", "Open Now");
    heading.header = true;
    heading.enabled = false;
    menu.addItem(std::move(heading));
    std::weak_ptr<DockModel> weak = dock;
    for (auto& candidate : candidates) {
        MenuItem item;
        item.title = candidate.name;
        item.action = MenuAction::custom;
        item.run = [weak, id = candidate.id] {
            if (auto d = weak.lock()) d->pin(id);
        };
        menu.addItem(std::move(item));
    }
    return menu;
}

void chooseApplications(const std::shared_ptr<DockModel>& dock, OpenPanel& panel, Bundle& bundle) {
    OpenPanelOptions options;
    options.directory = applicationsFolder;
    options.applicationsOnly = true;
    options.allowsMultipleSelection = true;
    options.canChooseDirectories = false;
    options.prompt = translate("Settings", "Add");
    for (const auto& app : *dock->apps) options.alreadyAdded.push_back(app.id);
    panel.begin(options, [weak = std::weak_ptr<DockModel>(dock), &bundle](std::optional<std::vector<Path>> chosen) {
        auto live = weak.lock();
        if (!live || !chosen) return;
        for (const auto& location : *chosen) {
            if (auto id = bundle.bundleIdentifierAt(location)) live->pin(*id);
        }
    });
}

}  // namespace orrinet

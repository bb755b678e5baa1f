#include "model/DockModel.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "model/Collation.h"
#include "platform/FileManager.h"

namespace orrinet {

const std::vector<std::string>& DockModel::defaultPinnedApps() {
    static const std::vector<std::string> ids = {"com.apple.finder", "com.apple.Safari", "com.apple.mail",
                                                 "com.apple.iCal",   "com.apple.Notes",  "com.apple.Music"};
    return ids;
}

DockModel::DockModel(Services services) : services_(services) {}

std::shared_ptr<DockModel> DockModel::create(Services services) {
    std::shared_ptr<DockModel> model(new DockModel(services));
    model->load();
    model->refreshRunning();
    model->refreshFrontmost();
    model->registerObservers();
    return model;
}

void DockModel::load() {
    auto stored = services_.defaults.stringArrayForKey(pinnedAppsKey);
    std::vector<std::string> ids = stored ? *stored : services_.counterparts.defaultApps(defaultPinnedApps());
    std::vector<DockApp> loaded;
    for (const auto& id : ids) {
        if (auto app = makeApp(id)) loaded.push_back(std::move(*app));
    }
    apps = std::move(loaded);
}

void DockModel::registerObservers() {
    std::weak_ptr<DockModel> weak = weak_from_this();
    auto schedule = [weak, &queue = services_.queue](void (DockModel::*refresh)()) {
        return [weak, &queue, refresh] {
            queue.post([weak, refresh] {
                if (auto self = weak.lock()) ((*self).*refresh)();
            });
        };
    };
    auto& ws = services_.workspace;
    observers_.push_back(ws.addObserver(WorkspaceNotification::didLaunchApplication, schedule(&DockModel::refreshRunning)));
    observers_.push_back(ws.addObserver(WorkspaceNotification::didTerminateApplication, schedule(&DockModel::refreshRunning)));
    observers_.push_back(ws.addObserver(WorkspaceNotification::didActivateApplication, schedule(&DockModel::refreshFrontmost)));
}

DockApp DockModel::makeRecord(const std::string& bundleIdentifier, const Path& url) {
    Image icon = services_.workspace.iconForFile(url);
    icon.setSize({64, 64});
    return DockApp{bundleIdentifier, url, services_.files.displayNameAtPath(url), icon};
}

std::optional<DockApp> DockModel::makeApp(const std::string& bundleIdentifier) {
    auto url = services_.workspace.urlForApplication(bundleIdentifier);
    if (!url) return std::nullopt;
    return makeRecord(bundleIdentifier, *url);
}

bool DockModel::isPinned(const std::string& bundleIdentifier) const {
    return std::any_of(apps->begin(), apps->end(), [&](const DockApp& a) { return a.id == bundleIdentifier; });
}

void DockModel::pin(const std::string& bundleIdentifier) {
    if (isPinned(bundleIdentifier)) return;
    auto app = makeApp(bundleIdentifier);
    if (!app) return;
    apps.modify([&](auto& list) { list.push_back(std::move(*app)); });
    save();
}

void DockModel::unpin(const std::string& bundleIdentifier) {
    apps.modify([&](auto& list) { std::erase_if(list, [&](const DockApp& a) { return a.id == bundleIdentifier; }); });
    save();
}

void DockModel::save() {
    StringList ids;
    ids.reserve(apps->size());
    for (const auto& app : *apps) ids.push_back(app.id);
    services_.defaults.setStringArray(pinnedAppsKey, std::move(ids));
    refreshRunning();
}

void DockModel::refreshRunning() {
    const auto snapshot = services_.workspace.runningApplications();

    std::set<std::string> all;
    for (const auto& app : snapshot) {
        if (app.bundleIdentifier) all.insert(*app.bundleIdentifier);
    }
    running = std::move(all);

    std::unordered_set<std::string> pinned;
    for (const auto& app : *apps) pinned.insert(app.id);
    std::unordered_map<std::string, const DockApp*> cache;
    for (const auto& app : *runningOthers) cache.try_emplace(app.id, &app);

    std::vector<DockApp> result;
    std::unordered_set<std::string> seen;
    for (const auto& app : snapshot) {
        if (app.activationPolicy != 0 || !app.bundleIdentifier) continue;
        const std::string& id = *app.bundleIdentifier;
        if (pinned.contains(id)) continue;
        if (!seen.insert(id).second) continue;
        if (!app.bundleURL) continue;
        if (auto cached = cache.find(id); cached != cache.end()) {
            result.push_back(*cached->second);
        } else {
            result.push_back(makeRecord(id, *app.bundleURL));
        }
    }

    bool unchanged = std::equal(result.begin(), result.end(), runningOthers->begin(), runningOthers->end(),
                                [](const DockApp& a, const DockApp& b) { return a.id == b.id; });
    if (!unchanged) runningOthers = std::move(result);
}

void DockModel::refreshFrontmost() {
    auto app = services_.workspace.frontmostApplication();
    frontmost = app ? app->bundleIdentifier : std::nullopt;
}

std::vector<RunningCandidate> DockModel::runningCandidates() {
    std::unordered_set<std::string> pinned;
    for (const auto& app : *apps) pinned.insert(app.id);
    std::vector<RunningCandidate> candidates;
    for (const auto& app : services_.workspace.runningApplications()) {
        if (app.activationPolicy != 0 || !app.bundleIdentifier || pinned.contains(*app.bundleIdentifier)) continue;
        candidates.push_back({*app.bundleIdentifier, app.localizedName.value_or(*app.bundleIdentifier)});
    }
    std::stable_sort(candidates.begin(), candidates.end(), [&](const RunningCandidate& a, const RunningCandidate& b) {
        return collator_.compare(a.name, b.name) < 0;
    });
    return candidates;
}

}  // namespace orrinet

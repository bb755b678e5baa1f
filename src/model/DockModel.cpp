#include "model/DockModel.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <string_view>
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
    observers_.push_back(
        ws.addObserver(WorkspaceNotification::didChangeInstalledApplications, schedule(&DockModel::refreshRecords)));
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

void DockModel::pin(const std::string& bundleIdentifier) { pin(bundleIdentifier, apps->size()); }

void DockModel::pin(const std::string& bundleIdentifier, std::size_t index) {
    if (isPinned(bundleIdentifier)) return;
    auto app = makeApp(bundleIdentifier);
    if (!app) return;
    apps.modify([&](auto& list) {
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(index, list.size())), std::move(*app));
    });
    save();
}

void DockModel::unpin(const std::string& bundleIdentifier) {
    apps.modify([&](auto& list) { std::erase_if(list, [&](const DockApp& a) { return a.id == bundleIdentifier; }); });
    save();
}

void DockModel::move(const std::set<std::size_t>& offsets, std::size_t destination) {
    apps = appsMoved(*apps, offsets, destination);
    save();
}

std::vector<DockApp> appsMoved(const std::vector<DockApp>& apps, const std::set<std::size_t>& offsets,
                               std::size_t destination) {
    std::vector<DockApp> before, moved, after;
    for (std::size_t i = 0; i < apps.size(); ++i) {
        if (offsets.contains(i))
            moved.push_back(apps[i]);
        else
            (i < destination ? before : after).push_back(apps[i]);
    }
    before.insert(before.end(), moved.begin(), moved.end());
    before.insert(before.end(), after.begin(), after.end());
    return before;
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

    std::unordered_set<std::string_view> pinned;
    for (const auto& app : *apps) pinned.insert(app.id);

    // Decided by identifier first: an unchanged sequence, the common case, copies no record.
    std::vector<const RunningApplication*> kept;
    std::unordered_set<std::string_view> seen;
    for (const auto& app : snapshot) {
        if (app.activationPolicy != 0 || !app.bundleIdentifier) continue;
        const std::string& id = *app.bundleIdentifier;
        if (pinned.contains(id)) continue;
        if (!seen.insert(id).second) continue;
        if (!app.bundleURL) continue;
        kept.push_back(&app);
    }
    bool unchanged = std::equal(kept.begin(), kept.end(), runningOthers->begin(), runningOthers->end(),
                                [](const RunningApplication* a, const DockApp& b) { return *a->bundleIdentifier == b.id; });
    if (unchanged) return;

    std::unordered_map<std::string_view, const DockApp*> cache;
    for (const auto& app : *runningOthers) cache.try_emplace(app.id, &app);
    std::vector<DockApp> result;
    result.reserve(kept.size());
    for (const auto* app : kept) {
        const std::string& id = *app->bundleIdentifier;
        auto cached = cache.find(id);
        result.push_back(cached != cache.end() ? *cached->second : makeRecord(id, *app->bundleURL));
    }
    runningOthers = std::move(result);
}

void DockModel::refreshRecords() {
    // A record that reads the same keeps its icon object, and with it the rasters made of it.
    const auto renewed = [this](const DockApp& app, const Path& url) {
        DockApp fresh = makeRecord(app.id, url);
        const bool same = fresh.url == app.url && fresh.name == app.name && fresh.icon.source() == app.icon.source();
        return same ? std::optional<DockApp>() : std::optional<DockApp>(std::move(fresh));
    };
    const auto renew = [&](Published<std::vector<DockApp>>& records, auto&& urlOf) {
        std::vector<DockApp> list = *records;
        bool changed = false;
        for (DockApp& app : list) {
            const std::optional<Path> url = urlOf(app);
            if (!url) continue;
            if (auto fresh = renewed(app, *url)) {
                app = std::move(*fresh);
                changed = true;
            }
        }
        if (changed) records = std::move(list);
    };
    renew(apps, [this](const DockApp& app) { return services_.workspace.urlForApplication(app.id); });
    // Running apps were found by their windows, which still lead where they did.
    renew(runningOthers, [](const DockApp& app) { return std::optional<Path>(app.url); });
}

void DockModel::refreshFrontmost() {
    auto app = services_.workspace.frontmostApplication();
    frontmost = app ? app->bundleIdentifier : std::nullopt;
}

std::vector<RunningCandidate> DockModel::runningCandidates() {
    std::unordered_set<std::string_view> pinned;
    for (const auto& app : *apps) pinned.insert(app.id);
    std::vector<RunningCandidate> candidates;
    std::vector<Collator::Key> keys;
    if (!collator_) collator_.emplace();
    for (const auto& app : services_.workspace.runningApplications()) {
        if (app.activationPolicy != 0 || !app.bundleIdentifier || pinned.contains(*app.bundleIdentifier)) continue;
        candidates.push_back({*app.bundleIdentifier, app.localizedName.value_or(*app.bundleIdentifier)});
        keys.push_back(collator_->key(candidates.back().name));
    }
    std::vector<std::size_t> order(candidates.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return Collator::compareKeys(keys[a], keys[b]) < 0; });
    std::vector<RunningCandidate> sorted;
    sorted.reserve(order.size());
    for (std::size_t i : order) sorted.push_back(std::move(candidates[i]));
    return sorted;
}

}  // namespace orrinet

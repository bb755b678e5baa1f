#pragma once
// The app catalogue: the pinned list with its persistence, and the running and frontmost
// applications kept in step with the workspace.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "model/Collation.h"
#include "model/DockApp.h"
#include "platform/MainQueue.h"
#include "platform/Published.h"
#include "platform/UserDefaults.h"
#include "platform/Workspace.h"

namespace orrinet {

// Entries before `destination` not moved, then the moved ones in their old order, then the rest.
// Offsets past the end are ignored.
std::vector<DockApp> appsMoved(const std::vector<DockApp>& apps, const std::set<std::size_t>& offsets,
                               std::size_t destination);

class DockModel : public std::enable_shared_from_this<DockModel> {
public:
    static inline const std::string pinnedAppsKey = "pinnedApps";
    static const std::vector<std::string>& defaultPinnedApps();

    struct Services {
        Workspace& workspace;
        SystemCounterparts& counterparts;
        UserDefaults& defaults;
        MainQueue& queue;
        class FileManager& files;
    };

    // Loads the pinned list, takes a first snapshot and starts tracking the workspace.
    static std::shared_ptr<DockModel> create(Services services);

    Published<std::vector<DockApp>> apps;
    Published<std::set<std::string>> running;
    Published<std::vector<DockApp>> runningOthers;
    Published<std::optional<std::string>> frontmost;

    // Each change of the pinned list is saved.
    void pin(const std::string& bundleIdentifier);
    // The same, placed before the pinned entry at `index` (at the end when past it).
    void pin(const std::string& bundleIdentifier, std::size_t index);
    void unpin(const std::string& bundleIdentifier);
    // The pinned entries at `offsets` (those past the end ignored) go before `destination`, in
    // their old order (see appsMoved).
    void move(const std::set<std::size_t>& offsets, std::size_t destination);
    std::optional<DockApp> makeApp(const std::string& bundleIdentifier);

    void refreshRunning();
    void refreshFrontmost();
    // Names and icons read again from the entries behind the records. An app no longer
    // installed keeps its record, and so its slot.
    void refreshRecords();
    std::vector<RunningCandidate> runningCandidates();

    bool isPinned(const std::string& bundleIdentifier) const;

private:
    explicit DockModel(Services services);
    void load();
    void save();
    void registerObservers();
    DockApp makeRecord(const std::string& bundleIdentifier, const Path& url);

    Services services_;
    // Made when names are first sorted (only settings asks): a std::locale sets up the C++
    // library's whole locale machinery, resident from then on.
    std::optional<Collator> collator_;
    std::vector<Subscription> observers_;
};

}  // namespace orrinet

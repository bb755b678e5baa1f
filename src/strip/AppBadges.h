#pragma once
// The badges apps ask for on their icons (platform/LauncherEntries.h): each app's latest count,
// progress and request for attention, merged from the updates that each carry only what changed.
// An app's badge goes when the connection that set it leaves the bus, and when the app quits. An
// app whose window asks for attention is marked urgent as long as the window asks.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/LauncherEntries.h"
#include "platform/Published.h"

namespace orrinet {

// What an app's icon shows besides its mark.
struct AppBadge {
    std::optional<std::int64_t> count;  // a positive count, shown
    std::optional<double> progress;     // 0 to 1, shown
    bool urgent = false;
    bool empty() const { return !count && !progress && !urgent; }
    friend bool operator==(const AppBadge&, const AppBadge&) = default;
};

// By app identifier, looked up by views of it too.
using AppBadgeMap = std::map<std::string, AppBadge, std::less<>>;

// The app identifier named by a launcher entry's URI ("application://org.gnome.Evolution.desktop"),
// or none when the URI names none.
std::optional<std::string> appIDFromURI(std::string_view uri);

// The count as the badge writes it: "99+" past 99.
std::string badgeText(std::int64_t count);

class AppBadges {
public:
    void update(const LauncherEntryUpdate& update);
    void senderLeft(const std::string& sender);
    // The running apps changed from `before` to `after`: the badges of those that quit go.
    void runningChanged(const std::set<std::string>& before, const std::set<std::string>& after);
    // The apps a window of which asks for attention (its urgency hint), whatever they said.
    void setAttention(std::set<std::string> apps);

    // By app identifier; only badges with something to show.
    const Published<AppBadgeMap>& shown() const { return shown_; }

private:
    struct Entry {
        std::string sender;
        std::optional<std::int64_t> count;
        bool countVisible = false;
        std::optional<double> progress;
        bool progressVisible = false;
        bool urgent = false;
        AppBadge badge() const;
    };
    void publish();

    std::map<std::string, Entry> entries_;
    std::set<std::string> attention_;
    Published<AppBadgeMap> shown_;
};

}  // namespace orrinet

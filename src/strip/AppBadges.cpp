#include "strip/AppBadges.h"

#include <algorithm>
#include <cmath>

namespace orrinet {

std::optional<std::string> appIDFromURI(std::string_view uri) {
    constexpr std::string_view scheme = "application://", suffix = ".desktop";
    if (!uri.starts_with(scheme)) return std::nullopt;
    uri.remove_prefix(scheme.size());
    if (uri.ends_with(suffix)) uri.remove_suffix(suffix.size());
    if (uri.empty() || uri.find('/') != std::string_view::npos) return std::nullopt;
    return std::string(uri);
}

std::string badgeText(std::int64_t count) { return count > 99 ? "99+" : std::to_string(count); }

AppBadge AppBadges::Entry::badge() const {
    AppBadge b;
    if (countVisible && count && *count > 0) b.count = count;
    if (progressVisible && progress) b.progress = progress;
    b.urgent = urgent;
    return b;
}

void AppBadges::update(const LauncherEntryUpdate& u) {
    const auto id = appIDFromURI(u.appURI);
    if (!id) return;
    Entry& e = entries_[*id];
    // Another connection speaks for the app now (it restarted): what the old one set is gone.
    if (e.sender != u.sender) e = Entry{u.sender, {}, false, {}, false, false};
    if (u.count) e.count = u.count;
    if (u.countVisible) e.countVisible = *u.countVisible;
    if (u.progress) e.progress = std::isfinite(*u.progress) ? std::optional(std::clamp(*u.progress, 0.0, 1.0)) : std::nullopt;
    if (u.progressVisible) e.progressVisible = *u.progressVisible;
    if (u.urgent) e.urgent = *u.urgent;
    publish();
}

void AppBadges::senderLeft(const std::string& sender) {
    if (std::erase_if(entries_, [&](const auto& e) { return e.second.sender == sender; }) > 0) publish();
}

void AppBadges::runningChanged(const std::set<std::string>& before, const std::set<std::string>& after) {
    bool gone = false;
    for (const auto& id : before)
        if (!after.contains(id)) gone = entries_.erase(id) > 0 || gone;
    if (gone) publish();
}

void AppBadges::setAttention(std::set<std::string> apps) {
    if (apps == attention_) return;
    attention_ = std::move(apps);
    publish();
}

void AppBadges::publish() {
    AppBadgeMap shown;
    for (const auto& [id, entry] : entries_)
        if (AppBadge b = entry.badge(); !b.empty()) shown.emplace(id, b);
    for (const auto& id : attention_) shown[id].urgent = true;
    if (shown != *shown_) shown_ = std::move(shown);
}

}  // namespace orrinet

// The menu of the newest items in the Downloads folder.

#include "strip/DownloadsMenu.h"

#include <algorithm>
#include <any>
#include <numeric>

#include "platform/Translate.h"
#include "strip/ReadableName.h"

namespace orrinet {

Date downloadDate(const DirectoryEntry& entry) {
    if (entry.resourceValuesReadable) {
        if (entry.addedToDirectoryDate) return *entry.addedToDirectoryDate;
        if (entry.creationDate) return *entry.creationDate;
    }
    return Date::min();
}

std::vector<std::size_t> newestDownloads(const std::vector<DirectoryEntry>& listing, std::size_t limit) {
    struct Keyed {
        Date date;
        std::size_t index;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(listing.size());
    for (std::size_t i = 0; i < listing.size(); ++i) keyed.push_back({downloadDate(listing[i]), i});

    // The index breaks ties, which keeps equal dates in listing order without a stable sort.
    const auto newer = [](const Keyed& a, const Keyed& b) {
        return a.date != b.date ? a.date > b.date : a.index < b.index;
    };
    const std::size_t count = std::min(limit, keyed.size());
    std::partial_sort(keyed.begin(), keyed.begin() + static_cast<std::ptrdiff_t>(count), keyed.end(), newer);

    std::vector<std::size_t> chosen;
    chosen.reserve(count);
    for (std::size_t i = 0; i < count; ++i) chosen.push_back(keyed[i].index);
    return chosen;
}

std::vector<DirectoryEntry> newestEntries(std::vector<DirectoryEntry> listing, std::size_t limit) {
    std::vector<DirectoryEntry> newest;
    for (std::size_t index : newestDownloads(listing, limit)) newest.push_back(std::move(listing[index]));
    return newest;
}

Menu downloadsMenu(const std::vector<DirectoryEntry>& listing, const Path& folder,
                   const std::function<Image(const Path&)>& iconFor) {
    Menu menu;
    menu.title = translate("Strip", "Downloads");
    for (std::size_t index : newestDownloads(listing)) {
        const Path& path = listing[index].path;
        MenuItem item;
        item.title = readableFileName(path.filename().native());
        item.action = MenuAction::openURL;
        item.image = iconFor(path);
        item.image.setSize({16, 16});
        item.imageSize = {16, 16};
        item.representedObject = path;
        menu.addItem(std::move(item));
    }
    if (menu.items.empty()) {
        MenuItem none;
        none.title = translate("DownloadsMenu", "No recent downloads");
        none.enabled = false;
        menu.addItem(std::move(none));
    }
    menu.addItem(MenuItem::separatorItem());
    MenuItem open;
    open.title = translate("DownloadsMenu", "Open Downloads");
    open.action = MenuAction::openURL;
    open.representedObject = folder;
    menu.addItem(std::move(open));
    return menu;
}

}  // namespace orrinet

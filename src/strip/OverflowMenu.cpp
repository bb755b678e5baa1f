#include "strip/OverflowMenu.h"

#include "platform/Translate.h"

namespace orrinet {

Menu overflowMenu(const std::vector<Slot>& hidden, const Image& downloadsIcon, std::function<void()> showDownloads) {
    constexpr Size iconSize{16, 16};
    Menu menu;
    menu.title = translate("Strip", "More Apps");
    menu.items.reserve(hidden.size());
    for (const Slot& slot : hidden) {
        MenuItem item;
        item.imageSize = iconSize;
        if (slot.kind == Slot::Kind::app && slot.app) {
            item.title = slot.app->name;
            item.action = MenuAction::appOpen;
            item.image = slot.app->icon;
            item.representedObject = *slot.app;
        } else if (slot.kind == Slot::Kind::downloads) {
            item.title = translate("Strip", "Downloads");
            item.action = MenuAction::custom;
            item.image = downloadsIcon;
            item.run = showDownloads;
        } else {
            continue;
        }
        menu.addItem(std::move(item));
    }
    return menu;
}

}  // namespace orrinet

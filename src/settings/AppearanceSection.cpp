#include "settings/AppearanceSection.h"

#include "settings/Formatting.h"

namespace orrinet {

AppearanceSection makeAppearanceSection(const std::shared_ptr<StripSettings>& settings, LoginItem* loginItem,
                                        std::function<void()> written) {
    AppearanceSection section;
    section.iconSize = {"Icon size", settings->iconSizeRange(), 1, formatPoints,
                        [settings] { return *settings->iconSize(); },
                        [settings](double v) { settings->setIconSize(v); }};
    section.spacing = {"Spacing", StripSettings::spacingRange, 1, formatPoints,
                       [settings] { return *settings->spacing(); },
                       [settings](double v) { settings->setSpacing(v); }};
    section.magnification = {"Magnification", ClosedRange{0, 1}, 0.05, formatPercent,
                             [settings] { return *settings->magnification(); },
                             [settings](double v) { settings->setMagnification(v); }};
    section.showDownloads = {"Downloads folder", *settings->showDownloads(),
                             [settings](bool v) { settings->setShowDownloads(v); }};
    if (loginItem) {
        section.startAtLogin = SwitchRow{"Start at login", loginItem->startsAtLogin(),
                                         [loginItem, written = std::move(written)](bool v) {
                                             loginItem->setStartsAtLogin(v);
                                             if (written) written();
                                         }};
    }
    return section;
}

}  // namespace orrinet

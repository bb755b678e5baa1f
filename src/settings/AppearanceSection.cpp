#include "settings/AppearanceSection.h"

#include "platform/Translate.h"
#include "settings/Formatting.h"

namespace orrinet {

AppearanceSection makeAppearanceSection(const std::shared_ptr<StripSettings>& settings, LoginItem* loginItem,
                                        std::function<void()> written) {
    AppearanceSection section;
    section.iconSize = {translate("Settings", "Icon size"), settings->iconSizeRange(), 1, formatPoints,
                        [settings] { return *settings->iconSize(); },
                        [settings](double v) { settings->setIconSize(v); }};
    section.spacing = {translate("Settings", "Spacing"), StripSettings::spacingRange, 1, formatPoints,
                       [settings] { return *settings->spacing(); },
                       [settings](double v) { settings->setSpacing(v); }};
    section.magnification = {translate("Settings", "Magnification"), ClosedRange{0, 1}, 0.05, formatPercent,
                             [settings] { return *settings->magnification(); },
                             [settings](double v) { settings->setMagnification(v); }};
    section.showDownloads = {translate("Settings", "Downloads folder"), *settings->showDownloads(),
                             [settings](bool v) { settings->setShowDownloads(v); }};
    if (loginItem) {
        section.startAtLogin = SwitchRow{translate("Settings", "Start at login"), loginItem->startsAtLogin(),
                                         [loginItem, written = std::move(written)](bool v) {
                                             loginItem->setStartsAtLogin(v);
                                             if (written) written();
                                         }};
    }
    return section;
}

}  // namespace orrinet

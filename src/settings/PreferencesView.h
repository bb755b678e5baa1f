#pragma once
// The whole content of the settings window as a view-model: a column of fixed width (wider only
// where a language's texts need it) with the "Appearance", "Apps" and system dock sections and a
// footer. It keeps no copy of the settings or the catalogue: every section is built afresh from
// them, and `observe` tells a view when to build again. The only state of its own is each command
// row's "Copied".

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "model/DockModel.h"
#include "model/StripSettings.h"
#include "platform/HotKeys.h"
#include "platform/MainQueue.h"
#include "platform/Published.h"
#include "platform/System.h"
#include "platform/SystemDock.h"
#include "platform/Translate.h"
#include "settings/AppearanceSection.h"
#include "settings/AppsSection.h"
#include "settings/DockSection.h"

namespace orrinet {

struct Platform;

struct SettingsServices {
    MainQueue& queue;
    Pasteboard& pasteboard;
    OpenPanel& openPanel;
    Bundle& bundle;
    Application& application;
    SystemCounterparts& counterparts;
    SystemDock* systemDock;  // none: no dock is ever recognised
    HotKeys* hotKeys;        // none: the hot keys need no lines of the user's
    LoginItem* loginItem;    // none: no "Start at login" row
    UserDefaults& defaults;

    static SettingsServices from(const Platform& platform);
};

struct SettingsFooter {
    // Said above the buttons while the settings cannot be saved; empty while they can.
    std::string notSaved;
    std::string restoreTitle = translate("Settings", "Restore Defaults");
    std::string versionText;  // "Orrinet 1.0"
    std::string quitTitle = translate("Settings", "Quit Orrinet");
};

class PreferencesView : public std::enable_shared_from_this<PreferencesView> {
public:
    static constexpr double width = 380;
    static inline const std::string versionKey = "CFBundleShortVersionString";

    // Detects the system dock once; `refreshSystemDock` looks again.
    static std::shared_ptr<PreferencesView> create(std::shared_ptr<DockModel> dock,
                                                   std::shared_ptr<StripSettings> settings, SettingsServices services);

    const std::shared_ptr<DockModel> dock;
    const std::shared_ptr<StripSettings> settings;

    std::vector<std::string> sectionTitles() const;
    AppearanceSection appearance();
    AppsSection apps();
    DockSection dockSection() const;
    SettingsFooter footer() const;

    // Actions.
    void moveApps(const std::set<std::size_t>& offsets, std::size_t destination);
    void removeApp(const DockApp& app);
    void chooseApplications();
    void restoreDefaults();  // the settings only; the pinned list stays
    void quit();
    std::string appVersion() const;

    // Asks the system which dock runs now (when the window is shown); rows whose commands did not
    // change are kept with their "Copied" state.
    void refreshSystemDock();

    // Runs `changed` one turn after any change of the catalogue, the settings or the content's
    // own state (a burst in one turn gives one call), so that it reads the new values.
    [[nodiscard]] Subscription observe(std::function<void()> changed);

private:
    PreferencesView(std::shared_ptr<DockModel> dockModel, std::shared_ptr<StripSettings> stripSettings,
                    SettingsServices services);
    void setDockCommands(std::optional<DockCommands> commands);

    SettingsServices services_;
    std::optional<DockCommands> dockCommands_;
    std::vector<std::shared_ptr<CommandRow>> commandRows_;
    bool rowsMade_ = false;
    std::vector<Subscription> rowSubscriptions_;
    Published<bool> ownStateChanged_;  // the rows or the dock commands changed
};

}  // namespace orrinet

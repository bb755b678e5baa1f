#pragma once
// Every service the core calls, handed in by whoever builds the controller. The services
// outlive everything the core builds.

#include "platform/AppEntries.h"
#include "platform/AppWindows.h"
#include "platform/Events.h"
#include "platform/FileManager.h"
#include "platform/HotKeys.h"
#include "platform/LauncherEntries.h"
#include "platform/LoginItem.h"
#include "platform/MainQueue.h"
#include "platform/Menu.h"
#include "platform/Panel.h"
#include "platform/StatusBar.h"
#include "platform/SystemDock.h"
#include "platform/System.h"
#include "platform/UserDefaults.h"
#include "platform/Alerts.h"
#include "platform/Worker.h"
#include "platform/Workspace.h"

namespace orrinet {

class SettingsWindowFactory;  // src/settings: the window is built from core content

struct Platform {
    MainQueue& queue;
    Clock& clock;
    Workspace& workspace;
    SystemCounterparts& counterparts;
    FileManager& files;
    UserDefaults& defaults;
    StatusBar& statusBar;
    PanelFactory& panels;
    MenuPresenter& menus;
    EventMonitor& events;
    HotKeys& hotKeys;
    Screens& screens;
    Pasteboard& pasteboard;
    OpenPanel& openPanel;
    Bundle& bundle;
    Application& application;
    UserDatabase& users;
    SettingsWindowFactory& settingsWindows;
    Worker& worker;
    // The desktop's own dock or panel; none where the platform cannot tell.
    SystemDock* systemDock = nullptr;
    // Starting at login; none where the platform has no such thing.
    LoginItem* loginItem = nullptr;
    // An application's windows; none where the platform cannot list them.
    AppWindows* appWindows = nullptr;
    // Applications' own actions and the files they open; none where the platform has no entries.
    AppEntries* appEntries = nullptr;
    // What apps ask to show on their icons; none where the platform has no such thing.
    LauncherEntries* launcherEntries = nullptr;
    // Messages in a window of their own; none where the platform shows none.
    Alerts* alerts = nullptr;
};

}  // namespace orrinet

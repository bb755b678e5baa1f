#pragma once
// Small system services: screens, pasteboard, open panel, bundle, the application object and the
// user database.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "platform/UserDefaults.h"
#include "platform/Workspace.h"

namespace orrinet {

struct Screen {
    Rect frame;
    Rect visibleFrame;  // without the menu bar and docks
    double backingScaleFactor = 1;
};

class Screens {
public:
    virtual ~Screens() = default;
    // The screen with the menu bar first; possibly empty.
    virtual std::vector<Screen> screens() = 0;
};

class Pasteboard {
public:
    virtual ~Pasteboard() = default;
    virtual void clearContents() = 0;
    virtual void setString(const std::string& text) = 0;
};

struct OpenPanelOptions {
    Path directory;
    bool applicationsOnly = true;
    bool allowsMultipleSelection = true;
    bool canChooseDirectories = false;
    std::string prompt;
    // Identifiers (as Bundle::bundleIdentifierAt gives them) already in the caller's list: a
    // panel that lists applications shows them as added and does not offer them again.
    std::vector<std::string> alreadyAdded;
};

// An installed application as a chooser lists it.
struct InstalledApplication {
    std::string id;  // what Bundle::bundleIdentifierAt gives for `location`
    std::string name;
    std::string genericName;
    std::vector<std::string> keywords;
    std::string icon;  // an icon-theme name or an absolute image path; empty for none
    Path location;     // its description, e.g. a .desktop file
};

// The chosen locations in the panel's order, or none when the panel was cancelled.
using OpenPanelChosen = std::function<void(std::optional<std::vector<Path>> locations)>;

class OpenPanel {
public:
    virtual ~OpenPanel() = default;
    // Opens the panel and returns at once; `onChosen` runs once, when the panel has closed.
    virtual void begin(const OpenPanelOptions& options, OpenPanelChosen onChosen) = 0;
};

class Bundle {
public:
    virtual ~Bundle() = default;
    // A value of the application's own information, e.g. "CFBundleShortVersionString".
    virtual std::optional<DefaultsValue> infoValue(const std::string& key) = 0;
    // The identifier of the application bundle at a location, or none when it is not one.
    virtual std::optional<std::string> bundleIdentifierAt(const Path& location) = 0;
};

class Application {
public:
    virtual ~Application() = default;
    virtual void activate() = 0;
    virtual void terminate() = 0;
};

class UserDatabase {
public:
    virtual ~UserDatabase() = default;
    // The real user's home from the password database; none without an entry or a home.
    virtual std::optional<Path> realUserHome() = 0;
    // The process's idea of home, for when the database has none.
    virtual Path homeDirectory() = 0;
    // The desktop's configured downloads folder, where the platform has such a setting.
    virtual std::optional<Path> configuredDownloadsDirectory() = 0;
};

}  // namespace orrinet

#pragma once
// The strip controller: owns the catalogue, the settings, the status item, the overlay and the
// settings window, keeps the hover state and connects everything. Its operations live in the
// files named after what they do (hover, wiring, layout, activation, menus, downloads).

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/DockModel.h"
#include "model/StripSettings.h"
#include "platform/Platform.h"
#include "platform/Published.h"
#include "platform/Window.h"
#include "strip/StripEntry.h"

namespace orrinet {

class StatusStrip : public std::enable_shared_from_this<StatusStrip> {
public:
    static inline const std::string autosaveName = "OrrinetStrip";
    static inline const std::string downloadsSlotID = "downloads";

    // Builds, wires and registers the hot keys. `downloadsFolder` is the process's one
    // Downloads location (see downloadsFolderURL).
    static std::shared_ptr<StatusStrip> create(const Platform& platform, Path downloadsFolder);
    ~StatusStrip();

    // Fields, in the order they are built.
    const std::shared_ptr<DockModel> dock;
    const std::shared_ptr<StripSettings> settings;
    Published<std::optional<double>> mouseX;
    Published<double> barHeightOnScreen;
    Published<std::set<std::string>> launching;
    Published<std::optional<std::string>> pressedID;
    const Image downloadsIcon;
    const std::unique_ptr<StatusItem> item;
    std::unique_ptr<Window> settingsWindow;
    std::unique_ptr<Panel> overlay;
    bool isHovering = false;
    Subscription edgeMonitor;
    bool hoveringEdge = false;
    std::vector<Subscription> cancellables;
    std::vector<std::unique_ptr<HotKeyRegistration>> hotKeys;
    Subscription hotKeyHandler;

    const Platform& platform() const { return platform_; }
    const Path& downloadsFolderURL() const { return downloadsFolder_; }

    // Wiring.
    void setupStrip();

    // Hover, edge and overlay.
    std::optional<Rect> buttonScreenRect() const;
    bool pointerAtTopEdge() const;
    bool stripOnScreen();
    void placeOverlay();
    void pointerMoved(double x);
    void pointerLeft();
    void edgeMouseMoved();
    void applicationActivated();

    // Geometry and the status item's length.
    double slotCenterX(int index, int separators) const;
    double downloadsCenterX() const;
    std::optional<std::pair<StripEntry, double>> entryAt(double x) const;
    void updateLength();

    // Activation, launch feedback and hot keys.
    void openApp(const DockApp& app);
    void openPinnedApp(long index);
    void registerHotKeys();
    void hotKeyPressed(HotKeyID id);

    // Context menu and its actions; `perform` runs the action of a chosen item.
    void showContextMenu(double x);
    void appMenuItems(const DockApp& app, Menu& menu);
    MenuItem makeMenuItem(const std::string& title, MenuAction action, const DockApp& app) const;
    void moveApp(const MenuItem& sender, int step);
    void hideApp(const DockApp& app);
    void perform(const MenuItem& item);

    // Settings window and Downloads menu.
    void openSettings();
    void showDownloadsMenu();
    void openURL(const MenuItem& sender);

private:
    StatusStrip(const Platform& platform, Path downloadsFolder);

    Platform platform_;
    Path downloadsFolder_;
};

// The user's Downloads folder: the desktop's configured one, else "Downloads" under the real
// home from the password database (or the process's home when the database has none).
Path downloadsFolderURL(UserDatabase& users);

}  // namespace orrinet

#pragma once
// The strip controller: builds the pieces and connects them. It owns the catalogue, the
// settings, the status item, the overlay and the settings window; the hover (strip/HoverState),
// the launch marks (strip/LaunchMarks) and the press (strip/PressState) each keep their own
// state, and the views read them through StripHost. Its operations live in the files named
// after what they do: wiring, activation, menus.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/DockModel.h"
#include "model/StripSettings.h"
#include "platform/NavigationKey.h"
#include "platform/Platform.h"
#include "platform/Window.h"
#include "strip/SlotLayout.h"
#include "strip/StripHost.h"

namespace orrinet {

class StatusStrip : public StripHost, public std::enable_shared_from_this<StatusStrip> {
public:
    static inline const std::string autosaveName = "OrrinetStrip";

    // Builds and wires the bar now; the overlay comes on the queue's next turn and the hot keys
    // on the one after (a hot key pressed before then goes to the focused window). `downloadsFolder`
    // is the process's one Downloads location (see downloadsFolderURL).
    static std::shared_ptr<StatusStrip> create(const Platform& platform, Path downloadsFolder);
    ~StatusStrip() override;

    const std::shared_ptr<DockModel>& dock() const { return dock_; }
    const std::shared_ptr<StripSettings>& settings() const { return settings_; }
    const Platform& platform() const { return platform_; }
    const Path& downloadsFolderURL() const { return downloadsFolder_; }
    Panel* overlay() const { return overlay_.get(); }
    Window* settingsWindow() const { return settingsWindow_.get(); }
    // One per hot key 1 to 9; a failed registration keeps its place, empty.
    const std::vector<std::unique_ptr<HotKeyRegistration>>& hotKeys() const { return hotKeys_; }
    bool monitorsTheTopEdge() const { return static_cast<bool>(edgeMonitor_); }

    // StripHost.
    const HoverState& hover() const override { return hover_; }
    const LaunchMarks& launches() const override { return *launches_; }
    const PressState& press() const override { return press_; }
    const Image& downloadsIcon() const override { return downloadsIcon_; }
    const Image& overflowIcon() const override { return overflowIcon_; }
    double maximumLength() const override { return item_->maximumLength(); }

    // The slots as they are now, and the status item's length from them.
    SlotLayout layout() const;
    void updateLength();
    // The slot at `where` in the strip's points, valid until the next call; null for none.
    const Slot* slotAt(Point where, Reach reach);

    // Activation and launch feedback; hot key n opens pinned app n.
    void openApp(const DockApp& app);
    void openPinnedApp(long index);
    void hotKeyPressed(HotKeyID id);
    // A left press, move or release over the flat strip, in its own points.
    void pointerOverStrip(const PointerEvent& event);
    // A click on `slot` at `where`, in the strip's points.
    void activate(const Slot& slot, Point where);

    // The keyboard in the strip (Control+Option+0): the focused slot's index, none while the
    // strip does not have the keyboard. The magnification follows the focused slot.
    void focusStrip();
    void stripKey(NavigationKey key);
    const Published<std::optional<std::size_t>>& keyboardFocus() const override { return focus_; }

    // The right-click menu at `where` in the strip's points, and the action of a chosen item.
    void showContextMenu(Point where);
    void perform(const MenuItem& item);

    // Settings window, and the Downloads menu at `where` in the strip's points. The folder is
    // listed on the worker: the menu pops up once its listing is in, unless another menu was
    // asked for meanwhile.
    void openSettings();
    void showDownloadsMenu(Point where);
    // The slots that do not fit on the screen, as a menu at `where` in the strip's points.
    void showOverflowMenu(Point where);

    // The hover's own reports, as the wiring delivers them.
    HoverState& hoverState() { return hover_; }

private:
    StatusStrip(const Platform& platform, Path downloadsFolder);

    void setupStrip();
    void hostFlatStrip(StatusButton& button);
    void subscribeToModels();
    void installOverlayAndMonitors();
    void registerHotKeys();
    // The settings and the bar's height on screen, as every layout of the slots takes them.
    SlotMetrics slotMetrics() const;
    // The slots as they are now, laid out into the reused hitLayout_.
    const SlotLayout& currentSlots();
    void moveApp(const DockApp& app, int step);
    void hideApp(const DockApp& app);
    void openURL(const MenuItem& sender);
    void popUpDownloads(const std::vector<DirectoryEntry>& newest, Point where);
    // Shows a menu as the newest one asked for; its chosen item is performed once it closes.
    void show(Menu menu, MenuPlacement placement);
    void menuClosed(std::uint64_t request);
    // The hover follows the focused slot, and ends with the focus.
    void followFocus();
    void takeKeyboard(StatusButton& button);

    Platform platform_;
    Path downloadsFolder_;
    const std::shared_ptr<DockModel> dock_;
    const std::shared_ptr<StripSettings> settings_;
    const Image downloadsIcon_;
    const Image overflowIcon_{"view-more-horizontal-symbolic"};
    const std::unique_ptr<StatusItem> item_;
    HoverState hover_;
    const std::shared_ptr<LaunchMarks> launches_;
    PressState press_;
    SlotLayout hitLayout_;  // reused by every hit test, so that a pointer event allocates nothing
    std::unique_ptr<Window> settingsWindow_;
    std::unique_ptr<Panel> overlay_;
    Subscription edgeMonitor_;
    std::vector<Subscription> cancellables_;
    std::vector<std::unique_ptr<HotKeyRegistration>> hotKeys_;
    std::unique_ptr<HotKeyRegistration> focusHotKey_;
    Published<std::optional<std::size_t>> focus_;
    Subscription hotKeyHandler_;
    // Counts menus asked for: a folder listing that comes back after a newer request is dropped.
    std::uint64_t menuRequests_ = 0;
    // The menu the keyboard was lent to, from the strip under the keyboard.
    std::optional<std::uint64_t> keyboardLentTo_;
};

// The user's Downloads folder: the desktop's configured one, else "Downloads" under the real
// home from the password database (or the process's home when the database has none).
Path downloadsFolderURL(UserDatabase& users);

}  // namespace orrinet

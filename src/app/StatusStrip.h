#pragma once
// The strip controller: builds the pieces and connects them. It owns the catalogue, the
// settings, the status item, the overlay and the settings window; the hover (strip/HoverState),
// the launch marks (strip/LaunchMarks) and the press (strip/PressState) each keep their own
// state, and the views read them through StripHost. Three pieces of its own do the rest, each in
// the file named after it: opening apps (StripActivation), the menus (StripMenus) and the strip
// under the keyboard (KeyboardAccess). Wiring.cpp connects everything once.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/KeyboardAccess.h"
#include "app/StripActivation.h"
#include "app/StripMenus.h"
#include "model/DockModel.h"
#include "model/StripSettings.h"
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

    // StripHost.
    const HoverState& hover() const override { return hover_; }
    const LaunchMarks& launches() const override { return *launches_; }
    const PressState& press() const override { return press_; }
    const DragState& drag() const override { return drag_; }
    const Published<std::optional<DropHover>>& dropHover() const override { return dropHover_; }
    const Image& downloadsIcon() const override { return downloadsIcon_; }
    const Image& overflowIcon() const override { return overflowIcon_; }
    double maximumLength() const override { return item_->maximumLength(); }
    const Published<std::optional<std::size_t>>& keyboardFocus() const override { return keyboard_->focus(); }
    const AppBadges& badges() const override { return badges_; }

    // The slots as they are now.
    SlotLayout layout() const;
    // The settings and the bar's height on screen, as every layout of the slots takes them.
    SlotMetrics slotMetrics() const;

    // What the command line asks: the settings window, and pinned app n (from 0), false when
    // there is none.
    void openSettings();
    bool openPinnedApp(long index) { return activation_->openPinnedApp(index); }

    StripActivation& activation() { return *activation_; }
    StripMenus& menus() { return *menus_; }

private:
    StatusStrip(const Platform& platform, const Path& downloadsFolder);

    void makePieces(Path downloadsFolder);
    void setupStrip();
    void hostFlatStrip(StatusButton& button);
    void subscribeToModels();
    void installOverlayAndMonitors();
    void updateLength();
    // The slots as they are now, laid out into the reused hitLayout_.
    const SlotLayout& currentSlots();

    Platform platform_;
    const std::shared_ptr<DockModel> dock_;
    const std::shared_ptr<StripSettings> settings_;
    const Image downloadsIcon_;
    const Image overflowIcon_{"view-more-horizontal-symbolic"};
    const std::unique_ptr<StatusItem> item_;
    HoverState hover_;
    const std::shared_ptr<LaunchMarks> launches_;
    PressState press_;
    DragState drag_;
    Published<std::optional<DropHover>> dropHover_;
    AppBadges badges_;
    SlotLayout hitLayout_;  // reused by every hit test, so that a pointer event allocates nothing
    std::shared_ptr<StripActivation> activation_;
    std::shared_ptr<StripMenus> menus_;
    std::shared_ptr<KeyboardAccess> keyboard_;
    std::unique_ptr<Window> settingsWindow_;
    std::unique_ptr<Panel> overlay_;
    Subscription edgeMonitor_;
    std::vector<Subscription> cancellables_;
};

// The user's Downloads folder: the desktop's configured one, else "Downloads" under the real
// home from the password database (or the process's home when the database has none).
Path downloadsFolderURL(UserDatabase& users);

}  // namespace orrinet

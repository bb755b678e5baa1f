#include "app/StatusStrip.h"

namespace orrinet {

Path downloadsFolderURL(UserDatabase& users) {
    if (auto configured = users.configuredDownloadsDirectory()) return *configured;
    Path home = users.realUserHome().value_or(users.homeDirectory());
    return home / "Downloads";
}

namespace {

Image downloadsIconFor(Workspace& workspace, const Path& folder) {
    Image icon = workspace.iconForFile(folder);
    icon.setSize({64, 64});
    return icon;
}

}  // namespace

StatusStrip::StatusStrip(const Platform& platform, const Path& downloadsFolder)
    : platform_(platform),
      dock_(DockModel::create({platform.workspace, platform.counterparts, platform.defaults, platform.queue, platform.files})),
      settings_(std::make_shared<StripSettings>(platform.defaults, StripMetrics::measure(platform.screens))),
      downloadsIcon_(downloadsIconFor(platform.workspace, downloadsFolder)),
      item_(platform.statusBar.statusItemWithLength(StatusBar::variableLength)),
      hover_(*item_, *settings_),
      launches_(LaunchMarks::create(platform.queue)) {}

StatusStrip::~StatusStrip() = default;

std::shared_ptr<StatusStrip> StatusStrip::create(const Platform& platform, Path downloadsFolder) {
    std::shared_ptr<StatusStrip> strip(new StatusStrip(platform, downloadsFolder));
    // Wiring needs weak references to a controller that already exists.
    strip->item_->setAutosaveName(autosaveName);
    strip->makePieces(std::move(downloadsFolder));
    strip->setupStrip();
    // The bar first; the overlay and the hot keys' grabs (a round trip each) in turns of their
    // own, so that none of start-up's tasks holds the loop much longer than a frame.
    std::weak_ptr<StatusStrip> weak = strip;
    platform.queue.post([weak] {
        auto s = weak.lock();
        if (!s) return;
        s->installOverlayAndMonitors();
        s->platform_.queue.post([weak] {
            if (auto later = weak.lock()) later->activation_->registerHotKeys();
        });
    });
    return strip;
}

SlotMetrics StatusStrip::slotMetrics() const {
    return SlotMetrics::of(*settings_, *hover_.barHeightOnScreen(), item_->maximumLength());
}

SlotLayout StatusStrip::layout() const { return layoutSlots(*dock_->apps, *dock_->runningOthers, slotMetrics()); }

const SlotLayout& StatusStrip::currentSlots() {
    layoutSlots(*dock_->apps, *dock_->runningOthers, slotMetrics(), hitLayout_);
    return hitLayout_;
}

void StatusStrip::updateLength() { item_->setLength(currentSlots().length); }

}  // namespace orrinet

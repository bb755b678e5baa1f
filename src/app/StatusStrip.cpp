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

StatusStrip::StatusStrip(const Platform& platform, Path downloadsFolder)
    : dock(DockModel::create({platform.workspace, platform.counterparts, platform.defaults, platform.queue, platform.files})),
      settings(std::make_shared<StripSettings>(platform.defaults, StripMetrics::measure(platform.screens))),
      mouseX(std::nullopt),
      barHeightOnScreen(settings->menuBarHeight()),
      pressedID(std::nullopt),
      downloadsIcon(downloadsIconFor(platform.workspace, downloadsFolder)),
      item(platform.statusBar.statusItemWithLength(StatusBar::variableLength)),
      platform_(platform),
      downloadsFolder_(std::move(downloadsFolder)) {}

StatusStrip::~StatusStrip() = default;

std::shared_ptr<StatusStrip> StatusStrip::create(const Platform& platform, Path downloadsFolder) {
    std::shared_ptr<StatusStrip> strip(new StatusStrip(platform, std::move(downloadsFolder)));
    // Wiring needs weak references to a controller that already exists.
    strip->item->setAutosaveName(autosaveName);
    strip->setupStrip();
    strip->registerHotKeys();
    return strip;
}

}  // namespace orrinet

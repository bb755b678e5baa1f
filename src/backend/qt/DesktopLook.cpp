#include "backend/qt/DesktopLook.h"

#include "backend/qt/PaintHelpers.h"

#include <chrono>

namespace orrinet {

DesktopLook::DesktopLook(std::function<void(const QPalette&)> apply, std::optional<Rgb> toolkitWindow)
    : apply_(std::move(apply)) {
    clues_.window = toolkitWindow;
    update();
}

namespace {
// How long a panel takes to draw itself in a new theme, before its colour is read again.
constexpr auto panelRepaint = std::chrono::milliseconds(400);
}  // namespace

void DesktopLook::setPanelSampler(std::function<std::optional<Rgb>()> samplePanel) {
    samplePanel_ = std::move(samplePanel);
    panelRepainted_.setSingleShot(true);
    panelRepainted_.setInterval(panelRepaint);
    QObject::connect(&panelRepainted_, &QTimer::timeout, [this] { placed(); });
    placed();
}

void DesktopLook::placed() {
    if (samplePanel_) panelChanged(samplePanel_());
}

void DesktopLook::themeChanged(std::optional<std::string> name, std::optional<bool> preferDark) {
    clues_.themeName = std::move(name);
    clues_.preferDark = preferDark;
    update();
    if (samplePanel_) panelRepainted_.start();
}

void DesktopLook::panelChanged(std::optional<Rgb> panel) {
    clues_.panel = panel;
    update();
}

void DesktopLook::update() {
    const Tone tone = barTone(clues_);
    if (applied_ == tone) return;
    applied_ = tone;
    if (apply_) apply_(barPalette(barColours(tone)));
}

}  // namespace orrinet

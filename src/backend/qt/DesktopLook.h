#pragma once
// Keeps the bar and the overlay in the desktop's tone (strip/BarLook.h): told what the desktop's
// settings say of its theme and what colour the panel above the bar has, it works out the tone
// and hands the new colours on whenever the tone changes. The first clue is handed on at once.
// The panel's colour is read again only on events: the bar placed anew, the theme changed.

#include <QPalette>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>

#include "strip/BarLook.h"

namespace orrinet {

class DesktopLook {
public:
    // `apply` is called with the bar's palette now and after every change of tone.
    explicit DesktopLook(std::function<void(const QPalette&)> apply, std::optional<Rgb> toolkitWindow = std::nullopt);

    // `samplePanel` reads the colour of the panel the bar sits under, if any: on every placement of
    // the bar (placed()) and a moment after each change of theme, which the panel follows too.
    void setPanelSampler(std::function<std::optional<Rgb>()> samplePanel);
    void placed();
    void themeChanged(std::optional<std::string> name, std::optional<bool> preferDark);
    void panelChanged(std::optional<Rgb> panel);
    Tone tone() const { return barTone(clues_); }

private:
    void update();

    std::function<void(const QPalette&)> apply_;
    std::function<std::optional<Rgb>()> samplePanel_;
    QTimer panelRepainted_;
    LookClues clues_;
    std::optional<Tone> applied_;
};

}  // namespace orrinet

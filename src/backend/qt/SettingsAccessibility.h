#pragma once
// How the settings window reads to assistive technology where Qt's defaults fall short: the
// window is a dialog (a plain top-level widget reads as a filler), and a row's slider is named
// after its row and exposes the setting's own value, range and step with the read-out as its
// text (the knob itself runs over a fine internal scale that means nothing to a listener); the
// apps list shows each row's remove button (`AppsListAccessible`).

namespace orrinet {

// Registers the interfaces with Qt's accessibility; once per process, before the window is built.
void installSettingsAccessibility();

}  // namespace orrinet

#pragma once
// A custom-painted widget's parts for Qt's accessibility (and so AT-SPI): the widget gets an
// accessible object of its own whose children are the core's parts, each named, described,
// placed on screen (in the screen's pixels) and with the actions "press" and "menu". The children
// follow the core's announcements of change, and each change announces only what differs.
//
// Qt picks a widget's accessible object once, when something first asks: prepare the widget
// before it is shown, and hand it the parts whenever they are ready.

#include <memory>

#include "platform/Accessibility.h"

class QWidget;

namespace orrinet {

void prepareAccessibleParts(QWidget& widget);
void setAccessibleParts(QWidget& widget, std::shared_ptr<AccessibleParts> parts);

}  // namespace orrinet

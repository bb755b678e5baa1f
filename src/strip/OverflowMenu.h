#pragma once
// The overflow slot's menu: the slots that did not fit on the screen, in strip order. Choosing
// one does what a click on its slot does.

#include <functional>
#include <vector>

#include "platform/Menu.h"
#include "strip/SlotLayout.h"

namespace orrinet {

// An application's item opens it (appOpen, carrying a copy of its record); the Downloads item
// runs `showDownloads`.
Menu overflowMenu(const std::vector<Slot>& hidden, const Image& downloadsIcon, std::function<void()> showDownloads);

}  // namespace orrinet

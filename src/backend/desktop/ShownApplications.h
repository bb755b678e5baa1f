#pragma once
// The applications a desktop's menu shows, for a chooser to list: usable desktop entries that
// are not NoDisplay and are meant for this desktop (OnlyShowIn, NotShowIn).

#include <vector>

#include "platform/System.h"

namespace orrinet::desktop {

// In no particular order. Cheap once GIO has read the entries (the index does at start-up).
std::vector<InstalledApplication> shownApplications();

}  // namespace orrinet::desktop

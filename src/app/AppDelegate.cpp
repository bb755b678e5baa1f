#include "app/AppDelegate.h"

namespace orrinet {

void AppDelegate::applicationDidFinishLaunching() {
    strip_ = StatusStrip::create(platform_, downloadsFolderURL(platform_.users));
}

}  // namespace orrinet

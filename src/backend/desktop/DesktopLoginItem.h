#pragma once
// Start at login on a freedesktop.org desktop: the user's autostart entry (posix/AutostartEntry),
// watched with a GIO folder monitor so that an entry edited or removed elsewhere shows at once.

#include <memory>

#include "backend/posix/AutostartEntry.h"
#include "platform/LoginItem.h"

namespace orrinet {

class DesktopLoginItem : public LoginItem {
public:
    explicit DesktopLoginItem(posix::AutostartFile file) : file_(std::move(file)) {}

    bool startsAtLogin() override { return file_.enabled(); }
    bool setStartsAtLogin(bool on) override { return file_.setEnabled(on); }
    // Watches the autostart folder, or while it does not exist the folder it would be made in
    // (GIO would poll a missing folder), while the subscription lives.
    Subscription observe(std::function<void()> changed) override;

private:
    posix::AutostartFile file_;
};

}  // namespace orrinet

#pragma once
// Hot keys where the compositor lets no client grab keys (wlroots): nothing registers, and the
// settings window shows the lines that bind the keys to `orrinet --activate N` in the
// compositor's own configuration.

#include "platform/HotKeys.h"

namespace orrinet {

class WaylandHotKeys : public HotKeys {
public:
    // In the syntax of the compositor that runs: Hyprland's where it runs, sway's (which most
    // wlroots compositors' users know) otherwise.
    explicit WaylandHotKeys(bool hyprland) : hyprland_(hyprland) {}
    Subscription installHandler(std::function<void(HotKeyID)> handler) override;
    std::unique_ptr<HotKeyRegistration> registerHotKey(std::uint32_t keyCode, std::uint32_t modifiers, HotKeyID id) override;
    std::vector<std::string> bindingLines() const override;

private:
    bool hyprland_;
};

}  // namespace orrinet

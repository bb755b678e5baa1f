#pragma once
// System-wide hot keys. Key codes are the ANSI virtual key codes of the digit keys; a backend maps
// them to its keyboard.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Subscription.h"

namespace orrinet {

struct HotKeyID {
    std::uint32_t signature = 0;
    std::uint32_t id = 0;
    friend bool operator==(const HotKeyID&, const HotKeyID&) = default;
};

namespace hotKeyModifier {
constexpr std::uint32_t control = 0x1000;
constexpr std::uint32_t option = 0x0800;
}  // namespace hotKeyModifier

// Registered while alive.
class HotKeyRegistration {
public:
    virtual ~HotKeyRegistration() = default;
};

class HotKeys {
public:
    virtual ~HotKeys() = default;
    // The handler receives the identifier of every pressed hot key, on the main thread.
    virtual Subscription installHandler(std::function<void(HotKeyID)> handler) = 0;
    // Null when the combination cannot be registered (another program holds it).
    virtual std::unique_ptr<HotKeyRegistration> registerHotKey(std::uint32_t keyCode, std::uint32_t modifiers, HotKeyID id) = 0;
    // Where no program can register keys, the lines that bind Ctrl+Alt+1..9 to
    // `orrinet --activate N` in the desktop's own configuration, for the user to copy; empty
    // where registering works.
    virtual std::vector<std::string> bindingLines() const { return {}; }
};

}  // namespace orrinet

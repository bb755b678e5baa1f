#pragma once
// The strip's slots as an assistive technology finds them in the bar: each slot named after its
// application (or "Downloads", or the add button), its running, frontmost and kept state and its badge in words,
// its frame, whether it has the keyboard focus, its hot key, and the two things a pointer does to
// it: a click and a right-click. `stripParts` works the list out from the strip's state;
// `StripParts` hands it to the backend and announces each change of the catalogue, the launch
// marks and the keyboard focus.
//
// Observers hear a new value before it is stored: StripParts keeps the values it was handed, so
// that an announcement already reads the slots as they have become.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "model/DockApp.h"
#include "platform/Accessibility.h"
#include "platform/Subscription.h"
#include "strip/AppBadges.h"
#include "strip/SlotLayout.h"

namespace orrinet {

class StatusStrip;

// What the parts are made from.
struct StripPartsState {
    const SlotLayout& layout;
    const std::set<std::string>& running;
    const std::optional<std::string>& frontmost;
    const std::set<std::string>& launching;
    std::optional<std::size_t> focus;
    const AppBadgeMap& badges;
};

std::vector<AccessiblePart> stripParts(const StripPartsState& state);
// A slot's name as it is read out: its application's, or what the slot is.
std::string slotName(const Slot& slot);

class StripParts : public AccessibleParts {
public:
    explicit StripParts(std::weak_ptr<StatusStrip> strip);

    std::vector<AccessiblePart> parts() const override;
    void press(std::size_t index) override;
    void showMenu(std::size_t index) override;
    void setChanged(std::function<void()> changed) override;

private:
    // The latest value each observed property announced.
    struct Seen {
        std::vector<DockApp> apps;
        std::vector<DockApp> runningOthers;
        std::set<std::string> running;
        std::optional<std::string> frontmost;
        std::set<std::string> launching;
        std::optional<std::size_t> focus;
        AppBadgeMap badges;
    };
    template <class T>
    void observe(const auto& property, T Seen::*field);

    std::weak_ptr<StatusStrip> strip_;
    std::shared_ptr<Seen> seen_ = std::make_shared<Seen>();
    std::shared_ptr<std::function<void()>> changed_ = std::make_shared<std::function<void()>>();
    std::vector<Subscription> subscriptions_;
};

}  // namespace orrinet

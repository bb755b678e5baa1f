#pragma once
// The strip's slots as an assistive technology finds them in the bar: each slot named after its
// application (or "Downloads", or the add button), its running and frontmost state and its badge in words, its
// frame, whether it has the keyboard focus, and the two things a pointer does to it: a click and
// a right-click. `stripParts` works the list out from the strip's state; `StripParts` hands it to
// the backend, reading the state afresh on each question so that it is never stale, and announces
// changes as the catalogue, the launch marks and the keyboard focus change.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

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

class StripParts : public AccessibleParts {
public:
    explicit StripParts(std::weak_ptr<StatusStrip> strip);

    std::vector<AccessiblePart> parts() const override;
    void press(std::size_t index) override;
    void showMenu(std::size_t index) override;
    void setChanged(std::function<void()> changed) override;

private:
    std::weak_ptr<StatusStrip> strip_;
    std::shared_ptr<std::function<void()>> changed_ = std::make_shared<std::function<void()>>();
    std::vector<Subscription> subscriptions_;
};

}  // namespace orrinet

#pragma once
// The strip's slots as an assistive technology finds them in the bar: each slot named after its
// application (or "Downloads", or the add button), its running and frontmost state in words, its
// frame, whether it has the keyboard focus, and the two things a pointer does to it: a click and
// a right-click. Read from the controller on each question, so they are never stale; changes are
// announced as the catalogue, the launch marks and the keyboard focus change.

#include <memory>
#include <vector>

#include "platform/Accessibility.h"
#include "platform/Subscription.h"

namespace orrinet {

class StatusStrip;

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

#pragma once
// A condition asked before anything else on every turn of the main loop (GLib's default main
// context, the one Qt's event loop runs). Once it holds, its action runs once, and from then on
// nothing of lower priority is dispatched on any turn: no posted event, timer, socket or X
// input. Asking costs one call per wake-up; the check itself never wakes the loop.

#include <functional>
#include <memory>

namespace orrinet::desktop {

class UrgentCheck {
public:
    UrgentCheck(std::function<bool()> holds, std::function<void()> action);
    ~UrgentCheck();
    UrgentCheck(const UrgentCheck&) = delete;
    UrgentCheck& operator=(const UrgentCheck&) = delete;

private:
    struct Source;
    struct Release {
        void operator()(Source* source) const;
    };
    std::function<bool()> holds_;
    std::function<void()> action_;
    bool acted_ = false;
    std::unique_ptr<Source, Release> source_;
};

}  // namespace orrinet::desktop

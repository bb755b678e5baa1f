#pragma once
// Runs an action once a burst of triggers has been quiet for `delay`: only the last trigger of
// a burst counts. Each trigger posts one delayed task; earlier ones find themselves outdated and
// do nothing, so nothing is left scheduled once the burst has settled.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "platform/MainQueue.h"

namespace orrinet {

class Debouncer {
public:
    Debouncer(MainQueue& queue, Duration delay, std::function<void()> action)
        : queue_(queue), delay_(delay), state_(std::make_shared<State>(State{0, std::move(action)})) {}
    Debouncer(const Debouncer&) = delete;
    Debouncer& operator=(const Debouncer&) = delete;

    void trigger() {
        const std::uint64_t generation = ++state_->generation;
        std::weak_ptr<State> weak = state_;
        queue_.postAfter(delay_, [weak, generation] {
            auto state = weak.lock();
            if (state && state->generation == generation && state->action) state->action();
        });
    }

private:
    struct State {
        std::uint64_t generation;
        std::function<void()> action;
    };
    MainQueue& queue_;
    Duration delay_;
    std::shared_ptr<State> state_;  // outlived by pending tasks only weakly
};

}  // namespace orrinet

#pragma once
// The main queue on a virtual clock: tests run turns and advance time by hand.

#include <deque>
#include <map>
#include <utility>

#include "platform/MainQueue.h"
#include "platform/Worker.h"

namespace orrinet::fake {

class FakeMainQueue : public MainQueue, public Clock, public Worker {
public:
    // The job runs on a later turn and what it returns on the turn after, as if on another thread.
    void run(Job job) override {
        post([this, job = std::move(job)] { post(job()); });
    }
    TimePoint now() const override { return now_; }
    void post(Task task) override { ready_.push_back(std::move(task)); }
    void postAfter(Duration delay, Task task) override { timed_.emplace(now_ + delay, std::move(task)); }

    // Runs what was ready when the turn began (posted tasks and due timers); returns how many.
    std::size_t runOneTurn() {
        std::deque<Task> turn;
        std::swap(turn, ready_);
        for (auto it = timed_.begin(); it != timed_.end() && it->first <= now_;) {
            turn.push_back(std::move(it->second));
            it = timed_.erase(it);
        }
        for (auto& task : turn) task();
        return turn.size();
    }
    // Runs turns until nothing is ready at the current time.
    void runUntilIdle() {
        while (runOneTurn() > 0) {
        }
    }
    // Moves time forward, running every timer when it falls due, in order.
    void advance(Duration by) {
        const TimePoint target = now_ + by;
        runUntilIdle();
        while (!timed_.empty() && timed_.begin()->first <= target) {
            now_ = std::max(now_, timed_.begin()->first);
            runUntilIdle();
        }
        now_ = target;
        runUntilIdle();
    }
    std::size_t pendingPosted() const { return ready_.size(); }
    std::size_t pendingTimed() const { return timed_.size(); }

private:
    TimePoint now_ = TimePoint{} + std::chrono::hours(1);
    std::deque<Task> ready_;
    std::multimap<TimePoint, Task> timed_;
};

}  // namespace orrinet::fake

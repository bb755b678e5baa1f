#include "backend/desktop/StallTracer.h"

#include <glib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace orrinet::desktop {
namespace {

using Clock = std::chrono::steady_clock;

struct Task {
    double wallSeconds;  // when it began, to line tasks up with what a script did
    double milliseconds;
};

// The main context has one poll function, so the tracer's state is one per process too.
struct Trace {
    GPollFunc poll = nullptr;
    Clock::time_point wokeAt{};  // when the current task began: at first, when the tracer was made
    bool awake = false;  // the loop has waited once
    std::vector<Task> longest;  // sorted, longest first
};
Trace trace;

constexpr std::size_t kept = 10;

// When the current task began, in seconds of the wall clock, and how long it took until `now`.
std::pair<double, double> current(Clock::time_point now) {
    const double ms = std::chrono::duration<double, std::milli>(now - trace.wokeAt).count();
    const auto sinceWake = std::chrono::duration_cast<std::chrono::system_clock::duration>(now - trace.wokeAt);
    const double began =
        std::chrono::duration<double>((std::chrono::system_clock::now() - sinceWake).time_since_epoch()).count();
    return {began, ms};
}

void record(Clock::time_point now) {
    const auto [began, ms] = current(now);
    if (ms < 1.0) return;
    std::fprintf(stderr, "orrinet-stall %.3f %.2f\n", began, ms);
    const Task task{began, ms};
    auto at = std::find_if(trace.longest.begin(), trace.longest.end(),
                           [&](const Task& t) { return t.milliseconds < ms; });
    trace.longest.insert(at, task);
    if (trace.longest.size() > kept) trace.longest.pop_back();
}

gint timedPoll(GPollFD* fds, guint count, gint timeout) {
    if (trace.awake) {
        record(Clock::now());
    } else {
        const auto [began, ms] = current(Clock::now());
        std::fprintf(stderr, "orrinet-stall-before-loop %.3f %.2f\n", began, ms);
    }
    const gint ready = trace.poll(fds, count, timeout);
    trace.wokeAt = Clock::now();
    trace.awake = true;
    return ready;
}

}  // namespace

StallTracer::StallTracer() {
    if (!std::getenv("ORRINET_TRACE_STALLS")) return;
    GMainContext* context = g_main_context_default();
    trace.poll = g_main_context_get_poll_func(context);
    trace.wokeAt = Clock::now();
    g_main_context_set_poll_func(context, &timedPoll);
    installed_ = true;
}

StallTracer::~StallTracer() {
    if (!installed_) return;
    g_main_context_set_poll_func(g_main_context_default(), trace.poll);
    std::fprintf(stderr, "orrinet-stall longest main-thread tasks (ms):");
    for (const Task& t : trace.longest) std::fprintf(stderr, " %.2f", t.milliseconds);
    std::fprintf(stderr, "\n");
}

}  // namespace orrinet::desktop

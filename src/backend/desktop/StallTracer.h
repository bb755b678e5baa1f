#pragma once
// How long the main thread stays busy between two waits of its event loop, for finding stalls.
// Qt's event loop here is GLib's default main context: every task it runs (posted events,
// timers, X input, GIO signals) happens between two calls of the context's poll function, so
// timing the gaps between those calls times every task, whatever source started it.
//
// Off unless ORRINET_TRACE_STALLS is set. When on, each task of a millisecond or more is
// written to stderr as it ends ("orrinet-stall <wall-clock seconds> <milliseconds>"), and the
// ten longest once more when the tracer is destroyed. The work before the loop first waits (made
// before Qt's application, the tracer counts Qt's start-up too) is written once, as
// "orrinet-stall-before-loop <wall-clock seconds> <milliseconds>": it is no task of the loop, but
// the bar cannot show before it ends.

namespace orrinet::desktop {

class StallTracer {
public:
    // Installs itself when the variable is set; does nothing otherwise. Make it first thing in
    // main, before the QApplication.
    StallTracer();
    ~StallTracer();
    StallTracer(const StallTracer&) = delete;
    StallTracer& operator=(const StallTracer&) = delete;

private:
    bool installed_ = false;
};

}  // namespace orrinet::desktop

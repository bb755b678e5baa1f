// One pointer move while the strip is hovered, the whole way: the bridge's move, the hover
// logic, the mouseX announcement to the views that observe it, the hit test, and a render of
// both strip copies (the floating one recomputes 30 scales), as the backend would repaint.

#include <benchmark/benchmark.h>

#include <chrono>

#include "FakePlatform.h"
#include "app/HoverBridge.h"
#include "app/StatusStrip.h"
#include "strip/SlotLayout.h"
#include "strip/StatusStripView.h"

namespace orrinet {
namespace {

std::vector<DockApp> apps(const std::string& prefix, int count) {
    std::vector<DockApp> out;
    for (int i = 0; i < count; ++i) {
        const std::string id = prefix + std::to_string(i);
        out.push_back({id, Path("/apps/" + id + ".desktop"), id, Image(id)});
    }
    return out;
}

// With `repaint` false the views are told but not asked to draw: the controller's share alone.
void PointerMoveWhileHovering(benchmark::State& state, bool repaint) {
    fake::FakePlatform fp;
    auto strip = StatusStrip::create(fp.platform(), "/home/tester/Downloads");
    strip->dock()->apps = apps("pinned", 20);
    strip->dock()->runningOthers = apps("running", 9);  // 29 apps and the Downloads slot: 30 slots
    fp.queue.runUntilIdle();

    auto& button = fp.statusBar.last->fakeButton;
    PointerEventSink& bridge = *button.events;
    SurfaceContent& flat = *button.content;
    SurfaceContent& floating = *fp.panels.last->content;
    bool flatDirty = false, floatingDirty = false;
    flat.setInvalidate([&] { flatDirty = true; });
    floating.setInvalidate([&] { floatingDirty = true; });

    const double length = fp.statusBar.last->lengths.back();
    PointerEvent move;
    move.kind = PointerEvent::Kind::moved;
    move.location = {length / 2, 10};
    bridge.handle(move);  // the hover starts here, outside the measured loop
    TimePoint now = fp.queue.now();
    const SlotLayout slots = strip->layout();
    std::size_t drawn = 0;
    int renders = 0;

    for (auto _ : state) {
        move.location.x += 1.5;
        if (move.location.x > length) move.location.x = 0;
        now += std::chrono::microseconds(16667);
        bridge.handle(move);
        benchmark::DoNotOptimize(slotAt(slots, move.location, Reach::cell));
        if (!repaint) continue;
        if (floatingDirty) {
            floatingDirty = false;
            drawn += floating.displayList(now).records.size();
            ++renders;
        }
        if (flatDirty) {
            flatDirty = false;
            drawn += flat.displayList(now).records.size();
            ++renders;
        }
    }
    benchmark::DoNotOptimize(drawn);
    if (!repaint) return;
    state.counters["renders/move"] = benchmark::Counter(renders, benchmark::Counter::kAvgIterations);
    state.counters["records/move"] = benchmark::Counter(static_cast<double>(drawn), benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(PointerMoveWhileHovering, withRepaint, true);
BENCHMARK_CAPTURE(PointerMoveWhileHovering, withoutRepaint, false);

}  // namespace
}  // namespace orrinet

// The strip view's display list for 30 slots while the pointer moves over the strip.

#include <benchmark/benchmark.h>

#include "FakePlatform.h"
#include "app/StatusStrip.h"
#include "strip/StatusStripView.h"

namespace orrinet {
namespace {

// 20 pinned, 9 running unpinned and the Downloads slot: 30 slots.
std::shared_ptr<StatusStrip> thirtySlots(fake::FakePlatform& fp) {
    StringList pinned;
    for (int i = 0; i < 29; ++i) {
        const std::string id = "app" + std::to_string(i);
        fp.workspace.install(id, "/usr/share/applications/" + id + ".desktop");
        if (i < 20) pinned.push_back(id);
        else fp.workspace.launch(id);
    }
    fp.defaults.values[DockModel::pinnedAppsKey] = pinned;
    auto strip = StatusStrip::create(fp.platform(), "/home/tester/Downloads");
    strip->settings()->setIconSize(22);
    strip->settings()->setSpacing(12);
    strip->settings()->setMagnification(0.6);
    strip->settings()->setShowDownloads(true);
    return strip;
}

void displayListDuringHover(benchmark::State& state, bool floating) {
    fake::FakePlatform fp;
    auto strip = thirtySlots(fp);
    StatusStripView view(strip, strip->dock(), strip->settings(), floating);
    view.displayList(fp.queue.now());
    TimePoint now = fp.queue.now();
    double x = 8;
    std::size_t records = 0;
    PointerEventSink& bridge = *fp.statusBar.last->fakeButton.events;
    PointerEvent move;
    move.kind = PointerEvent::Kind::moved;
    for (auto _ : state) {
        // One pointer move per frame, sweeping the strip.
        x = x > 1000 ? 8 : x + 3;
        move.location = {x, 10};
        bridge.handle(move);
        now += std::chrono::microseconds(16667);
        auto list = view.displayList(now);
        records = list.records.size();
        benchmark::DoNotOptimize(list);
    }
    state.counters["records"] = static_cast<double>(records);
}

void BM_FloatingDisplayListDuringHover(benchmark::State& state) { displayListDuringHover(state, true); }
void BM_FlatDisplayListDuringHover(benchmark::State& state) { displayListDuringHover(state, false); }
BENCHMARK(BM_FloatingDisplayListDuringHover);
BENCHMARK(BM_FlatDisplayListDuringHover);

}  // namespace
}  // namespace orrinet

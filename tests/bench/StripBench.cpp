// (a) One hover frame's geometry for 30 slots; (b) the Downloads menu of a real 10,000-file
// folder (ORRINET_BENCH_DOWNLOADS names one; otherwise a temporary one is made).

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <fstream>

#include "../core/StripFixture.h"
#include "backend/posix/PosixFileManager.h"
#include "strip/DownloadsMenu.h"
#include "strip/Magnification.h"
#include "strip/SlotLayout.h"

namespace orrinet {
namespace {

// 20 pinned, 9 running, Downloads: 30 slots.
test::StripLayout thirtySlots() {
    test::StripLayout layout;
    for (int i = 0; i < 20; ++i) layout.pinned.push_back("pinned" + std::to_string(i));
    for (int i = 0; i < 9; ++i) layout.running.push_back("running" + std::to_string(i));
    return layout;
}

void HoverFrameGeometry30Slots(benchmark::State& state) {
    test::StripWorld world(thirtySlots());
    auto& strip = *world.strip;
    auto& lengths = world.fp.statusBar.last->lengths;
    const auto& settings = *strip.settings();
    double mouseX = 8;
    SlotLayout layout;  // reused, as the views reuse theirs
    for (auto _ : state) {
        mouseX = mouseX > 800 ? 8 : mouseX + 3.7;
        world.fp.statusBar.last->roomObserver();  // the length worked out again
        layoutSlots(*strip.dock()->apps, *strip.dock()->runningOthers, SlotMetrics::of(settings, 24), layout);
        double total = 0;
        const auto scale = [&](double centre) {
            return iconScale(centre, mouseX, *settings.magnification(), *settings.iconSize(), *settings.spacing(), true);
        };
        for (const Slot& slot : layout.slots) total += scale(slot.centre);
        const Slot* hit = slotAt(layout, {mouseX, 10}, Reach::cell);
        benchmark::DoNotOptimize(total);
        benchmark::DoNotOptimize(hit);
        if (lengths.size() > 4096) lengths.clear();  // the fake records every length
    }
}
BENCHMARK(HoverFrameGeometry30Slots);

class DownloadsFolder {
public:
    DownloadsFolder() {
        if (const char* given = std::getenv("ORRINET_BENCH_DOWNLOADS")) {
            path_ = given;
            return;
        }
        std::string pattern = (std::filesystem::temp_directory_path() / "orrinet-bench-XXXXXX").native();
        if (!mkdtemp(pattern.data())) return;
        path_ = pattern;
        owned_ = true;
        for (int i = 0; i < 10000; ++i) std::ofstream(path_ / ("download-" + std::to_string(i) + ".bin")) << i;
    }
    ~DownloadsFolder() {
        std::error_code ignored;
        if (owned_) std::filesystem::remove_all(path_, ignored);
    }
    const Path& path() const { return path_; }

private:
    Path path_;
    bool owned_ = false;
};

void DownloadsMenu10000Files(benchmark::State& state) {
    static DownloadsFolder folder;
    posix::PosixFileManager files;
    std::size_t listed = 0;
    for (auto _ : state) {
        auto listing = files.contentsOfDirectory(folder.path());
        listed = listing ? listing->size() : 0;
        Menu menu = downloadsMenu(listing.value_or(std::vector<DirectoryEntry>{}), folder.path(),
                                  [](const Path& p) { return Image(p.native(), {16, 16}); });
        benchmark::DoNotOptimize(menu);
    }
    state.counters["entries"] = static_cast<double>(listed);
}
BENCHMARK(DownloadsMenu10000Files)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orrinet

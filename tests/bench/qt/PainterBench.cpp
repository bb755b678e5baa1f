// Painting the strip with Qt: one overlay frame for 30 slots at scale 2 while hovering, one flat
// frame, both with a warm icon cache, and the cache's memory for 30 slots at scale 2.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>
#include <cmath>
#include <cstdlib>

#include "backend/qt/QtIconRasterizer.h"
#include "backend/qt/StripPainter.h"
#include "strip/Magnification.h"
#include "strip/StatusIcon.h"

namespace orrinet {
namespace {

constexpr double s = 22, g = 12, m = 0.6, bar = 24, dpr = 2;
constexpr int slots = 30;

std::vector<Image> themeIcons() {
    const char* names[] = {"folder", "user-trash", "utilities-terminal", "text-x-generic", "audio-x-generic",
                           "image-x-generic", "video-x-generic", "package-x-generic", "x-office-document",
                           "application-x-executable"};
    std::vector<Image> out;
    for (int i = 0; i < slots; ++i) out.emplace_back(names[i % 10]);  // 30 identities
    return out;
}

// The records of a strip of 30 slots with the pointer at `mouseX` (panel points when floating).
DisplayList strip(const std::vector<Image>& icons, std::optional<double> mouseX, bool floating) {
    DisplayList list;
    const double originX = floating ? s : 0, top = (bar - s) / 2;
    for (int i = 0; i < slots; ++i) {
        const double c = 8 + i * (s + g) + s / 2;
        const double scale = iconScale(c, mouseX, m, s, g, floating);
        const Rect base{originX + c - s / 2, top, s, s};
        const bool visible = !floating || scale > StatusIcon::magnifiedAbove;
        SlotRecord r;
        r.id = std::to_string(i);
        r.icon = icons[static_cast<std::size_t>(i)];
        r.iconFrame = StatusIcon::iconFrame(base, s, scale);
        r.iconOpacity = visible ? 1 : 0;
        r.sharp = !floating;
        r.rasterPoints = floating ? 2 * s : s;
        r.mark = {StatusIcon::markFrame(base, s, scale, 3), visible ? 0.5 : 0, 0};
        list.records.push_back(r);
    }
    return list;
}

struct Setup {
    Setup() {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static int argc = 1;
        static char name[] = "orrinet_backend_bench";
        static char* argv[] = {name, nullptr};
        static QGuiApplication app(argc, argv);
    }
};

void paintFrames(benchmark::State& state, bool floating) {
    static Setup setup;
    QtIconRasterizer rasterizer;
    SharpIcons cache(rasterizer);
    const auto icons = themeIcons();
    const double width = 8 + slots * (s + g) - g + 8 + (floating ? 2 * s : 0);
    QImage frame(int(std::lround(width * dpr)), int(std::lround((floating ? 64 : bar) * dpr)),
                 QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(dpr);
    // Warm the cache with a sweep over the whole strip.
    for (double x = 0; x < width; x += s) {
        QPainter p(&frame);
        paintDisplayList(p, strip(icons, x, floating), dpr, cache, Qt::black);
    }
    double x = 8;
    for (auto _ : state) {
        state.PauseTiming();
        x = x > width - 8 ? 8 : x + 3;
        const DisplayList list = strip(icons, x, floating);
        state.ResumeTiming();
        frame.fill(Qt::transparent);
        QPainter p(&frame);
        paintDisplayList(p, list, dpr, cache, Qt::black);
    }
    state.counters["cacheEntries"] = static_cast<double>(cache.count());
    state.counters["cacheKiB"] = static_cast<double>(cache.bytes()) / 1024;
}

void BM_PaintOverlayFrame30SlotsScale2(benchmark::State& state) { paintFrames(state, true); }
void BM_PaintFlatFrame30SlotsScale2(benchmark::State& state) { paintFrames(state, false); }
BENCHMARK(BM_PaintOverlayFrame30SlotsScale2);
BENCHMARK(BM_PaintFlatFrame30SlotsScale2);

}  // namespace
}  // namespace orrinet

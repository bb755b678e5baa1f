// One overlay frame while the pointer sweeps the strip, drawn by a private Xvfb: our CPU per frame
// (the benchmark's time), the server's CPU per frame, the X requests a frame sends and the pixels
// it paints. Without a compositor (the overlay keeps a shape), with one (translucent), and without
// one over a bar whose pixels the overlay draws under its icons.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QGuiApplication>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

#include "backend/qt/PaintHelpers.h"
#include "backend/qt/QtIconRasterizer.h"
#include "backend/x11/OwnConnection.h"
#include "backend/x11/X11Overlay.h"
#include "backend/x11/X11Support.h"
#include "strip/Magnification.h"
#include "strip/SharpIcons.h"
#include "strip/StatusIcon.h"

namespace orrinet {
namespace {

constexpr double s = 22, g = 12, m = 0.6, bar = 24;
constexpr int slots = 8;

// A private Xvfb for the whole run, ended with the process.
class Server {
public:
    Server() {
        int fds[2];
        if (::pipe(fds) != 0) throw std::runtime_error("pipe failed");
        const pid_t parent = ::getpid();
        pid_ = ::fork();
        if (pid_ == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (::getppid() != parent) ::_exit(127);
            const int devnull = ::open("/dev/null", O_RDWR);
            ::dup2(devnull, 1);
            ::dup2(devnull, 2);
            const std::string fd = std::to_string(fds[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x800x24", "-nolisten", "tcp",
                     "-noreset", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        std::string number;
        char c;
        while (::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(fds[0]);
        if (number.empty()) throw std::runtime_error("Xvfb did not start");
        ::setenv("DISPLAY", (":" + number).c_str(), 1);
    }
    ~Server() {
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // The server's CPU time so far, all threads, in microseconds.
    double cpuMicroseconds() const {
        std::ifstream stat("/proc/" + std::to_string(pid_) + "/schedstat");
        double ns = 0;
        stat >> ns;
        return ns / 1000;
    }

private:
    pid_t pid_ = -1;
};

struct Session {
    Session() {
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        static int argc = 1;
        static char name[] = "orrinet_overlay_bench";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
    Server server;
    std::unique_ptr<QGuiApplication> app;
};

Session& session() {
    static Session one;
    return one;
}

class SteppedClock : public Clock {
public:
    TimePoint now() const override { return t; }
    TimePoint t{};
};

// The floating strip's records with the pointer at `mouseX`, as the strip view makes them.
class Sweep : public SurfaceContent {
public:
    Sweep() {
        const char* names[] = {"folder", "user-trash", "utilities-terminal", "text-x-generic",
                               "audio-x-generic", "image-x-generic", "video-x-generic", "package-x-generic"};
        for (int i = 0; i < slots; ++i) icons.emplace_back(names[i % 8]);
    }
    void setInvalidate(std::function<void()> f) override { invalidate = std::move(f); }
    DisplayList displayList(TimePoint) override {
        ++frames;
        DisplayList list;
        for (int i = 0; i < slots; ++i) {
            const double c = 8 + i * (s + g) + s / 2;
            const double scale = iconScale(c, mouseX, m, s, g, true);
            const Rect base{s + c - s / 2, (bar - s) / 2, s, s};
            const bool visible = scale > StatusIcon::magnifiedAbove;
            SlotRecord r;
            r.id = std::to_string(i);
            r.icon = icons[static_cast<std::size_t>(i)];
            r.iconFrame = StatusIcon::iconFrame(base, s, scale);
            r.iconOpacity = visible ? 1 : 0;
            r.scale = scale;
            r.rasterPoints = s * std::max(2.0, 1 + m);
            r.mark = {StatusIcon::markFrame(base, s, scale, 3), visible && i % 2 == 0 ? 0.5 : 0, 0};
            list.records.push_back(r);
        }
        return list;
    }
    bool isAnimating(TimePoint) const override { return false; }

    std::vector<Image> icons;
    std::function<void()> invalidate;
    double mouseX = 8;
    int frames = 0;
};

// The sequence number of a request sent now, after a round trip: everything before it is done.
unsigned int syncedSequence(xcb_connection_t* c) {
    const xcb_get_input_focus_cookie_t cookie = xcb_get_input_focus(c);
    std::free(xcb_get_input_focus_reply(c, cookie, nullptr));
    return cookie.sequence;
}

// A window that owns the compositing manager's selection, so the overlay believes one runs.
class FakeCompositor {
public:
    explicit FakeCompositor(xcb_connection_t* c) : c_(c) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        window_ = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        const char name[] = "_NET_WM_CM_S0";
        auto* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr);
        xcb_set_selection_owner(c, window_, atom->atom, XCB_CURRENT_TIME);
        std::free(atom);
        syncedSequence(c);
    }
    ~FakeCompositor() {
        xcb_destroy_window(c_, window_);
        syncedSequence(c_);
    }
    FakeCompositor(const FakeCompositor&) = delete;
    FakeCompositor& operator=(const FakeCompositor&) = delete;

private:
    xcb_connection_t* c_;
    xcb_window_t window_;
};

enum class Below { nothing = 0, compositor = 1, theBar = 2 };

void BM_OverlayFrameDuringSweep(benchmark::State& state) {
    Session& x = session();
    const auto below = static_cast<Below>(state.range(0));
    const bool composited = below == Below::compositor;
    x11::OwnConnection own;
    xcb_connection_t* c = own.get();
    std::unique_ptr<FakeCompositor> compositor;
    if (composited) compositor = std::make_unique<FakeCompositor>(c);
    QtIconRasterizer rasterizer;
    SharpIcons cache(rasterizer);
    SteppedClock clock;
    auto content = std::make_shared<Sweep>();
    const double width = 8 + slots * (s + g) - g + 8 + 2 * s;
    // The overlay's window is at (0, 24); the bar, under its top rows, spans the strip.
    QImage barPixels(static_cast<int>(width - 2 * s), static_cast<int>(bar), QImage::Format_ARGB32_Premultiplied);
    barPixels.fill(QColor(0xee, 0xee, 0xee));
    Underlay underlay;
    if (below == Below::theBar)
        underlay = [&] { return std::optional(ShownPixels{QRect(QPoint(int(s), 24), barPixels.size()), &barPixels, 1}); };
    x11::AtomTable atoms;
    X11Overlay overlay(clock, cache, x11::qtDisplay(atoms), own, {0, 800 - 24 - 64, width, 64}, underlay);
    // The compositor's arrival or departure reaches the overlay through Qt's connection.
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    overlay.setContent(content);
    overlay.orderFrontRegardless();
    auto frame = [&] {
        clock.t += std::chrono::microseconds(16667);
        content->mouseX = content->mouseX > width - 2 * s ? 8 : content->mouseX + 3;
        const int before = content->frames;
        content->invalidate();
        while (content->frames == before) QCoreApplication::processEvents();
    };
    // Warm the icon caches with one sweep.
    while (content->mouseX < width - 2 * s) frame();

    const unsigned int firstSequence = syncedSequence(c);
    const double serverBefore = x.server.cpuMicroseconds();
    double pixels = 0;
    for (auto _ : state) {
        frame();
        state.PauseTiming();
        syncedSequence(c);  // the server has drawn the frame
        for (const QRect& r : paintedRegion(content->displayList(clock.t), 1)) pixels += r.width() * r.height();
        state.ResumeTiming();
    }
    const double frames = static_cast<double>(state.iterations());
    const unsigned int requests = syncedSequence(c) - firstSequence;
    state.counters["serverUs"] = (x.server.cpuMicroseconds() - serverBefore) / frames;
    // Less the round trip that waits for each frame.
    state.counters["requests"] = static_cast<double>(requests) / frames - 1;
    state.counters["paintedPixels"] = pixels / frames;
    overlay.orderOut();
}
BENCHMARK(BM_OverlayFrameDuringSweep)->ArgName("below")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orrinet

#include "backend/x11/X11Overlay.h"

#include <unistd.h>
#include <xcb/shape.h>
#include <xcb/xcb_icccm.h>

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <chrono>
#include <string>

#include "backend/qt/BackgroundTrim.h"
#include "backend/qt/CoreCoordinates.h"
#include "backend/qt/PaintHelpers.h"
#include "backend/x11/X11Support.h"

namespace orrinet {

namespace {

// While the pointer moves, frames follow its moves, at most one per refresh of the display; an
// animation left to itself ticks every `animationTick`, a little slower than moves come, so that a
// move, not the tick, wakes the frame. After a frame an event brought, the tick waits longer: a
// move a few milliseconds late still finds its refresh free and brings its frame in its own
// wake-up, where a tick just before it would take that refresh and make it wait for the next.
constexpr auto animationTick = std::chrono::milliseconds(20);
constexpr auto tickAfterEvent = std::chrono::milliseconds(25);

// How long frames stop before the memory a hover used is given back.
constexpr auto restBeforeTrim = std::chrono::milliseconds(500);

Duration refreshInterval() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double hertz = screen ? screen->refreshRate() : 0;
    return seconds(1 / (hertz >= 24 && hertz <= 500 ? hertz : 60.0));
}

std::vector<xcb_rectangle_t> rectanglesOf(const QRegion& region) {
    std::vector<xcb_rectangle_t> rects;
    for (const QRect& r : region)
        rects.push_back({static_cast<std::int16_t>(r.x()), static_cast<std::int16_t>(r.y()),
                         static_cast<std::uint16_t>(r.width()), static_cast<std::uint16_t>(r.height())});
    return rects;
}

// `from`'s pixels at `at` onto `to` in `place`, as they are.
void copy(xcb_connection_t* c, xcb_render_picture_t from, QPoint at, xcb_render_picture_t to, const QRect& place) {
    xcb_render_composite(c, XCB_RENDER_PICT_OP_SRC, from, 0, to, static_cast<std::int16_t>(at.x()),
                         static_cast<std::int16_t>(at.y()), 0, 0, static_cast<std::int16_t>(place.x()),
                         static_cast<std::int16_t>(place.y()), static_cast<std::uint16_t>(place.width()),
                         static_cast<std::uint16_t>(place.height()));
}

// A 32-bit TrueColor visual of the screen, if it has one.
std::optional<xcb_visualid_t> argbVisual(const xcb_screen_t& screen) {
    for (auto depths = xcb_screen_allowed_depths_iterator(&screen); depths.rem; xcb_depth_next(&depths)) {
        if (depths.data->depth != 32) continue;
        for (auto v = xcb_depth_visuals_iterator(depths.data); v.rem; xcb_visualtype_next(&v))
            if (v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR) return v.data->visual_id;
    }
    return std::nullopt;
}

}  // namespace

X11Overlay::X11Overlay(Clock& clock, SharpIcons& icons, const x11::Display& qt, x11::OwnConnection& connection,
                       Rect contentRect, Underlay underlay)
    : clock_(clock),
      qt_(qt),
      connection_(connection),
      c_(connection.get()),
      painter_(c_, connection.screen() ? connection.screen()->root : 0, icons),
      frame_(contentRect),
      pacer_(clock, refreshInterval(), FramePacer::WhenDue::nextTurn, [this] { nextFrame(); }),
      frameAfterEvents_(std::make_shared<x11::OwnConnection::Work>(
          [this] {
              afterEvent_ = true;
              pacer_.request(FramePacer::WhenDue::now);
              afterEvent_ = false;
          })),
      underlay_(std::move(underlay)) {
    // A hover leaves the code that drew it mapped, and freed frames' lists and regions in the heap:
    // give those back once the frames have stopped for a moment, whether the overlay stays shown
    // (the pointer rests on the strip) or hid. Not at once: a pointer sweeping out and back in
    // would pay for mapping the code again on every pass.
    restTrim_.setSingleShot(true);
    QObject::connect(&restTrim_, &QTimer::timeout, [this] {
        const Duration since = clock_.now() - lastFrame_;
        if (since < restBeforeTrim) {
            restTrim_.start(std::chrono::ceil<std::chrono::milliseconds>(restBeforeTrim - since));
            return;
        }
        trimMemoryInBackground();
    });
    if (!c_ || !painter_.usable()) return;
    createWindow();
    compositor_ = std::make_unique<x11::CompositorWatch>(qt_, [this](bool composited) { setComposited(composited); });
    setFrame(frame_, false);
}

X11Overlay::~X11Overlay() {
    if (auto list = listedIn_.lock()) std::erase(*list, this);
}

void X11Overlay::createWindow() {
    const xcb_screen_t& screen = *connection_.screen();
    xcb_visualid_t visual = screen.root_visual;
    depth_ = screen.root_depth;
    xcb_colormap_t colormap = screen.default_colormap;
    if (auto argb = argbVisual(screen); argb && painter_.formatOf(*argb)) {
        visual = *argb;
        depth_ = 32;
        translucent_ = true;
        colormap = xcb_generate_id(c_);
        xcb_create_colormap(c_, XCB_COLORMAP_ALLOC_NONE, colormap, screen.root, visual);
    }
    // The window holds its colormap.
    const x11::ColormapHandle ownColormap(c_, translucent_ ? colormap : 0);
    window_ = x11::WindowHandle(c_, xcb_generate_id(c_));
    // No exposure events: the frame buffer becomes the window's background (see resizeBuffer), so
    // the server fills what it exposes by itself. Each frame's new shape exposes some of the window,
    // and an event for it would wake the process a second time for every pointer move.
    const std::uint32_t values[] = {XCB_BACK_PIXMAP_NONE, 0, XCB_BACKING_STORE_WHEN_MAPPED, 1, colormap};
    xcb_create_window(c_, depth_, window_.get(), screen.root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, visual,
                      XCB_CW_BACK_PIXMAP | XCB_CW_BORDER_PIXEL | XCB_CW_BACKING_STORE | XCB_CW_OVERRIDE_REDIRECT |
                          XCB_CW_COLORMAP,
                      values);

    auto text = [this](xcb_atom_t property, xcb_atom_t type, const std::string& value) {
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, window_.get(), property, type, 8,
                            static_cast<std::uint32_t>(value.size()), value.data());
    };
    const std::string name = "Orrinet";
    const std::string app = QGuiApplication::applicationName().toStdString();
    xcb_icccm_set_wm_name(c_, window_.get(), XCB_ATOM_STRING, 8, static_cast<std::uint32_t>(name.size()), name.data());
    text(qt_.atom("_NET_WM_NAME"), qt_.atom("UTF8_STRING"), name);
    const std::string classes = app + '\0' + app + '\0';
    xcb_icccm_set_wm_class(c_, window_.get(), static_cast<std::uint32_t>(classes.size()), classes.data());
    const std::uint32_t pid = static_cast<std::uint32_t>(getpid());
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, window_.get(), qt_.atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1, &pid);
    // A drag-and-drop type keeps common compositors from dimming and shadowing the overlay.
    const xcb_atom_t dnd = qt_.atom("_NET_WM_WINDOW_TYPE_DND");
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, window_.get(), qt_.atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &dnd);
    // Clicks pass through to what is below.
    xcb_shape_rectangles(c_, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED, window_.get(), 0, 0, 0, nullptr);

    format_ = painter_.formatOf(visual);
    windowPicture_ = x11::PictureHandle(c_, xcb_generate_id(c_));
    xcb_render_create_picture(c_, windowPicture_.get(), window_.get(), format_, 0, nullptr);
}

void X11Overlay::resizeBuffer(QSize size) {
    backPicture_.reset();
    back_.reset();
    size_ = size;
    const auto w = static_cast<std::uint16_t>(size.width()), h = static_cast<std::uint16_t>(size.height());
    back_ = x11::PixmapHandle(c_, xcb_generate_id(c_));
    xcb_create_pixmap(c_, depth_, back_.get(), window_.get(), w, h);
    const std::uint32_t background = back_.get();
    xcb_change_window_attributes(c_, window_.get(), XCB_CW_BACK_PIXMAP, &background);
    backPicture_ = x11::PictureHandle(c_, xcb_generate_id(c_));
    xcb_render_create_picture(c_, backPicture_.get(), back_.get(), format_, 0, nullptr);
    shown_ = QRect();
    shownList_.reset();
}

void X11Overlay::setFrame(Rect frame, bool display) {
    frame_ = frame;
    if (!window_) return;
    ratio_ = qGuiApp->devicePixelRatio();
    const QRect logical = x11::fromCore(frame).toAlignedRect();
    const QRect native(logical.topLeft() * ratio_, logical.size() * ratio_);
    origin_ = native.topLeft();
    const std::uint32_t geometry[] = {static_cast<std::uint32_t>(native.x()), static_cast<std::uint32_t>(native.y()),
                                      static_cast<std::uint32_t>(std::max(1, native.width())),
                                      static_cast<std::uint32_t>(std::max(1, native.height()))};
    xcb_configure_window(c_, window_.get(),
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         geometry);
    const QSize size{static_cast<int>(geometry[2]), static_cast<int>(geometry[3])};
    const bool resized = size != size_;
    if (resized) resizeBuffer(size);
    if (display || resized) {
        paint(true);
    } else {
        xcb_flush(c_);
    }
}

// The window itself is mapped only while it shows something: an overlay at rest covers nothing.
void X11Overlay::orderFrontRegardless() {
    ordered_ = true;
    paint(true);
}

void X11Overlay::orderOut() {
    ordered_ = false;
    pacer_.cancel();
    showWindow(false);
    if (c_) xcb_flush(c_);
}

void X11Overlay::showWindow(bool show) {
    if (show == mapped_ || !window_) return;
    mapped_ = show;
    if (!show) {
        xcb_unmap_window(c_, window_.get());
        restSoon();
        return;
    }
    // Its frame is ready: the server shows it from the background.
    const std::uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(c_, window_.get(), XCB_CONFIG_WINDOW_STACK_MODE, &above);
    xcb_map_window(c_, window_.get());
}

void X11Overlay::setContent(std::shared_ptr<SurfaceContent> content) {
    if (content_) content_->setInvalidate(nullptr);
    content_ = std::move(content);
    if (content_) content_->setInvalidate([this] { invalidate(); });
    invalidate();
}

// Many invalidations within one frame become one paint, at the frame's end. A pointer move comes
// as an event on our connection: its frame is painted once every event read with it has been
// handled, in the same wake-up, rather than on the loop's next turn.
void X11Overlay::invalidate() {
    if (!connection_.afterEvents(frameAfterEvents_)) pacer_.request();
}

// A hidden overlay paints nothing: showing it paints its frame first.
void X11Overlay::nextFrame() {
    if (ordered_) paint(false);
}

// Only the bounds of what the last frame or this one paints can change: the rest is neither drawn
// nor copied. (Within them, clearing and copying all costs the server less than working out the
// exact pixels costs us.)
// A frame that would paint the same pixels as the one shown sends nothing at all (the tail of a
// spring moves by less than a pixel for many frames).
void X11Overlay::paint(bool whole) {
    if (!content_ || !window_ || !back_) return;
    const TimePoint now = clock_.now();
    pacer_.framed(now);
    DisplayList list = content_->displayList(now);
    if (content_->isAnimating(now)) pacer_.requestIn(afterEvent_ ? tickAfterEvent : animationTick);
    const std::uint64_t version = underVersion_;
    const QRect under = underlayIn();
    if (under != under_ || underVersion_ != version) whole = true;
    if (!whole && shownList_ && paintsTheSame(*shownList_, list, ratio_)) return;
    const QRect bounds(QPoint(), size_);
    const QRect painted = paintedBounds(list, ratio_) & bounds;
    const QRect changed = whole ? bounds : (shown_ | painted);
    if (!changed.isEmpty()) {
        painter_.clear(backPicture_.get(), rectanglesOf(QRegion(changed) - under));
        if (const QRect r = changed & under; !r.isEmpty())
            copy(c_, underPicture_.get(), r.topLeft() - underPlace_.topLeft(), backPicture_.get(), r);
        const QPalette palette = palette_ ? *palette_ : QGuiApplication::palette();
        painter_.paint(list, ratio_, backPicture_.get(), palette.color(QPalette::WindowText), palette.color(QPalette::Window),
                       palette.color(QPalette::Highlight));
    }
    shapeTo(list, under);
    under_ = under;
    if (mapped_) present(changed);
    showWindow(ordered_ && !painted.isEmpty());
    shown_ = painted;
    shownList_ = std::move(list);
    xcb_flush(c_);
    if (mapped_) restSoon();
}

// Armed once, not per frame: when it fires early it waits out the rest from the latest frame.
void X11Overlay::restSoon() {
    lastFrame_ = clock_.now();
    if (!restTrim_.isActive()) restTrim_.start(restBeforeTrim);
}

// The frame buffer holds the whole frame: one copy of the changed part's bounds costs the server
// less than one for each of its rectangles.
void X11Overlay::present(const QRect& changed) {
    if (backPicture_ && !changed.isEmpty()) copy(c_, backPicture_.get(), changed.topLeft(), windowPicture_.get(), changed);
}

// Without a compositor (or an alpha channel) only the drawn pixels may show: those at least half
// opaque, and every mark however faint. A new shape makes the server work out again what every
// window below shows: it is sent only when it changed.
void X11Overlay::shapeTo(const DisplayList& list, const QRect& under) {
    if (seenThrough()) {
        if (!shape_) return;
        xcb_shape_mask(c_, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, window_.get(), 0, 0, XCB_PIXMAP_NONE);
        shape_.reset();
        return;
    }
    const QRegion shape = (painter_.halfOpaqueRegion(list, ratio_, under) & QRect(QPoint(), size_)) | under;
    if (shape_ == shape) return;
    const auto rects = rectanglesOf(shape);
    xcb_shape_rectangles(c_, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_YX_BANDED, window_.get(), 0, 0,
                         static_cast<std::uint32_t>(rects.size()), rects.data());
    shape_ = shape;
}

// The part of the window over the underlay, its pixels uploaded as they are now; empty when
// nothing is known of what is below, and when a compositor shows it through the window anyway.
QRect X11Overlay::underlayIn() {
    if (!underlay_ || seenThrough()) return {};
    const std::optional<ShownPixels> shown = underlay_();
    if (!shown) return {};
    const QRect place = shown->rect.translated(-origin_);
    const QRect part = place & QRect(QPoint(), size_);
    if (part.isEmpty()) return {};
    if (!underPicture_ || shown->version != underVersion_) {
        underPicture_ = painter_.upload(*shown->image);
        underVersion_ = shown->version;
    }
    underPlace_ = place;
    return underPicture_ ? part : QRect();
}

void X11Overlay::underlayChanged() {
    if (mapped_) invalidate();
}

// A compositor shows what is below through the window's clear pixels.
bool X11Overlay::seenThrough() const { return translucent_ && compositor_ && compositor_->composited(); }

void X11Overlay::setComposited(bool) { paint(true); }

void X11Overlay::redraw() {
    if (ordered_) paint(true);
}

void X11Overlay::setPalette(const QPalette& palette) {
    palette_ = palette;
    redraw();
}

void X11Overlay::listIn(std::weak_ptr<std::vector<X11Overlay*>> shown) {
    listedIn_ = std::move(shown);
    if (auto list = listedIn_.lock()) list->push_back(this);
}

std::unique_ptr<Panel> X11OverlayFactory::makeOverlayPanel(Rect contentRect) {
    auto overlay = std::make_unique<X11Overlay>(clock_, icons_, qt_, connection_, contentRect, underlay_);
    overlay->listIn(made_);
    if (palette_) overlay->setPalette(*palette_);
    return overlay;
}

void X11OverlayFactory::redrawAll() {
    for (X11Overlay* overlay : *made_) overlay->redraw();
}

void X11OverlayFactory::setPalette(const QPalette& palette) {
    palette_ = palette;
    for (X11Overlay* overlay : *made_) overlay->setPalette(palette);
}

void X11OverlayFactory::underlayChanged() {
    for (X11Overlay* overlay : *made_) overlay->underlayChanged();
}

}  // namespace orrinet

#pragma once
// Server resources of Orrinet's, each freed when its handle goes, by the request that frees its
// kind, on the connection it was made on. The connection must outlive its handles. Nothing is
// sent on a broken connection: the server freed everything of it when it broke.

#include <xcb/render.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <utility>

namespace orrinet::x11 {

template <auto Free>
class Handle {
public:
    Handle() = default;
    // Takes `id`, made on `c` (0: none).
    Handle(xcb_connection_t* c, std::uint32_t id) : c_(c), id_(id) {}
    ~Handle() { reset(); }
    Handle(Handle&& other) noexcept : c_(other.c_), id_(std::exchange(other.id_, 0)) {}
    Handle& operator=(Handle&& other) noexcept {
        if (this != &other) {
            reset();
            c_ = other.c_;
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    std::uint32_t get() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    void reset() {
        if (id_ && c_ && !xcb_connection_has_error(c_)) Free(c_, id_);
        id_ = 0;
    }

private:
    xcb_connection_t* c_ = nullptr;
    std::uint32_t id_ = 0;
};

// Flushes what its owner's handles send as they go: declared before them, it goes after them.
struct FlushAtEnd {
    xcb_connection_t* c = nullptr;
    ~FlushAtEnd() {
        if (c && !xcb_connection_has_error(c)) xcb_flush(c);
    }
};

using WindowHandle = Handle<xcb_destroy_window>;
using PixmapHandle = Handle<xcb_free_pixmap>;
using GcHandle = Handle<xcb_free_gc>;
using ColormapHandle = Handle<xcb_free_colormap>;
using PictureHandle = Handle<xcb_render_free_picture>;

}  // namespace orrinet::x11

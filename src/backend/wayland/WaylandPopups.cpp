#include "backend/wayland/WaylandPopups.h"

#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QWindow>
#include <cmath>

#include "backend/wayland/WaylandBar.h"

namespace orrinet {

namespace {

// The popup role of one shown menu: a child of the menu, gone with it. The compositor's "done"
// (a click elsewhere) closes the menu; the menu hiding ends the role.
class PopupRole : public QObject {
public:
    PopupRole(QMenu& menu, wayland::Connection& connection, WaylandBar& bar, QPoint at)
        : QObject(&menu), menu_(&menu), connection_(connection), bar_(&bar) {
        zwlr_layer_surface_v1* parent = bar.layer();
        bar.setMenuOpen(true);
        wl_surface* surface = wayland::Connection::surfaceOf(menu.windowHandle());
        if (!surface || !connection.wmBase() || !parent) return;
        // On a queue of its own until the first configure, as a layer surface is (LayerSurface.cpp).
        wl_event_queue* queue = wl_display_create_queue(connection.display());
        auto* base = static_cast<xdg_wm_base*>(wl_proxy_create_wrapper(connection.wmBase()));
        wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(base), queue);
        xdgSurface_.reset(xdg_wm_base_get_xdg_surface(base, surface));
        static const xdg_surface_listener surfaceListener = {
            .configure = [](void* data, xdg_surface* s, std::uint32_t serial) {
                xdg_surface_ack_configure(s, serial);
                static_cast<PopupRole*>(data)->configured_ = true;
            },
        };
        xdg_surface_add_listener(xdgSurface_.get(), &surfaceListener, this);
        const QSize size = menu.size().expandedTo(QSize(1, 1));
        wayland::Handle<xdg_positioner> positioner(xdg_wm_base_create_positioner(base));
        wl_proxy_wrapper_destroy(base);
        xdg_positioner_set_size(positioner.get(), size.width(), size.height());
        xdg_positioner_set_anchor_rect(positioner.get(), at.x(), at.y(), 1, 1);
        xdg_positioner_set_anchor(positioner.get(), XDG_POSITIONER_ANCHOR_TOP_LEFT);
        xdg_positioner_set_gravity(positioner.get(), XDG_POSITIONER_GRAVITY_BOTTOM_RIGHT);
        xdg_positioner_set_constraint_adjustment(positioner.get(), XDG_POSITIONER_CONSTRAINT_ADJUSTMENT_SLIDE_X |
                                                                        XDG_POSITIONER_CONSTRAINT_ADJUSTMENT_FLIP_Y |
                                                                        XDG_POSITIONER_CONSTRAINT_ADJUSTMENT_SLIDE_Y);
        popup_.reset(xdg_surface_get_popup(xdgSurface_.get(), nullptr, positioner.get()));
        static const xdg_popup_listener popupListener = {
            .configure = [](void*, xdg_popup*, std::int32_t, std::int32_t, std::int32_t, std::int32_t) {},
            .popup_done =
                [](void* data, xdg_popup*) {
                    auto* self = static_cast<PopupRole*>(data);
                    QMetaObject::invokeMethod(self, [self] {
                        if (self->menu_ && self->menu_->isVisible()) self->menu_->close();
                    }, Qt::QueuedConnection);
                },
            .repositioned = [](void*, xdg_popup*, std::uint32_t) {},
        };
        xdg_popup_add_listener(popup_.get(), &popupListener, this);
        zwlr_layer_surface_v1_get_popup(parent, popup_.get());
        xdg_surface_set_window_geometry(xdgSurface_.get(), 0, 0, size.width(), size.height());
        // The grab gives the menu the pointer and the keyboard, as the press that opened it had them.
        if (connection.seat() && connection.lastInputSerial())
            xdg_popup_grab(popup_.get(), connection.seat(), connection.lastInputSerial());
        wl_surface_commit(surface);
        for (int tries = 0; !configured_ && tries < 3; ++tries)
            if (wl_display_roundtrip_queue(connection.display(), queue) < 0) break;
        wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(xdgSurface_.get()), nullptr);
        wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(popup_.get()), nullptr);
        wl_event_queue_destroy(queue);
        menu.installEventFilter(this);
    }
    ~PopupRole() override { end(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Compared as an object: the menu's last events come while it is being destroyed.
        if (event->type() == QEvent::Hide && watched == parent()) end();
        return false;
    }

private:
    void end() {
        popup_.reset();
        xdgSurface_.reset();
        if (bar_) bar_->setMenuOpen(false);
        bar_ = nullptr;
        connection_.flush();
    }

    QPointer<QWidget> menu_;  // a widget, not a menu: read while the menu is being destroyed
    wayland::Connection& connection_;
    QPointer<WaylandBar> bar_;
    wayland::Handle<xdg_surface> xdgSurface_;
    wayland::Handle<xdg_popup> popup_;
    bool configured_ = false;
};

}  // namespace

MenuRole WaylandPopups::role() {
    return {
        .prepare = [](QMenu& menu) { menu.setWindowFlag(Qt::BypassWindowManagerHint); },
        .shown = [this](QMenu& menu, QPointF inBar) { give(menu, inBar); },
    };
}

void WaylandPopups::give(QMenu& menu, QPointF inBar) {
    WaylandBar* bar = bar_ ? bar_() : nullptr;
    if (!bar || !bar->layer()) return;
    new PopupRole(menu, connection_, *bar, QPoint(int(std::lround(inBar.x())), int(std::lround(inBar.y()))));
}

}  // namespace orrinet

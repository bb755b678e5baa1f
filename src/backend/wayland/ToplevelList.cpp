#include "backend/wayland/ToplevelList.h"

#include <algorithm>

namespace orrinet::wayland {

// Each handle's listener data is the list itself; the handle says which window.
ToplevelList::ToplevelList(Connection& connection, std::function<void()> changed)
    : connection_(connection), changed_(std::move(changed)) {
    static const zwlr_foreign_toplevel_manager_v1_listener listener = {
        .toplevel = &ToplevelList::added,
        .finished = [](void*, zwlr_foreign_toplevel_manager_v1*) {},
    };
    if (!connection.toplevelManager(&listener, this)) return;
    // The windows that exist now, before the strip is first made.
    wl_display_roundtrip(connection.display());
}

ToplevelList::~ToplevelList() {
    for (auto& w : windows_) zwlr_foreign_toplevel_handle_v1_destroy(w.handle);
    if (connection_.toplevelManager()) zwlr_foreign_toplevel_manager_v1_stop(connection_.toplevelManager());
    connection_.flush();
}

Toplevel* ToplevelList::find(zwlr_foreign_toplevel_handle_v1* handle) {
    auto it = std::find_if(windows_.begin(), windows_.end(), [handle](const Toplevel& w) { return w.handle == handle; });
    return it == windows_.end() ? nullptr : &*it;
}

const Toplevel* ToplevelList::byId(std::uint64_t id) const {
    for (const Toplevel& w : windows_)
        if (w.id == id) return &w;
    return nullptr;
}

void ToplevelList::remove(zwlr_foreign_toplevel_handle_v1* handle) {
    windows_.remove_if([handle](const Toplevel& w) { return w.handle == handle; });
    zwlr_foreign_toplevel_handle_v1_destroy(handle);
}

void ToplevelList::added(void* owner, zwlr_foreign_toplevel_manager_v1*, zwlr_foreign_toplevel_handle_v1* handle) {
    auto& list = *static_cast<ToplevelList*>(owner);
    Toplevel window;
    window.handle = handle;
    window.id = list.nextId_++;
    list.windows_.push_back(std::move(window));
    static const zwlr_foreign_toplevel_handle_v1_listener listener = {
        .title =
            [](void* data, zwlr_foreign_toplevel_handle_v1* h, const char* title) {
                if (auto* w = static_cast<ToplevelList*>(data)->find(h)) w->title = title;
            },
        .app_id =
            [](void* data, zwlr_foreign_toplevel_handle_v1* h, const char* appId) {
                if (auto* w = static_cast<ToplevelList*>(data)->find(h)) w->appId = appId;
            },
        .output_enter = [](void*, zwlr_foreign_toplevel_handle_v1*, wl_output*) {},
        .output_leave = [](void*, zwlr_foreign_toplevel_handle_v1*, wl_output*) {},
        .state =
            [](void* data, zwlr_foreign_toplevel_handle_v1* h, wl_array* states) {
                auto* w = static_cast<ToplevelList*>(data)->find(h);
                if (!w) return;
                w->activated = w->minimized = false;
                const auto* each = static_cast<const std::uint32_t*>(states->data);
                for (std::size_t i = 0; i < states->size / sizeof(std::uint32_t); ++i) {
                    if (each[i] == ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_ACTIVATED) w->activated = true;
                    if (each[i] == ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_MINIMIZED) w->minimized = true;
                }
            },
        .done =
            [](void* data, zwlr_foreign_toplevel_handle_v1* h) {
                auto& self = *static_cast<ToplevelList*>(data);
                if (auto* w = self.find(h)) w->known = true;
                if (self.changed_) self.changed_();
            },
        .closed =
            [](void* data, zwlr_foreign_toplevel_handle_v1* h) {
                auto& self = *static_cast<ToplevelList*>(data);
                self.remove(h);
                if (self.changed_) self.changed_();
            },
        .parent = [](void*, zwlr_foreign_toplevel_handle_v1*, zwlr_foreign_toplevel_handle_v1*) {},
    };
    zwlr_foreign_toplevel_handle_v1_add_listener(handle, &listener, &list);
}

void ToplevelList::activate(const Toplevel& window) const {
    if (!connection_.seat()) return;
    if (window.minimized) zwlr_foreign_toplevel_handle_v1_unset_minimized(window.handle);
    zwlr_foreign_toplevel_handle_v1_activate(window.handle, connection_.seat());
    connection_.flush();
}

void ToplevelList::minimize(const Toplevel& window) const {
    zwlr_foreign_toplevel_handle_v1_set_minimized(window.handle);
    connection_.flush();
}

void ToplevelList::close(const Toplevel& window) const {
    zwlr_foreign_toplevel_handle_v1_close(window.handle);
    connection_.flush();
}

}  // namespace orrinet::wayland

#pragma once
// The compositor's list of toplevel windows (wlr-foreign-toplevel-management): each with its app
// id, title and states, kept as the compositor reports them. `changed` runs after each window's
// batch of changes is done, and when one closes. No pid comes with a window: apps are known by
// their app id alone.

#include <cstdint>
#include <functional>
#include <list>
#include <string>

#include "backend/wayland/WaylandConnection.h"

namespace orrinet::wayland {

struct Toplevel {
    zwlr_foreign_toplevel_handle_v1* handle = nullptr;
    std::uint64_t id = 0;  // never reused while Orrinet runs, unlike the handle's address
    std::string appId;
    std::string title;
    bool activated = false;
    bool minimized = false;
    bool known = false;  // its first batch is done
};

class ToplevelList {
public:
    ToplevelList(Connection& connection, std::function<void()> changed);
    ~ToplevelList();
    ToplevelList(const ToplevelList&) = delete;
    ToplevelList& operator=(const ToplevelList&) = delete;

    // Oldest first.
    const std::list<Toplevel>& windows() const { return windows_; }
    void activate(const Toplevel& window) const;
    void minimize(const Toplevel& window) const;
    void close(const Toplevel& window) const;
    // The window of that id, while it is open.
    const Toplevel* byId(std::uint64_t id) const;

private:
    static void added(void* data, zwlr_foreign_toplevel_manager_v1* manager, zwlr_foreign_toplevel_handle_v1* handle);
    Toplevel* find(zwlr_foreign_toplevel_handle_v1* handle);
    void remove(zwlr_foreign_toplevel_handle_v1* handle);

    Connection& connection_;
    std::function<void()> changed_;
    std::list<Toplevel> windows_;  // stable addresses: each is its handle's listener data
    std::uint64_t nextId_ = 1;
};

}  // namespace orrinet::wayland

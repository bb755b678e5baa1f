#pragma once
// Owning handles for GLib/GIO objects and strings.

#include <gio/gio.h>

#include <memory>
#include <string>

namespace orrinet::desktop {

struct GObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

struct GFree {
    void operator()(gpointer p) const { g_free(p); }
};
using GCharPtr = std::unique_ptr<gchar, GFree>;

struct GStrvFree {
    void operator()(gchar** v) const { g_strfreev(v); }
};
using GStrvPtr = std::unique_ptr<gchar*, GStrvFree>;

struct GErrorFree {
    void operator()(GError* e) const { g_error_free(e); }
};
using GErrorPtr = std::unique_ptr<GError, GErrorFree>;

// Text of a GLib string that may be null.
inline std::string text(const char* s) { return s ? std::string(s) : std::string(); }

}  // namespace orrinet::desktop

#include "backend/desktop/UrgentCheck.h"

#include <glib.h>

#include <utility>

namespace orrinet::desktop {

// GLib allocates the GSource with room for what follows it and passes it to every callback.
struct UrgentCheck::Source {
    GSource base;
    UrgentCheck* owner;

    static UrgentCheck& of(GSource* base) { return *reinterpret_cast<Source*>(base)->owner; }
    static gboolean check(GSource* base) { return of(base).holds_(); }
    static gboolean prepare(GSource* base, gint* timeout) {
        *timeout = -1;
        return check(base);
    }
    static gboolean dispatch(GSource* base, GSourceFunc, gpointer) {
        UrgentCheck& owner = of(base);
        if (!std::exchange(owner.acted_, true)) owner.action_();
        // Still ready on every later turn: what it keeps out stays out.
        return G_SOURCE_CONTINUE;
    }
    static constexpr GSourceFuncs functions{.prepare = prepare, .check = check, .dispatch = dispatch,
                                            .finalize = nullptr, .closure_callback = nullptr, .closure_marshal = nullptr};
};

void UrgentCheck::Release::operator()(Source* source) const {
    g_source_destroy(&source->base);
    g_source_unref(&source->base);
}

UrgentCheck::UrgentCheck(std::function<bool()> holds, std::function<void()> action)
    : holds_(std::move(holds)), action_(std::move(action)) {
    // GLib only reads the table.
    auto* source = reinterpret_cast<Source*>(g_source_new(const_cast<GSourceFuncs*>(&Source::functions), sizeof(Source)));
    source->owner = this;
    source_.reset(source);
    // Above the default priority of Qt's sources, its X input among them.
    g_source_set_priority(&source->base, G_PRIORITY_HIGH);
    g_source_attach(&source->base, g_main_context_default());
}

UrgentCheck::~UrgentCheck() = default;

}  // namespace orrinet::desktop

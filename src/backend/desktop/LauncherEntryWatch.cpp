#include "backend/desktop/LauncherEntryWatch.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "backend/desktop/GioPtr.h"

namespace orrinet::desktop {

struct LauncherEntryWatch::State {
    GObjectPtr<GCancellable> cancellable{g_cancellable_new()};
    GObjectPtr<GDBusConnection> bus;
    guint updates = 0;
    std::map<std::string, guint> senders;  // each sender's NameOwnerChanged, watched while it is on the bus
    struct Observer {
        std::function<void(const LauncherEntryUpdate&)> update;
        std::function<void(const std::string&)> left;
    };
    std::vector<std::shared_ptr<Observer>> observers;

    ~State() {
        g_cancellable_cancel(cancellable.get());
        if (bus && updates) g_dbus_connection_signal_unsubscribe(bus.get(), updates);
        for (const auto& [name, id] : senders)
            if (bus) g_dbus_connection_signal_unsubscribe(bus.get(), id);
    }
    template <typename Tell>
    void tell(Tell tell) {
        const auto snapshot = observers;  // an observer may go while told
        for (const auto& o : snapshot) tell(*o);
    }
};

namespace {

using State = LauncherEntryWatch::State;

std::optional<std::int64_t> integer(GVariant* v) {
    if (g_variant_is_of_type(v, G_VARIANT_TYPE_INT64)) return g_variant_get_int64(v);
    if (g_variant_is_of_type(v, G_VARIANT_TYPE_INT32)) return g_variant_get_int32(v);
    if (g_variant_is_of_type(v, G_VARIANT_TYPE_UINT32)) return g_variant_get_uint32(v);
    if (g_variant_is_of_type(v, G_VARIANT_TYPE_UINT64)) {
        const guint64 u = g_variant_get_uint64(v);
        return u > static_cast<guint64>(INT64_MAX) ? INT64_MAX : static_cast<std::int64_t>(u);
    }
    return std::nullopt;
}

std::optional<bool> boolean(GVariant* v) {
    if (g_variant_is_of_type(v, G_VARIANT_TYPE_BOOLEAN)) return g_variant_get_boolean(v) != FALSE;
    return std::nullopt;
}

std::optional<double> real(GVariant* v) {
    if (g_variant_is_of_type(v, G_VARIANT_TYPE_DOUBLE)) return g_variant_get_double(v);
    return std::nullopt;
}

void onOwnerChanged(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*, GVariant* parameters,
                    gpointer data);
gpointer keepWeak(const std::weak_ptr<State>& state);
void release(gpointer p);

void senderLeft(State& state, const std::string& sender) {
    if (auto watched = state.senders.find(sender); watched != state.senders.end()) {
        g_dbus_connection_signal_unsubscribe(state.bus.get(), watched->second);
        state.senders.erase(watched);
    }
    state.tell([&](const State::Observer& o) { o.left(sender); });
}

// Only the senders heard from: every connection that comes and goes on a busy bus would wake us.
// One that left before its watch began is found by asking the bus once.
void watchSender(State& state, const std::string& sender, gpointer data) {
    if (!state.bus || state.senders.contains(sender)) return;
    const std::weak_ptr<State>& weak = *static_cast<std::weak_ptr<State>*>(data);
    state.senders[sender] = g_dbus_connection_signal_subscribe(
        state.bus.get(), "org.freedesktop.DBus", "org.freedesktop.DBus", "NameOwnerChanged", "/org/freedesktop/DBus",
        sender.c_str(), G_DBUS_SIGNAL_FLAGS_NONE, onOwnerChanged, keepWeak(weak), release);
    struct Asked {
        std::weak_ptr<State> state;
        std::string sender;
    };
    g_dbus_connection_call(
        state.bus.get(), "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
        g_variant_new("(s)", sender.c_str()), G_VARIANT_TYPE("(b)"), G_DBUS_CALL_FLAGS_NONE, -1, state.cancellable.get(),
        [](GObject* bus, GAsyncResult* result, gpointer p) {
            const std::unique_ptr<Asked> asked(static_cast<Asked*>(p));
            GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(bus), result, nullptr);
            if (!reply) return;
            gboolean owned = TRUE;
            g_variant_get(reply, "(b)", &owned);
            g_variant_unref(reply);
            if (auto s = asked->state.lock(); s && !owned) senderLeft(*s, asked->sender);
        },
        std::make_unique<Asked>(Asked{weak, sender}).release());
}

State* stateOf(gpointer data) {
    auto strong = static_cast<std::weak_ptr<State>*>(data)->lock();
    return strong.get();  // the watch, and so the state, lives on the main thread that calls here
}

void onUpdate(GDBusConnection*, const gchar* sender, const gchar*, const gchar*, const gchar*, GVariant* parameters,
              gpointer data) {
    State* state = stateOf(data);
    if (!state || !sender || !g_variant_is_of_type(parameters, G_VARIANT_TYPE("(sa{sv})"))) return;
    const gchar* uri = nullptr;
    GVariantIter* properties = nullptr;
    g_variant_get(parameters, "(&sa{sv})", &uri, &properties);
    LauncherEntryUpdate update{sender, text(uri), {}, {}, {}, {}, {}};
    const gchar* key = nullptr;
    GVariant* value = nullptr;
    while (g_variant_iter_loop(properties, "{&sv}", &key, &value)) {
        const std::string_view k = key;
        if (k == "count") update.count = integer(value);
        else if (k == "count-visible") update.countVisible = boolean(value);
        else if (k == "progress") update.progress = real(value);
        else if (k == "progress-visible") update.progressVisible = boolean(value);
        else if (k == "urgent") update.urgent = boolean(value);
    }
    g_variant_iter_free(properties);
    watchSender(*state, update.sender, data);
    state->tell([&](const State::Observer& o) { o.update(update); });
}

void onOwnerChanged(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*, GVariant* parameters,
                    gpointer data) {
    State* state = stateOf(data);
    if (!state || !g_variant_is_of_type(parameters, G_VARIANT_TYPE("(sss)"))) return;
    const gchar *name = nullptr, *before = nullptr, *after = nullptr;
    g_variant_get(parameters, "(&s&s&s)", &name, &before, &after);
    // A unique name (":1.42") that no one owns now: that connection closed.
    if (name[0] != ':' || after[0] != '\0') return;
    senderLeft(*state, name);
}

gpointer keepWeak(const std::weak_ptr<State>& state) { return std::make_unique<std::weak_ptr<State>>(state).release(); }
gpointer keep(const std::shared_ptr<State>& state) { return keepWeak(state); }
void release(gpointer p) { std::unique_ptr<std::weak_ptr<State>>(static_cast<std::weak_ptr<State>*>(p)); }

void connected(GObject*, GAsyncResult* result, gpointer data) {
    const std::unique_ptr<std::weak_ptr<State>> weak(static_cast<std::weak_ptr<State>*>(data));
    GDBusConnection* bus = g_bus_get_finish(result, nullptr);
    auto state = weak->lock();
    if (!bus) return;
    if (!state) {
        g_object_unref(bus);
        return;
    }
    state->bus.reset(bus);
    state->updates = g_dbus_connection_signal_subscribe(bus, nullptr, "com.canonical.Unity.LauncherEntry", "Update",
                                                        nullptr, nullptr, G_DBUS_SIGNAL_FLAGS_NONE, onUpdate, keep(state),
                                                        release);
}

}  // namespace

LauncherEntryWatch::LauncherEntryWatch() : state_(std::make_shared<State>()) {
    g_bus_get(G_BUS_TYPE_SESSION, state_->cancellable.get(), connected, keep(state_));
}

LauncherEntryWatch::~LauncherEntryWatch() = default;

Subscription LauncherEntryWatch::observe(std::function<void(const LauncherEntryUpdate&)> update,
                                         std::function<void(const std::string& sender)> left) {
    auto observer = std::make_shared<State::Observer>(State::Observer{std::move(update), std::move(left)});
    state_->observers.push_back(observer);
    std::weak_ptr<State> weak = state_;
    return Subscription([weak, observer] {
        if (auto s = weak.lock()) std::erase(s->observers, observer);
    });
}

}  // namespace orrinet::desktop

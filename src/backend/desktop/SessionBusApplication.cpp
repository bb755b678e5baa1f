#include "backend/desktop/SessionBusApplication.h"

#include <deque>
#include <string_view>

#include "backend/desktop/GioPtr.h"

namespace orrinet::desktop {
namespace {

constexpr const char* objectPath = "/org/orrinet/Orrinet";
constexpr const char* interfaceName = "org.freedesktop.Application";
constexpr const char* ownInterfaceName = "org.orrinet.Orrinet";
constexpr const char* noSuchSlotError = "org.orrinet.Orrinet.Error.NoSuchSlot";
constexpr const char* introspection =
    "<node><interface name='org.freedesktop.Application'>"
    "<method name='Activate'><arg type='a{sv}' name='platform_data' direction='in'/></method>"
    "<method name='Open'><arg type='as' name='uris' direction='in'/>"
    "<arg type='a{sv}' name='platform_data' direction='in'/></method>"
    "<method name='ActivateAction'><arg type='s' name='action_name' direction='in'/>"
    "<arg type='av' name='parameter' direction='in'/><arg type='a{sv}' name='platform_data' direction='in'/></method>"
    "</interface><interface name='org.orrinet.Orrinet'><method name='Sync'/></interface></node>";

// The bus daemon's answers to RequestName.
constexpr guint32 doNotQueue = 4;
constexpr guint32 primaryOwner = 1;
constexpr guint32 alreadyOwner = 4;

struct GVariantUnref {
    void operator()(GVariant* v) const { g_variant_unref(v); }
};
using GVariantPtr = std::unique_ptr<GVariant, GVariantUnref>;

std::optional<std::int64_t> integerOf(GVariant* value) {
    switch (g_variant_classify(value)) {
        case G_VARIANT_CLASS_BYTE: return g_variant_get_byte(value);
        case G_VARIANT_CLASS_INT16: return g_variant_get_int16(value);
        case G_VARIANT_CLASS_UINT16: return g_variant_get_uint16(value);
        case G_VARIANT_CLASS_INT32: return g_variant_get_int32(value);
        case G_VARIANT_CLASS_UINT32: return g_variant_get_uint32(value);
        case G_VARIANT_CLASS_INT64: return g_variant_get_int64(value);
        case G_VARIANT_CLASS_UINT64: {
            const guint64 u = g_variant_get_uint64(value);
            return u > 9 ? std::optional<std::int64_t>(10) : static_cast<std::int64_t>(u);
        }
        default: return std::nullopt;
    }
}

// The request an action names; `parameter` is its av.
std::optional<posix::CommandLine> requestFor(std::string_view action, GVariant* parameter) {
    if (action == "settings") return posix::CommandLine{posix::Request::settings};
    if (action == "quit") return posix::CommandLine{posix::Request::quit};
    if (action != "activate" || g_variant_n_children(parameter) != 1) return std::nullopt;
    GVariantPtr boxed(g_variant_get_child_value(parameter, 0));
    GVariantPtr slot(g_variant_get_variant(boxed.get()));
    const auto number = integerOf(slot.get());
    if (!number || *number < 1 || *number > 9) return std::nullopt;
    return posix::CommandLine{posix::Request::activate, static_cast<std::uint32_t>(*number)};
}

}  // namespace

struct SessionBusApplication::State {
    // Written on the asking thread, read on the main thread once it has answered.
    GDBusConnection* connection = nullptr;
    guint registration = 0;
    guint ownRegistration = 0;
    std::string failure;
    // The main thread's alone.
    Handler handler;
    Barrier barrier;
    // Each with its call, answered once handled (none for quit: it was answered before).
    std::deque<std::pair<posix::CommandLine, GDBusMethodInvocation*>> waiting;
    std::deque<GDBusMethodInvocation*> waitingSyncs;

    void deliver(const posix::CommandLine& request, GDBusMethodInvocation* invocation) {
        if (handler) {
            perform(request, invocation);
        } else {
            waiting.emplace_back(request, invocation);
        }
    }
    void perform(const posix::CommandLine& request, GDBusMethodInvocation* invocation) {
        const bool done = handler(request);
        if (!invocation) return;
        if (done)
            g_dbus_method_invocation_return_value(invocation, nullptr);
        else
            g_dbus_method_invocation_return_dbus_error(invocation, noSuchSlotError, "There is no app in this slot.");
    }
    void sync(GDBusMethodInvocation* invocation) {
        if (!barrier) {
            waitingSyncs.push_back(invocation);
            return;
        }
        barrier([invocation] { g_dbus_method_invocation_return_value(invocation, nullptr); });
    }
    ~State() {
        // Calls never answered get an error as the object goes.
        for (auto& [request, invocation] : waiting)
            if (invocation) g_dbus_method_invocation_return_dbus_error(invocation, noSuchSlotError, "Orrinet quit.");
        for (auto* invocation : waitingSyncs)
            g_dbus_method_invocation_return_dbus_error(invocation, "org.freedesktop.DBus.Error.Failed", "Orrinet quit.");
    }
};

namespace {

using State = SessionBusApplication::State;

void methodCall(GDBusConnection* connection, const gchar*, const gchar*, const gchar* interface, const gchar* method,
                GVariant* parameters, GDBusMethodInvocation* invocation, gpointer data) {
    State& state = **static_cast<std::shared_ptr<State>*>(data);
    if (std::string_view(interface) == ownInterfaceName) {
        state.sync(invocation);
        return;
    }
    if (std::string_view(method) != "ActivateAction") {
        g_dbus_method_invocation_return_value(invocation, nullptr);
        return;
    }
    const gchar* action = nullptr;
    GVariant* parameter = nullptr;
    g_variant_get(parameters, "(&s@av@a{sv})", &action, &parameter, nullptr);
    GVariantPtr owned(parameter);
    const auto request = requestFor(action, parameter);
    if (!request) {
        g_dbus_method_invocation_return_error(invocation, G_DBUS_ERROR, G_DBUS_ERROR_INVALID_ARGS,
                                              "Orrinet has no action \"%s\" with these parameters", action);
        return;
    }
    // The answer is sent by GDBus's own thread: one to quit goes out before the process ends.
    if (request->request == posix::Request::quit) {
        g_dbus_method_invocation_return_value(invocation, nullptr);
        g_dbus_connection_flush_sync(connection, nullptr, nullptr);
        invocation = nullptr;
    }
    state.deliver(*request, invocation);
}

// On the asking thread. The object's calls come to the main loop: the registration keeps the
// thread's default context, the process's main one, as this thread pushed none of its own.
SessionBusApplication::Outcome ask(State& state, std::shared_ptr<State> keep) {
    using Outcome = SessionBusApplication::Outcome;
    GError* error = nullptr;
    state.connection = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!state.connection) {
        state.failure = text(error ? error->message : nullptr);
        g_clear_error(&error);
        return Outcome::noBus;
    }
    // A bus that goes away takes the name with it; Orrinet keeps running.
    g_dbus_connection_set_exit_on_close(state.connection, FALSE);
    GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(introspection, nullptr);
    static const GDBusInterfaceVTable vtable{methodCall, nullptr, nullptr, {}};
    auto registerInterface = [&](const char* name) {
        return g_dbus_connection_register_object(
            state.connection, objectPath, g_dbus_node_info_lookup_interface(node, name), &vtable,
            new std::shared_ptr<State>(keep), [](gpointer p) { delete static_cast<std::shared_ptr<State>*>(p); },
            &error);
    };
    state.registration = registerInterface(interfaceName);
    if (state.registration != 0) state.ownRegistration = registerInterface(ownInterfaceName);
    g_dbus_node_info_unref(node);
    if (state.registration == 0 || state.ownRegistration == 0) {
        state.failure = text(error ? error->message : nullptr);
        g_clear_error(&error);
        return Outcome::noBus;
    }
    GVariantPtr reply(g_dbus_connection_call_sync(
        state.connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
        g_variant_new("(su)", applicationId, doNotQueue), G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, -1, nullptr,
        &error));
    if (!reply) {
        state.failure = text(error ? error->message : nullptr);
        g_clear_error(&error);
        return Outcome::noBus;
    }
    guint32 answer = 0;
    g_variant_get(reply.get(), "(u)", &answer);
    return answer == primaryOwner || answer == alreadyOwner ? Outcome::owned : Outcome::taken;
}

}  // namespace

SessionBusApplication::SessionBusApplication() : state_(std::make_shared<State>()) {
    asked_ = std::async(std::launch::async, [state = state_] { return ask(*state, state); });
}

SessionBusApplication::~SessionBusApplication() {
    (void)outcome();
    if (state_->registration != 0) g_dbus_connection_unregister_object(state_->connection, state_->registration);
    if (state_->ownRegistration != 0) g_dbus_connection_unregister_object(state_->connection, state_->ownRegistration);
    if (state_->connection) g_object_unref(state_->connection);
}

SessionBusApplication::Outcome SessionBusApplication::outcome() {
    if (!outcome_) {
        outcome_ = asked_.get();
        failure_ = state_->failure;
    }
    return *outcome_;
}

void SessionBusApplication::onRequest(Handler handler) {
    state_->handler = std::move(handler);
    while (state_->handler && !state_->waiting.empty()) {
        const auto [request, invocation] = state_->waiting.front();
        state_->waiting.pop_front();
        state_->perform(request, invocation);
    }
}

void SessionBusApplication::onSync(Barrier barrier) {
    state_->barrier = std::move(barrier);
    while (state_->barrier && !state_->waitingSyncs.empty()) {
        auto* invocation = state_->waitingSyncs.front();
        state_->waitingSyncs.pop_front();
        state_->sync(invocation);
    }
}

Reach passToRunning(const posix::CommandLine& request) {
    GObjectPtr<GDBusConnection> bus(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr));
    if (!bus) return Reach::noBus;
    GError* error = nullptr;
    g_dbus_connection_set_exit_on_close(bus.get(), FALSE);
    const char* action = request.request == posix::Request::settings ? "settings"
                         : request.request == posix::Request::quit   ? "quit"
                                                                     : "activate";
    GVariantBuilder parameter;
    g_variant_builder_init(&parameter, G_VARIANT_TYPE("av"));
    if (request.request == posix::Request::activate)
        g_variant_builder_add(&parameter, "v", g_variant_new_int32(static_cast<gint32>(request.slot)));
    GVariantPtr reply(g_dbus_connection_call_sync(
        bus.get(), applicationId, objectPath, interfaceName, "ActivateAction",
        g_variant_new("(sava{sv})", action, &parameter, nullptr), nullptr, G_DBUS_CALL_FLAGS_NO_AUTO_START, -1, nullptr,
        &error));
    if (reply) return Reach::delivered;
    GCharPtr remote(g_dbus_error_get_remote_error(error));
    g_clear_error(&error);
    const std::string name = text(remote.get());
    if (name == noSuchSlotError) return Reach::noSuchSlot;
    return name == "org.freedesktop.DBus.Error.ServiceUnknown" || name == "org.freedesktop.DBus.Error.NameHasNoOwner"
               ? Reach::noneRunning
               : Reach::failed;
}

}  // namespace orrinet::desktop

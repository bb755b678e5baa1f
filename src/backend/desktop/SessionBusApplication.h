#pragma once
// One Orrinet per session: the running one owns the name org.orrinet.Orrinet on the D-Bus session
// bus and serves org.freedesktop.Application at /org/orrinet/Orrinet, so that a later start, a
// launcher that activates the desktop entry, or `gdbus call` reach it on any display system. The
// bus drops the name when the owner's connection ends, so a crashed Orrinet leaves no stale lock.
//
// Actions: "settings", "quit", and "activate" with the slot number (1 to 9) as its parameter; an
// "activate" whose slot holds no app answers org.orrinet.Orrinet.Error.NoSuchSlot. Activate and
// Open do nothing: Orrinet shows no window of its own to raise, and opens no files (its desktop
// entry declares no types).
//
// org.orrinet.Orrinet.Sync changes nothing: it answers once Orrinet has handled what reached it
// before the call (X input, requests, and the work they queued), so that a script can tell that
// nothing happened without sleeping.

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "backend/posix/CommandLine.h"

namespace orrinet::desktop {

// Orrinet's application ID: its bus name and the name of its desktop entry.
inline constexpr const char* applicationId = "org.orrinet.Orrinet";

// noSuchSlot: the running Orrinet has no app in the slot an activate names.
enum class Reach { delivered, noneRunning, noBus, failed, noSuchSlot };

// A later start's side: hands `request` (settings, quit, activate) to the running Orrinet and waits
// for its answer. Never starts one through the bus: a start this command makes runs in its own
// terminal and environment.
Reach passToRunning(const posix::CommandLine& request);

class SessionBusApplication {
public:
    enum class Outcome { owned, taken, noBus };
    // False when the request names nothing there is (a slot without an app).
    using Handler = std::function<bool(const posix::CommandLine&)>;
    // Calls `answer` once what came before has been handled.
    using Barrier = std::function<void(std::function<void()> answer)>;

    // Connects and asks for the name (never queueing for it) on a thread of its own, so the
    // program goes on starting meanwhile; the object is served before the name is taken, so no
    // call that finds the name misses the object.
    SessionBusApplication();
    ~SessionBusApplication();
    SessionBusApplication(const SessionBusApplication&) = delete;
    SessionBusApplication& operator=(const SessionBusApplication&) = delete;

    // Waits for the answer, the first time only.
    Outcome outcome();
    // Why there is no bus, for the one line that says so.
    const std::string& failure() const { return failure_; }

    // Requests from later starts and the bus, on the main loop, until replaced (null: none). Those
    // that came before a handler wait for it.
    void onRequest(Handler handler);
    // Serves Sync, until replaced (null: none); calls that came before wait for it.
    void onSync(Barrier barrier);

    struct State;

private:
    std::shared_ptr<State> state_;
    std::future<Outcome> asked_;
    std::optional<Outcome> outcome_;
    std::string failure_;
};

}  // namespace orrinet::desktop

#include "backend/x11/StartupMessages.h"

#include "backend/x11/XInput.h"

#include <QTimer>
#include <map>
#include <string>

// Last: it brings Xlib's macros along, which Qt's headers must not see.
#define SN_API_NOT_YET_FROZEN
#include <libsn/sn-launcher.h>

namespace orrinet::x11 {

InputTime::InputTime(const Display& display)
    : c_(display.connection),
      filter_([this](xcb_generic_event_t* event) {
          // Key and button events, core or XInput 2, keep their time in the same place.
          const std::uint8_t type = event->response_type & 0x7f;
          if (type >= XCB_KEY_PRESS && type <= XCB_BUTTON_RELEASE) {
              latest_ = reinterpret_cast<const xcb_key_press_event_t*>(event)->time;
          } else if (type == XCB_GE_GENERIC) {
              const auto* ge = reinterpret_cast<const xcb_ge_generic_event_t*>(event);
              if (ge->extension == xi::majorOpcode(c_) && ge->event_type >= XCB_INPUT_KEY_PRESS &&
                  ge->event_type <= XCB_INPUT_BUTTON_RELEASE)
                  latest_ = reinterpret_cast<const xcb_input_button_press_event_t*>(event)->time;
          }
          return false;
      }) {
    // No wait now: the answer is in by the first XInput event.
    xi::prefetchOpcode(c_);
}

namespace {

struct DisplayUnref {
    void operator()(SnDisplay* d) const { sn_display_unref(d); }
};
struct LaunchEnd {
    // Says "remove" for the launch, whether or not the program did.
    void operator()(SnLauncherContext* launch) const {
        sn_launcher_context_complete(launch);
        sn_launcher_context_unref(launch);
    }
};
using Launch = std::unique_ptr<SnLauncherContext, LaunchEnd>;

}  // namespace

struct StartupMessages::State {
    Display display;
    const InputTime& inputTime;
    std::unique_ptr<SnDisplay, DisplayUnref> sn;  // made on the first launch: it interns atoms
    std::map<std::string, std::pair<Launch, std::unique_ptr<QTimer>>> launches;

    std::string begin(const desktop::LaunchFacts& facts) {
        if (!display) return {};
        if (!sn) sn.reset(sn_xcb_display_new(display.connection, nullptr, nullptr));
        if (!sn) return {};
        Launch launch(sn_launcher_context_new(sn.get(), display.screen));
        if (!launch) return {};
        if (!facts.name.empty()) sn_launcher_context_set_name(launch.get(), facts.name.c_str());
        if (!facts.binary.empty()) sn_launcher_context_set_binary_name(launch.get(), facts.binary.c_str());
        // The library declares a setter for it but does not export one.
        if (!facts.applicationId.empty())
            sn_launcher_context_set_extra_property(launch.get(), "APPLICATION_ID", facts.applicationId.c_str());
        if (!facts.wmClass.empty()) sn_launcher_context_set_wmclass(launch.get(), facts.wmClass.c_str());
        const std::string launchee = facts.binary.empty() ? std::string("app") : facts.binary;
        sn_launcher_context_initiate(launch.get(), "orrinet", launchee.c_str(), inputTime.latest());
        std::string id = sn_launcher_context_get_startup_id(launch.get());
        xcb_flush(display.connection);
        auto timer = std::make_unique<QTimer>();
        timer->setSingleShot(true);
        QObject::connect(timer.get(), &QTimer::timeout, [this, id] { end(id); });
        timer->start(timeout);
        launches.insert_or_assign(id, std::pair{std::move(launch), std::move(timer)});
        return id;
    }

    // The timer that calls this may be the one it deletes: it goes on a later turn.
    void end(const std::string& id) {
        auto it = launches.find(id);
        if (it == launches.end()) return;
        it->second.second->stop();
        it->second.second.release()->deleteLater();
        launches.erase(it);
        xcb_flush(display.connection);
    }
};

StartupMessages::StartupMessages(const Display& display, const InputTime& inputTime)
    : state_(std::make_shared<State>(State{display, inputTime, nullptr, {}})) {}

StartupMessages::~StartupMessages() {
    state_->launches.clear();
    if (state_->display && !xcb_connection_has_error(state_->display.connection)) xcb_flush(state_->display.connection);
}

desktop::StartupAnnouncer StartupMessages::announcer() const {
    std::weak_ptr<State> weak = state_;
    return {
        [weak](const desktop::LaunchFacts& facts) {
            auto state = weak.lock();
            return state ? state->begin(facts) : std::string();
        },
        [weak](const std::string& id) {
            if (auto state = weak.lock()) state->end(id);
        },
    };
}

}  // namespace orrinet::x11

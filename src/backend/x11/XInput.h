#pragma once
// The few XInput 2 requests Orrinet makes, encoded here on libxcb itself rather than through
// libxcb-xinput: that library would stay resident (140 kB) for the life of the process for three
// requests. The wire layouts and constants are those of <xcb/xinput.h>.

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <cstdint>
#include <span>
#include <vector>

namespace orrinet::x11::xi {

// The extension's major opcode on `c`, or 0 when the server lacks it. Every other function here
// does nothing without it: xcb closes a connection that sends a request of a missing extension.
std::uint8_t majorOpcode(xcb_connection_t* c);
// Asks for it without waiting for the answer, which majorOpcode() then finds.
void prefetchOpcode(xcb_connection_t* c);

// The version the server speaks when asked for `major`.`minor`; 0.0 without an answer.
struct Version {
    std::uint16_t major = 0;
    std::uint16_t minor = 0;
};
Version queryVersion(xcb_connection_t* c, std::uint16_t major, std::uint16_t minor);

// One device's events, as XISelectEvents and XIGetSelectedEvents carry them.
struct EventMask {
    std::uint16_t device = XCB_INPUT_DEVICE_ALL_MASTER;
    std::vector<std::uint32_t> bits;
};

// Replaces this connection's selection on `window` for each mask's device. A window already gone
// answers with an error, which is dropped.
void selectEvents(xcb_connection_t* c, xcb_window_t window, std::span<const EventMask> masks);

// This connection's selection on `window`; empty when there is none or the window is gone.
std::vector<EventMask> selectedEvents(xcb_connection_t* c, xcb_window_t window);

}  // namespace orrinet::x11::xi

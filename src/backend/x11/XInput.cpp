#include "backend/x11/XInput.h"

#include <sys/uio.h>
#include <xcb/xcbext.h>

#include <cstring>

#include "backend/x11/X11Support.h"

namespace orrinet::x11::xi {

namespace {

// xcb keys what it learns of an extension (present, opcode) by this record's address.
xcb_extension_t extensionId{"XInputExtension", 0};

// Sends one request made of `parts`, each a whole number of words; xcb fills in the opcodes and
// the length. Checked, so that an error comes back with the reply or is dropped with it.
unsigned int send(xcb_connection_t* c, std::uint8_t opcode, bool isVoid, std::span<iovec> parts) {
    const xcb_protocol_request_t request{parts.size() - 2, &extensionId, opcode, isVoid};
    return xcb_send_request(c, XCB_REQUEST_CHECKED, parts.data() + 2, &request);
}

template <class T>
Reply<T> reply(xcb_connection_t* c, unsigned int sequence) {
    xcb_generic_error_t* error = nullptr;
    Reply<T> answer(static_cast<T*>(xcb_wait_for_reply(c, sequence, &error)));
    std::free(error);
    return answer;
}

}  // namespace

std::uint8_t majorOpcode(xcb_connection_t* c) {
    const xcb_query_extension_reply_t* ext = c ? xcb_get_extension_data(c, &extensionId) : nullptr;
    return ext && ext->present ? ext->major_opcode : 0;
}

void prefetchOpcode(xcb_connection_t* c) {
    if (c) xcb_prefetch_extension_data(c, &extensionId);
}

Version queryVersion(xcb_connection_t* c, std::uint16_t major, std::uint16_t minor) {
    if (!majorOpcode(c)) return {};
    xcb_input_xi_query_version_request_t out{};
    out.major_version = major;
    out.minor_version = minor;
    iovec parts[3] = {{}, {}, {&out, sizeof out}};
    auto answer = reply<xcb_input_xi_query_version_reply_t>(c, send(c, XCB_INPUT_XI_QUERY_VERSION, false, parts));
    if (!answer) return {};
    return {answer->major_version, answer->minor_version};
}

void selectEvents(xcb_connection_t* c, xcb_window_t window, std::span<const EventMask> masks) {
    if (!majorOpcode(c)) return;
    xcb_input_xi_select_events_request_t out{};
    out.window = window;
    out.num_mask = static_cast<std::uint16_t>(masks.size());
    std::vector<std::uint32_t> words;
    for (const EventMask& mask : masks) {
        const xcb_input_event_mask_t head{mask.device, static_cast<std::uint16_t>(mask.bits.size())};
        std::uint32_t word;
        std::memcpy(&word, &head, sizeof word);
        words.push_back(word);
        words.insert(words.end(), mask.bits.begin(), mask.bits.end());
    }
    iovec parts[4] = {{}, {}, {&out, sizeof out}, {words.data(), words.size() * sizeof(std::uint32_t)}};
    xcb_discard_reply(c, send(c, XCB_INPUT_XI_SELECT_EVENTS, true, parts));
}

std::vector<EventMask> selectedEvents(xcb_connection_t* c, xcb_window_t window) {
    if (!majorOpcode(c)) return {};
    xcb_input_xi_get_selected_events_request_t out{};
    out.window = window;
    iovec parts[3] = {{}, {}, {&out, sizeof out}};
    auto answer = reply<xcb_input_xi_get_selected_events_reply_t>(
        c, send(c, XCB_INPUT_XI_GET_SELECTED_EVENTS, false, parts));
    if (!answer) return {};
    // The masks follow the reply's fixed part, each a device and a count of words, then the words.
    const auto* words = reinterpret_cast<const std::uint32_t*>(answer.get() + 1);
    const std::size_t total = answer->length;
    std::vector<EventMask> masks;
    for (std::size_t at = 0, i = 0; i < answer->num_masks && at < total; ++i) {
        xcb_input_event_mask_t head;
        std::memcpy(&head, words + at, sizeof head);
        ++at;
        if (head.mask_len > total - at) break;
        masks.push_back({head.deviceid, {words + at, words + at + head.mask_len}});
        at += head.mask_len;
    }
    return masks;
}

}  // namespace orrinet::x11::xi

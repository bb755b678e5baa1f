#include "backend/x11/TopStruts.h"

#include <algorithm>
#include <cstdlib>

#include "backend/x11/ClientWindows.h"
#include "backend/x11/WindowTracker.h"
#include "backend/x11/X11Support.h"

namespace orrinet::x11 {

std::optional<TopStrut> topStrutOf(const std::vector<std::uint32_t>& partial, const std::vector<std::uint32_t>& strut) {
    // Indices 2, 8 and 9: top, top_start_x, top_end_x.
    if (partial.size() >= 12) {
        if (partial[2] == 0 || partial[8] > partial[9]) return std::nullopt;
        return TopStrut{partial[2], partial[8], partial[9]};
    }
    if (strut.size() >= 4 && strut[2] > 0) return TopStrut{strut[2], 0, 0xFFFFFFFFu};
    return std::nullopt;
}

std::optional<std::uint32_t> lowestTopStrut(const std::vector<TopStrut>& struts, std::int64_t left, std::int64_t right,
                                            std::int64_t screenTop, std::int64_t screenBottom) {
    std::optional<std::uint32_t> lowest;
    for (const TopStrut& s : struts) {
        if (s.endX < left || s.startX > right) continue;
        // One that ends above the screen belongs to a screen above it; one past it is nonsense.
        if (s.top <= screenTop || s.top >= screenBottom) continue;
        lowest = std::max(lowest.value_or(0), s.top);
    }
    return lowest;
}

TopStruts::TopStruts(const Display& display) {
    c_ = display.connection;
    if (!c_) return;
    root_ = display.root;
    atoms_ = Atoms::intern(c_, *display.atoms);
    display.atoms->get(c_, {{"_NET_WM_STRUT_PARTIAL", &partial_}, {"_NET_WM_STRUT", &strut_}});
    filter_ = std::make_unique<XcbEventFilter>([this](xcb_generic_event_t* event) { return handle(*event); });
    watchProperties(c_, {root_});
    refresh(false);
}

TopStruts::~TopStruts() = default;

Subscription TopStruts::onChange(std::function<void()> changed) {
    auto entry = std::make_shared<std::function<void()>>(std::move(changed));
    changed_ = entry;
    return Subscription([this, weak = std::weak_ptr(entry)] {
        if (auto e = weak.lock(); e && changed_ == e) changed_.reset();
    });
}

bool TopStruts::handle(const xcb_generic_event_t& event) {
    if ((event.response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto& notify = reinterpret_cast<const xcb_property_notify_event_t&>(event);
    if (notify.window == root_) {
        if (notify.atom != atoms_.clientList) return false;
        listDirty_ = true;
    } else {
        if (notify.atom != partial_ && notify.atom != strut_) return false;
        auto it = clients_.find(notify.window);
        if (it == clients_.end() || it->second.ours) return false;
        dirty_.insert(notify.window);
    }
    // A panel changes both struts one after the other: one refresh for the two.
    refreshLater_.request();
    return false;  // Qt and the window tracker see it too
}

namespace {

// A window gone meanwhile answers with an error (BadWindow): freed here, and no reply.
std::optional<std::vector<std::uint32_t>> cardinalsReply(xcb_connection_t* c, xcb_get_property_cookie_t cookie) {
    xcb_generic_error_t* error = nullptr;
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(c, cookie, &error));
    std::free(error);
    if (!reply) return std::nullopt;
    if (reply->format != 32) return std::vector<std::uint32_t>{};
    auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return std::vector<std::uint32_t>(data, data + xcb_get_property_value_length(reply.get()) / 4);
}

}  // namespace

std::optional<xcb_window_t> TopStruts::panelEndingAt(std::uint32_t bottom, std::int64_t left, std::int64_t right) const {
    for (const auto& [id, client] : clients_)
        if (!client.ours && client.strut && client.strut->top == bottom && client.strut->startX <= right &&
            client.strut->endX >= left)
            return id;
    return std::nullopt;
}

void TopStruts::refresh(bool notify) {
    std::vector<xcb_window_t> list;
    if (listDirty_) {
        list = readClientList(c_, atoms_, root_);
    } else {
        for (const auto& [id, client] : clients_) list.push_back(id);
    }
    listDirty_ = false;

    std::map<xcb_window_t, Client> known;
    std::vector<xcb_window_t> toRead, toWatch;
    for (xcb_window_t id : list) {
        auto it = clients_.find(id);
        if (it == clients_.end()) {
            toRead.push_back(id);
            // Qt's own windows keep the event mask Qt gave them.
            if (!isQtWindow(id)) toWatch.push_back(id);
        } else {
            if (dirty_.contains(id)) toRead.push_back(id);
            known.insert(*it);
        }
    }
    dirty_.clear();
    // Watched before read, so that no change slips between the two.
    watchProperties(c_, toWatch);

    struct Cookies {
        xcb_get_property_cookie_t pid, partial, strut;
    };
    std::vector<Cookies> cookies;
    cookies.reserve(toRead.size());
    for (xcb_window_t id : toRead)
        cookies.push_back({xcb_get_property(c_, 0, id, atoms_.pid, XCB_ATOM_CARDINAL, 0, 1),
                           xcb_get_property(c_, 0, id, partial_, XCB_ATOM_CARDINAL, 0, 12),
                           xcb_get_property(c_, 0, id, strut_, XCB_ATOM_CARDINAL, 0, 4)});
    for (std::size_t i = 0; i < toRead.size(); ++i) {
        auto pid = cardinalsReply(c_, cookies[i].pid);
        auto partial = cardinalsReply(c_, cookies[i].partial);
        auto strut = cardinalsReply(c_, cookies[i].strut);
        if (!pid || !partial || !strut) {
            known.erase(toRead[i]);  // gone while we asked: it reserves nothing
            continue;
        }
        Client client;
        client.ours = isOwnWindow(toRead[i], pid->empty() ? 0 : pid->front());
        if (!client.ours) client.strut = topStrutOf(*partial, *strut);
        known[toRead[i]] = client;
    }
    clients_ = std::move(known);

    std::vector<TopStrut> struts;
    for (const auto& [id, client] : clients_)
        if (client.strut) struts.push_back(*client.strut);
    xcb_flush(c_);
    if (struts == struts_) return;
    struts_ = std::move(struts);
    if (notify && changed_) (*changed_)();
}

}  // namespace orrinet::x11

#include "FramePlacement.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <thread>

namespace ui {
namespace {

// A window manager sets the estimate within a round trip or two; one that never does must not
// hold up the start for long.
constexpr auto estimateWait = std::chrono::milliseconds(200);
constexpr auto pollPeriod = std::chrono::microseconds(100);

template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_connection_t* x11Connection() {
    // The offscreen platform answers as an X11 application too, with no connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

// The atoms, asked for all at once: each answer is a round trip to a server that may be busy.
std::array<xcb_atom_t, 3> atoms(xcb_connection_t* connection,
                                const std::array<const char*, 3>& names) {
    std::array<xcb_intern_atom_cookie_t, 3> cookies{};
    for (std::size_t index = 0; index < names.size(); ++index) {
        cookies[index] = xcb_intern_atom(connection, 0, std::strlen(names[index]), names[index]);
    }
    std::array<xcb_atom_t, 3> found{};
    for (std::size_t index = 0; index < names.size(); ++index) {
        const Owned<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection, cookies[index], nullptr), &std::free);
        found[index] = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    }
    return found;
}

bool windowManagerEstimatesFrames(xcb_connection_t* connection, xcb_window_t root,
                                  xcb_atom_t supportedProperty, xcb_atom_t request) {
    const Owned<xcb_get_property_reply_t> supported(
        xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 0, root, supportedProperty, XCB_ATOM_ATOM, 0, 1024),
            nullptr),
        &std::free);
    if (!supported || supported->format != 32) {
        return false;
    }
    const auto* listed = static_cast<const xcb_atom_t*>(xcb_get_property_value(supported.get()));
    const int count = xcb_get_property_value_length(supported.get()) / 4;
    return std::find(listed, listed + count, request) != listed + count;
}

// Asks an X11 window manager what frame it will put around `window` (_NET_REQUEST_FRAME_EXTENTS);
// the property its answer will come in, or none without such a window manager.
xcb_atom_t requestX11Frame(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const auto [supported, request, extents] =
        atoms(connection, {"_NET_SUPPORTED", "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS"});
    if (!windowManagerEstimatesFrames(connection, root, supported, request)) {
        return XCB_ATOM_NONE;
    }
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    return extents;
}

// The frame the window manager said it will put around `window`, in device pixels, from its
// answer in `extents`; none if it does not answer in time.
QMargins answeredX11Frame(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t extents) {
    const auto deadline = std::chrono::steady_clock::now() + estimateWait;
    while (std::chrono::steady_clock::now() < deadline) {
        const Owned<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(
                connection,
                xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr),
            &std::free);
        if (reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) == 16) {
            const auto* sides =
                static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
            return QMargins(static_cast<int>(sides[0]), static_cast<int>(sides[2]),
                            static_cast<int>(sides[1]), static_cast<int>(sides[3]));
        }
        std::this_thread::sleep_for(pollPeriod);
    }
    return {};
}

} // namespace

FramePlacement::FramePlacement(QWidget& window) : window_(window) {
    if (xcb_connection_t* connection = x11Connection()) {
        extentsProperty_ = requestX11Frame(connection, static_cast<xcb_window_t>(window.winId()));
    }
}

void FramePlacement::centreOnScreen() {
    // Worked out in the screen's own pixels, where the frame's extents are whole numbers at any
    // density.
    const qreal density = window_.devicePixelRatioF();
    QMargins frame;
    xcb_connection_t* connection = x11Connection();
    if (connection != nullptr && extentsProperty_ != XCB_ATOM_NONE) {
        frame = answeredX11Frame(connection, static_cast<xcb_window_t>(window_.winId()),
                                 extentsProperty_);
    }
    const QSize outer = (window_.size() * density).grownBy(frame);
    const QSize screen = window_.screen()->geometry().size() * density;
    const auto client = [density](int screenLength, int frameLength, int frameBefore) {
        return static_cast<int>(
            std::lround((std::max(0, (screenLength - frameLength) / 2) + frameBefore) / density));
    };
    // The client area's own place, which the window manager keeps as it is (a frame-inclusive
    // move is taken as the client's place before the frame is known).
    window_.setGeometry(QRect(window_.screen()->geometry().topLeft() +
                                  QPoint(client(screen.width(), outer.width(), frame.left()),
                                         client(screen.height(), outer.height(), frame.top())),
                              window_.size()));
}

} // namespace ui

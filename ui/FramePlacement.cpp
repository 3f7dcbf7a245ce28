#include "FramePlacement.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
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
constexpr auto pollPeriod = std::chrono::milliseconds(1);

template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const Owned<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

bool windowManagerEstimatesFrames(xcb_connection_t* connection, xcb_window_t root,
                                  xcb_atom_t request) {
    const Owned<xcb_get_property_reply_t> supported(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, root,
                                                atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM,
                                                0, 1024),
                               nullptr),
        &std::free);
    if (!supported || supported->format != 32) {
        return false;
    }
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(supported.get()));
    const int count = xcb_get_property_value_length(supported.get()) / 4;
    return std::find(atoms, atoms + count, request) != atoms + count;
}

xcb_connection_t* x11Connection() {
    // The offscreen platform answers as an X11 application too, with no connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

void requestX11Frame(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t request = atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    if (!windowManagerEstimatesFrames(connection, root, request)) {
        return;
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
}

// The frame the window manager said it will put around `window`, in device pixels; none without
// a window manager that answers requestX11Frame.
QMargins expectedX11Frame(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    if (!windowManagerEstimatesFrames(connection, root,
                                      atom(connection, "_NET_REQUEST_FRAME_EXTENTS"))) {
        return {};
    }
    const xcb_atom_t extents = atom(connection, "_NET_FRAME_EXTENTS");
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

void askForTheFrame(QWidget& window) {
    if (xcb_connection_t* connection = x11Connection()) {
        requestX11Frame(connection, static_cast<xcb_window_t>(window.winId()));
    }
}

void centreFrameOnScreen(QWidget& window) {
    // Worked out in the screen's own pixels, where the frame's extents are whole numbers at any
    // density.
    const qreal density = window.devicePixelRatioF();
    QMargins frame;
    if (xcb_connection_t* connection = x11Connection()) {
        frame = expectedX11Frame(connection, static_cast<xcb_window_t>(window.winId()));
    }
    const QSize outer = (window.size() * density).grownBy(frame);
    const QSize screen = window.screen()->geometry().size() * density;
    const auto client = [density](int screenLength, int frameLength, int frameBefore) {
        return static_cast<int>(
            std::lround((std::max(0, (screenLength - frameLength) / 2) + frameBefore) / density));
    };
    // The client area's own place, which the window manager keeps as it is (a frame-inclusive
    // move is taken as the client's place before the frame is known).
    window.setGeometry(QRect(window.screen()->geometry().topLeft() +
                                 QPoint(client(screen.width(), outer.width(), frame.left()),
                                        client(screen.height(), outer.height(), frame.top())),
                             window.size()));
}

} // namespace ui

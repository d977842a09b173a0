/*
 * Adds one atom to the window's _NET_WM_STATE property by reading the list, appending and writing
 * it back. Builds without TARVOLO_HAVE_XCB get an empty function instead.
 */
#include "platform/qt/x11_taskbar.h"

#include <QGuiApplication>
#include <QWidget>

#ifdef TARVOLO_HAVE_XCB
#include <xcb/xcb.h>

#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>
#endif

namespace tarvolo::qt {

#ifdef TARVOLO_HAVE_XCB
namespace {
// The 0 asks the server to create the name if it does not know it yet, so XCB_ATOM_NONE here means
// that no reply came. The reply is malloc'ed by xcb and freed here.
xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return result;
}
}  // namespace

void skipTaskbar(QWidget* window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t* connection = x11->connection();
    // winId() creates the native window if there is none yet, so this works before the first show.
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t state = atom(connection, "_NET_WM_STATE");
    const xcb_atom_t skip = atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skip == XCB_ATOM_NONE)
        return;

    // Keep whatever states are set already and add ours.
    std::vector<xcb_atom_t> atoms;
    const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, id, state, XCB_ATOM_ATOM, 0, 1024);
    if (xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr)) {
        const auto* data = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        // A property that is not set comes back with another type and leaves the list empty. The
        // length is in bytes: 8 bytes are two atoms.
        if (reply->format == 32 && reply->type == XCB_ATOM_ATOM)
            atoms.assign(data, data + xcb_get_property_value_length(reply) / 4);
        std::free(reply);
    }
    if (std::find(atoms.begin(), atoms.end(), skip) == atoms.end())
        atoms.push_back(skip);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(atoms.size()), atoms.data());
    // xcb buffers requests; the flush sends the change now.
    xcb_flush(connection);
}
#else
void skipTaskbar(QWidget*) {}
#endif

}  // namespace tarvolo::qt

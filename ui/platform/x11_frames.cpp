// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/x11_frames.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <xcb/xcb.h>

namespace kelmora {

namespace {

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPtr<Reply> Owned(Reply* reply) {
    return ReplyPtr<Reply>(reply, &std::free);
}

xcb_connection_t* Connection() {
    const auto* x11 = qGuiApp != nullptr
                          ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                          : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    const auto cookie = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name);
    const auto reply = Owned(xcb_intern_atom_reply(c, cookie, nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

xcb_window_t Root(xcb_connection_t* c) {
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

// The 32-bit items of a window's property, empty when it has none of that type.
std::vector<uint32_t> Property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property,
                               xcb_atom_t type) {
    const auto cookie = xcb_get_property(c, 0, window, property, type, 0, 64);
    const auto reply = Owned(xcb_get_property_reply(c, cookie, nullptr));
    if (!reply || reply->format != 32 || reply->type != type) return {};
    const auto* items = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    const auto count = static_cast<std::size_t>(xcb_get_property_value_length(reply.get())) / 4;
    return std::vector<uint32_t>(items, items + count);
}

// The window the check property names must name itself in turn; otherwise it is a leftover of a
// window manager that has gone.
bool WindowManagerRunning(xcb_connection_t* c) {
    const xcb_atom_t check = Atom(c, "_NET_SUPPORTING_WM_CHECK");
    const std::vector<uint32_t> named = Property(c, Root(c), check, XCB_ATOM_WINDOW);
    if (named.empty()) return false;
    const std::vector<uint32_t> self = Property(c, named[0], check, XCB_ATOM_WINDOW);
    return !self.empty() && self[0] == named[0];
}

// _NET_FRAME_EXTENTS: left, right, top, bottom, in device pixels.
std::optional<QMargins> ReportedExtents(xcb_connection_t* c, xcb_window_t window,
                                        xcb_atom_t extents, qreal ratio) {
    const std::vector<uint32_t> e = Property(c, window, extents, XCB_ATOM_CARDINAL);
    if (e.size() < 4) return std::nullopt;
    const auto logical = [ratio](uint32_t v) { return qRound(v / ratio); };
    return QMargins(logical(e[0]), logical(e[2]), logical(e[1]), logical(e[3]));
}

// The X window of a window widget, made if it is not there yet. A dialog that has a parent must
// have been made by its owner (QWidget::create): asking a child window for winId() would turn
// every part of its parent into a native window of its own.
xcb_window_t WindowId(QWidget& window) {
    if (const QWindow* handle = window.windowHandle(); handle != nullptr && handle->handle()) {
        return static_cast<xcb_window_t>(handle->winId());
    }
    return static_cast<xcb_window_t>(window.winId());
}

// One question for a window's frame, open until the window manager sets the window's
// _NET_FRAME_EXTENTS (which Qt's windows hear of, as they listen to their property changes) or
// the time is up. It belongs to the window, so it goes with it, unanswered.
class FrameQuestion : public QObject, public QAbstractNativeEventFilter {
  public:
    FrameQuestion(QWidget& window, xcb_window_t id, xcb_atom_t extents, int waitMs,
                  FrameAnswer answered)
        : QObject(&window),
          window_(window),
          id_(id),
          extents_(extents),
          answered_(std::move(answered)) {
        QCoreApplication::instance()->installNativeEventFilter(this);
        QTimer::singleShot(waitMs, this, [this] { Answer(std::nullopt); });
    }
    ~FrameQuestion() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (done_ || type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY) return false;
        const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
        if (change->window != id_ || change->atom != extents_) return false;
        // Answered from the event loop, not from inside the window system's event handling.
        QMetaObject::invokeMethod(
            this,
            [this] {
                const qreal ratio = window_.devicePixelRatioF();
                if (auto known = ReportedExtents(Connection(), id_, extents_, ratio)) Answer(known);
            },
            Qt::QueuedConnection);
        return false;
    }

  private:
    void Answer(std::optional<QMargins> extents) {
        if (done_) return;
        done_ = true;
        deleteLater();
        answered_(extents);
    }

    QWidget& window_;
    const xcb_window_t id_;
    const xcb_atom_t extents_;
    FrameAnswer answered_;
    bool done_ = false;
};

}  // namespace

bool WindowManagerDrawsFrames() {
    xcb_connection_t* c = Connection();
    return c != nullptr && WindowManagerRunning(c);
}

void RequestBorderOnlyFrame(QWidget& window) {
    xcb_connection_t* c = Connection();
    if (c == nullptr) return;
    const xcb_window_t id = WindowId(window);

    // The Motif hints, which window managers still read for decorations and functions: flags
    // (functions 1 | decorations 2), functions (none), decorations (the border, 2), input mode,
    // status.
    const std::array<uint32_t, 5> motif{1u | 2u, 0u, 2u, 0u, 0u};
    const xcb_atom_t motifAtom = Atom(c, "_MOTIF_WM_HINTS");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, motifAtom, motifAtom, 32, motif.size(),
                        motif.data());
    xcb_flush(c);
}

void KeepOutOfTaskBar(QWidget& window) {
    xcb_connection_t* c = Connection();
    if (c == nullptr || !window.isVisible()) return;
    // A mapped window's state is changed by asking the window manager: _NET_WM_STATE with the
    // action "add" (1), two states, and the source "application" (1).
    xcb_client_message_event_t add{};
    add.response_type = XCB_CLIENT_MESSAGE;
    add.format = 32;
    add.window = WindowId(window);
    add.type = Atom(c, "_NET_WM_STATE");
    add.data.data32[0] = 1;
    add.data.data32[1] = Atom(c, "_NET_WM_STATE_SKIP_TASKBAR");
    add.data.data32[2] = Atom(c, "_NET_WM_STATE_SKIP_PAGER");
    add.data.data32[3] = 1;
    xcb_send_event(c, 0, Root(c),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&add));
    xcb_flush(c);
}

void AskFrameExtents(QWidget& window, int waitMs, FrameAnswer answered) {
    xcb_connection_t* c = Connection();
    if (c == nullptr || !WindowManagerRunning(c)) {
        answered(std::nullopt);
        return;
    }
    const xcb_window_t id = WindowId(window);
    const xcb_atom_t extents = Atom(c, "_NET_FRAME_EXTENTS");
    if (auto known = ReportedExtents(c, id, extents, window.devicePixelRatioF())) {
        answered(known);
        return;
    }
    // Listening before asking, so that no answer can come unheard.
    new FrameQuestion(window, id, extents, waitMs, std::move(answered));

    // Ask the window manager what frame it will give the window (_NET_REQUEST_FRAME_EXTENTS);
    // it answers by setting the window's _NET_FRAME_EXTENTS.
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(c, 0, Root(c),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(c);
}

std::optional<QMargins> DrawnFrame(QWidget& window) {
    xcb_connection_t* c = Connection();
    if (c == nullptr || !WindowManagerRunning(c)) return std::nullopt;
    return ReportedExtents(c, WindowId(window), Atom(c, "_NET_FRAME_EXTENTS"),
                           window.devicePixelRatioF());
}

}  // namespace kelmora

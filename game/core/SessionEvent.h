#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

/// Something the session tells the windows that show it. Each window hangs its handler with
/// itself as the owner; handlers run in the order they were hung, and a handler whose owner is
/// gone is dropped, so a window that closes for good never hears from the session again.
/// An error a handler throws ends the event there and reaches the caller, as a direct call would.
template <typename... Args> class SessionEvent {
public:
    void connect(QObject* owner, std::function<void(Args...)> handler) {
        m_handlers.push_back({owner, std::move(handler)});
    }

    void operator()(Args... args) {
        // A handler may hang another; only those hung before the event was raised run.
        const std::vector<Entry> handlers = m_handlers;
        for (const Entry& entry : handlers) {
            if (entry.owner) entry.handler(args...);
        }
        std::erase_if(m_handlers, [](const Entry& entry) { return entry.owner.isNull(); });
    }

    void clear() { m_handlers.clear(); }

private:
    struct Entry {
        QPointer<QObject> owner;
        std::function<void(Args...)> handler;
    };
    std::vector<Entry> m_handlers;
};

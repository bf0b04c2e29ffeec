#pragma once

#include <QLoggingCategory>
#include <QString>

#include <cstddef>
#include <exception>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

Q_DECLARE_LOGGING_CATEGORY(lcErrors)

/// The application's default error handler. An error that no handler catches (a refused
/// registry write, an unreadable file, a failed conversion) ends the handler it arose in
/// and is shown here in a message box; the program goes on, and what was done before it
/// stays done. Our handlers start under `guard`: the controls raise their events through it
/// (ControlEvents.h), Qt's signals and timers reach our handlers through `guarded`, and the
/// windows' own event overrides wrap their bodies in it, so nothing we throw passes through
/// Qt's event or signal code. The steps that run outside the event loop (window creation at
/// start-up) are guarded the same way. GuardedApplication stays only as the last net for a
/// handler wired without the guard.
namespace ErrorHandler {

/// The message an error carries, as the player is shown it.
QString messageOf(const std::exception_ptr& error);

/// Shows the error in a message box (plain text, through the Dialogs seam).
void show(const std::exception_ptr& error);

/// Runs one step so that an error ends only that step. True when the step ran to its end.
template <typename Step> bool guard(Step&& step) noexcept {
    try {
        step();
        return true;
    } catch (...) {
        show(std::current_exception());
        return false;
    }
}

namespace Detail {
template <typename Handler, typename Args, std::size_t... I>
constexpr bool takesLeading(std::index_sequence<I...>) {
    return std::is_invocable_v<const Handler&, std::tuple_element_t<I, Args>&...>;
}

/// Calls the handler with as many of the leading arguments as it takes, as Qt calls a slot.
template <std::size_t N, typename Handler, typename Args> void callWithLeading(const Handler& handler, Args& args) {
    if constexpr (takesLeading<Handler, Args>(std::make_index_sequence<N>())) {
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            std::invoke(handler, std::get<I>(args)...);
        }(std::make_index_sequence<N>());
    } else {
        static_assert(N > 0, "the handler cannot take the signal's arguments");
        if constexpr (N > 0) callWithLeading<N - 1>(handler, args);
    }
}
} // namespace Detail

/// `handler` as a slot for Qt's connections (a signal, a timer, a network reply): each call
/// runs it under `guard`. Like a slot, it gets the leading arguments of the signal it takes.
template <typename Handler> auto guarded(Handler handler) {
    return [handler = std::move(handler)](auto&&... args) -> void {
        guard([&] {
            auto all = std::forward_as_tuple(std::forward<decltype(args)>(args)...);
            Detail::callWithLeading<sizeof...(args)>(handler, all);
        });
    };
}

/// A window's own handler as a guarded slot: `guarded(this, &TForm1::ZmienGrafTimer)`.
template <typename Object, typename Method> auto guarded(Object* object, Method method) {
    return guarded(std::bind_front(method, object));
}

} // namespace ErrorHandler

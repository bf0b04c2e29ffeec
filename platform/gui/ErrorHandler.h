#pragma once

#include <QString>

#include <exception>

/// The application's default error handler. An error that no handler catches (a refused
/// registry write, an unreadable file, a failed conversion) ends the handler it arose in
/// and is shown here in a message box; the program goes on, and what was done before it
/// stays done. Event delivery routes to it (GuardedApplication), and so do the steps that
/// run outside the event loop: window creation at start-up and the close handlers.
namespace ErrorHandler {

/// The message an error carries, as the player is shown it.
QString messageOf(const std::exception_ptr& error);

/// Shows the error in a message box (plain text, through the Dialogs seam).
void show(const std::exception_ptr& error);

/// Runs one step so that an error ends only that step.
template <typename Step> void guard(Step&& step) noexcept {
    try {
        step();
    } catch (...) {
        show(std::current_exception());
    }
}

} // namespace ErrorHandler

#pragma once

#include <functional>

/// How this layer runs its own code that Qt calls back (a timer of its own, a network
/// reply). The error handler lives in the layer above, which installs its guard here, so
/// an error in such a callback is shown like one in any handler instead of passing through
/// Qt's event code. Without a guard installed the callback runs bare.
namespace CallbackGuard {

using Guard = void (*)(const std::function<void()>& callback);

/// Sets the guard (nullptr removes it).
void install(Guard guard);
/// Runs the callback under the installed guard.
void run(const std::function<void()>& callback);

} // namespace CallbackGuard

#include "platform/core/CallbackGuard.h"

namespace CallbackGuard {

namespace {
Guard g_guard = nullptr;
} // namespace

void install(Guard guard) {
    g_guard = guard;
}

void run(const std::function<void()>& callback) {
    if (g_guard)
        g_guard(callback);
    else
        callback();
}

} // namespace CallbackGuard

#pragma once

#include <coroutine>
#include <exception>
#include <utility>

/// A piece of work that stops at each of its waits and is resumed when the wait is over,
/// written as one routine with `co_yield` where the wait falls. Nothing waits inside a
/// call: Next() runs up to the next wait and returns, and whoever owns the steps decides
/// when to call it again (a timer in the game, at once in tests and at the end of a move).
/// Dropping the steps drops the work left.
class Steps {
public:
    struct promise_type {
        int wait = 0;
        Steps get_return_object() { return Steps(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        /// `co_yield n`: stop here for the wait `WaitMS` n.
        std::suspend_always yield_value(int n) noexcept {
            wait = n;
            return {};
        }
        void return_void() noexcept {}
        // The error reaches the caller of Next(); the steps are over then.
        void unhandled_exception() { throw; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    /// The wait between the steps of the compaction: `WaitMS` with 500, that is 50 ms and
    /// then a frame.
    static constexpr int kWait = 500;

    Steps() = default;
    Steps(Steps&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Steps& operator=(Steps&& other) noexcept {
        if (this != &other) {
            reset();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    ~Steps() { reset(); }

    /// Runs to the next wait (true) or to the end (false).
    bool Next() {
        if (!m_handle || m_handle.done()) return false;
        m_handle.resume();
        return !m_handle.done();
    }
    /// Runs what is left, without waiting.
    void RunToEnd() {
        while (Next()) {
        }
    }
    /// The wait it stopped at (the n of `WaitMS` n).
    int Wait() const { return m_handle ? m_handle.promise().wait : 0; }
    /// Work is left to do.
    bool Running() const { return m_handle && !m_handle.done(); }
    void reset() {
        if (m_handle) std::exchange(m_handle, {}).destroy();
    }

private:
    explicit Steps(Handle handle) : m_handle(handle) {}
    Handle m_handle;
};

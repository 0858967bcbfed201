/*
 * Lets one thread stop another's wait through a shared flag, which `cancel` sets and nothing here
 * resets.
 */
#include "core/provider/CancelToken.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace kelvo {

struct CancelToken::State {
    std::atomic<bool> cancelled{false};
    std::mutex mutex;
    std::condition_variable woken;
};

CancelToken::CancelToken() : state_(std::make_shared<State>()) {}

void CancelToken::cancel() const {
    {
        // Setting the flag under the mutex keeps a waiter from missing the wake-up between its
        // check and its sleep.
        const std::lock_guard lock(state_->mutex);
        state_->cancelled = true;
    }
    state_->woken.notify_all();
}

bool CancelToken::isCancelled() const noexcept { return state_->cancelled.load(); }

void CancelToken::throwIfCancelled() const {
    if (isCancelled()) throw CancelledError();
}

bool CancelToken::waitFor(double seconds) const {
    std::unique_lock lock(state_->mutex);
    // A steady clock, so a change of the wall clock neither stretches nor cuts the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The predicate ignores spurious wake-ups and returns at once for a token cancelled earlier.
    state_->woken.wait_until(lock, deadline, [&] { return state_->cancelled.load(); });
    return state_->cancelled.load();
}

} // namespace kelvo

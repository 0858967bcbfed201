#pragma once

#include <memory>

#include "core/base/Error.h"

namespace kelvo {

/// Thrown when a provider call stops because its cancel token was cancelled. It is not a
/// failure to show: the caller asked for the stop.
class CancelledError : public WrittenError {
public:
    CancelledError() : WrittenError("The request was cancelled.") {}
};

/// Lets another thread stop a blocking provider call: a retry wait ends at once and an
/// exchange in flight is aborted. Copies share one state, so the caller keeps a copy and hands
/// another to the call; a default-constructed token can still be cancelled through its copies.
class CancelToken {
public:
    CancelToken();

    /// Cancels every call holding this token, now and later. Any thread.
    void cancel() const;
    [[nodiscard]] bool isCancelled() const noexcept;
    /// Throws `CancelledError` when cancelled.
    void throwIfCancelled() const;
    /// Waits `seconds` or until cancelled, whichever comes first; true when cancelled.
    bool waitFor(double seconds) const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace kelvo

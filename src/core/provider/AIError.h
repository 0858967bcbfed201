#pragma once

#include <optional>
#include <string>

#include "core/base/Error.h"

namespace kelvo {

/// A provider failure: a complete sentence for the user, with the HTTP status of the failed
/// exchange or one of the negative pseudo-statuses below. The connection check sorts failures
/// by status.
class AIError : public WrittenError {
public:
    /// No answer within the request's timeout.
    static constexpr int timedOut = -1;
    /// The reply was not in the wire format the client expected.
    static constexpr int wrongFormat = -2;
    /// The provider's address does not make a valid URL.
    static constexpr int badAddress = -3;
    /// Nothing answers at the provider's address.
    static constexpr int unreachable = -4;
    /// No reply came: the connection failed or broke off. The message is the system's own
    /// sentence (often in English), so a screen shows it under a sentence of its own.
    static constexpr int noReply = -5;
    /// The secure connection could not be set up (handshake or certificate). The message is the
    /// system's own sentence, as for `noReply`.
    static constexpr int insecure = -6;

    explicit AIError(const std::string& message, std::optional<int> status = std::nullopt)
        : WrittenError(message), status_(status) {}
    /// A `timedOut` failure after waiting `waitedSeconds` in all, retries included.
    [[nodiscard]] static AIError timedOutAfter(const std::string& message, double waitedSeconds) {
        AIError error(message, timedOut);
        error.waited_ = waitedSeconds;
        return error;
    }

    [[nodiscard]] std::string message() const { return what(); }
    [[nodiscard]] std::optional<int> status() const noexcept { return status_; }
    /// How long a `timedOut` failure waited for an answer, in seconds, retries included; 0 for
    /// any other failure.
    [[nodiscard]] double waitedSeconds() const noexcept { return waited_; }

private:
    std::optional<int> status_;
    double waited_ = 0;
};

} // namespace kelvo

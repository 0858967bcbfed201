#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/provider/CancelToken.h"

namespace kelvo {

/// One request header. `secret` marks the key header, so dumps of a request never show it.
struct HttpHeader {
    std::string name;
    std::string value;
    bool secret = false;

    bool operator==(const HttpHeader&) const = default;
};

/// One HTTP exchange to make: the provider client builds it, a transport sends it.
struct HttpRequest {
    /// "GET" or "POST".
    std::string method = "GET";
    /// An absolute address.
    std::string url;
    /// Header names are unique ignoring case (`set` keeps them so).
    std::vector<HttpHeader> headers;
    std::string body;
    /// Seconds until the whole exchange gives up.
    double timeout = 60;

    /// Sets a header, replacing an earlier one whose name is the same ignoring case.
    void set(std::string_view name, std::string_view value, bool secret = false);
    /// The value of the header `name` (ignoring case), or nullptr.
    [[nodiscard]] const std::string* header(std::string_view name) const;
    /// Method, address and headers for logs and test output, with secret header values masked.
    [[nodiscard]] std::string dump() const;
};

/// What came back: a status and the whole body, or a transport failure.
struct HttpResult {
    /// Failures the client tells apart; `none` when a reply came.
    enum class Failure : std::uint8_t {
        none,
        timedOut,
        connectionLost,
        /// Connection refused, host not found or name look-up failed: nothing answers there.
        unreachable,
        /// The secure connection could not be set up: the handshake failed or the certificate
        /// was not trusted.
        insecure,
        other,
    };

    Failure failure = Failure::none;
    /// The HTTP status, or 0 when the reply was not HTTP.
    int status = 0;
    std::string body;
    /// A sentence describing an `other` failure; never holds a header.
    std::string failureText;
};

/// Sends one exchange and reads the whole reply. Implementations block the calling thread,
/// are safe to use from several threads at once, and throw `CancelledError` when `cancel` is
/// cancelled during the exchange.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    [[nodiscard]] virtual HttpResult exchange(const HttpRequest& request, const CancelToken& cancel) = 0;
};

/// Whether a header name or value holds CR, LF or NUL: sent as it is, such a header would end
/// early and smuggle text onto the wire.
[[nodiscard]] bool breaksHeaderLine(std::string_view text) noexcept;

} // namespace kelvo

#pragma once

#include "core/provider/HttpTransport.h"

namespace kelvo {

/// The transport on libcurl, with the safety rules a key needs: http and https only,
/// certificate checks on, verbose output off, and redirects followed only to the same scheme,
/// host and port (a key header never reaches another server). A header holding CR, LF or NUL
/// is refused before anything is sent. One easy handle per exchange, so one transport serves
/// any number of threads.
class CurlTransport final : public HttpTransport {
public:
    CurlTransport();

    [[nodiscard]] HttpResult exchange(const HttpRequest& request, const CancelToken& cancel) override;

    /// How many redirects one exchange follows at most.
    static constexpr int maxRedirects = 5;
    /// Replies larger than this are refused rather than held in memory.
    static constexpr std::size_t maxReplyBytes = 256u << 20;
};

} // namespace kelvo

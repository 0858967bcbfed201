/*
 * Sends one HTTP request through libcurl and follows redirects by hand. `exchange` checks the
 * headers and the address, then calls `exchangeOnce` for each hop until a reply is final, a
 * redirect leaves the first server, or the shared deadline passes. Each hop has its own easy
 * handle and a `Transfer` on the stack, through which the callbacks collect the body and watch for
 * cancellation. Transport problems come back as an `HttpResult` with a failure kind, while
 * cancellation is thrown as `CancelledError`. The constructor has to run first, because it
 * initialises libcurl for the process.
 */
#include "core/provider/CurlTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <memory>
#include <mutex>

#include "core/provider/ProviderURL.h"

namespace kelvo {

namespace {

// Held in `unique_ptr`, handle and header list are released on each way out of `exchangeOnce`,
// including the throw on cancellation.
struct EasyDeleter {
    void operator()(CURL* handle) const noexcept { curl_easy_cleanup(handle); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const noexcept { curl_slist_free_all(list); }
};

/// What the callbacks of one exchange share; lives on the stack of `exchangeOnce`.
struct Transfer {
    std::string body;
    const CancelToken* cancel = nullptr;
    bool tooLarge = false;
};

// libcurl calls this for each piece of the body. The size is tested before appending, so the body
// never grows past the limit, and a reply of exactly `maxReplyBytes` is still accepted.
std::size_t receive(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    if (transfer.body.size() + bytes > CurlTransport::maxReplyBytes) {
        transfer.tooLarge = true;
        return 0; // makes libcurl stop with a write error
    }
    transfer.body.append(data, bytes);
    return bytes;
}

// A nonzero return makes libcurl stop with CURLE_ABORTED_BY_CALLBACK, which `exchangeOnce` turns
// into `CancelledError`. The `cancel` pointer must be set before the transfer starts, as it is
// read here without a null check.
int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->cancel->isCancelled() ? 1 : 0;
}

HttpResult failure(HttpResult::Failure kind, std::string text = {}) {
    HttpResult result;
    result.failure = kind;
    result.failureText = std::move(text);
    return result;
}

// Groups libcurl's codes by what a caller can tell the user. Codes not listed become `other`, and
// their text then carries the detail.
HttpResult::Failure failureOf(CURLcode code) {
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT: return HttpResult::Failure::timedOut;
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return HttpResult::Failure::unreachable;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM: return HttpResult::Failure::connectionLost;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CLIENTCERT: return HttpResult::Failure::insecure;
    default: return HttpResult::Failure::other;
    }
}

/// One request and its reply, without following redirects.
struct Single {
    HttpResult result;
    /// The address a 3xx reply points to; empty otherwise.
    std::string location;
};

// Performs a single hop with at most `secondsLeft` to spend. HTTP error statuses such as 404 are
// ordinary results here; only a transfer that libcurl could not complete becomes a failure.
Single exchangeOnce(const HttpRequest& request, const CancelToken& cancel, double secondsLeft) {
    const std::unique_ptr<CURL, EasyDeleter> handle(curl_easy_init());
    if (!handle) return {failure(HttpResult::Failure::other, "The network library could not start."), {}};
    CURL* curl = handle.get();
    Transfer transfer;
    transfer.cancel = &cancel;
    // Starts zeroed, so an empty first character after the transfer means libcurl left no message,
    // and the general text for the code is used.
    char errorText[CURL_ERROR_SIZE] = {};

    std::unique_ptr<curl_slist, ListDeleter> headers;
    const auto append = [&](const std::string& line) {
        // The append call returns the head of the list to keep, so ownership is released for the
        // call and taken back from its result.
        headers.reset(curl_slist_append(headers.release(), line.c_str()));
    };
    for (const HttpHeader& header : request.headers) {
        // "Name;" is libcurl's way to send a header with an empty value ("Name:" would drop it).
        append(header.value.empty() ? header.name + ";" : header.name + ": " + header.value);
    }
    append("Expect:"); // no 100-continue round trip for larger bodies

    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // `exchange` must see each target before anything is sent to it, so libcurl may not follow
    // redirects itself.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for its timeouts; signals act on the whole process and
    // would disturb other threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    // The progress callback runs only with this set to 0. Without it a cancel would go unnoticed
    // until the transfer ended.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    // Rounded up and held to at least 1, because libcurl reads a timeout of 0 as no limit. For
    // example, 0.0004 seconds becomes 1 ms and 2.5 seconds becomes 2500 ms.
    const auto milliseconds = static_cast<long>(std::max(1.0, std::ceil(secondsLeft * 1000)));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, milliseconds);
    if (request.method == "POST") {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // libcurl keeps this pointer without copying, so `request.body` must stay unchanged until
        // the transfer returns. The explicit size lets a body hold null characters.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    } else if (request.method != "GET") {
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }

    const CURLcode code = curl_easy_perform(curl);
    // Tested before the error mapping, where an abort would pass for an `other` failure. Asking
    // the token again also catches a cancel that arrived just as the transfer finished.
    if (code == CURLE_ABORTED_BY_CALLBACK || cancel.isCancelled()) throw CancelledError();
    if (code != CURLE_OK) {
        // The flag tells the stop made by `receive` apart from other write errors.
        if (transfer.tooLarge) return {failure(HttpResult::Failure::other, "The reply was too large to read."), {}};
        const std::string text = errorText[0] != '\0' ? errorText : curl_easy_strerror(code);
        return {failure(failureOf(code), text), {}};
    }
    Single single;
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    single.result.status = static_cast<int>(status);
    single.result.body = std::move(transfer.body);
    char* location = nullptr;
    // libcurl gives this address in absolute form even when the server sent a relative one. The
    // string belongs to the handle, so it is copied before the handle goes.
    if (status >= 300 && status <= 399 && curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &location) == CURLE_OK &&
        location != nullptr) {
        single.location = location;
    }
    return single;
}

// Hosts compare without regard to case, but scheme and port must match exactly, so a step from
// https to http counts as another server. The length test must precede `std::equal`, which reads
// as many characters from `b` as `a` has.
bool sameServer(const ProviderURL& a, const ProviderURL& b) {
    return a.scheme == b.scheme && a.port == b.port && a.host.size() == b.host.size() &&
           std::equal(a.host.begin(), a.host.end(), b.host.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

CurlTransport::CurlTransport() {
    static std::once_flag started;
    // Runs once per process, however many transports are built and on whichever threads.
    std::call_once(started, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpResult CurlTransport::exchange(const HttpRequest& request, const CancelToken& cancel) {
    for (const HttpHeader& header : request.headers) {
        if (breaksHeaderLine(header.name) || breaksHeaderLine(header.value)) {
            return failure(HttpResult::Failure::other,
                           "A request header holds a line break or a null character, so nothing was sent.");
        }
    }
    // Stays fixed for the whole chain: each redirect is compared with the first address, not with
    // the previous hop.
    const auto origin = ProviderURL::parse(request.url);
    if (!origin) return failure(HttpResult::Failure::other, "The address isn’t a valid URL.");

    // One deadline covers all hops. With a timeout of 60 seconds, a first hop that took 45 leaves
    // 15 for the next. The steady clock keeps changes of the system time out of this.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(request.timeout);
    HttpRequest current = request;
    for (int redirects = 0;; ++redirects) {
        const double left = std::chrono::duration<double>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) return failure(HttpResult::Failure::timedOut, "The request timed out.");
        Single single = exchangeOnce(current, cancel, left);
        // `redirects` counts those already followed, so at most six requests go out, and a sixth
        // reply that redirects again is returned as it is.
        if (single.location.empty() || redirects == maxRedirects) return std::move(single.result);
        const auto target = ProviderURL::parse(single.location);
        // Another server would receive the key header: hand the redirect back unfollowed.
        if (!target || !sameServer(*origin, *target)) return std::move(single.result);
        current.url = target->text;
        // As browsers do: a POST answered with 301, 302 or 303 goes on as a GET without body.
        const int status = single.result.status;
        // Other redirects, such as 307 and 308, repeat the same method and body.
        if (status == 303 || (current.method == "POST" && (status == 301 || status == 302))) {
            current.method = "GET";
            current.body.clear();
        }
    }
}

} // namespace kelvo

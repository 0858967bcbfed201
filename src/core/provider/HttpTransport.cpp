/*
 * Implements the header handling of `HttpRequest` and the check a transport runs before sending.
 * Lookup and replacement share one comparison that ignores ASCII case, which keeps names unique as
 * long as headers are added through `set`.
 */
#include "core/provider/HttpTransport.h"

#include <algorithm>

namespace kelvo {

namespace {

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // Folds A to Z by hand, so the result doesn't depend on the locale.
               const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

} // namespace

void HttpRequest::set(std::string_view name, std::string_view value, bool secret) {
    const auto found =
        std::find_if(headers.begin(), headers.end(), [&](const HttpHeader& h) { return sameName(h.name, name); });
    // Replaced in place, so the header keeps its position and takes on the new spelling and
    // secrecy.
    if (found != headers.end()) {
        found->name = std::string(name);
        found->value = std::string(value);
        found->secret = secret;
        return;
    }
    headers.push_back({std::string(name), std::string(value), secret});
}

// The pointer refers into `headers`, so a later `set` can invalidate it.
const std::string* HttpRequest::header(std::string_view name) const {
    const auto found =
        std::find_if(headers.begin(), headers.end(), [&](const HttpHeader& h) { return sameName(h.name, name); });
    return found == headers.end() ? nullptr : &found->value;
}

std::string HttpRequest::dump() const {
    std::string text = method + " " + url;
    for (const HttpHeader& h : headers) text += "\n" + h.name + ": " + (h.secret ? std::string("•••") : h.value);
    return text;
}

bool breaksHeaderLine(std::string_view text) noexcept {
    // The explicit length of 3 is needed: without it the view would end at the null character and
    // never search for it.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

} // namespace kelvo

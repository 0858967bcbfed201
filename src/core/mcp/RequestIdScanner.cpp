/*
 * Runs a byte-at-a-time state machine over a request line. `feed` passes bytes to `step`, which
 * moves `place_` through key, colon and value, with the in-string flags checked before `place_`.
 * The closing quote of a key leads to `endKey`, which decides whether the member counts; the end
 * of a string or scalar leads to `endValue`, which checks the collected text and sets `id_`. All
 * state lives in members, so a piece may end anywhere, even between a backslash and the byte it
 * escapes. Nothing resets a scanner, so each line needs a new one.
 */
#include "core/mcp/RequestIdScanner.h"

#include <algorithm>

#include "core/base/Error.h"
#include "core/json/JSONValue.h"

namespace kelvo {
namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Keys longer than this cannot be "id", however they escape its two letters.
constexpr std::size_t maxKeyBytes = 32;

// The JSON text of a string key, quotes included, read as its text; none when it is not one.
std::optional<std::string> keyText(const std::string& written) {
    // Relies on both quotes being present, which holds because `endKey` runs at the closing quote
    // and passes no cut-off key.
    if (written.find('\\') == std::string::npos) return written.substr(1, written.size() - 2);
    try {
        const JSONValue key = JSONValue::parse(written);
        if (const std::optional<std::string_view> text = key.stringView()) return std::string(*text);
    } catch (const Error&) {
    }
    return std::nullopt;
}

} // namespace

void RequestIdScanner::feed(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size() && place_ != Place::over; ++at) {
        // The bulk of a long line is the inside of some string nobody keeps: skip to its next
        // quote or backslash at once.
        if (inString_ && !escaped_ && !stringIsKey_ && !(keyIsID_ && place_ == Place::value)) {
            const std::size_t quote = bytes.find('"', at);
            // Searching no further than the quote keeps a piece with many strings from being
            // rescanned to its end for each one.
            const std::size_t escape = bytes.substr(0, quote).find('\\', at);
            at = std::min(quote, escape);
            // The rest of the piece lies inside the string; `inString_` stays set, so the next
            // piece goes on from there.
            if (at == std::string_view::npos) return;
        }
        step(bytes[at]);
    }
}

std::optional<std::string> RequestIdScanner::id() const { return id_; }

std::optional<std::string> RequestIdScanner::scan(std::string_view line) {
    RequestIdScanner scanner;
    scanner.feed(line);
    return scanner.id();
}

void RequestIdScanner::step(char c) {
    const bool keeps = keyIsID_ && (place_ == Place::value || place_ == Place::scalar);
    if (inString_) {
        if (stringIsKey_) {
            if (key_.size() <= maxKeyBytes) key_.push_back(c);
        } else if (keeps) {
            if (value_.size() < maxIdBytes) {
                value_.push_back(c);
            } else {
                valueTooLong_ = true;
            }
        }
        if (escaped_) {
            escaped_ = false;
        } else if (c == '\\') {
            escaped_ = true;
        } else if (c == '"') {
            inString_ = false;
            if (stringIsKey_) {
                stringIsKey_ = false;
                endKey();
            } else if (place_ == Place::value) {
                endValue();
            }
        }
        return;
    }
    switch (place_) {
    case Place::start:
        if (c == '{') {
            place_ = Place::key;
        } else if (!isSpace(c)) {
            place_ = Place::over;
        }
        return;
    case Place::key:
        if (c == '"') {
            inString_ = true;
            stringIsKey_ = true;
            key_ = "\"";
        } else if (!isSpace(c)) {
            place_ = Place::over; // the object ends, or it is not JSON
        }
        return;
    case Place::colon:
        if (c == ':') {
            place_ = Place::value;
        } else if (!isSpace(c)) {
            place_ = Place::over;
        }
        return;
    case Place::value:
        if (isSpace(c)) return;
        if (c == '"') {
            inString_ = true;
            if (keyIsID_) value_ = "\"";
        } else if (c == '{' || c == '[') {
            // An object or array is no id: a later "id" member may still give one.
            if (keyIsID_) id_.reset();
            place_ = Place::nested;
            depth_ = 1;
        } else {
            place_ = Place::scalar;
            if (keyIsID_) value_.assign(1, c);
        }
        return;
    case Place::scalar:
        // The byte that ends a scalar also counts as structure: in {"id":7} the brace ends both
        // the 7 and the object. Without such a byte, the number is not yet an id.
        if (c == ',' || c == '}' || isSpace(c)) {
            endValue();
            place_ = c == ',' ? Place::key : c == '}' ? Place::over : Place::afterValue;
        } else if (keyIsID_) {
            if (value_.size() < maxIdBytes) {
                value_.push_back(c);
            } else {
                valueTooLong_ = true;
            }
        }
        return;
    case Place::afterValue:
        if (c == ',') {
            place_ = Place::key;
        } else if (!isSpace(c)) {
            place_ = Place::over;
        }
        return;
    case Place::nested:
        // Strings are tracked here too, so a bracket inside one does not change `depth_`.
        if (c == '"') {
            inString_ = true;
        } else if (c == '{' || c == '[') {
            ++depth_;
        } else if ((c == '}' || c == ']') && --depth_ == 0) {
            place_ = Place::afterValue;
        }
        return;
    case Place::over: return;
    }
}

void RequestIdScanner::endKey() {
    keyIsID_ = false;
    if (key_.size() <= maxKeyBytes) keyIsID_ = keyText(key_) == "id";
    place_ = Place::colon;
}

void RequestIdScanner::endValue() {
    if (place_ == Place::value) place_ = Place::afterValue;
    if (!keyIsID_) return;
    keyIsID_ = false;
    std::optional<std::string> read;
    // A cut-off value is not parsed, since its first 1024 digits could pass as a different number.
    if (!valueTooLong_) {
        try {
            const JSONValue value = JSONValue::parse(value_);
            if (value.kind() == JSONValue::Kind::string || value.kind() == JSONValue::Kind::number || value.isNull()) {
                read = value_;
            }
        } catch (const Error&) {
            // Not JSON: no id.
        }
    }
    // Assigned even when empty, so {"id":1,"id":true} ends with no id.
    id_ = std::move(read);
    value_.clear();
    valueTooLong_ = false;
}

} // namespace kelvo

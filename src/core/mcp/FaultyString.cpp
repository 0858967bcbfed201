#include "core/mcp/FaultyString.h"

#include <vector>

#include "core/base/Error.h"
#include "core/json/JSONValue.h"

namespace kelvo {
namespace {

bool isJsonSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// One open object or array on the way to the fault.
struct Frame {
    bool isObject = false;
    bool expectsKey = false; // an object between "{" or "," and its next key
    std::string key;         // an object's member being read
    std::size_t index = 0;   // an array's element being read
};

// The byte of the quote that closes the string opened at `open`, or npos.
std::size_t closingQuote(std::string_view text, std::size_t open) {
    for (std::size_t at = open + 1; at < text.size(); ++at) {
        if (text[at] == '\\') {
            ++at;
        } else if (text[at] == '"') {
            return at;
        }
    }
    return std::string_view::npos;
}

// A key as its text, or as written when its escapes do not read (it may be the faulty one's
// neighbour in a text not read yet).
std::string keyText(std::string_view written) {
    try {
        // The value holds the text its view reads: it lives until the text is copied.
        const JSONValue value = JSONValue::parse(written);
        if (const std::optional<std::string_view> text = value.stringView()) return std::string(*text);
    } catch (const Error&) {
    }
    return std::string(written.substr(1, written.size() - 2));
}

std::string pathOf(const std::vector<Frame>& frames, bool withLastKey) {
    std::string path;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const Frame& frame = frames[i];
        if (!frame.isObject) {
            path += "[" + std::to_string(frame.index) + "]";
        } else if (i + 1 < frames.size() || withLastKey) {
            path += (path.empty() ? "" : ".") + frame.key;
        }
    }
    return path;
}

// The walk of `text` up to byte `offset`: the string whose quotes hold it, or with `scalars`
// the number or literal that starts there (its `begin` and `end` both that byte).
std::optional<FaultyString> walkTo(std::string_view text, std::size_t offset, bool scalars) {
    std::vector<Frame> frames;
    std::size_t at = 0;
    while (at < text.size() && at <= offset) {
        const char c = text[at];
        if (isJsonSpace(c)) {
            ++at;
            continue;
        }
        switch (c) {
        case '{': frames.push_back(Frame{true, true, {}, 0}); break;
        case '[': frames.push_back(Frame{false, false, {}, 0}); break;
        case '}':
        case ']':
            if (frames.empty() || frames.back().isObject != (c == '}')) return std::nullopt;
            frames.pop_back();
            break;
        case ',':
            if (frames.empty()) return std::nullopt;
            if (frames.back().isObject) {
                frames.back().expectsKey = true;
            } else {
                ++frames.back().index;
            }
            break;
        case ':':
            if (frames.empty() || !frames.back().isObject) return std::nullopt;
            frames.back().expectsKey = false;
            break;
        case '"': {
            const std::size_t close = closingQuote(text, at);
            if (close == std::string_view::npos) return std::nullopt;
            const bool isKey = !frames.empty() && frames.back().isObject && frames.back().expectsKey;
            if (offset <= close) return FaultyString{pathOf(frames, !isKey), isKey, at, close};
            if (isKey) frames.back().key = keyText(text.substr(at, close - at + 1));
            at = close;
            break;
        }
        default:
            // A number or a literal: its bytes up to the next separator. Any other byte is no
            // JSON here.
            if (c != '-' && c != '+' && c != '.' && (c < '0' || c > '9') && (c < 'a' || c > 'z') &&
                (c < 'A' || c > 'Z')) {
                return std::nullopt;
            }
            if (scalars && at == offset) return FaultyString{pathOf(frames, true), false, at, at};
            // The rest of the value's bytes: only its first starts a value.
            while (at + 1 < text.size() && at + 1 <= offset && !isJsonSpace(text[at + 1]) && text[at + 1] != ',' &&
                   text[at + 1] != ']' && text[at + 1] != '}') {
                ++at;
            }
            break;
        }
        ++at;
    }
    return std::nullopt;
}

} // namespace

std::optional<FaultyString> FaultyString::at(std::string_view text, std::size_t offset) {
    return walkTo(text, offset, false);
}

std::optional<std::string> FaultyString::valuePath(std::string_view text, std::size_t offset) {
    std::optional<FaultyString> found = walkTo(text, offset, true);
    if (!found || found->begin != offset || text[offset] == '"') return std::nullopt;
    return std::move(found->path);
}

} // namespace kelvo

/*
 * Builds an error's sentence in steps: the path grows from the innermost value outwards, the
 * offset is filled in once, and each change composes the message again so that what() stays
 * current.
 */
#include "core/json/DecodingError.h"

#include "core/base/UnicodeText.h"

namespace kelvo {
namespace {

bool isPlainName(std::string_view key) {
    // An empty key takes the quoted form, so it still shows in the path.
    if (key.empty()) {
        return false;
    }
    for (char c : key) {
        const bool plain =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!plain) {
            return false;
        }
    }
    return true;
}

} // namespace

// The base is initialised before problem_, so problem still holds its text when WrittenError
// receives it.
DecodingError::DecodingError(DecodingErrorCase errorCase, std::string problem)
    : WrittenError(problem), case_(errorCase), problem_(std::move(problem)) {
    compose();
}

void DecodingError::prependKey(std::string_view key) {
    std::string head;
    if (isPlainName(key)) {
        head.assign(key);
        if (!path_.empty() && path_.front() != '[') {
            head.push_back('.');
        }
    } else {
        std::string escaped;
        for (char c : key) {
            if (c == '"' || c == '\\') {
                escaped.push_back('\\');
            }
            escaped.push_back(c);
        }
        // A mark that shows nothing is written as its escape, so the path says where it stands.
        head = "[\"" + UnicodeText::hiddenMarksWritten(escaped) + "\"]";
    }
    path_.insert(0, head);
    compose();
}

void DecodingError::prependIndex(std::size_t index) {
    std::string head = "[" + std::to_string(index) + "]";
    // Index 0 before debit gives [0].debit; the key lines before that gives lines[0].debit,
    // without a dot.
    if (!path_.empty() && path_.front() != '[') {
        head.push_back('.');
    }
    path_.insert(0, head);
    compose();
}

void DecodingError::setOffset(std::size_t offset) {
    if (offset_ == npos && offset != npos) {
        offset_ = offset;
        compose();
    }
}

// Replaces message_, so a pointer taken from what() earlier must not be used afterwards.
void DecodingError::compose() {
    message_ = "Cannot read " + (path_.empty() ? std::string("the value") : path_);
    if (offset_ != npos) {
        message_ += " (byte " + std::to_string(offset_) + ")";
    }
    message_ += ": " + problem_ + ".";
}

} // namespace kelvo

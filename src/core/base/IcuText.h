#pragma once

#include <string>

#include <unicode/unistr.h>

namespace kelvo {

/// The UTF-8 text of an ICU string. For the core's sources only: ICU's headers stay out of the
/// headers other code includes.
[[nodiscard]] inline std::string toUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

} // namespace kelvo

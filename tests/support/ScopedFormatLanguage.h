#pragma once

// The language the formats write dates and times in, switched for the length of a test.

#include <string>
#include <utility>

#include "core/money/Format.h"

namespace kelvo::test {

/// Sets the formats' language (`Format::setLanguage`: dates, ranges, times and the digits filled
/// into interface texts) to `code` for the lifetime of the object and puts back the language
/// that was in use when it was made, however the scope ends: its end, a return, a thrown
/// exception or a failed ASSERT. So a failing test never leaves the tests after it writing
/// dates in its language. Switches nest: an inner one puts back the outer one's language.
/// Core only, for the core's tests and for app tests that switch the formats alone; the app's
/// tests switch the whole interface language with `ScopedLanguage`.
class ScopedFormatLanguage {
public:
    explicit ScopedFormatLanguage(std::string code) : previous_(Format::state().language) {
        Format::setLanguage(std::move(code));
    }
    ~ScopedFormatLanguage() { Format::setLanguage(previous_); }
    ScopedFormatLanguage(const ScopedFormatLanguage&) = delete;
    ScopedFormatLanguage& operator=(const ScopedFormatLanguage&) = delete;

private:
    std::string previous_;
};

} // namespace kelvo::test

#pragma once

#include <cstdint>
#include <string>

#include "core/base/Error.h"

namespace kelvo {

/// A refused date or date computation. `what()` is the sentence shown to the user.
class DateError : public WrittenError {
public:
    enum class Case : std::uint8_t {
        invalidText,       ///< Text that is not a date: "Invalid date " and the text, unchanged.
        invalidComponents, ///< Year, month or day numbers that do not form a real date.
        outOfRange,        ///< A computation left the years a date can hold.
        invalidInstant,    ///< An instant without a calendar date (not finite, too far away).
    };

    DateError(Case errorCase, const std::string& sentence) : WrittenError(sentence), case_(errorCase) {}

    /// Which kind of refusal this is.
    [[nodiscard]] Case errorCase() const noexcept { return case_; }

private:
    Case case_;
};

} // namespace kelvo

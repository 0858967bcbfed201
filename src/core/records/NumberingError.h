#pragma once

#include <string_view>

#include "core/base/Error.h"

namespace kelvo {

/// A number series that cannot hand out another number.
class NumberingError : public WrittenError {
public:
    /// Why no number could be made.
    enum class Case {
        seriesExhausted, ///< The highest number used is the largest value a number can hold.
    };

    /// The error of `errorCase` for the series whose numbers start with `prefix`.
    NumberingError(Case errorCase, std::string_view prefix);

    /// What went wrong.
    [[nodiscard]] Case errorCase() const noexcept { return case_; }

private:
    Case case_;
};

} // namespace kelvo

#pragma once

#include <cstddef>

#include "core/base/Error.h"

namespace kelvo {

/// A text that is not standard Base64. `what()` names the fault and where it is.
class Base64Error : public WrittenError {
public:
    /// What is wrong with the text.
    enum class Case {
        invalidLength,    ///< The length is not a multiple of four.
        invalidCharacter, ///< A character outside A-Z, a-z, 0-9, "+", "/" and the padding "=".
        misplacedPadding, ///< A "=" that is not one of the last two characters of the text.
    };

    /// The error of `errorCase` found at byte `position` of the text (its length for
    /// `invalidLength`).
    Base64Error(Case errorCase, std::size_t position);

    /// The kind of fault.
    [[nodiscard]] Case errorCase() const noexcept { return case_; }
    /// The byte offset in the text where the fault was found.
    [[nodiscard]] std::size_t position() const noexcept { return position_; }

private:
    Case case_;
    std::size_t position_;
};

} // namespace kelvo

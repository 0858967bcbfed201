#pragma once

#include <cstdint>

#include "core/base/Error.h"

namespace kelvo {

/// Why the books could not be closed through a date. The closing control shows it under its
/// own title; `what()` gives a plain English sentence for logs and tools.
class CloseError : public WrittenError {
public:
    /// The cases, in their fixed order.
    enum class Case : std::uint8_t {
        beforeOpening, ///< the date lies before the business's opening date
        inFuture,      ///< the date lies after today
    };

    /// The error of `errorCase`.
    explicit CloseError(Case errorCase);

    /// The case.
    [[nodiscard]] Case errorCase() const noexcept { return case_; }

    /// Same case.
    friend bool operator==(const CloseError& a, const CloseError& b) { return a.case_ == b.case_; }

private:
    Case case_;
};

} // namespace kelvo

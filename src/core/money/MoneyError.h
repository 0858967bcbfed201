#pragma once

#include <string>

#include "core/base/Error.h"
#include "core/money/CurrencyCode.h"

namespace kelvo {

/// Thrown when two amounts of different currencies meet in `+` or `-`; callers convert one
/// of them to the other's currency first (see `RateTable::toReporting`).
class MoneyError : public WrittenError {
public:
    /// What went wrong.
    enum class Case {
        currencyMismatch, ///< an operation on amounts of two currencies
    };

    /// The error for combining an amount in `left` with one in `right`.
    MoneyError(Case errorCase, CurrencyCode left, CurrencyCode right);

    /// The case of this error.
    [[nodiscard]] Case errorCase() const noexcept { return case_; }
    /// The currency of the left operand.
    [[nodiscard]] const CurrencyCode& left() const noexcept { return left_; }
    /// The currency of the right operand.
    [[nodiscard]] const CurrencyCode& right() const noexcept { return right_; }

private:
    Case case_;
    CurrencyCode left_;
    CurrencyCode right_;
};

} // namespace kelvo

#pragma once

#include <optional>
#include <string>

#include "core/base/Decimal.h"
#include "core/dates/LocalDate.h"

namespace kelvo {

/// One line of a bank statement as read from the statement file: where it stands in the file,
/// its date and text, the amount (money in positive) and the running balance the statement
/// prints after it, when the file has one.
struct BankLine {
    /// The line's row in the file (0 for the first row).
    int row = 0;
    /// The booking date.
    LocalDate date;
    /// The description.
    std::string text;
    /// The amount; money in is positive.
    Decimal amount;
    /// The balance printed after the line; none when the file prints none.
    std::optional<Decimal> balance;

    /// All five fields equal.
    friend bool operator==(const BankLine&, const BankLine&) = default;
};

} // namespace kelvo

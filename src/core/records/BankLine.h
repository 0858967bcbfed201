#pragma once

#include <optional>
#include <string>

#include "core/base/Decimal.h"
#include "core/dates/LocalDate.h"

namespace kelvo {

/// One line of a bank statement as read from the statement file: where it stands in the file,
/// its date and text, the amount (money in positive) and the running balance the statement
/// prints after it, when the file has one. Lines of one statement are told apart by their row;
/// a line is never stored as such, the posting of an import turns it into an entry.
struct BankLine {
    /// The line's row in the statement's table, counted from 1 with a header row included; also
    /// the line's identity within its statement.
    int row = 0;
    /// The booking date.
    LocalDate date;
    /// The description cells joined by " · "; empty when there are none.
    std::string text;
    /// The signed amount: money in is positive, money out negative; never zero.
    Decimal amount;
    /// The balance printed after the line, as it reads; none when the row has none that reads.
    std::optional<Decimal> balance;

    /// All five fields equal.
    friend bool operator==(const BankLine&, const BankLine&) = default;
};

} // namespace kelvo

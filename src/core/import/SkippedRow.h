#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace kelvo {

/// Why a row of a statement or trades file gave no line or trade.
enum class SkipReason : std::uint8_t {
    // Rows left out on purpose: they hold no transaction.
    aboveTable,   ///< a title, the account's details or another table above the rows read
    balance,      ///< an opening, closing or running balance line
    total,        ///< a total line
    pending,      ///< not booked yet
    zero,         ///< an amount of zero (a hold, a notice)
    note,         ///< a line with neither a date nor an amount
    cashTransfer, ///< money or securities moved in or out of a broker account, not a trade
    taxWithheld,  ///< tax withheld, added to the income on another row
    // Rows dropped: they may hold a transaction the import could not read.
    noDate,        ///< the date does not read in the mapping's order
    noAmount,      ///< no amount reads
    noDirection,   ///< the direction cell names neither money in nor money out
    noSecurity,    ///< neither a symbol nor a name
    unknownKind,   ///< the kind cell names no kind the books know
    noBuyOrSell,   ///< neither a kind cell nor a quantity says what happened
    noQuantity,    ///< a buy or sale without a quantity or price
    reversal,      ///< negative income: a reversal or a charge
    loneTax,       ///< tax withheld without its income in the file
    otherCurrency, ///< the amount is in another currency than the price
    unclearQuantity, ///< a quantity ("1.125") that reads as decimals or as thousands, which no other number decides
};

/// One row left out, with its reason and, where it helps, the text that caused it.
struct SkippedRow {
    /// The row's number in the table, from 1, a header row counted.
    int row = 0;
    SkipReason reason = SkipReason::note;
    /// The cell that decided (an unknown kind, a currency); empty when the reason says it all.
    std::string detail;
    friend bool operator==(const SkippedRow&, const SkippedRow&) = default;
};

/// Whether a row left out for this reason may have held a transaction: such rows are dropped,
/// the others skipped.
[[nodiscard]] bool isDropped(SkipReason reason);

/// The English words for a reason ("balance line", "no date").
[[nodiscard]] std::string reasonText(const SkippedRow& skipped);

/// What a reading did, in one English sentence: "Read 12 rows. Skipped 4: 2 balance lines,
/// 1 pending, 1 above the table. Dropped 1: row 7 (no date)." Dropped rows are named one by one
/// (the first ten), skipped ones counted by reason.
[[nodiscard]] std::string readSummary(std::size_t read, std::span<const SkippedRow> skipped);

} // namespace kelvo

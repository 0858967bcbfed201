#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/views/banking/model/BankHoldings.h"
#include "app/views/kit/model/Colors.h"

namespace kelvo {

/// The Banking page's list of the latest foreign-currency movements of the money accounts:
/// one row per posted entry after the books' start that moves a money account in a currency
/// other than the reporting one, newest first.
namespace ForeignActivity {

/// One movement.
struct Row {
    Uuid entryID;
    Uuid lineID;
    LocalDate date;
    /// Money came into the account (the line's native amount is above zero).
    bool incoming = false;
    QString memo;
    /// The date, the money account's name and the counterpart account, joined by " · ".
    QString subtitle;
    /// The line's reporting value, signed.
    QString amount;
    ColorRole amountColor = ColorRole::textPrimary;
    /// The native amount, signed.
    QString native;
    friend bool operator==(const Row&, const Row&) = default;
};

/// One movement before it is written: the entry and its first foreign line on a money account.
struct Pair {
    std::shared_ptr<const JournalEntry> entry;
    std::uint32_t line = 0;
};
/// Every movement in order: later dates first, on one date the greater number as text first,
/// then the books' order. Reads only the money accounts' lines; writes no text, so a long list
/// costs its texts only for the rows shown.
[[nodiscard]] std::vector<Pair> pairs(const BankingBooks& figures);
/// The row of one movement.
[[nodiscard]] Row row(const BankingBooks& figures, const Pair& pair);
/// The rows of every movement, in order.
[[nodiscard]] std::vector<Row> rows(const BankingBooks& figures);

/// The header's button: none when every row shows; else "Show all %ld" or, while all show,
/// "Show the latest %ld".
[[nodiscard]] std::optional<QString> toggleTitle(std::size_t count, int limit, bool showsAll);
/// How many rows show.
[[nodiscard]] std::size_t shownCount(std::size_t count, int limit, bool showsAll);

} // namespace ForeignActivity

} // namespace kelvo

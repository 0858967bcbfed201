#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "app/views/kit/model/Colors.h"
#include "app/views/kit/model/SummaryBar.h"
#include "app/views/ledger/model/TransactionsList.h"
#include "core/money/CurrencyCode.h"

namespace kelvo {

class AccountIndex;

/// The summary bar over the transactions list and the heading of each week. Only posted
/// entries count in an amount; drafts and void entries are counted, never summed.
namespace TransactionsSummary {

/// The money of some listed entries, posted ones only: cash in and out (cash tabs), or debits
/// and credits (the Journals tab). Sums of parts add to the sums of the whole, to the cent.
struct Sums {
    Decimal in;
    Decimal out;
    Decimal debits;
    Decimal credits;
    Sums& operator+=(const Sums& other);
};
[[nodiscard]] Sums sums(const std::vector<TransactionsList::Entry>& entries, bool journals, const AccountIndex& accounts);

/// Money in, out and net of the listed entries (cash tabs), or the number of journals with
/// their total debits and credits (the Journals tab).
[[nodiscard]] std::vector<SummaryFigure> figures(const std::vector<TransactionsList::Entry>& shown, bool journals,
                                                 const AccountIndex& accounts);
/// The same from the sums of the `count` listed entries.
[[nodiscard]] std::vector<SummaryFigure> figures(const Sums& shown, std::size_t count, bool journals);

/// The count at the end of the bar: voided entries when only those are listed, the bare number
/// on a narrow page, else "n entries" or "n of b entries".
[[nodiscard]] QString countLine(std::size_t shown, std::size_t base, bool allVoid, bool compact);

/// What a week's heading shows.
struct WeekHeader {
    QString title;
    int count = 0;
    std::optional<QString> total;
    std::optional<QString> note;
    ColorRole totalColor = ColorRole::textTertiary;
    friend bool operator==(const WeekHeader&, const WeekHeader&) = default;
};
[[nodiscard]] WeekHeader weekHeader(const TransactionsList::Week& week, bool journals, const AccountIndex& accounts,
                                    const CurrencyCode& reporting);
/// The same from the sums of the week's entries.
[[nodiscard]] WeekHeader weekHeader(const TransactionsList::Week& week, bool journals, const Sums& sums,
                                    const CurrencyCode& reporting);

/// Whether every one of `entries` is void (false for none).
[[nodiscard]] bool allVoid(const std::vector<TransactionsList::Entry>& entries) noexcept;

/// The notice over a list of voided entries alone. It names what the list was drawn from: the
/// period `periodName`, or while searching (`term` not empty) the search, which looks through
/// every date whatever the period.
[[nodiscard]] QString voidedNotice(const std::string& periodName, const QString& term);

} // namespace TransactionsSummary

} // namespace kelvo

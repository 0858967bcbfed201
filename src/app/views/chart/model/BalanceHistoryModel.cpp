/*
 * Builds twelve monthly figures for an account's bar chart, with the scale to draw them. Income
 * and expense accounts get each month's own total; other types get the running balance at month
 * end. history fills the values, then their extremes, and barHeight reads those extremes, so it
 * needs a finished History.
 */
#include "app/views/chart/model/BalanceHistoryModel.h"

#include <algorithm>

#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"
#include "core/books/BooksStart.h"
#include "core/books/WorkspaceCore.h"
#include "core/money/Format.h"

namespace kelvo::BalanceHistoryModel {

History history(const Workspace& books, const Account& account, std::span<const JournalEntry* const> entries,
                LocalDate asOf) {
    History result;
    result.monthlyTotals = account.type == AccountType::income || account.type == AccountType::expense;
    result.booksStart = booksStart(books);
    const LocalDate first(asOf.year(), asOf.month(), 1);
    // Oldest first: for a date in May 2025, index 0 is June 2024 and index 11 is May 2025.
    for (int i = 0; i < 12; ++i) result.months[static_cast<std::size_t>(i)] = first.addingMonths(i - 11);

    // The account's posted lines once: their dates and reporting amounts (debit positive).
    const int scale = books.reporting.minorUnits();
    std::vector<std::pair<LocalDate, Decimal>> lines;
    for (const JournalEntry* entry : entries) {
        if (entry->status != EntryStatus::posted || asOf < entry->date) continue;
        for (const JournalLine& line : entry->lines)
            if (line.accountID == account.id) lines.emplace_back(entry->date, line.reportingAmount(scale));
    }
    const bool creditNormal = account.type == AccountType::liability || account.type == AccountType::equity ||
                              account.type == AccountType::income;
    for (std::size_t i = 0; i < 12; ++i) {
        const LocalDate start = result.months[i];
        const LocalDate monthEnd(start.year(), start.month(), LocalDate::daysInMonth(start.year(), start.month()));
        // The current month ends at asOf, so its bar covers only the days so far.
        const LocalDate end = std::min(monthEnd, asOf);
        std::optional<LocalDate> from;
        if (result.monthlyTotals) {
            if (result.booksStart && monthEnd < *result.booksStart) continue;
            from = result.booksStart ? std::max(start, *result.booksStart) : start;
        } else if (result.booksStart && monthEnd < result.booksStart->addingDays(-1)) {
            continue;
        }
        Decimal net;
        // Without a from date every line up to the end is added, which makes a balance.
        for (const auto& [date, amount] : lines)
            if (!(end < date) && (!from || !(date < *from))) net += amount;
        result.values[i] = creditNormal ? -net : net;
    }
    for (const std::optional<Decimal>& value : result.values) {
        if (!value) continue;
        // depth is the size of the lowest value below zero. Values of 300 and -100 give 300 and
        // 100, so the zero line lies at three quarters of chartHeight.
        result.upper = std::max(result.upper, *value);
        result.depth = std::max(result.depth, -*value);
    }
    const Decimal range = result.upper + result.depth;
    if (range > Decimal())
        result.zeroLine = chartHeight * (result.upper / range).toDouble();
    return result;
}

// Uses the same range as the zero line, so -100 in that example takes a quarter of chartHeight.
// Small and zero values still get a height of 3, and an all-zero history returns it before
// dividing.
double barHeight(const Decimal& value, const History& history) {
    const Decimal range = history.upper + history.depth;
    if (!(range > Decimal())) return 3;
    const Decimal magnitude = value < Decimal() ? -value : value;
    return std::max(chartHeight * (magnitude / range).toDouble(), 3.0);
}

QString monthLabel(LocalDate month) {
    // The year's two digits marked as a year ("Jan ’26"), as a short quarter label writes them,
    // so they never read as a day of the month; each language orders and marks them its way.
    return trc("%@ ’%@", "a month and its year’s last two digits", Format::date(month, "LLL", true),
               Format::date(month, "yy"));
}

QString caption(const History& history) {
    const QString start = history.booksStart
                              ? tr("books start %@", QString::fromStdString(Format::date(*history.booksStart, "yMMMd")))
                              : QString();
    return BidiText::joined({history.monthlyTotals ? tr("Monthly total") : tr("Month-end balance"), start});
}

} // namespace kelvo::BalanceHistoryModel

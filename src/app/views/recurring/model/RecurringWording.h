#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <QString>

#include "core/base/EnumCases.h"
#include "core/books/WorkspaceCore.h"
#include "core/dates/LocalDate.h"
#include "core/records/RecurringItem.h"

/// How the recurring screens put an item into words and sort it by what it makes. Every text
/// is looked up in the interface language when asked for; nothing is kept.
namespace kelvo {

/// What an item makes, for titles, symbols and filters.
enum class RecurringMakes : std::uint8_t { entry, invoice, bill, transfer, reminder };

/// The kind filter of the recurring page; the raw values are the case names.
enum class RecurringKindFilter : std::uint8_t { all, entries, entriesOut, invoices, bills, transfers, reminders };
constexpr auto enumCases(RecurringKindFilter) {
    using K = RecurringKindFilter;
    return std::to_array<EnumCase<K>>({{K::all, "all"},
                                       {K::entries, "entries"},
                                       {K::entriesOut, "entriesOut"},
                                       {K::invoices, "invoices"},
                                       {K::bills, "bills"},
                                       {K::transfers, "transfers"},
                                       {K::reminders, "reminders"}});
}

namespace RecurringWording {

/// The filter named by `raw` exactly (case-sensitive); none for any other text.
[[nodiscard]] std::optional<RecurringKindFilter> kindFilter(std::string_view raw);
/// Whether money coming in matters under the filter (the page's figures).
[[nodiscard]] bool showsIncoming(RecurringKindFilter filter) noexcept;
/// Whether money going out matters under the filter.
[[nodiscard]] bool showsOutgoing(RecurringKindFilter filter) noexcept;
/// The English label of the filter in the kind menu.
[[nodiscard]] const char* kindLabel(RecurringKindFilter filter) noexcept;

/// What the item makes: its template's kind, else reminder, else transfer, else entry.
[[nodiscard]] RecurringMakes makes(const Workspace& books, const RecurringItem& item);
/// The same, with the transfer test already answered.
[[nodiscard]] RecurringMakes makes(const RecurringItem& item, bool isTransfer) noexcept;
/// "Repeating entry", "Repeating invoice" ... translated.
[[nodiscard]] QString makesTitle(RecurringMakes makes);
/// The symbol of what an item makes ("book", "doc.text" ...).
[[nodiscard]] QString makesSymbol(RecurringMakes makes);

/// The short name of the schedule ("Monthly", "Every 2 weeks").
[[nodiscard]] QString scheduleTitle(const RecurringItem& item);
/// The schedule in one line, with its day ("Monthly on the 1st").
[[nodiscard]] QString ruleLine(const RecurringItem& item);
/// The schedule as a sentence, with the weekend rule.
[[nodiscard]] QString ruleSentence(const RecurringItem& item);

/// "today", "in 3 d" or "2 d ago" for `date` seen from `today`.
[[nodiscard]] QString age(LocalDate date, LocalDate today);

/// The full name of weekday `weekday` (1 Sunday ... 7 Saturday) in the interface language.
[[nodiscard]] QString weekdayName(std::int64_t weekday);
/// The ordinal label of a day of the month or run number in the interface language.
[[nodiscard]] QString dayLabel(std::int64_t day);
/// The date by a template ("MMMd", "yMMMd", "EEE", "yMMM") in the interface language.
[[nodiscard]] QString date(LocalDate day, std::string_view dateTemplate, bool standalone = false);
/// The weekday and the medium date ("Mon, Mar 2, 2026").
[[nodiscard]] QString weekdayDate(LocalDate day);
/// The weekday and the short date without a year ("Mon, Mar 2").
[[nodiscard]] QString shortWeekdayDate(LocalDate day);
/// A nominal date a shift moved a run from: its weekday abbreviation and day ("Sat 14").
[[nodiscard]] QString movedFrom(LocalDate scheduled);
/// The amount as a plain number in the number locale, grouped, with the currency's decimals
/// and no currency sign.
[[nodiscard]] QString plainAmount(const Decimal& amount, const CurrencyCode& currency);
/// Parts joined as a list: "a", "a and b", "a, b and c" with the translated "and".
[[nodiscard]] QString joinedList(const std::vector<QString>& parts);

} // namespace RecurringWording

} // namespace kelvo

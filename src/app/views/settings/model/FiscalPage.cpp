/*
 * Derives the opening date's lock, shown day and note, and names months, with missing dates
 * handled explicitly.
 */
#include "app/views/settings/model/FiscalPage.h"

#include "app/l10n/Tr.h"
#include "core/money/Format.h"

namespace kelvo::FiscalPage {

namespace {
constexpr LocalDate noDate = *LocalDate::make(1900, 1, 1);
} // namespace

bool openingLocked(const std::optional<LocalDate>& opening, const std::optional<LocalDate>& closedThrough) {
    // The comparison is strict: an opening date of 2025-12-31 with books closed through that day
    // stays open to change, and closing through 2026-01-31 locks it. With neither date both sides
    // are equal, so nothing is locked.
    return opening.value_or(noDate) < closedThrough.value_or(noDate);
}

LocalDate shownOpening(const std::optional<LocalDate>& opening, LocalDate today) {
    return opening ? *opening : today.startOfMonth().addingDays(-1);
}

QString openingNote(const std::optional<LocalDate>& opening) {
    if (!opening) return tr("Set the day your opening balances are dated. Reports show “—” for anything earlier.");
    const std::string next = Format::date(opening->addingDays(1), "yMMMd");
    return tr("Your books start the next day, %@. Reports show “—” for anything earlier.", next);
}

QString monthName(int month) {
    // The year does not matter, as the pattern prints the month alone. A month such as 13 makes no
    // date and is shown as its number.
    const std::optional<LocalDate> first = LocalDate::make(2026, month, 1);
    if (!first) return QString::number(month);
    return QString::fromStdString(Format::date(*first, "LLLL", true));
}

} // namespace kelvo::FiscalPage

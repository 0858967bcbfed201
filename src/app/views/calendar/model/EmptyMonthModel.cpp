/*
 * Explains an empty month from its place relative to the books' first month, and offers a jump
 * there when the month lies before it.
 */
#include "app/views/calendar/model/EmptyMonthModel.h"

#include "app/l10n/Tr.h"
#include "app/views/calendar/model/CalendarBooks.h"
#include "app/views/calendar/model/CalendarPage.h"
#include "app/views/calendar/model/CalendarText.h"

namespace kelvo::EmptyMonthModel {

View view(const CalendarBooks& books, LocalDate month, int offset) {
    View result;
    result.title = tr("Nothing in %@", CalendarText::date(month, "yMMMM", false));
    result.backToToday = offset != 0;
    const std::optional<LocalDate> start = books.booksStart();
    const std::optional<LocalDate> startMonth = start ? std::optional(start->startOfMonth()) : std::nullopt;
    // Both sides are first days of a month and the comparison is strict. Books starting on April
    // 15 give April 1, so March gets the jump and April itself the plain message.
    if (startMonth && month < *startMonth) {
        const QString name = CalendarText::date(*startMonth, "yMMMM", true);
        result.message = tr("These books start in %@, so there’s nothing booked or scheduled this month.", name);
        result.goToStart = tr("Go to %@", name);
        result.startOffset = CalendarPage::offsetOf(*startMonth, books.today());
    } else {
        result.message = tr("Nothing is booked or scheduled this month.");
    }
    return result;
}

} // namespace kelvo::EmptyMonthModel

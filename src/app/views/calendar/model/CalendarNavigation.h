#pragma once

#include "app/views/calendar/model/CalendarEvent.h"
#include "core/base/Uuid.h"

/// Where a calendar event leads: the record it stands for and the screen that shows it.
namespace kelvo::CalendarNavigation {

/// The entry selected in the transactions.
[[nodiscard]] CalendarTarget showEntry(const Uuid& id);
/// The recurring item selected on the recurring screen.
[[nodiscard]] CalendarTarget showRecurring(const Uuid& id);
/// The invoice or bill selected on its screen.
[[nodiscard]] CalendarTarget showDocument(const Uuid& id, bool bill);
/// The payment sheet of the invoice or bill.
[[nodiscard]] CalendarTarget recordPayment(const Uuid& id);
/// The taxes screen.
[[nodiscard]] CalendarTarget showTaxes();
/// The holding brought into view on the investments screen.
[[nodiscard]] CalendarTarget showHolding(const Uuid& id);

} // namespace kelvo::CalendarNavigation

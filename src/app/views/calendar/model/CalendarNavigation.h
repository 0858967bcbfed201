#pragma once

#include "app/views/calendar/model/CalendarEvent.h"
#include "core/base/Uuid.h"

/// Where a calendar event leads: the record it stands for, selected or focused first and its
/// screen shown second, so that the screen finds the record when it opens.
namespace kelvo::CalendarNavigation {

/// The entry selected in the transactions.
[[nodiscard]] StoreAction showEntry(const Uuid& id);
/// The recurring item selected on the recurring screen.
[[nodiscard]] StoreAction showRecurring(const Uuid& id);
/// The invoice or bill selected on its screen.
[[nodiscard]] StoreAction showDocument(const Uuid& id, bool bill);
/// The payment sheet of the invoice or bill.
[[nodiscard]] StoreAction recordPayment(const Uuid& id);
/// The taxes screen.
[[nodiscard]] StoreAction showTaxes();
/// The holding brought into view on the investments screen.
[[nodiscard]] StoreAction showHolding(const Uuid& id);

} // namespace kelvo::CalendarNavigation

/*
 * Pairs a record's id with the kind of screen it opens, so callers never assemble a target
 * themselves; the taxes target names no record and carries a default-constructed id.
 */
#include "app/views/calendar/model/CalendarNavigation.h"

namespace kelvo::CalendarNavigation {

using K = CalendarTarget::Kind;

CalendarTarget showEntry(const Uuid& id) { return {K::entry, id}; }

CalendarTarget showRecurring(const Uuid& id) { return {K::recurring, id}; }

CalendarTarget showDocument(const Uuid& id, bool bill) { return {bill ? K::bill : K::invoice, id}; }

CalendarTarget recordPayment(const Uuid& id) { return {K::payment, id}; }

CalendarTarget showTaxes() { return {K::taxes, Uuid()}; }

CalendarTarget showHolding(const Uuid& id) { return {K::holding, id}; }

} // namespace kelvo::CalendarNavigation

#pragma once

// Recurring items on the documents engine's test shop: an item typed in one call, and the
// stored item by id after an operation changed the books.

#include <gtest/gtest.h>

#include "core/records/RecurringItem.h"
#include "support/DocumentShop.h"

namespace kelvo::test {

/// A recurring entry of 100 US dollars from `debit` to `credit`, starting `start`.
inline RecurringItem recurringItem(const Shop& shop, const char* name, Frequency frequency, const char* start,
                                   const char* debit = "Software", const char* credit = "Bank account") {
    RecurringItem item;
    item.id = Uuid::random();
    item.name = name;
    item.frequency = frequency;
    item.start = day(start);
    item.amount = Money(dec("100"), CurrencyCode::usd());
    item.rate = dec("1");
    item.debitAccountID = shop.account(debit).id;
    item.creditAccountID = shop.account(credit).id;
    return item;
}

/// The stored recurring item with `id`.
inline const RecurringItem& storedItem(const Workspace& books, const Uuid& id) {
    for (const RecurringItem& item : books.recurring) {
        if (item.id == id) return item;
    }
    ADD_FAILURE() << "no recurring item";
    return books.recurring.front();
}

} // namespace kelvo::test

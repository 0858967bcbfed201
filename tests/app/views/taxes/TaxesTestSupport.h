#pragma once

// Helpers of the taxes screens' tests: returns made by hand for the texts that depend only on a
// return's figures, and the tax books of the engine's tests for the rest.

#include <QString>

#include <optional>
#include <ostream>
#include <string>

#include "core/tax/TaxReturn.h"
#include "support/TaxBooks.h"

namespace kelvo::test {

/// A return of the tax books' sales tax account for `start`..`end`, with the figures given and
/// no filing; `due` when given.
inline TaxReturn handReturn(const TaxBooks& t, const char* start, const char* end, std::optional<const char*> due,
                            const char* collected, const char* reclaimed = "0") {
    TaxReturn r;
    r.account = t.vat;
    r.codes = {t.salesTax, t.purchaseTax};
    r.period = TaxPeriod{day(start), day(end), due ? std::optional(day(*due)) : std::nullopt};
    r.collected = dec(collected);
    r.reclaimed = dec(reclaimed);
    return r;
}

/// A filing of `r` of `amount` paid on `paidOn` by `entryID`.
inline TaxFiling handFiling(const TaxReturn& r, const char* amount, const char* paidOn,
                            std::optional<Uuid> entryID = Uuid::random()) {
    TaxFiling filing;
    filing.id = Uuid::random();
    filing.accountID = r.account.id;
    filing.period = r.period;
    filing.amount = dec(amount);
    filing.paidOn = day(paidOn);
    filing.entryID = entryID;
    return filing;
}

} // namespace kelvo::test

/// Failures show texts as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

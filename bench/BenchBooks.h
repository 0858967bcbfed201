#pragma once

// Pieces of the large books the benchmarks build.

#include "core/Account.h"
#include "core/CurrencyCode.h"
#include "core/Decimal.h"
#include "core/Journal.h"
#include "core/Uuid.h"

namespace kelvo::bench {

/// A US-dollar journal line on `account` with a fresh id.
inline JournalLine makeLine(const Account& account, Decimal debit, Decimal credit) {
    JournalLine line;
    line.id = Uuid::random();
    line.accountID = account.id;
    line.debit = debit;
    line.credit = credit;
    line.currency = CurrencyCode::usd();
    return line;
}

} // namespace kelvo::bench

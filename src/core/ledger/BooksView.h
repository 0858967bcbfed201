#pragma once

#include "core/base/RecordList.h"
#include "core/money/CurrencyCode.h"
#include "core/records/Account.h"
#include "core/records/BusinessDocument.h"
#include "core/records/ControlAccounts.h"
#include "core/records/Journal.h"
#include "core/records/TaxCode.h"

namespace kelvo {

/// The parts of the books that the converted-entry, rounding-repair, control-account and
/// cash-basis operations read, gathered so those operations stay free functions that any
/// holder of the books can call: `Workspace` makes one over its own parts and forwards each of
/// its member operations to the free function in one line.
///
/// A view owns nothing. It holds references into the books it was made from and must not
/// outlive them; make a fresh one for each call rather than keeping one across edits. The
/// chosen control accounts are copied (three ids); pass an empty `ControlAccounts` when the
/// books chose none.
struct BooksView {
    /// The currency every figure of the books is reported in.
    const CurrencyCode& reporting;
    /// The journal, in stored order.
    const RecordList<JournalEntry>& entries;
    /// Invoices, bills, quotes and credit notes, in stored order.
    const RecordList<BusinessDocument>& documents;
    /// The tax codes document figures are taxed under.
    const RecordList<TaxCode>& taxCodes;
    /// The chart of accounts.
    const RecordList<Account>& accounts;
    /// The accounts the books chose as receivable, payable and exchange accounts.
    ControlAccounts controlAccounts;
};

} // namespace kelvo

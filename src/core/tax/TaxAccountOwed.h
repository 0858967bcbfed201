#pragma once

#include <vector>

#include "core/base/Decimal.h"
#include "core/dates/LocalDate.h"
#include "core/records/TaxCode.h"

namespace kelvo {

struct Workspace;
class Ledger;

/// What one tax account owes on a day, and the tax code that stands for it. Codes that share a
/// payable account file one return, so the account's balance belongs to one of them only: the
/// first of its codes (in the books' order) with posted lines through the day, else its first
/// code. A new code on an account that another code already collects into so never shows the
/// same balance a second time.
struct TaxAccountOwed {
    /// The code that stands for the account; points into the books' tax codes and is valid
    /// while those books are.
    const TaxCode* code = nullptr;
    /// The account's balance on the day in its natural sign (credit positive for a liability),
    /// as `Ledger::owed` gives it.
    Decimal balance;
};

/// One row per payable account of the books' tax codes that the chart has, in the order of the
/// codes that first name them. The balances come from the ledger's table of posted sums; the
/// posted lines are walked only when two codes share an account, to find the code with lines.
/// `ledger` must view `books`.
[[nodiscard]] std::vector<TaxAccountOwed> taxAccountsOwed(const Workspace& books, const Ledger& ledger, LocalDate asOf);

} // namespace kelvo

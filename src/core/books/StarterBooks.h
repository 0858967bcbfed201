#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/base/Decimal.h"
#include "core/books/WorkspaceCore.h"
#include "core/money/CurrencyCode.h"
#include "core/records/ChartTemplate.h"

namespace kelvo {

/// New books with a fresh id, the default chart of twenty-four accounts (the three money
/// accounts in `reporting` only) and every other part at its initial value.
[[nodiscard]] Workspace emptyBooks(std::string name, CurrencyCode reporting);

/// Maps an English source text the books store (account, group and tax code names) to the text
/// to store, for books kept in another language. Must give the same result for the same text.
using StoredNames = std::function<std::string(std::string_view)>;

/// New books for a business: the chart of `chartTemplate` sorted by code and grouped, the tax
/// account and tax codes of `tax` (non-exempt codes at `taxRate`, unchanged), the receivable
/// (1200), payable (2000) and exchange (7900) accounts chosen, default income tax settings and
/// an empty rate table in `reporting`; no entries, contacts or documents; every other part at
/// its initial value. Every id is freshly random. `names` is asked once for every name stored
/// (identity when empty); codes never pass through it. Never fails.
[[nodiscard]] Workspace starter(std::string name, CurrencyCode reporting, ChartTemplate chartTemplate, TaxStyle tax,
                                Decimal taxRate, const StoredNames& names = {});

} // namespace kelvo

#pragma once

#include <optional>
#include <vector>

#include "core/records/BusinessDocument.h"
#include "core/money/CurrencyCode.h"
#include "core/base/Decimal.h"
#include "core/base/Uuid.h"

namespace kelvo {

struct Workspace;

// Suggestions for money in (`incoming`: income accounts, invoices) or money out (expense
// accounts, bills) written for a contact. Read-only questions to the books; nothing is written.

/// The category account used last with `contact` in the direction: the first line on an income
/// (incoming) or expense account of the contact's newest entry that has one (any status; entries
/// of one date in stored order); failing that, the first line's account of the contact's newest
/// invoice (incoming) or bill, whatever its status or type. None without a contact or a match.
[[nodiscard]] std::optional<Uuid> usualCategory(const Workspace& books, const std::optional<Uuid>& contact,
                                                bool incoming);

/// The contact's issued invoices (incoming) or bills that are no credit notes and have an open
/// balance (total less payments and credits) above 0, in stored order, then ordered stably: the
/// documents in `currency` whose billed balance equals `amount` exactly first, each group by
/// earlier due date. The amount and currency never remove a document. Empty without a contact.
[[nodiscard]] std::vector<BusinessDocument> openDocuments(const Workspace& books, const std::optional<Uuid>& contact,
                                                          bool incoming, const Decimal& amount,
                                                          const CurrencyCode& currency);

} // namespace kelvo

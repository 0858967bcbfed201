#pragma once

#include <QString>

#include <vector>

#include "core/books/WorkspaceCore.h"
#include "core/records/Account.h"

namespace kelvo {

/// The page without a money account to reconcile: the asset accounts that look like a bank or
/// cash account but are not marked as one, and the progress bar's fill.
namespace ReconciliationEmpty {

/// One account that could be reconciled.
struct Candidate {
    Account account;
    QString title;
    QString subtitle;
    friend bool operator==(const Candidate&, const Candidate&) = default;
};
/// The asset accounts, not marked and not archived, whose group or name holds "cash" or "bank"
/// whatever the case, by code compared as text (stably); each with "Asset", its group and its
/// count of entries that are not void.
[[nodiscard]] std::vector<Candidate> candidates(const Workspace& books);

/// The share of a progress bar that is filled: the value held within 0 and 1.
[[nodiscard]] double filled(double value);

} // namespace ReconciliationEmpty
} // namespace kelvo

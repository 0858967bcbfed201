#pragma once

#include <QString>

#include <vector>

#include "app/views/banking/model/BankHoldings.h"

namespace kelvo {

/// The Banking page's first-run card: the asset accounts that look like bank or cash accounts
/// but are not marked as money accounts, each with what the card says about it.
namespace BankingEmpty {

/// One account offered for "Mark as bank".
struct Candidate {
    Uuid id;
    /// Code, " · " and name.
    QString title;
    /// "Asset", the group when there is one, and the entry count, joined by " · ".
    QString detail;
    friend bool operator==(const Candidate&, const Candidate&) = default;
};

/// The accounts offered: not money accounts, not archived, assets, whose group or name
/// (lower-cased) holds "cash" or "bank"; by code compared as text, stably. The entry count is
/// of the entries that are not void (drafts count).
[[nodiscard]] std::vector<Candidate> candidates(const BankingBooks& figures);

/// The account marked as a money account: only the bank flag changes.
[[nodiscard]] Account markedAsBank(Account account);

} // namespace BankingEmpty

} // namespace kelvo

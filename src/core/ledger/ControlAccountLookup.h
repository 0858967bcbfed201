#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/ledger/BooksView.h"

namespace kelvo {

/// Finds the accounts that carry a document's open balance (its receivable or payable account)
/// and the exchange gain and loss account.
///
/// Made once over a `BooksView` and asked many times: it indexes the accounts by id when made
/// and finds entries through `JournalIndex`, so a walk over every document costs one pass over
/// the books, and a single question costs O(accounts) however large the journal. It keeps a copy
/// of the view (references into the books) and pointers into their lists; it and the accounts
/// it gives must not outlive the books. A
/// missing account is a result (nullptr), not an error: the documents engine turns it into its
/// own "missing account" error, while the conversions of these books simply leave such a
/// document alone. `missingName` gives the name the error names.
class ControlAccountLookup {
public:
    /// Indexes `books`' entries (of entries sharing an id, the first counts) and accounts.
    explicit ControlAccountLookup(const BooksView& books);

    /// The receivable account (invoice) or payable account (bill) of `document`: for each of the
    /// document's own postings in turn, the account of its control line (the first line whose
    /// memo is the document number or begins with the number and " · ", else its first line)
    /// when that account is an asset (invoice) or a liability (bill); else the books' chosen account for the role when
    /// set, stored and not archived; else the account found by `byName`. nullptr when there is none.
    [[nodiscard]] const Account* controlAccount(const BusinessDocument& document) const;

    /// The first of `ids` that names a stored account of `type`, archived or not: of a
    /// document's `controlLineAccounts`, the control account they give. nullptr when none does.
    [[nodiscard]] const Account* firstOfType(const std::vector<Uuid>& ids, AccountType type) const;

    /// The chosen receivable account (type asset) or payable account (any other type) when set
    /// and naming an unarchived stored account; else, among the unarchived accounts of `type`,
    /// the first named "Accounts " + `name` ignoring letter case, else the first whose name
    /// contains `name` ignoring letter case. nullptr when there is none.
    [[nodiscard]] const Account* byName(AccountType type, std::string_view name) const;

    /// The exchange gain and loss account: the chosen exchange account when set and stored
    /// (archived or not), else the first account whose name contains "exchange" or "FX",
    /// ignoring letter case. nullptr when there is none.
    [[nodiscard]] const Account* fxAccount() const;

    /// The account name a "missing account" error names when `controlAccount(document)` finds
    /// none: "Accounts Receivable" for an invoice, "Accounts Payable" for a bill.
    [[nodiscard]] static std::string missingName(const BusinessDocument& document);
    /// The name the error names when `fxAccount()` finds none.
    [[nodiscard]] static std::string_view missingFxName() noexcept { return "Foreign Exchange Gain/Loss"; }

private:
    [[nodiscard]] const Account* stored(const std::optional<Uuid>& id) const;

    BooksView books_;
    std::unordered_map<Uuid, const Account*> accounts_;
};

/// The account of the control line of each of `document`'s own postings in `entries`, in the
/// order of `postedEntryIDs` (a posting not found, or without lines, left out): the control line
/// is the first line whose memo is the document number or begins with the number and " · ",
/// else the posting's first line. Reads no account, so it holds for any chart.
[[nodiscard]] std::vector<Uuid> controlLineAccounts(const RecordList<JournalEntry>& entries,
                                                    const BusinessDocument& document);

/// `ControlAccountLookup(books).controlAccount(document)`, for a single question. Walks the
/// books once; ask a `ControlAccountLookup` when asking for many documents.
[[nodiscard]] const Account* controlAccount(const BooksView& books, const BusinessDocument& document);

/// `ControlAccountLookup(books).fxAccount()`.
[[nodiscard]] const Account* fxAccount(const BooksView& books);

} // namespace kelvo

/*
 * Finds which job an account holds in the books, tells whether it may hold one, and names the job
 * in words. role() tests the jobs in a fixed order and returns the first match, so an account that
 * fits several reports only one. allows() looks at the account alone, without the books.
 */
#include "core/AccountRole.h"

#include "core/BooksView.h"
#include "core/ControlAccountLookup.h"
#include "core/Workspace.h"

namespace kelvo {

// A fragment without capital or full stop, since EditError sets it after "is" or "be" in its
// sentences.
std::string_view phrase(AccountRole role) noexcept {
    switch (role) {
    case AccountRole::receivable: return "the receivables account invoices post to";
    case AccountRole::payable: return "the payables account bills post to";
    case AccountRole::exchange: return "where exchange gains and losses are booked";
    case AccountRole::onlyBank: return "your only bank account";
    }
    return "";
}

bool allows(AccountRole role, const Account& account) noexcept {
    if (account.isArchived) return false;
    switch (role) {
    case AccountRole::receivable: return account.type == AccountType::asset && !account.isBank;
    case AccountRole::payable: return account.type == AccountType::liability && !account.isBank;
    case AccountRole::exchange: return account.type == AccountType::income || account.type == AccountType::expense;
    case AccountRole::onlyBank: return account.isBank && account.type == AccountType::asset;
    }
    return false;
}

std::optional<AccountRole> role(const Workspace& books, const Account& account) {
    // The lookups by name and the exchange account read the chart only; an empty journal keeps
    // the lookup from indexing the entries.
    const RecordList<JournalEntry> noEntries;
    const BooksView view{books.reporting, noEntries, books.documents, books.taxCodes, books.accounts,
                         books.controlAccounts.value_or(ControlAccounts{})};
    const ControlAccountLookup lookup(view);
    const auto is = [&](const Account* found) { return found != nullptr && found->id == account.id; };
    if (is(lookup.byName(AccountType::asset, "Receivable"))) return AccountRole::receivable;
    if (is(lookup.byName(AccountType::liability, "Payable"))) return AccountRole::payable;
    if (is(lookup.fxAccount())) return AccountRole::exchange;
    const Account* onlyBank = nullptr;
    int banks = 0;
    for (const Account& a : books.accounts) {
        // The same conditions as `onlyBank` in allows(); keep the two in step. An archived bank
        // account does not count, so one active and one archived still leave an only bank.
        if (a.isBank && !a.isArchived && a.type == AccountType::asset) {
            ++banks;
            onlyBank = &a;
        }
    }
    // The count is tested first: with no bank the pointer is null, and with two or more it is just
    // the last one found.
    if (banks == 1 && onlyBank->id == account.id) return AccountRole::onlyBank;
    return std::nullopt;
}

} // namespace kelvo

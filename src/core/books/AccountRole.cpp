/*
 * Finds which accounts other features depend on and supplies the wording about them. The
 * `AccountRoles` constructor searches the chart up front and keeps one optional id per role, so
 * `of` only compares ids; `accountRole` does both steps for a single question. `allows` is
 * independent of that search: it judges an account by its type and flags, not by who holds the
 * role now.
 */
#include "core/books/AccountRole.h"

#include "core/books/WorkspaceCore.h"
#include "core/ledger/BooksView.h"
#include "core/ledger/ControlAccountLookup.h"

namespace kelvo {

std::string_view rolePurpose(AccountRole role) noexcept {
    switch (role) {
    case AccountRole::receivable: return "the receivables account invoices post to";
    case AccountRole::payable: return "the payables account bills post to";
    case AccountRole::exchange: return "where exchange gains and losses are booked";
    case AccountRole::onlyBank: return "your only bank account";
    }
    // Reached only by a value outside the four cases, which gets an empty phrase.
    return {};
}

std::string_view roleHowToChange(AccountRole role) noexcept {
    return role == AccountRole::onlyBank ? "Add another bank account first."
                                         : "Choose another account for this job in its account form first.";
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

AccountRoles::AccountRoles(const Workspace& books) {
    // The lookups by choice and by name read only the chart: leaving the journal out of the
    // view keeps this O(accounts).
    const RecordList<JournalEntry> noEntries;
    const ControlAccountLookup lookup(BooksView{books.reporting, noEntries, books.documents, books.taxCodes,
                                                books.accounts, books.controlAccounts.value_or(ControlAccounts{})});
    const auto idOf = [](const Account* found) -> std::optional<Uuid> {
        return found != nullptr ? std::optional<Uuid>(found->id) : std::nullopt;
    };
    // Slot numbers must follow the order of `accountRoles`, because `of` turns a slot's index back
    // into a role.
    holders_[0] = idOf(lookup.byName(AccountType::asset, "Receivable"));
    holders_[1] = idOf(lookup.byName(AccountType::liability, "Payable"));
    holders_[2] = idOf(lookup.fxAccount());
    const Account* onlyBank = nullptr;
    std::size_t banks = 0;
    for (const Account& account : books.accounts) {
        if (account.isBank && account.type == AccountType::asset && !account.isArchived) {
            ++banks;
            onlyBank = &account;
        }
    }
    // With two unarchived asset banks `onlyBank` points at the later one, but `banks` is 2 and the
    // slot stays empty; with none the pointer is null and must not be read.
    if (banks == 1) holders_[3] = onlyBank->id;
}

std::optional<AccountRole> AccountRoles::of(const Uuid& accountID) const noexcept {
    for (std::size_t i = 0; i < holders_.size(); ++i) {
        // An empty slot equals no id, so a role without a holder never matches.
        if (holders_[i] == accountID) return accountRoles[i];
    }
    return std::nullopt;
}

std::optional<AccountRole> accountRole(const Workspace& books, const Uuid& accountID) {
    return AccountRoles(books).of(accountID);
}

} // namespace kelvo

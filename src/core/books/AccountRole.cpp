#include "core/books/AccountRole.h"

#include "core/ledger/BooksView.h"
#include "core/ledger/ControlAccountLookup.h"
#include "core/books/Workspace.h"

namespace kelvo {

std::optional<AccountRole> AccountRole::fromRawValue(std::string_view text) noexcept {
    for (AccountRole role : allCases()) {
        if (role.rawValue() == text) return role;
    }
    return std::nullopt;
}

std::string_view AccountRole::rawValue() const noexcept {
    switch (value_) {
    case receivable: return "receivable";
    case payable: return "payable";
    case exchange: return "exchange";
    case onlyBank: return "onlyBank";
    }
    return {};
}

std::string_view AccountRole::purpose() const noexcept {
    switch (value_) {
    case receivable: return "the receivables account invoices post to";
    case payable: return "the payables account bills post to";
    case exchange: return "where exchange gains and losses are booked";
    case onlyBank: return "your only bank account";
    }
    return {};
}

std::string_view AccountRole::howToChange() const noexcept {
    return value_ == onlyBank ? "Add another bank account first."
                              : "Choose another account for this job in its account form first.";
}

bool AccountRole::allows(const Account& account) const noexcept {
    if (account.isArchived) return false;
    switch (value_) {
    case receivable: return account.type == AccountType::asset && !account.isBank;
    case payable: return account.type == AccountType::liability && !account.isBank;
    case exchange: return account.type == AccountType::income || account.type == AccountType::expense;
    case onlyBank: return account.isBank && account.type == AccountType::asset;
    }
    return false;
}

std::string_view phrase(AccountRole role) noexcept { return role.purpose(); }

bool allows(AccountRole role, const Account& account) noexcept { return role.allows(account); }

std::optional<AccountRole> role(const Workspace& books, const Uuid& accountID) {
    // The lookups by choice and by name read only the chart: leaving the journal out of the
    // view keeps one question O(accounts), so a chart screen may ask for every account.
    const RecordList<JournalEntry> noEntries;
    const ControlAccountLookup lookup(BooksView{books.reporting, noEntries, books.documents, books.taxCodes,
                                                books.accounts, books.controlAccounts.value_or(ControlAccounts{})});
    const auto is = [&](const Account* found) { return found != nullptr && found->id == accountID; };
    if (is(lookup.byName(AccountType::asset, "Receivable"))) return AccountRole::receivable;
    if (is(lookup.byName(AccountType::liability, "Payable"))) return AccountRole::payable;
    if (is(lookup.fxAccount())) return AccountRole::exchange;
    const Account* onlyBank = nullptr;
    std::size_t banks = 0;
    for (const Account& account : books.accounts) {
        if (account.isBank && account.type == AccountType::asset && !account.isArchived) {
            ++banks;
            onlyBank = &account;
        }
    }
    if (banks == 1 && onlyBank->id == accountID) return AccountRole::onlyBank;
    return std::nullopt;
}

std::optional<AccountRole> role(const Workspace& books, const Account& account) { return role(books, account.id); }

} // namespace kelvo

/*
 * Compares receivable and payable control accounts with the documents still owed on them, and
 * chooses the accounts for those roles. Both public checks build one account lookup from a view of
 * the books, gather the control accounts in use for a document kind, and pass the accounts to be
 * checked to one shared routine. That routine walks the documents first, because the entry ids it
 * collects there decide which journal entries count as unlinked. Only choosing an account changes
 * the books.
 */
#include "core/chart/ControlChecks.h"

#include <algorithm>
#include <unordered_set>

#include "core/books/EditError.h"
#include "core/books/BooksStart.h"
#include "core/ledger/ControlAccountLookup.h"
#include "core/ledger/DocumentControlLines.h"
#include "core/ledger/Ledger.h"

namespace kelvo {

namespace {

/// The control account the documents engine finds for a kind by choice or name.
const Account* namedControlAccount(const ControlAccountLookup& lookup, DocumentKind kind) {
    return kind == DocumentKind::invoice ? lookup.byName(AccountType::asset, "Receivable")
                                         : lookup.byName(AccountType::liability, "Payable");
}

/// Adds `account` to `used` unless it is null or its id is listed in `used` or as `named`.
void addUsed(std::vector<const Account*>& used, const Account* account, const Account* named) {
    // The lambda dereferences `account`, so the null test must stay first in the condition below;
    // the short circuit keeps it from running on null.
    const auto same = [&](const Account* each) { return each->id == account->id; };
    if (account && !(named && same(named)) && std::none_of(used.begin(), used.end(), same)) used.push_back(account);
}

std::vector<Account> controlAccounts(const Workspace& books, const ControlAccountLookup& lookup, DocumentKind kind) {
    std::vector<Account> result;
    const Account* named = namedControlAccount(lookup, kind);
    // The named account goes in ahead of the sorted rest and is passed to `addUsed` as `named`, so
    // documents posting to it don't list it twice.
    if (named) result.push_back(*named);
    // A document whose control lines name no account of its kind's type falls back on the
    // named account, listed already.
    const AccountType wanted = kind == DocumentKind::invoice ? AccountType::asset : AccountType::liability;
    std::vector<const Account*> used;
    for (const auto& [lines, documents] : DocumentControlLines::of(books.documents, books.entries)->uses(kind)) {
        addUsed(used, lookup.firstOfType(lines, wanted), named);
    }
    const auto byCode = [](const Account* a, const Account* b) { return a->code < b->code; };
    std::sort(used.begin(), used.end(), byCode);
    // Sorting puts equal codes side by side, so comparing neighbours is enough to find any shared
    // code.
    if (std::adjacent_find(used.begin(), used.end(),
                           [](const Account* a, const Account* b) { return a->code == b->code; }) != used.end()) {
        // Accounts of one code keep the order the documents first use them in, which only a
        // walk over the documents tells.
        used.clear();
        for (const BusinessDocument& document : books.documents) {
            if (document.kind == kind && document.status != DocumentStatus::voided) {
                addUsed(used, lookup.controlAccount(document), named);
            }
        }
        // The sort must be stable to keep first-use order within a code: if the documents use B
        // (1100), then C (1050), then A (1100), the result is C, B, A.
        std::stable_sort(used.begin(), used.end(), byCode);
    }
    for (const Account* account : used) result.push_back(*account);
    return result;
}

bool contains(const std::vector<Account>& accounts, const Uuid& id) {
    return std::any_of(accounts.begin(), accounts.end(), [&](const Account& a) { return a.id == id; });
}

/// The check of `kind` over the non-empty list `accounts`.
ControlCheck check(const Workspace& books, const ControlAccountLookup& lookup, DocumentKind kind,
                   std::vector<Account> accounts, LocalDate asOf) {
    // Ids of the checked accounts, used both to pick the documents and to pick the entries.
    std::unordered_set<Uuid> ids;
    for (const Account& account : accounts) ids.insert(account.id);

    const std::vector<TaxCode> codes = books.taxCodes.toVector();
    const int scale = books.reporting.minorUnits();
    Decimal open;
    std::unordered_set<Uuid> linked;
    for (const BusinessDocument& document : books.documents) {
        // Links are collected before the filter below, from documents of either kind, any status
        // and any date. Moving this after the `continue` would report the entries of a voided
        // document, or of one of the other kind, as unlinked.
        for (const Uuid& id : document.postedEntryIDs()) linked.insert(id);
        for (const Payment& payment : document.payments) linked.insert(payment.entryID);
        if (document.kind != kind || document.status != DocumentStatus::issued || document.issueDate > asOf) continue;
        const Account* control = lookup.controlAccount(document);
        // When a single account is checked, documents that post to another control account of the
        // same kind are left out, so both sides of the comparison cover the same accounts.
        if (!control || !ids.contains(control->id)) continue;
        const Decimal due = document.balanceDue(codes, asOf);
        if (due.isZero()) continue;
        if (document.currency == books.reporting || document.rate <= Decimal(0)) {
            open += due;
        } else {
            // The rate counts document currency per unit of reporting currency, hence the
            // division: 110.00 due at 1.1 adds 100.00. Each document is rounded before summing, so
            // with two decimals two dues of 10.00 at rate 3 add 3.33 each, 6.66 in total, not
            // 6.67. Rates of zero or below take the branch above, which also avoids dividing by
            // zero.
            open += (due / document.rate).rounded(scale, RoundingMode::plain);
        }
    }

    // Entries dated before the start of the books are not listed as unlinked; the fixed date
    // serves when `booksStart` yields none.
    const LocalDate first = booksStart(books).value_or(LocalDate(1900, 1, 2));
    std::vector<JournalEntry> unlinked;
    for (const JournalEntry& entry : books.entries) {
        if (entry.status != EntryStatus::posted || entry.date < first || entry.date > asOf) continue;
        if (linked.contains(entry.id)) continue;
        // One line on a checked account is enough, and an entry with several such lines is still
        // listed once.
        const bool onAccounts = std::any_of(entry.lines.begin(), entry.lines.end(),
                                            [&](const JournalLine& line) { return ids.contains(line.accountID); });
        if (onAccounts) unlinked.push_back(entry);
    }

    // No start date is passed here, unlike the unlinked list above, which begins at `first`.
    const auto netDebits = ledgerOf(books).netDebits(std::nullopt, asOf);
    Decimal ledger;
    for (const Account& account : accounts) {
        const auto found = netDebits.find(account.id);
        // An account missing from the map adds nothing. The sign follows each account's own type,
        // applied before the amounts are summed.
        if (found != netDebits.end()) ledger += Ledger::naturalSign(account.type, found->second);
    }

    ControlCheck result;
    // `front()` needs a non-empty list and must be read before `accounts` is moved into the result
    // below.
    result.account = accounts.front();
    result.kind = kind;
    result.ledger = ledger;
    result.openDocuments = open;
    result.unlinked = std::move(unlinked);
    result.accounts = std::move(accounts);
    return result;
}

} // namespace

std::string ControlCheck::accountNames() const {
    if (accounts.empty()) return account.displayName();
    std::string names;
    for (const Account& each : accounts) {
        if (!names.empty()) names += " + ";
        names += each.displayName();
    }
    return names;
}

BooksView controlView(const Workspace& books) {
    return BooksView{books.reporting, books.entries,  books.documents,
                     books.taxCodes,  books.accounts, books.controlAccounts.value_or(ControlAccounts{})};
}

std::vector<Account> candidates(const Workspace& books, AccountRole role) {
    std::vector<Account> result;
    for (const Account& account : books.accounts) {
        if (allows(role, account)) result.push_back(account);
    }
    return result;
}

void setControlAccount(Workspace& books, AccountRole role, const Uuid& accountID) {
    const auto found =
        std::find_if(books.accounts.begin(), books.accounts.end(), [&](const Account& a) { return a.id == accountID; });
    // This test comes before the role check, so an unknown id returns quietly even for `onlyBank`.
    if (found == books.accounts.end()) return;
    if (role == AccountRole::onlyBank || !allows(role, *found)) throw EditError::notEligible(found->name, role);
    // Works on a copy that starts from the present choices, so setting one role keeps the others,
    // and the books change only at the final assignment.
    ControlAccounts chosen = books.controlAccounts.value_or(ControlAccounts{});
    switch (role) {
    case AccountRole::receivable: chosen.receivable = accountID; break;
    case AccountRole::payable: chosen.payable = accountID; break;
    case AccountRole::exchange: chosen.exchange = accountID; break;
    // Not reached, since `onlyBank` has already thrown above.
    case AccountRole::onlyBank: return;
    }
    books.controlAccounts = chosen;
}

std::vector<Account> controlAccounts(const Workspace& books, DocumentKind kind) {
    const ControlAccountLookup lookup(controlView(books));
    return controlAccounts(books, lookup, kind);
}

std::optional<ControlCheck> controlCheck(const Workspace& books, const Account& account, LocalDate asOf) {
    const ControlAccountLookup lookup(controlView(books));
    // Invoices are tried first, so an account listed for both kinds is checked against invoices.
    for (DocumentKind kind : {DocumentKind::invoice, DocumentKind::bill}) {
        if (contains(controlAccounts(books, lookup, kind), account.id)) {
            // The list holds just the account passed in, so the balance and the open documents
            // cover it alone, even when the kind has more control accounts.
            return check(books, lookup, kind, {account}, asOf);
        }
    }
    return std::nullopt;
}

std::optional<ControlCheck> controlCheck(const Workspace& books, DocumentKind kind, LocalDate asOf) {
    const ControlAccountLookup lookup(controlView(books));
    std::vector<Account> accounts = controlAccounts(books, lookup, kind);
    // `check` reads the first account, so an empty list has to stop here.
    if (accounts.empty()) return std::nullopt;
    return check(books, lookup, kind, std::move(accounts), asOf);
}

} // namespace kelvo

/*
 * Decides which account holds a document's open balance by asking three sources in turn: the lines
 * the document has already posted, the account chosen in the books, and last a match on account
 * names. The id index built by the constructor serves the first two; name matching walks the
 * accounts in stored order, so that order settles ties. `controlLineAccounts` needs no index of
 * accounts, because it reads entries only. The free functions build a lookup for one question and
 * drop it, and the pointer they return still points into the books.
 */
#include "core/ledger/ControlAccountLookup.h"

#include <algorithm>

#include "core/base/UnicodeText.h"
#include "core/ledger/JournalIndex.h"

namespace kelvo {

namespace {

/// Whether `memo` names the document numbered `number`: the number itself, or the number
/// followed by " · " and more text.
bool memoNamesDocument(const std::optional<std::string>& memo, const std::string& number) {
    if (!memo) return false;
    const std::string_view text = *memo;
    if (!text.starts_with(number)) return false;
    // What follows the number decides: for document "12", the memo "123" leaves "3" and is
    // refused, while "12" leaves nothing and matches. A bare prefix test would take one document's
    // line for another's.
    const std::string_view rest = text.substr(number.size());
    return rest.empty() || rest.starts_with(" \u00B7 ");
}

bool containsIgnoringCase(const std::string& name, std::string_view part) {
    return UnicodeText::lowercased(name).find(UnicodeText::lowercased(part)) != std::string::npos;
}

} // namespace

ControlAccountLookup::ControlAccountLookup(const BooksView& books) : books_(books) {
    accounts_.reserve(books.accounts.size());
    // `try_emplace` keeps the first account of a repeated id, and the stored pointers refer to the
    // books' own records, not to copies.
    for (const Account& account : books.accounts) accounts_.try_emplace(account.id, &account);
}

const Account* ControlAccountLookup::stored(const std::optional<Uuid>& id) const {
    if (!id) return nullptr;
    const auto found = accounts_.find(*id);
    return found == accounts_.end() ? nullptr : found->second;
}

const Account* ControlAccountLookup::controlAccount(const BusinessDocument& document) const {
    const bool invoice = document.kind == DocumentKind::invoice;
    const AccountType wanted = invoice ? AccountType::asset : AccountType::liability;
    // Posted lines come before the chosen account, so a later change of that choice does not move
    // a document away from the account its balance already sits on.
    if (const Account* account = firstOfType(controlLineAccounts(books_.entries, document), wanted)) return account;
    return byName(wanted, invoice ? "Receivable" : "Payable");
}

const Account* ControlAccountLookup::firstOfType(const std::vector<Uuid>& ids, AccountType type) const {
    for (const Uuid& id : ids) {
        const Account* account = stored(id);
        if (account && account->type == type) return account;
    }
    return nullptr;
}

const Account* ControlAccountLookup::byName(AccountType type, std::string_view name) const {
    const auto& chosen =
        type == AccountType::asset ? books_.controlAccounts.receivable : books_.controlAccounts.payable;
    if (const Account* account = stored(chosen); account && !account->isArchived) return account;
    const std::string exact = UnicodeText::lowercased("Accounts " + std::string(name));
    const Account* containing = nullptr;
    for (const Account& account : books_.accounts) {
        if (account.isArchived || account.type != type) continue;
        if (UnicodeText::lowercased(account.name) == exact) return &account;
        // Only remembered, not returned, since an exact name may still follow: with "Old
        // Receivable" stored before "Accounts Receivable", the second one wins.
        if (!containing && containsIgnoringCase(account.name, name)) containing = &account;
    }
    return containing;
}

const Account* ControlAccountLookup::fxAccount() const {
    if (const Account* account = stored(books_.controlAccounts.exchange)) return account;
    for (const Account& account : books_.accounts) {
        if (containsIgnoringCase(account.name, "exchange") || containsIgnoringCase(account.name, "FX")) {
            return &account;
        }
    }
    return nullptr;
}

std::vector<Uuid> controlLineAccounts(const RecordList<JournalEntry>& entries, const BusinessDocument& document) {
    std::vector<Uuid> accounts;
    for (const Uuid& entryID : document.postedEntryIDs()) {
        const JournalEntry* entry = JournalIndex::firstWithID(entries, entryID);
        // Skipping entries without lines is also what makes `lines.front()` below valid.
        if (!entry || entry->lines.empty()) continue;
        // The control line carries the document number; an entry without such a line (edited
        // by hand) is taken to open with it.
        const auto named = std::find_if(entry->lines.begin(), entry->lines.end(), [&](const JournalLine& line) {
            return memoNamesDocument(line.memo, document.number);
        });
        accounts.push_back(named != entry->lines.end() ? named->accountID : entry->lines.front().accountID);
    }
    return accounts;
}

std::string ControlAccountLookup::missingName(const BusinessDocument& document) {
    return document.kind == DocumentKind::invoice ? "Accounts Receivable" : "Accounts Payable";
}

const Account* controlAccount(const BooksView& books, const BusinessDocument& document) {
    return ControlAccountLookup(books).controlAccount(document);
}

const Account* fxAccount(const BooksView& books) { return ControlAccountLookup(books).fxAccount(); }

} // namespace kelvo

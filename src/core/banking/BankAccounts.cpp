/*
 * Tells bank, cash and card accounts apart, turns an account into one of them, and answers
 * questions about such accounts from the journal, the reconciliations and imported statement
 * lines. The kind is read back from an account's type and name, so applying a kind sets the type,
 * the bank flag and the group but records no kind. The functions keep no state and leave the
 * workspace unchanged; they scan what they are given and mostly return copies.
 */
#include "core/banking/BankAccounts.h"

#include <algorithm>
#include <map>
#include <span>

#include "core/base/UnicodeText.h"
#include "core/books/WorkspaceCore.h"
#include "core/chart/AccountGroups.h"
#include "core/ledger/EntriesByDate.h"
#include "core/ledger/Ledger.h"
#include "core/records/Reconciliation.h"

namespace kelvo {

namespace {

bool hasLineOn(const JournalEntry& entry, const Uuid& accountID) {
    for (const JournalLine& line : entry.lines) {
        if (line.accountID == accountID) return true;
    }
    return false;
}

// `moneyAccountKind()` relies on this mapping: it reads a liability back as a card.
AccountType typeFor(MoneyAccountKind kind) {
    return kind == MoneyAccountKind::card ? AccountType::liability : AccountType::asset;
}

} // namespace

std::string_view moneyAccountKindTitle(MoneyAccountKind kind) noexcept {
    switch (kind) {
    case MoneyAccountKind::bank: return "Bank";
    case MoneyAccountKind::cash: return "Cash";
    case MoneyAccountKind::card: return "Card";
    }
    // Reached only by a value that matches no enumerator, which is then titled as a bank.
    return "Bank";
}

std::string_view symbol(MoneyAccountKind kind) noexcept {
    switch (kind) {
    case MoneyAccountKind::bank: return "building.columns";
    case MoneyAccountKind::cash: return "banknote";
    case MoneyAccountKind::card: return "creditcard";
    }
    return "building.columns";
}

std::string_view defaultGroupName(MoneyAccountKind kind) noexcept {
    return kind == MoneyAccountKind::card ? creditCardsGroupName : cashAndBankGroupName;
}

MoneyAccountKind moneyAccountKind(const Account& account) {
    // The type alone settles a card, so a liability named "Cash advance" is still one.
    if (account.type == AccountType::liability) return MoneyAccountKind::card;
    // The words the starter cash account is named with in each language the program speaks,
    // and the banks' words that outweigh them ("Sparkasse", "Caixa Econômica" and "Caisse de la
    // Banque" are banks).
    static constexpr std::string_view cashWords[] = {"cash",  "petty",   "kas ", "kasse", "caisse", "efectivo",
                                                     "caixa", "bargeld", "現金", "现金",  "نقد"};
    static constexpr std::string_view bankWords[] = {"bank",        "banque", "banco", "sparkasse", "caixa econ",
                                                     "caixa geral", "銀行",   "银行",  "بنك",       "مصرف"};
    // The word lists are in lower case and are matched anywhere in the name, so the name has to be
    // lowercased first.
    const std::string name = UnicodeText::lowercased(account.name);
    const auto holdsAny = [&name](std::span<const std::string_view> words) {
        return std::any_of(words.begin(), words.end(),
                           [&name](std::string_view word) { return name.find(word) != std::string::npos; });
    };
    // "Petty Cash" is cash, while "Cash at Bank" is a bank because the bank word wins. "Sparkasse"
    // contains "kasse" but is in the bank list too. A name with none of the words is a bank.
    return holdsAny(cashWords) && !holdsAny(bankWords) ? MoneyAccountKind::cash : MoneyAccountKind::bank;
}

std::vector<CurrencyCode> heldCurrencies(const Account& account, const CurrencyCode& reporting) {
    // The result holds at least one currency either way, so callers such as
    // `statementBalanceCheck()` may take its front.
    return account.currencies.empty() ? std::vector<CurrencyCode>{reporting} : account.currencies;
}

// Works on its own copy of the account and only reads the books. The group is settled in a fixed
// order: the account's own, then that of the first unarchived bank account of the same type that
// has one, then an existing group found for the default name, and last the default name itself.
Account applied(MoneyAccountKind kind, Account account, const Workspace& books) {
    const AccountType type = typeFor(kind);
    // The old type has to be compared before it is overwritten. An asset account turned into a
    // card loses its group here, so the search below finds one that goes with liabilities.
    if (account.type != type) account.group.reset();
    account.type = type;
    account.isBank = true;
    if (account.group) return account;
    for (const Account& other : books.accounts) {
        // The id test keeps the account from taking its group from its own stored version in the
        // books.
        if (other.isBank && other.type == type && other.id != account.id && !other.isArchived && other.group) {
            account.group = other.group;
            return account;
        }
    }
    if (auto existing = existingGroup(books, defaultGroupName(kind), type)) {
        account.group = std::move(existing);
        return account;
    }
    account.group = std::string(defaultGroupName(kind));
    return account;
}

// Offers unarchived asset accounts that are not yet marked as bank accounts but mention cash or
// bank in their group or name, ordered by code. The pointers lead into `books.accounts` and hold
// only while that vector is left unchanged.
std::vector<const Account*> markableMoneyAccounts(const Workspace& books) {
    const auto mentionsMoney = [](const std::string& text) {
        std::string lower = text;
        // Lowers only the ASCII letters, independent of the locale, and leaves the bytes of other
        // UTF-8 characters as they are.
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
        return lower.find("cash") != std::string::npos || lower.find("bank") != std::string::npos;
    };
    std::vector<const Account*> offered;
    for (const Account& account : books.accounts) {
        if (account.isBank || account.isArchived || account.type != AccountType::asset) continue;
        if (mentionsMoney(account.group.value_or(std::string())) || mentionsMoney(account.name))
            offered.push_back(&account);
    }
    std::stable_sort(offered.begin(), offered.end(), [](const Account* a, const Account* b) { return a->code < b->code; });
    return offered;
}

std::optional<LocalDate> reconciledThrough(const Workspace& books, const Uuid& accountID) {
    std::optional<LocalDate> latest;
    for (const Reconciliation& reconciliation : books.reconciliations) {
        // An unfinished reconciliation is passed over however late its statement is. The answer is
        // the latest statement date, not the latest completion date.
        if (reconciliation.accountID != accountID || !reconciliation.completedOn) continue;
        if (!latest || reconciliation.statementDate > *latest) latest = reconciliation.statementDate;
    }
    return latest;
}

// Groups the account's imported entries by their source text and returns the group that reaches
// the latest entry date. Recency is thus judged by the entries' dates, not by when the import took
// place.
std::optional<StatementImportFacts> lastImport(const Workspace& books, const Uuid& accountID) {
    std::map<std::string, StatementImportFacts> files;
    for (const JournalEntry& entry : books.entries) {
        if (entry.status == EntryStatus::void_ || entry.source.kind() != EntrySource::Kind::imported ||
            !hasLineOn(entry, accountID)) {
            continue;
        }
        // A new group starts at zero rows because the increment below counts the current entry
        // whether or not its group was just added.
        const auto [found, added] =
            files.try_emplace(entry.source.text(), StatementImportFacts{entry.source.text(), entry.date, 0});
        StatementImportFacts& facts = found->second;
        if (entry.date > facts.through) facts.through = entry.date;
        ++facts.rows;
    }
    const StatementImportFacts* best = nullptr;
    // Files in ascending name order, so on equal dates the later (greater) name wins.
    for (const auto& [file, facts] : files) {
        if (best == nullptr || facts.through >= best->through) best = &facts;
    }
    if (best == nullptr) return std::nullopt;
    return *best;
}

std::optional<LocalDate> lastEntryDate(const Workspace& books, const Uuid& accountID) {
    std::optional<LocalDate> latest;
    for (const JournalEntry& entry : books.entries) {
        // Only posted entries count here, whereas `lastImport()` leaves out just the void ones.
        if (entry.status != EntryStatus::posted || !hasLineOn(entry, accountID)) continue;
        if (!latest || entry.date > *latest) latest = entry.date;
    }
    return latest;
}

// Needs two passes over the entries. The first finds the latest day on which the card was debited,
// and the second adds up the charges after that day; in a single pass, a debit found later would
// invalidate amounts already added.
CardSpending cardSpending(const Workspace& books, const Uuid& cardID, LocalDate asOf) {
    auto counts = [&](const JournalEntry& entry) { return entry.status == EntryStatus::posted && entry.date <= asOf; };
    CardSpending result;
    for (const JournalEntry& entry : books.entries) {
        if (!counts(entry)) continue;
        for (const JournalLine& line : entry.lines) {
            if (line.accountID == cardID && line.debit > Decimal(0) && (!result.since || entry.date > *result.since)) {
                result.since = entry.date;
            }
        }
    }
    const int scale = books.reporting.minorUnits();
    for (const JournalEntry& entry : books.entries) {
        // Entries on the day of the last debit are left out, whatever their stored order. Without
        // such a debit, the posted entries up to `asOf` are all considered.
        if (!counts(entry) || (result.since && entry.date <= *result.since)) continue;
        bool charges = false;
        Decimal value;
        for (const JournalLine& line : entry.lines) {
            if (line.accountID != cardID) continue;
            charges = charges || line.credit > Decimal(0);
            // The reporting amount is positive for debits, so subtracting it makes a charge
            // positive. Charges of 30 and 45 in two entries give an amount of 75 and a count of 2.
            value -= line.reportingAmount(scale);
        }
        if (!charges) continue;
        ++result.entries;
        result.amount += value;
    }
    return result;
}

std::optional<JournalEntry> revaluationEntry(const Workspace& books, const Uuid& accountID, LocalDate month) {
    // The month's entries by date, stored order within a day, from the table the readers of
    // this state of the journal share; it holds them while they are read.
    const std::shared_ptr<const EntriesByDate> byDate = EntriesByDate::of(books.entries);
    const JournalEntry* latest = nullptr;
    for (const JournalEntry* entry : byDate->between(month.startOfMonth(), month.endOfMonth())) {
        // Asks for a strictly later date, so of two matching entries on one day the first in the
        // table stays.
        if (entry->status != EntryStatus::posted || (latest != nullptr && entry->date <= latest->date)) continue;
        for (const JournalLine& line : entry->lines) {
            if (line.accountID == accountID && line.valueAdjustment) {
                latest = entry;
                break;
            }
        }
    }
    if (latest == nullptr) return std::nullopt;
    return *latest;
}

// Puts the statement's closing balance beside the books' balance for the same day and leaves the
// comparison to the caller. There is no result when the account is unknown or when no line carries
// a balance.
std::optional<StatementBalanceCheck> statementBalanceCheck(const Workspace& books, std::span<const BankLine> lines,
                                                           const Uuid& bankAccountID) {
    const Account* account = nullptr;
    for (const Account& candidate : books.accounts) {
        if (candidate.id == bankAccountID) {
            account = &candidate;
            break;
        }
    }
    if (account == nullptr) return std::nullopt;
    const BankLine* closing = nullptr;
    for (const BankLine& line : lines) {
        if (!line.balance) continue;
        // The latest date wins and, within a day, the highest row, so the lines may come in any
        // order. If row 3 has no balance, row 2 of the same day closes the statement.
        if (closing == nullptr || line.date > closing->date ||
            (line.date == closing->date && line.row > closing->row)) {
            closing = &line;
        }
    }
    if (closing == nullptr) return std::nullopt;
    // An account that holds several currencies is checked in its first one only.
    const CurrencyCode currency = heldCurrencies(*account, books.reporting).front();
    const Money inBooks = ledgerOf(books).nativeBalance(*account, currency, closing->date);
    return StatementBalanceCheck{closing->date, *closing->balance, inBooks.amount};
}

} // namespace kelvo

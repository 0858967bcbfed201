/*
 * Turns an account into an editable form and the form back into an account the books can store.
 * start fills the form, changeType keeps its type, group, kind and code consistent, and cleaned
 * derives the stored values. hasChanges and applied both clean the form as it is and the form as
 * it opened, then compare the two, so tidying alone never counts as an edit. The functions read
 * the books passed to them without altering them; writing the result is left to the caller.
 */
#include "app/views/chart/model/AccountForm.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <unordered_set>

#include "app/l10n/ListText.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/FigureText.h"
#include "core/banking/BankAccounts.h"
#include "core/base/UnicodeText.h"
#include "core/books/WorkspaceCore.h"
#include "core/chart/AccountGroups.h"

namespace kelvo::AccountForm {

namespace {

constexpr std::array<Money, 3> assetKinds{Money::none, Money::bank, Money::cash};
constexpr std::array<Money, 2> liabilityKinds{Money::none, Money::card};

// The number nextCode counts from when no peer has a numeric code. The suggestion is the next ten
// above it, so the first asset gets 1010, not 1000.
std::int64_t base(AccountType type) {
    switch (type) {
    case AccountType::asset: return 1000;
    case AccountType::liability: return 2000;
    case AccountType::equity: return 3000;
    case AccountType::income: return 4000;
    case AccountType::expense: return 6000;
    }
    return 1000;
}

// A code read as a whole decimal integer: an optional sign, then ASCII digits that fit 64 bits.
std::optional<std::int64_t> number(const std::string& code) {
    std::string_view text = code;
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // The digits are read unsigned because the lowest 64-bit value has a magnitude one above the
    // highest positive one. That case is returned directly below, since its magnitude can't be
    // held as a signed number to be negated.
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    constexpr auto max = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (negative) {
        if (magnitude > max + 1) return std::nullopt;
        return magnitude == max + 1 ? std::numeric_limits<std::int64_t>::min() : -static_cast<std::int64_t>(magnitude);
    }
    if (magnitude > max) return std::nullopt;
    return static_cast<std::int64_t>(magnitude);
}

// The bank flag decides first: an account without it has no money kind, whatever moneyAccountKind
// would answer.
Money moneyOf(const Account& account) {
    if (!account.isBank) return Money::none;
    switch (moneyAccountKind(account)) {
    case MoneyAccountKind::bank: return Money::bank;
    case MoneyAccountKind::cash: return Money::cash;
    case MoneyAccountKind::card: return Money::card;
    }
    return Money::bank;
}

} // namespace

std::span<const Money> allowedKinds(AccountType type) {
    switch (type) {
    case AccountType::asset: return assetKinds;
    case AccountType::liability: return liabilityKinds;
    default: return {};
    }
}

// For equity, income and expense the list is empty, so even none is not allowed here. changeType
// then sets none again, which changes nothing.
bool allows(AccountType type, Money money) {
    const std::span<const Money> kinds = allowedKinds(type);
    return std::find(kinds.begin(), kinds.end(), money) != kinds.end();
}

QString title(Money money) {
    switch (money) {
    case Money::none: return tr("No");
    case Money::bank: return trc("Bank", "kind");
    case Money::cash: return trc("Cash", "kind");
    case Money::card: return trc("Card", "kind");
    }
    return {};
}

Form start(const std::optional<Account>& account, const CurrencyCode& reporting, AccountType type,
           const std::optional<std::string>& group, bool isBank) {
    Form form;
    form.original = account;
    if (account) {
        form.account = *account;
    } else {
        form.account.id = Uuid::random();
        // The bank flag wins over the type asked for, so a new bank account starts as an asset.
        form.account.type = isBank ? AccountType::asset : type;
        form.account.group = group;
        form.account.isBank = isBank;
        form.account.currencies = {reporting};
        form.presetGroup = group;
    }
    form.money = moneyOf(form.account);
    form.newCurrency = reporting;
    return form;
}

std::optional<std::string> nextCode(AccountType type, const std::optional<std::string>& group, const Workspace& books) {
    // Codes in use are gathered from every account, while only peers raise the largest number. A
    // code held by another type or group must still block a candidate.
    std::unordered_set<std::string> used;
    std::optional<std::int64_t> largest;
    for (const Account& account : books.accounts) {
        used.insert(account.code);
        if (account.type != type || (group && account.group != group)) continue;
        if (const std::optional<std::int64_t> value = number(account.code)) largest = std::max(largest.value_or(*value), *value);
    }
    const std::int64_t top = largest.value_or(base(type));
    // The next multiple of ten above `top`, the quotient truncated toward zero; checked, as a
    // code near the 64-bit limit leaves no room for one.
    std::int64_t candidate = 0;
    // With a top of 1055 this gives 105 + 1 = 106, then 1060. A top already on a ten moves on too:
    // 1060 gives 1070.
    if (__builtin_add_overflow(top / 10, 1, &candidate) || __builtin_mul_overflow(candidate, 10, &candidate))
        return std::nullopt;
    // Past a taken ten the search goes up by one, so 1060 in use leads to 1061. It ends because
    // the set of used codes is finite, or at the overflow check.
    while (used.contains(std::to_string(candidate))) {
        if (__builtin_add_overflow(candidate, 1, &candidate)) return std::nullopt;
    }
    return std::to_string(candidate);
}

// The order matters: the group is tested against the new type, and the code is then proposed
// within whatever group is left. Choosing the type already set returns early, so it doesn't
// replace a code typed by hand.
void changeType(Form& form, AccountType type, const Workspace& books) {
    if (form.account.type == type) return;
    form.account.type = type;
    if (form.account.group && !existingGroup(books, *form.account.group, type)) form.account.group.reset();
    if (!allows(type, form.money)) form.money = Money::none;
    // Existing accounts keep their code. When nextCode finds none, both strings become empty, and
    // canSave refuses the form until a code is typed.
    if (!form.original) form.account.code = form.proposedCode = nextCode(type, form.account.group, books).value_or(std::string());
}

Account cleaned(const Form& form, const Workspace& books) {
    Account account = form.account;
    account.code = std::string(UnicodeText::trimmingBlanks(account.code));
    account.name = std::string(UnicodeText::trimmingWhitespace(account.name));
    // The kind is checked against the type again, so a form whose two fields disagree can't store
    // a bank flag on, say, an expense account.
    account.isBank = form.money != Money::none && allows(account.type, form.money);
    if (account.group) {
        const std::string group = cleanGroupName(*account.group);
        if (group.empty()) {
            account.group.reset();
        } else {
            // A match in the books replaces the typed spelling, so one group doesn't split into
            // two. A name without a match is kept as a new group.
            account.group = existingGroup(books, group, account.type).value_or(group);
        }
    }
    return account;
}

namespace {

// The form as the edited account opened, cleaned as a save would write it.
Account openedAccount(const Form& form, const Workspace& books) {
    // With an original present, start copies it and ignores the type, group and bank arguments.
    // The currency reaches only newCurrency, which cleaned doesn't read.
    return cleaned(start(form.original, form.newCurrency, form.account.type, std::nullopt, false), books);
}

} // namespace

bool hasChanges(const Form& form, const Workspace& books) {
    if (!form.original) return true;
    return cleaned(form, books) != openedAccount(form, books);
}

// Merges three states: the account as opened, as edited and as stored now. If the form renames an
// account whose code was changed in the books meanwhile, both changes are kept; if both sides
// changed the same field, the form wins.
std::optional<Account> applied(const Form& form, const Workspace& books) {
    const Account edited = cleaned(form, books);
    if (!form.original) return edited;
    const auto current = std::find_if(books.accounts.begin(), books.accounts.end(),
                                      [&](const Account& account) { return account.id == form.original->id; });
    if (current == books.accounts.end()) return std::nullopt;
    const Account opened = openedAccount(form, books);
    Account account = *current;
    // Compares and copies one field through a member pointer. Fields without a take call below
    // keep the value in the books, so a new editable field needs its own call to be saved.
    const auto take = [&](auto Account::*field) {
        if (edited.*field != opened.*field) account.*field = edited.*field;
    };
    take(&Account::code);
    take(&Account::name);
    take(&Account::type);
    take(&Account::group);
    take(&Account::isBank);
    take(&Account::currencies);
    take(&Account::isArchived);
    return account;
}

int entryCount(const Workspace& books, const Uuid& accountID) {
    int count = 0;
    for (const JournalEntry& entry : books.entries) {
        if (entry.status == EntryStatus::void_) continue;
        // Stops at the first matching line, so an entry with two lines on the account adds one.
        if (std::any_of(entry.lines.begin(), entry.lines.end(),
                        [&](const JournalLine& line) { return line.accountID == accountID; }))
            ++count;
    }
    return count;
}

// A new account returns the defaults: no role, no entries and nothing locked.
Standing standing(const Form& form, const Workspace& books) {
    Standing result;
    if (!form.original) return result;
    result.role = accountRole(books, form.original->id);
    result.entries = entryCount(books, form.original->id);
    result.typeLocked = result.role && *result.role != AccountRole::exchange;
    // Tests the account as opened, not the kind now chosen, so changing the form can't lift the
    // lock. An account opened without the bank flag is not locked, even with entries.
    result.kindLocked = form.original->isBank && result.entries > 0;
    return result;
}

// Trims both fields the way cleaned does, so text accepted here can't become empty when saved.
bool canSave(const Form& form) {
    return !UnicodeText::trimmingWhitespace(form.account.name).empty() &&
           !UnicodeText::trimmingBlanks(form.account.code).empty();
}

QString deleteNote(int entries, const QString& balance) {
    if (entries == 0) return tr("No entries use this account yet, so it can be deleted.");
    // The editor's own Archived box stands above the note: it is the way the note points to.
    return trn("%ld entries use this account (balance %@), so it can’t be deleted. Archive it instead: its history "
               "stays in your reports.",
               "1 entry uses this account (balance %2$@), so it can’t be deleted. Archive it instead: its history stays "
               "in your reports.",
               entries, balance);
}

QString heldNote(const std::vector<std::pair<CurrencyCode, Decimal>>& held) {
    QStringList phrases;
    // The code isolated, so an Arabic phrase does not start the note in a left-to-right run.
    for (const auto& [code, balance] : held)
        phrases << tr("%@ holds %@", BidiText::leftToRight(QString::fromStdString(code.rawValue())),
                      FigureText::money(balance, code));
    return tr("%@, so it stays.", ListText::joined(phrases));
}

} // namespace kelvo::AccountForm

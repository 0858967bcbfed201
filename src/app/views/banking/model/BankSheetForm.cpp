/*
 * Holds the rules of the sheet that adds or edits a money account, as functions that take the
 * state and return a result. `opened` builds the form; `picked`, `withCurrency` and
 * `withoutCurrency` take it by value and return the changed one, so the caller must keep what they
 * return. `facts` reads the books for the account being edited, and the hints and button rules
 * work from that result alone, so it has to be computed again when the books or the form change.
 * `canSave` tells whether the form is complete, and `prepared` then makes the account to store.
 */
#include "app/views/banking/model/BankSheetForm.h"

#include <QStringList>

#include <algorithm>
#include <charconv>
#include <limits>
#include <unordered_set>

#include "app/l10n/ListText.h"
#include "app/l10n/Tr.h"
#include "app/views/banking/model/BankingText.h"
#include "core/chart/AccountGroups.h"

namespace kelvo::BankSheetForm {

namespace {

// A code that reads as a 64-bit whole number: an optional sign and ASCII digits only.
std::optional<std::int64_t> wholeNumber(const std::string& code) {
    std::string_view text = code;
    if (text.empty()) return std::nullopt;
    bool negative = false;
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Refuses a lone sign, a second sign and codes such as "1020A" before any number is parsed.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // Digits that pass the check can still be too many for 64 bits; `from_chars` reports that as
    // an error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    constexpr std::uint64_t limit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    // The negative range reaches one further than the positive. The magnitude of the smallest
    // value, `limit + 1`, does not fit the signed type, so that value is returned directly instead
    // of being negated.
    if (negative) {
        if (magnitude > limit + 1) return std::nullopt;
        return magnitude == limit + 1 ? std::numeric_limits<std::int64_t>::min() : -static_cast<std::int64_t>(magnitude);
    }
    if (magnitude > limit) return std::nullopt;
    return static_cast<std::int64_t>(magnitude);
}

// `isSpace` also holds for line feed, carriage return and the Unicode line and paragraph
// separators, so these are excluded by hand.
bool isBlank(QChar c) { return c.isSpace() && c != u'\n' && c != u'\r' && c != QChar(0x2028) && c != QChar(0x2029); }

// The text without white space (blanks and tabs, not line breaks) at either end.
std::string trimmedBlanks(const std::string& text) {
    // Works on UTF-16 so that a space outside ASCII, such as a no-break space, is seen as one
    // character and not as separate UTF-8 bytes.
    const QString value = QString::fromStdString(text);
    qsizetype from = 0;
    qsizetype to = value.size();
    while (from < to && isBlank(value[from])) ++from;
    while (to > from && isBlank(value[to - 1])) --to;
    return value.mid(from, to - from).toStdString();
}

// Unlike `trimmedBlanks`, this removes line breaks at the ends as well.
std::string trimmedAll(const std::string& text) { return QString::fromStdString(text).trimmed().toStdString(); }

} // namespace

std::optional<std::string> nextCode(MoneyAccountKind kind, const Workspace& books) {
    const AccountType type = kind == MoneyAccountKind::card ? AccountType::liability : AccountType::asset;
    std::unordered_set<std::string> taken;
    std::optional<std::int64_t> largest;
    for (const Account& account : books.accounts) {
        // Every account's code is recorded before the filter, because a proposed code must not
        // clash with an account of another type either.
        taken.insert(account.code);
        if (!account.isBank || account.type != type) continue;
        if (const std::optional<std::int64_t> number = wholeNumber(account.code))
            largest = largest ? std::max(*largest, *number) : *number;
    }
    // With money accounts 1000 and 1010 the candidate is 1020, or 1021 if another account already
    // has 1020. Without any numeric code the first proposals are 1010 for bank and cash and 2200
    // for cards.
    std::int64_t candidate = largest.value_or(kind == MoneyAccountKind::card ? 2190 : 1000);
    // Checked before adding, since signed overflow is undefined; the loop below guards its own
    // step for the same reason.
    if (candidate > std::numeric_limits<std::int64_t>::max() - 10) return std::nullopt;
    candidate += 10;
    while (taken.contains(std::to_string(candidate))) {
        if (candidate == std::numeric_limits<std::int64_t>::max()) return std::nullopt;
        ++candidate;
    }
    return std::to_string(candidate);
}

Form opened(const std::optional<Account>& account, const Workspace& books) {
    Form form;
    form.original = account;
    if (account) {
        form.account = *account;
    } else {
        Account fresh;
        fresh.id = Uuid::random();
        // When no code is free the field starts empty, and `canSave` refuses the form until one is
        // typed.
        fresh.code = nextCode(MoneyAccountKind::bank, books).value_or(std::string());
        fresh.type = AccountType::asset;
        fresh.currencies = {books.reporting};
        form.account = applied(MoneyAccountKind::bank, std::move(fresh), books);
    }
    // Read back from the finished account, so the form's kind agrees with the account for new and
    // existing ones alike.
    form.kind = moneyAccountKind(form.account);
    form.newCurrency = books.reporting;
    return form;
}

Form picked(Form form, MoneyAccountKind kind, const Workspace& books) {
    std::optional<std::string> automatic;
    // Must run before `form.kind` changes, as it works out again what was proposed for the old
    // kind. A code still equal to 1020 may become 2200 for a card, while a typed 1055 stays. An
    // existing account has no proposal, so its code is never replaced.
    if (!form.original) automatic = nextCode(form.kind, books);
    form.kind = kind;
    form.account = applied(kind, std::move(form.account), books);
    if (automatic && form.account.code == *automatic) form.account.code = nextCode(kind, books).value_or(form.account.code);
    return form;
}

Form withCurrency(Form form, const CurrencyCode& currency) {
    // Remembered even when the currency is already listed and nothing is appended.
    form.newCurrency = currency;
    auto& list = form.account.currencies;
    if (std::find(list.begin(), list.end(), currency) == list.end()) list.push_back(currency);
    return form;
}

Form withoutCurrency(Form form, const CurrencyCode& currency) {
    auto& list = form.account.currencies;
    // Does not check balances or whether a currency remains; `canRemove` answers that beforehand.
    list.erase(std::remove(list.begin(), list.end(), currency), list.end());
    return form;
}

bool canSave(const Form& form) {
    return !trimmedBlanks(form.account.code).empty() && !trimmedBlanks(form.account.name).empty() &&
           !form.account.currencies.empty();
}

Account prepared(const Form& form, const Workspace& books) {
    // Comes first because the group lookup below uses the type that belongs to the kind.
    Account account = applied(form.kind, form.account, books);
    account.code = trimmedBlanks(account.code);
    account.name = trimmedAll(account.name);
    if (account.group) {
        const std::string cleaned = cleanGroupName(*account.group);
        if (cleaned.empty()) {
            account.group.reset();
        } else {
            account.group = existingGroup(books, cleaned, account.type).value_or(cleaned);
        }
    }
    return account;
}

Facts facts(const Form& form, const BankingBooks& figures) {
    Facts result;
    // Set before the early return, so a new account also has a balance text.
    result.balance = BankingText::money(Decimal(), figures.reporting());
    if (!form.original) return result;
    const Account& original = *form.original;
    result.entries = figures.liveEntryCount(original.id);
    result.role = accountRole(figures.books(), original.id);
    // Entries lock the kind, and so does a role, except the exchange role.
    result.kindLocked = result.entries > 0 || (result.role && *result.role != AccountRole::exchange);
    std::vector<CurrencyCode> seen;
    for (const CurrencyCode& currency : form.account.currencies) {
        if (std::find(seen.begin(), seen.end(), currency) != seen.end()) continue;
        seen.push_back(currency);
        // The balance is that of the stored account, but the currencies are those of the edited
        // list, so one already removed from the form is not reported. `seen` keeps a currency
        // listed twice from appearing twice.
        const Decimal balance = figures.nativeBalance(original, currency);
        if (!balance.isZero()) result.held.emplace_back(currency, BankingText::money(balance, currency));
    }
    result.balance = BankingText::money(figures.value(original).magnitude(), figures.reporting());
    return result;
}

QString kindHint(const Form& form, const Facts& facts) {
    if (!facts.kindLocked)
        return tr("Bank and cash are assets in Cash and bank. A card is a liability in Credit cards, shown as owed.");
    const QString kind = BankingText::kindTitle(form.kind);
    // The singular text leaves out the number, yet the count is still the first argument, so the
    // kind is addressed by position as `%2$@`.
    return trn("%ld entries use it, so the kind stays %@.",
               "1 entry uses it, so the kind stays %2$@.", facts.entries, kind);
}

bool canRemove(const Form& form, const Facts& facts, const CurrencyCode& currency) {
    const bool held = std::any_of(facts.held.begin(), facts.held.end(), [&](const auto& h) { return h.first == currency; });
    // The last currency stays because `canSave` needs at least one. With EUR and USD listed and a
    // balance only in EUR, USD can go and EUR can't.
    return !held && form.account.currencies.size() > 1;
}

QString currencyNote(const Form& form, const Facts& facts) {
    if (form.original && !facts.held.empty()) {
        QStringList parts;
        for (const auto& [currency, balance] : facts.held) parts.push_back(tr("%@ holds %@", currency.rawValue(), balance));
        return tr("Removing a currency it still holds isn’t possible (%@).", ListText::joined(parts));
    }
    return tr("A multi-currency wallet (Wise, Revolut) can hold several.");
}

std::optional<QString> entriesNotice(const Form& form, const Facts& facts) {
    // Where this notice appears, `canArchive` is true and `canDelete` is false, so its advice
    // matches the buttons. Changing one of the three conditions means checking the others.
    if (!form.original || facts.role || facts.entries <= 0) return std::nullopt;
    return trn("%ld entries use this account (balance %@), so it can’t be deleted. Archive it instead: its history "
               "stays in your reports.",
               "1 entry uses this account (balance %2$@), so it can’t be deleted. Archive it instead: its history stays "
               "in your reports.",
               facts.entries, facts.balance);
}

bool canArchive(const Form& form, const Facts& facts) { return form.original && !facts.role; }

bool canDelete(const Form& form, const Facts& facts) { return form.original && facts.entries == 0 && !facts.role; }

} // namespace kelvo::BankSheetForm

/*
 * Turns a journal entry, or nothing, into the ids and texts an entry form holds, and keeps those
 * fields consistent while the user changes them. The form is filled once from the books, which are
 * only read here. After that the set handlers return at once when the value is unchanged, so a
 * typed rate survives choosing the same currency again. A new bank account runs through
 * fitCurrency into setCurrency, which brings the rate and sometimes the destination currency
 * along. Switching to or from the journal form builds an entry from the current fields and reads
 * it back.
 */
#include "app/views/entry/model/EntryEditor.h"

#include <QString>

#include <algorithm>

#include "app/views/entry/model/EntryBooks.h"
#include "app/views/entry/model/EntryDraft.h"
#include "app/views/entry/model/MoneyForm.h"
#include "core/books/WorkspaceCore.h"
#include "core/money/Format.h"
#include "core/money/NumberInput.h"
#include "core/records/Account.h"

namespace kelvo {

namespace {

// The result points into `books.accounts`, so it must not outlive a change to that list. Null for
// no id as well as for an id the books do not hold.
const Account* firstWithID(const Workspace& books, const std::optional<Uuid>& id) {
    if (!id) return nullptr;
    for (const Account& account : books.accounts)
        if (account.id == *id) return &account;
    return nullptr;
}

bool holds(const Account& account, const CurrencyCode& code) {
    return std::find(account.currencies.begin(), account.currencies.end(), code) != account.currencies.end();
}

// The rate text of `code` on `day` in the books, none when the books hold no usable rate.
std::optional<std::string> booksRate(const Workspace& books, const CurrencyCode& code, LocalDate day) {
    const std::optional<Decimal> rate = books.rates.rate(code, day);
    if (!rate) return std::nullopt;
    return EntryEditor::rateText(*rate);
}

} // namespace

std::string EntryEditor::amountText(const Decimal& amount, const CurrencyCode& currency) {
    return Format::plain(amount, currency.minorUnits());
}

std::string EntryEditor::rateText(const Decimal& rate) { return NumberInput::exact(rate, Format::state().locale, 0); }

std::optional<Decimal> EntryEditor::number(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return NumberInput::parse(text, Format::state().locale);
}

// An unreadable text and a typed 0 look the same here; a caller that must tell them apart uses
// number().
Decimal EntryEditor::amountOrZero(const std::string& text) { return number(text).value_or(Decimal()); }

EntryEditor::Line EntryEditor::emptyLine(const CurrencyCode& reporting) {
    return Line{Uuid::random(), std::nullopt, {}, {}, reporting, "1", {}};
}

std::vector<EntryEditor::Line> EntryEditor::linesFrom(const JournalEntry& entry) {
    std::vector<Line> rows;
    rows.reserve(entry.lines.size());
    for (const JournalLine& line : entry.lines) {
        Line row;
        row.id = line.id;
        row.accountID = line.accountID;
        // A side that is not above 0 becomes an empty text, not "0.00". With two decimals, a line
        // with debit 120 and credit 0 gives "120.00" and "".
        row.debit = line.debit > Decimal(0) ? amountText(line.debit, line.currency) : std::string();
        row.credit = line.credit > Decimal(0) ? amountText(line.credit, line.currency) : std::string();
        row.currency = line.currency;
        row.rate = rateText(line.rate);
        row.memo = line.memo.value_or(std::string());
        rows.push_back(std::move(row));
    }
    return rows;
}

EntryEditor EntryEditor::open(const std::optional<JournalEntry>& entry, const Workspace& books, LocalDate today,
                              std::optional<TransactionKind> kind, std::optional<Uuid> bankID) {
    EntryEditor editor;
    editor.original = entry;
    std::optional<SimpleTransaction> simple;
    // An entry that does not read back as a simple form leaves `simple` empty and opens as a
    // journal. The `kind` argument counts only for a new entry.
    if (entry) simple = SimpleTransaction::fromEntry(*entry, books);
    if (entry && entry->status == EntryStatus::posted) editor.before = simple;
    if (!entry)
        editor.kind = kind.value_or(TransactionKind::moneyOut);
    else
        editor.kind = simple ? simple->kind : TransactionKind::journal;
    editor.date = entry ? entry->date : today;
    editor.memo = entry ? entry->memo : std::string();
    editor.contactID = entry ? entry->contactID : std::nullopt;
    if (entry)
        editor.lines = linesFrom(*entry);
    else
        editor.lines = {emptyLine(books.reporting), emptyLine(books.reporting)};

    const Account* bank = firstWithID(books, simple ? std::optional<Uuid>(simple->bankAccountID) : bankID);
    // Without an account by id, the first bank account in books order that is an asset and not
    // archived is taken; `bankID` stays none when there is no such account.
    if (!bank) {
        for (const Account& account : books.accounts) {
            if (account.isBank && account.type == AccountType::asset && !account.isArchived) {
                bank = &account;
                break;
            }
        }
    }
    editor.bankID = bank ? std::optional<Uuid>(bank->id) : std::nullopt;
    if (simple)
        editor.currency = simple->currency;
    else
        editor.currency = bank && !bank->currencies.empty() ? bank->currencies.front() : books.reporting;
    // A recorded entry keeps its own rate, even if the books now hold another for that day. A new
    // one takes the books' rate, or "1" when there is none.
    if (simple)
        editor.rate = rateText(simple->rate);
    else
        editor.rate = booksRate(books, editor.currency, editor.date).value_or("1");
    editor.toCurrency = simple ? simple->toCurrency : editor.currency;
    if (simple && simple->feeAccountID) {
        editor.feeAccountID = simple->feeAccountID;
    } else {
        // Takes the first match in books order; with no match the fee account stays none.
        for (const Account& account : books.accounts) {
            if (account.type == AccountType::expense &&
                QString::fromStdString(account.name).contains(QStringLiteral("fee"), Qt::CaseInsensitive)) {
                editor.feeAccountID = account.id;
                break;
            }
        }
    }
    // Comes after `toCurrency` is set, because loadAmounts writes the received amount with that
    // currency's decimals. A new entry skips this and keeps its empty amount and single blank
    // category row.
    if (simple) editor.loadAmounts(*simple);
    return editor;
}

void EntryEditor::load(const SimpleTransaction& form) {
    bankID = form.bankAccountID;
    currency = form.currency;
    rate = rateText(form.rate);
    toCurrency = form.toCurrency;
    loadAmounts(form);
    // A form without a fee account leaves the one already chosen in place.
    if (form.feeAccountID) feeAccountID = form.feeAccountID;
}

void EntryEditor::loadAmounts(const SimpleTransaction& form) {
    // A transfer shows the amount sent, with the fee in its own field; money out and in show the
    // form's total.
    amount = amountText(form.kind == TransactionKind::transfer ? form.amount : form.total(), form.currency);
    splits.clear();
    for (const CategorySplit& split : form.splits)
        splits.push_back(Split{Uuid::random(), split.accountID, amountText(split.amount, form.currency)});
    // The form keeps at least one category row to type in, even when the loaded form has none, as
    // a transfer may.
    if (splits.empty()) splits.push_back(Split{});
    taxCodeID = form.taxCodeID;
    includesTax = form.taxCodeID.has_value();
    toID = form.toAccountID;
    received = amountText(form.toAmount, toCurrency);
    fee = form.fee > Decimal(0) ? amountText(form.fee, form.currency) : std::string();
}

std::vector<CurrencyCode> EntryEditor::bankCurrencies(const EntryBooks& books) const {
    if (const Account* bank = books.account(bankID)) return bank->currencies;
    return {currency};
}

// Goes through setCurrency instead of assigning, so the rate is fetched again for the new
// currency. An unknown bank account, or one that holds the current currency, changes nothing.
void EntryEditor::fitCurrency(const EntryBooks& books) {
    const Account* bank = books.account(bankID);
    if (!bank || holds(*bank, currency)) return;
    setCurrency(bank->currencies.empty() ? books.reporting() : bank->currencies.front(), books);
}

void EntryEditor::setBank(std::optional<Uuid> id, const EntryBooks& books) {
    if (bankID == id) return;
    bankID = id;
    fitCurrency(books);
}

void EntryEditor::setTo(std::optional<Uuid> id, const EntryBooks& books) {
    if (toID == id) return;
    toID = id;
    const Account* to = books.account(toID);
    if (!to || holds(*to, toCurrency)) return;
    // The currency being sent is preferred, so that no conversion is needed; the destination's
    // first currency comes next. Sending EUR to an account that holds USD and GBP gives USD.
    if (holds(*to, currency))
        toCurrency = currency;
    else
        toCurrency = to->currencies.empty() ? books.reporting() : to->currencies.front();
}

void EntryEditor::setCurrency(const CurrencyCode& code, const EntryBooks& books) {
    if (currency == code) return;
    currency = code;
    // With no rate in the books the text becomes empty, so the previous currency's rate is not
    // applied to the new one.
    rate = booksRate(books.books(), currency, date).value_or(std::string());
    if (const Account* to = books.account(toID); to && holds(*to, currency)) toCurrency = currency;
}

void EntryEditor::setContact(std::optional<Uuid> id, const EntryBooks& books) {
    if (contactID == id) return;
    contactID = id;
    suggestCategory(books);
    dismissedDocumentID.reset();
}

void EntryEditor::setIncludesTax(bool on, const EntryBooks& books) {
    if (includesTax == on) return;
    includesTax = on;
    // Turning the switch off keeps `taxCodeID`, so turning it on again brings back the same code.
    if (!on || taxCodeID) return;
    if (const TaxCode* first = MoneyForm::firstTaxChoice(books.books(), kind == TransactionKind::moneyIn))
        taxCodeID = first->id;
}

void EntryEditor::pickCategory(const Uuid& splitID, std::optional<Uuid> accountID) {
    if (Split* row = split(splitID)) row->accountID = accountID;
    // From here suggestCategory leaves a chosen account alone when the contact changes; a row
    // cleared to none can still be filled.
    categoryIsSuggested = false;
}

void EntryEditor::suggestCategory(const EntryBooks& books) {
    if (kind != TransactionKind::moneyOut && kind != TransactionKind::moneyIn) return;
    // With several rows there is no single category to fill, so a split entry is never touched.
    if (splits.size() != 1) return;
    if (splits.front().accountID && !categoryIsSuggested) return;
    const std::optional<Uuid> usual = books.usualCategory(contactID, kind == TransactionKind::moneyIn);
    if (!usual) return;
    splits.front().accountID = usual;
    categoryIsSuggested = true;
}

bool EntryEditor::switchTo(TransactionKind next, const EntryBooks& books, LocalDate writtenOn) {
    if (next == kind) return false;
    if (next == TransactionKind::journal) {
        // `kind` still holds the old form here, and draft() reads the fields according to it. When
        // no entry can be made, the journal rows stay as they were.
        if (const std::optional<JournalEntry> made = EntryDraft::draft(*this, books, writtenOn))
            lines = linesFrom(*made);
    } else if (kind == TransactionKind::journal) {
        if (const std::optional<JournalEntry> made = EntryDraft::journalDraft(*this, books, writtenOn)) {
            const std::optional<SimpleTransaction> form = SimpleTransaction::fromEntry(*made, books.books());
            // The rows are carried over only if they read back as exactly the requested kind;
            // journal rows that form a transfer do not fill a money-out form. Otherwise the simple
            // fields keep their earlier values.
            if (form && form->kind == next) load(*form);
        }
    } else if (next != TransactionKind::transfer) {
        // A category of the other direction does not carry over.
        const AccountType other = next == TransactionKind::moneyIn ? AccountType::expense : AccountType::income;
        for (Split& row : splits) {
            const Account* account = books.account(row.accountID);
            // Only the account is cleared; the row and its typed amount stay.
            if (account && account->type == other) row.accountID.reset();
        }
    }
    // Set after the conversions, which need the old kind, and before suggestCategory, which looks
    // up the usual category for the new direction.
    kind = next;
    if (next != TransactionKind::journal &&
        std::none_of(splits.begin(), splits.end(), [](const Split& row) { return row.accountID.has_value(); }))
        suggestCategory(books);
    return true;
}

void EntryEditor::splitAcrossCategories() {
    // removeSplit can leave the list empty, and front() needs a row.
    if (splits.empty()) splits.push_back(Split{});
    // The first row takes the whole total: an amount of "90.00" gives rows of "90.00" and "", and
    // the user then divides it.
    splits.front().amount = amount;
    splits.push_back(Split{});
    categoryIsSuggested = false;
}

void EntryEditor::addCategory() { splits.push_back(Split{}); }

void EntryEditor::removeSplit(const Uuid& splitID) {
    std::erase_if(splits, [&](const Split& row) { return row.id == splitID; });
}

void EntryEditor::addLine(const EntryBooks& books) { lines.push_back(emptyLine(books.reporting())); }

void EntryEditor::removeLine(const Uuid& lineID) {
    std::erase_if(lines, [&](const Line& row) { return row.id == lineID; });
}

void EntryEditor::setLineCurrency(const Uuid& lineID, const CurrencyCode& code, const EntryBooks& books) {
    Line* row = line(lineID);
    if (!row || row->currency == code) return;
    row->currency = code;
    row->rate = booksRate(books.books(), code, date).value_or(std::string());
}

// The pointer goes into `lines` and is valid only until a row is added or removed or the list is
// replaced.
EntryEditor::Line* EntryEditor::line(const Uuid& lineID) {
    const auto found = std::find_if(lines.begin(), lines.end(), [&](const Line& row) { return row.id == lineID; });
    return found == lines.end() ? nullptr : &*found;
}

EntryEditor::Split* EntryEditor::split(const Uuid& splitID) {
    const auto found = std::find_if(splits.begin(), splits.end(), [&](const Split& row) { return row.id == splitID; });
    return found == splits.end() ? nullptr : &*found;
}

} // namespace kelvo

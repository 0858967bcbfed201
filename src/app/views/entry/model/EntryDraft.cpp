/*
 * Turns the texts in the entry editor into a draft journal entry and names what still stands in
 * the way of saving it. draft() is the main way in: journals are built line by line, other kinds
 * go through simple() and SimpleTransaction::entry. A missing or unreadable field yields nothing,
 * without a reason. problem() then takes the same editor, books and resulting draft, walks the
 * fields again to find that reason, and validates the entry if there is one. runningTotal()
 * supplies the line that sums up a split or a journal.
 */
#include "app/views/entry/model/EntryDraft.h"

#include <algorithm>

#include "app/l10n/Tr.h"
#include "app/store/ErrorTexts.h"
#include "app/views/entry/model/EntryBooks.h"
#include "app/views/entry/model/EntryEditor.h"
#include "app/views/kit/model/FigureText.h"
#include "core/books/TransactionBuildError.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceEditing.h"
#include "core/money/Format.h"
#include "core/records/LedgerError.h"

namespace kelvo::EntryDraft {

namespace {

using Kind = TransactionKind;

bool isMoney(Kind kind) { return kind == Kind::moneyOut || kind == Kind::moneyIn; }

// The id, number and source the entry is saved with: those of the entry being edited, else a
// new entry's, numbered for the day it is written.
struct Identity {
    Uuid id;
    std::string number;
    EntrySource source;
};

// The id of a new entry comes from the editor and stays the same from draft to draft, while its
// number is asked for anew each time. The number depends on writtenOn, not on the date typed for
// the entry.
std::optional<Identity> identity(const EntryEditor& editor, const EntryBooks& books, LocalDate writtenOn) {
    if (editor.original) return Identity{editor.original->id, editor.original->number, editor.original->source};
    try {
        return Identity{editor.newID, nextEntryNumber(books.books(), writtenOn), EntrySource::manual()};
    } catch (const std::exception&) {
        // A series without a larger number: nothing can be saved until the series changes.
        return std::nullopt;
    }
}

} // namespace

// In the reporting currency the rate is 1, whatever text the rate field still holds. In another
// currency "1.08" gives 1.08, while zero, a negative or an unreadable rate gives nothing.
std::optional<Decimal> parsedRate(const EntryEditor& editor, const EntryBooks& books) {
    if (editor.currency == books.reporting()) return Decimal(1);
    const std::optional<Decimal> rate = EntryEditor::number(editor.rate);
    if (!rate || !(*rate > Decimal(0))) return std::nullopt;
    return rate;
}

std::optional<Decimal> transferRate(const EntryEditor& editor, const EntryBooks& books, const Decimal& send,
                                    const Decimal& receive) {
    if (editor.toCurrency == editor.currency) return std::nullopt;
    if (editor.toCurrency != books.reporting()) return std::nullopt;
    if (!(receive > Decimal(0))) return std::nullopt;
    return send / receive;
}

// Covers the kinds that have a bank account; journals are turned away. It checks that the fields
// can be read, not that they make sense: signs, sums and equal accounts are left to problem().
std::optional<SimpleTransaction> simple(const EntryEditor& editor, const EntryBooks& books) {
    if (!editor.bankID) return std::nullopt;
    const std::optional<Decimal> rate = parsedRate(editor, books);
    if (!rate) return std::nullopt;
    if (editor.kind == Kind::journal) return std::nullopt;
    SimpleTransaction form;
    form.kind = editor.kind;
    form.date = editor.date;
    form.memo = editor.memo;
    form.contactID = editor.contactID;
    form.bankAccountID = *editor.bankID;
    form.currency = editor.currency;
    if (editor.kind == Kind::transfer) {
        const std::optional<Decimal> amount = EntryEditor::number(editor.amount);
        if (!amount) return std::nullopt;
        // Starts with the amount sent, so a transfer of 100 within one currency arrives as 100,
        // whatever text the received field still holds. Only with two currencies is that field
        // read, and then it must hold a number.
        std::optional<Decimal> received = *amount;
        if (editor.toCurrency != editor.currency) received = EntryEditor::number(editor.received);
        if (!received) return std::nullopt;
        form.rate = transferRate(editor, books, *amount, *received).value_or(*rate);
        form.amount = *amount;
        form.toAccountID = editor.toID;
        form.toAmount = *received;
        form.toCurrency = editor.toCurrency;
        // Read with a fallback to zero, unlike the amounts above, so an empty fee does not block
        // the draft.
        form.fee = EntryEditor::amountOrZero(editor.fee);
        form.feeAccountID = editor.feeAccountID;
        return form;
    }
    form.rate = *rate;
    if (editor.splits.size() == 1) {
        // One row: the main amount stands for the row's.
        const std::optional<Decimal> amount = EntryEditor::number(editor.amount);
        // The row's own amount text is not read here, so a single category cannot differ from the
        // main amount.
        if (!editor.splits.front().accountID || !amount) return std::nullopt;
        form.splits.push_back({*editor.splits.front().accountID, *amount});
    } else {
        // With several rows each needs its own account and amount. Their sum is not compared with
        // the main amount here; problem() does that.
        for (const EntryEditor::Split& row : editor.splits) {
            const std::optional<Decimal> amount = EntryEditor::number(row.amount);
            if (!row.accountID || !amount) return std::nullopt;
            form.splits.push_back({*row.accountID, *amount});
        }
    }
    // With tax switched off the code is left out of the form but stays in the editor, so switching
    // tax on again brings the earlier choice back.
    form.taxCodeID = editor.includesTax ? editor.taxCodeID : std::nullopt;
    form.toCurrency = editor.currency;
    return form;
}

// Builds the entry from the lines as typed and gives up at the first line without an account or
// with a number that cannot be read. Debits and credits are not compared here; that is for the
// validation in problem().
std::optional<JournalEntry> journalDraft(const EntryEditor& editor, const EntryBooks& books, LocalDate writtenOn) {
    JournalEntry entry;
    entry.lines.reserve(editor.lines.size());
    for (const EntryEditor::Line& row : editor.lines) {
        if (!row.accountID) return std::nullopt;
        JournalLine line;
        line.id = row.id;
        line.accountID = *row.accountID;
        // Runs the same reading for both sides through pointers into the row and the line. With
        // "50" as debit and an empty credit, only line.debit is set and the credit keeps its
        // initial value. An empty side is fine, an unreadable one ends the draft.
        for (const auto& [text, side] : {std::pair{&row.debit, &line.debit}, std::pair{&row.credit, &line.credit}}) {
            if (text->empty()) continue;
            const std::optional<Decimal> value = EntryEditor::number(*text);
            if (!value) return std::nullopt;
            *side = *value;
        }
        line.currency = row.currency;
        if (row.currency == books.reporting()) {
            line.rate = Decimal(1);
        } else {
            const std::optional<Decimal> rate = EntryEditor::number(row.rate);
            if (!rate) return std::nullopt;
            line.rate = *rate;
        }
        if (!row.memo.empty()) line.memo = row.memo;
        line.contactID = editor.contactID;
        entry.lines.push_back(std::move(line));
    }
    // Comes after the lines, so no entry number is looked for while a line is still incomplete.
    const std::optional<Identity> who = identity(editor, books, writtenOn);
    if (!who) return std::nullopt;
    entry.id = who->id;
    entry.number = who->number;
    entry.source = who->source;
    entry.date = editor.date;
    // The fallback is stored in the entry itself, so it is plain text and does not pass through
    // translation.
    entry.memo = editor.memo.empty() ? std::string("Journal entry") : editor.memo;
    entry.status = EntryStatus::draft;
    entry.contactID = editor.contactID;
    return entry;
}

std::optional<JournalEntry> draft(const EntryEditor& editor, const EntryBooks& books, LocalDate writtenOn) {
    if (editor.kind == Kind::journal) return journalDraft(editor, books, writtenOn);
    const std::optional<SimpleTransaction> form = simple(editor, books);
    if (!form) return std::nullopt;
    const std::optional<Identity> who = identity(editor, books, writtenOn);
    if (!who) return std::nullopt;
    // Only build errors mean that there is no draft; any other exception passes through to the
    // caller.
    try {
        return form->entry(who->id, who->number, EntryStatus::draft, who->source, books.taxCodes(), books.reporting());
    } catch (const TransactionBuildError&) {
        return std::nullopt;
    }
}

// Returns the first obstacle found, so the order of the checks decides which sentence the user
// sees. `made` must be the result of draft() for the same editor and books, or the sentence would
// speak of another state. No value means that nothing was found.
std::optional<QString> problem(const EntryEditor& editor, const EntryBooks& books,
                               const std::optional<JournalEntry>& made) {
    const Kind kind = editor.kind;
    if (kind != Kind::journal) {
        if (!editor.bankID)
            return kind == Kind::transfer ? kelvo::tr("Choose the account the money leaves.")
                                          : kelvo::tr("Choose the bank account.");
        if (!parsedRate(editor, books)) return kelvo::tr("Enter the exchange rate.");
        // This check is needed even when a draft exists: simple() accepts a number it can read,
        // zero included.
        const Decimal amount = EntryEditor::amountOrZero(editor.amount);
        if (!(amount > Decimal(0))) return kelvo::tr("Enter an amount.");
        if (kind == Kind::transfer) {
            if (!editor.toID) return kelvo::tr("Choose where the money goes.");
            if (editor.toCurrency != editor.currency && !(EntryEditor::amountOrZero(editor.received) > Decimal(0)))
                return kelvo::tr("Enter the amount received.");
            if (EntryEditor::amountOrZero(editor.fee) > Decimal(0) && !editor.feeAccountID)
                return kelvo::tr("Choose an account for the fee.");
            // The same account on both sides is refused only within one currency. Changing 100 USD
            // into EUR inside one account passes.
            if (editor.toID == editor.bankID && editor.toCurrency == editor.currency)
                return kelvo::tr("Pick two different accounts.");
        } else {
            if (std::any_of(editor.splits.begin(), editor.splits.end(),
                            [](const EntryEditor::Split& row) { return !row.accountID; }))
                return kelvo::tr("Choose a category.");
            // A single row is not checked, since it takes the main amount. From two rows on, each
            // must be above zero before the sum is judged.
            if (editor.splits.size() >= 2) {
                Decimal sum;
                for (const EntryEditor::Split& row : editor.splits) {
                    const Decimal part = EntryEditor::amountOrZero(row.amount);
                    if (!(part > Decimal(0))) return kelvo::tr("Enter an amount for each category.");
                    sum += part;
                }
                // With an amount of 100, rows of 60 and 30 leave 10 to allocate, and rows of 60
                // and 50 come to 10 too much. Only an exact match passes both checks.
                if (sum < amount)
                    return kelvo::tr("Left to allocate: %@", FigureText::money(amount - sum, editor.currency));
                if (sum > amount)
                    return kelvo::tr("The categories come to %@ more than the amount",
                                     FigureText::money(sum - amount, editor.currency));
            }
        }
    }
    // Reached without a draft when none of the checks above found the gap. Journals skip those
    // checks, so their missing accounts are looked for here; what remains gets the general
    // sentence.
    if (!made) {
        if (kind == Kind::journal && std::any_of(editor.lines.begin(), editor.lines.end(),
                                                 [](const EntryEditor::Line& row) { return !row.accountID; }))
            return kelvo::tr("Pick an account for every line.");
        return kelvo::tr("Check the amounts and rates.");
    }
    try {
        // The draft is present from here on, because the block above returns without one. A broken
        // ledger rule arrives as an exception and is turned into a sentence with the reporting
        // currency and the closing day.
        made->validate(books.accountIDs(), books.reporting().minorUnits());
    } catch (const LedgerError& error) {
        return errorSentenceText(error.sentence(), {books.reporting(), books.books().closedThrough});
    }
    // The closing day itself is closed: with books closed through March 31, an entry of March 31
    // is refused and one of April 1 passes. The error is built without being thrown, just to use
    // its sentence.
    if (const std::optional<LocalDate>& closed = books.books().closedThrough; closed && editor.date <= *closed)
        return errorSentenceText(LedgerError::periodClosed(editor.date).sentence(), {books.reporting(), closed});
    return std::nullopt;
}

std::optional<QString> runningTotal(const EntryEditor& editor, const EntryBooks& books,
                                    const std::optional<JournalEntry>& journal) {
    // The sum is not compared with the main amount here, so "nothing left to allocate" is true
    // only once problem() has found nothing. With a single category there is nothing to add up,
    // and no text is returned.
    if (isMoney(editor.kind)) {
        if (editor.splits.size() < 2) return std::nullopt;
        Decimal sum;
        for (const EntryEditor::Split& row : editor.splits) sum += EntryEditor::amountOrZero(row.amount);
        return kelvo::tr("Split adds up: %@ · nothing left to allocate", FigureText::money(sum, editor.currency));
    }
    // Transfers have no running total, and a journal has one only once its draft could be made.
    if (editor.kind == Kind::transfer || !journal) return std::nullopt;
    return kelvo::tr("Balanced · debits %@ = credits %@", FigureText::money(journal->totalDebits(2), books.reporting()),
                     FigureText::money(journal->totalCredits(2), books.reporting()));
}

} // namespace kelvo::EntryDraft

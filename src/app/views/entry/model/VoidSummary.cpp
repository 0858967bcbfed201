/*
 * Turns a journal entry into the two texts of the void sheet: the question in its title and a
 * one-line summary with symbol, accounts, arrow, amount and colour. The summary first asks
 * SimpleTransaction to read the entry as a simple form; money out, money in and transfers are laid
 * out from that form. An entry with no such form, or of the journal kind, falls through to a
 * reading of its raw debit and credit lines. Nothing is kept between calls, so the result follows
 * from the entry, the books and the interface's language and direction.
 */
#include "app/views/entry/model/VoidSummary.h"

#include <optional>
#include <vector>

#include "app/l10n/Tr.h"
#include "app/views/entry/model/DataText.h"
#include "app/views/kit/model/BidiText.h"
#include "core/books/SimpleTransaction.h"
#include "core/books/WorkspaceCore.h"
#include "core/money/Format.h"
#include "core/records/Account.h"

namespace kelvo::VoidSummary {

namespace {

// An absent id and an id that no account in the books carries both end at the dash, so a caller
// gets a text to show in either case.
QString nameOf(const Workspace& books, const std::optional<Uuid>& id) {
    if (id)
        for (const Account& account : books.accounts)
            if (account.id == *id) return dataText(QString::fromStdString(account.displayName()));
    return QStringLiteral("—");
}

// One account by its name, several by their count.
QString listOf(const Workspace& books, const std::vector<Uuid>& ids) {
    // An empty list takes the counting branch too, so front() is not reached without an element.
    if (ids.size() == 1) return nameOf(books, ids.front());
    return kelvo::trn("%ld accounts", "1 account", static_cast<long>(ids.size()));
}

// The arrow between the account at the leading end and the one after it: from the first to
// the second, or back; it points the same way on screen as the names run, also right to left.
QString arrow(bool forward) {
    // The inequality works as an exclusive or: forward gives the right arrow in a left-to-right
    // interface and the left arrow in a right-to-left one, and back gives the reverse.
    return forward != BidiText::interfaceIsRightToLeft() ? QStringLiteral("\u2192") : QStringLiteral("\u2190");
}

} // namespace

QString title(const JournalEntry& entry) {
    const QString number = dataText(QString::fromStdString(entry.number));
    // An entry without a memo asks about its number alone, not "Void JE-5 · ?".
    const QString memo = QString::fromStdString(entry.memo);
    // Trimming serves the test alone: a memo of spaces counts as none, while a memo with text is
    // shown untrimmed.
    if (memo.trimmed().isEmpty()) return kelvo::tr("Void %@?", number);
    return kelvo::tr("Void %@ · %@?", number, dataText(memo));
}

Line line(const JournalEntry& entry, const Workspace& books) {
    Line shown;
    shown.heading = BidiText::joined(
        {QString::fromStdString(Format::date(entry.date, "yMMMd")), dataText(QString::fromStdString(entry.number))});
    const std::optional<SimpleTransaction> form = SimpleTransaction::fromEntry(entry, books);
    // A missing form and a journal form both skip the switch and use the debit and credit layout
    // at the end.
    if (form && form->kind != TransactionKind::journal) {
        std::vector<Uuid> categories;
        for (const CategorySplit& split : form->splits) categories.push_back(split.accountID);
        const QString bank = nameOf(books, form->bankAccountID);
        switch (form->kind) {
        case TransactionKind::moneyOut:
            shown.symbol = QStringLiteral("arrow.up.right");
            shown.from = bank;
            shown.arrow = arrow(true);
            shown.to = listOf(books, categories);
            // The total is negated here and not for money in: a total of 120 is formatted as -120.
            shown.amount = QString::fromStdString(Format::money(-form->total(), form->currency, true));
            shown.color = ColorRole::negative;
            return shown;
        case TransactionKind::moneyIn:
            shown.symbol = QStringLiteral("arrow.down.left");
            shown.from = bank;
            // The bank account keeps the leading end as in money out, so the arrow is turned round
            // to show money coming from the categories.
            shown.arrow = arrow(false);
            shown.to = listOf(books, categories);
            shown.amount = QString::fromStdString(Format::money(form->total(), form->currency, true));
            shown.color = ColorRole::positive;
            return shown;
        case TransactionKind::transfer:
            shown.symbol = QStringLiteral("arrow.left.arrow.right");
            shown.from = bank;
            shown.arrow = arrow(true);
            shown.to = nameOf(books, form->toAccountID);
            shown.amount = QString::fromStdString(Format::money(form->amount, form->currency));
            shown.color = ColorRole::textPrimary;
            return shown;
        case TransactionKind::journal: break;
        }
    }
    std::vector<Uuid> debits;
    std::vector<Uuid> credits;
    // A line joins a side when its amount there is above 0: debit 50 with credit 0 adds its
    // account to the debits alone.
    for (const JournalLine& line : entry.lines) {
        if (line.debit > Decimal(0)) debits.push_back(line.accountID);
        if (line.credit > Decimal(0)) credits.push_back(line.accountID);
    }
    shown.symbol = QStringLiteral("book");
    shown.from = listOf(books, debits);
    // The debited accounts lead and the arrow points back at them from the credited ones.
    shown.arrow = arrow(false);
    shown.to = listOf(books, credits);
    shown.amount = QString::fromStdString(Format::money(entry.totalDebits(2), books.reporting));
    shown.color = ColorRole::textPrimary;
    return shown;
}

} // namespace kelvo::VoidSummary

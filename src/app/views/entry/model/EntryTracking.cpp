/*
 * Compares the editor's current state with the posted entry it started from and puts the
 * differences into words. Lines are reduced to text signatures to count changes, while single
 * fields are compared through the text the user sees, by way of `was`. The results feed the footer
 * status and the hints beside the fields. Nearly everything hangs on `editsPosted()`: for a new
 * entry or a stored draft there is no count, no hint and no match.
 */
#include "app/views/entry/model/EntryTracking.h"

#include <set>

#include "app/l10n/Tr.h"
#include "app/views/entry/model/DataText.h"
#include "app/views/entry/model/EntryBooks.h"
#include "app/views/entry/model/EntryEditor.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/FigureText.h"
#include "core/money/Format.h"
#include "core/records/Account.h"

namespace kelvo::EntryTracking {

namespace {

QString monthDay(LocalDate date) { return QString::fromStdString(Format::date(date, "MMMd")); }

// An id that finds no account gives no name, and `was` shows no hint when the old name is missing.
std::optional<QString> displayName(const Account* account) {
    if (!account) return std::nullopt;
    // The code and name in one isolate, so "Was %@" keeps the pair in its order in Arabic.
    return dataText(QString::fromStdString(account->displayName()));
}

} // namespace

// The separators keep neighbouring figures apart: without them a debit of 1 with a credit of 23
// would read like 12 and 3. The line's id is not part of the text, so a line rebuilt with the same
// content counts as unchanged.
std::string lineSignature(const JournalLine& line) {
    return line.accountID.toString() + "|" + line.debit.toString() + "|" + line.credit.toString() + "|" +
           line.currency.rawValue() + "|" + line.rate.toString();
}

int changeCount(const EntryEditor& editor, const std::optional<JournalEntry>& draft) {
    // This guard also protects the dereference of `original` below, which relies on an edited
    // posted entry having one.
    if (!editor.editsPosted() || !draft) return 0;
    const JournalEntry& original = *editor.original;
    std::multiset<std::string> before;
    std::multiset<std::string> after;
    for (const JournalLine& line : original.lines) before.insert(lineSignature(line));
    for (const JournalLine& line : draft->lines) after.insert(lineSignature(line));
    // As sets: a signature counts once on each side.
    const std::set<std::string> was(before.begin(), before.end());
    const std::set<std::string> now(after.begin(), after.end());
    int added = 0;
    int removed = 0;
    for (const std::string& signature : now) added += was.contains(signature) ? 0 : 1;
    for (const std::string& signature : was) removed += now.contains(signature) ? 0 : 1;
    // An altered line appears on both sides, once as added and once as removed, so the larger
    // number is taken and not the sum. Changing one debit from 50 to 60 gives 1 and 1, which
    // counts as 1. Replacing one line by two new ones gives 2 and 1, which counts as 2.
    int count = std::max(added, removed);
    if (draft->date != original.date) ++count;
    if (draft->memo != original.memo) ++count;
    if (draft->contactID != original.contactID) ++count;
    return count;
}

std::optional<QString> changeText(const EntryEditor& editor, int count) {
    if (!editor.editsPosted()) return std::nullopt;
    if (count == 0) return kelvo::tr("No changes yet");
    // The plural form comes first and the singular second.
    return kelvo::trn("%ld changes", "1 change", static_cast<long>(count));
}

std::optional<FooterStatus> footerStatus(const EntryEditor& editor, const std::optional<QString>& problem,
                                         const std::optional<QString>& runningTotal, int changeCount) {
    const std::optional<QString> changes = changeText(editor, changeCount);
    // A problem outranks everything else, so neither total nor change text shows until it is
    // solved.
    if (problem) return FooterStatus{*problem, QStringLiteral("exclamationmark.circle"), StatusTone::warning};
    if (runningTotal) {
        QString text = *runningTotal;
        // Only a journal puts the change text after its total. For other kinds a running total
        // takes the line alone.
        if (editor.kind == TransactionKind::journal && changes) text = BidiText::joined({text, *changes});
        return FooterStatus{text, QStringLiteral("checkmark.circle"), StatusTone::positive};
    }
    if (changes) return FooterStatus{*changes, std::nullopt, StatusTone::quiet};
    return std::nullopt;
}

// An absent `current` counts as different, so clearing a field still shows what it held. An absent
// `old` leaves nothing to show.
std::optional<QString> was(const EntryEditor& editor, const std::optional<QString>& old,
                           const std::optional<QString>& current) {
    if (!editor.editsPosted() || !old) return std::nullopt;
    if (current && *current == *old) return std::nullopt;
    return kelvo::tr("Was %@", *old);
}

std::optional<QString> wasAmount(const EntryEditor& editor) {
    if (!editor.before) return std::nullopt;
    const SimpleTransaction& before = *editor.before;
    const QString old = FigureText::money(before.total(), before.currency);
    std::optional<QString> current;
    // An amount that cannot be read as a number leaves `current` empty, so the old amount shows
    // while the user is typing. The currency is part of both texts, so going from 50 USD to 50 EUR
    // brings up the hint too.
    if (const std::optional<Decimal> amount = EntryEditor::number(editor.amount))
        current = FigureText::money(*amount, editor.currency);
    return was(editor, old, current);
}

std::optional<QString> wasCategory(const EntryEditor& editor, const EntryBooks& books) {
    // With several splits on either side there is no single category to compare. The size checks
    // also make the `front()` calls below valid.
    if (!editor.before || editor.before->splits.size() != 1 || editor.splits.size() != 1) return std::nullopt;
    const std::optional<QString> old = displayName(books.account(editor.before->splits.front().accountID));
    return was(editor, old, displayName(books.account(editor.splits.front().accountID)));
}

std::optional<QString> wasBank(const EntryEditor& editor, const EntryBooks& books) {
    if (!editor.before) return std::nullopt;
    return was(editor, displayName(books.account(editor.before->bankAccountID)),
               displayName(books.account(editor.bankID)));
}

std::optional<QString> wasDate(const EntryEditor& editor) {
    if (!editor.original) return std::nullopt;
    return was(editor, monthDay(editor.original->date), monthDay(editor.date));
}

std::optional<LocalDate> matchedOn(const EntryEditor& editor, const EntryBooks& books) {
    if (!editor.editsPosted()) return std::nullopt;
    // Asks about the posted original and not the draft, so edits in progress cannot change the
    // answer.
    return books.reconciledOn(*editor.original);
}

// Without a match the note only explains what saving does. With one it names the statement date
// and the fields that are held fixed, and its symbol takes the positive colour.
EditingNote editingNote(const std::optional<LocalDate>& matched) {
    if (!matched)
        return {QStringLiteral("clock.arrow.circlepath"), false,
                kelvo::tr("Already in your books. Saving updates balances and reports and keeps the old version in "
                          "History, so you can undo it.")};
    return {QStringLiteral("checkmark.seal"), true,
            kelvo::tr("Matched to the bank statement of %@, so the amount, date and bank account stay as they are. "
                      "Category, contact and description can still change.",
                      monthDay(*matched))};
}

} // namespace kelvo::EntryTracking

/*
 * Turns a column mapping and the parsed table into the texts, symbols and edits of the columns
 * step. reading() comes first: it runs the mapping over the table once and keeps the lines, the
 * flags and a date sample, and status(), skippedWarning() and unreadNotice() then work from that
 * result. Its unread flag steers them: the status turns to a warning, the list of skipped rows
 * goes away and the footer changes its note. withRole() is the one function that gives back a
 * changed mapping, so a Reading made before it no longer describes the choices and has to be made
 * again. Nothing here keeps state between calls.
 */
#include "app/views/banking/model/ImportColumns.h"

#include <array>

#include <QStringList>

#include <algorithm>

#include "app/l10n/ListText.h"
#include "app/l10n/Tr.h"
#include "app/views/banking/model/BankingText.h"
#include "app/views/banking/model/ImportSheetModel.h"
#include "app/views/kit/model/BidiText.h"
#include "core/banking/BankAccounts.h"
#include "core/base/BidiText.h"
#include "core/import/StatementCell.h"
#include "core/money/Format.h"

namespace kelvo::ImportColumns {

QString sampleText(const std::string& cell) {
    // A first-strong isolate: a figure has no letter and reads left to right, a text takes the
    // direction of its first letter, and the right-to-left line around it cannot move either.
    return BidiText::firstStrong(QString::fromStdString(cell));
}

// The span only points at the array, so the array has to be static: a plain local would be gone
// once the function returns.
std::span<const ColumnRole> roles() {
    static constexpr ColumnRole all[] = {ColumnRole::ignore,  ColumnRole::date,     ColumnRole::description,
                                         ColumnRole::amount,  ColumnRole::moneyIn,  ColumnRole::moneyOut,
                                         ColumnRole::balance, ColumnRole::direction};
    return all;
}

// The switch has no default, so a compiler that checks enum switches can point out a role added
// without a label. A value outside the listed ones gives an empty label.
QString roleLabel(ColumnRole role) {
    switch (role) {
    case ColumnRole::ignore: return tr("Skip this column");
    case ColumnRole::date: return tr("Date");
    case ColumnRole::description: return tr("Description");
    case ColumnRole::amount: return tr("Amount");
    case ColumnRole::moneyIn: return tr("Money in");
    case ColumnRole::moneyOut: return tr("Money out");
    case ColumnRole::balance: return tr("Balance (check only)");
    case ColumnRole::direction: return tr("In or out of the amount");
    }
    return {};
}

QString signsLabel(SignStyle signs) {
    return signs == SignStyle::minusIsOut ? tr("Minus means money out") : tr("Minus means money in");
}

// The mapping counts as unread only when it is complete and still gives no line. An incomplete
// mapping is not unread, however few lines it gives, so the user is asked for the lacking columns
// first instead of being told that the dates fail.
Reading reading(const StatementMapping& mapping, const CSVTable& table, int currencyDecimals) {
    Reading result;
    result.lines = lines(mapping, table, currencyDecimals);
    result.complete = isComplete(mapping);
    result.unread = result.complete && result.lines.lines.empty();
    // The first date column wins and the search ends there. With roles {ignore, date, amount}
    // dateColumn is 1; with no date role it stays empty and no sample is taken.
    for (std::size_t i = 0; i < mapping.roles.size(); ++i) {
        if (mapping.roles[i] == ColumnRole::date) {
            result.dateColumn = i;
            break;
        }
    }
    if (result.dateColumn) {
        // One sample is enough, as it only illustrates the date format. A column that yields none
        // leaves dateSample empty, and unreadNotice() then falls back to its general message.
        const std::vector<std::string> first = samples(mapping, *result.dateColumn, table, 1);
        if (!first.empty()) result.dateSample = first.front();
    }
    return result;
}

// The order of the tests matters. An unread reading is also complete, so both unread cases must
// come before the complete one, or a file with no readable row would get the green check. Past
// them, complete means at least one line was read: 40 lines from a file of 42 rows give "40 of 42
// rows".
Status status(const Reading& reading, bool saved, const QString& bankName, int fileRows) {
    const QString warning = QStringLiteral("exclamationmark.triangle");
    if (reading.unread && saved)
        return {trn("Your saved choices for %2$@ read 0 of %1$ld rows", "Your saved choices for %2$@ read 0 of 1 row",
                    fileRows, BankingText::named(bankName)),
                warning};
    if (reading.unread)
        return {trn("These choices read 0 of %ld rows", "These choices read 0 of 1 row", fileRows), warning};
    if (reading.complete)
        return {trn("Found dates, descriptions and amounts in %2$ld of %1$ld rows",
                    "Found dates, descriptions and amounts in %2$ld of 1 row", fileRows,
                    static_cast<long>(reading.lines.lines.size())),
                QStringLiteral("checkmark.circle"), ColorRole::textPrimary, ColorRole::positive};
    // Neither colour is given here, so both keep the warning colour that Status starts with.
    return {tr("Choose the date, description and amount columns"), QStringLiteral("exclamationmark.circle")};
}

std::optional<QString> skippedWarning(const Reading& reading) {
    // While nothing reads, the unread notice explains the trouble, and a list of nearly the whole
    // file as skipped would only bury it.
    if (reading.unread) return std::nullopt;
    // Every row of the table that gives no line, by why: dropped for want of a date or an
    // amount (a note line has neither), an amount of zero, a balance or total line, or a line
    // not booked yet. Rows above the table (titles, account details) are no rows of it.
    enum Why { unreadable, zero, balance, pending };
    // One list of row numbers per reason, indexed by the enumerators above. They must stay
    // consecutive from 0 and match the array size, since the loop below counts from unreadable to
    // pending.
    std::array<std::vector<int>, 4> rows;
    for (const SkippedRow& skipped : reading.lines.skipped) {
        switch (skipped.reason) {
        case SkipReason::aboveTable: break;
        case SkipReason::zero: rows[zero].push_back(skipped.row); break;
        case SkipReason::balance:
        case SkipReason::total: rows[balance].push_back(skipped.row); break;
        case SkipReason::pending: rows[pending].push_back(skipped.row); break;
        // A skip reason without a case of its own is counted as unreadable, so a new reason still
        // shows up in the warning, though under that text.
        default: rows[unreadable].push_back(skipped.row); break;
        }
    }
    QStringList lines;
    // The enum order is the order of the lines on screen. Skipped rows 3 (zero), 9 (total) and 12
    // (balance) give two lines: one for row 3, then one for the 2 rows 9 and 12, as balance and
    // total share a list.
    for (int why = unreadable; why <= pending; ++why) {
        const std::vector<int>& numbers = rows[static_cast<std::size_t>(why)];
        if (numbers.empty()) continue;
        // Row numbers beside words, in the number style's digits.
        const QString list = ListText::rowNumbers(numbers);
        const auto count = static_cast<long>(numbers.size());
        switch (why) {
        case unreadable:
            lines << trn("%ld rows have no readable date or amount and will be skipped: %@",
                         "1 row has no readable date or amount and will be skipped: %2$@", count, list);
            break;
        case zero:
            lines << trn("%ld rows have an amount of 0.00 and will be skipped: %@",
                         "1 row has an amount of 0.00 and will be skipped: %2$@", count, list);
            break;
        case balance:
            lines << trn("%ld rows are balance or total lines and will be skipped: %@",
                         "1 row is a balance or total line and will be skipped: %2$@", count, list);
            break;
        default:
            lines << trn("%ld rows are not booked yet and will be skipped: %@",
                         "1 row is not booked yet and will be skipped: %2$@", count, list);
            break;
        }
    }
    if (lines.isEmpty()) return std::nullopt;
    return lines.join(QLatin1Char('\n'));
}

UnreadNotice unreadNotice(const Reading& reading, const StatementMapping& mapping, const CSVTable& table, bool saved,
                          const std::optional<QString>& lastImportMonth) {
    UnreadNotice notice;
    // The fix is looked for even without a sample, because the button at the end needs only the
    // fix.
    notice.fix = dateOrderFix(mapping, table);
    if (notice.fix && reading.dateSample) {
        std::optional<QString> written;
        // The sample is read in the order that works and written again in the order the mapping
        // expects, so the message shows one and the same date in both forms. If the sample itself
        // does not read, the expected pattern stands in for it.
        if (const std::optional<LocalDate> read = StatementCell::date(*reading.dateSample, notice.fix->order))
            written = ImportSheetModel::write(*read, mapping.dateOrder);
        const QString subject = !saved           ? tr("These choices")
                                : lastImportMonth ? tr("The choices saved from your %@ import", *lastImportMonth)
                                                  : tr("The saved choices");
        notice.message = tr("This file writes dates as %@ (%@). %@ expect %@, so no date could be read.",
                            *reading.dateSample, ImportSheetModel::pattern(notice.fix->order), subject,
                            written.value_or(ImportSheetModel::pattern(mapping.dateOrder)));
    } else {
        notice.message = tr("No date in this file could be read with these choices. Check which column holds the date "
                            "and how it is written.");
    }
    // This does not depend on which message was chosen above: a fix without a sample still gets
    // its button, under the general message.
    if (notice.fix) {
        notice.fixTitle = trn("Use %2$@ · reads %1$ld rows", "Use %2$@ · reads 1 row",
                              static_cast<long>(notice.fix->rows), ImportSheetModel::pattern(notice.fix->order));
    }
    return notice;
}

// The mapping is taken by value, so the caller's own stays as it was until it stores the result.
StatementMapping withRole(StatementMapping mapping, ColumnRole role, std::size_t index) {
    std::vector<ColumnRole>& list = mapping.roles;
    // A mapping may hold fewer roles than the table has columns. The list grows up to the chosen
    // column, and the columns in between are skipped.
    if (index >= list.size()) list.resize(index + 1, ColumnRole::ignore);
    for (ColumnRole& existing : list) {
        // Money in, money out, balance and direction are not in this group: giving one of them to
        // a second column leaves the first as it is.
        const bool single = role == ColumnRole::date || role == ColumnRole::description || role == ColumnRole::amount;
        if (single && existing == role) existing = ColumnRole::ignore;
        // A single amount column and separate in and out columns exclude each other. Setting
        // amount on column 3 of {date, moneyIn, moneyOut} first grows the list to four and ends as
        // {date, ignore, ignore, amount}.
        if (role == ColumnRole::amount && (existing == ColumnRole::moneyIn || existing == ColumnRole::moneyOut))
            existing = ColumnRole::ignore;
        if ((role == ColumnRole::moneyIn || role == ColumnRole::moneyOut) && existing == ColumnRole::amount)
            existing = ColumnRole::ignore;
    }
    // The role is set after the clearing. Set before it, a date, description or amount would be
    // wiped by its own loop.
    list[index] = role;
    return mapping;
}

QString dateOrderLabel(DateOrder order, const StatementMapping& mapping, bool saved, bool unread,
                       const std::optional<std::string>& sample, const std::optional<QString>& lastImportMonth) {
    const QString name = ImportSheetModel::pattern(order);
    // The saved order that now fails is marked by where it came from and not by a sample reading.
    // Without a known month the bare pattern has to do.
    if (saved && order == mapping.dateOrder && unread)
        return lastImportMonth ? tr("%@ · saved from %@", BankingText::named(name), *lastImportMonth) : name;
    if (sample) {
        // The sample is tried in this label's own order, so each option shows which day it would
        // make of the same text. An order that cannot read the sample shows its pattern alone.
        if (const std::optional<LocalDate> read = StatementCell::date(*sample, order))
            return tr("%@ · %@ is %@", BankingText::named(name), BankingText::named(QString::fromStdString(*sample)), BankingText::date(*read, "MMMd"));
    }
    return name;
}

std::optional<QString> lastImportMonth(const Workspace& books, const std::optional<Uuid>& bankID) {
    if (!bankID) return std::nullopt;
    const std::optional<StatementImportFacts> facts = lastImport(books, *bankID);
    if (!facts) return std::nullopt;
    // Only the month name is formatted, so the year and the day never show. They are there because
    // a LocalDate needs them, and day 1 exists in every month.
    return BankingText::date(LocalDate(2026, facts->through.month(), 1), "LLLL", true);
}

QString footerNote(bool unread, const QString& bankName, bool hasBank) {
    // This comes before the bank's note, so while dates fail nothing is said about remembering the
    // choices. Without a bank there is no one to remember them for, and the note is empty.
    if (unread) return tr("Nothing to review until dates can be read.");
    return hasBank ? tr("Kelvo remembers these choices for %@.", BankingText::named(bankName)) : QString();
}

QString reviewTitle(std::size_t lines) {
    return lines == 1 ? tr("Review 1 row") : trn("Review %ld rows", "Review 1 row", static_cast<long>(lines));
}

} // namespace kelvo::ImportColumns

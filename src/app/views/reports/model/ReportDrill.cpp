/*
 * Builds the panel that explains one account's figure in one report column by listing the ledger
 * lines behind it. `make` fixes the dates first, runs the account's register over them, and takes
 * the facts and lines from that register. The report's own cell is read only to compare it with
 * the register's figure for the badge. The facts cover the whole register, while the listed lines
 * stop at the latest 200 rows.
 */
#include "app/views/reports/model/ReportDrill.h"

#include <QStringList>

#include <algorithm>
#include <unordered_map>

#include "app/l10n/AccountGroupText.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/model/FigureText.h"
#include "app/views/kit/model/PickerOptions.h"
#include "app/views/kit/model/BidiText.h"
#include "core/base/TextKey.h"
#include "core/money/Format.h"
#include "core/records/Contact.h"
#include "core/reports/ReportBooks.h"

namespace kelvo {

namespace {

// Whether a report's cell of an account row is what the panel works out from the ledger: the
// account's balance on a position column, or its movement over a period column. That holds for
// the accrual profit and loss and balance sheet only: a cash-flow line is a change of cash, a
// trial balance's cells are the balance's debit and credit sides, an aging's are documents, and
// a cash-basis statement leaves out what was not paid.
bool cellIsLedgerFigure(const Report& report, const ReportColumn& column) {
    if (report.basis != ReportBasis::accrual || column.kind == ReportColumnKind::label) return false;
    return report.kind == ReportKind::profitAndLoss || report.kind == ReportKind::balanceSheet;
}

} // namespace

ReportDrill ReportDrill::make(const ReportContext& context, const Account& account, const Report& report,
                              const ReportColumn& column) {
    const Workspace& books = context.books;
    const int scale = Format::state().reportingScale;
    ReportDrill drill;
    drill.end = column.to;
    // A position column has no start, so its lines run from the beginning of the fiscal year that
    // holds its end date. Both dates must be set before the register is made from them.
    drill.start = column.from.value_or(fiscalYearStart(books, column.to));
    const AccountRegister account_register = registerOf(reportLedger(books), account, drill.start, drill.end);
    const Decimal movement = account_register.closing - account_register.opening;
    // With an opening of 1,000 and a closing of 1,300, a period column is compared by its
    // movement, 300, and a position column by its closing balance, 1,300.
    const Decimal figure = column.from ? movement : account_register.closing;

    drill.title = BidiText::joined({QString::fromStdString(account.code), QString::fromStdString(account.name)});
    QStringList subtitle{tr(PickerOptions::sectionTitle(account.type))};
    if (account.group) subtitle << accountGroupText(*account.group);
    subtitle << ReportCaptions::range(drill.start, drill.end);
    drill.subtitle = BidiText::joined(subtitle);

    // The report's cell of the account, in the panel's column, where it is a figure of the
    // account's own to compare.
    std::optional<Decimal> cell;
    // The column is found by equality, so a copy of it will do; one the report does not hold
    // leaves the panel without a badge.
    const auto at = std::find(report.columns.begin(), report.columns.end(), column);
    if (at != report.columns.end() && cellIsLedgerFigure(report, column)) {
        const std::size_t index = static_cast<std::size_t>(at - report.columns.begin());
        for (const ReportRow& row : report.rows) {
            if (row.accountID != account.id) continue;
            if (index < row.values.size()) cell = row.values[index];
            // The first row of the account decides, even when it is too short to have a value in
            // this column.
            break;
        }
    }
    if (cell) {
        const QString name = ReportCaptions::kindTitle(report.kind);
        // Compared as full decimals, before any formatting. A register figure of 1,250 against a
        // cell of 1,200 gives a badge that differs by 50, without a sign.
        if (figure == *cell) {
            drill.badge = Badge{tr("Matches %@ · %@", name, FigureText::piece(QString::fromStdString(Format::accounting(*cell, scale)))), true};
        } else {
            drill.badge = Badge{tr("Differs from %@ by %@", name,
                                   FigureText::money((figure - *cell).magnitude(), books.reporting)),
                                false};
        }
    }

    // Applies to income and expense accounts whose range begins on the first day of the fiscal
    // start month: with a start month of 4, April 1 qualifies and May 1 does not. Other account
    // types keep the plain opening caption.
    const bool sinceStart = (account.type == AccountType::income || account.type == AccountType::expense) &&
                            drill.start.day() == 1 && drill.start.month() == context.fiscalStart();
    const int rows = static_cast<int>(account_register.rows.size());
    // Counts the whole register, not the lines listed: 350 rows give a count of 350 beside 200
    // lines.
    drill.lineCount = rows;
    const auto money = [&](const Decimal& amount) { return QString::fromStdString(Format::money(amount, books.reporting)); };
    drill.facts = {
        {sinceStart ? tr("Since fiscal year start") : trc("Opening", "report"), money(account_register.opening),
         ReportCaptions::date(drill.start, "yMMMd")},
        {column.from ? tr("In the period") : trc("Movement", "report"), money(movement),
         trn("%ld lines", "1 line", rows)},
        {trc("Closing", "report"), money(account_register.closing), ReportCaptions::date(drill.end, "yMMMd")}};

    // These types grow by credits, so their amounts are credit less debit: a credit of 80 shows as
    // 80 for income and as -80 for an expense. The running balance below is written as the
    // register gives it.
    const bool credit = account.type == AccountType::liability || account.type == AccountType::equity ||
                        account.type == AccountType::income;
    // With 350 rows the list starts at index 150. The size test matters because the subtraction is
    // unsigned and would wrap for a shorter register.
    const std::size_t first = account_register.rows.size() > 200 ? account_register.rows.size() - 200 : 0;
    // The contacts the shown lines name, looked up once.
    std::unordered_map<Uuid, const Contact*> contacts;
    for (std::size_t i = first; i < account_register.rows.size(); ++i) {
        const RegisterRow& row = account_register.rows[i];
        // A contact on the line takes precedence over the entry's. The null is a placeholder until
        // the pass over the books' contacts below, and a repeated id adds nothing.
        if (const std::optional<Uuid> id = row.line().contactID ? row.line().contactID : row.entry().contactID)
            contacts.emplace(*id, nullptr);
    }
    // One pass over the contacts serves all listed lines, and the first contact with an id is
    // kept. The pointers refer into the books, but only names are copied into the panel.
    if (!contacts.empty())
        for (const Contact& contact : books.contacts)
            if (auto found = contacts.find(contact.id); found != contacts.end() && !found->second) found->second = &contact;
    for (std::size_t i = first; i < account_register.rows.size(); ++i) {
        const RegisterRow& row = account_register.rows[i];
        const JournalEntry& entry = row.entry();
        Line line;
        line.date = ReportCaptions::date(entry.date, "MMMd");
        line.number = QString::fromStdString(entry.number);
        QStringList parts;
        // Must choose the id by the same rule and over the same rows as the collecting loop. An id
        // not collected there would be inserted with a null pointer below, and the name would
        // silently drop out of the description.
        const std::optional<Uuid> contactID = row.line().contactID ? row.line().contactID : entry.contactID;
        if (contactID)
            if (const Contact* contact = contacts[*contactID]) parts << QString::fromStdString(contact->name);
        if (!entry.memo.empty()) parts << QString::fromStdString(entry.memo);
        line.description = BidiText::joined(parts);
        const Decimal amount = credit ? row.credit() - row.debit() : row.debit() - row.credit();
        line.amount = QString::fromStdString(Format::accounting(amount, scale));
        line.balance = QString::fromStdString(Format::accounting(row.balance(), scale));
        line.entryID = entry.id;
        drill.lines.push_back(std::move(line));
    }
    return drill;
}

} // namespace kelvo

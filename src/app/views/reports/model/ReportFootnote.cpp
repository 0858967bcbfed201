/*
 * Composes the translated text under a report table: one joined line, a tooltip and a list of
 * warnings, worked out anew from the report, its options and the books, which stay unchanged. The
 * report's kind picks most parts of the line and the tooltip, while the basis, the comparison and
 * the warnings depend on what the report holds. The currency and fiscal year pieces are functions
 * of their own that the line reuses, so their wording stays the same wherever they are shown.
 */
#include "app/views/reports/model/ReportFootnote.h"

#include <QStringList>

#include "app/l10n/ListText.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/FigureText.h"
#include "app/views/reports/model/ReportSettings.h"
#include "core/base/TextKey.h"
#include "core/money/Format.h"
#include "core/reports/ReportBooks.h"

namespace kelvo::ReportFootnote {

namespace {

// A month before the fiscal start belongs to the fiscal year that began in the previous calendar
// year: with a start month of 4, 10 February 2024 gives 1 April 2023, while 1 April 2024 gives
// itself. The made date is dereferenced unchecked, so fiscalStart() has to be a month from 1 to
// 12.
LocalDate fiscalStartOf(const ReportContext& context, LocalDate date) {
    const int start = context.fiscalStart();
    return *LocalDate::make(date.month() < start ? date.year() - 1 : date.year(), start, 1);
}

// A report of months or quarters: the months before the books start are left out of its columns,
// so one whose range keeps a single month of books has no total column, yet its other months are
// gone all the same.
bool splitIntoPeriods(const Report& report, const ReportOptions& options) {
    if (report.hasPeriodColumns()) return true;
    return ReportSettings::isPeriod(report.kind) &&
           (options.layout == ReportLayout::byMonth || options.layout == ReportLayout::byQuarter);
}

// A month is worded on its own because it has no fixed number of days; the other lengths are given
// by their day count.
QString lengthText(AgingOptions::Length length) {
    return length == AgingOptions::Length::month ? tr("1 month") : trn("%ld days", "1 day", AgingOptions::days(length));
}

} // namespace

QString fiscalStartText(const ReportContext& context, LocalDate date) {
    return ReportCaptions::date(fiscalStartOf(context, date), "MMMd");
}

// One scale serves the whole report and is picked with its largest figure, so a single large
// amount can change the caption.
QString currency(const ReportContext& context, const Report& report, const ReportOptions& options) {
    return ReportCaptions::currencyText(shownScale(options.amounts, report.largestFigure()),
                                        context.books.reporting.rawValue());
}

// The end of the range decides the year: November 2023 to February 2024, with fiscal years
// starting in January, names January 2024.
QString fiscal(const ReportContext& context, const Report& report) {
    return tr("fiscal year from %@", fiscalStartText(context, ReportCaptions::reportRange(context, report).to));
}

// The order in which parts are added is the order in which they are read. Each kind adds its own,
// and the comparison, if there is one, comes last for all of them.
QString line(const ReportContext& context, const Report& report, const ReportOptions& options) {
    QStringList parts;
    switch (report.kind) {
    case ReportKind::profitAndLoss:
    case ReportKind::balanceSheet:
        parts << (report.basis == ReportBasis::cash
                      ? tr("Cash basis · income when it is received, expenses when they are paid")
                      : tr("Accrual basis"));
        parts << currency(context, report, options) << fiscal(context, report);
        if (!options.showsEmpty) parts << tr("accounts with no activity are hidden (View)");
        break;
    case ReportKind::cashFlow: {
        parts << tr("Indirect method") << currency(context, report, options);
        QStringList codes;
        // A bank account that is a liability, or an archived one, is not named here. Each code is
        // set left to right so that it keeps its order inside right-to-left text.
        for (const Account& account : context.books.accounts)
            if (account.isBank && account.type == AccountType::asset && !account.isArchived)
                codes << BidiText::leftToRight(QString::fromStdString(account.code));
        if (!codes.isEmpty()) parts << tr("bank and cash accounts %@", ListText::joined(codes));
        break;
    }
    case ReportKind::trialBalance: {
        // Today stands in when the report has no columns, since front() on an empty vector is
        // undefined.
        const LocalDate date = report.columns.empty() ? context.today : report.columns.front().to;
        parts << currency(context, report, options)
              << tr("balance-sheet accounts at their balance; income and expenses for the fiscal year from %@",
                    fiscalStartText(context, date));
        break;
    }
    case ReportKind::receivablesAging:
    case ReportKind::payablesAging: {
        parts << (report.kind == ReportKind::receivablesAging ? tr("Open invoices") : tr("Unpaid bills"));
        parts << currency(context, report, options);
        const AgingOptions& aging = options.agingView;
        // Aging by invoice date names the grid of buckets: 4 periods of a month read "4 × 1
        // month". The other way of aging has no such grid in its text, only the day from which
        // lateness counts.
        if (aging.ageBy == AgingOptions::AgeBy::invoiceDate) {
            parts << tr("aged by invoice date in %@",
                        QString::number(aging.periods) + QStringLiteral(" \u00D7 ") + lengthText(aging.length));
        } else {
            parts << tr("lateness counts from the due date");
        }
        if (!aging.showsInvoices) parts << tr("one row per customer or vendor (View › Show invoices for the detail)");
        // The note depends on the row being in the report, not on an option. The loop stops at the
        // first match so that the note is added once.
        for (const ReportRow& row : report.rows) {
            if (row.id == "credits") {
                parts << tr("overpayments and credits are listed apart");
                break;
            }
        }
        break;
    }
    case ReportKind::realizedGains:
        parts << (context.books.investmentSettings.costMethod == CostMethod::fifo ? tr("Oldest first")
                                                                                  : tr("Average cost"));
        parts << currency(context, report, options) << tr("unrealized gains are on the Balance sheet and in Profit and loss");
        break;
    }
    if (const std::optional<QString> compared = ReportCaptions::comparisonText(context, report)) parts << *compared;
    return BidiText::joined(parts);
}

// Balance sheets and the two aging reports have no lines of their own, so their tooltip is empty
// unless the cash basis line is added after the switch.
QString help(const Report& report) {
    QStringList lines;
    switch (report.kind) {
    case ReportKind::trialBalance:
        lines << tr("Balance-sheet accounts at their balance; income and expenses for this fiscal year.");
        break;
    case ReportKind::realizedGains:
        lines << tr("Unrealized gains (holdings not sold) are on the Balance sheet and in Profit & loss, not here.");
        break;
    case ReportKind::profitAndLoss:
        lines << tr("Accounts with nothing in the period are hidden.");
        if (report.showsChange) lines << tr("A % is left blank when the base is zero or the result changes sign.");
        break;
    case ReportKind::cashFlow: lines << tr("Accounts with nothing in the period are hidden."); break;
    default: break;
    }
    if (report.basis == ReportBasis::cash)
        lines << tr("Cash basis is worked out for this report from the same entries: invoices and bills count when "
                       "paid, in proportion to what was paid. Nothing in the books changes.");
    return lines.join(QLatin1Char('\n'));
}

std::vector<QString> warnings(const ReportContext& context, const Report& report, const ReportOptions& options) {
    std::vector<QString> shown;
    // Books without a start date have nothing before them, so these warnings are skipped; the
    // holdings check further down still runs.
    if (const std::optional<LocalDate> start = booksStart(context.books)) {
        const QString startText = ReportCaptions::date(*start, "yMMMd");
        const LocalDate chosenFrom = ReportSettings::range(options, context.today, context.fiscalStart()).from;
        // Only the first unavailable column is named, even when several lie before the books.
        const ReportColumn* missing = nullptr;
        for (const ReportColumn& column : report.columns) {
            if (!column.available) {
                missing = &column;
                break;
            }
        }
        if (missing) {
            shown.push_back(tr("— %@ is before your books start (%@), so there’s nothing to compare with yet.",
                               ReportCaptions::columnTitle(context, *missing), startText));
        } else if (splitIntoPeriods(report, options) && chosenFrom < *start) {
            // Reached only when no column is unavailable, so the two warnings never appear
            // together. Books starting on 1 March, shown by month for a range from 1 January, get
            // this one, because the columns alone no longer show that January and February were
            // chosen.
            shown.push_back(tr("Months before your books start (%@) are left out.", startText));
        }
        // The period chosen, not the columns left of it: a report by month names the entries of
        // the months it leaves out, as the same period in one column does.
        if (std::optional<QString> left = ReportCaptions::entriesBeforeBooksText(context, report, chosenFrom))
            shown.push_back(std::move(*left));
    }
    // A report made without a holdings check gives no warning; only a check that was made and
    // failed does.
    if (report.holdingsCheck && !report.holdingsCheck->passed)
        shown.push_back(tr("Investments differ from your holdings by %@",
                           FigureText::money(report.holdingsCheck->difference, context.books.reporting)));
    return shown;
}

} // namespace kelvo::ReportFootnote

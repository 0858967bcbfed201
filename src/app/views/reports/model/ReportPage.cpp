/*
 * Decides what the reports page shows around the table: which kind of report, a message in place
 * of an empty one, the widths, the notice on closed books and what a click on a row leads to. The
 * functions only compute from their arguments, so applying the outcome is up to the caller.
 * state() settles whether there is anything to show, and for a range before the books it gives the
 * start date that the message, the button and the new options are built on.
 */
#include "app/views/reports/model/ReportPage.h"

#include <algorithm>

#include "app/l10n/Tr.h"
#include "core/base/TextKey.h"
#include "app/views/reports/model/ReportSettings.h"
#include "core/investments/InvestmentAccounts.h"
#include "core/reports/ReportBooks.h"

namespace kelvo::ReportPage {

// The two aging reports act as one, switched by options.aging, so the kind passed in may be
// receivables while payables are shown.
ReportKind shownKind(ReportKind kind, const ReportOptions& options) noexcept {
    if (ReportSettings::isAging(kind))
        return options.aging == DocumentKind::bill ? ReportKind::payablesAging : ReportKind::receivablesAging;
    return kind;
}

ReportScreenState state(const ReportContext& context, const Report& report) {
    const Workspace& books = context.books;
    // One posted entry or one issued document is enough to leave the empty screen; entries and
    // documents in other states do not count.
    const bool posted = std::any_of(books.entries.begin(), books.entries.end(),
                                    [](const JournalEntry& entry) { return entry.status == EntryStatus::posted; });
    const bool issued =
        posted || std::any_of(books.documents.begin(), books.documents.end(),
                              [](const BusinessDocument& document) { return document.status == DocumentStatus::issued; });
    if (!issued) return {ReportScreenState::Kind::emptyBooks, {}};
    // Only the end of the range is tested, so a range that begins before the books but reaches
    // into them is shown normally. The start date is dereferenced unchecked, which relies on
    // endsBeforeBooks() being false for books without one.
    if (!endsBeforeBooks(books, ReportCaptions::reportRange(context, report).to)) return {};
    return {ReportScreenState::Kind::beforeBooks, *booksStart(books)};
}

std::optional<DateRange> shownPeriod(const Report& report) {
    if (report.columns.empty()) return std::nullopt;
    const ReportColumn& column = report.columns[static_cast<std::size_t>(report.summaryColumn())];
    // A column without a start, such as a balance at a date, becomes a range of that single day.
    return DateRange{column.from.value_or(column.to), column.to};
}

// The analysis panel wins when both flags are set; the widths are not added up.
double panelWidth(bool analysis, bool drill) noexcept {
    if (analysis) return 380;
    return drill ? 400 : 0;
}

// With the 380 wide analysis panel, a content width of 1279 is compact and 1280 is not.
bool compact(double contentWidth, double panel) noexcept { return contentWidth - panel < 900; }

PageRoom room(double panel) noexcept { return {560, 560 + 200 + panel}; }

bool showsTitle(double contentWidth) noexcept { return contentWidth >= 700; }

double tableWidth(const Report& report, double width) {
    const double n = static_cast<double>(report.columns.size());
    // Two columns fit the base width of 960, each further one adds 130, and the change counts as
    // two. Twelve columns with the change give 960 + 130 × 12 = 2520, cut to the width less 48.
    const double extra = std::max(0.0, n + (report.showsChange ? 2 : 0) - 2);
    return std::min(960 + 130 * extra, width - 48);
}

QString closedText(const ReportContext& context, const Report& report) {
    // Books closed only through a day before the report's range leave its figures open: no notice.
    const ClosedState state = ReportCaptions::closedState(context, report);
    if (state.kind == ClosedState::Kind::open) return {};
    const QString date = ReportCaptions::date(state.through, "yMMMd");
    if (state.kind == ClosedState::Kind::closed)
        return tr("The books are closed through %@, so these figures are final. Reopen in Settings › Fiscal year & "
                  "closing.",
                  date);
    return tr("Figures up to %@ are final (books closed through that day); later ones can still change.", date);
}

QString emptyMessage(ReportKind kind) {
    switch (kind) {
    case ReportKind::profitAndLoss:
        return QString::fromUtf8(textKey("Profit & loss fills in as soon as you record income or an expense. Record a "
                                         "transaction, create an invoice, or import a bank statement."));
    case ReportKind::balanceSheet:
        return QString::fromUtf8(
            textKey("The balance sheet fills in as soon as you record an opening balance or a transaction."));
    case ReportKind::cashFlow:
        return QString::fromUtf8(textKey("Cash flow fills in once money moves in a bank or cash account."));
    case ReportKind::trialBalance:
        return QString::fromUtf8(textKey("The trial balance lists every account once something is posted."));
    case ReportKind::receivablesAging:
    // Both aging kinds share one message, as it speaks of customers and suppliers alike.
    case ReportKind::payablesAging:
        return QString::fromUtf8(textKey("Aging lists what customers owe you and what you owe suppliers, once "
                                         "invoices or bills are issued."));
    case ReportKind::realizedGains: return QString::fromUtf8(textKey("Nothing sold or earned on investments yet."));
    }
    return {};
}

QString beforeMessage(const ReportContext& context, const Report& report, LocalDate start) {
    const ReportRange range = ReportCaptions::reportRange(context, report);
    const QString period =
        range.from ? ReportCaptions::range(*range.from, range.to) : ReportCaptions::date(range.to, "yMMMd");
    return tr("%@ is before your books start (%@), so there is nothing to list yet.", period,
              ReportCaptions::date(start, "yMMMd"));
}

QString beforeAction(LocalDate start) { return tr("Go to %@", ReportCaptions::date(start, "yMMMd")); }

// Works on its own copy, and options not set here are kept. Books starting on 15 March lead to the
// whole of March for reports over a period, with any custom range cleared, and to 15 March itself
// for reports at a date.
ReportOptions beforeOptions(ReportOptions options, ReportKind kind, LocalDate start) {
    if (ReportSettings::isPeriod(kind) || kind == ReportKind::realizedGains) {
        options.month = start.startOfMonth();
        options.customFrom.reset();
        options.customTo.reset();
    } else {
        options.month.reset();
        options.day = start;
    }
    return options;
}

// The order matters: a row naming both a document and an account opens the document, and an
// investment account never opens the drill panel. Clicking the account already drilled closes the
// panel; an empty `drilled` cannot match, since the row is known to have an account by then.
RowClick click(const Workspace& books, const ReportRow& row, const std::optional<Uuid>& drilled) {
    if (row.documentID) return {RowClick::Kind::document, *row.documentID};
    if (!row.accountID) return {};
    if (investmentAccountIDs(books).contains(*row.accountID)) return {RowClick::Kind::investments, *row.accountID};
    if (drilled == row.accountID) return {RowClick::Kind::closeDrill, *row.accountID};
    return {RowClick::Kind::drill, *row.accountID};
}

} // namespace kelvo::ReportPage

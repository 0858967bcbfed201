/*
 * Builds a month's report pack: which statements go in, what each one's check says, and how
 * everything is numbered. Reports are made first, then the layout cuts each statement into page
 * bodies, totals the pages of all parts, and only then gives frames their page numbers, since
 * every frame carries the total. The page list holds statement pages only; analytics and forecast
 * pages are recorded as a count and a flag, and still take numbers. The cover comes last, because
 * its contents and check counts draw on the statements already laid out.
 */
#include "app/views/reports/model/MonthEndPack.h"

#include <QStringList>

#include "app/l10n/L10n.h"
#include "app/l10n/ListText.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/reports/model/AnalyticsPrint.h"
#include "core/base/TextKey.h"
#include "core/chart/ControlChecks.h"
#include "core/money/Format.h"
#include "core/reports/AgingReport.h"
#include "core/reports/BalanceSheetReport.h"
#include "core/reports/CashFlowReport.h"
#include "core/reports/PeriodColumns.h"
#include "core/reports/ProfitAndLossReport.h"
#include "core/reports/ReportBooks.h"
#include "core/reports/ReportNotes.h"
#include "core/reports/TrialBalanceReport.h"

namespace kelvo {

namespace {

const QString packDot = QStringLiteral(" \u00B7 ");

QString packText(const std::string& text) { return QString::fromStdString(text); }

QString monthText(LocalDate month) { return ReportCaptions::date(month, "yMMMM", true); }

// The month is column 0; with a comparison to the previous period, column 1 is the month before,
// which the cover reads for its income detail.
Report monthProfit(const Workspace& books, LocalDate first, ReportComparison comparison) {
    return profitAndLossReport(
        books, periodColumns(books, first, first.endOfMonth(), ReportLayout::single, comparison, std::nullopt), false);
}

// A month counts as final only when the closing date reaches its last day: for March, books closed
// through 15 March still give the "may still change" sentence, through 31 March the final one.
// With no closing date the sentence names the month alone.
QString closedBasis(const Workspace& books, LocalDate month) {
    const QString name = monthText(month);
    if (!books.closedThrough) return tr("%@ figures may still change.", name);
    const QString closed = ReportCaptions::date(*books.closedThrough, "yMMMd");
    if (*books.closedThrough < month.endOfMonth())
        return tr("Books are closed through %@; %@ figures may still change.", closed,
                  ReportCaptions::date(month, "yMMMM"));
    return tr("Books are closed through %@, so every figure in this pack is final.", closed);
}

} // namespace

// The names go through `textKey`, not `tr`, so what comes back is a key for the caller to
// translate.
const char* packPartName(PackPart part) noexcept {
    switch (part) {
    case PackPart::cover: return textKey("Cover with key figures");
    case PackPart::commentary: return textKey("AI commentary");
    case PackPart::profitAndLoss: return textKey("Profit and loss");
    case PackPart::balanceSheet: return textKey("Balance sheet");
    case PackPart::cashFlow: return textKey("Cash flow");
    case PackPart::receivables: return textKey("Receivables aging");
    case PackPart::trialBalance: return textKey("Trial balance");
    case PackPart::analytics: return textKey("Analytics summary");
    case PackPart::forecast: return textKey("Cash forecast");
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
    // when a new part lacks a name.
    return "";
}

// Analytics and the forecast are left out, so they appear only when asked for.
std::set<PackPart> defaultPackParts() {
    return {PackPart::cover,    PackPart::commentary,  PackPart::profitAndLoss, PackPart::balanceSheet,
            PackPart::cashFlow, PackPart::receivables, PackPart::trialBalance};
}

namespace MonthEndPack {

// The latest month that is complete by `today`: 31 March gives 1 March, while 30 March gives 1
// February. The last day of a month already counts as its end.
LocalDate initialMonth(LocalDate today) {
    if (today == today.endOfMonth()) return today.startOfMonth();
    return today.startOfMonth().addingMonths(-1);
}

// The order of the tests below is the order of the statements in the pack, whatever the order in
// the set. Cover, commentary, analytics and forecast make no report here.
std::vector<Report> reports(const Workspace& books, LocalDate month, const std::set<PackPart>& parts, bool compare) {
    const LocalDate first = month.startOfMonth();
    const LocalDate end = first.endOfMonth();
    const ReportComparison comparison = compare ? ReportComparison::previousPeriod : ReportComparison::none;
    const std::vector<ReportColumn> columns =
        periodColumns(books, first, end, ReportLayout::single, comparison, std::nullopt);
    std::vector<Report> result;
    if (parts.contains(PackPart::profitAndLoss)) result.push_back(profitAndLossReport(books, columns, false));
    // A balance sheet shows positions at the month's end, so it takes its own columns rather than
    // the period columns shared by profit and loss and cash flow.
    if (parts.contains(PackPart::balanceSheet))
        result.push_back(balanceSheetReport(books, positionColumns(books, end, comparison), false));
    if (parts.contains(PackPart::cashFlow)) result.push_back(cashFlowReport(books, columns));
    // The trial balance and the aging take only the end date, so `compare` does not affect them.
    if (parts.contains(PackPart::trialBalance)) result.push_back(trialBalanceReport(books, end));
    if (parts.contains(PackPart::receivables))
        result.push_back(agingReport(books, DocumentKind::invoice, end, AgingOptions::standard()));
    return result;
}

// The text for a passed check. An empty result means either that the check failed or that there
// was none; the caller must tell these apart, as the cover's count does.
std::optional<QString> check(const Workspace& books, const Report& report) {
    const bool aging = report.kind == ReportKind::receivablesAging || report.kind == ReportKind::payablesAging;
    // The test for columns guards `front()`, whose end date is the day the control accounts are
    // compared at.
    if (aging && !report.columns.empty()) {
        if (const std::optional<ControlCheck> control =
                controlCheck(books, DocumentKind::invoice, report.columns.front().to)) {
            // A difference settles it: the report's own check further down is not consulted. Only
            // an aging without a control check falls through to that one.
            if (!control->difference().isZero()) return std::nullopt;
            // Each account's code and name stay one piece, so an Arabic sentence cannot set the
            // code after the name.
            QStringList names;
            // An empty account list falls back to the single account. Both branches yield a
            // temporary vector, which the loop keeps alive until it ends.
            for (const Account& account : control->accounts.empty() ? std::vector<Account>{control->account}
                                                                    : control->accounts)
                names << BidiText::firstStrong(QString::fromStdString(account.displayName()));
            return tr("Matches %@", names.join(QStringLiteral(" + ")));
        }
    }
    if (!report.check || !report.check->passed) return std::nullopt;
    return report.kind == ReportKind::cashFlow ? tr("Matches the banks") : tr("Balanced");
}

// A kind without a part, such as payables aging, gives nothing, and the layout then drops that
// report.
std::optional<PackPart> statementPart(ReportKind kind) noexcept {
    switch (kind) {
    case ReportKind::profitAndLoss: return PackPart::profitAndLoss;
    case ReportKind::balanceSheet: return PackPart::balanceSheet;
    case ReportKind::cashFlow: return PackPart::cashFlow;
    case ReportKind::trialBalance: return PackPart::trialBalance;
    case ReportKind::receivablesAging: return PackPart::receivables;
    default: return std::nullopt;
    }
}

PackLayout layout(const ReportContext& context, LocalDate month, const std::set<PackPart>& parts,
                  const ReportWriterOptions& asked, bool compare, const PrintMeasurer& measurer) {
    return layout(context, month, parts, asked, reports(context.books, month.startOfMonth(), parts, compare), measurer);
}

// Lays out reports already made, which must be for the same books and month. They keep their given
// order, and those whose part is not in `parts` are left out.
PackLayout layout(const ReportContext& context, LocalDate month, const std::set<PackPart>& parts,
                  const ReportWriterOptions& asked, const std::vector<Report>& made, const PrintMeasurer& measurer) {
    const Workspace& books = context.books;
    const LocalDate first = month.startOfMonth();
    const LocalDate end = first.endOfMonth();
    PackLayout pack;
    pack.options = asked;
    // The chosen parts override the caller's commentary option. This has to precede the pagination
    // below, which is given these options.
    pack.options.commentary = parts.contains(PackPart::commentary);
    // Only the books and today's date are taken over from the caller's context; its other settings
    // do not reach the pack.
    const ReportContext standard{books, context.today};

    std::vector<Report> statements;
    for (const Report& report : made)
        if (const std::optional<PackPart> part = statementPart(report.kind); part && parts.contains(*part))
            statements.push_back(report);
    pack.forecast = parts.contains(PackPart::forecast);
    if (parts.contains(PackPart::analytics))
        pack.analyticsPages =
            static_cast<int>(analyticsPageGroups(allAnalyticsSections(), !books.holdings.empty()).size());
    // Must be complete before the first frame is made: `frameOf` reads it for the page count and
    // to recognise the last page. Commentary adds no page of its own here.
    int total = (parts.contains(PackPart::cover) ? 1 : 0) + pack.analyticsPages + (pack.forecast ? 1 : 0);
    std::vector<PaperMark> marks;
    for (const Report& report : statements) {
        PackStatement statement{PrintedReport::prepare(standard, report, reportNote(books, report), ReportScale::full), {}};
        statement.bodies = ReportPagination::bodies(statement.printed, standard, pack.options, measurer);
        total += static_cast<int>(statement.bodies.size());
        marks.push_back(ReportPagination::mark(standard, report));
        pack.statements.push_back(std::move(statement));
    }

    const QString prepared = ReportCaptions::date(context.today, "yMMMd");
    const auto frameOf = [&](const QString& title, const QString& period, const QString& meta, PaperMark mark,
                             int page) {
        PaperFrame frame = PaperFrame::of(books.profile, packText(books.name), pack.options.branded,
                                          pack.options.paper, pack.options.landscape, prepared, page, total);
        frame.title = title;
        frame.period = period;
        frame.meta = meta;
        frame.mark = std::move(mark);
        if (page == total) frame.disclaimer = ReportPagination::disclaimer(books);
        return frame;
    };

    // The number of pages before the current part. With a cover, a two-page profit and loss and a
    // one-page balance sheet, the contents list pages 2 and 4, the statement pages are numbered 2,
    // 3 and 4, and page 4 of 4 gets the disclaimer.
    int counter = parts.contains(PackPart::cover) ? 1 : 0;
    for (std::size_t i = 0; i < pack.statements.size(); ++i) {
        const PackStatement& statement = pack.statements[i];
        pack.cover.contents.emplace_back(statement.printed.title, check(books, statement.printed.report), counter + 1);
        for (std::size_t body = 0; body < statement.bodies.size(); ++body) {
            PackLayout::Page page;
            page.frame = frameOf(statement.printed.title, statement.printed.period, statement.printed.meta, marks[i],
                                 counter + 1 + static_cast<int>(body));
            // Indexes into `pack.statements` and its bodies rather than pointers, so they still
            // hold in a copy of the layout.
            page.statement = i;
            page.body = body;
            pack.pages.push_back(std::move(page));
        }
        counter += static_cast<int>(statement.bodies.size());
    }
    if (pack.analyticsPages > 0) {
        pack.cover.contents.emplace_back(tr("Analytics"), std::nullopt, counter + 1);
        counter += pack.analyticsPages;
    }
    // The forecast is one page and comes last, so the counter need not move on.
    if (pack.forecast) pack.cover.contents.emplace_back(tr("Cash forecast"), std::nullopt, counter + 1);

    // Without a cover the contents list is already filled, but the figures, basis and cover frame
    // stay unset.
    if (!parts.contains(PackPart::cover)) return pack;

    // The cover: the month at a glance from its own comparison with the month before.
    const Report profit = monthProfit(books, first, ReportComparison::previousPeriod);
    const int scale = books.reporting.minorUnits();
    // A row the report does not have counts as zero.
    const auto valueOf = [&profit](const char* id, int column) { return profit.value(id, column).value_or(Decimal()); };
    const Decimal income = valueOf("income.total", 0);
    const Decimal expenses = valueOf("cost.total", 0) + valueOf("operating.total", 0);
    const Decimal net = valueOf("net", 0);
    QString incomeDetail;
    if (const std::optional<Decimal> before = profit.value("income.total", 1))
        incomeDetail = trc("%@ in %@", "an amount in a month", Format::money(*before, books.reporting),
                           ReportCaptions::date(first.addingMonths(-1), "yMMMM", false));
    QString netDetail;
    if (net < Decimal()) {
        // A loss gets words instead of a share. Otherwise the share needs income other than zero,
        // as it divides by it: net 2,500 on income 10,000 is 0.25. The plus sign is stripped from
        // the formatted percentage.
        netDetail = tr("a loss");
    } else if (!income.isZero()) {
        netDetail = tr("%@ of income", ReportCaptions::percentSigned(net / income).remove(u'+'));
    }
    int checked = 0;
    QStringList passed;
    for (const Report& report : statements) {
        const bool aging = report.kind == ReportKind::receivablesAging;
        // An aging counts as checked even without a check of its own, since `check` compares it
        // with the control accounts. A failed check raises `checked` but not `passed`, giving for
        // instance "3 of 4 passed".
        if (!report.check && !aging) continue;
        ++checked;
        if (const std::optional<QString> text = check(books, report)) passed << *text;
    }
    pack.cover.figures = {
        {tr("Income"), packText(Format::accounting(income, scale)), incomeDetail},
        {tr("Expenses"), packText(Format::accounting(expenses, scale)), QString()},
        {tr("Net income"), packText(Format::accounting(net, scale)), netDetail},
        {trc("Checks", "pack"),
         tr("%@ of %@ passed", L10n::number(passed.size()), L10n::number(checked)), passed.join(packDot)},
    };
    const QString company = QString::fromStdString(ReportCaptions::companyName(books));
    pack.cover.basis = ListText::sentences({tr("Prepared from %@’s books in Kelvo.", BidiText::firstStrong(company)),
                                            closedBasis(books, first), tr("Not audited.")});
    pack.cover.monthTitle = monthText(first);
    pack.cover.accent = paperAccent(books.profile, pack.options.branded);

    const int startMonth = reportFiscalStartMonth(books);
    // The latest fiscal year start not after the month: with a start in April, February 2025
    // belongs to the year from 1 April 2024, and April 2025 to that from 1 April 2025.
    const LocalDate fiscalStart(first.month() < startMonth ? first.year() - 1 : first.year(), startMonth, 1);
    const QString meta = QStringList{tr("Accrual basis"), tr("fiscal year from %@", ReportCaptions::date(fiscalStart, "MMMd")),
                                     packText(books.reporting.rawValue()), tr("prepared %@", prepared)}
                             .join(packDot);
    // Books never closed get a date far in the past, so the mark below comes out open. A closing
    // date on the month's last day is enough for final, matching `closedBasis`.
    const LocalDate closed = books.closedThrough.value_or(LocalDate(1900, 1, 1));
    PaperMark mark = closed < end ? PaperMark::open(tr("Open · figures can change")) : PaperMark::final();
    pack.coverFrame = frameOf(tr("Month-end pack"), tr("For the month ended %@", ReportCaptions::longDate(end)), meta,
                              std::move(mark), 1);
    // A pack of the cover alone has page 1 of 1, which `frameOf` treats as the last page and gives
    // the disclaimer; the cover never carries it.
    pack.coverFrame->disclaimer.reset();
    return pack;
}

} // namespace MonthEndPack

} // namespace kelvo

/*
 * Prepares the figures and texts of the printed analytics pages and their CSV export.
 * `AnalyticsPeriod::of` first fixes the dates and the monthly and quarterly figures; `page`, `csv`
 * and `frame` then read from that one period, so their ranges agree. `analyticsPageGroups` splits
 * the chosen sections over at most two pages, and `page` fills only the sections it is given.
 * Amounts are kept as `Decimal` and turned into text at the last step, so totals are not sums of
 * rounded figures.
 */
#include "app/views/reports/model/AnalyticsPrint.h"

#include <unordered_map>

#include <algorithm>

#include "app/l10n/Tr.h"
#include "core/analytics/AnalyticsBooks.h"
#include "core/analytics/IncomeDrivers.h"
#include "core/analytics/RecurringRevenue.h"
#include "core/analytics/RevenueSources.h"
#include "core/base/CSVText.h"
#include "core/base/TextKey.h"
#include "core/investments/HoldingPositions.h"
#include "core/investments/InvestmentAccounts.h"
#include "core/money/Format.h"
#include "core/planning/MonthFigures.h"
#include "core/records/RecurringItem.h"

namespace kelvo {

namespace {

QString money(const Decimal& amount, const Workspace& books, bool showPlus = false) {
    return QString::fromStdString(Format::money(amount, books.reporting, showPlus));
}

// Grouped digits with `decimals` places, a minus sign before negatives.
QString grouped(const Decimal& value, int decimals) {
    // Formats the magnitude and adds the sign separately. The sign is dropped when the value
    // rounds to zero: with 2 decimals, -0.004 gives 0.00 without a minus, while -0.006 keeps it.
    const QString digits = QString::fromStdString(Format::accounting(value.magnitude(), decimals));
    return value.isNegative() && !value.rounded(decimals, RoundingMode::plain).isZero() ? QStringLiteral("\u2212") + digits
                                                                                       : digits;
}

// A value in percent with one decimal, as every percentage is written.
QString percentFigure(const Decimal& percent) {
    return QString::fromStdString(Format::percentFigure(percent, 1, RoundingMode::plain));
}

QString percentOf(const Decimal& part, const Decimal& whole) {
    // A whole of zero or less yields a share of zero, which also avoids dividing by zero. A part
    // of 25 in a whole of 200 passes 0.125 to the formatter.
    return QString::fromStdString(Format::percent(whole > Decimal() ? part / whole : Decimal()));
}

// Counts calendar months and ignores the day. November 2024 to February 2025 is 12 + 2 - 11 = 3;
// the result is negative when `from` lies in a later month.
int monthsBetween(LocalDate from, LocalDate to) { return (to.year() - from.year()) * 12 + to.month() - from.month(); }

} // namespace

std::set<AnalyticsSection> allAnalyticsSections() {
    return {AnalyticsSection::trends,  AnalyticsSection::profit, AnalyticsSection::moved,      AnalyticsSection::revenue,
            AnalyticsSection::cash,    AnalyticsSection::costs,  AnalyticsSection::investments};
}

std::vector<std::set<AnalyticsSection>> analyticsPageGroups(const std::set<AnalyticsSection>& sections,
                                                            bool hasInvestments) {
    // The first page takes trends, profit, what moved and costs; the second takes the rest.
    std::set<AnalyticsSection> first;
    std::set<AnalyticsSection> second;
    for (const AnalyticsSection section : sections) {
        switch (section) {
        case AnalyticsSection::trends:
        case AnalyticsSection::profit:
        case AnalyticsSection::moved:
        case AnalyticsSection::costs: first.insert(section); break;
        case AnalyticsSection::investments:
            // Investments are dropped when there are none, so choosing that section alone yields
            // no page at all instead of a blank one.
            if (hasInvestments) second.insert(section);
            break;
        default: second.insert(section); break;
        }
    }
    // Only groups that hold something are returned, so the result has zero, one or two entries.
    std::vector<std::set<AnalyticsSection>> groups;
    if (!first.empty()) groups.push_back(first);
    if (!second.empty()) groups.push_back(second);
    return groups;
}

AnalyticsPeriod AnalyticsPeriod::of(const Workspace& books, LocalDate today, std::optional<LocalDate> month,
                                    int months) {
    const AnalyticsBooks analytics(books);
    AnalyticsPeriod period;
    period.today = today;
    // Held as the first day of its month, because the comparisons with `startOfMonth()` here and
    // in `frame` rely on that form.
    period.month = month.value_or(today).startOfMonth();
    // A request for zero or fewer months becomes one month.
    period.range = std::max(1, months);
    const bool current = period.month == today.startOfMonth();
    // The current month is measured up to today, any other month to its last day.
    period.asOf = current ? today : period.month.endOfMonth();
    period.start = analytics.analyticsStart();
    period.months = profitMonths(analytics, period.month, period.range, today);
    period.quarterly = period.range > 12;
    const int gap = monthsBetween(period.month, today.startOfMonth());
    // The chart runs on to the current month when the chosen month lies fewer than `range` months
    // back. With 12 months and today in June 2025, choosing March 2025 gives a gap of 3 and a
    // chart ending in June; choosing March 2024 gives 15 and a chart ending in that March.
    const LocalDate chartEnd = gap < period.range ? today.startOfMonth() : period.month;
    // Up to 12 months are charted by month and longer ranges by quarter, so 24 months make 8
    // quarters. This limit must match the one for `quarterly`, which picks the date format of the
    // rows.
    period.chart = period.range <= 12 ? profitMonths(analytics, chartEnd, period.range, today)
                                      : profitQuarters(analytics, chartEnd, period.range / 3, today);
    // The single month before the chosen one, against which `page` measures the change in net
    // income. `previous` keeps its default when nothing comes back.
    const std::vector<ProfitPeriod> before = profitMonths(analytics, period.month.addingMonths(-1), 1, today);
    if (!before.empty()) period.previous = before.front();
    return period;
}

LocalDate AnalyticsPeriod::rangeFrom() const {
    // Without any months the range begins at the chosen month itself.
    const LocalDate first = months.empty() ? month : months.front().start.startOfMonth();
    // The books' first month, when later, but never after the chosen month: a month before the
    // books start reads as itself alone, not as a span running backwards.
    if (start && start->startOfMonth() > first) return std::min(start->startOfMonth(), month);
    return first;
}

QString AnalyticsPeriod::rangeLabel() const {
    // True only when `rangeFrom` moved the start forward to the books' first month. If 12 months
    // would begin in July 2024 but the books start in October, the label says since October 2024,
    // not 12 months.
    if (rangeFrom() > (months.empty() ? month : months.front().start.startOfMonth()))
        return trc("since %@", "a month", ReportCaptions::date(rangeFrom(), "yMMM"));
    return trn("%ld months", "1 month", static_cast<std::int64_t>(range));
}

QString AnalyticsPeriod::rangeShort() const {
    // The same test as in `rangeLabel`, with the month named without its year to save space.
    if (rangeFrom() > (months.empty() ? month : months.front().start.startOfMonth()))
        return trc("since %@", "a month", ReportCaptions::date(rangeFrom(), "LLL"));
    return trn("%ld mo", "1 mo", static_cast<std::int64_t>(range));
}

// Books without a start date count as being in their first month too, which keeps the comparison
// with an earlier month off the page.
bool AnalyticsPeriod::isFirstMonth() const { return !start || month <= start->startOfMonth(); }

QString printedMonthSpan(LocalDate from, LocalDate to) {
    // A span inside one month is written as that month alone. Within one year the year appears
    // once, before or after the months as the locale orders them, such as 2025 Jan–Mar or Jan–Mar
    // 2025. Across years both ends carry their own, such as Nov 2024–Feb 2025.
    if (from.year() == to.year() && from.month() == to.month()) return ReportCaptions::date(from, "yMMM");
    if (from.year() == to.year() && Format::yearLeadsMonth())
        return ReportCaptions::date(from, "yMMM") + u'\u2013' + ReportCaptions::date(to, "LLL");
    if (from.year() == to.year())
        // The year as the dates write it, in the same digits as the months beside it.
        return ReportCaptions::date(from, "LLL") + u'\u2013' + ReportCaptions::date(to, "LLL") + u' ' +
               ReportCaptions::date(to, "y");
    return ReportCaptions::date(from, "yMMM") + u'\u2013' + ReportCaptions::date(to, "yMMM");
}

namespace AnalyticsPrint {

// `m.months` must hold at least one period, because its last entry is read before any section is
// checked. `AnalyticsPeriod::of` asks for one month or more. That last entry serves as the chosen
// month in the sections below.
AnalyticsPageContent page(const Workspace& books, const AnalyticsPeriod& m, const std::set<AnalyticsSection>& sections) {
    AnalyticsPageContent page;
    const AnalyticsBooks analytics(books);
    const int scale = books.reporting.minorUnits();
    Decimal revenue;
    Decimal profit;
    Decimal recurring;
    Decimal net;
    // Sums the chosen range from `months`, not `chart`, since the chart may run past the chosen
    // month.
    for (const ProfitPeriod& period : m.months) {
        revenue += period.revenue;
        profit += period.revenue - period.costs;
        recurring += period.recurring;
        net += period.cashIn - period.cashOut;
    }
    // The call needs its namespace because the variable being declared already hides the
    // function's name. The trends and cash sections share the result.
    const BurnFigures burn = kelvo::burn(analytics, m.asOf);
    const ProfitPeriod& last = m.months.back();

    if (sections.contains(AnalyticsSection::trends)) {
        // The margin is left blank unless revenue is positive, which also keeps the division
        // valid. Profit of 300 on revenue of 1,200 gives 25 percent. The runway note is blank when
        // `burn` has no figure for it.
        page.trends = {
            {tr("Revenue · %@", m.rangeLabel()), money(revenue, books),
             printedMonthSpan(m.rangeFrom(), last.start.startOfMonth())},
            {tr("Profit · %@", m.rangeLabel()), money(profit, books),
             revenue > Decimal() ? tr("%@ margin", percentFigure(profit / revenue * Decimal(100))) : QString()},
            {tr("Cash · %@", ReportCaptions::date(m.asOf, "MMMd")), money(analytics.ledger().cash(m.asOf), books),
             burn.zeroRevenueRunwayMonths ? tr("%@ mo if revenue stopped", grouped(*burn.zeroRevenueRunwayMonths, 1))
                                          : QString()},
            {tr("Net cash flow · %@", m.rangeLabel()), money(net, books, true), tr("Cash in − cash out")},
        };
    }
    if (sections.contains(AnalyticsSection::profit)) {
        page.profitCaption = QString::fromUtf8(m.quarterly ? textKey("Profit by quarter") : textKey("Profit by month"));
        page.profitHead = {tr("Month"), tr("Revenue"), tr("Recurring"), tr("One-off"), tr("Costs"), tr("Profit")};
        for (const ProfitPeriod& period : m.quarterly ? m.chart : m.months) {
            // Periods outside the books get no row, so the table can be shorter than the range.
            if (!period.inBooks) continue;
            const QString name = ReportCaptions::date(period.start, m.quarterly ? "yQQQ" : "yMMM", true);
            // One-off revenue is what remains after the recurring part, so the two always make up
            // revenue before rounding. The profit column passes its signed value to
            // `Format::accounting` and so does not use the minus sign that `grouped` adds.
            page.profitRows.push_back({name, grouped(period.revenue, scale), grouped(period.recurring, scale),
                                       grouped(period.revenue - period.recurring, scale), grouped(period.costs, scale),
                                       QString::fromStdString(Format::accounting(period.revenue - period.costs, scale))});
        }
    }
    // The first month of the books has nothing earlier to be compared with, so the list is left
    // out.
    if (sections.contains(AnalyticsSection::moved) && !m.isFirstMonth()) {
        PrintListContent moved;
        moved.title = tr("What moved · %@ vs %@", ReportCaptions::date(m.month, "LLL"),
                         ReportCaptions::date(m.month.addingMonths(-1), "LLL", false));
        const std::vector<IncomeDriver> drivers = incomeDrivers(analytics, m.month, m.today);
        // Lists at most six drivers, in the order `incomeDrivers` returns them.
        for (std::size_t i = 0; i < drivers.size() && i < 6; ++i) {
            const IncomeDriver& driver = drivers[i];
            const QString name = driver.kind == IncomeDriver::Kind::recurringRevenue ? tr("Recurring revenue")
                                 : driver.kind == IncomeDriver::Kind::oneOffRevenue  ? tr("One-off revenue")
                                                                                     : QString::fromStdString(driver.name);
            moved.rows.emplace_back(name, money(driver.change, books, true));
        }
        // Computed from the two months' figures and not from the rows above, which can stop before
        // the last driver. A month of 500 less 300 after one of 400 less 350 gives 200 - 50 =
        // +150.
        moved.total = {tr("Net income change"),
                       money((last.revenue - last.costs) - (m.previous.revenue - m.previous.costs), books, true)};
        page.moved = std::move(moved);
    }
    if (sections.contains(AnalyticsSection::costs)) {
        const std::unordered_set<Uuid> results = investmentResultAccountIDs(books);
        // Every account's movement of the month in one walk of the lines, not one per account.
        const std::unordered_map<Uuid, Decimal> moved = analytics.netDebits(m.month, m.asOf);
        std::vector<std::pair<std::string, Decimal>> costs;
        for (const Account& account : books.accounts) {
            // Counts expense accounts only, leaving out codes that begin with 5 and the accounts
            // that hold investment results.
            if (account.type != AccountType::expense || account.code.starts_with('5') || results.contains(account.id))
                continue;
            // Accounts that did not move, or whose movements cancel out, get no row.
            const auto found = moved.find(account.id);
            if (found != moved.end() && !found->second.isZero()) costs.emplace_back(account.name, found->second);
        }
        // Largest cost first, with net credits last. The stable sort keeps accounts of equal cost
        // in the order the books list them.
        std::stable_sort(costs.begin(), costs.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
        PrintListContent list;
        list.title = tr("Operating cost · %@", ReportCaptions::date(m.month, "LLLL"));
        Decimal total;
        // The total covers every account that moved, though only the six largest are listed: with
        // eight accounts there are six rows and a total of eight.
        for (std::size_t i = 0; i < costs.size(); ++i) {
            total += costs[i].second;
            if (i < 6) list.rows.emplace_back(QString::fromStdString(costs[i].first), grouped(costs[i].second, scale));
        }
        list.total = {tr("Total"), grouped(total, scale)};
        page.costs = std::move(list);
    }
    if (sections.contains(AnalyticsSection::revenue)) {
        const Decimal mrr = monthlyRecurringRevenue(analytics, m.asOf, m.today);
        // The first three figures cover the whole range, while the monthly recurring revenue is
        // taken at `asOf` and multiplied by 12 for the yearly one.
        page.revenue = {
            {tr("Recurring share"), percentOf(recurring, revenue), m.rangeShort()},
            {tr("Recurring"), money(recurring, books), QString()},
            {tr("One-off"), money(revenue - recurring, books), QString()},
            {tr("MRR"), money(mrr, books),
             tr("ARR %@", QString::fromStdString(Format::compact(mrr * Decimal(12), books.reporting)))},
        };
        PrintListContent sources;
        sources.title = tr("Top sources · share of %@ revenue", m.rangeShort());
        // Gathered over the same span the labels name, and each share is taken of the range's
        // total revenue. Only the first five are listed, so their shares need not reach 100
        // percent.
        const std::vector<RevenueSource> found = revenueSources(analytics, m.rangeFrom(), m.asOf);
        for (std::size_t i = 0; i < found.size() && i < 5; ++i)
            sources.rows.emplace_back(QString::fromStdString(found[i].name),
                                      percentOf(found[i].amount, revenue) + QStringLiteral("  ") +
                                          grouped(found[i].amount, scale));
        sources.total = {tr("Revenue"), grouped(revenue, scale)};
        page.sources = std::move(sources);
    }
    if (sections.contains(AnalyticsSection::cash)) {
        // A missing runway is worded as not burning cash, while a missing runway without revenue
        // prints a dash.
        page.cash = {
            {tr("Net cash flow · %@", ReportCaptions::date(m.month, "LLL")),
             money(last.cashIn - last.cashOut, books, true), QString()},
            {tr("3-month average"), money(burn.averageNetCashFlow, books, true), QString()},
            {tr("Runway"), burn.runwayMonths ? tr("%@ months", grouped(*burn.runwayMonths, 1)) : tr("Not burning"),
             QString()},
            {tr("If revenue stopped"),
             burn.zeroRevenueRunwayMonths ? tr("%@ months", grouped(*burn.zeroRevenueRunwayMonths, 1))
                                          : QStringLiteral("\u2014"),
             QString()},
        };
    }
    // Books without holdings leave this section empty even when it is asked for.
    if (sections.contains(AnalyticsSection::investments) && !books.holdings.empty()) {
        const InvestmentSummary summary = investmentSummary(books, m.asOf);
        const std::string year = std::to_string(m.asOf.year());
        QString onCost;
        // The percentage may be absent, and the gain is then printed without a note.
        if (const std::optional<Decimal> percent = summary.unrealizedPercent())
            onCost = tr("%@ on cost", QString::fromStdString(Format::signedPercent(*percent, 1, RoundingMode::plain)));
        page.investments = {
            {trc("Value", "worth"), money(summary.value, books), QString()},
            {tr("Unrealized gain"), money(summary.value - summary.cost, books, true), onCost},
            {tr("Realized · %@", year), money(summary.realized, books, true), QString()},
            {tr("Dividends and interest · %@", year), money(summary.income, books), QString()},
        };
    }
    return page;
}

std::string csv(const Workspace& books, const AnalyticsPeriod& period) {
    const int scale = books.reporting.minorUnits();
    std::string text;
    // Ten titles for the date and the nine values written below; the two orders must be changed
    // together. Each title is translated just before the row is written.
    const char* const header[] = {textKey("Month"),     textKey("Revenue"),       textKey("Recurring revenue"),
                                  textKey("One-off revenue"), textKey("Costs"),   textKey("Profit"),
                                  textKey("Money in"),  textKey("Money out"),     textKey("Net cash flow"),
                                  textKey("Ending cash")};
    std::vector<std::string> titles;
    for (const char* title : header) titles.push_back(tr(title).toStdString());
    appendCSVRow(text, titles);
    // Exports the months of the range even when the printed table goes by quarter, skipping those
    // outside the books.
    for (const ProfitPeriod& p : period.months) {
        if (!p.inBooks) continue;
        const Decimal values[] = {p.revenue, p.recurring, p.revenue - p.recurring, p.costs, p.revenue - p.costs,
                                  p.cashIn,  p.cashOut,   p.cashIn - p.cashOut,    p.endingCash};
        text += p.start.startOfMonth().toString();
        for (const Decimal& value : values) text += ',' + Format::csv(value, scale);
        text += '\n';
    }
    return text;
}

// Returns the English key, not translated text, so the caller must translate it before showing it.
const char* sectionTitle(AnalyticsSection section) noexcept {
    switch (section) {
    case AnalyticsSection::trends: return textKey("Trend figures");
    case AnalyticsSection::profit: return textKey("Profit by month");
    case AnalyticsSection::moved: return textKey("What moved");
    case AnalyticsSection::revenue: return textKey("Recurring revenue");
    case AnalyticsSection::cash: return textKey("Cash & burn");
    case AnalyticsSection::costs: return textKey("Operating cost");
    case AnalyticsSection::investments: return textKey("Investments");
    }
    return "";
}

PaperFrame frame(const Workspace& books, const AnalyticsPeriod& period, const ReportWriterOptions& options, int number,
                 int of) {
    PaperFrame page = PaperFrame::of(books.profile, QString::fromStdString(books.name), options.branded, options.paper,
                                     false, ReportCaptions::date(period.today, "yMMMd"), number, of);
    page.title = tr("Analytics");
    page.period = ReportCaptions::date(period.month, "yMMMM", true);
    // Falls back to the chosen month when there are no periods, so the span still prints as that
    // one month.
    const LocalDate last = period.months.empty() ? period.month : period.months.back().start.startOfMonth();
    page.meta = QString::fromStdString(books.reporting.rawValue()) + QStringLiteral(" \u00B7 ") +
                printedMonthSpan(period.rangeFrom(), last);
    // Books that were never closed get a date far in the past, so the comparison below treats the
    // current month as open.
    const LocalDate closed = books.closedThrough.value_or(LocalDate(1900, 1, 1));
    // Marks the page only when it shows the current month and the books are not closed through its
    // end. On 14 June, books closed through 31 May get the mark; books closed through 30 June do
    // not.
    if (period.month == period.today.startOfMonth() && closed < period.today.endOfMonth())
        page.mark = PaperMark::open(
            tr("%@ is still open · figures may change", ReportCaptions::date(period.today, "yMMMM", true)));
    return page;
}

} // namespace AnalyticsPrint

} // namespace kelvo

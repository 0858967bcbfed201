/*
 * Computes the texts, chips and sparkline series of the overview's four figure tiles. tiles()
 * loads six months of history once, derives the cash and revenue series from it and hands them to
 * one builder per tile, so the sparklines share the same months. The builders take their headline
 * amounts from the analytics on the books' day, and show a dash or a short explanation where a
 * figure cannot be computed. The company value tile gets its chip and context from the two
 * valuation text functions, which read the same stored rule.
 */
#include "app/views/overview/model/FigureTiles.h"

#include <algorithm>

#include "app/l10n/CountText.h"
#include "app/l10n/ListText.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/HoldingTexts.h"
#include "app/views/overview/model/OverviewBooks.h"
#include "app/views/overview/model/OverviewText.h"
#include "core/analytics/CompanyValue.h"
#include "core/analytics/RecurringRevenue.h"
#include "core/investments/HoldingPositions.h"
#include "core/records/RecurringItem.h"

namespace kelvo::FigureTiles {

namespace {

using Tone = CardChip::Tone;
// Stands in for a figure or chip text that has no value yet.
const QString dash = QStringLiteral("\u2014");
const QString chevron = QStringLiteral("chevron.forward");

// Maps each month to one number in the history's order. The picker is a plain function pointer, so
// callers can pass a lambda only if it captures nothing.
std::vector<double> seriesOf(const std::vector<MonthFigures>& history, Decimal (*pick)(const MonthFigures&)) {
    std::vector<double> series;
    series.reserve(history.size());
    for (const MonthFigures& month : history) series.push_back(pick(month).toDouble());
    return series;
}

// The caller decides the direction; the text is not inspected. Callers pass a test for below zero,
// so an unchanged figure shows as positive with the upward arrow.
CardChip trend(QString text, bool down) {
    return {std::move(text), down ? Tone::negative : Tone::positive,
            down ? QStringLiteral("arrow.down.right") : QStringLiteral("arrow.up.right")};
}

// A number of months beside its word, with one decimal, in the number style's digits.
QString monthCount(const Decimal& value) {
    // Banker's rounding sends a tie to the even digit: 2.25 months becomes 2.2 and 2.35 becomes
    // 2.4.
    return QString::fromStdString(CountText::decimal(value.rounded(1, RoundingMode::bankers), 1));
}

QString months(const Decimal& value) { return kelvo::tr("%@ months", monthCount(value)); }

// A multiple without a fraction digit when it is whole, else with one: a count beside words, in
// the number style's digits as the company value sheet writes it ("× ٣").
QString multipleText(const Decimal& multiple) {
    // Comparing with the value rounded to no decimals finds whole multiples: 3 is written without
    // a fraction digit, 2.5 with one.
    const bool whole = multiple == roundedTo(multiple, 0);
    return QString::fromStdString(CountText::decimal(multiple, whole ? 0 : 1));
}

QString basisLabel(CompanyValuation::Basis basis) {
    using B = CompanyValuation::Basis;
    // There is no default label, so compilers that check enum switches can point out a basis added
    // later. A fixed amount leaves the switch and shares the final return.
    switch (basis) {
    case B::revenueTTM: return kelvo::tr("Revenue (12 mo)");
    case B::profitTTM: return kelvo::tr("Profit (12 mo)");
    case B::arr: return kelvo::tr("ARR");
    case B::mrr: return kelvo::tr("MRR");
    case B::fixed: break;
    }
    return kelvo::tr("Fixed amount");
}

} // namespace

// The threshold is inclusive: 1000 gives four columns, 999 gives two.
int columns(double contentWidth) noexcept { return contentWidth >= 1000 ? 4 : 2; }

StatTile cashTile(const OverviewBooks& books, const std::vector<double>& cashSeries) {
    const LocalDate today = books.today();
    const CurrencyCode& currency = books.reporting();
    // The indexed cash figure of the ledger's cash accounts: no walk of the entries per tile.
    const Decimal cash = books.analytics().cashOn(today);
    // The comparison day is the last day of the previous month, whatever today is: on 15 March it
    // is the end of February.
    const LocalDate previousEnd = today.startOfMonth().addingDays(-1);
    const Decimal previous = books.analytics().cashOn(previousEnd);
    const Decimal change = cash - previous;

    StatTile tile;
    tile.label = kelvo::tr("Cash");
    tile.symbol = QStringLiteral("wallet.pass");
    tile.value = OverviewText::money(cash, currency);
    const QString changeText = OverviewText::money(change, currency, true);
    // With no cash at the previous month's end there is nothing to divide by, so the chip shows
    // the change in money alone. The arrow follows the sign of the change in both cases.
    tile.chip = trend(previous.isZero() ? changeText
                                        : kelvo::tr("%@ · %@ vs %@", changeText,
                                                    // Of the size of last month's cash: from −1,000 to
                                                    // +500 is a rise of 150 %, not a fall.
                                                    OverviewText::signedPercent(change / previous.magnitude() * Decimal(100)),
                                                    OverviewText::date(previousEnd, "MMMd", false)),
                      change.signum() < 0);
    // Lists the same accounts as the bank group of the accounts card: bank accounts of asset type
    // that are not archived.
    QStringList names;
    for (const Account& account : books.books().accounts)
        if (account.isBank && account.type == AccountType::asset && !account.isArchived)
            names.push_back(BidiText::firstStrong(QString::fromStdString(account.name)));
    tile.context = ListText::joined(names);
    tile.series = cashSeries;
    tile.hoverSymbol = chevron;
    tile.target = Screen::banking;
    return tile;
}

// Two optional figures decide the value and the chip: the runway at the present cash flow and the
// runway with no income at all. Each of their four combinations has its own branch, and a branch
// dereferences only what the tests before it have shown to be present.
StatTile runwayTile(const BurnFigures& burn, const CurrencyCode& currency, const std::vector<double>& cashSeries) {
    StatTile tile;
    tile.label = kelvo::tr("Runway");
    tile.symbol = QStringLiteral("hourglass");
    // Shared by the two branches in which the runway without income is missing.
    const CardChip needsCosts{kelvo::tr("Needs a month of costs"), Tone::neutral, {}};
    if (!burn.runwayMonths && !burn.zeroRevenueRunwayMonths) {
        tile.value = dash;
        tile.chip = needsCosts;
    } else if (!burn.runwayMonths) {
        // Without a runway at the present cash flow, the months without income become the headline
        // and the chip says that the business is not burning cash.
        tile.value = months(*burn.zeroRevenueRunwayMonths);
        tile.chip = {kelvo::tr("Not burning · %@ / mo", OverviewText::piece(OverviewText::compact(burn.averageNetCashFlow, currency, true))),
                     Tone::positive, QStringLiteral("arrow.up.right")};
    } else if (!burn.zeroRevenueRunwayMonths) {
        tile.value = months(*burn.runwayMonths);
        tile.chip = needsCosts;
    } else {
        tile.value = months(*burn.runwayMonths);
        tile.chip = {kelvo::tr("%@ mo if all income stopped", monthCount(*burn.zeroRevenueRunwayMonths)),
                     Tone::neutral, {}};
    }
    // Chosen apart from the branches above, so the investments line can go with any of them.
    tile.context = burn.withInvestmentsMonths
                       ? kelvo::tr("%@ months if you sold investments", monthCount(*burn.withInvestmentsMonths))
                       : kelvo::tr("Cash ÷ average monthly costs, if all income stopped");
    tile.series = cashSeries;
    tile.hoverSymbol = chevron;
    tile.target = Screen::analytics;
    return tile;
}

// Sets defaults that suit several figures, then lets each figure override them. Recurring revenue
// and investments return early because they need no growth figures; the remaining ones share a
// single growth computation. The label stays empty because the figure menu takes its place.
StatTile figureTile(const OverviewBooks& books, OverviewFigure figure, const std::vector<MonthFigures>& history) {
    using F = OverviewFigure;
    const LocalDate today = books.today();
    const CurrencyCode& currency = books.reporting();
    const AnalyticsBooks& analytics = books.analytics();
    // The default sparkline. Profit replaces it and investments drop it; the other figures keep
    // revenue.
    const std::vector<double> revenue = seriesOf(history, [](const MonthFigures& m) { return m.income; });

    StatTile tile;
    tile.figureMenu = true;
    tile.hoverSymbol = chevron;
    tile.series = revenue;
    tile.chip.tone = Tone::neutral;
    if (figure == F::mrr) {
        const Decimal mrr = monthlyRecurringRevenue(analytics, today, today);
        tile.value = OverviewText::money(mrr, currency);
        // The yearly figure is twelve times the monthly one: 1,500 a month reads as 18,000.
        tile.chip.text = kelvo::tr("ARR %@", OverviewText::piece(OverviewText::compact(mrr * Decimal(12), currency)));
        const auto& items = books.books().recurring;
        // Counts incoming items that are not paused. The result has the iterator's difference
        // type, hence the cast before it goes into the plural text.
        const auto incoming = std::count_if(items.begin(), items.end(), [&](const RecurringItem& item) {
            return !item.isPaused && analytics.isIncoming(item);
        });
        tile.context =
            kelvo::trn("From %ld recurring items", "From 1 recurring item", static_cast<std::int64_t>(incoming));
        tile.target = Screen::recurring;
        return tile;
    }
    if (figure == F::investments) {
        const InvestmentSummary summary = investmentSummary(books.books(), today);
        // Value less cost: holdings worth 12,000 that cost 10,000 show a gain of 2,000, and a
        // negative result turns the chip down.
        const Decimal unrealized = summary.value - summary.cost;
        tile.value = OverviewText::money(summary.value, currency);
        QString chip = kelvo::tr("%@ unrealized", OverviewText::piece(OverviewText::compact(unrealized, currency, true)));
        // The percentage is optional and is left off when absent. It is passed on without a factor
        // of 100, unlike the growth ratios further down.
        if (const auto percent = summary.unrealizedPercent())
            chip += BidiText::separator() + OverviewText::signedPercent(*percent);
        tile.chip = trend(chip, unrealized.signum() < 0);
        tile.context = kelvo::trn("%ld holdings", "1 holding", summary.openCount);
        if (summary.latestPriceDate)
            tile.context +=
                BidiText::separator() + kelvo::tr("prices %@", OverviewText::date(*summary.latestPriceDate, "MMMd", false));
        if (!summary.missingRates.empty())
            tile.context += BidiText::separator() + HoldingTexts::atCostWithoutRate(summary.missingRates, today);
        // The series still holds monthly revenue, which says nothing about holdings; emptied, it
        // leaves the tile without a sparkline.
        tile.series.clear();
        tile.target = Screen::investments;
        return tile;
    }

    const GrowthFigures growth = growthFigures(analytics, today);
    // A ratio, not a percentage: 0.25 is multiplied by 100 before it is shown as 25 percent. It is
    // absent when growth cannot be computed, so each use tests it first.
    const std::optional<Decimal> ttm = growth.ttmGrowth();
    tile.target = Screen::analytics;
    switch (figure) {
    case F::revenueTTM:
        tile.value = OverviewText::money(growth.revenueTTM, currency);
        if (ttm)
            tile.chip = trend(kelvo::tr("%@ vs the 12 months before", OverviewText::signedPercent(*ttm * Decimal(100))),
                              ttm->signum() < 0);
        else
            tile.chip.text = kelvo::tr("Growth needs 2 years of books");
        tile.context = kelvo::tr("All-time %@", OverviewText::piece(OverviewText::compact(growth.allTimeRevenue, currency)));
        break;
    case F::profitTTM:
        tile.value = OverviewText::money(growth.profitTTM, currency);
        // The margin needs revenue above zero, which also rules out a division by zero.
        // CountText::percent takes the ratio itself, whereas signedPercent takes a number already
        // multiplied by 100.
        tile.chip.text = growth.revenueTTM.signum() > 0
                             ? kelvo::tr("%@ margin", QString::fromStdString(CountText::percent(
                                                          growth.profitTTM / growth.revenueTTM, 1)))
                             : dash;
        tile.context = kelvo::tr("Revenue %@", OverviewText::piece(OverviewText::compact(growth.revenueTTM, currency)));
        // Replaces the revenue default so that the sparkline shows the same kind of figure as the
        // headline.
        tile.series = seriesOf(history, [](const MonthFigures& m) { return m.netIncome(); });
        // Overrides the analytics screen set before the switch.
        tile.target = Screen::profitAndLoss;
        break;
    case F::allTimeRevenue:
        tile.value = OverviewText::money(growth.allTimeRevenue, currency);
        tile.chip.text = growth.since ? kelvo::tr("Since %@", OverviewText::date(*growth.since, "yMMMM", false)) : dash;
        tile.context = kelvo::tr("Last 12 months: %@", OverviewText::piece(OverviewText::compact(growth.revenueTTM, currency)));
        break;
    // Takes the year-on-year figure and any value without a case of its own, so a new figure added
    // to the enum would show growth here until it gets its own case.
    default: {
        const std::optional<Decimal> yearOnYear = growth.yearOnYear();
        if (yearOnYear) {
            tile.value = OverviewText::signedPercent(*yearOnYear * Decimal(100));
            // Names the two months compared, twelve months apart: in March 2025 the chip sets that
            // month against March 2024.
            tile.chip.text = kelvo::tr("%@ vs %@", OverviewText::date(today, "yMMM", true),
                                       OverviewText::date(today.addingMonths(-12), "yMMM", false));
        } else {
            tile.value = dash;
            tile.chip.text = kelvo::tr("Needs a year of books");
        }
        // The context falls back separately from the headline, since either growth figure can be
        // missing without the other.
        tile.context = ttm ? kelvo::tr("Last 12 months: %@", OverviewText::signedPercent(*ttm * Decimal(100)))
                           : kelvo::tr("Revenue this month against the same month last year");
        break;
    }
    }
    return tile;
}

QString valuationLine(const OverviewBooks& books) {
    const auto& rule = books.books().valuation;
    if (!rule) return {};
    // Returns before basisAmount(), because a fixed rule has neither a basis to measure nor a
    // multiple to show.
    if (rule->basis == CompanyValuation::Basis::fixed) return kelvo::tr("Fixed amount");
    const Decimal amount = basisAmount(books.analytics(), rule->basis, books.today());
    // Joins the basis name, its amount today and the multiple: a rule of 5 times ARR reads as ARR,
    // the amount, then × 5.
    return kelvo::tr("%@ × %@",
                     basisLabel(rule->basis) + QLatin1Char(' ') + OverviewText::piece(OverviewText::compact(amount, books.reporting())),
                     multipleText(rule->multiple));
}

// None covers both a missing rule and a rule that adds nothing, so the caller needs only one
// fallback.
std::optional<QString> valuationExtras(const Workspace& books) {
    if (!books.valuation) return std::nullopt;
    QStringList parts;
    if (books.valuation->cashLessOwed) parts.push_back(kelvo::tr("Plus cash, less debts"));
    // Investments are mentioned only if the books have holdings. The capital letter depends on
    // whether this part opens the line, hence two separate texts to translate.
    if (books.valuation->includeInvestments && !books.holdings.empty())
        parts.push_back(parts.empty() ? kelvo::tr("Plus investments") : kelvo::tr("plus investments"));
    if (parts.empty()) return std::nullopt;
    return BidiText::joined(parts);
}

StatTile companyValueTile(const OverviewBooks& books, const std::vector<double>& revenueSeries) {
    StatTile tile;
    tile.label = kelvo::tr("Company value");
    tile.symbol = QStringLiteral("diamond");
    tile.hoverSymbol = QStringLiteral("pencil");
    tile.target = CompanyValueSheet{};
    const std::optional<ValuationResult> result = companyValue(books.analytics(), books.today());
    // Without a computed value the tile invites the user to set a formula and returns before a
    // series is assigned, so it has no sparkline. A click opens the editing sheet either way, as
    // the target is set above.
    if (!result) {
        tile.value = dash;
        tile.chip = {kelvo::tr("Set your own formula"), Tone::neutral, {}};
        tile.context = kelvo::tr("e.g. 3 × revenue, or 5 × ARR");
        return tile;
    }
    tile.value = OverviewText::money(result->value, books.reporting());
    tile.chip = {valuationLine(books), Tone::neutral, {}};
    tile.context = valuationExtras(books.books()).value_or(kelvo::tr("Your formula · click to change"));
    tile.series = revenueSeries;
    return tile;
}

std::array<StatTile, 4> tiles(const OverviewBooks& books, OverviewFigure figure) {
    const std::vector<MonthFigures> history = monthlyHistory(books.analytics(), 6, books.today());
    const std::vector<double> cash = seriesOf(history, [](const MonthFigures& m) { return m.endingCash; });
    const std::vector<double> revenue = seriesOf(history, [](const MonthFigures& m) { return m.income; });
    // The array's order is the order of the tiles. Cash and runway share one series, while the
    // chosen figure gets the whole history because it may need another column of it.
    return {cashTile(books, cash), runwayTile(burn(books.analytics(), books.today()), books.reporting(), cash),
            figureTile(books, figure, history), companyValueTile(books, revenue)};
}

} // namespace kelvo::FigureTiles

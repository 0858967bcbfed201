/*
 * Works out a twelve-month cash forecast and lays it out as a printed page or CSV. rows runs the
 * forecast and applies a scenario if one is found; page, frame and csv take the finished rows, so
 * paper and file draw on the same numbers. The rows don't tell whether a scenario changed them, so
 * page and frame must be given the scenario that rows used, or caption and title won't match the
 * figures.
 */
#include "app/views/reports/model/ForecastPrint.h"

#include "app/l10n/Tr.h"
#include "core/analytics/AnalyticsBooks.h"
#include "core/base/CSVText.h"
#include "core/base/TextKey.h"
#include "core/money/Format.h"
#include "core/planning/CashForecast.h"
#include "core/planning/ForecastAccuracy.h"
#include "core/planning/Scenarios.h"

namespace kelvo::ForecastPrint {

namespace {

// The sign depends on the value rounded to whole units, so −0.4 prints without a minus;
// signedWhole looks at the unrounded value and gives the same amount one.
QString whole(const Decimal& value) {
    const QString digits = QString::fromStdString(Format::accounting(value.magnitude(), 0));
    return value.isNegative() && !value.rounded(0, RoundingMode::plain).isZero() ? QStringLiteral("\u2212") + digits
                                                                                 : digits;
}

QString compact(const Workspace& books, const Decimal& value, bool showPlus = false) {
    return QString::fromStdString(Format::compact(value, books.reporting, showPlus));
}

QString monthName(LocalDate month) { return ReportCaptions::date(month, "yMMMM", true); }

// Returns the English source text, which page puts through tr; a value outside the enum gives an
// empty text.
const char* adjustmentText(Adjustment::Kind kind) {
    switch (kind) {
    case Adjustment::Kind::addIncome: return textKey("New monthly income");
    case Adjustment::Kind::addExpense: return textKey("New monthly expense");
    case Adjustment::Kind::oneTime: return textKey("One-time item");
    case Adjustment::Kind::changeIncome: return textKey("Change income by %");
    case Adjustment::Kind::changeExpenses: return textKey("Change costs by %");
    case Adjustment::Kind::removeRecurring: return textKey("Lose a recurring item");
    }
    return "";
}

} // namespace

// An id that matches nothing gives the same empty result as no id, so rows then returns the plain
// forecast. The match is copied out of the books.
std::optional<Scenario> scenarioWith(const Workspace& books, const std::optional<Uuid>& id) {
    if (!id) return std::nullopt;
    for (const Scenario& scenario : books.scenarios)
        if (scenario.id == *id) return scenario;
    return std::nullopt;
}

std::vector<ForecastRow> rows(const Workspace& books, LocalDate today, const std::optional<Uuid>& scenario) {
    const AnalyticsBooks analytics(books);
    std::vector<ForecastMonth> months = forecast(analytics, 12, today);
    if (const std::optional<Scenario> applied = scenarioWith(books, scenario))
        months = applyScenario(*applied, months, analytics.ledger().cash(today));
    std::vector<ForecastRow> result;
    for (const ForecastMonth& month : months)
        result.push_back(ForecastRow{month.month, month.cashIn(), month.cashOut(), month.endingCash});
    return result;
}

QString signedWhole(const Decimal& value) {
    const QString sign = value.signum() > 0 ? QStringLiteral("+") : value.signum() < 0 ? QStringLiteral("\u2212") : QString();
    return sign + QString::fromStdString(Format::accounting(value.magnitude(), 0));
}

ForecastPage page(const Workspace& books, LocalDate today, const std::vector<ForecastRow>& rows,
                  const std::optional<Scenario>& scenario) {
    ForecastPage page;
    const AnalyticsBooks analytics(books);
    const Decimal cash = analytics.ledger().cash(today);
    const std::size_t sixCount = std::min<std::size_t>(6, rows.size());
    Decimal net6;
    Decimal in6;
    Decimal out6;
    for (std::size_t i = 0; i < sixCount; ++i) {
        net6 += rows[i].cashIn - rows[i].cashOut;
        in6 += rows[i].cashIn;
        out6 += rows[i].cashOut;
    }
    // Ending cash is a balance, so the half-year figure is the last counted row's value and not a
    // sum; with no rows, today's cash and month stand in.
    const Decimal end6 = sixCount > 0 ? rows[sixCount - 1].endingCash : cash;
    const Decimal end12 = rows.empty() ? cash : rows.back().endingCash;
    const LocalDate month6 = sixCount > 0 ? rows[sixCount - 1].month : today.startOfMonth();
    const LocalDate month12 = rows.empty() ? today.startOfMonth() : rows.back().month;
    const std::optional<ForecastAccuracy> accuracy = forecastAccuracy(analytics, today);
    // Each entry is a label, a value and a note. With 1,000 in cash today and 1,300 after the
    // sixth month, the first note gets 300 with a plus. The average divides by the rows really
    // summed, so three months netting 90 give 30, and the count test avoids dividing by zero.
    page.figures = {
        {tr("Cash · %@", monthName(month6)), compact(books, end6), tr("%@ in 6 months", compact(books, end6 - cash, true))},
        {tr("Cash · %@", monthName(month12)), compact(books, end12), tr("12-month view")},
        {tr("Net cash flow · next 6 mo"), compact(books, net6, true),
         tr("avg %@ / mo", compact(books, sixCount > 0 ? net6 / Decimal(static_cast<std::int64_t>(sixCount)) : Decimal(0),
                                   true))},
        {tr("Last month’s accuracy"),
         accuracy ? QString::fromStdString(Format::percentFigure(accuracy->score() * Decimal(100), 0, RoundingMode::plain))
                  : QStringLiteral("\u2014"),
         accuracy ? tr("%@ forecast vs actual", ReportCaptions::date(accuracy->month, "LLL", true)) : QString()},
    };
    // Today's cash opens the line, so twelve rows give thirteen points; values and labels are
    // pushed in pairs to keep both lists the same length.
    page.chartValues.push_back(cash);
    page.chartLabels.push_back(ReportCaptions::date(today.startOfMonth(), "LLL", true));
    for (const ForecastRow& row : rows) {
        page.chartValues.push_back(row.endingCash);
        page.chartLabels.push_back(ReportCaptions::date(row.month, "LLL", true));
    }
    // Each table row and the total line must follow this column order.
    page.head = {tr("Month"), tr("Money in"), tr("Money out"), tr("Net"), tr("Ending cash")};
    for (std::size_t i = 0; i < sixCount; ++i) {
        const ForecastRow& row = rows[i];
        page.table.push_back({monthName(row.month), whole(row.cashIn), whole(row.cashOut),
                              signedWhole(row.cashIn - row.cashOut), whole(row.endingCash)});
    }
    // Sums are rounded after adding, so they can differ from the printed column: three months of
    // 0.4 each show 0, while their total of 1.2 shows 1.
    page.total = {tr("Six months"), whole(in6), whole(out6), signedWhole(net6), whole(end6)};
    if (scenario) {
        page.rulesCaption = textKey("Changes in this scenario");
        for (const Adjustment& adjustment : scenario->adjustments) {
            // Changes switched off are left out, so with none on the caption has no bullets below
            // it. A change's own title prints untranslated.
            if (!adjustment.isOn) continue;
            page.bullets.push_back(adjustment.title.empty() ? tr(adjustmentText(adjustment.kind))
                                                            : QString::fromStdString(adjustment.title));
        }
    } else {
        page.rulesCaption = textKey("How it’s built");
        // This wording is fixed and not read from the forecast, so a change to how that is
        // computed needs these lines changed as well.
        page.bullets = {tr("Recurring items on their dates."),
                        tr("Open invoices and bills on their due dates; overdue ones in the first month."),
                        tr("Everything else at the recent 3-month average."),
                        tr("Other currencies at the latest rate you entered.")};
    }
    return page;
}

PaperFrame frame(const Workspace& books, LocalDate today, const std::vector<ForecastRow>& rows,
                 const std::optional<Scenario>& scenario, const ReportWriterOptions& options, int number, int of) {
    // Insight pages are always portrait.
    PaperFrame page = PaperFrame::of(books.profile, QString::fromStdString(books.name), options.branded, options.paper,
                                     false, ReportCaptions::date(today, "yMMMd"), number, of);
    page.title = scenario ? tr("Scenario · %@", scenario->name) : tr("Cash forecast");
    // front and back need at least one row, and they give the true span only while the rows are in
    // month order.
    if (!rows.empty())
        page.period = monthName(rows.front().month) + QStringLiteral(" \u2013 ") + monthName(rows.back().month);
    page.meta = QString::fromStdString(books.reporting.rawValue()) + QStringLiteral(" \u00B7 ") +
                tr("built from recurring items, due dates and recent averages");
    return page;
}

std::string csv(const Workspace& books, const std::vector<ForecastRow>& rows) {
    // Amounts keep the currency's own number of decimals here, unlike the whole units of the
    // printed table.
    const int scale = books.reporting.minorUnits();
    std::string text;
    const std::vector<std::string> header{tr("Month").toStdString(), tr("Money in").toStdString(),
                                          tr("Money out").toStdString(), tr("Net").toStdString(),
                                          tr("Ending cash").toStdString()};
    appendCSVRow(text, header);
    for (const ForecastRow& row : rows) {
        // Net is subtracted at full precision and only then formatted; the fields must stay in the
        // header's order.
        text += row.month.toString() + ',' + Format::csv(row.cashIn, scale) + ',' + Format::csv(row.cashOut, scale) +
                ',' + Format::csv(row.cashIn - row.cashOut, scale) + ',' + Format::csv(row.endingCash, scale) + '\n';
    }
    return text;
}

} // namespace kelvo::ForecastPrint

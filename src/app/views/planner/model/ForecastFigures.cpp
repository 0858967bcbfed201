/*
 * Gathers the forecast, its accuracy and the compared scenarios into one structure, then words
 * four summary cards from it. The data step does the calculating through the planning functions;
 * the cards step only reads the result, apart from the currency and today's date, which it takes
 * from the books. Both steps should therefore be given the same books.
 */
#include "app/views/planner/model/ForecastFigures.h"

#include "app/l10n/Tr.h"
#include "app/views/planner/model/PlannerBooks.h"
#include "app/views/planner/model/PlannerText.h"
#include "core/planning/Scenarios.h"

namespace kelvo::ForecastFigures {

// Cash and forecast are filled first because each scenario is applied on top of them. An id that
// matches no scenario stays in `compareIDs` but adds nothing to `applied`, so the two lists can
// differ in length and must not be paired by index.
ForecastData data(const PlannerBooks& books, const std::vector<Uuid>& compareIDs, int months) {
    ForecastData result;
    result.cash = books.cash();
    result.forecast = forecast(books.analytics(), months, books.today());
    result.accuracy = forecastAccuracy(books.analytics(), books.today());
    result.compareIDs = compareIDs;
    for (const Uuid& id : compareIDs)
        for (const Scenario& scenario : books.books().scenarios)
            if (scenario.id == id) {
                result.applied.push_back({scenario, applyScenario(scenario, result.forecast, result.cash)});
                break;
            }
    return result;
}

namespace {

// The card of the cash at the end of the forecast month at `index`.
Card cashCard(const PlannerBooks& books, const ForecastData& data, std::size_t index, const char* symbol,
              bool sixMonths) {
    // The caller must pass an index inside the forecast; it is not checked here. `sixMonths`
    // changes only the wording, while `index` alone picks the month.
    const CurrencyCode& currency = books.reporting();
    const ForecastMonth& month = data.forecast[index];
    const Decimal change = month.endingCash - data.cash;
    // Unchanged cash counts as not falling and gets the positive tone and the upward arrow.
    const bool falls = month.endingCash < data.cash;
    Card card;
    card.label = kelvo::tr("Cash · %@", PlannerText::date(month.month, "yMMMM", false));
    card.symbol = QString::fromLatin1(symbol);
    card.value = PlannerText::whole(month.endingCash, currency);
    const QString delta = PlannerText::compact(change, currency, true);
    card.chip.text = sixMonths ? kelvo::tr("%@ in 6 mo", delta) : kelvo::tr("%@ in 12 mo", delta);
    card.chip.tone = falls ? CardChip::Tone::negative : CardChip::Tone::positive;
    card.chip.symbol = falls ? QStringLiteral("arrow.down.right") : QStringLiteral("arrow.up.right");
    card.context = sixMonths ? kelvo::tr("from %@ today", PlannerText::whole(data.cash, currency))
                             : kelvo::tr("12-month view");
    card.click = Click{Screen::calendar, std::nullopt};
    return card;
}

} // namespace

std::array<Card, 4> cards(const PlannerBooks& books, const ForecastData& data) {
    const CurrencyCode& currency = books.reporting();
    std::array<Card, 4> result;
    // With an empty forecast the first two cards keep their default values, and the array still
    // has four entries.
    if (!data.forecast.empty()) {
        // Index 5 is the sixth month. A forecast of 3 months uses index 2, its last.
        result[0] = cashCard(books, data, std::min<std::size_t>(5, data.forecast.size() - 1), "banknote", true);
        result[1] = cashCard(books, data, data.forecast.size() - 1, "calendar", false);
    }

    // Nets of 200, -50 and -300 total -150, so the average is -50, with two dips and a worst of
    // -300.
    Decimal total;
    std::int64_t dips = 0;
    std::optional<Decimal> worst;
    for (const ForecastMonth& month : data.forecast) {
        const Decimal net = month.net();
        total += net;
        if (net.signum() < 0) {
            ++dips;
            if (!worst || net < *worst) worst = net;
        }
    }
    // An empty forecast averages to zero, which avoids dividing by a count of zero.
    const Decimal average =
        data.forecast.empty() ? Decimal() : total / Decimal(static_cast<std::int64_t>(data.forecast.size()));
    Card& net = result[2];
    net.label = kelvo::tr("Net cash flow · average");
    net.symbol = QStringLiteral("arrow.left.arrow.right");
    net.value = PlannerText::whole(average, currency, true);
    net.chip = {kelvo::tr("per month"), CardChip::Tone::neutral, QString()};
    // `worst` is set exactly when `dips` is above zero. It is negated so the text names a positive
    // amount, and the singular form picks the second argument by position because it leaves out
    // the count.
    net.context = worst ? kelvo::trn("%ld months dip, by up to %@", "1 month dips, by up to %2$@", dips,
                                     PlannerText::whole(-*worst, currency))
                        : kelvo::tr("No month loses cash");
    const LocalDate today = books.today();
    // The range covers two whole months and the current one so far: on 15 May it runs from 1 March
    // to 15 May.
    net.click = Click{std::nullopt, std::pair{today.startOfMonth().addingMonths(-2), today}};

    Card& accuracy = result[3];
    accuracy.label = kelvo::tr("Last month’s accuracy");
    accuracy.symbol = QStringLiteral("scope");
    accuracy.context = kelvo::tr("forecast vs actual");
    if (data.accuracy) {
        accuracy.value = PlannerText::percent(data.accuracy->score());
        // A fixed year, so that only the month's name is written.
        const LocalDate named(2026, data.accuracy->month.month(), 1);
        accuracy.chip = {PlannerText::date(named, "LLLL", true), CardChip::Tone::neutral, QString()};
        accuracy.click = Click{std::nullopt, std::pair{data.accuracy->month, data.accuracy->month.endOfMonth()}};
    } else {
        // Without a measured month the card shows a dash and gets no click target, as there is no
        // date range to open.
        accuracy.value = QStringLiteral("—");
        accuracy.chip = {kelvo::tr("Needs a month"), CardChip::Tone::neutral, QString()};
    }
    return result;
}

} // namespace kelvo::ForecastFigures

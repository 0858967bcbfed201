#include "app/views/planner/model/ForecastSources.h"

#include <algorithm>
#include <set>

#include "app/l10n/Tr.h"
#include "app/views/planner/model/PlannerBooks.h"
#include "app/views/planner/model/PlannerText.h"
#include "app/views/planner/model/ScenarioColors.h"
#include "core/money/Format.h"
#include "core/planning/Scenarios.h"
#include "core/records/RecurringItem.h"

namespace kelvo::ForecastSources {

std::array<Chip, 4> chips(const PlannerBooks& books) {
    const Workspace& workspace = books.books();
    const std::int64_t running = static_cast<std::int64_t>(
        std::ranges::count_if(workspace.recurring, [](const RecurringItem& item) { return !item.isPaused; }));
    const std::vector<ExchangeRate> rates = latestRates(workspace, books.today());
    return {Chip{QStringLiteral("arrow.triangle.2.circlepath"), kelvo::tr("Recurring"),
                 kelvo::trn("%ld items", "1 item", running), recurringKey},
            Chip{QStringLiteral("chart.bar"), kelvo::tr("Average of"),
                 kelvo::trn("%ld months", "1 month", workspace.forecastSettings.averageMonths), averageKey},
            Chip{QStringLiteral("calendar.badge.clock"), kelvo::tr("Due dates"),
                 PlannerText::percentInWords(workspace.forecastSettings.overdueCollection), dueKey},
            Chip{QStringLiteral("dollarsign.arrow.circlepath"), kelvo::tr("Currencies"),
                 rates.empty() ? QString::fromStdString(workspace.reporting.rawValue())
                               : kelvo::trn("%ld rates", "1 rate", static_cast<std::int64_t>(rates.size())),
                 currenciesKey}};
}

std::vector<ExchangeRate> latestRates(const Workspace& books, LocalDate today) {
    const std::vector<ExchangeRate>& all = books.rates.rates();
    std::set<CurrencyCode> currencies;
    for (const ExchangeRate& rate : all)
        if (rate.currency != books.reporting) currencies.insert(rate.currency);
    std::vector<ExchangeRate> latest;
    for (const CurrencyCode& currency : currencies)
        for (auto rate = all.rbegin(); rate != all.rend(); ++rate)
            if (rate->currency == currency && rate->date <= today) {
                latest.push_back(*rate);
                break;
            }
    std::ranges::stable_sort(latest, [](const ExchangeRate& a, const ExchangeRate& b) {
        return a.currency.rawValue() < b.currency.rawValue();
    });
    return latest;
}

std::vector<RateRow> rateRows(const PlannerBooks& books) {
    const QString reporting = QString::fromStdString(books.reporting().rawValue());
    std::vector<RateRow> rows;
    for (const ExchangeRate& rate : latestRates(books.books(), books.today())) {
        const QString code = QString::fromStdString(rate.currency.rawValue());
        rows.push_back({code, QStringLiteral("1 ") + reporting + QStringLiteral(" = ") +
                                  QString::fromStdString(Format::exchangeRate(rate.unitsPerReporting)) +
                                  QLatin1Char(' ') + code});
    }
    return rows;
}

RecurringList recurring(const PlannerBooks& books) {
    std::vector<std::pair<const RecurringItem*, Decimal>> items;
    for (const RecurringItem& item : books.books().recurring)
        if (!item.isPaused) items.emplace_back(&item, books.analytics().monthlyAmount(item));
    std::ranges::stable_sort(items, [](const auto& a, const auto& b) { return a.second > b.second; });
    RecurringList list;
    const QString perMonth = kelvo::tr(" / mo");
    for (std::size_t i = 0; i < std::min<std::size_t>(items.size(), 8); ++i) {
        const auto& [item, monthly] = items[i];
        const Decimal signedAmount = books.analytics().isIncoming(*item) ? monthly : -monthly;
        list.rows.push_back(
            {QString::fromStdString(item->name), PlannerText::money(signedAmount, books.reporting(), true) + perMonth});
    }
    if (items.size() > 8) list.more = kelvo::tr("and %ld more", static_cast<std::int64_t>(items.size() - 8));
    return list;
}

std::vector<Choice> averageChoices(const PlannerBooks& books) {
    const std::int64_t current = books.books().forecastSettings.averageMonths;
    std::vector<Choice> choices;
    for (const std::int64_t n : averageWindows) {
        Workspace copy = books.books();
        copy.forecastSettings.averageMonths = n;
        const AnalyticsBooks analytics(copy);
        const std::vector<ForecastMonth> months = forecast(analytics, 1, books.today());
        const Decimal preview = months.empty() ? Decimal() : months.front().otherOut;
        choices.push_back({n == 1 ? kelvo::tr("Last month") : kelvo::trn("%ld months", "1 month", n),
                           PlannerText::whole(preview, books.reporting()) + kelvo::tr(" / mo"), n == current});
    }
    return choices;
}

std::array<Decimal, 3> overdueShares() { return {Decimal(1), *Decimal::parse("0.5"), Decimal()}; }

std::vector<Choice> overdueChoices(const PlannerBooks& books) {
    const Decimal current = books.books().forecastSettings.overdueCollection;
    std::vector<Choice> choices;
    for (const Decimal& share : overdueShares()) {
        const QString label = share == Decimal(1) ? kelvo::tr("All of it")
                              : share.isZero()    ? kelvo::tr("None of it")
                                                  : kelvo::tr("Half of it");
        choices.push_back({label, PlannerText::percentInWords(share), share == current});
    }
    return choices;
}

std::vector<CompareRow> compareRows(const PlannerBooks& books, const ForecastData& data) {
    const Decimal baseEnd = data.forecast.empty() ? Decimal() : data.forecast.back().endingCash;
    const bool full = data.compareIDs.size() >= 3;
    std::vector<CompareRow> rows;
    for (const Scenario& scenario : books.books().scenarios) {
        CompareRow row;
        row.id = scenario.id;
        row.name = QString::fromStdString(scenario.name);
        row.on = std::ranges::find(data.compareIDs, scenario.id) != data.compareIDs.end();
        row.disabled = !row.on && full;
        row.color = row.on ? scenarioColor(data.compareIDs, scenario.id) : ColorRole::textDisabled;
        const std::vector<ForecastMonth> applied = applyScenario(scenario, data.forecast, data.cash);
        const Decimal delta = (applied.empty() ? Decimal() : applied.back().endingCash) - baseEnd;
        row.delta = PlannerText::compact(delta, books.reporting(), true);
        row.deltaColor = delta.signum() < 0   ? ColorRole::negative
                         : delta.signum() > 0 ? ColorRole::positive
                                              : ColorRole::textTertiary;
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<Uuid> toggled(std::vector<Uuid> compared, const Uuid& id) {
    if (std::ranges::find(compared, id) != compared.end()) return without(std::move(compared), id);
    if (compared.size() >= 3) return compared;
    compared.push_back(id);
    return compared;
}

std::vector<Uuid> without(std::vector<Uuid> compared, const Uuid& id) {
    std::erase(compared, id);
    return compared;
}

} // namespace kelvo::ForecastSources

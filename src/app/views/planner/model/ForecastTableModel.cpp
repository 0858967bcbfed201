#include "app/views/planner/model/ForecastTableModel.h"

#include <QStringList>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <map>

#include "app/l10n/Tr.h"
#include "app/views/kit/model/GoalTexts.h"
#include "app/views/kit/model/SpokenText.h"
#include "app/views/planner/model/PlannerBooks.h"
#include "app/views/planner/model/PlannerText.h"
#include "app/views/planner/model/ScenarioColors.h"
#include "core/base/BidiText.h"
#include "core/money/Format.h"

namespace kelvo::ForecastTableModel {

int measure(const QString& text) {
    // The isolates and marks that keep a sign beside its number in a right-to-left interface
    // take no room: counting them made Arabic tables move to a larger unit than English ones.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end > 0; start = end, end = finder.toNextBoundary()) {
        const QStringView cluster = QStringView(text).mid(start, end - start);
        const bool invisible = std::ranges::all_of(cluster.toUcs4(), [](char32_t c) {
            return QChar::category(c) == QChar::Other_Format;
        });
        if (!invisible) ++count;
    }
    return count;
}

QString Unit::text(const Decimal& amount, bool showPlus) const {
    // The sign is the shown figure's: -40 in thousands reads "0.0", never "−0.0" or "+0.0".
    const Decimal figure = shown(amount);
    const std::string number = localeNumber(figure.magnitude(), divisor == Decimal(1) ? 0 : 1);
    std::string sign;
    if (figure.signum() < 0)
        sign = std::string(Format::minusSign);
    else if (showPlus && figure.signum() > 0)
        sign = "+";
    return QString::fromStdString(BidiText::signedNumber(sign, number, PlannerText::rightToLeft()));
}

Decimal Unit::shown(const Decimal& amount) const {
    return (amount / divisor).rounded(divisor == Decimal(1) ? 0 : 1, RoundingMode::plain);
}

Unit Unit::choose(const std::vector<std::vector<Decimal>>& months, const std::vector<Decimal>& totals, int monthChars,
                  int totalChars) {
    const std::vector<Unit> units{{Decimal(1), std::nullopt},
                                  {Decimal(1000), kelvo::tr("thousands")},
                                  {Decimal(1000000), kelvo::tr("millions")},
                                  {Decimal(1000000000), kelvo::tr("billions")}};
    for (const Unit& unit : units) {
        const bool monthsFit = std::ranges::all_of(months, [&](const std::vector<Decimal>& values) {
            return std::ranges::all_of(values, [&](const Decimal& v) { return measure(unit.text(v, true)) <= monthChars; });
        });
        if (!monthsFit) continue;
        if (std::ranges::all_of(totals, [&](const Decimal& v) { return measure(unit.text(v, true)) <= totalChars; }))
            return unit;
    }
    return units.back();
}

namespace {

template <typename F>
std::vector<Decimal> each(const std::vector<ForecastMonth>& months, F value) {
    std::vector<Decimal> values;
    values.reserve(months.size());
    for (const ForecastMonth& month : months) values.push_back(value(month));
    return values;
}

} // namespace

std::vector<Line> lines(const PlannerBooks& books, const ForecastData& data) {
    const std::vector<ForecastMonth>& f = data.forecast;
    const QString recurring = kelvo::tr("Recurring");
    const QString due = kelvo::tr("Due dates");
    const QString investments = kelvo::tr("Investments");
    const QString average = kelvo::tr("Average");
    std::vector<Line> result;
    const auto add = [&](std::string id, QString label, std::optional<QString> chip, std::vector<Decimal> values,
                         Style style, bool total, std::optional<Screen> open) {
        result.push_back({std::move(id), std::move(label), std::move(chip), std::move(values), style, std::nullopt,
                          total, open});
    };
    add("in", kelvo::tr("Money in"), std::nullopt, each(f, [](const ForecastMonth& m) { return m.cashIn(); }),
        Style::head, true, std::nullopt);
    add("rin", kelvo::tr("Recurring income"), recurring, each(f, [](const ForecastMonth& m) { return m.recurringIn; }),
        Style::line, true, Screen::recurring);
    add("inv", kelvo::tr("Invoices due"), due, each(f, [](const ForecastMonth& m) { return m.invoicesDue; }),
        Style::line, true, Screen::invoices);
    add("int", kelvo::tr("Interest due"), investments,
        each(f, [](const ForecastMonth& m) { return m.investmentIncome; }), Style::line, true, Screen::investments);
    add("mat", kelvo::tr("Maturities"), investments, each(f, [](const ForecastMonth& m) { return m.maturing; }),
        Style::line, true, Screen::investments);
    add("oin", kelvo::tr("Other money in"), average, each(f, [](const ForecastMonth& m) { return m.otherIn; }),
        Style::line, true, Screen::analytics);
    add("out", kelvo::tr("Money out"), std::nullopt, each(f, [](const ForecastMonth& m) { return m.cashOut(); }),
        Style::head, true, std::nullopt);

    // One line per account with recurring spending, the largest first.
    std::map<Uuid, Decimal> sums;
    for (const ForecastMonth& month : f)
        for (const auto& [id, amount] : month.recurringOutByAccount) sums[id] += amount;
    std::vector<std::pair<const Account*, Decimal>> accounts;
    for (const auto& [id, sum] : sums)
        if (const Account* account = books.analytics().account(id)) accounts.emplace_back(account, sum);
    std::ranges::stable_sort(accounts, [](const auto& a, const auto& b) { return a.second > b.second; });
    for (const auto& [account, sum] : accounts) {
        const Uuid id = account->id;
        add("acc-" + id.toString(), QString::fromStdString(account->name), recurring,
            each(f,
                 [&id](const ForecastMonth& m) {
                     const auto found = m.recurringOutByAccount.find(id);
                     return found == m.recurringOutByAccount.end() ? Decimal() : found->second;
                 }),
            Style::line, true, Screen::recurring);
    }
    add("bills", kelvo::tr("Bills due"), due, each(f, [](const ForecastMonth& m) { return m.billsDue; }), Style::line,
        true, Screen::bills);
    add("oout", kelvo::tr("Other spending"), average, each(f, [](const ForecastMonth& m) { return m.otherOut; }),
        Style::line, true, Screen::analytics);
    add("net", kelvo::tr("Net cash flow"), std::nullopt, each(f, [](const ForecastMonth& m) { return m.net(); }),
        Style::net, true, std::nullopt);
    add("end", kelvo::tr("Ending cash"), std::nullopt, each(f, [](const ForecastMonth& m) { return m.endingCash; }),
        Style::ending, false, std::nullopt);
    for (std::size_t i = 0; i < data.applied.size(); ++i) {
        const AppliedScenario& applied = data.applied[i];
        add("s-" + applied.scenario.id.toString(), kelvo::tr("With %@", applied.scenario.name), std::nullopt,
            each(applied.months, [](const ForecastMonth& m) { return m.endingCash; }), Style::scenario, false,
            std::nullopt);
        result.back().tint = scenarioColor(i);
    }
    return result;
}

bool isEmpty(const Line& line) {
    return line.style == Style::line && std::ranges::all_of(line.values, [](const Decimal& v) { return v.isZero(); });
}

Decimal total(const Line& line, const std::vector<std::size_t>& months) {
    Decimal sum;
    for (const std::size_t i : months)
        if (i < line.values.size()) sum += line.values[i];
    return sum;
}

Table table(std::vector<Line> all, const std::vector<ForecastMonth>& forecast, bool paged, int page, bool showEmpty,
            const CurrencyCode& currency) {
    Table result;
    result.paged = paged;
    result.emptyCount = static_cast<std::size_t>(std::ranges::count_if(all, isEmpty));
    for (Line& line : all)
        if (showEmpty || !isEmpty(line)) result.shown.push_back(std::move(line));

    const std::size_t count = forecast.size();
    const std::size_t from = paged ? std::min<std::size_t>(static_cast<std::size_t>(page) * 6, count) : 0;
    const std::size_t to = paged ? std::min<std::size_t>(from + 6, count) : count;
    for (std::size_t i = from; i < to; ++i) {
        result.months.push_back(i);
        const LocalDate month = forecast[i].month;
        result.monthLabels.push_back(i == from || month.month() == 1 ? PlannerText::monthLabel(month)
                                                                     : PlannerText::date(month, "LLL", true));
    }
    result.totalsHeading =
        kelvo::trn("%ld mo", "1 mo", static_cast<std::int64_t>(paged ? result.months.size() : count));

    std::vector<std::vector<Decimal>> values;
    std::vector<Decimal> totals;
    for (const Line& line : result.shown) {
        values.push_back(line.values);
        if (line.total) {
            Decimal sum;
            for (const Decimal& v : line.values) sum += v;
            totals.push_back(sum);
        }
    }
    result.unit = Unit::choose(values, totals);
    result.unitTitle = QString::fromStdString(currency.rawValue());
    if (result.unit.name) result.unitTitle += QLatin1Char(' ') + *result.unit.name;
    if (result.emptyCount > 0) {
        if (showEmpty) result.emptyButton = kelvo::tr("Hide empty lines");
        else
            result.emptyButton = kelvo::trn("%ld empty lines hidden · Show", "1 empty line hidden · Show",
                                            static_cast<std::int64_t>(result.emptyCount));
    }
    result.backEnabled = paged && page != 0;
    result.forwardEnabled = paged && page != 1 && count >= 7;
    return result;
}

Cell cell(const Line& line, const Decimal& amount, const Unit& unit, const CurrencyCode& currency) {
    Cell result;
    const bool net = line.style == Style::net;
    result.exact = PlannerText::money(amount, currency, net);
    if (line.tint) {
        result.color = *line.tint;
        result.text = unit.text(amount, false);
        return result;
    }
    // The tone follows the figure shown, so a "0.0" is never red.
    const Decimal figure = unit.shown(amount);
    if (net) {
        result.color = figure.signum() > 0   ? ColorRole::positive
                       : figure.signum() < 0 ? ColorRole::negative
                                             : ColorRole::textTertiary;
        result.text = unit.text(amount, true);
        return result;
    }
    result.color = figure.isZero()       ? ColorRole::textDisabled
                   : figure.signum() < 0 ? ColorRole::negative
                                         : ColorRole::textPrimary;
    result.text = unit.text(amount, false);
    return result;
}

QString chipText(const Line& line, bool hovering) {
    if (!line.chip) return QString();
    return hovering && line.open ? kelvo::tr("Open %@", *line.chip) : *line.chip;
}

QString spokenHeader(const Table& table) {
    QStringList parts{table.unitTitle};
    for (const QString& month : table.monthLabels) parts << month;
    parts << table.totalsHeading;
    return SpokenText::joined(parts);
}

QString spokenText(const Table& table, const Line& line, const CurrencyCode& currency) {
    QStringList parts{line.label, chipText(line, false)};
    for (std::size_t i = 0; i < table.months.size(); ++i) {
        const std::size_t month = table.months[i];
        if (month >= line.values.size()) continue;
        parts << SpokenText::labelled(i < table.monthLabels.size() ? table.monthLabels[i] : QString(),
                                      cell(line, line.values[month], table.unit, currency).text);
    }
    if (line.total)
        parts << SpokenText::labelled(table.totalsHeading,
                                      cell(line, total(line, table.months), table.unit, currency).text);
    return SpokenText::joined(parts);
}

} // namespace kelvo::ForecastTableModel

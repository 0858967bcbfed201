/*
 * Computes what the Scenarios tab shows and builds the starter scenarios it offers. The main path
 * is tab: it takes one base forecast and today's cash, applies scenarios to them, and turns the
 * differences into rows, chart series, tiles and change lines. Its result then feeds tooltip and
 * quarters, which read the first series as the shown scenario. Colours go by position in the
 * charted list, so rows and lines agree only while both use that same list. The functions read the
 * books without writing to them, and the starters return new scenarios for the caller to add.
 */
#include "app/views/planner/model/ScenarioModel.h"

#include <QStringList>

#include <algorithm>

#include "app/l10n/Tr.h"
#include "app/views/kit/model/FigureText.h"
#include "app/views/kit/model/GoalTexts.h"
#include "app/views/planner/model/PlannerBooks.h"
#include "app/views/planner/model/PlannerText.h"
#include "app/views/planner/model/ScenarioColors.h"
#include "app/views/kit/model/BidiText.h"
#include "core/analytics/RecurringMoves.h"
#include "core/base/TextKey.h"
#include "core/money/Format.h"
#include "core/planning/MonthFigures.h"
#include "core/records/RecurringItem.h"

namespace kelvo::ScenarioModel {

namespace {

// The kinds' titles, which the rows translate by the key the records give: marked here so the
// translation tables hold them.
[[maybe_unused]] constexpr std::array kindTitles{textKey("New monthly income"), textKey("New monthly expense"),
                                                 textKey("One-time item"), textKey("Change income by %"),
                                                 textKey("Change costs by %"), textKey("Lose a recurring item")};

// Returns a pointer into `all`, or null when the id names no scenario there, which callers use to
// pass over ids of deleted scenarios.
const Scenario* find(const RecordList<Scenario>& all, const Uuid& id) {
    for (const Scenario& scenario : all)
        if (scenario.id == id) return &scenario;
    return nullptr;
}

// The fallback stands in for the ending cash when there are no months, so back() is never called
// on an empty list.
Decimal endOf(const std::vector<ForecastMonth>& months, const Decimal& fallback) {
    return months.empty() ? fallback : months.back().endingCash;
}

ColorRole signColor(const Decimal& value) {
    return value.signum() > 0 ? ColorRole::positive : value.signum() < 0 ? ColorRole::negative : ColorRole::textTertiary;
}

// A month heading a tile or a tip, capitalised as a label starts ("Diciembre de 2026"); inside
// a sentence, as the language writes it there ("… hasta diciembre de 2026").
QString monthText(LocalDate month) { return PlannerText::date(month, "yMMMM", true); }
QString monthInSentence(LocalDate month) { return PlannerText::date(month, "yMMMM", false); }

} // namespace

// The shown scenario goes first and so takes the first colour, compared or not. The rest follow in
// compared order, without repeats or ids missing from `all`: showing A with B, A, C, D compared
// charts A, B, C.
std::vector<Uuid> charted(const Scenario& shown, const std::vector<Uuid>& compared, const RecordList<Scenario>& all) {
    // As many lines as there are colours: a fourth would take the first one's colour.
    std::vector<Uuid> ids{shown.id};
    for (const Uuid& id : compared) {
        if (ids.size() == scenarioColors.size()) break;
        if (std::ranges::find(ids, id) == ids.end() && find(all, id)) ids.push_back(id);
    }
    return ids;
}

// Removal comes before the limit check, so a full chart can still lose a line, and it erases every
// copy of the id. The limit looks at the charted list, since `compared` may hold ids that are not
// drawn. With A shown and B, C compared, toggling D changes nothing, while toggling B leaves C.
std::vector<Uuid> toggled(std::vector<Uuid> compared, const Uuid& id, const std::vector<Uuid>& charted,
                          const Uuid& shown) {
    if (id == shown) return compared;
    if (std::ranges::find(compared, id) != compared.end()) {
        std::erase(compared, id);
        return compared;
    }
    // Three charted lines are the full palette, the same cap that charted applies through
    // scenarioColors.size(), so the two must change together.
    if (charted.size() > 2) return compared;
    compared.push_back(id);
    return compared;
}

// The index is the one tab uses to colour the series, which keeps a row's dot equal to its line.
// No value means the scenario is not on the chart.
std::optional<ColorRole> color(const Uuid& id, const std::vector<Uuid>& charted) {
    for (std::size_t i = 0; i < charted.size(); ++i)
        if (charted[i] == id) return scenarioColor(i);
    return std::nullopt;
}

// Measures the scenario at the end of the forecast only: ending at 42,000 against a base of 50,000
// gives -8,000. Today's cash replaces an end that has no months, so two empty lists give zero.
Decimal diff(const Scenario& scenario, const std::vector<ForecastMonth>& base, const Decimal& cash) {
    return endOf(applyScenario(scenario, base, cash), cash) - endOf(base, cash);
}

QString changesLine(const Scenario& scenario, bool onChart) {
    const auto on = static_cast<std::int64_t>(
        std::ranges::count_if(scenario.adjustments, [](const Adjustment& a) { return a.isOn; }));
    const auto total = static_cast<std::int64_t>(scenario.adjustments.size());
    // The total is passed first because it selects the plural form, and the numbered placeholders
    // put the count of active changes in front: 2 of 3 active reads "2 of 3 changes on". When all
    // are on, the plain count is enough.
    QString text = on != total ? kelvo::trn("%2$ld of %1$ld changes on", "%2$ld of 1 change on", total, on)
                               : kelvo::trn("%ld changes", "1 change", on);
    if (onChart) text += BidiText::separator() + kelvo::tr("on chart");
    return text;
}

// Tests the exact difference, not the shortened text, so a tiny change still gets a coloured chip.
// A rise counts as good here, which suits cash but not a count of losing months.
CardChip delta(const Decimal& difference, const CurrencyCode& currency) {
    if (difference.isZero()) return {kelvo::tr("same"), CardChip::Tone::neutral, QString()};
    return {PlannerText::compact(difference, currency, true),
            difference.signum() < 0 ? CardChip::Tone::negative : CardChip::Tone::positive, QString()};
}

// Joins two sentences: how the last month's net flow differs from the forecast, and how low cash
// gets on the way. With no change on, a single sentence replaces both.
QString summary(const Scenario& scenario, const std::vector<ForecastMonth>& base,
                const std::vector<ForecastMonth>& applied, const ScenarioOutcome& outcome, const CurrencyCode& currency) {
    if (std::ranges::none_of(scenario.adjustments, [](const Adjustment& a) { return a.isOn; }))
        return kelvo::tr("No changes are on, so this is the forecast as it is.");
    // Compares one month's net flow, not a total over the horizon: 1,500 against 2,000 in the last
    // month gives -500, worded as costing 500 a month more. An empty list counts as zero.
    const Decimal d = (applied.empty() ? Decimal() : applied.back().net()) - (base.empty() ? Decimal() : base.back().net());
    const QString month = applied.empty() ? QString() : monthInSentence(applied.back().month);
    // The sign is dropped because the words "Adds" and "Costs" already carry it.
    const QString amount = PlannerText::compact(d.magnitude(), currency);
    QString first = d.isZero()       ? kelvo::tr("Cash ends where the forecast does.")
                    : d.signum() > 0 ? kelvo::tr("Adds %@ a month by %@.", amount, month)
                                     : kelvo::tr("Costs %@ a month more by %@.", amount, month);
    // Without a lowest month, today's balance is the low point; the lowest cash tile treats that
    // case the same way.
    const QString second = outcome.lowestMonth
                               ? kelvo::tr("Cash dips to %@ in %@.", PlannerText::compact(outcome.lowestCash, currency),
                                           monthInSentence(*outcome.lowestMonth))
                               : kelvo::tr("Cash stays above today’s balance the whole time.");
    return first + QLatin1Char(' ') + second;
}

// Tooltip calls this for the forecast and for each series with the same flag, so net flow is never
// set against a balance.
Decimal value(const ForecastMonth& month, bool net) { return net ? month.net() : month.endingCash; }

// The order matters: base and cash come first because each figure is measured against them, and
// charted comes before the rows and series that take their colours from it.
Tab tab(const PlannerBooks& books, const Scenario& shown, const std::vector<Uuid>& compared) {
    const Workspace& workspace = books.books();
    const CurrencyCode& currency = books.reporting();
    Tab result;
    result.currency = currency;
    result.scenario = shown;
    result.cash = books.cash();
    // One forecast serves all rows, tiles and changes, so their differences share the same
    // starting numbers.
    result.base = forecast(books.analytics(), horizon, books.today());
    result.charted = charted(shown, compared, workspace.scenarios);

    for (const Scenario& scenario : workspace.scenarios) {
        Row row;
        row.id = scenario.id;
        row.name = QString::fromStdString(scenario.name);
        row.dot = color(scenario.id, result.charted);
        row.shown = scenario.id == shown.id;
        row.changes = changesLine(scenario, row.dot.has_value());
        const Decimal effect = diff(scenario, result.base, result.cash);
        // The row writes a dash for no effect, while chipEffect below keeps the zero as a figure.
        row.effect = effect.isZero() ? QStringLiteral("—") : PlannerText::compact(effect, currency, true);
        row.effectColor = signColor(effect);
        row.chipEffect = PlannerText::compact(effect, currency, true);
        // The shown scenario has a dot as well, so it must be tested first; otherwise its tip
        // would offer to hide a line that toggled refuses to remove.
        row.dotTip = row.shown  ? kelvo::tr("Always on the chart while open")
                     : row.dot ? kelvo::tr("Hide from the chart")
                               : kelvo::tr("Show on the chart");
        result.rows.push_back(std::move(row));
    }
    // The colour follows the index in charted, not the number of series added so far, so an id
    // without a scenario cannot shift the colours of those after it. The shown scenario leads
    // charted and therefore leads the series.
    for (std::size_t i = 0; i < result.charted.size(); ++i)
        if (const Scenario* scenario = find(workspace.scenarios, result.charted[i]))
            result.series.push_back({scenario->id, QString::fromStdString(scenario->name), scenarioColor(i),
                                     applyScenario(*scenario, result.base, result.cash)});

    const std::vector<ForecastMonth> applied = applyScenario(shown, result.base, result.cash);
    // Both outcomes start from the same cash, so the chips below show only what the scenario
    // changes.
    const ScenarioOutcome base = outcome(result.base, result.cash);
    const ScenarioOutcome mine = outcome(applied, result.cash);
    result.summary = summary(shown, result.base, applied, mine, currency);
    // Without forecast months the cash tile is headed by today's month.
    const LocalDate last = result.base.empty() ? books.today() : result.base.back().month;
    result.tiles[0] = {kelvo::tr("Cash · %@", monthInSentence(last)), PlannerText::compact(mine.endingCash, currency),
                       delta(mine.endingCash - base.endingCash, currency),
                       kelvo::tr("forecast %@", PlannerText::compact(base.endingCash, currency))};
    result.tiles[1] = {kelvo::tr("Lowest cash"), PlannerText::compact(mine.lowestCash, currency),
                       delta(mine.lowestCash - base.lowestCash, currency),
                       mine.lowestMonth ? monthText(*mine.lowestMonth)
                                        : kelvo::tr("%@, today", monthText(books.today()))};
    // This chip is built by hand because more losing months is bad, the reverse of delta. A
    // scenario with 5 against a forecast of 2 gives "+3" in the negative tone; 1 against 2 gives a
    // minus and 1 in the positive tone.
    const std::int64_t losing = mine.monthsLosingCash - base.monthsLosingCash;
    CardChip losingChip{kelvo::tr("same"), CardChip::Tone::neutral, QString()};
    if (losing > 0) losingChip = {QStringLiteral("+") + QString::fromStdString(L10n::number(losing)), CardChip::Tone::negative, QString()};
    if (losing < 0)
        losingChip = {QString::fromStdString(std::string(Format::minusSign)) + QString::fromStdString(L10n::number(-losing)),
                      CardChip::Tone::positive, QString()};
    result.tiles[2] = {kelvo::tr("Months losing cash"), QString::fromStdString(L10n::number(mine.monthsLosingCash)), losingChip,
                       kelvo::tr("forecast %ld", base.monthsLosingCash)};
    result.tiles[3] = {
        kelvo::trn("Net cash flow · %ld mo", "Net cash flow · 1 mo", static_cast<std::int64_t>(result.base.size())),
        PlannerText::compact(mine.totalNet, currency, true), delta(mine.totalNet - base.totalNet, currency),
        kelvo::tr("forecast %@", PlannerText::compact(base.totalNet, currency, true))};

    // Changes that are off are listed too, each with the effect it would have if turned on.
    for (const Adjustment& adjustment : shown.adjustments)
        result.changes.push_back(change(books, shown, adjustment, result.base));
    const auto on = static_cast<std::int64_t>(
        std::ranges::count_if(shown.adjustments, [](const Adjustment& a) { return a.isOn; }));
    result.changesCount = kelvo::tr("%ld of %ld on", on, static_cast<std::int64_t>(shown.adjustments.size()));
    // "By" a month, not "by" a person as in the setup checklist: a context of its own.
    result.byHeading = kelvo::trc("By %@", "month",
                                  result.base.empty() ? QString() : PlannerText::date(result.base.back().month, "yMMM", false));
    return result;
}

// The index must lie within the base months, as at() throws beyond them. Rows run from the
// forecast through the series in chart order to the difference.
Tooltip tooltip(const Tab& tab, std::size_t index, bool net) {
    const ForecastMonth& base = tab.base.at(index);
    Tooltip tip;
    tip.title = monthText(base.month);
    tip.rows.push_back({kelvo::tr("Forecast"), PlannerText::money(value(base, net), tab.currency), ColorRole::textTertiary,
                        false});
    std::optional<Decimal> main;
    for (std::size_t i = 0; i < tab.series.size(); ++i) {
        const auto& months = tab.series[i].months;
        // Looks the month up by date, not by index, so a series whose months do not line up with
        // the base still shows the right figure or is left out.
        const auto month = std::ranges::find_if(months, [&](const ForecastMonth& m) { return m.month == base.month; });
        if (month == months.end()) continue;
        // Only the first series sets the figure for the "vs forecast" row. If it lacks this month,
        // that row is omitted rather than taken from another scenario.
        if (i == 0) main = value(*month, net);
        tip.rows.push_back({tab.series[i].name, PlannerText::money(value(*month, net), tab.currency), tab.series[i].color,
                            false});
    }
    if (main)
        tip.rows.push_back({kelvo::tr("vs forecast"), PlannerText::money(*main - value(base, net), tab.currency, true),
                            std::nullopt, true});
    // Flips from the middle on: with 12 months, indexes 0 to 5 keep the usual side and 6 to 11
    // flip.
    tip.flip = index >= tab.base.size() / 2;
    return tip;
}

QString forecastNote(const Decimal& value, const CurrencyCode& currency) {
    return kelvo::tr("Forecast %@", FigureText::isolated(PlannerText::compact(value, currency)));
}

QString endNote(const QString& name, const Decimal& value, const CurrencyCode& currency) {
    // Names of 21 or 22 characters stay whole, since cutting them would save almost nothing; from
    // 23 on, the first 20 and an ellipsis remain.
    const QString shown = name.size() >= 23 ? name.left(20) + QStringLiteral("…") : name;
    return shown + QLatin1Char(' ') + FigureText::isolated(PlannerText::compact(value, currency));
}

// Builds the table from the first series, in groups of three months counted from the start of the
// forecast, which need not be calendar quarters. Without a series only the title is filled.
Quarters quarters(const Tab& tab) {
    Quarters table;
    table.title = QString::fromStdString(tab.scenario.name);
    if (tab.series.empty()) return table;
    const std::vector<ForecastMonth>& s = tab.series.front().months;
    const auto groups = [](const std::vector<ForecastMonth>& months) {
        std::vector<std::vector<ForecastMonth>> result;
        // The last group takes what is left, so 7 months give groups of 3, 3 and 1. No group is
        // ever empty, which front() and back() below rely on.
        for (std::size_t i = 0; i < months.size(); i += 3)
            result.emplace_back(months.begin() + static_cast<std::ptrdiff_t>(i),
                                months.begin() + static_cast<std::ptrdiff_t>(std::min(i + 3, months.size())));
        return result;
    };
    const auto sg = groups(s);
    const auto bg = groups(tab.base);
    for (const auto& group : sg) table.headings.push_back(PlannerText::monthLabel(group.front().month));
    // Only signed rows turn zero into a dash; in the others zero is an amount and stays a figure.
    const auto cellOf = [&](const Decimal& v, bool signedRow) {
        if (signedRow && v.isZero()) return QStringLiteral("—");
        return PlannerText::compact(v, tab.currency, signedRow);
    };
    // The caller passes the cell's formula and the number of cells, so a row can be shorter than
    // the headings. Colours are tested on the exact value, not on the rounded text.
    const auto row = [&](QString label, bool signedRow, bool bold, auto value, std::size_t count) {
        QuarterRow result{std::move(label), {}, {}, bold};
        for (std::size_t i = 0; i < count; ++i) {
            const Decimal v = value(i);
            result.cells.push_back(cellOf(v, signedRow));
            result.colors.push_back(signedRow ? signColor(v) : ColorRole::textPrimary);
        }
        return result;
    };
    const auto sum = [](const std::vector<ForecastMonth>& group, auto field) {
        Decimal total;
        for (const ForecastMonth& m : group) total += field(m);
        return total;
    };
    table.rows.push_back(row(kelvo::tr("Money in"), false, false,
                             [&](std::size_t i) { return sum(sg[i], [](const ForecastMonth& m) { return m.cashIn(); }); },
                             sg.size()));
    table.rows.push_back(row(kelvo::tr("Money out"), false, false,
                             [&](std::size_t i) { return sum(sg[i], [](const ForecastMonth& m) { return m.cashOut(); }); },
                             sg.size()));
    table.rows.push_back(row(kelvo::tr("Net cash flow"), true, false,
                             [&](std::size_t i) { return sum(sg[i], [](const ForecastMonth& m) { return m.net(); }); },
                             sg.size()));
    // Ending cash is a balance, so the quarter shows its last month instead of a sum: months
    // ending at 10,000, 12,000 and 9,000 give 9,000.
    table.rows.push_back(row(kelvo::tr("Ending cash"), false, true,
                             [&](std::size_t i) { return sg[i].back().endingCash; }, sg.size()));
    // Stops at the shorter of the two lists, since each cell reads the same group index in both.
    table.rows.push_back(row(kelvo::tr("vs forecast"), true, false,
                             [&](std::size_t i) {
                                 return (sg[i].empty() ? Decimal() : sg[i].back().endingCash) -
                                        (bg[i].empty() ? Decimal() : bg[i].back().endingCash);
                             },
                             std::min(sg.size(), bg.size())));
    return table;
}

// Runs the scenario with the change on and again with it off, leaving the other changes as they
// are. Ending at 50,000 with it and 42,000 without gives +8,000, whichever way its switch stands
// now. The change is matched by id, so one that is not in the scenario gives zero.
Decimal impact(const Scenario& scenario, const Adjustment& change, const std::vector<ForecastMonth>& base,
               const Decimal& cash) {
    Scenario on = scenario;
    Scenario off = scenario;
    for (Adjustment& a : on.adjustments)
        if (a.id == change.id) a.isOn = true;
    for (Adjustment& a : off.adjustments)
        if (a.id == change.id) a.isOn = false;
    return endOf(applyScenario(on, base, cash), Decimal()) - endOf(applyScenario(off, base, cash), Decimal());
}

// Writes one change as a line: title, amount, a detail text of several parts, and its effect on
// the ending cash.
Change change(const PlannerBooks& books, const Scenario& scenario, const Adjustment& adjustment,
              const std::vector<ForecastMonth>& base) {
    using K = Adjustment::Kind;
    const CurrencyCode& reporting = books.reporting();
    Change result;
    result.adjustment = adjustment;
    result.title = adjustment.title.empty() ? kelvo::tr(adjustmentTitle(adjustment.kind))
                                            : QString::fromStdString(adjustment.title);
    // The own currency counts only when both it and the amount are present; otherwise the amount
    // is `value` in the reporting currency.
    const bool native = adjustment.currency && adjustment.native;
    const Decimal own = native ? *adjustment.native : adjustment.value;
    const CurrencyCode ownCurrency = native ? *adjustment.currency : reporting;
    const RecurringItem* item =
        adjustment.recurringItemID ? books.analytics().recurringItem(*adjustment.recurringItemID) : nullptr;
    const Account* account = adjustment.accountID ? books.analytics().account(*adjustment.accountID) : nullptr;
    QString kind;
    switch (adjustment.kind) {
    case K::addIncome:
        result.amount = PlannerText::money(own, ownCurrency, true);
        kind = kelvo::tr("New income");
        break;
    case K::addExpense:
        // New expenses are kept as positive amounts and negated only for display, so 4,000 shows
        // as money out. One-time items carry their own sign and are shown unchanged.
        result.amount = PlannerText::money(-own, ownCurrency, true);
        kind = kelvo::tr("New expense");
        break;
    case K::oneTime:
        result.amount = PlannerText::money(own, ownCurrency, true) + QLatin1Char(' ') + kelvo::tr("once");
        kind = adjustment.value.signum() < 0 ? kelvo::tr("One-time · money out") : kelvo::tr("One-time · money in");
        break;
    case K::changeIncome:
    case K::changeExpenses: {
        // Percentages are kept as fractions: 0.1 times 100 is shown as "+10%".
        result.amount = PlannerText::signedPercent(adjustment.value * Decimal(100));
        kind = adjustment.kind == K::changeIncome
                   ? kelvo::tr("Revenue growth · all income")
                   : kelvo::tr("Cost change") + BidiText::separator() +
                         (account ? QString::fromStdString(account->displayName()) : kelvo::tr("all costs"));
        break;
    }
    case K::removeRecurring:
        if (item) {
            const Decimal monthly = books.analytics().monthlyAmount(*item);
            // The sign turns around because the item stops: losing an incoming 3,000 a month shows
            // as minus 3,000, ending a cost of 200 as plus 200. An item that cannot be found
            // leaves a dash here and in the kind.
            result.amount = PlannerText::money(books.analytics().isIncoming(*item) ? -monthly : monthly, reporting, true);
        } else {
            result.amount = QStringLiteral("—");
        }
        kind = kelvo::tr("Stops") + BidiText::separator() +
               (item ? QString::fromStdString(item->name) : QStringLiteral("—"));
        break;
    }
    QStringList parts{kind};
    // A cost change already names its account in the kind, so only new income and new expenses add
    // it here.
    if ((adjustment.kind == K::addIncome || adjustment.kind == K::addExpense) && account)
        parts << QString::fromStdString(account->displayName());
    if (native) parts << PlannerText::money(*adjustment.native, *adjustment.currency);
    // The months follow the kind and the account in one line: as the language writes them there.
    const QString start = PlannerText::date(adjustment.start, "yMMM", false);
    // A one-time item has a single month, so any end date it carries is ignored; for the other
    // kinds a missing end means ongoing.
    if (adjustment.kind == K::oneTime) parts << start;
    else if (!adjustment.end) parts << kelvo::tr("%@ → ongoing", start);
    else parts << BidiText::span(start, PlannerText::date(*adjustment.end, "yMMM", false));
    if (!adjustment.isOn) parts << kelvo::tr("off");
    result.detail = BidiText::joined(parts);

    const Decimal effect = impact(scenario, adjustment, base, books.cash());
    const QString effectText = PlannerText::compact(effect, reporting, true);
    // Impact gives a figure even for a change that is off, so the wording and the muted colour
    // mark it as not counted in the scenario.
    result.effect = adjustment.isOn ? effectText : kelvo::tr("%@ if on", effectText);
    result.effectColor = adjustment.isOn ? signColor(effect) : ColorRole::textTertiary;
    return result;
}

Adjustment newChange(LocalDate today) {
    Adjustment change;
    change.id = Uuid::random();
    change.kind = Adjustment::Kind::addExpense;
    // Goes to the first of the month before adding one, so the day of `today` cannot matter: 31
    // January gives 1 February.
    change.start = today.startOfMonth().addingMonths(1);
    change.isOn = true;
    return change;
}

// Suggests a monthly cost of a quarter of the average monthly spending: 30,000, 36,000 and 24,000
// sum to 90,000, a third is 30,000, and a quarter of that is 7,500 before rounding. The divisor
// stays 3 even if the history has fewer months. The floor of 1 keeps the amount positive when
// nothing was spent.
Decimal hireCost(const PlannerBooks& books) {
    Decimal out;
    for (const MonthFigures& month : monthlyHistory(books.analytics(), 3, books.today())) out += month.cashOut;
    const Decimal quarter = out / Decimal(3) / Decimal(4);
    return roundedLimit(std::max(quarter, Decimal(1)));
}

// Finds the unpaused incoming item with the largest monthly amount, or null if there is none.
// Monthly amounts make items of different rhythms comparable.
const RecurringItem* candidate(const PlannerBooks& books) {
    const RecurringItem* best = nullptr;
    Decimal bestAmount;
    for (const RecurringItem& item : books.books().recurring) {
        if (item.isPaused || !books.analytics().isIncoming(item)) continue;
        const Decimal amount = books.analytics().monthlyAmount(item);
        // The test for no best yet lets the first item count whatever its amount, and the strict
        // comparison keeps the earlier one on a tie.
        if (!best || amount > bestAmount) {
            best = &item;
            bestAmount = amount;
        }
    }
    return best;
}

namespace {

// Sets the fields the starters share and gives the change a fresh id, by which impact later finds
// it. Links such as the recurring item are left for the caller to fill in.
Adjustment starterChange(Adjustment::Kind kind, const QString& title, Decimal value, LocalDate start) {
    Adjustment change;
    change.id = Uuid::random();
    change.kind = kind;
    change.title = title.toStdString();
    change.value = value;
    change.start = start;
    change.isOn = true;
    return change;
}

LocalDate startMonth(const PlannerBooks& books) { return books.today().startOfMonth().addingMonths(1); }

} // namespace

Scenario hireStarter(const PlannerBooks& books) {
    // Computed once because both changes depend on it: the salary uses it as a positive expense,
    // the equipment takes half as a negative one-time amount, so 7,500 leads to 3,750 before
    // rounding.
    const Decimal cost = hireCost(books);
    Scenario scenario;
    scenario.id = Uuid::random();
    scenario.name = kelvo::tr("Hire someone").toStdString();
    scenario.adjustments = {
        starterChange(Adjustment::Kind::addExpense, kelvo::tr("New hire"), cost, startMonth(books)),
        starterChange(Adjustment::Kind::oneTime, kelvo::tr("Laptop and setup"), -roundedLimit(cost / Decimal(2)),
                      startMonth(books))};
    return scenario;
}

// Offers a scenario only when there is an incoming item to lose; the caller must handle the empty
// result.
std::optional<Scenario> clientStarter(const PlannerBooks& books) {
    const RecurringItem* item = candidate(books);
    if (!item) return std::nullopt;
    const QString name = kelvo::tr("%@ ends", item->name);
    Scenario scenario;
    scenario.id = Uuid::random();
    scenario.name = name.toStdString();
    // Starts two months after the other starters, so from March it begins on 1 June. The value
    // stays zero because the amount comes from the recurring item linked on the next line, without
    // which the change would stop nothing.
    Adjustment stop = starterChange(Adjustment::Kind::removeRecurring, name, Decimal(), startMonth(books).addingMonths(2));
    stop.recurringItemID = item->id;
    scenario.adjustments = {stop};
    return scenario;
}

// The raise is the fraction 0.1, not 10, as change multiplies by 100 for display. Parsing it from
// text avoids the inexact binary form of 0.1.
Scenario raiseStarter(const PlannerBooks& books) {
    Scenario scenario;
    scenario.id = Uuid::random();
    scenario.name = kelvo::tr("Raise prices 10%").toStdString();
    scenario.adjustments = {
        starterChange(Adjustment::Kind::changeIncome, kelvo::tr("Prices up 10%"), *Decimal::parse("0.1"), startMonth(books))};
    return scenario;
}

// Trims spaces and tabs at both ends, so "  Hire in May " is sent as "Hire in May". Blank input
// falls back to the general request, the same text as PlannerShell::askPrompt.
QString askRequest(const QString& question) {
    qsizetype from = 0;
    qsizetype to = question.size();
    // Line breaks are not counted as blank, so a question made only of them is still sent as text.
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (from < to && blank(question[from])) ++from;
    while (to > from && blank(question[to - 1])) --to;
    const QString trimmed = question.mid(from, to - from);
    if (trimmed.isEmpty())
        return kelvo::tr("Build me a planner scenario: ask me what I’m considering, then add it with its changes.");
    return kelvo::tr("Build a planner scenario for this, with its changes: %@", trimmed);
}

} // namespace kelvo::ScenarioModel

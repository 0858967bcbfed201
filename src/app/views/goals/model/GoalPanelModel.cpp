/*
 * Builds the content of the panel that explains one goal: its heading and captions, a sentence on
 * how it stands, three facts, the rows that move it, a ready question and the buttons. The build
 * function takes a status measured by the caller, puts it into a freshly computed detail and hands
 * that detail to the sentence and the facts, so these texts agree on the state. The rows are
 * chosen by measure and carry destinations that the panel can open. The functions read the books
 * without changing them and keep no state between calls, so a panel is refreshed by building it
 * again.
 */
#include "app/views/goals/model/GoalPanelModel.h"

#include <algorithm>

#include <QStringList>

#include "app/l10n/CountText.h"
#include "app/l10n/ListText.h"
#include "app/l10n/Tr.h"
#include "app/views/goals/model/GoalWords.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/GoalTexts.h"
#include "core/analytics/RecurringRevenue.h"
#include "core/money/Format.h"
#include "core/planning/Budgets.h"
#include "core/planning/GoalValues.h"
#include "core/planning/MonthFigures.h"
#include "core/records/Contact.h"
#include "core/records/RecurringItem.h"

namespace kelvo::GoalPanelModel {

namespace {

using K = GoalMetricKind;
using S = GoalStatus::State;
using D = GoalDestination::Kind;

// Stands in for a fact whose date or rate is not known.
const QString emDash = QStringLiteral("—");

using GoalWords::piece;

// The plus flag is set where the amount is a change, such as the next recurring item or the excess
// over a budget, and left off for balances and totals.
QString money(const Decimal& amount, const CurrencyCode& currency, bool plus = false) {
    return piece(QString::fromStdString(Format::money(amount, currency, plus)));
}

QString compactMoney(const Decimal& amount, const CurrencyCode& currency, bool plus = false) {
    return piece(QString::fromStdString(Format::compact(amount, currency, plus)));
}

QString signedPiece(const Decimal& value, const GoalMetric& metric, const CurrencyCode& currency, bool compact) {
    return piece(GoalWords::signedMetric(value, metric, currency, compact));
}

// For places where the words around the figure already tell the direction, such as "behind the
// line" or "Headroom".
QString unsignedPiece(const Decimal& value, const GoalMetric& metric, const CurrencyCode& currency, bool compact) {
    return piece(GoalWords::unsignedMetric(value, metric, currency, compact));
}

// Measures for which the first fact of a target is an average rather than a rate of movement.
bool hasAverage(K kind) {
    return kind == K::spendingThisMonth || kind == K::revenueThisMonth || kind == K::netIncomeThisMonth ||
           kind == K::grossMargin;
}

// The number of whole days from `from` to `to` as a decimal number of average months.
QString months(LocalDate from, LocalDate to) {
    // Divides by an average month length and keeps one decimal: 45 days give 45 / 30.44, about
    // 1.478, shown as 1.5.
    const Decimal days(from.daysUntil(to));
    const Decimal months = (days / Decimal::parse("30.44").value()).rounded(1, RoundingMode::bankers);
    return kelvo::tr("%@ months", CountText::decimal(months, 1));
}

// Returns three facts in any state. A breached guardrail swaps the headroom for the length of the
// breach, and for the overdue share the amounts behind the percentage replace the percentage and
// its limit.
std::vector<GoalFact> guardrailFacts(const AnalyticsBooks& books, const GoalDetail& detail, LocalDate today) {
    const GoalStatus& status = detail.status;
    const Goal& goal = status.goal;
    const CurrencyCode& currency = books.books().reporting;
    const QString target = piece(formatMetric(goal.target, goal.metric, currency));
    const QString current = piece(formatMetric(status.current, goal.metric, currency));
    const QString limitLabel = goal.direction == Goal::Direction::atMost ? kelvo::tr("Limit") : kelvo::tr("Minimum");
    if (status.state == S::breached) {
        QString days = emDash;
        // A breach that began today would count zero days, so the count starts at 1. Without a
        // known start the dash remains.
        if (detail.since)
            days = kelvo::trn("%ld days", "1 day", std::max<std::int64_t>(1, detail.since->daysUntil(today)));
        if (goal.metric.kind() == K::overdueShare) {
            const auto overdue = GoalWords::overdueInvoices(books.books(), today);
            return {{kelvo::tr("Overdue"), money(GoalWords::total(overdue), currency)},
                    {kelvo::tr("Owed to you"), money(GoalWords::owedToYou(books.books()), currency)},
                    {kelvo::tr("Over the limit"), days}};
        }
        return {{kelvo::tr("Now"), current, ColorRole::negative},
                {limitLabel, target},
                {kelvo::tr("Over the limit"), days}};
    }
    // The unsigned form matters for a minimum: with a minimum of 10,000 and a value of 12,500 the
    // difference is -2,500, while the headroom to show is 2,500.
    return {{kelvo::tr("Now"), current},
            {limitLabel, target},
            {kelvo::tr("Headroom"), unsignedPiece(goal.target - status.current, goal.metric, currency, false)}};
}

// A met target looks back, with when it was met, how long it took and by how much it is exceeded.
// One still under way looks ahead, with its movement, the movement it needs and the projected
// date.
std::vector<GoalFact> targetFacts(const AnalyticsBooks& books, const GoalDetail& detail) {
    const GoalStatus& status = detail.status;
    const Goal& goal = status.goal;
    const CurrencyCode& currency = books.books().reporting;
    if (status.state == S::met) {
        const bool atMost = goal.direction == Goal::Direction::atMost;
        // Positive when the goal is passed in its own direction: at most 500 with a value of 450
        // gives 50, and so does at least 500 with a value of 550.
        const Decimal beyond = atMost ? goal.target - status.current : status.current - goal.target;
        // The date and the duration both rest on the day the goal was met, so they turn into
        // dashes together.
        return {{kelvo::tr("Met on"), detail.since ? GoalWords::date(*detail.since, "yMMMd") : emDash},
                {kelvo::tr("Took"), detail.since ? months(goal.startDate, *detail.since) : emDash},
                {atMost ? kelvo::tr("Below by") : kelvo::tr("Above by"),
                 signedPiece(beyond, goal.metric, currency, false), ColorRole::positive}};
    }
    GoalFact first;
    // Both conditions are needed: a measure of the right kind can still lack an average, and then
    // the rate is shown as for the others.
    if (hasAverage(goal.metric.kind()) && detail.average) {
        // A margin is a share, not an amount a month: it reads in its own unit.
        first = {kelvo::tr("6-month average"), goal.metric.isPercent()
                                                   ? formatMetric(*detail.average, goal.metric, currency)
                                                   : kelvo::tr("%@/mo", compactMoney(*detail.average, currency))};
    } else {
        first = {kelvo::tr("Moving"), kelvo::tr("%@/mo", signedPiece(detail.rate, goal.metric, currency, true))};
    }
    // Absent when no needed rate was worked out.
    const GoalFact needed{kelvo::tr("Needed"),
                          detail.needed ? kelvo::tr("%@/mo", signedPiece(*detail.needed, goal.metric, currency, true))
                                        : emDash};
    // This text survives when there is neither a projection nor a deadline to compare with.
    GoalFact projected{kelvo::tr("Projected"), kelvo::tr("No trend yet")};
    if (detail.projected) {
        projected.value = GoalWords::date(*detail.projected, "yMMM", true);
        // Strictly earlier: a projection that falls on the deadline itself carries no warning.
        if (goal.deadline && *goal.deadline < *detail.projected) projected.color = ColorRole::warning;
    } else if (goal.deadline) {
        // With a deadline but no projected date the row says that the goal is not expected in
        // time.
        projected = {kelvo::tr("Projected"), kelvo::tr("Not by %@", GoalWords::date(*goal.deadline, "MMMd")), ColorRole::warning};
    }
    return {first, needed, projected};
}

// The amount is the balance as of today, in the reporting currency, while the destination opens
// the ledger from the start of the month.
GoalMover moneyAccount(const AnalyticsBooks& books, const Account& account, LocalDate monthStart, LocalDate today) {
    QString sub = kelvo::tr("Bank");
    // The currency codes are listed from two upwards; with fewer, the line says "Bank" alone.
    if (account.currencies.size() >= 2) {
        QStringList codes;
        for (const CurrencyCode& code : account.currencies)
            codes.push_back(BidiText::leftToRight(QString::fromStdString(code.rawValue())));
        sub += BidiText::separator() + ListText::joined(codes);
    }
    return {QStringLiteral("building.columns"), QString::fromStdString(account.name), sub,
            money(books.ledger().balance(account, today), books.books().reporting),
            {D::ledger, account.id, ReportKind::profitAndLoss, monthStart, today}};
}

void overdueRows(const AnalyticsBooks& books, LocalDate today, std::vector<GoalMover>& rows) {
    const CurrencyCode& currency = books.books().reporting;
    const auto overdue = GoalWords::overdueInvoices(books.books(), today);
    // At most three invoices are listed, in the order overdueInvoices gives them. The closing row
    // covers everything owed, not just these.
    for (std::size_t i = 0; i < overdue.size() && i < 3; ++i) {
        const BusinessDocument& document = *overdue[i].document;
        const QString due = GoalWords::date(document.dueDate, "MMMd");
        // An invoice can be overdue before its own due date, when one of its payment terms is
        // late. The number of days would be negative then, so that case has its own text. In the
        // counted text the number is argument one because it selects the plural, although the date
        // is printed first.
        const QString sub = today >= document.dueDate
                                ? kelvo::trn("Due %2$@ · %1$ld days late", "Due %2$@ · 1 day late",
                                             document.dueDate.daysUntil(today), due)
                                : kelvo::tr("Due %@ · a payment term is late", due);
        rows.push_back({QStringLiteral("doc.text"), QString::fromStdString(document.number), sub,
                        money(overdue[i].amount, currency), {D::document, document.id}});
    }
    // Added even when no invoice is overdue, so the list is never empty for the measures that use
    // it.
    rows.push_back({QStringLiteral("hourglass"), kelvo::tr("Everything owed to you"), kelvo::tr("Aging report"),
                    money(GoalWords::owedToYou(books.books()), currency), {D::aging}});
}

} // namespace

// One case of the switch fills the title and the rows for a group of related measures. The rows
// appear in the order they are added. A spending goal whose account is gone gives an empty result
// without a title.
GoalMovers movers(const AnalyticsBooks& analytics, const Goal& goal, LocalDate today) {
    const Workspace& books = analytics.books();
    const CurrencyCode& currency = books.reporting;
    const LocalDate monthStart = today.startOfMonth();
    const QString monthText = GoalWords::date(monthStart, "yMMMM", true);
    const MonthFigures figures = monthFigures(analytics, today);
    GoalMovers result;
    std::vector<GoalMover>& rows = result.rows;
    switch (goal.metric.kind()) {
    case K::cash:
    case K::cashCoverMonths:
    case K::netCashFlowAverage: {
        result.title = kelvo::tr("Where it is");
        int listed = 0;
        for (const Account& account : books.accounts) {
            // Counts the accounts listed, not those looked at, so skipped ones do not use up the
            // four places.
            if (listed == 4) break;
            // Archived accounts and bank accounts that are not assets, such as those held as
            // liabilities, are left out.
            if (!account.isBank || account.type != AccountType::asset || account.isArchived) continue;
            rows.push_back(moneyAccount(analytics, account, monthStart, today));
            ++listed;
        }
        const int startMonth = books.tax.fiscalYearStartMonth;
        // The fiscal year in progress may have begun last calendar year. With a start month of 4,
        // a day in February 2024 gives 1 April 2023 and a day in May 2024 gives 1 April 2024. If
        // the start month makes no valid date, the current month's first day is used.
        const LocalDate fiscalStart = LocalDate::make(today.month() >= startMonth ? today.year() : today.year() - 1,
                                                      startMonth, 1)
                                          .value_or(today.startOfMonth());
        rows.push_back({QStringLiteral("chart.line.uptrend.xyaxis"), kelvo::tr("Cash flow report"),
                        QString::fromStdString(Format::range(fiscalStart, today)), std::nullopt,
                        {D::report, std::nullopt, ReportKind::cashFlow, fiscalStart, today}});
        break;
    }
    case K::netWorth:
        result.title = kelvo::tr("Where it is");
        // The balance sheet is a picture of one day, so both ends of the range are today.
        rows.push_back({QStringLiteral("building.columns"), kelvo::tr("Balance sheet"), GoalWords::date(today, "yMMMd"),
                        std::nullopt, {D::report, std::nullopt, ReportKind::balanceSheet, today, today}});
        break;
    case K::investmentsValue:
    case K::investmentIncomeThisYear:
    case K::unrealizedGain:
        result.title = kelvo::tr("Where it is");
        // The amount is the value of the investments for all three measures, including goals on
        // income or unrealized gain.
        rows.push_back({QStringLiteral("chart.xyaxis.line"), kelvo::tr("Investments"),
                        kelvo::tr("Holdings at their latest prices"),
                        money(goalValue(analytics, GoalMetric(GoalMetric::InvestmentsValue{}), today), currency),
                        {D::investments}});
        break;
    case K::monthlyRecurringRevenue:
    case K::revenueThisMonth: {
        result.title = kelvo::tr("What moves it");
        const std::vector<RecurringRevenueRow> items = recurringRevenueByItem(analytics, today, today);
        if (!items.empty()) {
            Decimal sum;
            QStringList names;
            // The sum takes in all items, while the names stop after the first three to keep the
            // line short.
            for (std::size_t i = 0; i < items.size(); ++i) {
                sum += items[i].monthly;
                if (i < 3) names.push_back(BidiText::firstStrong(QString::fromStdString(items[i].item->name)));
            }
            const QString title = kelvo::trn("%ld recurring items",
                                             "1 recurring item", static_cast<std::int64_t>(items.size()));
            rows.push_back(
                {QStringLiteral("repeat"), title, ListText::joined(names), money(sum, currency), {D::recurring}});
        }
        // Finds the earliest item that starts after today, which is not part of today's income
        // yet. Paused and outgoing items are passed over, and of two with the same start the one
        // that comes first in the books wins.
        const RecurringItem* next = nullptr;
        for (const RecurringItem& item : books.recurring) {
            if (item.isPaused || !(item.start > today) || !analytics.isIncoming(item)) continue;
            if (!next || item.start < next->start) next = &item;
        }
        if (next)
            rows.push_back({QStringLiteral("person.badge.plus"), kelvo::tr("Next: %@", next->name),
                            kelvo::tr("Starts %@", GoalWords::date(next->start, "yMMM")),
                            money(analytics.monthlyAmount(*next), currency, true), {D::recurring}});
        // The month is given to the transactions screen by its first day, as both ends of the
        // range.
        rows.push_back({QStringLiteral("arrow.left.arrow.right"), kelvo::tr("Revenue transactions"), monthText,
                        money(figures.income, currency), {D::transactions, std::nullopt, ReportKind::profitAndLoss,
                                                          monthStart, monthStart}});
        break;
    }
    case K::netIncomeThisMonth:
    case K::grossMargin: {
        result.title = kelvo::tr("What moves it · %@", GoalWords::date(today, "LLLL"));
        // Shared by the revenue and expense rows, since both figures are read from the same report
        // over the same days.
        const GoalDestination pl{D::report, std::nullopt, ReportKind::profitAndLoss, monthStart, today};
        rows.push_back({QStringLiteral("arrow.down.left"), kelvo::tr("Revenue"), monthText, money(figures.income, currency), pl});
        // Every expense of the month, cost of sales included, as the overview's profit card counts it.
        rows.push_back({QStringLiteral("arrow.up.right"), kelvo::tr("Expenses"), monthText,
                        money(-figures.expenses, currency), pl});
        std::vector<BudgetStatus> over;
        // Spending exactly the budget is not over it.
        for (const BudgetStatus& budget : budgetStatus(analytics, today))
            if (budget.actual > budget.budget.monthly) over.push_back(budget);
        // Ranks by the amount over, not by the share: 1,150 of 1,000 comes before 300 of 200,
        // because 150 is more than 100. The stable sort keeps equal ones in the order of the
        // budget list.
        std::stable_sort(over.begin(), over.end(), [](const BudgetStatus& a, const BudgetStatus& b) {
            return a.actual - a.budget.monthly > b.actual - b.budget.monthly;
        });
        if (!over.empty()) {
            // One row is shown, for the largest excess alone.
            const BudgetStatus& worst = over.front();
            // A budget of zero cannot be divided by, so its share is set to zero. Otherwise 300
            // spent of 200 gives 1.5.
            const Decimal share = worst.budget.monthly > Decimal(0) ? worst.actual / worst.budget.monthly : Decimal(0);
            rows.push_back({QStringLiteral("gauge.with.dots.needle.67percent"), kelvo::tr("%@ over budget", worst.account.name),
                            kelvo::tr("%@ of %@ · %@", money(worst.actual, currency), money(worst.budget.monthly, currency),
                                      QString::fromStdString(CountText::percent(share))),
                            money(worst.actual - worst.budget.monthly, currency, true), {D::budgets}});
        }
        break;
    }
    case K::overdueShare:
        result.title = kelvo::tr("What’s overdue");
        overdueRows(analytics, today, rows);
        break;
    case K::averageDaysToPay:
        result.title = kelvo::tr("What moves it");
        overdueRows(analytics, today, rows);
        break;
    case K::spendingThisMonth: {
        // The dereference rests on a spending measure carrying its account, which is how the
        // editor form creates it.
        const Uuid accountID = *goal.metric.spendingAccountID();
        const Account* account = nullptr;
        for (const Account& candidate : books.accounts)
            if (candidate.id == accountID) {
                account = &candidate;
                break;
            }
        // Leaves before the title is set, so the result is wholly empty rather than a heading
        // without rows.
        if (!account) return {};
        result.title = kelvo::tr("What moves it");
        // The amount and the destination use the same account and days, so the opened ledger
        // covers what the figure counts.
        rows.push_back({QStringLiteral("list.bullet.rectangle"), QString::fromStdString(account->displayName()),
                        kelvo::tr("Spent in %@", GoalWords::date(monthStart, "yMMMM")),
                        money(analytics.ledger().netDebit(accountID, monthStart, today), currency),
                        {D::ledger, accountID, ReportKind::profitAndLoss, monthStart, today}});
        for (const BudgetStatus& budget : budgetStatus(analytics, today)) {
            // The first budget of the account is used and the loop ends there, so at most one
            // budget row appears.
            if (budget.account.id != accountID) continue;
            rows.push_back({QStringLiteral("gauge.with.dots.needle.67percent"), kelvo::tr("Budget"),
                            kelvo::tr("%@ of %@", money(budget.actual, currency), money(budget.budget.monthly, currency)),
                            money(budget.budget.monthly, currency), {D::budgets}});
            break;
        }
        break;
    }
    }
    return result;
}

// Chooses by the kind of goal. Only the guardrail facts need today's date, for the length of a
// breach and the overdue invoices.
std::vector<GoalFact> facts(const AnalyticsBooks& books, const GoalDetail& detail, LocalDate today) {
    if (detail.status.goal.kind == Goal::Kind::guardrail) return guardrailFacts(books, detail, today);
    return targetFacts(books, detail);
}

// Describes the goal's state in words. Healthy and met goals return one finished sentence; the
// other states collect parts that are joined with spaces at the end. The translated parts are
// whole sentences, so leaving one out does not disturb its neighbours.
QString sentence(const AnalyticsBooks& analytics, const GoalDetail& detail, LocalDate today) {
    const Workspace& books = analytics.books();
    const CurrencyCode& currency = books.reporting;
    const GoalStatus& status = detail.status;
    const Goal& goal = status.goal;
    // The sentence wraps in the panel's column: a figure's sign stays on the line of its digits
    // ("+£2.1K" never ends a line on its "+").
    using FigureText::unbroken;
    const QString target = unbroken(piece(GoalWords::sentenceMetric(goal.target, goal.metric, currency)));
    const QString current = unbroken(piece(GoalWords::sentenceMetric(status.current, goal.metric, currency)));
    const bool atMost = goal.direction == Goal::Direction::atMost;
    // Comes before the states, so an archived goal that is past its limit does not read as an
    // alarm.
    if (goal.isArchived) return kelvo::tr("Archived: not checked and no alerts until you restore it. Its history is kept.");
    QStringList parts;
    switch (status.state) {
    case S::healthy:
        return atMost ? kelvo::tr("Within the limit: %@ against %@. Kelvo checks it every day.", current, target)
                      : kelvo::tr("Above the minimum: %@ against %@. Kelvo checks it every day.", current, target);
    case S::breached: {
        // The start of the breach is named when it is known; the wording without a date keeps the
        // rest of the sentence the same.
        if (detail.since) {
            const QString since = GoalWords::date(*detail.since, "MMMd");
            parts.push_back(atMost ? kelvo::tr("Over the limit since %@.", since) : kelvo::tr("Below the minimum since %@.", since));
        } else {
            parts.push_back(atMost ? kelvo::tr("Over the limit.") : kelvo::tr("Below the minimum."));
        }
        // Other measures end with the value against the limit, and the break leaves the switch.
        // What follows applies to the overdue share, which is explained by its invoices instead.
        if (goal.metric.kind() != K::overdueShare) {
            parts.push_back(kelvo::tr("%@ against %@.", current,
                                      atMost ? kelvo::tr("a limit of %@", target) : kelvo::tr("a minimum of %@", target)));
            break;
        }
        const auto overdue = GoalWords::overdueInvoices(books, today);
        const Decimal total = GoalWords::total(overdue);
        const Decimal owed = GoalWords::owedToYou(books);
        // Without overdue invoices the sentence stops after the statement of the breach.
        if (!overdue.empty()) {
            parts.push_back(kelvo::trn("%ld invoices are overdue: %@ of %@ owed to you.",
                                       "One invoice is overdue: %2$@ of %3$@ owed to you.", overdue.size(),
                                       money(total, currency), money(owed, currency)));
            // With two or more, the one whose collection alone brings the share back under.
            for (const GoalWords::OverdueInvoice& invoice : overdue) {
                if (overdue.size() < 2) break;
                // A collected invoice leaves both the overdue sum and the sum owed. Take 10,000
                // owed, a limit of 20 percent and overdue invoices of 1,000 and 2,000. Collecting
                // the first leaves 2,000 of 9,000, about 22 percent, and is passed over;
                // collecting the second leaves 1,000 of 8,000, or 12.5 percent, and is named.
                const Decimal rest = owed - invoice.amount;
                // If nothing else is owed, no share is left to work out.
                if (!(rest > Decimal(0))) continue;
                // Landing exactly on the limit is enough. The search stops at the first invoice
                // that does it, which need not be the smallest.
                if ((total - invoice.amount) / rest > goal.target) continue;
                parts.push_back(kelvo::tr("Collecting %@ alone brings it back under %@.", invoice.document->number, target));
                break;
            }
        }
        break;
    }
    case S::met:
        // A met goal without a start date is one whose crossing was not found, so no day is named.
        if (!detail.since) return kelvo::tr("Reached, and it has held for two years or more.");
        // Strictly before the deadline, so the count is at least one day. A goal reached on the
        // deadline or later gets the plain sentence below.
        if (goal.deadline && *detail.since < *goal.deadline)
            return kelvo::trn("Reached on %2$@, %1$ld days before the deadline. It has stayed there since.",
                              "Reached on %2$@, 1 day before the deadline. It has stayed there since.",
                              detail.since->daysUntil(*goal.deadline), GoalWords::date(*detail.since, "yMMMd"));
        return kelvo::tr("Reached on %@. It has stayed there since.", GoalWords::date(*detail.since, "yMMMd"));
    case S::onPace:
    case S::behind: {
        // The distance from the expected line opens the text when it is known; the branches after
        // it add at most one sentence on the outlook.
        if (detail.ahead) {
            const QString ahead = unsignedPiece(*detail.ahead, goal.metric, currency, false);
            // A distance of zero reads as ahead.
            parts.push_back(detail.ahead->isNegative() && !detail.ahead->isZero() ? kelvo::tr("%@ behind the line.", ahead)
                                                                                  : kelvo::tr("Ahead by %@.", ahead));
        }
        const K kind = goal.metric.kind();
        // These measures describe a single month, so while the goal is behind, the growth needed
        // from this month's figure is told in preference to a projected date.
        const bool monthly = kind == K::spendingThisMonth || kind == K::revenueThisMonth ||
                             kind == K::netIncomeThisMonth || kind == K::grossMargin;
        if (monthly && goal.deadline && detail.needed && status.state == S::behind) {
            parts.push_back(kelvo::tr("%@’s figure is %@; to reach %@ by %@ it has to grow about %@ every month.",
                                      GoalWords::date(today, "LLLL"), current, target,
                                      GoalWords::date(*goal.deadline, "LLLL"),
                                      unsignedPiece(*detail.needed, goal.metric, currency, true)));
        } else if (detail.projected) {
            const QString rate = unbroken(signedPiece(detail.rate, goal.metric, currency, true));
            // Targets in their own units keep them here; money targets read as short amounts.
            const bool ownUnit = goal.metric.isPercent() || goal.metric.isDays() || goal.metric.isMonths();
            const QString reach = ownUnit ? target : compactMoney(goal.target, currency);
            const QString when = GoalWords::date(*detail.projected, "yMMM");
            // A projected date equal to the deadline is still on time.
            parts.push_back(goal.deadline && *goal.deadline < *detail.projected
                                ? kelvo::tr("At %@ a month it reaches %@ in %@, after the deadline.", rate, reach, when)
                                : kelvo::tr("At %@ a month it reaches %@ in %@, on time.", rate, reach, when));
        } else if (goal.deadline && detail.needed) {
            parts.push_back(kelvo::tr("At this pace it won’t reach %@ by %@; it needs about %@ a month.", target,
                                      GoalWords::date(*goal.deadline, "yMMMd"),
                                      unbroken(signedPiece(*detail.needed, goal.metric, currency, true))));
        }
        break;
    }
    }
    // Can be empty: a goal under way with no distance, projection or needed rate adds no part.
    return parts.join(QStringLiteral(" "));
}

// Puts the goal's name, measure, current value, target and state into the question, so it can be
// understood without the panel beside it. The state name is translated first and then put in lower
// case, because it stands in the middle of a sentence.
QString question(const GoalStatus& status, const CurrencyCode& currency) {
    const Goal& goal = status.goal;
    return kelvo::tr("Look at my goal “%@” (%@: %@ now, %@ %@). Why is it %@, and what in my books would move it most?",
                     goalDisplayName(goal, currency), GoalWords::metricTitle(goal.metric),
                     formatMetric(status.current, goal.metric, currency),
                     goal.direction == Goal::Direction::atMost ? kelvo::tr("at most") : kelvo::tr("at least"),
                     formatMetric(goal.target, goal.metric, currency),
                     kelvo::tr(GoalWords::stateKey(status.state)).toLower());
}

// Expects a status that belongs to the goal it carries, since the goal is read from there. The
// detail is completed first, because the sentence and the facts are derived from it.
GoalPanelView build(const AnalyticsBooks& analytics, const GoalStatus& status, LocalDate today) {
    const Workspace& books = analytics.books();
    const CurrencyCode& currency = books.reporting;
    const Goal& goal = status.goal;
    const bool guardrail = goal.kind == Goal::Kind::guardrail;
    const bool atMost = goal.direction == Goal::Direction::atMost;
    GoalPanelView view;
    // The detail brings a status of its own, which is replaced before anything reads it. The
    // history, averages and projection come from this call, the state and current value from the
    // caller.
    view.detail = goalDetail(analytics, goal, today);
    // The panel judges the goal as the page measured it.
    view.detail.status = status;
    const GoalDetail& detail = view.detail;
    view.kindLine = (guardrail ? kelvo::tr("Guardrail") : kelvo::tr("Target")) + BidiText::separator() +
                    GoalWords::metricTitle(goal.metric);
    view.archived = goal.isArchived;
    // Neither a met goal nor an archived one offers editing here; a met one gets a button for its
    // next target further down.
    view.showsEdit = status.state != S::met && !goal.isArchived;
    view.title = goalDisplayName(goal, currency);
    const QString target = piece(GoalWords::sentenceMetric(goal.target, goal.metric, currency));
    view.current = formatMetric(status.current, goal.metric, currency);
    // An archived goal is not checked, so its value is not marked as bad even if it is past the
    // limit.
    view.currentNegative = status.state == S::breached && !goal.isArchived;
    if (guardrail) view.phrase = atMost ? kelvo::tr("limit %@", target) : kelvo::tr("minimum %@", target);
    else if (goal.deadline) view.phrase = kelvo::tr("of %@ by %@", target, GoalWords::date(*goal.deadline, "yMMMd"));
    else view.phrase = kelvo::tr("of %@", target);

    // Used by the target branches below. A met target shows it whole, while one under way takes
    // just its head.
    const QString caption = GoalWords::barCaption(status, currency);
    if (guardrail) {
        view.captionLeft = kelvo::tr("%@ now", piece(GoalWords::sentenceMetric(status.current, goal.metric, currency)));
        view.captionRight = atMost ? kelvo::tr("Limit %@", target) : kelvo::tr("Minimum %@", target);
    } else if (status.state == S::met) {
        view.captionLeft = caption;
        view.captionRight = kelvo::tr("Target %@", target);
    } else {
        view.captionLeft = kelvo::tr("%@ there", GoalWords::captionHead(caption));
        // Without an expected share the right-hand caption stays empty.
        if (status.expected)
            view.captionRight = kelvo::tr("Expected today %@", QString::fromStdString(CountText::percent(*status.expected)));
    }
    view.chip = GoalWords::chip(status);
    view.sentence = sentence(analytics, detail, today);
    view.facts = facts(analytics, detail, today);
    view.movers = movers(analytics, goal, today);
    view.question = question(status, currency);

    // An archived goal gets no buttons and no list of reminders.
    if (!goal.isArchived) {
        if (guardrail && status.state == S::breached) {
            if (goal.metric.kind() == K::overdueShare) {
                for (const GoalWords::OverdueInvoice& invoice : GoalWords::overdueInvoices(books, today)) {
                    // An invoice may have no contact, or one that is not found. Those, and
                    // contacts without an email address, are left out, so there can be fewer
                    // reminders than overdue invoices. The list holds invoices, not people: a
                    // contact with two overdue invoices appears twice.
                    const Contact* contact = invoice.document->contactID ? analytics.contact(*invoice.document->contactID) : nullptr;
                    if (contact && contact->email && !contact->email->empty())
                        view.reminderDocuments.push_back(invoice.document->id);
                }
            }
            // The button and its title exist only when there is someone to write to. It is added
            // before the question button, so it comes first.
            if (!view.reminderDocuments.empty()) {
                view.buttons.push_back(GoalPanelButton::reminders);
                // A single reminder is named without a number.
                view.remindersTitle = view.reminderDocuments.size() == 1
                                          ? kelvo::tr("Send a reminder")
                                          : kelvo::trn("Send %ld reminders", "Send 1 reminder",
                                                       static_cast<std::int64_t>(view.reminderDocuments.size()));
            }
            view.buttons.push_back(GoalPanelButton::askWhy);
        } else if (guardrail) {
            view.buttons.push_back(GoalPanelButton::ask);
        } else if (status.state == S::met) {
            view.buttons.push_back(GoalPanelButton::nextTarget);
        } else {
            // What remains is a target that is not met, whether on pace or behind.
            view.buttons.push_back(GoalPanelButton::planner);
            view.buttons.push_back(GoalPanelButton::askWhy);
        }
    }
    return view;
}

} // namespace kelvo::GoalPanelModel

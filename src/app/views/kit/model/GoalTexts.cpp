/*
 * Words goal values and goal names for display. A metric's kind decides the unit and rounding, and
 * a goal's kind and direction then decide the sentence around the value. A goal's own name wins;
 * the written name is built only when that is empty.
 */
#include "app/views/kit/model/GoalTexts.h"

#include "app/l10n/CountText.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/model/FigureText.h"
#include "core/money/Format.h"

namespace kelvo {

namespace {

using K = GoalMetricKind;

// `value` rounded to a whole number equals it.
bool isWhole(const Decimal& value) { return value.rounded(0, RoundingMode::plain) == value; }

} // namespace

std::string localeNumber(const Decimal& value, int decimals) {
    // Rounding comes before the sign test, so the sign belongs to the number shown. A half goes to
    // the even neighbour: 2.5 with no decimals becomes 2, and 3.5 becomes 4.
    const Decimal rounded = value.rounded(decimals, RoundingMode::bankers);
    // The accounting form writes the magnitude grouped with the locale's marks.
    const std::string magnitude = Format::accounting(rounded.magnitude(), decimals);
    return rounded.isNegative() ? std::string(Format::minusSign) + magnitude : magnitude;
}

QString exampleTarget(const Decimal& amount, const CurrencyCode& currency) {
    return FigureText::piece(QString::fromStdString(Format::compact(amount, currency)));
}

QString formatMetric(const Decimal& value, const GoalMetric& metric, const CurrencyCode& currency) {
    switch (metric.kind()) {
    case K::overdueShare:
    // These metrics hold a share, so 0.4 is passed on as 40.
    case K::grossMargin: return QString::fromStdString(Format::percentFigure(value * Decimal(100), 1));
    case K::cashCoverMonths: return tr("%@ months", CountText::decimal(value.rounded(1, RoundingMode::bankers), 1));
    case K::averageDaysToPay: return tr("%@ days", CountText::decimal(value.rounded(0, RoundingMode::bankers), 0));
    case K::netCashFlowAverage: return tr("%@ / mo", Format::money(value, currency, true));
    default: return QString::fromStdString(Format::money(value, currency, false));
    }
}

// Prepares the value `v` and the metric title `t` first, then picks a sentence: target goals
// return within their own block, so the code after it sees only the other kinds, first those that
// stay above a value, then those that stay under one.
QString goalAutoName(const Goal& goal, const CurrencyCode& currency, const std::optional<std::string>& accountName) {
    const K kind = goal.metric.kind();
    QString v;
    if (kind == K::overdueShare || kind == K::grossMargin) {
        // The name is a sentence: its percentage takes the number style's digits and sign, as the
        // months and days of the other names do.
        v = QString::fromStdString(CountText::percent(goal.target, 1));
    } else if (kind == K::cashCoverMonths || kind == K::averageDaysToPay) {
        // Here `v` already carries its unit, such as "months". The sentences that write the unit
        // themselves format the bare number again instead of using `v`, or the unit would appear
        // twice.
        v = formatMetric(goal.target, goal.metric, currency);
    } else {
        v = QString::fromStdString(Format::compact(goal.target, currency, false));
    }
    const QString t = QString::fromStdString(L10n::text(goal.metric.title()));
    const bool atLeast = goal.direction == Goal::Direction::atLeast;

    if (goal.kind == Goal::Kind::target) {
        if (!atLeast) return tr("%@ down to %@", t, v);
        switch (kind) {
        case K::cash: return tr("Cash above %@", v);
        case K::monthlyRecurringRevenue: return tr("%@ monthly recurring revenue", v);
        case K::revenueThisMonth: return tr("%@ revenue a month", v);
        case K::netIncomeThisMonth: return tr("%@ net income a month", v);
        case K::investmentsValue: return tr("%@ in investments", v);
        default: return tr("%@ of %@", v, t);
        }
    }
    if (atLeast) {
        switch (kind) {
        case K::cash: return tr("Cash stays above %@", v);
        case K::cashCoverMonths: {
            // The test looks at the unrounded target: 6 reads "6" and 4.5 reads "4.5", while 4.04
            // is not whole and so keeps one decimal, rounded to 4.0.
            const int decimals = isWhole(goal.target) ? 0 : 1;
            return tr("Cash covers %@ months of costs",
                      CountText::decimal(goal.target.rounded(decimals, RoundingMode::bankers), decimals));
        }
        default: return tr("%@ above %@", t, v);
        }
    }
    switch (kind) {
    case K::spendingThisMonth:
        // The only sentence that uses `accountName`; other goals ignore it.
        return tr("Keep %@ under %@ a month", accountName ? QString::fromStdString(*accountName) : tr("spending"), v);
    case K::overdueShare: return tr("Overdue invoices under %@ of receivables", v);
    case K::averageDaysToPay: return tr("Customers pay within %@ days", CountText::decimal(goal.target.rounded(0, RoundingMode::bankers), 0));
    default: return tr("%@ under %@", t, v);
    }
}

QString goalDisplayName(const Goal& goal, const CurrencyCode& currency) {
    // No account is passed, so an unnamed cap on monthly spending reads "spending" even if it
    // concerns one account.
    return goal.name.empty() ? goalAutoName(goal, currency, std::nullopt) : QString::fromStdString(goal.name);
}

} // namespace kelvo

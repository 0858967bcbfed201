/*
 * Converts between a goal and the texts and picks of an editor form. Opening the form fills it
 * from a goal; while it is open, the chosen row and the typed text are turned back into a measure
 * and an amount, and a draft goal is assembled from them once both can be read. The message about
 * why saving is not possible tests the same two conditions, so it has to change together with the
 * draft. Percent measures are typed as whole percents but held as fractions, which is why opening
 * multiplies by 100 and reading divides. The preview function then judges such a draft against the
 * books without storing it.
 */
#include "app/views/goals/model/GoalEditorForm.h"

#include <algorithm>

#include "app/l10n/CountText.h"
#include "app/l10n/Tr.h"
#include "app/views/goals/model/GoalWords.h"
#include "app/views/kit/model/GoalTexts.h"
#include "app/views/kit/model/BidiText.h"
#include "core/base/TextKey.h"
#include "core/money/Format.h"
#include "core/money/NumberInput.h"
#include "core/planning/GoalDetail.h"
#include "core/planning/GoalValues.h"
#include "core/records/Holding.h"

namespace kelvo {

namespace {

using C = GoalMetricChoice;
using K = GoalMetricKind;

// The measure list is built by walking this array, so a new choice stays out of the list until it
// is added here. The size is written out: if it were larger than the list of names, the spare
// places would hold the enum's zero value, which is cash.
constexpr std::array<C, 14> allChoices{C::cash,     C::mrr,       C::revenue,     C::netIncome,  C::spending,
                                       C::overdue,  C::daysToPay, C::cover,       C::margin,     C::netFlow,
                                       C::netWorth, C::investments, C::investmentIncome, C::unrealized};

// Choices whose values are fractions in the goal but whole percents in the form.
bool isPercent(C choice) { return choice == C::overdue || choice == C::margin; }

bool isMonthly(const GoalMetric& metric) { return metric.isMonthly(); }

// Spaces and tabs only: a line break typed into the name stays.
std::string trimmed(const std::string& text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && blank(text[first])) ++first;
    while (last > first && blank(text[last - 1])) --last;
    // For a name of blanks alone the two ends meet and the result is empty, which makes the draft
    // fall back to the automatic name.
    return text.substr(first, last - first);
}

} // namespace

// An empty result means one thing for the listed choices: spending was chosen and no account is
// picked yet. The other choices ignore the account, so one left over from an earlier pick does no
// harm to them.
std::optional<GoalMetric> GoalEditorForm::metric(C choice, const std::optional<Uuid>& account) {
    switch (choice) {
    case C::cash: return GoalMetric(GoalMetric::Cash{});
    case C::mrr: return GoalMetric(GoalMetric::MonthlyRecurringRevenue{});
    case C::revenue: return GoalMetric(GoalMetric::RevenueThisMonth{});
    case C::netIncome: return GoalMetric(GoalMetric::NetIncomeThisMonth{});
    case C::spending:
        if (!account) return std::nullopt;
        return GoalMetric(GoalMetric::SpendingThisMonth{*account});
    case C::overdue: return GoalMetric(GoalMetric::OverdueShare{});
    case C::daysToPay: return GoalMetric(GoalMetric::AverageDaysToPay{});
    case C::cover: return GoalMetric(GoalMetric::CashCoverMonths{});
    case C::margin: return GoalMetric(GoalMetric::GrossMargin{});
    case C::netFlow: return GoalMetric(GoalMetric::NetCashFlowAverage{});
    case C::netWorth: return GoalMetric(GoalMetric::NetWorth{});
    case C::investments: return GoalMetric(GoalMetric::InvestmentsValue{});
    case C::investmentIncome: return GoalMetric(GoalMetric::InvestmentIncomeThisYear{});
    case C::unrealized: return GoalMetric(GoalMetric::UnrealizedGain{});
    }
    return std::nullopt;
}

// The reverse of metric, except that the account of a spending measure is lost here; open copies
// it to the form separately.
C GoalEditorForm::choiceOf(const GoalMetric& metric) {
    switch (metric.kind()) {
    case K::cash: return C::cash;
    case K::netWorth: return C::netWorth;
    case K::monthlyRecurringRevenue: return C::mrr;
    case K::revenueThisMonth: return C::revenue;
    case K::netIncomeThisMonth: return C::netIncome;
    case K::spendingThisMonth: return C::spending;
    case K::overdueShare: return C::overdue;
    case K::cashCoverMonths: return C::cover;
    case K::grossMargin: return C::margin;
    case K::averageDaysToPay: return C::daysToPay;
    case K::netCashFlowAverage: return C::netFlow;
    case K::investmentsValue: return C::investments;
    case K::investmentIncomeThisYear: return C::investmentIncome;
    case K::unrealizedGain: return C::unrealized;
    }
    return C::mrr;
}

// Returns the untranslated key. The option list passes it through the translation when it builds a
// label.
const char* GoalEditorForm::title(C choice) {
    switch (choice) {
    case C::cash: return textKey("Cash");
    case C::mrr: return textKey("Monthly recurring revenue");
    case C::revenue: return textKey("Revenue this month");
    case C::netIncome: return textKey("Net income this month");
    case C::spending: return textKey("Spending on one account…");
    case C::overdue: return textKey("Overdue share of receivables");
    case C::daysToPay: return textKey("Average days to pay");
    case C::cover: return textKey("Months of costs covered by cash");
    case C::margin: return textKey("Gross margin");
    case C::netFlow: return textKey("Net cash flow, 3-month average");
    case C::netWorth: return textKey("Equity (book value)");
    case C::investments: return textKey("Investments value");
    case C::investmentIncome: return textKey("Investment income this year");
    case C::unrealized: return textKey("Unrealized gain");
    }
    return "";
}

// The option list compares this text with "Investments" to decide which rows depend on holdings,
// so renaming that group here means changing the comparison too.
const char* GoalEditorForm::group(C choice) {
    switch (choice) {
    case C::cash:
    case C::mrr:
    case C::revenue:
    case C::netIncome:
    case C::spending: return textKey("Money");
    case C::overdue:
    case C::daysToPay: return textKey("Customers");
    case C::cover:
    case C::margin:
    case C::netFlow:
    case C::netWorth: return textKey("Health");
    case C::investments:
    case C::investmentIncome:
    case C::unrealized: return textKey("Investments");
    }
    return "";
}

bool GoalEditorForm::typesMoney(C choice) {
    // What remains after the percent, day and month measures is an amount of money.
    return !(isPercent(choice) || choice == C::daysToPay || choice == C::cover);
}

bool GoalEditorForm::allowsNegative(C choice) { return choice == C::netFlow || choice == C::netIncome; }

std::optional<std::string> GoalEditorForm::accountName(const GoalMetric& metric, const Workspace& books) {
    const Uuid* id = metric.spendingAccountID();
    if (!id) return std::nullopt;
    // An account that has been removed from the books gives no name, and the callers pass that
    // absence on to the automatic naming.
    for (const Account& account : books.accounts)
        if (account.id == *id) return account.name;
    return std::nullopt;
}

GoalEditorForm GoalEditorForm::open(const std::optional<Goal>& goal, LocalDate today, const Workspace& books,
                                    const Locale& locale) {
    GoalEditorForm form;
    // A default for goals that bring no deadline: opened on 15 January, the form proposes 31 July.
    form.deadline = today.addingMonths(6).endOfMonth();
    if (goal) {
        // The stored goal is looked up by id and kept beside the fields, which are filled from the
        // goal passed in. The two may differ: the start value, start date and archived flag of a
        // draft come from the stored one.
        for (const Goal& stored : books.goals)
            if (stored.id == goal->id) {
                form.existing = stored;
                break;
            }
    }
    // The id is settled once on opening, so drafts made repeatedly from the same form describe the
    // same goal.
    form.goalID = form.existing ? form.existing->id : Uuid::random();
    if (!goal) return form;
    // A name equal to the generated one is treated as automatic and opens as an empty field. The
    // draft then generates it afresh, so it follows later changes of the target or the measure
    // instead of keeping the old figures.
    const QString written = goalAutoName(*goal, books.reporting, accountName(goal->metric, books));
    form.name = QString::fromStdString(goal->name) == written ? std::string() : goal->name;
    form.kind = goal->kind;
    form.direction = goal->direction;
    form.countFromStart = goal->countFromStart;
    form.choice = choiceOf(goal->metric);
    if (const Uuid* account = goal->metric.spendingAccountID()) form.accountID = *account;
    // A stored share of 0.15 is shown as 15; amount undoes this with its division.
    const Decimal shown = goal->metric.isPercent() ? goal->target * Decimal(100) : goal->target;
    (void)locale;
    form.target = shown.isZero() ? std::string() : Format::plain(shown, 2);
    // A goal without a deadline keeps the default from above, so one is ready if the kind is
    // switched to target.
    if (goal->deadline) form.deadline = *goal->deadline;
    return form;
}

std::optional<Decimal> GoalEditorForm::now(const AnalyticsBooks& books, LocalDate today) const {
    const std::optional<GoalMetric> measure = metric();
    // The lack of a measure is the one case with no value, and nowText relies on that when it
    // dereferences the result.
    if (!measure) return std::nullopt;
    return goalValue(books, *measure, today);
}

std::optional<Decimal> GoalEditorForm::amount(const Locale& locale) const {
    std::optional<Decimal> typed = NumberInput::parse(target, locale);
    // A typed 15 becomes 0.15 for the overdue share and the gross margin.
    if (typed && isPercent(choice)) *typed = *typed / Decimal(100);
    return typed;
}

std::string GoalEditorForm::trimmedName() const { return trimmed(name); }

Decimal GoalEditorForm::startValue(const AnalyticsBooks& books, LocalDate today) const {
    // An edited goal keeps the value it began with, so saving a change does not restart its
    // progress from today.
    if (existing) return existing->startValue;
    return now(books, today).value_or(Decimal(0));
}

// Assembles the goal from the form without changing either the form or the books, so it can be
// called after each keystroke. The fields are filled before the name, because the automatic name
// is worked out from the goal itself.
std::optional<Goal> GoalEditorForm::draft(const AnalyticsBooks& books, LocalDate today, const Locale& locale) const {
    const std::optional<GoalMetric> measure = metric();
    if (!measure) return std::nullopt;
    const std::optional<Decimal> value = amount(locale);
    if (!value) return std::nullopt;
    Goal goal;
    goal.id = goalID;
    goal.kind = kind;
    goal.metric = *measure;
    goal.direction = direction;
    goal.target = *value;
    // A guardrail is written without a deadline, while the form keeps the picked date in case the
    // kind is switched back.
    if (kind == Goal::Kind::target) goal.deadline = deadline;
    goal.startValue = startValue(books, today);
    goal.startDate = existing ? existing->startDate : today;
    goal.isArchived = existing && existing->isArchived;
    // The flag counts only where its choice is offered. A tick left from a target with "at least"
    // is dropped when the kind or direction changes.
    goal.countFromStart = kind == Goal::Kind::target && direction == Goal::Direction::atLeast && countFromStart;
    const std::string typed = trimmedName();
    goal.name = typed.empty()
                    ? goalAutoName(goal, books.books().reporting, accountName(goal.metric, books.books())).toStdString()
                    : typed;
    return goal;
}

std::optional<QString> GoalEditorForm::reason(const Locale& locale) const {
    // The missing account is reported before the missing amount, in the order in which draft gives
    // up.
    if (!metric()) return kelvo::tr("Pick an account to save.");
    if (NumberInput::parse(target, locale)) return std::nullopt;
    return kind == Goal::Kind::guardrail ? kelvo::tr("Add a limit to save.") : kelvo::tr("Add an amount to save.");
}

void GoalEditorForm::pickKind(Goal::Kind picked) {
    kind = picked;
    // The choice starts on recurring revenue, where a guardrail is read as a minimum. A direction
    // already stored with an existing goal is left alone, and returning to the target kind does
    // not restore the earlier direction.
    if (picked == Goal::Kind::guardrail && choice == C::mrr && !existing) direction = Goal::Direction::atLeast;
}

std::vector<SelectOption<int>> GoalEditorForm::options(const AnalyticsBooks& books, LocalDate today) const {
    const CurrencyCode& currency = books.books().reporting;
    const bool holdings = !books.books().holdings.empty();
    std::vector<SelectOption<int>> result;
    for (C row : allChoices) {
        // The chosen row stays even without holdings; otherwise a goal on investments would open
        // with its own measure absent from the list.
        if (std::string_view(group(row)) == "Investments" && !holdings && row != choice) continue;
        SelectOption<int> option;
        option.value = static_cast<int>(row);
        option.label = kelvo::tr(title(row)).toStdString();
        // No account is passed, so the spending row has no measure and goes without a figure, even
        // when the form has an account.
        if (const std::optional<GoalMetric> measure = metric(row, std::nullopt))
            option.detail = formatMetric(goalValue(books, *measure, today), *measure, currency).toStdString();
        option.section = group(row);
        // The list's ellipsis says an account is asked next; once chosen, the field names the
        // measure whole, so it never reads as a label cut short.
        if (row == C::spending) option.fieldLabel = kelvo::tr("Spending on one account").toStdString();
        result.push_back(std::move(option));
    }
    return result;
}

std::optional<QString> GoalEditorForm::nowText(const AnalyticsBooks& books, LocalDate today) const {
    const std::optional<GoalMetric> measure = metric();
    if (!measure) return std::nullopt;
    // The dereference holds because now returns a value whenever there is a measure, and that was
    // tested above.
    QString text = kelvo::tr("Now %@", GoalWords::piece(GoalWords::sentenceMetric(*now(books, today), *measure, books.books().reporting)));
    if (isMonthly(*measure)) text += QStringLiteral(" ") + kelvo::tr("this month");
    return text;
}

std::array<QString, 2> GoalEditorForm::fillLabels(const AnalyticsBooks& books, LocalDate today) const {
    const std::optional<GoalMetric> measure = metric();
    if (!measure) return {};
    const CurrencyCode& currency = books.books().reporting;
    return {formatMetric(Decimal(0), *measure, currency),
            kelvo::tr("Today’s %@", GoalWords::piece(GoalWords::sentenceMetric(now(books, today).value_or(Decimal(0)),
                                                                              *measure, currency)))};
}

QString GoalEditorForm::fillExplanation(const AnalyticsBooks& books, LocalDate today, const Locale& locale) const {
    const std::optional<GoalMetric> measure = metric();
    const std::optional<Decimal> value = amount(locale);
    // Only a positive amount can be divided into. Without one, the shorter text at the end is
    // used.
    if (measure && value && *value > Decimal(0)) {
        // Today's 12,000 against a target of 20,000 gives 0.6. The clamp keeps a negative value at
        // 0 and one beyond the target at 1.
        const Decimal share = std::clamp(now(books, today).value_or(Decimal(0)) / *value, Decimal(0), Decimal(1));
        return kelvo::tr("From %@ you’re %@ there today. From today’s value the bar starts empty and counts only new growth.",
                         GoalWords::piece(GoalWords::sentenceMetric(Decimal(0), *measure, books.books().reporting)),
                         CountText::percent(share));
    }
    return kelvo::tr("From today’s value the bar starts empty and counts only new growth.");
}

bool GoalEditorForm::showsFill() const {
    return kind == Goal::Kind::target && direction == Goal::Direction::atLeast && metric().has_value();
}

QString GoalEditorForm::checked() const {
    const std::optional<GoalMetric> measure = metric();
    // With no measure chosen yet this falls to the daily text.
    return measure && isMonthly(*measure) ? kelvo::tr("Every month") : kelvo::tr("Every day");
}

// Works on a goal that need not be in the books, since the draft is handed to the calculations
// directly. A target is captioned by its progress and a guardrail by its current value beside its
// limit.
GoalPreview goalPreview(const AnalyticsBooks& books, const Goal& draft, LocalDate today) {
    const CurrencyCode& currency = books.books().reporting;
    GoalPreview preview;
    preview.name = QString::fromStdString(draft.name);
    preview.status = goalStatus(books, draft, today);
    if (draft.kind == Goal::Kind::target) {
        QString caption = QString::fromStdString(CountText::percent(preview.status.progress));
        const GoalDetail detail = goalDetail(books, draft, today);
        // Without a needed rate the caption is the progress alone.
        if (detail.needed)
            caption += BidiText::separator() +
                       kelvo::tr("needs %@/mo", GoalWords::piece(GoalWords::signedMetric(*detail.needed, draft.metric, currency, true)));
        preview.caption = caption;
    } else {
        const QString target = GoalWords::piece(GoalWords::sentenceMetric(draft.target, draft.metric, currency));
        preview.caption = GoalWords::piece(GoalWords::sentenceMetric(preview.status.current, draft.metric, currency)) +
                          BidiText::separator() +
                          (draft.direction == Goal::Direction::atLeast ? kelvo::tr("minimum %@", target)
                                                                       : kelvo::tr("limit %@", target));
    }
    // The preview shows the state alone: the draft is judged as if it were active.
    preview.chip = GoalWords::stateChip(preview.status.state);
    return preview;
}

} // namespace kelvo

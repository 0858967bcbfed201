/*
 * Adds the forward-looking records: recurring items marked as made up to today, two more items set
 * up ahead, budgets, scenarios, goals, valuation and tax settings. It has to run after opening(),
 * whose retainer it marks and ties to a scenario, and after the trades and prices that give the
 * investment goal its start value. Budgets, scenarios and goals replace what w held, while the
 * recurring items are saved into the existing list.
 */
#include <array>

#include "core/books/WorkspaceEditing.h"
#include "core/investments/HoldingPositions.h"
#include "core/records/Budget.h"
#include "core/records/Goal.h"
#include "core/records/Scenario.h"
#include "core/recurring/DueRecurring.h"
#include "core/samples/SampleData.h"
#include "core/samples/StudioBuilder.h"

namespace kelvo {

void StudioBuilder::planning() {
    stage_ = "planning";
    const auto usd = CurrencyCode::usd();
    const LocalDate today = SampleData::demoToday();

    // Every run up to today is made: the builder's items (kept in its fields as the skeleton
    // made them) are stored as made up to today, and so is every item that makes documents.
    RecurringItem stripe = stripeItem;
    stripe.amountVaries = true;
    RecurringItem us = usPayroll;
    RecurringItem jakartaTeam = jakartaPayroll;
    // The loop works on local copies, so the builder's fields keep the ids that stripe() and
    // payroll() link entries to. Each copy is moved into save and must not be read afterwards.
    for (RecurringItem* item : {&stripe, &us, &jakartaTeam}) {
        item->generatedThrough = today;
        save(w, std::move(*item));
    }
    // Goes by index because replace needs the position. Items without a document template are
    // passed over, and the electricity bill is not in the list yet.
    for (std::size_t at = 0; at < w.recurring.size(); ++at) {
        if (!w.recurring[at].invoice) continue;
        RecurringItem marked = w.recurring[at];
        marked.generatedThrough = today;
        w.recurring.replace(at, std::move(marked));
    }

    // Ahead of today: the monthly electricity bill, set up from its bill template (which
    // gives its accounts and amount), and the yearly software renewal.
    RecurringItem electricity = sampleRecurringItem("PG&E · Studio electricity", frequency::Monthly{28},
                                                    LocalDate(2027, 1, 28), usd, DueAction::createDraft, today);
    const auto bill = RepeatingInvoice::make(
        DocumentKind::bill, pge.id, {sampleDocumentLine("Electricity · studio", Decimal(1), Decimal(384), a.utilities)},
        14, std::nullopt, std::nullopt, std::nullopt);
    // applying and save share one attempt, so when applying throws, save is never reached.
    // amountVaries is set on the result, since electricity has been moved away by then.
    attempt("electricity bill", [&](Workspace& books) {
        RecurringItem applied = applying(books, bill, usd, std::move(electricity));
        applied.amountVaries = true;
        save(books, std::move(applied));
    });

    RecurringItem renewal = sampleRecurringItem("Renew Figma · Organization", frequency::Yearly{2, 18},
                                                LocalDate(2026, 2, 18), usd, DueAction::remind, today);
    renewal.amount = Money(Decimal(900), usd);
    renewal.debitAccountID = a.software.id;
    renewal.creditAccountID = a.amex.id;
    save(w, std::move(renewal));

    // Monthly amounts, 17,250 together. Payroll leaves little room: the 2026 pay of 9,500 plus
    // 64,000,000 rupiah, at a rate of 16,100 for example, is about 13,475 against a budget of
    // 13,500.
    const std::array<std::pair<const Account*, int>, 6> budgets{{{&a.payroll, 13'500},
                                                                 {&a.software, 150},
                                                                 {&a.hosting, 600},
                                                                 {&a.contractors, 1'000},
                                                                 {&a.marketing, 500},
                                                                 {&a.legal, 1'500}}};
    w.budgets.clear();
    for (const auto& [account, monthly] : budgets) {
        w.budgets.append(Budget{Uuid::random(), account->id, Decimal(monthly), true});
    }

    using K = Adjustment::Kind;
    // How an amount is written follows its kind: addExpense has its cost as a positive figure,
    // oneTime has a cost as a negative one, and changeIncome has a share, 0.15 being +15%.
    Scenario hire{
        Uuid::random(),
        "Hire 2 designers in Jakarta",
        {sampleAdjustment(K::addExpense, "Two designers (paid in rupiah)", "4000", LocalDate(2027, 2, 1), true),
         sampleAdjustment(K::oneTime, "Laptops and setup", "-6500", LocalDate(2027, 2, 1), true),
         sampleAdjustment(K::changeIncome, "More project work: +15% income", "0.15", LocalDate(2027, 4, 1), true),
         sampleAdjustment(K::changeExpenses, "Rupiah weakens 5%", "-0.02", LocalDate(2027, 3, 1), false)}};
    // Position 0 must stay the designers' expense, or the payroll account lands on another
    // adjustment.
    hire.adjustments[0].accountID = a.payroll.id;
    Scenario acmeEnds{
        Uuid::random(),
        "Acme retainer ends",
        {sampleAdjustment(K::removeRecurring, "Acme Robotics stops the retainer", "0", LocalDate(2027, 5, 1), true),
         sampleAdjustment(K::addIncome, "Two smaller retainers replace it", "4500", LocalDate(2027, 7, 1), true)}};
    // This is the id opening() gave the retainer. Position 0 must stay the removeRecurring
    // adjustment, the one that needs an item to remove.
    acmeEnds.adjustments[0].recurringItemID = acmeItemID;
    w.scenarios = RecordList<Scenario>{std::move(hire), std::move(acmeEnds)};

    using D = Goal::Direction;
    const Decimal zero;
    const auto goal = [](std::string name, Goal::Kind kind, GoalMetric metric, D direction, std::string_view target,
                         std::optional<LocalDate> deadline, Decimal startValue) {
        return sampleGoal(std::move(name), kind, std::move(metric), direction, target, deadline, std::move(startValue),
                          LocalDate(2026, 1, 1));
    };
    // Targets are in the unit of their metric: 25000 is money, 6 is months, 45 is days and 0.15 is
    // a share. The investment goal starts from the value in the books on 31 December 2025, the day
    // before the goals begin, so changing earlier trades or prices moves its starting point. The
    // guardrails start from zero.
    w.goals = RecordList<Goal>{
        goal("$25K monthly recurring revenue", Goal::Kind::target, GoalMetric(GoalMetric::MonthlyRecurringRevenue{}),
             D::atLeast, "25000", LocalDate(2027, 6, 30), Decimal(14'000)),
        goal("$100K in investments by the end of 2027", Goal::Kind::target, GoalMetric(GoalMetric::InvestmentsValue{}),
             D::atLeast, "100000", LocalDate(2027, 12, 31), investmentsValue(w, LocalDate(2025, 12, 31))),
        goal("Keep software under $150 a month", Goal::Kind::guardrail,
             GoalMetric(GoalMetric::SpendingThisMonth{a.software.id}), D::atMost, "150", std::nullopt, zero),
        goal("Cash covers 6 months of costs", Goal::Kind::guardrail, GoalMetric(GoalMetric::CashCoverMonths{}),
             D::atLeast, "6", std::nullopt, zero),
        goal("Overdue invoices under 15% of receivables", Goal::Kind::guardrail, GoalMetric(GoalMetric::OverdueShare{}),
             D::atMost, "0.15", std::nullopt, zero),
        goal("Customers pay within 45 days", Goal::Kind::guardrail, GoalMetric(GoalMetric::AverageDaysToPay{}),
             D::atMost, "45", std::nullopt, zero),
    };

    w.valuation = CompanyValuation{CompanyValuation::Basis::revenueTTM, Decimal(3), Decimal(0), true, true};
    // Nothing is paid "this year", so the settings never depend on the day of the build.
    w.tax = TaxSettings(sampleDecimal("0.21"), Decimal(0), 1, {{"2026-01-01", Decimal(18'000)}});
    stage_ = "skeleton";
}

} // namespace kelvo

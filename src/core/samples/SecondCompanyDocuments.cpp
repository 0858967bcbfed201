/*
 * Fills the sample workspace with what surrounds the ledger: invoices and bills, contact details,
 * budgets, a scenario, goals, a tax filing, a bank reconciliation and a report note. Documents are
 * placed as values that post nothing, so the amounts of issued ones have to agree with entries
 * already in the workspace. Those entries and some contacts are found by exact memo or name, and a
 * lookup that finds nothing skips the record that needs it. The accounts passed in must be the
 * ones the workspace was built with, since records refer to them by id.
 */
#include <array>

#include "core/books/WorkspaceEditing.h"
#include "core/records/Budget.h"
#include "core/records/Goal.h"
#include "core/records/Reconciliation.h"
#include "core/records/Scenario.h"
#include "core/reports/PeriodColumns.h"
#include "core/reports/ProfitAndLossReport.h"
#include "core/reports/ReportNotes.h"
#include "core/samples/SampleRecords.h"
#include "core/samples/SecondCompany.h"

namespace kelvo {

namespace {

// An issued (or draft) document placed as a value: no entry of its own, no number drawn.
BusinessDocument document(std::string number, DocumentKind kind, const Contact& contact, LocalDate issued,
                          LocalDate due, CurrencyCode currency, std::string_view rate, std::string description,
                          std::string_view price, const Account& account, const TaxCode* tax,
                          DocumentStatus status = DocumentStatus::issued) {
    // The single line has quantity 1, so `price` is the total before tax in the document's
    // currency. Payments and the entry id keep their defaults until a caller fills them.
    BusinessDocument made;
    made.id = Uuid::random();
    made.kind = kind;
    made.number = std::move(number);
    made.contactID = contact.id;
    made.issueDate = issued;
    made.dueDate = due;
    made.currency = std::move(currency);
    made.rate = sampleDecimal(rate);
    made.status = status;
    made.lines = {sampleDocumentLine(std::move(description), Decimal(1), sampleDecimal(price), account, tax)};
    return made;
}

// Takes the month first; the bills table below lists the day first.
LocalDate day2026(int month, int day) { return LocalDate(2026, month, day); }

// Returns the first exact match or null. The pointer leads into the workspace's own list, so don't
// keep it across a change to the contacts.
const Contact* contactNamed(const Workspace& w, std::string_view name) {
    for (const auto& contact : w.contacts) {
        if (contact.name == name) {
            return &contact;
        }
    }
    return nullptr;
}

// Memos can repeat ("Stripe payout" occurs twice in October) and the first match wins, so look up
// only memos used once.
const JournalEntry* entryWithMemo(const Workspace& w, std::string_view memo) {
    for (const auto& entry : w.entries) {
        if (entry.memo == memo) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace

void SecondCompany::addDocuments(Workspace& w, const SecondCompanyAccounts& a, const TaxCode& exempt,
                                 const Contact& halcyon) {
    const auto usd = CurrencyCode::usd();
    using K = DocumentKind;
    const auto customer = [&](std::string name, std::optional<CurrencyCode> currency) {
        Contact made(Uuid::random(), std::move(name), Contact::Kind::customer, std::nullopt, std::move(currency));
        save(w, made);
        return made;
    };
    // Covers dollar invoices at rate 1; the others call document() directly. The issued invoices,
    // with INV-0213 further down, make up the opening receivable: 1200 + 3100 + 2400 + 6200 +
    // 12400, plus 8072.40 Singapore dollars at 1.3020, which is 6200, gives 31500.
    const auto invoice = [&](const Contact& to, std::string number, LocalDate issued, LocalDate due,
                             std::string description, std::string_view price) {
        w.documents.append(document(std::move(number), K::invoice, to, issued, due, usd, "1", std::move(description),
                                    price, a.sales, &exempt));
    };
    invoice(customer("Kestrel Media", std::nullopt), "INV-0201", day2026(6, 17), day2026(7, 17), "Campaign design",
            "1200");
    invoice(customer("Northgate Partners", std::nullopt), "INV-0209", day2026(8, 21), day2026(9, 20), "Pitch deck",
            "3100");
    const Contact juniper = customer("Juniper Foods", CurrencyCode::sgd());
    w.documents.append(document("INV-0211", K::invoice, juniper, day2026(9, 15), day2026(10, 15), CurrencyCode::sgd(),
                                "1.3020", "Packaging refresh", "8072.40", a.sales, &exempt));
    invoice(customer("Orbit Health", std::nullopt), "INV-0216", day2026(9, 20), day2026(11, 19),
            "Brand system — phase 2", "2400");
    invoice(customer("Brightline Co.", std::nullopt), "INV-0217", day2026(9, 24), day2026(11, 23), "Website retainer",
            "6200");
    w.documents.append(document("INV-0219", K::invoice, halcyon, day2026(11, 1), day2026(12, 1), CurrencyCode::idr(),
                                "16250", "Design retainer · November", "68250000", a.sales, &exempt,
                                DocumentStatus::draft));

    // The numbers in a row are issue day, issue month, due day, due month: 21, 9, 5, 11 runs from
    // 21 September to 5 November. Keep the array size equal to the rows, because a spare element
    // would hold a null account that the loop dereferences.
    const std::array<std::tuple<std::string_view, std::string_view, int, int, int, int, std::string_view,
                                std::string_view, const Account*>,
                     3>
        bills{{
            {"Studio Contractors LLC", "BILL-0041", 21, 9, 5, 11, "Design support · September", "2350", &a.hosting},
            {"PG&E", "BILL-0042", 30, 9, 1, 11, "Electricity", "412.60", &a.rent},
            {"Cooley LLP", "BILL-0043", 26, 9, 26, 11, "Legal — contracts review", "1800", &a.rent},
        }};
    for (const auto& [name, number, issuedDay, issuedMonth, dueDay, dueMonth, description, price, account] : bills) {
        const Contact vendor(Uuid::random(), std::string(name), Contact::Kind::vendor);
        save(w, vendor);
        w.documents.append(document(std::string(number), K::bill, vendor, day2026(issuedMonth, issuedDay),
                                    day2026(dueMonth, dueDay), usd, "1", std::string(description), price, *account,
                                    nullptr));
    }

    // Looked up only now, after the saves above have changed the contacts. If either record is
    // absent, the paid invoice is left out altogether.
    const Contact* acme = contactNamed(w, "Acme Robotics");
    const JournalEntry* payment = entryWithMemo(w, "Payment — INV-0213");
    if (acme != nullptr && payment != nullptr) {
        auto paid = document("INV-0213", K::invoice, *acme, day2026(9, 28), day2026(10, 28), usd, "1",
                             "Launch campaign", "12400", a.sales, &exempt);
        // The payment points at the entry already in the ledger, which debits the bank and credits
        // receivables by 12400, so the money isn't booked twice. Its date and amount repeat that
        // entry and have to change with it.
        paid.payments = {
            Payment{Uuid::random(), day2026(10, 27), Decimal(12'400), Decimal(1), a.mercury.id, payment->id}};
        w.documents.append(std::move(paid));
    }

    struct Details {
        std::string_view name;
        std::optional<std::string_view> email;
        std::optional<std::string_view> phone;
        std::int64_t terms;
        std::optional<std::string_view> address;
    };
    // Names must match the contacts letter for letter. A contact without a row, such as "Jakarta
    // team", is left as it was.
    const std::array<Details, 10> details{{
        {"Acme Robotics", "ap@acmerobotics.example", "+1 510 555 0142", 30, "Oakland, CA"},
        {"Halcyon Labs", "finance@halcyonlabs.example", "+62 21 5550 1987", 30, "Jakarta"},
        {"Orbit Health", "billing@orbithealth.example", "+1 415 555 0178", 60, "San Francisco, CA"},
        {"Brightline Co.", "accounts@brightline.example", std::nullopt, 60, "Austin, TX"},
        {"Juniper Foods", "finance@juniperfoods.example", "+65 6555 0123", 30, "Singapore"},
        {"Northgate Partners", "ap@northgate.example", std::nullopt, 30, "New York, NY"},
        {"Kestrel Media", "billing@kestrelmedia.example", std::nullopt, 30, "Los Angeles, CA"},
        {"Studio Contractors LLC", "invoices@studiocontractors.example", std::nullopt, 45, "Portland, OR"},
        {"PG&E", std::nullopt, "+1 800 555 0199", 30, std::nullopt},
        {"Cooley LLP", "billing@cooley.example", std::nullopt, 60, "Palo Alto, CA"},
    }};
    const auto text = [](std::optional<std::string_view> value) {
        return value ? std::optional<std::string>(*value) : std::nullopt;
    };
    for (std::size_t i = 0; i < w.contacts.size(); ++i) {
        Contact contact = w.contacts[i];
        const auto row =
            std::find_if(details.begin(), details.end(), [&](const Details& one) { return one.name == contact.name; });
        if (row == details.end()) {
            continue;
        }
        // An email already on the contact wins over the table, whereas phone, terms and address
        // are overwritten, even with an empty value.
        if (!contact.email) {
            contact.email = text(row->email);
        }
        contact.phone = text(row->phone);
        contact.paymentTermsDays = row->terms;
        contact.address = text(row->address);
        w.contacts.replace(i, std::move(contact));
    }
}

void SecondCompany::addPlans(Workspace& w, const SecondCompanyAccounts& a) {
    std::vector<Budget> budgets;
    // Dollars per month. Against October's posted entries, payroll (18,250 against 18000) and
    // software (636 against 600) run over, while marketing (1,250 against 2000) stays under.
    for (const auto& [account, monthly] : std::array<std::pair<const Account*, int>, 5>{
             {{&a.payroll, 18000}, {&a.software, 600}, {&a.marketing, 2000}, {&a.hosting, 1800}, {&a.rent, 4800}}}) {
        budgets.push_back(Budget{Uuid::random(), account->id, Decimal(monthly), true});
    }
    w.budgets = RecordList<Budget>(std::move(budgets));

    using AK = Adjustment::Kind;
    // Percentages are fractions, so "0.10" is 10%. The added expense is a positive 9000, its kind
    // saying that it is a cost, while the one-time cost carries its own sign. The last change is
    // listed but switched off.
    w.scenarios = RecordList<Scenario>{Scenario{
        Uuid::random(),
        "Hire 2 designers",
        {sampleAdjustment(AK::addExpense, "Two designers in Jakarta (paid in IDR)", "9000", LocalDate(2027, 1, 1),
                          true),
         sampleAdjustment(AK::changeIncome, "Grow retainers 10%", "0.10", LocalDate(2026, 12, 1), true),
         sampleAdjustment(AK::oneTime, "Laptops and setup", "-6000", LocalDate(2027, 1, 1), true),
         sampleAdjustment(AK::changeExpenses, "Rupiah strengthens 8%", "0.03", LocalDate(2027, 3, 1), false)}}};

    const auto goal = [](std::string name, Goal::Kind kind, GoalMetric metric, Goal::Direction direction,
                         std::string_view target, std::optional<LocalDate> deadline, int startValue) {
        return sampleGoal(std::move(name), kind, std::move(metric), direction, target, deadline, Decimal(startValue),
                          LocalDate(2026, 7, 1));
    };
    using G = Goal;
    // The two targets have a deadline and a start value; the guardrails have no deadline and start
    // at 0. The software limit names its account by id, so it depends on `a` being the workspace's
    // own set.
    w.goals = RecordList<Goal>{
        goal("$25K monthly recurring revenue", G::Kind::target, GoalMetric(GoalMetric::MonthlyRecurringRevenue{}),
             G::Direction::atLeast, "25000", LocalDate(2027, 6, 30), 16000),
        goal("Equity $300K", G::Kind::target, GoalMetric(GoalMetric::NetWorth{}), G::Direction::atLeast, "300000",
             LocalDate(2027, 12, 31), 230000),
        goal("Keep software under $600 a month", G::Kind::guardrail,
             GoalMetric(GoalMetric::SpendingThisMonth{a.software.id}), G::Direction::atMost, "600", std::nullopt, 0),
        goal("Cash covers 3 months of costs", G::Kind::guardrail, GoalMetric(GoalMetric::CashCoverMonths{}),
             G::Direction::atLeast, "3", std::nullopt, 0),
        goal("Overdue invoices under 15% of receivables", G::Kind::guardrail, GoalMetric(GoalMetric::OverdueShare{}),
             G::Direction::atMost, "0.15", std::nullopt, 0),
    };
}

// The invoice and the tax filing each depend on one memo and are skipped when it isn't found; the
// other records are written regardless. Filings and reconciliations replace the whole list instead
// of adding to it.
void SecondCompany::finishBooks(Workspace& w, const SecondCompanyAccounts& a) {
    // The October sale becomes the open invoice of a new customer; the entry stays as it is.
    if (const JournalEntry* sale = entryWithMemo(w, "Prints and merchandise · October")) {
        // The id and date are copied out before save() changes the books, so the entry pointer
        // isn't needed afterwards.
        const Uuid entryID = sale->id;
        const LocalDate issued = sale->date;
        const Contact harbor(Uuid::random(), "Harbor Goods Co.", Contact::Kind::customer,
                             "accounts@harborgoods.example");
        save(w, harbor);
        // Stays null when no code is named SALES, and the invoice line is then untaxed. With the
        // code, 37189.57 at 8.625% adds 3207.60 and gives the 40397.17 that the entry debits to
        // receivables.
        const TaxCode* salesTax = nullptr;
        for (const auto& code : w.taxCodes) {
            if (code.code == "SALES") salesTax = &code;
        }
        auto invoice =
            document("INV-0214", DocumentKind::invoice, harbor, issued, issued.addingDays(30), CurrencyCode::usd(), "1",
                     "Prints and merchandise · October", "37189.57", a.sales, salesTax);
        invoice.entryID = entryID;
        w.documents.append(std::move(invoice));
    }

    if (const JournalEntry* remittance = entryWithMemo(w, "Q3 sales tax remittance")) {
        // The filing covers the third quarter. Its amount is the sales tax owed in the opening
        // entry, which the remittance of 22 October pays off; the date and id come from that
        // entry, but the amount is written out again here.
        TaxFiling filing;
        filing.id = Uuid::random();
        filing.accountID = a.salesTaxPayable.id;
        filing.period = TaxPeriod{LocalDate(2026, 7, 1), LocalDate(2026, 9, 30), LocalDate(2026, 10, 31)};
        filing.amount = sampleDecimal("2140.33");
        filing.paidOn = remittance->date;
        filing.entryID = remittance->id;
        w.taxFilings = RecordList<TaxFiling>{filing};
    }

    Reconciliation reconciliation;
    reconciliation.id = Uuid::random();
    reconciliation.accountID = a.mercury.id;
    reconciliation.currency = CurrencyCode::usd();
    reconciliation.statementDate = LocalDate(2026, 9, 30);
    // Equals the opening debit to this account, its only ledger line up to the statement date when
    // books() calls this step, so the two amounts have to change together.
    reconciliation.statementBalance = Decimal(136'281);
    reconciliation.completedOn = LocalDate(2026, 10, 2);
    w.reconciliations = RecordList<Reconciliation>{reconciliation};

    SetupProgress setup;
    // Marks whatever steps the list holds, so one added to allSetupSteps later counts as done here
    // too.
    setup.markedDone = SetupStepSet(allSetupSteps.begin(), allSetupSteps.end());
    w.setup = std::move(setup);

    const auto columns = periodColumns(w, LocalDate(2026, 10, 1), LocalDate(2026, 10, 31), ReportLayout::single,
                                       ReportComparison::previousPeriod, std::nullopt);
    ReportNote note;
    note.id = Uuid::random();
    note.kind = ReportKind::profitAndLoss;
    // The key is read from a report built on the October columns instead of being written out, so
    // the note follows the way the report forms its key.
    note.key = profitAndLossReport(w, columns, false).key();
    // These sentences are fixed text and have to be redone when an October amount changes. Income
    // is 9,420 + 11,205.10 + 37,189.57 = 57,814.67. Operating expenses are 18,250 of payroll,
    // 1,250 of marketing and 636 of software, 20,136 in all; with 1,912.40 of hosting also taken
    // off, 35,766.27 is left.
    note.summary = "October is the first month in these books: $57,814.67 of income and $35,766.27 of net income, a "
                   "61.9% margin.";
    note.changes = {"There’s no earlier month to compare with yet, so this reads October on its own.",
                    "Gross profit was $55,902.27 after $1,912.40 of hosting."};
    note.watch = {"Payroll at $18,250.00 is most of the $20,136.00 in operating expenses.",
                  "At this pace a year of payroll is about $219,000; plan cash for it."};
    note.nextSteps = {"Close October once the bank is reconciled, then compare with November."};
    note.drafter = "Claude Code";
    // A fixed date instead of the current time, so the note reads the same in every build.
    note.created = LocalDate(2026, 11, 3).utcDate();
    note.edited = true;
    note.includeInExport = true;
    saveReportNote(w, std::move(note));
}

} // namespace kelvo

/*
 * Checks the read-only answers an agent gets from the books: the tax summary, the overview and the
 * list of what is coming up, together with how tools refuse malformed arguments. Each test builds
 * its own AgentShop, puts entries, documents or settings straight into shop.books, asks a tool by
 * name and compares the JSON it returns. Documents go through a fixed order, saved first, then
 * issued, then paid, because the figures depend on that state. Relative dates hang on shop.today,
 * which is 2026-03-10 unless a test moves it. The overview's document figures are also checked
 * against a second, plain calculation over randomly edited books.
 */
#include <gtest/gtest.h>

#include <random>

#include "core/agent/DocumentListTool.h"
#include "core/books/SetupChecklist.h"
#include "core/documents/DocumentFigures.h"
#include "core/documents/DocumentIssuing.h"
#include "core/documents/DocumentPayments.h"
#include "core/documents/DocumentVoiding.h"
#include "core/records/Brand.h"
#include "core/records/RecurringItem.h"
#include "support/AgentBooks.h"

namespace kelvo {
namespace {

using namespace test;

// Runs under AgentPermission::ask and expects outcome.changed to be false, so a tool that is meant
// only to read fails here if it reports a change. The check does not stop the test, and the result
// is returned either way.
JSONValue readTool(AgentShop& shop, std::string_view name, const JSONValue& input = JSONValue::makeObject({})) {
    const ToolOutcome outcome = AgentToolbox::run(name, input, shop.books, shop.today, "A", AgentPermission::ask);
    EXPECT_FALSE(outcome.changed) << name;
    return outcome.result;
}

// Keeps two failures apart in a comparison: "absent" means the key is missing, "?" means it is
// there but is no string. Amounts are compared this way as exact text, so a figure sent as a JSON
// number would show as "?".
std::string text(const JSONValue& value, std::string_view key) {
    const JSONValue* member = value[key];
    return member != nullptr ? member->string().value_or("?") : "absent";
}

TEST(ToolArgumentShapesTest, EveryToolRefusesOddArgumentsWithASentence) {
    // Any JSON the model sends either runs or is refused with an error of the books; nothing
    // else escapes and nothing crashes.
    AgentShop shop;
    // An array mixing a number and a string, used below both as a whole input and as the value of
    // each known argument.
    const JSONValue odd = JSONValue::makeArray({1, "x"});
    std::vector<JSONValue> inputs{JSONValue(), JSONValue(5), JSONValue("x"), odd, JSONValue::makeObject({})};
    JSONValue::Object everyKey;
    for (const char* key :
         {"kind",   "lines",  "payment_plan", "days",       "contact_name", "issue",        "currency",
          "rate",   "brand",  "due_date",     "issue_date", "memo",         "reference",    "number",
          "period", "from",   "to",           "as_of",      "basis",        "account_code", "text",
          "limit",  "status", "filter",       "topic",      "name"}) {
        everyKey.insert_or_assign(key, odd);
    }
    // An object whose argument names are right and whose values all have the wrong type, so a tool
    // gets past looking up the name and has to cope with the value.
    inputs.emplace_back(everyKey);
    // Here the outer shapes are right and the damage sits deeper: a null line, an account code
    // given as a number, and a payment term that is an array. It reaches the code that reads
    // nested members.
    inputs.push_back(JSONValue::makeObject(
        {{"kind", "invoice"},
         {"lines", JSONValue::makeArray({JSONValue(), JSONValue::makeObject({{"account_code", 4000}})})},
         {"payment_plan", JSONValue::makeObject({{"terms", JSONValue::makeArray({odd})}})}}));
    for (const ToolSpec& spec : AgentToolbox::specs()) {
        for (const JSONValue& input : inputs) {
            // A fresh copy for each call: under AgentPermission::allow a tool may change the
            // books, and a change by one tool must not decide how the next one answers.
            Workspace books = shop.books;
            try {
                (void)AgentToolbox::run(spec.name, input, books, shop.today, "A", AgentPermission::allow);
            } catch (const Error&) {
                // A refusal with its sentence.
            } catch (const std::exception& error) {
                // Does not end the test, so one run names each failing pair of tool and input.
                // Error is caught before this handler, which leaves only unexpected exceptions to
                // count as failures.
                ADD_FAILURE() << spec.name << " " << input.text() << ": " << error.what();
            }
        }
    }
}

TEST(TaxSummaryToolTest, OwedCollectedAndTheIncomeTaxReserve) {
    AgentShop shop;
    // JE-1051 already made 100 of sales this month; this one adds 100 more with 20 of tax.
    (void)postSale(
        shop, {{"Bank account", "120", "0"}, {"Sales", "0", "100", shop.vat.id}, {"Sales Tax Payable", "0", "20"}});
    // A purchase code with an account of its own. Its balance is later made negative, to show how
    // tax paid in advance appears beside tax owed.
    TaxCode input;
    input.id = Uuid::random();
    input.code = "IN";
    input.name = "Input tax";
    input.rate = dec("0.125");
    input.kind = TaxCode::Kind::purchase;
    input.payableAccountID = shop.account("Accrued Expenses").id;
    shop.books.taxCodes.append(input);
    // Copied from shop.vat with a new id and code, so both codes point at the same payable
    // account. This is the case where summing owed_now over the codes would give 40 for 20 of real
    // tax.
    TaxCode shared = shop.vat;
    shared.id = Uuid::random();
    shared.code = "VAT2";
    shop.books.taxCodes.append(shared);
    TaxCode exempt;
    exempt.id = Uuid::random();
    exempt.code = "EX";
    exempt.kind = TaxCode::Kind::exempt;
    shop.books.taxCodes.append(exempt);
    // Debits 8 to the purchase code's account and credits 8 to the bank. Both amounts of the entry
    // are overwritten together so that it stays balanced. A debit on a liability lowers it, hence
    // the -8 in owed_now below.
    JournalEntry prepaid = shop.entry("JE-1060", EntryStatus::posted);
    prepaid.lines[0].accountID = shop.account("Accrued Expenses").id;
    prepaid.lines[0].debit = dec("8");
    prepaid.lines[1].accountID = shop.account("Bank account").id;
    prepaid.lines[1].credit = dec("8");
    shop.books.entries.append(prepaid);
    shop.books.tax.incomeTaxRate = dec("0.25");
    // Keyed by the first day of the fiscal year, the same date the answer gives as
    // fiscal_year_start.
    shop.books.tax.paidByYear["2026-01-01"] = dec("10");

    const JSONValue answer = readTool(shop, "get_tax_summary", JSONValue::makeObject({}));
    // Pins the exact set of members: one added to or dropped from the answer fails here even if no
    // check below mentions it.
    EXPECT_EQ(answer.object()->size(), 11u);
    const JSONValue::Array& codes = *answer["tax_codes"]->array();
    // ASSERT rather than EXPECT, because the checks below index up to codes[3] and would read past
    // the end of a shorter array.
    ASSERT_EQ(codes.size(), 4u);
    EXPECT_EQ(codes[0].object()->size(), 7u);
    EXPECT_EQ(text(codes[0], "code"), "VAT");
    EXPECT_EQ(text(codes[0], "kind"), "sales");
    EXPECT_EQ(text(codes[0], "rate"), "0.2");
    EXPECT_EQ(text(codes[0], "owed_now"), "20");
    EXPECT_EQ(text(codes[0], "collected_this_month"), "20");
    EXPECT_EQ(text(codes[0], "paid_this_month"), "0");
    EXPECT_EQ(text(codes[1], "rate"), "0.125");
    EXPECT_EQ(text(codes[1], "owed_now"), "-8");
    EXPECT_EQ(text(codes[2], "owed_now"), "20") << "a shared account shows its whole balance on each code";
    // The exempt code was given no payable account and still gets a row, with a balance of zero.
    EXPECT_EQ(text(codes[3], "owed_now"), "0");
    EXPECT_EQ(text(answer, "income_tax_rate"), "0.25");
    // 100 of sales from JE-1051 and 100 from the sale above. At a rate of 0.25 that gives an
    // estimate of 50, and the 10 already paid leaves 40 to set aside.
    EXPECT_EQ(text(answer, "profit_year_to_date"), "200");
    EXPECT_EQ(text(answer, "income_tax_estimate"), "50");
    EXPECT_EQ(text(answer, "income_tax_already_paid"), "10");
    EXPECT_EQ(text(answer, "income_tax_still_to_set_aside"), "40");
    // 20 + 40 = 60. The -8 on the purchase code's account does not reduce this total.
    EXPECT_EQ(text(answer, "total_to_set_aside"), "60") << "the shared account's 20 once, and the 40 of income tax";
    // The total is what its own figures add to, and the answer says so: the codes' balances,
    // 20 on each code of the shared account, would count that account twice.
    EXPECT_EQ(text(answer, "open_returns_remaining"), "20");
    EXPECT_EQ(*Decimal::parse(text(answer, "open_returns_remaining")) +
                  *Decimal::parse(text(answer, "income_tax_still_to_set_aside")),
              *Decimal::parse(text(answer, "total_to_set_aside")));
    EXPECT_EQ(text(answer, "total_to_set_aside_holds"),
              "What remains on the open tax returns (20, each return once however many tax codes share its account: "
              "see get_tax_returns) plus income_tax_still_to_set_aside (40). owed_now is each code's account balance, "
              "so codes that share an account show the same balance.");
    EXPECT_EQ(text(answer, "fiscal_year_start"), "2026-01-01");
    EXPECT_EQ(text(answer, "note"), "Estimates from the user's own rates. Not tax advice.");

    // Paid beyond the estimate: nothing left to set aside, never a negative amount.
    shop.books.tax.paidByYear["2026-01-01"] = dec("75");
    // 50 estimated less 75 paid would be -25, which is answered as 0.
    EXPECT_EQ(text(readTool(shop, "get_tax_summary"), "income_tax_still_to_set_aside"), "0");

    // Books that start in the middle of this month: the tax on the sale dated before they start
    // is part of the opening balances, not collected this month.
    shop.books.profile.openingDate = day("2026-03-05");
    const JSONValue started = readTool(shop, "get_tax_summary");
    EXPECT_EQ(text((*started["tax_codes"]->array())[0], "collected_this_month"), "0");
    // The opening date moves only the monthly figure. owed_now is the account's balance and keeps
    // the 20.
    EXPECT_EQ(text((*started["tax_codes"]->array())[0], "owed_now"), "20");
}

TEST(TaxSummaryToolTest, FiscalYearsAndLosses) {
    struct Case {
        const char* today;
        int startMonth;
        const char* yearStart;
    };
    // With a year starting in April, a day in March still belongs to the year begun the April
    // before, while 1 April itself opens the new one. The last case is the final day of a calendar
    // year, which must not roll over into the next.
    for (const Case& each : {Case{"2025-03-15", 4, "2024-04-01"}, Case{"2025-04-01", 4, "2025-04-01"},
                             Case{"2025-12-31", 1, "2025-01-01"}}) {
        AgentShop shop;
        // Without the shop's own entries and codes, the cost posted below is the whole profit
        // figure and the code list is empty.
        shop.books.taxCodes.clear();
        shop.books.entries.clear();
        shop.today = day(each.today);
        shop.books.tax.fiscalYearStartMonth = each.startMonth;
        JournalEntry cost = shop.entry("JE-1", EntryStatus::posted);
        // Dated on the day asked, so it falls inside the fiscal year in each case. For 2025-04-01
        // that is the year's first day, which must count too.
        cost.date = shop.today;
        cost.lines[0].accountID = shop.account("Software").id;
        cost.lines[1].accountID = shop.account("Bank account").id;
        std::swap(cost.lines[1].debit, cost.lines[1].credit);
        shop.books.entries.append(cost);
        const JSONValue answer = readTool(shop, "get_tax_summary");
        EXPECT_EQ(text(answer, "fiscal_year_start"), each.yearStart) << each.today;
        EXPECT_TRUE(answer["tax_codes"]->array()->empty());
        EXPECT_EQ(text(answer, "profit_year_to_date"), "-100");
        // The loss is shown as -100 in the profit, but the estimate and the amounts to set aside
        // stop at 0: a loss is not turned into a tax credit.
        EXPECT_EQ(text(answer, "income_tax_estimate"), "0");
        EXPECT_EQ(text(answer, "income_tax_still_to_set_aside"), "0");
        EXPECT_EQ(text(answer, "total_to_set_aside"), "0");
    }
}

TEST(OverviewToolTest, EmptyBooksAnswerZerosAndTheSetupLeft) {
    AgentShop shop;
    // Removes the posted JE-1051 and also the draft JE-1050, which would otherwise count as
    // waiting for approval.
    shop.books.entries.clear();
    const JSONValue answer = readTool(shop, "get_overview", JSONValue::makeObject({}));
    EXPECT_EQ(answer.object()->size(), 16u);
    EXPECT_EQ(text(answer, "business"), "Shop");
    EXPECT_EQ(text(answer, "as_of"), "2026-03-10");
    EXPECT_EQ(text(answer, "reporting_currency"), "USD");
    EXPECT_EQ(answer["fiscal_year_start_month"]->integer(), 1);
    EXPECT_EQ(text(answer, "receivables_outstanding"), "0");
    // Compares the serialized text, so an extra member or an amount sent as a number instead of a
    // string fails as well.
    EXPECT_EQ(answer["overdue_invoices"]->text(), "{\"count\":0,\"numbers\":[],\"total\":\"0\"}");
    EXPECT_EQ(answer["bills_due_next_7_days"]->text(), "{\"count\":0,\"total\":\"0\"}");
    // With no valuation rule set the value is null, which tells "not known" apart from a value of
    // zero.
    EXPECT_TRUE(answer["company_value"]->isNull());
    EXPECT_EQ(answer["brands"]->text(), "[\"Shop\"]");
    EXPECT_EQ(answer["drafts_waiting_for_approval"]->integer(), 0);
    EXPECT_EQ(text(answer, "setup"),
              "not finished: business_details, bank_accounts, starting_point, recurring left. Call get_setup.");
    for (const SetupStep step : {SetupStep::profile, SetupStep::bankAccounts, SetupStep::openingBalances}) {
        markDone(shop.books, step);
    }
    EXPECT_EQ(text(readTool(shop, "get_overview"), "setup"), "not finished: recurring left. Call get_setup.");
    // A step marked as not needed counts as finished just like one marked done, so the setup can
    // be complete without any recurring item.
    markNotNeeded(shop.books, SetupStep::recurring);
    EXPECT_EQ(text(readTool(shop, "get_overview"), "setup"), "complete") << "the chart of accounts is optional";

    CompanyValuation rule;
    rule.basis = CompanyValuation::Basis::fixed;
    rule.amount = test::dec("250000");
    shop.books.valuation = rule;
    EXPECT_EQ(text(readTool(shop, "get_overview"), "company_value"), "250000") << "the rule's value today";
}

TEST(OverviewToolTest, CashResultsAndDocumentSums) {
    AgentShop shop; // JE-1051 posted 100 of sales into the bank this month; JE-1050 is a draft.
    // Posts 100 in February, so cash is 200 in all while the change this month stays at 100. A
    // figure that ignored the month would show 200 in both.
    JournalEntry february = shop.entry("JE-1040", EntryStatus::posted);
    february.date = day("2026-02-20");
    shop.books.entries.append(february);
    Brand studio;
    studio.id = Uuid::random();
    studio.name = "Studio";
    shop.books.brands.append(studio);

    // Open invoices: overdue in euros at rate 4, one due later, one on a plan billed per term
    // with nothing billed yet; and documents that never count.
    BusinessDocument foreign =
        shop.draft({{"Work", "1", "1000"}}, "2026-01-05", DocumentKind::invoice, CurrencyCode::eur(), "4");
    saveDocument(shop.books, foreign);
    issue(shop.books, foreign.id);
    // Due 30 days after issue, so 2026-02-08 falls due on 2026-03-10, which is today. It is
    // outstanding but not yet overdue.
    BusinessDocument dueToday = shop.draft({{"Work", "1", "60"}}, "2026-02-08");
    saveDocument(shop.books, dueToday);
    issue(shop.books, dueToday.id);
    BusinessDocument planned = shop.draft({{"Build", "1", "300"}}, "2026-03-10");
    // Under PlanBilling::eachTerm a term is billed when its time comes. The only term is due on
    // 2026-04-01, so the whole 300 is still unbilled and adds nothing to receivables.
    planned.plan = PaymentPlan{
        PlanBilling::eachTerm,
        {PaymentTerm{Uuid::random(), day("2026-04-01"), dec("300"), std::nullopt, std::nullopt, std::nullopt}}};
    saveDocument(shop.books, planned);
    issue(shop.books, planned.id);
    // Counts as a draft waiting for approval, but its 5 is not a receivable because it was never
    // issued.
    saveDocument(shop.books, shop.draft({{"Draft", "1", "5"}}));
    BusinessDocument quote = shop.draft({{"Offer", "1", "5"}});
    quote.quoteStatus = QuoteStatus::open;
    saveDocument(shop.books, quote);

    // Bills: one due in exactly seven days, one in eight, one unpaid since last month.
    for (const auto& [issued, amount] : {std::pair{"2026-02-15", "7"}, {"2026-02-16", "8"}, {"2026-01-01", "20"}}) {
        // At 30 days after issue the three fall due on 2026-03-17, 2026-03-18 and 2026-01-31. The
        // window includes its seventh day and has no lower limit, so the first and last count: 7 +
        // 20 = 27.
        BusinessDocument bill = shop.draft({{"Paper", "1", amount}}, issued, DocumentKind::bill);
        bill.number = std::string("B-") + amount;
        saveDocument(shop.books, bill);
        issue(shop.books, bill.id);
    }

    const JSONValue answer = readTool(shop, "get_overview");
    EXPECT_EQ(text(answer, "cash"), "200");
    EXPECT_EQ(text(answer, "cash_change_this_month"), "100");
    EXPECT_EQ(text(answer, "revenue_this_month"), "100");
    EXPECT_EQ(text(answer, "net_income_this_month"), "100");
    EXPECT_EQ(text(answer, "receivables_outstanding"), "310") << "250 of the euro invoice and 60, nothing of the plan";
    EXPECT_EQ((*answer["overdue_invoices"])["count"]->integer(), 1);
    EXPECT_EQ(text(*answer["overdue_invoices"], "total"), "250");
    EXPECT_EQ((*answer["overdue_invoices"])["numbers"]->text(), "[\"" + shop.document(foreign.id).number + "\"]");
    EXPECT_EQ((*answer["bills_due_next_7_days"])["count"]->integer(), 2);
    EXPECT_EQ(text(*answer["bills_due_next_7_days"], "total"), "27");
    // The draft entry JE-1050 and the draft invoice. The open quote is not among them, although it
    // was never issued either.
    EXPECT_EQ(answer["drafts_waiting_for_approval"]->integer(), 2);
    EXPECT_EQ(answer["brands"]->text(), "[\"Shop\",\"Studio\"]");

    // The next day the invoice due today is overdue as well.
    shop.today = day("2026-03-11");
    EXPECT_EQ((*readTool(shop, "get_overview")["overdue_invoices"])["count"]->integer(), 2);
}

// The overview's document figures and drafts as one walk over every document and entry of
// the books works them out on the spot, in the answer's words.
std::string plainDocumentFigures(const Workspace& books, LocalDate today) {
    const std::vector<TaxCode> codes = taxCodesOf(books);
    Decimal receivables;
    Decimal overdueTotal;
    JSONValue::Array overdueNumbers;
    Decimal billsTotal;
    std::int64_t bills = 0;
    std::int64_t drafts = 0;
    // Draft entries and draft documents share one counter. Documents are added through isDraft in
    // the loop below.
    for (const JournalEntry& entry : books.entries) drafts += entry.status == EntryStatus::draft ? 1 : 0;
    for (const BusinessDocument& document : books.documents) {
        drafts += isDraft(document) ? 1 : 0;
        // leftToPay only decides whether a document is looked at. The amount comes from
        // billedBalance, and the two differ for a plan billed per term: with 300 left and nothing
        // billed, the document passes this test and adds 0.
        if (document.status != DocumentStatus::issued || document.isCreditNote() ||
            leftToPay(document, codes) <= Decimal()) {
            continue;
        }
        const Decimal owed = inReportingCurrency(billedBalance(document, codes), document, books.reporting);
        if (document.kind == DocumentKind::invoice) {
            receivables += owed;
            // overdueAmount only answers whether something is late. What is added is the whole
            // billed balance, so an invoice with one late term brings in its other billed terms
            // too.
            if (!document.quoteStatus && overdueAmount(document, today, codes) > Decimal()) {
                overdueTotal += owed;
                overdueNumbers.emplace_back(document.number);
            }
        } else if (document.dueDate <= today.addingDays(7)) {
            ++bills;
            billsTotal += owed;
        }
    }
    // Taken before overdueNumbers is moved into the answer, after which its size could no longer
    // be relied on.
    const auto overdue = static_cast<std::int64_t>(overdueNumbers.size());
    return JSONValue::makeObject(
               {{"receivables_outstanding", JSONValue::money(receivables)},
                {"overdue_invoices", JSONValue::makeObject({{"count", overdue},
                                                            {"total", JSONValue::money(overdueTotal)},
                                                            {"numbers", JSONValue(std::move(overdueNumbers))}})},
                {"bills_due_next_7_days",
                 JSONValue::makeObject({{"count", bills}, {"total", JSONValue::money(billsTotal)}})},
                {"drafts_waiting_for_approval", drafts}})
        .text();
}

// The same figures as the overview answers them.
std::string overviewDocumentFigures(AgentShop& shop) {
    const JSONValue answer = readTool(shop, "get_overview");
    // Picks out just the members the plain walk works out, so the two texts can be compared whole.
    // Each key must be in the answer, since its pointer is dereferenced unchecked.
    JSONValue::Object picked;
    for (const char* key :
         {"receivables_outstanding", "overdue_invoices", "bills_due_next_7_days", "drafts_waiting_for_approval"}) {
        picked.insert_or_assign(key, *answer[key]);
    }
    return JSONValue(std::move(picked)).text();
}

// Over a run of random edits (drafts and quotes saved, invoices and bills issued, with plans
// and in euros, paid in part, voided, entries drafted; the tax rate and the reporting currency
// changed), the overview's document figures, kept with the state of the documents, equal the
// plain walk's on every day asked, for the state just made, asked again, and for an earlier
// state.
TEST(OverviewToolTest, DocumentFiguresOverRandomEditsAreThoseOfThePlainWalk) {
    AgentShop shop;
    // A fixed seed makes a failing step repeatable. The C++ standard defines the output of
    // std::mt19937 exactly, and the plain remainder below keeps it so, whereas the standard
    // distributions may differ between libraries.
    std::mt19937 random(20260310);
    // Gives 0 to n - 1. n must not be zero, which is why the document branch below first leaves
    // when there are no documents.
    const auto below = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    // Offsets 0 to 119, so from 2026-01-01 to 2026-04-30. Issue dates and the day asked come from
    // the same range, so a document may be issued after the day asked.
    const auto anyDay = [&] { return day("2026-01-01").addingDays(static_cast<std::int64_t>(below(120))); };
    std::vector<std::pair<Workspace, LocalDate>> states;
    for (int step = 0; step < 80; ++step) {
        Workspace& books = shop.books;
        try {
            // Seven equal chances: two make a document, two act on an existing one, and one each
            // adds a draft entry, changes the tax rate or switches the reporting currency.
            switch (below(7)) {
            case 0:
            case 1: {
                // The draws go into named values one after another. The order in which function
                // arguments are evaluated is not fixed, so drawing inside the call could give
                // different documents from the same seed.
                const DocumentKind kind = below(2) == 0 ? DocumentKind::invoice : DocumentKind::bill;
                const bool euros = below(3) == 0;
                const bool taxed = below(2) == 0;
                const std::string price = std::to_string(1 + below(500));
                const std::string date = anyDay().toString();
                BusinessDocument document = shop.draft(
                    {{"Work", "1", price.c_str(), std::nullopt, taxed ? std::optional(shop.vat.id) : std::nullopt}},
                    date.c_str(), kind, euros ? CurrencyCode::eur() : CurrencyCode::usd(), euros ? "0.9" : "1");
                // Limited to untaxed invoices because the two terms are halves of the unit price
                // and so add up to the total before tax. A price of 301 gives 150.5 twice, due 20
                // and 50 days after issue.
                if (kind == DocumentKind::invoice && !taxed && below(3) == 0) {
                    document.plan = PaymentPlan{below(2) == 0 ? PlanBilling::eachTerm : PlanBilling::upFront, {}};
                    for (int term = 0; term < 2; ++term) {
                        document.plan->terms.push_back(PaymentTerm{
                            Uuid::random(), document.issueDate.addingDays(20 + 30 * term),
                            document.lines.front().unitPrice / Decimal(2), std::nullopt, std::nullopt, std::nullopt});
                    }
                }
                if (below(6) == 0) document.quoteStatus = QuoteStatus::open;
                saveDocument(books, document);
                // About a third of the documents that are not quotes stay drafts, so a later step
                // has something left to issue.
                if (!document.quoteStatus && below(3) != 0) issue(books, document.id);
                break;
            }
            case 2:
            case 3: {
                if (books.documents.empty()) break;
                // A copy, not a reference: the calls below change the document inside the books,
                // while its id, date and rate are still being read here.
                const BusinessDocument document = books.documents[below(books.documents.size())];
                // Quotes, voided documents and paid ones reach the other two branches as well, so
                // refused operations are part of the run.
                if (document.status == DocumentStatus::draft && !document.isQuote()) {
                    issue(books, document.id);
                } else if (below(4) == 0) {
                    voidDocument(books, document.id);
                } else {
                    // Half of what is left, rounded down to cents so that it cannot exceed the
                    // balance: 33.35 gives 16.67. Repeated payments shrink the balance until the
                    // half rounds to 0.
                    const Decimal part =
                        (leftToPay(document, taxCodesOf(books)) / Decimal(2)).rounded(2, RoundingMode::down);
                    recordPayment(books, document.id, document.issueDate.addingDays(3), part, document.rate,
                                  shop.account("Bank account").id);
                }
                break;
            }
            // The step makes the number unique. A draft entry changes only the draft count, so it
            // tests that figure without any change to a document.
            case 4: books.entries.append(shop.entry("JE-" + std::to_string(2000 + step), EntryStatus::draft)); break;
            case 5: {
                TaxCode vat = books.taxCodes.front();
                // A whole number from 5 to 24 with exponent -2, so 7 becomes 0.07. No document is
                // edited, yet what taxed documents owe can change, so figures kept from before
                // must not be reused.
                vat.rate = Decimal::fromParts(false, static_cast<unsigned>(5 + below(20)), -2);
                books.taxCodes.replace(0, vat);
                break;
            }
            default:
                books.reporting = books.reporting == CurrencyCode::usd() ? CurrencyCode::eur() : CurrencyCode::usd();
            }
        } catch (const Error&) {
            // Refused (nothing left to pay, a payment on a voided document, a plan that does not
            // add up): the books stay as they were.
        }
        // May move backwards as well as forwards, so figures kept for one day must not answer for
        // another.
        shop.today = anyDay();
        const std::string plain = plainDocumentFigures(books, shop.today);
        ASSERT_EQ(overviewDocumentFigures(shop), plain) << "step " << step;
        // The second call finds the books and the day unchanged and must give the same text,
        // whether or not the figures were kept from the first.
        ASSERT_EQ(overviewDocumentFigures(shop), plain) << "asked again at step " << step;
        // Stores a copy of the books, so later edits leave the earlier states as they were.
        states.emplace_back(books, shop.today);
        // References into the vector, valid only until the next emplace_back, which comes in the
        // next step. The draw may also pick the state just stored.
        const auto& [earlier, asked] = states[below(states.size())];
        AgentShop before;
        before.books = earlier;
        before.today = asked;
        ASSERT_EQ(overviewDocumentFigures(before), plainDocumentFigures(earlier, asked)) << "earlier, step " << step;
    }
}

// generatedThrough is left unset, so the item counts as never generated unless the caller sets it.
// The accounts are looked up by name in the given shop, whose books the item must then be added
// to.
RecurringItem monthly(const AgentShop& shop, std::string name, std::int64_t dayOfMonth, const char* start,
                      const char* debit, const char* credit) {
    RecurringItem item;
    item.id = Uuid::random();
    item.name = std::move(name);
    item.frequency = frequency::Monthly{dayOfMonth};
    item.start = day(start);
    item.amount = Money(dec("1500"), CurrencyCode::usd());
    item.rate = dec("1");
    item.debitAccountID = shop.account(debit).id;
    item.creditAccountID = shop.account(credit).id;
    item.dueAction = DueAction::remind;
    return item;
}

/// "type name date" of each row, for comparing whole answers at a glance.
std::vector<std::string> rowsOf(const JSONValue& answer) {
    std::vector<std::string> rows;
    for (const JSONValue& row : *answer.array()) {
        rows.push_back(text(row, "type") + " " + text(row, "name") + " " + text(row, "date"));
    }
    return rows;
}

TEST(UpcomingToolTest, EveryKindOfRowSortedByDate) {
    AgentShop shop;
    EXPECT_TRUE(readTool(shop, "list_upcoming").array()->empty());

    RecurringItem rent = monthly(shop, "Rent", 1, "2026-01-01", "Rent & Office", "Bank account");
    // Already generated for March, so the next dates to list are 2026-04-01 and 2026-05-01.
    rent.generatedThrough = day("2026-03-01");
    shop.books.recurring.append(rent);
    // Never generated and started long ago: listed from tomorrow, not from its start.
    shop.books.recurring.append(monthly(shop, "Retainer", 15, "2025-01-15", "Accounts Receivable", "Sales"));

    BusinessDocument planned = shop.draft({{"Build", "1", "300"}}, "2026-03-01");
    // The three terms of 100 make up the invoice's 300. The payment recorded below settles the
    // first, which leaves 2/3 and 3/3 as separate rows.
    planned.plan = PaymentPlan{PlanBilling::upFront, {}};
    for (const char* due : {"2026-03-01", "2026-04-01", "2026-05-01"}) {
        planned.plan->terms.push_back(
            PaymentTerm{Uuid::random(), day(due), dec("100"), std::nullopt, std::nullopt, std::nullopt});
    }
    saveDocument(shop.books, planned);
    issue(shop.books, planned.id);
    (void)recordPayment(shop.books, planned.id, day("2026-03-02"), dec("100"), dec("1"),
                        shop.account("Bank account").id);
    const BusinessDocument late = shop.draft({{"Old work", "1", "12.5"}}, "2026-01-05");
    saveDocument(shop.books, late);
    issue(shop.books, late.id);
    const BusinessDocument paid = shop.draft({{"Paid work", "1", "10"}}, "2026-03-01");
    saveDocument(shop.books, paid);
    issue(shop.books, paid.id);
    (void)recordPayment(shop.books, paid.id, day("2026-03-02"), dec("10"), dec("1"), shop.account("Bank account").id);
    // A draft gives no row, and neither does the invoice just paid in full.
    saveDocument(shop.books, shop.draft({{"Draft work", "1", "10"}}, "2026-03-01"));

    for (const auto& [number, status] : {std::pair{"Q-0001", QuoteStatus::open}, {"Q-0002", QuoteStatus::accepted}}) {
        BusinessDocument quote = shop.draft({{"Offer", "1", "50", std::nullopt, shop.vat.id}}, "2026-03-01");
        quote.number = number;
        quote.quoteStatus = status;
        // Expires today, and the open quote is still listed on that day. The accepted one has the
        // same date and is left out, so it is the status that decides.
        quote.dueDate = shop.today;
        saveDocument(shop.books, quote);
    }

    TaxCode filed = shop.vat;
    // The copy keeps the id of shop.vat, so lines taxed with that id still find the code after the
    // list is replaced. The expected deadlines fall on the 20th of each month.
    filed.filing = FilingSchedule{FilingSchedule::Every::monthly, 20, 1};
    shop.books.taxCodes.clear();
    shop.books.taxCodes.append(filed);

    // The number is sent as a string here and as a JSON number further down, and both are
    // accepted. Sixty days reach 2026-05-09, so the Retainer of 15 May and the tax deadline of 20
    // May stay out.
    const JSONValue answer = readTool(shop, "list_upcoming", JSONValue::makeObject({{"days", "60"}}));
    const std::string number = shop.document(planned.id).number;
    const std::string lateNumber = shop.document(late.id).number;
    // The late invoice comes first under its own due date, although that lies before the window.
    // On 1 April and 1 May the recurring row stands before the invoice of the same day.
    EXPECT_EQ(rowsOf(answer), (std::vector<std::string>{
                                  "invoice " + lateNumber + " 2026-02-04",
                                  "quote_expires Q-0001 2026-03-10",
                                  "recurring Retainer 2026-03-15",
                                  "tax_deadline Sales tax 2026-03-20",
                                  "recurring Rent 2026-04-01",
                                  "invoice " + number + " \u00b7 2/3 2026-04-01",
                                  "recurring Retainer 2026-04-15",
                                  "tax_deadline Sales tax 2026-04-20",
                                  "recurring Rent 2026-05-01",
                                  "invoice " + number + " \u00b7 3/3 2026-05-01",
                              }));
    const JSONValue::Array& rows = *answer.array();
    EXPECT_TRUE(*rows[0]["overdue"]->flag());
    EXPECT_EQ(text(rows[0], "amount"), "12.5 USD");
    EXPECT_EQ(text(rows[0], "direction"), "in");
    EXPECT_EQ(text(rows[1], "customer"), "Acme");
    // 50 plus 20 percent tax: the row shows what the customer would pay, not the price of the
    // lines.
    EXPECT_EQ(text(rows[1], "amount"), "60 USD");
    // Retainer debits Accounts Receivable and credits Sales, so it reads as money coming in. Rent
    // debits a cost and credits the bank, so it reads as "out".
    EXPECT_EQ(text(rows[2], "direction"), "in");
    EXPECT_EQ(text(rows[2], "when_due"), "remind");
    EXPECT_EQ(text(rows[4], "direction"), "out");
    EXPECT_EQ(text(rows[4], "amount"), "1500 USD");
    EXPECT_FALSE(*rows[5]["overdue"]->flag());
    EXPECT_EQ(text(rows[5], "amount"), "100 USD");
    // Nothing has been taxed yet, so the amount is null rather than zero. The sale posted below
    // brings in 20 of tax and fills it.
    EXPECT_TRUE(rows[3]["owed_so_far"]->isNull());
    EXPECT_EQ(rows[3].object()->size(), 5u);

    (void)postSale(
        shop, {{"Bank account", "120", "0"}, {"Sales", "0", "100", shop.vat.id}, {"Sales Tax Payable", "0", "20"}});
    // Index 3 is still the March deadline, since posting a sale adds no row to the list.
    EXPECT_EQ(text((*readTool(shop, "list_upcoming", JSONValue::makeObject({{"days", 60}})).array())[3], "owed_so_far"),
              "20 USD");
}

TEST(UpcomingToolTest, WindowIsClampedToOneThrough366Days) {
    AgentShop shop;
    shop.books.recurring.append(monthly(shop, "Licence", 11, "2026-01-11", "Software", "Bank account"));
    // Differs from the first item only in its name, so each date in the window counts twice.
    RecurringItem tomorrow = monthly(shop, "Tomorrow", 11, "2026-01-11", "Software", "Bank account");
    shop.books.recurring.append(tomorrow);
    const auto count = [&](JSONValue days) {
        return readTool(shop, "list_upcoming", JSONValue::makeObject({{"days", std::move(days)}})).array()->size();
    };
    // Zero and negative windows are raised to one day. That day is the 11th, tomorrow, and gives
    // one row for each of the two items.
    for (JSONValue days : {JSONValue(0), JSONValue(-5), JSONValue(1), JSONValue("1")}) EXPECT_EQ(count(days), 2u);
    EXPECT_EQ(count(JSONValue(1000)), count(JSONValue(366)));
    // 366 days from 2026-03-10 end on 2027-03-11, so the 11th comes up 13 times for two items. A
    // window one day shorter would give 24.
    EXPECT_EQ(count(JSONValue(366)), 26u) << "the 11th of each month through 2027-03-11";
    // A window that is no number is refused: read as the default it would answer for another.
    EXPECT_EQ(shop.refusal("list_upcoming", JSONValue::makeObject({{"days", "soon"}}), AgentPermission::allow),
              "days takes a whole number, not \"soon\", so nothing was done.");
}

} // namespace
} // namespace kelvo

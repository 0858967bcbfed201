/*
 * Builds richer variants of the sample books on top of the plain ones. One adds five months of
 * earlier bank activity and moves the opening balances back to make room for it; another adds
 * holdings with prices, trades and a closing revaluation; the demo continues from the investment
 * books with a brand, documents, a recurring bill and a goal. Steps that go through the editing
 * functions mostly run under a stage name with the shared log, while plain list changes are made
 * directly. Order matters throughout, because later steps look up ids, prices and numbers that
 * earlier ones stored.
 */
#include <algorithm>
#include <array>
#include <cassert>

#include "core/books/WorkspaceEditing.h"
#include "core/documents/DocumentIssuing.h"
#include "core/documents/DocumentNumbering.h"
#include "core/investments/HoldingPositions.h"
#include "core/investments/Holdings.h"
#include "core/investments/Revaluation.h"
#include "core/investments/TradeRecording.h"
#include "core/records/Brand.h"
#include "core/records/Goal.h"
#include "core/recurring/DueRecurring.h"
#include "core/samples/SampleRecords.h"
#include "core/samples/SecondCompany.h"

namespace kelvo {

namespace {

// An account with this code must exist; callers use the result without a check. The reference
// points into the account list of `w`, so it must not outlive that list.
const Account& accountWithCode(const Workspace& w, std::string_view code) {
    const auto found = std::find_if(w.accounts.begin(), w.accounts.end(),
                                    [&](const Account& account) { return account.code == code; });
    assert(found != w.accounts.end());
    return *found;
}

// The first exact match wins. With no match the result is empty, which a caller can store as a
// document without a contact or use to skip a step.
std::optional<Uuid> contactIdNamed(const Workspace& w, std::string_view name) {
    for (const auto& contact : w.contacts) {
        if (contact.name == name) return contact.id;
    }
    return std::nullopt;
}

// Takes whole-number quantities and prices and turns them into decimals, so fractional amounts
// have to go to sampleDocumentLine directly.
DocumentLine salesLine(const Account& sales, std::string description, int quantity, std::optional<std::string> unit,
                       int price) {
    return sampleDocumentLine(std::move(description), Decimal(quantity), Decimal(price), sales, nullptr,
                              std::move(unit));
}

} // namespace

// Adds May to September 2026 in front of the existing books without changing the bank balance they
// lead to: whatever the new months bring in is taken out of the opening balance. The work runs in
// a fixed order: generate, append, adjust the opening entry, then sort.
Workspace SecondCompany::withHistory(SampleLog& log) {
    Workspace w = books(log);
    const Account& bank = accountWithCode(w, "1010");
    const Account& sales = accountWithCode(w, "4000");
    const Account& hosting = accountWithCode(w, "5000");
    const Account& payroll = accountWithCode(w, "6000");
    const Account& software = accountWithCode(w, "6100");
    const Account& marketing = accountWithCode(w, "6300");
    struct Month {
        int month, cardRevenue, retainers, payroll, marketing;
    };
    const std::array<Month, 5> months{{{5, 18420, 9800, 17900, 900},
                                       {6, 21150, 9800, 18100, 1400},
                                       {7, 19870, 13800, 18250, 1100},
                                       {8, 24310, 16000, 18250, 2200},
                                       {9, 26940, 16000, 18400, 1650}}};
    const auto usd = CurrencyCode::usd();
    // Running effect of the generated rows on the bank. May gives 18,420 + 9,800 in and 17,900 +
    // 900 + 312 + 1,865 out, so 7,243; all five months come to 66,605.
    Decimal net;
    // Raised before use, so the 35 rows are numbered JE-0901 to JE-0935. The fixed "JE-0" gives
    // four digits only while the counter has three.
    int counter = 900;
    std::vector<JournalEntry> history;
    for (const auto& month : months) {
        struct Row {
            int day;
            const char* memo;
            const Account* account;
            bool in;
            Decimal amount;
        };
        // Card revenue arrives in two payouts of 40% and 60%: 18,420 becomes 7,368 and 11,052,
        // which add up to the month again. The rows are not in day order; the sort at the end
        // takes care of that.
        const std::array<Row, 7> rows{{
            {3, "Stripe payout", &sales, true, Decimal(month.cardRevenue) * Decimal(4) / Decimal(10)},
            {18, "Stripe payout", &sales, true, Decimal(month.cardRevenue) * Decimal(6) / Decimal(10)},
            {6, "Retainer payments", &sales, true, Decimal(month.retainers)},
            {25, "Payroll", &payroll, false, Decimal(month.payroll)},
            {12, "Software and tools", &software, false, Decimal(312)},
            {28, "AWS usage", &hosting, false, Decimal(1640 + 45 * month.month)},
            {16, "Marketing", &marketing, false, Decimal(month.marketing)},
        }};
        for (const auto& row : rows) {
            // Each row has the bank on one side: money in debits the bank and credits the row's
            // account, money out does the reverse. Both sides carry the same amount, so every
            // entry balances.
            const Account& debited = row.in ? bank : *row.account;
            const Account& credited = row.in ? *row.account : bank;
            history.push_back(sampleEntry("JE-0" + std::to_string(++counter), LocalDate(2026, month.month, row.day),
                                          row.memo,
                                          {JournalLine::makeDebit(debited, row.amount, usd, Decimal(1)),
                                           JournalLine::makeCredit(credited, row.amount, usd, Decimal(1))}));
            net = row.in ? net + row.amount : net - row.amount;
        }
    }
    // Inside the closed period, so appended directly rather than recorded.
    for (auto& entry : history) {
        w.entries.append(std::move(entry));
    }

    for (std::size_t i = 0; i < w.entries.size(); ++i) {
        if (w.entries[i].memo != "Opening balances") continue;
        // Edited as a copy and put back with replace. The date moves to the day before the first
        // generated month, so the opening entry still comes before all the activity.
        JournalEntry opening = w.entries[i];
        opening.date = LocalDate(2026, 4, 30);
        // The currency is checked as well as the account, because `net` is a dollar figure and
        // must not be taken from a line in another currency.
        const auto bankLine = std::find_if(opening.lines.begin(), opening.lines.end(), [&](const JournalLine& line) {
            return line.accountID == bank.id && line.currency == usd;
        });
        if (bankLine != opening.lines.end()) bankLine->debit -= net;
        // The matching reduction goes to the last line with a positive credit. Debits and credits
        // then both fall by `net`, 66,605 here, and the opening entry stays in balance.
        const auto lastCredit = std::find_if(opening.lines.rbegin(), opening.lines.rend(),
                                             [](const JournalLine& line) { return line.credit.signum() > 0; });
        if (lastCredit != opening.lines.rend()) lastCredit->credit -= net;
        w.entries.replace(i, std::move(opening));
        break;
    }
    // Must agree with the new date of the opening entry above.
    w.profile.openingDate = LocalDate(2026, 4, 30);

    // The generated entries were appended after newer ones, so the list is rebuilt by date.
    // Entries of one day are ordered by number, compared as text, and exact ties keep their
    // earlier order.
    std::vector<JournalEntry> sorted(w.entries.begin(), w.entries.end());
    std::stable_sort(sorted.begin(), sorted.end(), [](const JournalEntry& x, const JournalEntry& y) {
        return x.date != y.date ? x.date < y.date : x.number < y.number;
    });
    w.entries = RecordList<JournalEntry>(std::move(sorted));
    return w;
}

// Each holding is saved first, then priced, then given its opening trade; the sale and income
// trades follow, and the revaluation comes last so that it sees all of them.
Workspace SecondCompany::withInvestments(SampleLog& log) {
    Workspace w = books(log);
    constexpr std::string_view stage = "investments";
    // The opening trades use the opening date of the books, with a fixed date as fallback when the
    // profile has none.
    const LocalDate opened = w.profile.openingDate.value_or(LocalDate(2026, 9, 30));
    const Account& bank = accountWithCode(w, "1010");
    const auto usd = CurrencyCode::usd();
    using IT = InvestmentType;
    // One row of the table below. Rows are filled by position, so a field added or moved here
    // means changing every row. Numbers are kept as text and go through sampleDecimal, which keeps
    // figures such as 172.35 out of binary floating point.
    struct Made {
        const char* name;
        IT type;
        std::optional<std::string> symbol;
        std::optional<std::string> unit;
        const char* heldAt;
        std::optional<std::string_view> rate;
        std::optional<LocalDate> maturity;
        std::optional<std::int64_t> every;
        std::optional<std::string> notes;
        std::vector<std::pair<LocalDate, std::string_view>> prices;
        std::string_view quantity;
        std::string_view price;
        // Where given, this is quantity times the 30 September price, not the cost: 120 × 220 =
        // 26,400 in the first row, while 120 × 172.35 would be 20,682. Rows without a price by
        // that date leave it empty. Change it together with that price or quantity.
        std::optional<std::string_view> openingValue;
    };
    const auto d = [](int month, int day) { return LocalDate(2026, month, day); };
    // The order is part of the logic, because the trades after the loop pick holdings by index.
    // New rows belong at the end.
    const std::vector<Made> holdings{
        {"Apple",
         IT::stocks,
         "AAPL",
         std::nullopt,
         "IBKR",
         std::nullopt,
         std::nullopt,
         std::nullopt,
         std::nullopt,
         {{d(6, 30), "192"},
          {d(7, 31), "205"},
          {d(8, 31), "214"},
          {d(9, 30), "220"},
          {d(10, 9), "224"},
          {d(10, 16), "219"},
          {d(10, 23), "226"},
          {d(10, 30), "228.10"}},
         "120",
         "172.35",
         "26400"},
        {"Vanguard S&P 500 ETF",
         IT::stocks,
         "VOO",
         std::nullopt,
         "IBKR",
         std::nullopt,
         std::nullopt,
         std::nullopt,
         std::nullopt,
         {{d(6, 30), "501"}, {d(7, 31), "509"}, {d(8, 31), "517"}, {d(9, 30), "520"}, {d(10, 30), "540.20"}},
         "25",
         "480.16",
         "13000"},
        {"Global Bond Fund",
         IT::funds,
         std::nullopt,
         std::nullopt,
         "Schwab",
         std::nullopt,
         std::nullopt,
         std::nullopt,
         std::nullopt,
         {{d(6, 30), "10.18"}, {d(9, 30), "10.27"}, {d(10, 29), "10.32"}},
         "1200",
         "10.10",
         "12324"},
        {"US Treasury 4.25% 2028",
         IT::bonds,
         std::nullopt,
         std::nullopt,
         "Schwab",
         "4.25",
         LocalDate(2028, 12, 15),
         6,
         std::nullopt,
         {{d(10, 30), "100.40"}},
         "10000",
         "99.20",
         std::nullopt},
        {"12-month deposit · 5.1%",
         IT::deposits,
         std::nullopt,
         std::nullopt,
         "Mercury",
         "5.1",
         LocalDate(2027, 3, 1),
         std::nullopt,
         std::nullopt,
         {},
         "15000",
         "1",
         std::nullopt},
        {"Gold bar · 999.9",
         IT::metals,
         std::nullopt,
         "oz",
         "Safe box",
         std::nullopt,
         std::nullopt,
         std::nullopt,
         std::nullopt,
         {{d(9, 26), "2690"}},
         "2",
         "2050",
         "5380"},
        {"Bitcoin",
         IT::crypto,
         "BTC",
         std::nullopt,
         "Ledger wallet",
         std::nullopt,
         std::nullopt,
         std::nullopt,
         std::nullopt,
         {{d(6, 30), "61000"},
          {d(7, 31), "64500"},
          {d(8, 31), "70000"},
          {d(9, 30), "79000"},
          {d(10, 7), "82300"},
          {d(10, 14), "80900"},
          {d(10, 21), "85600"},
          {d(10, 28), "87100"},
          {d(10, 30), "88400"}},
         "0.3",
         "58000",
         "23700"},
        {"Ethereum",
         IT::crypto,
         "ETH",
         std::nullopt,
         "Coinbase",
         std::nullopt,
         std::nullopt,
         std::nullopt,
         "Staked",
         {{d(6, 30), "2550"},
          {d(9, 30), "2900"},
          {d(10, 9), "2980"},
          {d(10, 16), "3060"},
          {d(10, 23), "2990"},
          {d(10, 30), "3150"}},
         "3",
         "2400",
         "8700"},
    };
    std::vector<Uuid> ids;
    // Fills in just what all trades share; quantity, price, amounts and cash account are left for
    // the caller to set according to the kind.
    const auto trade = [&](const Uuid& holding, TradeKind kind, LocalDate date) {
        InvestmentTrade made;
        made.id = Uuid::random();
        made.holdingID = holding;
        made.kind = kind;
        made.date = date;
        return made;
    };
    const auto recordTrade = [&](const InvestmentTrade& made) {
        attemptOn(w, log, stage, "trade", [&](Workspace& books) { (void)record(books, made, EntrySource::manual()); });
    };
    for (const auto& made : holdings) {
        Holding holding =
            sampleHolding(made.name, made.type, made.symbol, made.unit, made.heldAt, usd, "Company treasury");
        if (made.rate) holding.rate = sampleDecimal(*made.rate);
        holding.maturity = made.maturity;
        holding.paymentEveryMonths = made.every;
        holding.notes = made.notes;
        // Prices and trades refer to the holding by id, so it has to be in the books before either
        // is added.
        save(w, holding);
        ids.push_back(holding.id);
        // The lambda renames both loop names in its capture list, since structured bindings cannot
        // be captured directly before C++20.
        for (const auto& [date, price] : made.prices) {
            attemptOn(w, log, stage, "price", [&, &day = date, &text = price](Workspace& books) {
                setPrice(books, sampleDecimal(text), holding.id, day);
            });
        }
        auto opening = trade(holding.id, TradeKind::opening, opened);
        opening.quantity = sampleDecimal(made.quantity);
        opening.price = sampleDecimal(made.price);
        if (made.openingValue) opening.openingValue = sampleDecimal(*made.openingValue);
        recordTrade(opening);
    }
    // Index 6 is the holding opened with 0.3 units. Selling 0.05 leaves 0.25, and the sale comes
    // to 0.05 × 87,600 = 4,380 before the fee of 15.
    auto sale = trade(ids[6], TradeKind::sell, d(10, 2));
    sale.quantity = sampleDecimal("0.05");
    sale.price = Decimal(87'600);
    sale.fees = Decimal(15);
    sale.cashAccountID = bank.id;
    recordTrade(sale);
    auto dividend = trade(ids[0], TradeKind::income, d(10, 16));
    dividend.amount = sampleDecimal("36.71");
    dividend.incomeKind = InvestmentIncomeKind::dividend;
    // Equals 15% of the dividend: 36.71 × 0.15 = 5.5065, rounded to cents.
    dividend.taxWithheld = sampleDecimal("5.51");
    dividend.cashAccountID = bank.id;
    recordTrade(dividend);
    auto staking = trade(ids[7], TradeKind::income, d(10, 20));
    staking.amount = Decimal(48);
    staking.incomeKind = InvestmentIncomeKind::staking;
    staking.cashAccountID = bank.id;
    recordTrade(staking);
    // Dated a day after the latest prices in the table, so no listed price falls after the
    // revaluation date.
    attemptOn(w, log, stage, "revalue",
              [&](Workspace& books) { (void)revalueHoldings(books, d(10, 31), EntrySource::manual()); });
    return w;
}

Workspace SecondCompany::demo(SampleLog& log) {
    Workspace w = withInvestments(log);
    constexpr std::string_view stage = "demo variant";
    const auto usd = CurrencyCode::usd();
    const LocalDate monthEnd(2026, 10, 31);
    const Account& sales = accountWithCode(w, "4000");
    const Account& rent = accountWithCode(w, "6200");

    Brand labs;
    labs.id = Uuid::random();
    labs.name = "Rovovidav Labs";
    labs.logoSymbol = "flask";
    labs.color = "#7C5CFF";
    labs.templateDesign = InvoiceTemplate::modern;
    labs.email = "labs@rovovidav.example";
    labs.prefix = "LAB-";
    // Stored before any document is numbered, because the workshops invoice asks for its number by
    // this brand's id.
    w.brands.append(labs);

    // A quote is an invoice document with a quote status, numbered from its own function. Its
    // lines come to 6,500 + 40 × 150 = 12,500.
    BusinessDocument quote;
    quote.id = Uuid::random();
    quote.kind = DocumentKind::invoice;
    quote.number = nextQuoteNumber(w, monthEnd).value_or("");
    quote.contactID = contactIdNamed(w, "Orbit Health");
    quote.issueDate = LocalDate(2026, 10, 28);
    quote.dueDate = LocalDate(2026, 11, 27);
    quote.currency = usd;
    quote.quoteStatus = QuoteStatus::open;
    quote.lines = {salesLine(sales, "Design system audit", 1, std::nullopt, 6500),
                   salesLine(sales, "Component library", 40, "hrs", 150)};
    attemptOn(w, log, stage, "save " + quote.number, [&](Workspace& books) { saveDocument(books, quote); });

    BusinessDocument workshops;
    workshops.id = Uuid::random();
    workshops.kind = DocumentKind::invoice;
    workshops.number = nextDocumentNumber(w, DocumentKind::invoice, labs.id, monthEnd).value_or("");
    workshops.contactID = contactIdNamed(w, "Kestrel Media");
    workshops.issueDate = LocalDate(2026, 10, 20);
    workshops.dueDate = workshops.issueDate;
    workshops.currency = usd;
    workshops.brandID = labs.id;
    workshops.lines = {salesLine(sales, "Design leadership workshops · 3 sessions", 3, "sessions", 3000)};
    PaymentPlan plan;
    plan.billing = PlanBilling::eachTerm;
    // Must equal the invoice's line total, 3 × 3,000. Shares are rounded down and the last term
    // takes the remainder, so the terms always add up to the total: 9,000 gives three times 3,000,
    // while 10,000 would give 3,333.33 twice and then 3,333.34.
    const Decimal total(9000);
    const Decimal share = (total / Decimal(3)).rounded(2, RoundingMode::down);
    for (int term = 0; term < 3; ++term) {
        const Decimal amount = term < 2 ? share : total - share - share;
        // The month is 10 + term, which stays within the year for three terms: October, November
        // and December.
        plan.terms.push_back(PaymentTerm{Uuid::random(), LocalDate(2026, 10 + term, 20), amount, std::nullopt,
                                         std::nullopt, std::nullopt});
    }
    workshops.plan = std::move(plan);
    const std::string number = workshops.number;
    // Issuing finds the document by id in the books, so it is tried only when the save succeeded.
    if (attemptOn(w, log, stage, "save " + number, [&](Workspace& books) { saveDocument(books, workshops); })) {
        attemptOn(w, log, stage, "issue " + number, [&](Workspace& books) { issue(books, workshops.id); });
    }

    if (const auto utility = contactIdNamed(w, "PG&E")) {
        const auto line = sampleDocumentLine("Electricity · studio", Decimal(1), Decimal(412), rent);
        const auto bill =
            RepeatingInvoice::make(DocumentKind::bill, *utility, {line}, 14, std::nullopt, std::nullopt, std::nullopt);
        RecurringItem item = sampleRecurringItem("PG&E electricity", frequency::Monthly{30}, LocalDate(2026, 11, 30),
                                                 usd, DueAction::createDraft, monthEnd);
        attemptOn(w, log, stage, "electricity", [&](Workspace& books) {
            // The flag is set on the item returned by applying, because that is the value saved;
            // `item` itself is only its input.
            auto applied = applying(books, bill, usd, item);
            applied.amountVaries = true;
            save(books, std::move(applied));
        });
    }

    Goal goal;
    goal.id = Uuid::random();
    goal.name = "$150K in investments by Dec 31, 2027";
    goal.kind = Goal::Kind::target;
    goal.metric = GoalMetric(GoalMetric::InvestmentsValue{});
    goal.direction = Goal::Direction::atLeast;
    goal.target = Decimal(150'000);
    goal.deadline = LocalDate(2027, 12, 31);
    // Measured on the books as they stand now, so the investments and their revaluation must
    // already be in place. Name, target and deadline state the same goal and have to be changed
    // together.
    goal.startValue = investmentsValue(w, monthEnd);
    goal.startDate = monthEnd;
    w.goals.append(std::move(goal));

    w.valuation = CompanyValuation{CompanyValuation::Basis::arr, Decimal(5), Decimal(0), true, true};
    return w;
}

} // namespace kelvo

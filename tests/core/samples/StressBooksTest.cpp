// The stress books: the seeded source, the builder's helpers, each step's figures and states,
// and the checks every sample book must pass (ledger, trial balance, round trip).

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "core/books/EntryEditing.h"
#include "core/books/WorkspaceEditing.h"
#include "core/documents/DocumentFigures.h"
#include "core/ledger/Ledger.h"
#include "core/records/Budget.h"
#include "core/records/Holding.h"
#include "core/records/InvestmentRevaluation.h"
#include "core/records/InvestmentTrade.h"
#include "core/records/Reconciliation.h"
#include "core/samples/SampleData.h"
#include "core/samples/StressBuilder.h"
#include "support/SampleBooks.h"
#include "support/ServicesBooks.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using test::dec;

// Returns the first entry in book order whose memo starts with this text, or null. The beginning
// has to be distinctive enough that no earlier entry shares it. The pointer stays good only while
// the workspace and its entry list are unchanged.
const JournalEntry* entryWithMemo(const Workspace& books, std::string_view beginning) {
    for (const auto& entry : books.entries) {
        if (entry.memo.starts_with(beginning)) {
            return &entry;
        }
    }
    return nullptr;
}

// The generated books rest on this sequence: if a draw changes, the amounts, accounts and counts
// expected further down change with it.
TEST(SeededRandomTest, FirstDrawsFollowTheSeed) {
    SeededRandom random{20261231};
    const std::vector<std::uint32_t> draws{random.next(), random.next(), random.next(), random.next(), random.next()};
    EXPECT_EQ(draws, (std::vector<std::uint32_t>{489391724, 1933375614, 833307435, 1747479876, 207901440}));

    // A pick takes one draw, and its result agrees with the remainder by the list's size. The
    // first draw is 489391724, which leaves 3 when divided by 7 and 4 when divided by 8. Each
    // generator starts again from the seed so that both picks see that same draw.
    SeededRandom seven{20261231};
    EXPECT_EQ(seven.pick(std::vector<int>{0, 1, 2, 3, 4, 5, 6}), 3);
    SeededRandom eight{20261231};
    EXPECT_EQ(eight.pick(std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}), 4);
    SeededRandom single{20261231};
    EXPECT_EQ(single.pick(std::vector<int>{9}), 9);
    // With one element the choice is fixed, yet the draw has to be spent. Otherwise shortening a
    // list to one element would shift every later figure of the books.
    EXPECT_EQ(single.next(), 1933375614u) << "a pick from one element still moves the state";
}

// Saturday goes back one day and Sunday two, while Monday stays. The move may cross into the month
// before: Sunday 1 February 2026 becomes Friday 30 January, and Saturday 1 March 2025 becomes 28
// February.
TEST(StressBuilderTest, WeekendDaysMoveBackToFriday) {
    const std::vector<std::pair<LocalDate, LocalDate>> cases{
        {StressBuilder::day(2026, 3, 14), test::day("2026-03-13")},
        {StressBuilder::day(2026, 3, 15), test::day("2026-03-13")},
        {StressBuilder::day(2026, 3, 16), test::day("2026-03-16")},
        {StressBuilder::day(2026, 2, 1), test::day("2026-01-30")},
        {StressBuilder::day(2025, 1, 25), test::day("2025-01-24")},
        {StressBuilder::day(2025, 3, 1), test::day("2025-02-28")},
    };
    for (const auto& [moved, expected] : cases) {
        EXPECT_EQ(moved, expected);
    }
}

TEST(StressBuilderTest, SetUpMakesTheChartContactsAndRates) {
    // The builder reports refused steps into this log, so the log is made first and has to outlive
    // it.
    auto log = SampleData::stressLog();
    const StressBuilder builder(log);
    const Workspace& w = builder.w;
    // The workspace id is fixed, unlike the ids that change from build to build.
    EXPECT_EQ(w.id.toString(), "A7020250-0000-4000-8000-000000009999");
    EXPECT_EQ(w.reporting, CurrencyCode::idr());
    ASSERT_EQ(w.accounts.size(), 35u);
    EXPECT_EQ(w.accounts.front().code, "1010");
    EXPECT_EQ(w.accounts.back().code, "7900");
    // The codes are compared as text, which gives numeric order as long as all of them have four
    // digits.
    EXPECT_TRUE(std::is_sorted(w.accounts.begin(), w.accounts.end(),
                               [](const Account& a, const Account& b) { return a.code < b.code; }));
    std::vector<std::string> banks;
    for (const auto& account : w.accounts) {
        if (account.isBank) banks.push_back(account.code);
        // Becomes 1 when the name contains the spaced middle dot and 0 when it does not. The next
        // line expects 0 for account 4200 alone and 1 for the rest of the chart.
        const auto dots = account.name.find(" · ") == std::string::npos ? 0 : 1;
        EXPECT_EQ(account.code == "4200" ? 0 : 1, dots) << account.name;
    }
    EXPECT_EQ(banks, (std::vector<std::string>{"1010", "1020", "1030", "2200"}));
    EXPECT_EQ(builder.wise.currencies,
              (std::vector<CurrencyCode>{CurrencyCode::idr(), CurrencyCode::usd(), CurrencyCode("JPY")}));
    ASSERT_TRUE(w.controlAccounts.has_value());
    EXPECT_EQ(w.controlAccounts->receivable, builder.receivable.id);
    EXPECT_EQ(w.controlAccounts->payable, builder.payable.id);
    EXPECT_EQ(w.controlAccounts->exchange, builder.exchange.id);

    ASSERT_EQ(w.contacts.size(), 17u);
    // Names are compared without regard to case, since a plain comparison would put every capital
    // before the small letters. The lambda lowers copies because `transform` overwrites its input.
    EXPECT_TRUE(std::is_sorted(w.contacts.begin(), w.contacts.end(), [](const Contact& a, const Contact& b) {
        std::string x = a.name, y = b.name;
        std::transform(x.begin(), x.end(), x.begin(), ::tolower);
        std::transform(y.begin(), y.end(), y.begin(), ::tolower);
        return x < y;
    }));
    EXPECT_TRUE(builder.vendors.back().isArchived);
    // One customer is kept without a currency, so the books also hold a contact for which that
    // field is empty.
    EXPECT_FALSE(builder.customers[4].currency.has_value());
    EXPECT_EQ(builder.customers.front(), builder.longestCustomer);
    EXPECT_EQ(std::vector<TaxCode>(w.taxCodes.begin(), w.taxCodes.end()),
              (std::vector<TaxCode>{builder.vat, builder.exempt, builder.pph}));

    EXPECT_EQ(w.rates.rates().size(), 50u);
    // The reporting currency is the rupiah, and a rate is the foreign amount for one rupiah. At
    // 16,800 rupiah to the dollar the dollar's rate is therefore 1/16,800.
    EXPECT_EQ(w.rates.rate(CurrencyCode::usd(), test::day("2025-04-15")), dec("1") / dec("16800"));
    EXPECT_EQ(w.rates.rate(CurrencyCode::usd(), test::day("2024-12-31")), dec("1") / dec("16100"));
    // The rates begin on 31 December 2024. A day before that has no rate at all, not the nearest
    // later one.
    EXPECT_FALSE(w.rates.rate(CurrencyCode::usd(), test::day("2024-12-30")).has_value());
    // The yen rate goes through the dollar: 153 yen over 16,350 rupiah, both worth one dollar,
    // gives yen for one rupiah.
    EXPECT_EQ(w.rates.rate(CurrencyCode("JPY"), test::day("2026-12-20")), dec("153") / dec("16350"));
    // Setting up takes no draw, so the state is still the seed. The count of draws in the months
    // test starts from this.
    EXPECT_EQ(builder.random.state, 20261231u);
    EXPECT_TRUE(w.entries.empty());
}

// The long names are there to strain layouts, so their lengths are pinned both in characters and
// in bytes.
TEST(StressBuilderTest, MadeUpTextsKeepTheirLengths) {
    auto log = SampleData::stressLog();
    const StressBuilder builder(log);
    // Counts UTF-8 characters by skipping continuation bytes, the ones whose top two bits are 10.
    // A middle dot takes two bytes but counts once, which is how a name can have 82 characters and
    // 83 bytes.
    const auto characters = [](std::string_view text) {
        return std::count_if(text.begin(), text.end(),
                             [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    };
    struct Length {
        std::string_view text;
        long characters;
        std::size_t bytes;
    };
    // The views point into the builder's own strings, so the builder has to stay alive while the
    // table is used.
    const std::vector<Length> lengths{
        {builder.mandiri.name, 82, 83},        {builder.wise.name, 81, 82},
        {builder.reserve.name, 77, 78},        {builder.card.name, 86, 87},
        {builder.customers[0].name, 80, 80},   {builder.customers[1].name, 77, 78},
        {builder.customers[2].name, 75, 76},   {builder.customers[3].name, 74, 77},
        {builder.customers[4].name, 16, 16},   {builder.customers[5].name, 23, 23},
        {builder.customers[6].name, 74, 75},   {builder.vendors[0].name, 82, 83},
        {builder.vendors[1].name, 76, 77},     {builder.vendors[2].name, 11, 11},
        {builder.vendors[3].name, 65, 66},     {builder.vendors[4].name, 88, 89},
        {builder.vendors[5].name, 74, 75},     {builder.vendors[6].name, 30, 51},
        {builder.vendors[7].name, 13, 14},     {builder.lone.name, 66, 67},
        {builder.nobody.name, 73, 74},         {builder.w.name, 74, 75},
        {*builder.customers[0].email, 67, 67}, {*builder.customers[0].contactPerson, 65, 65},
    };
    for (const auto& length : lengths) {
        EXPECT_EQ(characters(length.text), length.characters) << length.text;
        EXPECT_EQ(length.text.size(), length.bytes) << length.text;
    }
}

TEST(StressBuilderTest, ConvertsToWholeRupiahAtTheBooksRate) {
    auto log = SampleData::stressLog();
    const StressBuilder builder(log);
    // Dividing 100 by the rate of 1/16,800 gives 1,680,000. That rate has no exact decimal form,
    // so rounding to whole rupiah also removes the small remainder it leaves.
    EXPECT_EQ(builder.idr(dec("100"), CurrencyCode::usd(), test::day("2025-04-10")), dec("1680000"));
    EXPECT_EQ(builder.idr(dec("1000"), CurrencyCode("JPY"), test::day("2025-04-10")), dec("117483"));
    // Rupiah amounts are rounded too, and a half goes up: 1,234.5 becomes 1,235, where rounding to
    // the even neighbour would give 1,234.
    EXPECT_EQ(builder.idr(dec("1234.5"), CurrencyCode::idr(), test::day("2025-04-10")), dec("1235"));
    // Without a rate for the day the amount comes back unchanged, so 100 dollars turn into 100 and
    // no error is raised. A document dated before the first rate would be badly understated.
    EXPECT_EQ(builder.idr(dec("100"), CurrencyCode::usd(), test::day("2024-12-30")), dec("100"));
}

TEST(StressBooksTest, OpeningEntryBalancesTheBanksAndEquity) {
    const Workspace w = test::stressSample();
    const JournalEntry& opening = w.entries.front();
    EXPECT_EQ(opening.number, "JE-0001");
    EXPECT_EQ(opening.date, test::day("2024-12-31"));
    EXPECT_EQ(opening.memo, "Opening balances");
    EXPECT_EQ(opening.status, EntryStatus::posted);
    ASSERT_EQ(opening.lines.size(), 11u);
    EXPECT_EQ(opening.totalDebits(2), dec("1030230645161.29"));
    EXPECT_EQ(opening.totalCredits(2), dec("1030230645161.29"));
    // The equity line takes up the difference. Without it the credits come to a round
    // 1,005,570,000,000, so the odd 0.29 sits on this line.
    EXPECT_EQ(opening.lines.back().credit, dec("24660645161.29"));
    EXPECT_EQ(w.profile.openingDate, test::day("2024-12-31"));
}

TEST(StressBooksTest, TreasuryHoldsFiveHoldingsWithPricesAndOneRevaluation) {
    const Workspace w = test::stressSample();
    ASSERT_EQ(w.holdings.size(), 5u);
    EXPECT_EQ(w.trades.size(), 5u);
    EXPECT_EQ(w.revaluations.size(), 1u);
    const auto& bond = w.holdings[0];
    ASSERT_EQ(bond.prices.size(), 24u);
    EXPECT_EQ(bond.prices.front().date, test::day("2025-01-31"));
    EXPECT_EQ(bond.prices.back().date, test::day("2026-12-31"));
    // The prices run month by month from January 2025, so index 17 is June 2026 and index 23 the
    // last month.
    EXPECT_EQ(bond.prices[17].price, dec("99.59"));
    EXPECT_EQ(bond.prices.back().price, dec("100.01"));
    EXPECT_EQ(w.holdings[3].prices[17].price, dec("2218000"));
    EXPECT_TRUE(w.holdings[4].prices.empty());
    const auto shareTrades = std::count_if(w.trades.begin(), w.trades.end(), [&](const InvestmentTrade& trade) {
        return trade.holdingID == w.holdings[1].id;
    });
    // Two of the five trades belong to the second holding. That leaves three for the other four,
    // so at least one holding has no trade.
    EXPECT_EQ(shareTrades, 2);
    EXPECT_EQ(w.trades[2].rate, dec("1") / dec("16300"));
}

TEST(StressBooksTest, DocumentsEndInTheirStates) {
    const Workspace w = test::stressSample();
    ASSERT_EQ(w.documents.size(), 34u);
    const std::vector<TaxCode> codes(w.taxCodes.begin(), w.taxCodes.end());
    // Indexes pointers into `w.documents`, which stay good because the workspace is constant here.
    // If two documents shared a number, the later one would replace the earlier.
    std::map<std::string, const BusinessDocument*> byNumber;
    for (const auto& document : w.documents) {
        byNumber[document.number] = &document;
    }
    struct State {
        std::string number;
        DocumentStatus status;
        std::string balanceDue;
    };
    // A paid document keeps the status `issued` and is told apart by its balance of zero. Drafts
    // show their full amount as the balance, as Q-0001 and INV-0018 do.
    const std::vector<State> states{
        {"INV-0001", DocumentStatus::issued, "3913027500"}, {"BILL-0001", DocumentStatus::issued, "69958.00"},
        {"INV-0002", DocumentStatus::issued, "0"},          {"INV-0005", DocumentStatus::issued, "127927500"},
        {"INV-0011", DocumentStatus::issued, "171217500"},  {"INV-0013", DocumentStatus::issued, "0"},
        {"INV-0016", DocumentStatus::issued, "10822500"},   {"BILL-0002", DocumentStatus::issued, "0"},
        {"BILL-0005", DocumentStatus::issued, "37000000"},  {"BILL-0014", DocumentStatus::issued, "0"},
        {"CN-0001", DocumentStatus::issued, "0"},           {"Q-0001", DocumentStatus::draft, "190000000"},
        {"INV-0018", DocumentStatus::draft, "45000000"},
    };
    for (const auto& state : states) {
        // Looking up a missing number with `[]` would insert a null pointer, and the next line
        // would follow it. The test therefore stops here first.
        ASSERT_TRUE(byNumber.contains(state.number)) << state.number;
        const auto& document = *byNumber[state.number];
        EXPECT_EQ(document.status, state.status) << state.number;
        EXPECT_EQ(document.balanceDue(codes), dec(state.balanceDue)) << state.number;
    }
    const auto& credited = *byNumber["INV-0003"];
    // Money owed back to the customer is a figure of its own, asked for through `refundDue` and
    // not read from the balance due.
    EXPECT_EQ(refundDue(credited, codes), dec("5000000"));
    const auto& plan = *byNumber["INV-0017"];
    ASSERT_TRUE(plan.hasPlan());
    EXPECT_EQ(plan.dueDate, test::day("2027-01-04"));
    // The plan is caught halfway, with its first term billed and its second not, so both states
    // can be seen in one document.
    EXPECT_TRUE(plan.plan->terms[0].isBilled());
    EXPECT_FALSE(plan.plan->terms[1].isBilled());
    EXPECT_EQ(leftToPay(plan, codes), dec("149850000"));
    EXPECT_EQ(byNumber["INV-0002"]->issueDate, test::day("2025-02-07"));
    // Thirty days from 7 February is 9 March 2025, a Sunday. Due dates are thus not moved back to
    // Friday the way `StressBuilder::day` moves its dates.
    EXPECT_EQ(byNumber["INV-0002"]->dueDate, test::day("2025-03-09"));
    EXPECT_EQ(byNumber["INV-0001"]->total(codes), dec("3913027500"));
}

TEST(StressBooksTest, MonthsGenerateTheSeededEntries) {
    auto log = SampleData::stressLog();
    StressBuilder builder(log);
    // The stages run in this order because each works on the books the ones before it left. The
    // entry count is taken just before `months` so that only its own entries are examined.
    builder.opening();
    builder.treasury();
    builder.documents();
    const std::size_t before = builder.w.entries.size();
    builder.months();
    EXPECT_TRUE(log.refusals().empty());

    std::map<std::string, int> perMonth;
    int generated = 0, income = 0, card = 0, wise = 0, mandiri = 0, withContact = 0;
    std::set<std::string> numbers;
    for (std::size_t i = before; i < builder.w.entries.size(); ++i) {
        const auto& entry = builder.w.entries[i];
        const bool taxPayment = std::any_of(entry.lines.begin(), entry.lines.end(), [&](const JournalLine& line) {
            return line.accountID == builder.withholding.id;
        });
        // Keeps the randomly made entries and drops the regular ones posted among them. A
        // generated entry has exactly two lines, does not touch the withholding account and is
        // neither depreciation nor a "Penyertaan" entry.
        if (entry.lines.size() != 2 || taxPayment || entry.memo.starts_with("Depreciation") ||
            entry.memo.starts_with("Penyertaan")) {
            continue;
        }
        ++generated;
        // The first seven characters of an ISO date give the month, so 2026-03-13 is counted under
        // "2026-03".
        ++perMonth[entry.date.toString().substr(0, 7)];
        const auto& debit = entry.lines[0];
        const auto& credit = entry.lines[1];
        // The debit comes first in these entries. If it goes to one of the three money accounts
        // the entry is income, otherwise the money account is on the credit side.
        const bool isIncome = debit.accountID == builder.mandiri.id || debit.accountID == builder.wise.id ||
                              debit.accountID == builder.card.id;
        income += isIncome;
        const Uuid money = isIncome ? debit.accountID : credit.accountID;
        card += money == builder.card.id;
        wise += money == builder.wise.id;
        mandiri += money == builder.mandiri.id;
        withContact += entry.contactID.has_value();
        // `insert` reports false for a number already in the set, so this fails on the first
        // repeated entry number.
        EXPECT_TRUE(numbers.insert(entry.number).second) << entry.number;
    }
    EXPECT_EQ(generated, 2955);
    EXPECT_EQ(income, 875);
    EXPECT_EQ(card, 153);
    EXPECT_EQ(wise, 260);
    // The three account counts add up to the total, 153 + 260 + 2,542 = 2,955, so each generated
    // entry moved money through exactly one of them. With 875 income entries, 2,080 are expenses.
    EXPECT_EQ(mandiri, 2542);
    EXPECT_EQ(withContact, 977);
    // March 2026 gets no generated entries, which leaves that month to the few voided ones checked
    // in the next test.
    EXPECT_FALSE(perMonth.contains("2026-03"));

    // Every draw of the build is made here: count them back from the seed.
    SeededRandom replay{20261231};
    int draws = 0;
    // Steps a fresh generator until its state meets the builder's. The limit ends the loop if the
    // two never meet, and the count below then fails instead of the test hanging.
    while (replay.state != builder.random.state && draws < 100000) {
        (void)replay.next();
        ++draws;
    }
    // One draw more or less anywhere in the build shows up here, even where the totals above
    // happen to agree.
    EXPECT_EQ(draws, 21792);
}

TEST(StressBooksTest, OneOffEntriesAndTheVoidedMonth) {
    const Workspace w = test::stressSample();
    const auto* collective = entryWithMemo(w, "Pembayaran kolektif bulan November");
    ASSERT_NE(collective, nullptr);
    EXPECT_EQ(collective->lines.size(), 15u);
    EXPECT_EQ(collective->lines.back().credit, dec("231550000"));
    const auto* deposit = entryWithMemo(w, "Kōgyō printing deposit");
    ASSERT_NE(deposit, nullptr);
    EXPECT_EQ(deposit->lines.size(), 4u);
    const auto* reclass = entryWithMemo(w, "Reclass");
    ASSERT_NE(reclass, nullptr);
    EXPECT_EQ(reclass->lines[0].debit, dec("1240000000"));
    const auto* agentDraft = entryWithMemo(w, "Draft · penyusutan 2026");
    ASSERT_NE(agentDraft, nullptr);
    EXPECT_EQ(agentDraft->status, EntryStatus::draft);
    EXPECT_EQ(agentDraft->source, EntrySource::agent("Claude Code"));

    std::vector<LocalDate> voidDates;
    for (const auto& entry : w.entries) {
        if (entry.status == EntryStatus::void_) {
            voidDates.push_back(entry.date);
            EXPECT_EQ(*entry.voidNote, "Dibatalkan: " + entry.memo);
        }
        // The check works in both directions. An entry of the voided month has to be void, and the
        // list of dates after the loop shows that no other month holds a void entry.
        if (entry.date.startOfMonth() == SampleData::stressVoidedMonth()) {
            EXPECT_EQ(entry.status, EntryStatus::void_) << entry.memo;
        }
    }
    EXPECT_EQ(voidDates,
              (std::vector<LocalDate>{test::day("2026-03-13"), test::day("2026-03-18"), test::day("2026-03-20")}));
}

TEST(StressBooksTest, FinishReconcilesClosesAndPlans) {
    // Not constant, because the end of the test records entries into it.
    Workspace w = test::stressSample();
    ASSERT_EQ(w.reconciliations.size(), 3u);
    EXPECT_EQ(w.reconciliations[0].completedOn, test::day("2026-07-03"));
    EXPECT_EQ(w.reconciliations[1].completedOn, test::day("2026-11-04"));
    EXPECT_FALSE(w.reconciliations[2].completedOn.has_value());
    const Account& bank = test::withCode(w, "1010");
    // The third reconciliation is left open on purpose of the sample's state: the ledger stands
    // 295,000 rupiah above the statement at the end of November.
    EXPECT_EQ(ledgerOf(w).nativeBalance(bank, CurrencyCode::idr(), test::day("2026-11-30")).amount -
                  w.reconciliations[2].statementBalance,
              dec("295000"));
    EXPECT_EQ(w.closedThrough, test::day("2026-10-31"));
    EXPECT_EQ(w.recurring.size(), 4u);
    EXPECT_EQ(w.recurring[3].amount.amount, dec("49950000"));
    EXPECT_EQ(w.recurring[3].times, 12);
    EXPECT_EQ(w.budgets.size(), 2u);
    EXPECT_EQ(w.tax.incomeTaxRate, dec("0.22"));
    EXPECT_EQ(w.setup.markedDone.size(), 6u);
    EXPECT_EQ(w.profile.invoiceTemplate, InvoiceTemplate::classic);

    const Account& software = test::withCode(w, "6100");
    // Makes a balanced entry of one rupiah for the given day, so that the date alone decides
    // whether it is accepted. The number is asked for at each call, from the books as they are
    // then.
    const auto entryOn = [&](const char* day) {
        return sampleEntry(nextEntryNumber(w, test::day(day)), test::day(day), "Check",
                           {JournalLine::makeDebit(software, dec("1"), CurrencyCode::idr(), dec("1")),
                            JournalLine::makeCredit(bank, dec("1"), CurrencyCode::idr(), dec("1"))});
    };
    // The closing date itself is closed: 31 October is refused, and 1 November is the first day
    // that takes entries.
    EXPECT_THROW(record(w, entryOn("2026-10-31")), LedgerError);
    EXPECT_NO_THROW(record(w, entryOn("2026-11-01")));
}

TEST(StressBooksTest, TwoBuildsDifferOnlyInIds) {
    auto log = SampleData::stressLog();
    const Workspace second = SampleData::stress(log);
    // Ids are the one thing allowed to differ. Since the seed is fixed, amounts, dates and order
    // have to come out the same in a second build.
    test::expectSameWithoutIds(second, test::stressSample());
}

} // namespace
} // namespace kelvo

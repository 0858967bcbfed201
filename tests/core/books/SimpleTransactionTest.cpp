/*
 * Tests the form behind simple money-in, money-out and transfer transactions in both directions:
 * building journal lines from it and reading an entry back into it. The fixture supplies accounts,
 * tax codes and short builders for forms; the tests then compare the lines in order, post the
 * built entry to a ledger, or check that reading it back yields an equal form. Much of the
 * arithmetic concerns rounding, where tax is split out of a gross amount or a foreign amount is
 * converted at its rate. Posting matters there because the ledger refuses an entry that is a cent
 * out of balance.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/books/SimpleTransaction.h"
#include "core/ledger/Ledger.h"
#include "support/WorkspaceBooks.h"

namespace kelvo {
namespace {

using namespace test;
using Case = TransactionBuildError::Case;

// Members are initialised in the order they are declared, so the books must come before the
// accounts made in them, and the VAT account before the tax codes that take its id.
class SimpleTransactionTest : public ::testing::Test {
protected:
    WorkspaceBooks fixture;
    Account bank = fixture.account("1000", "Bank", AccountType::asset, true);
    Account savings = fixture.account("1010", "Savings", AccountType::asset, true);
    Account rent = fixture.account("6000", "Rent", AccountType::expense);
    Account office = fixture.account("6100", "Office", AccountType::expense);
    Account sales = fixture.account("4000", "Sales", AccountType::income);
    Account vat = fixture.account("2200", "VAT payable", AccountType::liability);
    Account fees = fixture.account("6900", "Bank fees", AccountType::expense);
    TaxCode vat20 = fixture.taxCode("0.20", vat.id);
    TaxCode vat7 = fixture.taxCode("0.07", vat.id);
    TaxCode vat10 = fixture.taxCode("0.10", vat.id);
    TaxCode zeroRated = fixture.taxCode("0", vat.id);
    // Has a rate but no account to post the tax to, so there is nowhere to put a tax line.
    TaxCode noAccount = fixture.taxCode("0.20", std::nullopt);

    [[nodiscard]] std::vector<TaxCode> codes() const {
        return std::vector<TaxCode>(fixture.books.taxCodes.begin(), fixture.books.taxCodes.end());
    }

    // The money account is the bank in every form built here, and no amount is passed: the gross
    // total comes from the splits. By default the form is in US dollars at rate 1, so only tests
    // about currencies need to give more.
    SimpleTransaction money(TransactionKind kind, std::vector<CategorySplit> splits,
                            std::optional<Uuid> tax = std::nullopt, CurrencyCode currency = CurrencyCode::usd(),
                            const char* rate = "1") const {
        return SimpleTransaction(kind, day("2024-03-05"), "Shop", std::nullopt, bank.id, std::move(currency), dec(rate),
                                 std::move(splits), tax);
    }

    // Both sides get the same amount, so the form describes a plain transfer in one currency until
    // a test changes it. Passing no destination leaves that field unset, which the refusal tests
    // need.
    SimpleTransaction transfer(const char* amount, std::optional<Uuid> to) const {
        SimpleTransaction form(TransactionKind::transfer, day("2024-03-05"), "Move", std::nullopt, bank.id,
                               CurrencyCode::usd(), dec("1"));
        form.amount = dec(amount);
        form.toAmount = dec(amount);
        form.toAccountID = to;
        return form;
    }

    // Posts the entry in a ledger of the books: throws the posting refusal, if any.
    void post(const JournalEntry& entry) const {
        Ledger ledger = ledgerOf(fixture.books);
        ledger.record(entry);
    }
};

// One line as a test expects it. The account is a pointer into the fixture, so it must outlive the
// check; the amounts are text, so they reach the decimal type without passing through a binary
// fraction. The flag says whether the line should carry the tax code handed to the check.
struct Expected {
    const Account* account;
    const char* debit;
    const char* credit;
    bool taxed;
};

// Compares position by position, so the order of the lines is part of what is tested. The size
// assertion comes first because the loop indexes both lists; when it fails it leaves only this
// helper, and the calling test goes on. Lines not marked as taxed must have no tax code at all,
// and no line may have a value adjustment.
void expectLines(const std::vector<JournalLine>& lines, const std::vector<Expected>& expected,
                 const std::optional<Uuid>& code) {
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].accountID, expected[i].account->id);
        EXPECT_EQ(lines[i].debit, dec(expected[i].debit));
        EXPECT_EQ(lines[i].credit, dec(expected[i].credit));
        EXPECT_EQ(lines[i].taxCodeID, expected[i].taxed ? code : std::nullopt);
        EXPECT_FALSE(lines[i].valueAdjustment.has_value());
    }
}

TEST_F(SimpleTransactionTest, CategoryLinesSplitOutTaxDebitsFirst) {
    // The split amount includes tax: 120.00 / 1.20 leaves 100.00 net and 20.00 tax. Money out ends
    // with the bank's credit, while money in starts with the bank's debit, so debits come first
    // either way.
    expectLines(money(TransactionKind::moneyOut, {{rent.id, dec("120.00")}}, vat20.id).lines(codes()),
                {{&rent, "100.00", "0", true}, {&vat, "20.00", "0", false}, {&bank, "0", "120.00", false}}, vat20.id);
    expectLines(money(TransactionKind::moneyIn, {{sales.id, dec("120.00")}}, vat20.id).lines(codes()),
                {{&bank, "120.00", "0", false}, {&sales, "0", "100.00", true}, {&vat, "0", "20.00", false}}, vat20.id);
    // Each split is rounded on its own; the bank line carries the gross total.
    expectLines(
        money(TransactionKind::moneyOut, {{rent.id, dec("10.00")}, {office.id, dec("10.00")}}, vat7.id).lines(codes()),
        {{&rent, "9.35", "0", true},
         {&vat, "0.65", "0", false},
         {&office, "9.35", "0", true},
         {&vat, "0.65", "0", false},
         {&bank, "0", "20.00", false}},
        vat7.id);
    // Rupiah amounts are rounded to whole units: 1000 / 1.10 is 909.09, so the net is 909 and the
    // tax is the remaining 91. Taking the tax as the remainder keeps the two adding up to the
    // gross.
    expectLines(
        money(TransactionKind::moneyOut, {{rent.id, dec("1000")}}, vat10.id, CurrencyCode::idr()).lines(codes()),
        {{&rent, "909", "0", true}, {&vat, "91", "0", false}, {&bank, "0", "1000", false}}, vat10.id);
}

TEST_F(SimpleTransactionTest, TaxCodesThatSplitNothingStayOnTheCategoryLine) {
    // A rate of zero and a code without an account end the same way: the category line takes the
    // full amount and still names the code, so the choice is not lost.
    for (const TaxCode& code : {zeroRated, noAccount}) {
        expectLines(money(TransactionKind::moneyOut, {{rent.id, dec("50.00")}}, code.id).lines(codes()),
                    {{&rent, "50.00", "0", true}, {&bank, "0", "50.00", false}}, code.id);
    }
    // An id that matches none of the codes is left off the line instead of being stored as a
    // dangling reference.
    expectLines(money(TransactionKind::moneyOut, {{rent.id, dec("50.00")}}, Uuid::random()).lines(codes()),
                {{&rent, "50.00", "0", false}, {&bank, "0", "50.00", false}}, std::nullopt);
}

TEST_F(SimpleTransactionTest, ZeroTaxSplitHasNoTaxLineAndPostsAndReadsBack) {
    for (TransactionKind kind : {TransactionKind::moneyOut, TransactionKind::moneyIn}) {
        SCOPED_TRACE(enumName(kind));
        // The first category follows the direction, an expense for money out and income for money
        // in; the second split uses the office account in both.
        const Account& category = kind == TransactionKind::moneyOut ? rent : sales;
        const SimpleTransaction form = money(kind, {{category.id, dec("0.01")}, {office.id, dec("11.00")}}, vat10.id);
        const JournalEntry entry =
            form.entry(Uuid::random(), "7", EntryStatus::posted, EntrySource(), codes(), CurrencyCode::usd());
        // 0.01 at 10 %: net 0.01, tax 0.00 and no tax line; 11.00: net 10.00, tax 1.00.
        ASSERT_EQ(entry.lines.size(), 4U);
        EXPECT_NO_THROW(post(entry));
        // Reading back must cope with one split that has a tax line after it and one that has
        // none, and still return the gross amounts 0.01 and 11.00.
        EXPECT_EQ(SimpleTransaction::fromEntry(entry, fixture.books), form);
    }
}

TEST_F(SimpleTransactionTest, RefusalsNameTheFirstFailingRule) {
    // Kept out of the table because this form is not refused; it is used at the end of the test.
    SimpleTransaction sameCurrencyNoReceived = transfer("10", bank.id);
    sameCurrencyNoReceived.toCurrency = CurrencyCode::eur();
    SimpleTransaction foreignWithoutAmount = transfer("10", savings.id);
    foreignWithoutAmount.toCurrency = CurrencyCode::eur();
    foreignWithoutAmount.toAmount = Decimal();
    SimpleTransaction feeWithoutAccount = transfer("10", savings.id);
    feeWithoutAccount.fee = dec("5.00");
    // Some forms break more than one rule, and the expected case shows which is checked first.
    // With neither amount nor destination the answer is the amount, so that check precedes the one
    // for the destination.
    const struct {
        const char* name;
        SimpleTransaction form;
        Case expected;
    } cases[] = {
        {"no splits, even with a tax code", money(TransactionKind::moneyOut, {}, vat20.id), Case::noCategory},
        {"a split of zero", money(TransactionKind::moneyIn, {{sales.id, dec("5")}, {sales.id, dec("0")}}),
         Case::noAmount},
        {"a negative split", money(TransactionKind::moneyOut, {{rent.id, dec("-1")}}), Case::noAmount},
        {"no amount and no destination", transfer("0", std::nullopt), Case::noAmount},
        {"no destination", transfer("10", std::nullopt), Case::noDestination},
        {"same account, same currency", transfer("10", bank.id), Case::sameAccount},
        {"foreign received amount of zero", foreignWithoutAmount, Case::noAmount},
        {"fee without fee account", feeWithoutAccount, Case::noFeeAccount},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            (void)c.form.lines(codes());
            // Reached only when no exception was thrown, so a form that is accepted by mistake
            // does not pass silently.
            ADD_FAILURE() << "built lines";
        } catch (const TransactionBuildError& error) {
            EXPECT_EQ(error.errorCase(), c.expected);
            EXPECT_NE(std::string(error.what()), "");
        }
    }
    // The same account in another currency is allowed.
    EXPECT_EQ(sameCurrencyNoReceived.toCurrency, CurrencyCode::eur());
    // With two currencies the received amount is a figure of its own and must not be zero, so it
    // is set before the lines are built.
    sameCurrencyNoReceived.toAmount = dec("9");
    EXPECT_EQ(sameCurrencyNoReceived.lines(codes()).size(), 2U);
}

TEST_F(SimpleTransactionTest, TransferLinesCarryTheFeeAndTheDestinationRate) {
    SimpleTransaction form = transfer("100.00", savings.id);
    form.toAmount = dec("999"); // ignored in one currency
    form.fee = dec("5.00");
    form.feeAccountID = fees.id;
    // The fee gets its own pair of lines after the transfer's, so the bank is credited twice,
    // 100.00 and 5.00, and not once with 105.00.
    expectLines(form.lines(codes()),
                {{&savings, "100.00", "0", false},
                 {&bank, "0", "100.00", false},
                 {&fees, "5.00", "0", false},
                 {&bank, "0", "5.00", false}},
                std::nullopt);

    SimpleTransaction foreign(TransactionKind::transfer, day("2024-03-05"), "", std::nullopt, bank.id,
                              CurrencyCode::eur(), dec("0.9"), {}, std::nullopt, dec("90.00"), savings.id, dec("80.00"),
                              CurrencyCode("GBP"));
    // 90.00 EUR at 0.9 EUR per USD are worth 100 USD, and 80.00 GBP for 100 USD make a rate of
    // 0.8.
    EXPECT_EQ(foreign.toRate(), dec("0.8"));
    const auto lines = foreign.lines(codes(), CurrencyCode::usd());
    // The destination line comes first with its own currency and derived rate; the money account's
    // line follows with the rate that was given.
    EXPECT_EQ(lines[0].currency, CurrencyCode("GBP"));
    EXPECT_EQ(lines[0].rate, dec("0.8"));
    EXPECT_EQ(lines[1].rate, dec("0.9"));
    // With nothing leaving there is no worth to derive a rate from, and the form's own rate comes
    // back instead of a division by zero. A form rate of zero, set below, gives zero.
    foreign.amount = Decimal();
    EXPECT_EQ(foreign.toRate(), dec("0.9"));
    foreign.amount = dec("90.00");
    foreign.rate = Decimal();
    EXPECT_EQ(foreign.toRate(), Decimal());
}

// 10.01 EUR at 2 EUR per USD leave worth exactly 5.005 USD; the destination's rate, a quotient
// cut to the digits a decimal holds, could round the arriving side to 5.00 against 5.01 leaving,
// and a transfer typed right would be refused as unbalanced.
TEST_F(SimpleTransactionTest, TransfersIntoAnotherCurrencyPostWhenWhatLeavesIsWorthHalfACent) {
    // At a rate of 2 the leaving amounts are worth 5.005, 5.015 and 5.035 USD, each ending in half
    // a cent, where the smallest error in the derived rate changes the rounded result.
    const struct {
        const char* leaving;
        const char* arriving;
        const char* toCurrency;
    } cases[] = {
        {"10.01", "13.37", "GBP"}, {"10.03", "13.37", "GBP"}, {"10.07", "8.01", "GBP"},
        {"10.01", "5.00", "USD"},  {"10.03", "5.02", "USD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.leaving) + " EUR to " + c.arriving + " " + c.toCurrency);
        SimpleTransaction form(TransactionKind::transfer, day("2024-03-05"), "Abroad", std::nullopt, bank.id,
                               CurrencyCode::eur(), dec("2"), {}, std::nullopt, dec(c.leaving), savings.id,
                               dec(c.arriving), CurrencyCode(c.toCurrency));
        // The fee is worth 0.505 USD, again half a cent, so its pair of lines has to round alike
        // on both sides too.
        form.fee = dec("1.01");
        form.feeAccountID = fees.id;
        const JournalEntry entry =
            form.entry(Uuid::random(), "1", EntryStatus::posted, EntrySource::manual(), codes(), CurrencyCode::usd());
        EXPECT_TRUE(entry.isBalanced(2));
        EXPECT_NO_THROW(post(entry));
        // Compares the arriving line with the leaving one directly, so a cent lost between them
        // cannot be hidden by the fee lines in the total.
        EXPECT_EQ(entry.lines[0].reportingAmount(2), -entry.lines[1].reportingAmount(2));
        EXPECT_EQ(entry.lines[1].rate, dec("2")) << "the money account keeps the rate typed";
        EXPECT_EQ(SimpleTransaction::fromEntry(entry, fixture.books), form);
    }
}

TEST_F(SimpleTransactionTest, ForeignCurrencyCategoryLinesAreRepairedNeverTheBankLine) {
    // Three splits of 10.00 EUR at 0.3 EUR per USD are 33.33 USD each, 99.99 in all, against a
    // bank line of 100.00: one category line's rate absorbs the cent.
    const SimpleTransaction form =
        money(TransactionKind::moneyOut, {{rent.id, dec("10.00")}, {office.id, dec("10.00")}, {fees.id, dec("10.00")}},
              std::nullopt, CurrencyCode::eur(), "0.3");
    // No reporting currency is passed here, so nothing is repaired and the entry stays one cent
    // out. The call below differs only in passing it.
    JournalEntry plain = form.entry(Uuid::random(), "1", EntryStatus::posted, EntrySource(), codes());
    EXPECT_FALSE(plain.isBalanced(2));
    const JournalEntry repaired =
        form.entry(Uuid::random(), "1", EntryStatus::posted, EntrySource(), codes(), CurrencyCode::usd());
    EXPECT_TRUE(repaired.isBalanced(2));
    // The bank line must keep the rate as typed, because the form has a single rate and reading
    // back has to return it. A category line can give way: 10.00 EUR at about 0.29994 instead of
    // 0.3 is worth 33.34 USD and closes the gap.
    EXPECT_EQ(repaired.lines.back().accountID, bank.id);
    EXPECT_EQ(repaired.lines.back().rate, dec("0.3"));
    EXPECT_NO_THROW(post(repaired));
    EXPECT_EQ(SimpleTransaction::fromEntry(repaired, fixture.books), form);
    // The same lines in the reporting currency, and transfers, are never repaired.
    SimpleTransaction foreignTransfer = transfer("10.00", savings.id);
    // Both sides hold the same amount in euros, so they convert alike and both rates must stay as
    // typed.
    foreignTransfer.currency = foreignTransfer.toCurrency = CurrencyCode::eur();
    foreignTransfer.rate = dec("0.3");
    const auto transferLines = foreignTransfer.lines(codes(), CurrencyCode::usd());
    EXPECT_EQ(transferLines[0].rate, dec("0.3"));
    EXPECT_EQ(transferLines[1].rate, dec("0.3"));
}

TEST_F(SimpleTransactionTest, BuiltEntriesReadBackToTheirForm) {
    SimpleTransaction withFee = transfer("100.00", savings.id);
    withFee.fee = dec("5.00");
    withFee.feeAccountID = fees.id;
    withFee.contactID = Uuid::random();
    // The amount and the fee are both 5.00, so the two bank credits look identical and the fee
    // cannot be recognised by its size.
    SimpleTransaction feeLikeAmount = transfer("5.00", savings.id);
    feeLikeAmount.fee = dec("5.00");
    feeLikeAmount.feeAccountID = fees.id;
    SimpleTransaction foreign(TransactionKind::transfer, day("2024-03-05"), "Abroad", std::nullopt, bank.id,
                              CurrencyCode::eur(), dec("0.9"), {}, std::nullopt, dec("90.00"), savings.id, dec("80.00"),
                              CurrencyCode("GBP"));
    const struct {
        const char* name;
        SimpleTransaction form;
    } cases[] = {
        {"money out with tax",
         money(TransactionKind::moneyOut, {{rent.id, dec("120.00")}, {office.id, dec("10.00")}}, vat20.id)},
        {"money in with tax", money(TransactionKind::moneyIn, {{sales.id, dec("120.00")}}, vat7.id)},
        {"money out without tax", money(TransactionKind::moneyOut, {{rent.id, dec("3.50")}, {office.id, dec("4")}})},
        {"money in with a zero-rated code", money(TransactionKind::moneyIn, {{sales.id, dec("8")}}, zeroRated.id)},
        {"transfer with a fee", withFee},
        {"transfer whose amount equals its fee", feeLikeAmount},
        {"transfer into another currency", foreign},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const JournalEntry entry =
            c.form.entry(Uuid::random(), "1", EntryStatus::draft, EntrySource::manual(), codes(), CurrencyCode::usd());
        const auto readBack = SimpleTransaction::fromEntry(entry, fixture.books);
        EXPECT_EQ(readBack, c.form);
        // An expectation does not end the test, so the result must be checked before it is
        // dereferenced. Forms that compare equal must also hash equal, or lookups in unordered
        // containers would fail.
        if (readBack) {
            EXPECT_EQ(std::hash<SimpleTransaction>{}(*readBack), std::hash<SimpleTransaction>{}(c.form));
        }
        EXPECT_NO_THROW(post(entry));
    }
}

TEST_F(SimpleTransactionTest, EmptyMemoTakesTheKindsDefault) {
    SimpleTransaction form = money(TransactionKind::moneyIn, {{sales.id, dec("1")}});
    form.memo = "";
    EXPECT_EQ(form.entry(Uuid::random(), "", EntryStatus::draft, EntrySource(), codes()).memo, "Money in");
    // Only the kind changes and the memo is still empty, so the default is chosen when the entry
    // is built and is not stored in the form.
    form.kind = TransactionKind::moneyOut;
    EXPECT_EQ(form.entry(Uuid::random(), "", EntryStatus::draft, EntrySource(), codes()).memo, "Money out");
    // Only an empty memo is replaced; a single space counts as text and is kept.
    form.memo = " ";
    EXPECT_EQ(form.entry(Uuid::random(), "", EntryStatus::draft, EntrySource(), codes()).memo, " ");
    EXPECT_EQ(transfer("1", savings.id).total(), dec("1"));
    // A kind without wording of its own shares the transfer's default.
    EXPECT_EQ(defaultMemo(TransactionKind::journal), "Transfer");
    EXPECT_EQ(enumFromName<TransactionKind>("moneyIn"), TransactionKind::moneyIn);
    // Names are matched with case, and an unknown one gives no value instead of a fallback kind.
    EXPECT_EQ(enumFromName<TransactionKind>("MoneyIn"), std::nullopt);
}

TEST_F(SimpleTransactionTest, EntriesWithoutSimpleShapeReadBackAsNone) {
    WorkspaceBooks& b = fixture;
    // Ten euros stand against ten dollars below, so that the lines of one entry differ in
    // currency.
    const Typed eur{bank, "0", "10", CurrencyCode::eur(), "0.9"};
    JournalEntry adjusted = b.post("2024-03-01", {{rent, "10", "0"}, {bank, "0", "10"}});
    // The change is made to a local copy of an otherwise plain entry, so the adjustment alone is
    // what rules it out.
    adjusted.lines[0].valueAdjustment = dec("10");
    JournalEntry twoCodes = b.post("2024-03-01", {{rent, "10", "0"}, {office, "10", "0"}, {bank, "0", "20"}});
    twoCodes.lines[0].taxCodeID = zeroRated.id;
    twoCodes.lines[1].taxCodeID = noAccount.id;
    // Each entry strays from a simple shape in its own way. In order: a value adjustment, a line
    // of zero, two currencies, two tax codes, a fee pair beside a category, a transfer credited in
    // two halves, a fee without its bank credit, and no bank account at all. Some do not balance,
    // so reading back cannot rely on balanced lines.
    const JournalEntry cases[] = {
        adjusted,
        b.post("2024-03-01", {{rent, "10", "0"}, {office, "0", "0"}, {bank, "0", "10"}}),
        b.post("2024-03-01", {{rent, "10", "0"}, eur}),
        twoCodes,
        b.post("2024-03-01", {{rent, "10", "0"}, {bank, "0", "10"}, {fees, "1", "0"}, {bank, "0", "1"}}),
        b.post("2024-03-01", {{savings, "10", "0"}, {bank, "0", "5"}, {bank, "0", "5"}}),
        b.post("2024-03-01", {{savings, "10", "0"}, {bank, "0", "10"}, {fees, "1", "0"}}),
        b.post("2024-03-01", {{rent, "10", "0"}, {sales, "0", "10"}}),
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(SimpleTransaction::fromEntry(cases[i], b.books), std::nullopt);
    }
}

TEST_F(SimpleTransactionTest, ShapesReadBackAsTheirSimplestForm) {
    WorkspaceBooks& b = fixture;
    const auto toSavings =
        SimpleTransaction::fromEntry(b.post("2024-03-01", {{savings, "10", "0"}, {bank, "0", "10"}}), b.books);
    ASSERT_TRUE(toSavings);
    EXPECT_EQ(toSavings->kind, TransactionKind::transfer);
    EXPECT_EQ(toSavings->toAccountID, savings.id);
    EXPECT_EQ(toSavings->amount, dec("10"));

    // The amounts and the bank line match the transfer above; only the other account differs.
    // Savings was set up with the same flag as the bank and rent was not, which makes this money
    // out with one split.
    const auto toRent =
        SimpleTransaction::fromEntry(b.post("2024-03-01", {{rent, "10", "0"}, {bank, "0", "10"}}), b.books);
    ASSERT_TRUE(toRent);
    EXPECT_EQ(toRent->kind, TransactionKind::moneyOut);
    EXPECT_EQ(toRent->splits, (std::vector<CategorySplit>{{rent.id, dec("10")}}));

    // A lone debit to the bank still reads as money in, without splits. Reading is thus more
    // lenient than building, which refuses a form that has no category.
    const auto single = SimpleTransaction::fromEntry(b.post("2024-03-01", {{bank, "4", "0"}}), b.books);
    ASSERT_TRUE(single);
    EXPECT_EQ(single->kind, TransactionKind::moneyIn);
    EXPECT_TRUE(single->splits.empty());
}

} // namespace
} // namespace kelvo

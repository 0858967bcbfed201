/*
 * Checks the upkeep of holdings around their trades: cleaning names, assigning accounts, keeping
 * prices, renaming, deleting, and keeping ordinary entries off the accounts that holdings manage.
 * Tests change the fixture's books and then look the holding up again, because a copy taken
 * earlier does not follow later changes. Where an action must be refused, refusal hands back the
 * error so that its case or message can be compared.
 */
#include <gtest/gtest.h>

#include "core/books/EntryEditing.h"
#include "core/books/InvestmentError.h"
#include "core/investments/HoldingFacts.h"
#include "core/investments/InvestmentAccounts.h"
#include "core/investments/InvestmentOrdering.h"
#include "support/InvestmentBooks.h"

namespace kelvo {
namespace {

using test::day;
using test::dec;
using test::refusal;

class HoldingsTest : public ::testing::Test, public test::InvestmentBooks {
protected:
    // Returns the holding as the books store it, not as it was passed in, so tests see the names
    // after save has cleaned them.
    Holding named(const char* name, const char* heldAt, std::optional<std::string> group = std::nullopt) {
        Holding h;
        h.id = Uuid::random();
        h.name = name;
        h.heldAt = heldAt;
        h.group = std::move(group);
        h.currency = books.reporting;
        save(books, h);
        // The qualified name is needed because the fixture's own holding helper hides the lookup
        // function in the namespace.
        return *kelvo::holding(books, h.id);
    }
};

TEST_F(HoldingsTest, SavingCleansNamesAndReusesTheSpellingsInUse) {
    const Holding first = named("Acme", "Zürich Bank", "Core");
    // Matching ignores case, accents and extra spaces, so this finds "Zürich Bank" and takes over
    // that spelling. A blank group becomes no group at all, whereas a blank heldAt, as for Gamma
    // below, becomes an empty string.
    const Holding second = named("  Beta \t", "  zurich   BANK ", "   ");
    EXPECT_EQ(second.name, "Beta");
    EXPECT_EQ(second.heldAt, "Zürich Bank");
    EXPECT_EQ(second.group, std::nullopt);
    EXPECT_EQ(named("Gamma", "   ").heldAt, "");
    Holding renamed = first;
    renamed.heldAt = "ZURICH bank"; // Beta carries it in its stored spelling
    save(books, renamed);
    EXPECT_EQ(kelvo::holding(books, first.id)->heldAt, "Zürich Bank");
    EXPECT_EQ(books.holdings[0].id, first.id); // replaced in place
}

TEST_F(HoldingsTest, AHoldingWithoutAnAccountGetsItsTypesAccount) {
    // This account occupies the code 1610 but is not reused, so the holding gets a new account at
    // the next code, 1611.
    account("1610", "Old stocks", AccountType::asset, false, std::nullopt, true);
    // The new account joins this group in the spelling the books already use, capitals included.
    account("1500", "Cash box", AccountType::asset, false, std::string("INVESTMENTS"));
    const Holding stock = holding("Acme");
    const Account made = accountCoded("1611");
    EXPECT_EQ(stock.accountID, made.id);
    EXPECT_EQ(made.name, "Stocks & ETFs");
    EXPECT_EQ(made.group, "INVESTMENTS");
    std::vector<std::string> codes;
    for (const Account& a : books.accounts) codes.push_back(a.code);
    // Accounts stand in code order, not in order of creation: 1500 was added after 1610 but comes
    // before it.
    EXPECT_EQ(codes, (std::vector<std::string>{"1000", "1500", "1610", "1611"}));
}

TEST_F(HoldingsTest, FreeCodesCountUpFromThePreferredOne) {
    account("1690", "A", AccountType::asset);
    account("1691", "B", AccountType::asset, false, std::nullopt, true);
    // Both 1690 and 1691 are taken, so counting up ends at 1692. Text that is not a number gives
    // the same code here, and "+42" is read as the number 42, which is free.
    EXPECT_EQ(freeCode(books, "1690"), "1692");
    EXPECT_EQ(freeCode(books, "x"), "1692");
    EXPECT_EQ(freeCode(books, "+42"), "42");
}

TEST_F(HoldingsTest, PricesOnePerDayInDateOrder) {
    const Holding stock = holding("Acme");
    setPrice(books, dec("12"), stock.id, day("2025-03-05"));
    setPrice(books, dec("10"), stock.id, day("2025-03-01"));
    // A second price for a day replaces the first along with its source, so four calls leave three
    // prices. They are set out of date order and stored sorted.
    setPrice(books, dec("11"), stock.id, day("2025-03-05"), "broker");
    setPrice(books, dec("0"), stock.id, day("2025-03-07"));
    const Holding& h = *kelvo::holding(books, stock.id);
    ASSERT_EQ(h.prices.size(), 3u);
    EXPECT_EQ(h.prices[1], (PricePoint{day("2025-03-05"), dec("11"), "broker"}));
    // A day without a price uses the latest one before it, here that of March 1. Before the first
    // price there is nothing to fall back on, so the result is null.
    EXPECT_EQ(priceOn(h, day("2025-03-04"))->price, dec("10"));
    EXPECT_EQ(priceOn(h, day("2025-02-28")), nullptr);
    EXPECT_EQ(latestPrice(h)->date, day("2025-03-07"));
    // A negative price is refused, while the zero set above is accepted and even counts as the
    // latest price.
    EXPECT_EQ(
        refusal<InvestmentError>(books, [&] { setPrice(books, dec("-1"), stock.id, day("2025-03-08")); }).errorCase(),
        InvestmentError::Case::noAmount);
    EXPECT_EQ(refusal<InvestmentError>(books, [&] { setPrice(books, dec("1"), Uuid::random(), day("2025-03-08")); })
                  .errorCase(),
              InvestmentError::Case::unknownHolding);
}

TEST_F(HoldingsTest, AHoldingWithTradesCannotBeDeleted) {
    const Holding stock = holding("Acme");
    put(TradeKind::buy, stock, "2025-01-02", "1", "1");
    EXPECT_STREQ(refusal<InvestmentError>(books, [&] { deleteHolding(books, stock.id); }).what(),
                 "Acme has trades, so it can be archived but not deleted.");
    const Holding idle = holding("Idle");
    deleteHolding(books, idle.id);
    // Deleting a holding that is already gone does nothing and raises no error.
    deleteHolding(books, idle.id);
    EXPECT_EQ(books.holdings.size(), 1u);
}

TEST_F(HoldingsTest, RenamingMergesIntoANameInUseAndRemovingTakesTheExactSpelling) {
    const Holding a = named("A", "IBKR");
    const Holding b = named("B", "Saxo");
    const Holding c = named("C", "ibkr ");
    EXPECT_EQ(c.heldAt, "IBKR");
    // The new name matches "Saxo" apart from case, so the holdings at IBKR join it under its
    // stored spelling.
    renameHoldingName(books, "IBKR", "saxo", HoldingNameKind::heldAt);
    EXPECT_EQ(kelvo::holding(books, a.id)->heldAt, "Saxo");
    // Here the match is the name being renamed itself, so the new capitals are kept. A blank new
    // name, as in the next call, changes nothing.
    renameHoldingName(books, "Saxo", "SAXO", HoldingNameKind::heldAt);
    EXPECT_EQ(kelvo::holding(books, b.id)->heldAt, "SAXO");
    renameHoldingName(books, "SAXO", "  ", HoldingNameKind::heldAt);
    EXPECT_EQ(kelvo::holding(books, b.id)->heldAt, "SAXO");

    Holding lower = *kelvo::holding(books, c.id);
    lower.id = Uuid::random();
    lower.heldAt = "saxo";
    // Appending directly goes around save, which would have respelled the name as "SAXO".
    books.holdings.append(lower); // a spelling only a hand-edited file holds
    removeHoldingName(books, "SAXO", HoldingNameKind::heldAt);
    EXPECT_EQ(kelvo::holding(books, a.id)->heldAt, "");
    EXPECT_EQ(kelvo::holding(books, lower.id)->heldAt, "saxo");
    // The three holdings spelled "SAXO" now have an empty name, which is not counted, so just the
    // lowercase one is left.
    EXPECT_EQ(holdingNameCounts(books.holdings.toVector(), HoldingNameKind::heldAt),
              (std::map<std::string, std::int64_t>{{"saxo", 1}}));
}

TEST_F(HoldingsTest, OrdinaryEntriesStayOffTheHoldingsAccounts) {
    const Account sales = account("4000", "Sales", AccountType::income);
    JournalEntry ordinary = post("2025-01-05", {{bank, "1", "0"}, {sales, "0", "1"}});
    // Clears the posted entry so that the same one can go in again through record.
    books.entries.clear();
    record(books, ordinary); // books without holdings
    const Holding stock = holding("Acme");
    const Account managed = accountCoded("1610");
    JournalEntry onHolding = test::makeEntry("2025-01-06", {test::line(managed, "5", "0"), test::line(bank, "0", "5")},
                                             "9", "By hand", EntryStatus::posted);
    EXPECT_STREQ(refusal<InvestmentError>(books, [&] { record(books, onHolding); }).what(),
                 "1610 \u00B7 Stocks & ETFs follows your holdings. Record a trade on Investments instead of posting to "
                 "it.");
    // The refusal concerns posted entries; as a draft, the same lines are accepted.
    onHolding.status = EntryStatus::draft;
    record(books, onHolding);
    const InvestmentTrade buy = put(TradeKind::buy, stock, "2025-01-07", "1", "1"); // the engine's own entry
    EXPECT_TRUE(stored(buy.id).entryID.has_value());
}

} // namespace
} // namespace kelvo

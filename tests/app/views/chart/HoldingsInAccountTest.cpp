/*
 * Checks the block that lists an investment account's holdings at book value and compares their
 * total with the account's ledger balance. Books sets up trades that reach the ledger too, so the
 * list and the balance come by separate paths and can be held against each other; a test can also
 * pass its own balance to force a difference. The last test runs a store and follows the jump from
 * the chart of accounts to the investments screen.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/store/AppStoreCore.h"
#include "app/store/ScreenHandOver.h"
#include "app/store/state/InvestmentsState.h"
#include "app/views/chart/HoldingsInAccount.h"
#include "app/views/chart/model/HoldingsInAccountModel.h"
#include "core/investments/Holdings.h"
#include "core/ledger/Ledger.h"
#include "core/money/Format.h"
#include "core/preferences/Preferences.h"
#include "support/InvestmentBooks.h"
#include "support/TempFolder.h"

namespace kelvo::holdings_in_account_test {
namespace {

using namespace test;
using Model = HoldingsInAccountModel::Block;

// Stocks books to 1610, funds to 1620: two holdings in the stocks account, bought in March.
struct Books : InvestmentBooks {
    // Book values are 10 × 150 = 1500 and 2.5 × 400 = 1000, so the account stands at 2500 once
    // both trades are in.
    Books() {
        apple = holding("Apple", InvestmentType::stocks, std::nullopt, std::string("AAPL"));
        vanguard = holding("Vanguard");
        put(TradeKind::buy, apple, "2026-03-02", "10", "150");
        put(TradeKind::buy, vanguard, "2026-03-05", "2.5", "400");
        stocks = accountCoded("1610");
    }
    [[nodiscard]] Decimal balance(const char* on) const { return ledgerOf(books).balance(stocks, day(on)); }
    // Without a balance it takes the ledger's for the same day, which is how the matching cases
    // arise. `this->` is needed because the parameter hides the method of the same name.
    [[nodiscard]] Model block(const char* on, std::optional<Decimal> balance = std::nullopt) const {
        return HoldingsInAccountModel::block(books, stocks, day(on), balance.value_or(this->balance(on)));
    }
    Holding apple, vanguard;
    Account stocks;
};

TEST(HoldingsInAccountTest, ListsTheAccountsHoldingsAtBookValueAndAgreesWithTheLedger) {
    const Books b;
    EXPECT_TRUE(HoldingsInAccountModel::shows(b.books, b.stocks));
    EXPECT_FALSE(HoldingsInAccountModel::shows(b.books, b.bank));
    const Model block = b.block("2026-06-30");
    ASSERT_EQ(block.rows.size(), 2U);
    EXPECT_EQ(block.rows[0].name, QStringLiteral("Apple · AAPL"));
    EXPECT_EQ(block.rows[0].quantity, QStringLiteral("10 shares"));
    EXPECT_EQ(block.rows[0].bookValue, QString::fromStdString(Format::money(dec("1500"), CurrencyCode::usd())));
    EXPECT_EQ(block.rows[1].name, QStringLiteral("Vanguard"));
    EXPECT_EQ(block.rows[1].quantity, QStringLiteral("2.50 shares"));
    EXPECT_EQ(block.total, dec("2500"));
    EXPECT_EQ(block.balance, dec("2500"));
    EXPECT_TRUE(block.matches);
    EXPECT_EQ(block.status, QStringLiteral("Matches the account balance"));
    EXPECT_EQ(block.symbol, QStringLiteral("checkmark.circle"));
    EXPECT_EQ(block.tone, ColorRole::positive);
}

TEST(HoldingsInAccountTest, ADifferenceIsTheBalanceLessTheHoldingsWithItsSign) {
    const Books b;
    struct Case {
        const char* balance;
        const char* difference;
    };
    // The listed holdings total 2500, so 2510 − 2500 = 10 and 2490 − 2500 = -10; swapping the
    // operands would turn both signs.
    for (const Case& c : {Case{"2510", "10"}, Case{"2490", "-10"}}) {
        SCOPED_TRACE(c.balance);
        const Model block = b.block("2026-06-30", dec(c.balance));
        EXPECT_FALSE(block.matches);
        EXPECT_EQ(block.status, QString::fromStdString("Differs from the account balance by " +
                                                       Format::money(dec(c.difference), CurrencyCode::usd())));
        EXPECT_EQ(block.symbol, QStringLiteral("exclamationmark.triangle"));
        EXPECT_EQ(block.tone, ColorRole::warning);
    }
    // Exact equality: a cent is a difference.
    EXPECT_FALSE(b.block("2026-06-30", dec("2500.01")).matches);
}

TEST(HoldingsInAccountTest, LeavesOutArchivedSoldOutAndOtherAccountsHoldings) {
    Books b;
    // Four bought and four sold leave a quantity of zero by June. The sale removes the cost of 40,
    // not the proceeds of 48, so nothing of it remains in the balance checked below.
    const Holding sold = b.holding("Sold out");
    b.put(TradeKind::buy, sold, "2026-03-01", "4", "10");
    b.put(TradeKind::sell, sold, "2026-04-01", "4", "12");
    const Holding fund = b.holding("Index fund", InvestmentType::funds);
    b.put(TradeKind::buy, fund, "2026-03-01", "1", "100");
    // Guards the setup: the fund can show that other accounts' holdings are left out only if it
    // books elsewhere.
    ASSERT_NE(fund.accountID, b.stocks.id);
    Holding archived = b.holding("Archived");
    b.put(TradeKind::buy, archived, "2026-03-01", "1", "70");
    // Reads the record back from the books after the trade, so that the replacement changes the
    // archived flag and nothing else.
    archived = *holding(b.books, archived.id);
    archived.isArchived = true;
    for (std::size_t i = 0; i < b.books.holdings.size(); ++i)
        if (b.books.holdings[i].id == archived.id) b.books.holdings.replace(i, archived);

    const Model block = b.block("2026-06-30");
    ASSERT_EQ(block.rows.size(), 2U);
    EXPECT_EQ(block.rows[0].holdingID, b.apple.id);
    EXPECT_EQ(block.rows[1].holdingID, b.vanguard.id);
    EXPECT_EQ(block.total, dec("2500"));
    // The archived holding's 70 stays in the ledger: the block says so.
    EXPECT_EQ(block.balance, dec("2570"));
    EXPECT_FALSE(block.matches);
    // Before the sale the sold-out holding was still held.
    EXPECT_EQ(b.block("2026-03-15").rows.size(), 3U);
}

TEST(HoldingsInAccountTest, BeforeTheFirstPurchaseTheListIsEmptyAndABalanceShowsAsADifference) {
    const Books b;
    const Model empty = b.block("2026-01-31");
    EXPECT_TRUE(empty.rows.empty());
    // Nothing held and nothing booked are both zero, which counts as a match rather than as a
    // missing value.
    EXPECT_EQ(empty.total, Decimal());
    EXPECT_TRUE(empty.matches);
    const Model left = b.block("2026-01-31", dec("25"));
    EXPECT_FALSE(left.matches);
    EXPECT_EQ(left.status, QString::fromStdString("Differs from the account balance by " +
                                                  Format::money(dec("25"), CurrencyCode::usd())));
}

TEST(HoldingsInAccountTest, OpenOnInvestmentsFiltersToTheAccountOverAnEarlierChoice) {
    const Books b;
    TempFolder folder;
    // The options keep a pointer to this, so it is declared before the store and outlives it; the
    // folder, declared earlier still, goes last.
    Preferences preferences(folder.path() / "preferences.json");
    AppStoreOptions options;
    options.preferences = &preferences;
    options.snapshotRun = true;
    AppStore store(b.books, std::nullopt, std::move(options));
    store.setScreen(Screen::investments);
    // Sets up what the jump has to override: a filter on the bank account and a focused record,
    // set on both screens.
    store.editState<InvestmentsState>([&](InvestmentsState& state) { state.investmentsAccountID = b.bank.id; });
    store.setFocusRecordID(b.apple.id);
    store.setScreen(Screen::chartOfAccounts);
    store.setFocusRecordID(b.apple.id);

    // One call has to switch the screen, replace the filter and drop the focus; a leftover focus
    // would still point at Apple.
    ScreenHandOver::showInvestments(store, b.stocks.id);
    EXPECT_EQ(store.screen(), Screen::investments);
    EXPECT_EQ(store.state<InvestmentsState>().investmentsAccountID, std::optional<Uuid>(b.stocks.id));
    EXPECT_FALSE(store.focusRecordID().has_value());
}

} // namespace
} // namespace kelvo::holdings_in_account_test

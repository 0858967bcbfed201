/*
 * Checks the banking page from its layout and group totals down to single account rows, the offer
 * made when no account is marked as a bank yet, and the list of foreign movements. A test fills a
 * WorkspaceBooks, wraps it in BankingBooks for the fixed date, and compares the rows or headers
 * built from that. The group headers take the lists that BankingPage::accounts() has sorted, so
 * that call comes first. Where a rate or date changes halfway, a new BankingBooks is made before
 * the next check.
 */
#include <gtest/gtest.h>

#include "app/views/banking/model/AccountRows.h"
#include "app/views/banking/model/BankingEmpty.h"
#include "app/views/banking/model/BankPanelModel.h"
#include "app/views/banking/model/BankingPage.h"
#include "app/views/banking/model/ForeignActivity.h"
#include "support/WorkspaceBooks.h"

namespace kelvo::banking_page_test {
namespace {

using namespace test;

// Later than the entries and rates used here, so a rate that has been set applies.
const LocalDate today(2026, 12, 31);

// Sets the currencies on a copy and stores it in the books under the same id. It searches by id,
// so the account needn't be the last one added. Use the returned account afterwards: the one
// passed in by the caller keeps its old currencies. If the id isn't found, the books stay as they
// were.
Account withCurrencies(WorkspaceBooks& b, Account account, std::vector<CurrencyCode> currencies) {
    account.currencies = std::move(currencies);
    for (std::size_t i = 0; i < b.books.accounts.size(); ++i) {
        if (b.books.accounts[i].id == account.id) b.books.accounts.replace(i, account);
    }
    return account;
}

TEST(BankingPageTest, ListsMoneyAccountsByCodeAsTextBanksBeforeCards) {
    WorkspaceBooks b;
    const Account card = b.account("2200", "Card", AccountType::liability, true);
    // Codes are compared as text, so "200" comes after "1010" and "1100", although it is the
    // smallest number.
    const Account late = b.account("200", "Petty", AccountType::asset, true);
    const Account first = b.account("1010", "Checking", AccountType::asset, true);
    const Account second = b.account("1100", "Savings", AccountType::asset, true);
    // Neither this archived account nor the income account below may appear in the lists.
    b.account("1050", "Old", AccountType::asset, true, std::nullopt, true);
    b.account("4000", "Sales", AccountType::income);
    const BankingPage::Accounts listed = BankingPage::accounts(b.books);
    ASSERT_EQ(listed.banks.size(), 3u);
    EXPECT_EQ(listed.banks[0]->id, first.id);
    EXPECT_EQ(listed.banks[1]->id, second.id);
    EXPECT_EQ(listed.banks[2]->id, late.id);
    ASSERT_EQ(listed.cards.size(), 1u);
    // The order runs through the banks and then the cards, as on the page.
    EXPECT_EQ(listed.order, (std::vector<Uuid>{first.id, second.id, late.id, card.id}));
    EXPECT_FALSE(listed.empty());
    EXPECT_EQ(listed.find(card.id), listed.cards[0]);
}

// The cases sit on either side of each switching point. With a selection, a page of 960 or more
// gives up 400 of its width: 960 leaves 560 and 1100 leaves 700. Below 960 the first flag is set
// and the full width is kept. The last number is 4 when the resulting width is at least 700, and 2
// below that. The other two flags follow the full page width, not what is left: one turns on at
// 700, the other at 780.
TEST(BankingPageTest, WidthsSwitchAtTheirFixedPoints) {
    struct Case {
        double width;
        bool selected;
        BankingPage::Widths widths;
    };
    for (const Case& c : {
             Case{959, true, {true, 959, true, true, 4}},
             Case{960, true, {false, 560, true, true, 2}},
             Case{800, false, {false, 800, true, true, 4}},
             Case{1099, true, {false, 699, true, true, 2}},
             Case{1100, true, {false, 700, true, true, 4}},
             Case{699, false, {false, 699, false, false, 2}},
             Case{700, false, {false, 700, true, false, 4}},
             Case{779, false, {false, 779, true, false, 4}},
             Case{780, false, {false, 780, true, true, 4}},
         }) {
        EXPECT_EQ(BankingPage::widths(c.width, c.selected), c.widths) << c.width << " " << c.selected;
    }
    // The second figure grows by the same 400 that a selection takes from the page, from 560 to
    // 960.
    EXPECT_EQ(BankingPage::room(false), (PageRoom{560, 560}));
    EXPECT_EQ(BankingPage::room(true), (PageRoom{560, 960}));
}

// The books are kept in euros here, so dollars are the foreign currency.
TEST(BankingPageTest, BankGroupAddsUnconvertedAmountsAfterItsTotalInTheWarningColour) {
    WorkspaceBooks b(CurrencyCode::eur());
    Account bank = b.account("1010", "Bank", AccountType::asset, true);
    bank = withCurrencies(b, bank, {CurrencyCode::eur(), CurrencyCode::usd()});
    const Account equity = b.account("3000", "Capital", AccountType::equity);
    b.post("2026-01-01", {{bank, "1234", "0"}, {equity, "0", "1234"}});
    // The rate of 1 belongs to this entry and isn't used for the total. With no rate in the books,
    // the $500.00 is added as text behind the euro sum, and the warning colour marks the total as
    // incomplete.
    b.post("2026-01-02", {{bank, "500", "0", CurrencyCode::usd(), "1"}, {equity, "0", "500"}});
    const BankingPage::Accounts listed = BankingPage::accounts(b.books);
    BankingPage::GroupHeader header = BankingPage::bankGroup(BankingBooks(b.books, today), listed.banks);
    EXPECT_EQ(header.total, QString::fromUtf8("€1,234.00 + $500.00"));
    EXPECT_EQ(header.totalColor, ColorRole::warning);
    // Counts accounts, not currencies.
    EXPECT_EQ(header.count, 1);
    // Dollars for one euro: 500 / 1.25 = €400, and 1,234 + 400 gives €1,634.00. With nothing left
    // unconverted, the colour goes back to normal.
    b.books.rates.set(ExchangeRate{CurrencyCode::usd(), day("2026-01-01"), dec("1.25")});
    header = BankingPage::bankGroup(BankingBooks(b.books, today), listed.banks);
    EXPECT_EQ(header.total, QString::fromUtf8("€1,634.00"));
    EXPECT_EQ(header.totalColor, ColorRole::textTertiary);
}

TEST(BankingPageTest, CardGroupReadsOwedOrInCreditNeverAMinus) {
    struct Case {
        const char* charged;
        const char* paid;
        const char* text;
        ColorRole color;
    };
    // Owed, in credit and zero. A balance of exactly zero reads as owed in the neutral colour, so
    // only a real credit turns positive.
    for (const Case& c : {Case{"25", "0", "$25.00 owed", ColorRole::textTertiary},
                          Case{"0", "25", "$25.00 in credit", ColorRole::positive},
                          Case{"0", "0", "$0.00 owed", ColorRole::textTertiary}}) {
        WorkspaceBooks b;
        Account card = withCurrencies(b, b.account("2200", "Card", AccountType::liability, true), {CurrencyCode::usd()});
        const Account costs = b.account("6000", "Costs", AccountType::expense);
        // A charge credits the card and a payment debits it. Both entries are posted in each case,
        // if need be with amounts of zero.
        b.post("2026-01-01", {{costs, c.charged, "0"}, {card, "0", c.charged}});
        b.post("2026-01-02", {{card, c.paid, "0"}, {costs, "0", c.paid}});
        const BankingPage::Accounts listed = BankingPage::accounts(b.books);
        const BankingPage::GroupHeader header = BankingPage::cardGroup(BankingBooks(b.books, today), listed.cards);
        EXPECT_EQ(header.total, QString::fromUtf8(c.text));
        EXPECT_EQ(header.totalColor, c.color);
    }
}

// Without a selected account the general entry sheet opens, whatever kind was asked for. With one,
// a journal becomes money out, while a transfer keeps its kind. The account's id travels with the
// sheet.
TEST(BankingPageTest, NewTransactionOpensTheEditorForTheSelectedAccount) {
    const Uuid id = Uuid::random();
    EXPECT_TRUE(std::holds_alternative<sheets::Entry>(BankingPage::newTransaction(std::nullopt, TransactionKind::transfer)));
    const EditorSheet journal = BankingPage::newTransaction(id, TransactionKind::journal);
    ASSERT_TRUE(std::holds_alternative<sheets::NewEntry>(journal));
    EXPECT_EQ(std::get<sheets::NewEntry>(journal).kind, TransactionKind::moneyOut);
    EXPECT_EQ(std::get<sheets::NewEntry>(journal).bankID, id);
    EXPECT_EQ(std::get<sheets::NewEntry>(BankingPage::newTransaction(id, TransactionKind::transfer)).kind,
              TransactionKind::transfer);
}

// The only currency is a foreign one, so the row itself must carry the warning. Nothing can be
// converted, which makes the amount $0.00, and the €40.00 moves to the caption so that it isn't
// lost from view.
TEST(AccountRowsTest, AnAccountWithOneHoldingHasNoSubRowsAndFlagsAMissingRate) {
    WorkspaceBooks b;
    Account wallet = withCurrencies(b, b.account("1020", "Wallet", AccountType::asset, true), {CurrencyCode::eur()});
    const Account equity = b.account("3000", "Capital", AccountType::equity);
    b.post("2026-03-04", {{wallet, "40", "0", CurrencyCode::eur(), "1"}, {equity, "0", "40"}});
    const AccountRows::Row row = AccountRows::row(BankingBooks(b.books, today), wallet, std::nullopt);
    EXPECT_TRUE(row.subRows.empty());
    ASSERT_EQ(row.badges.size(), 1u);
    EXPECT_EQ(row.badges[0].text, QStringLiteral("No EUR rate"));
    EXPECT_EQ(row.badges[0].foreground, ColorRole::warning);
    EXPECT_EQ(row.amount, QStringLiteral("$0.00"));
    EXPECT_EQ(row.caption, QString::fromUtf8("+ €40.00 not converted"));
    EXPECT_EQ(row.facts, QString::fromUtf8("1020 · Bank · EUR · last entry Mar 4"));
    EXPECT_FALSE(row.selected);
}

// An account made with no currency is in the reporting currency: the list names that code and
// counts its balance.
TEST(AccountRowsTest, AnAccountWithoutCurrenciesIsInTheReportingCurrency) {
    WorkspaceBooks b;
    // The empty list is set on purpose, so that the test doesn't depend on what the helper gives a
    // new account.
    const Account wallet = withCurrencies(b, b.account("1020", "Wallet", AccountType::asset, true), {});
    const Account equity = b.account("3000", "Capital", AccountType::equity);
    b.post("2026-03-04", {{wallet, "40", "0"}, {equity, "0", "40"}});
    const BankingBooks figures(b.books, today);
    EXPECT_EQ(figures.holdings(wallet),
              (std::vector<BankHolding>{{CurrencyCode::usd(), dec("40"), dec("40"), std::nullopt}}));
    const AccountRows::Row row = AccountRows::row(figures, wallet, std::nullopt);
    EXPECT_EQ(row.amount, QStringLiteral("$40.00"));
    EXPECT_EQ(row.facts, QString::fromUtf8("1020 · Bank · USD · last entry Mar 4"));
    // The panel must name the same currency as the list does.
    EXPECT_TRUE(BankPanelModel::titleBlock(figures, wallet).status.text.contains(QStringLiteral("USD")));
}

TEST(AccountRowsTest, SubRowsShowEachHoldingAndOnlyAMissingRateOpensTheSettings) {
    WorkspaceBooks b(CurrencyCode::eur());
    Account wallet =
        withCurrencies(b, b.account("1020", "Wallet", AccountType::asset, true), {CurrencyCode::eur(), CurrencyCode::usd()});
    const Account equity = b.account("3000", "Capital", AccountType::equity);
    // Only dollars are moved. The euro sub-row still appears with nothing on it, because sub-rows
    // follow the currencies of the account.
    b.post("2026-01-01", {{wallet, "100", "0", CurrencyCode::usd(), "1"}, {equity, "0", "100"}});
    const AccountRows::Row row = AccountRows::row(BankingBooks(b.books, today), wallet, wallet.id);
    EXPECT_TRUE(row.selected);
    ASSERT_EQ(row.subRows.size(), 2u);
    EXPECT_EQ(row.subRows[0].label, QStringLiteral("EUR balance"));
    EXPECT_FALSE(row.subRows[0].native);
    // Euros are the reporting currency here, so they need no rate and the row has no reason to
    // lead to the rate settings.
    EXPECT_EQ(row.subRows[0].note, AccountRows::SubRow::Note::none);
    EXPECT_FALSE(row.subRows[0].opensRates);
    EXPECT_EQ(row.subRows[1].note, AccountRows::SubRow::Note::noRate);
    EXPECT_EQ(row.subRows[1].amount, QStringLiteral("not converted"));
    EXPECT_TRUE(row.subRows[1].opensRates);
    b.books.rates.set(ExchangeRate{CurrencyCode::usd(), day("2026-01-01"), dec("1.25")});
    // Kept as a value, because the row it is taken from is a temporary that ends with this
    // statement. $100 at 1.25 dollars for a euro comes to €80.00.
    const AccountRows::SubRow rated = AccountRows::row(BankingBooks(b.books, today), wallet, std::nullopt).subRows[1];
    EXPECT_EQ(rated.note, AccountRows::SubRow::Note::rate);
    EXPECT_EQ(rated.amount, QString::fromUtf8("€80.00"));
    EXPECT_FALSE(rated.opensRates);
    EXPECT_EQ(rated.rateText, QString::fromUtf8("$1.2500 = €1"));
}

TEST(AccountRowsTest, CardsOverdraftsAndUnusedAccountsHaveTheirCaptions) {
    WorkspaceBooks b;
    const Account card = withCurrencies(b, b.account("2200", "Card", AccountType::liability, true), {CurrencyCode::usd()});
    const Account bank = withCurrencies(b, b.account("1010", "Bank", AccountType::asset, true), {CurrencyCode::usd()});
    const Account idle = withCurrencies(b, b.account("1030", "Idle", AccountType::asset, true), {CurrencyCode::usd()});
    const Account costs = b.account("6000", "Costs", AccountType::expense);
    b.post("2026-01-01", {{costs, "25", "0"}, {card, "0", "25"}});
    b.post("2026-01-02", {{costs, "50", "0"}, {bank, "0", "50"}});
    // Neither a draft nor a void entry counts as use in the list, so this account still reads as
    // never used and shows no last entry.
    b.post("2026-01-03", {{costs, "1", "0"}, {idle, "0", "1"}}, EntryStatus::draft);
    b.post("2026-01-04", {{costs, "1", "0"}, {idle, "0", "1"}}, EntryStatus::void_);
    const BankingBooks figures(b.books, today);
    const AccountRows::Row owed = AccountRows::row(figures, card, std::nullopt);
    EXPECT_EQ(owed.amount, QStringLiteral("$25.00"));
    EXPECT_EQ(owed.caption, QStringLiteral("owed"));
    EXPECT_EQ(owed.captionColor, ColorRole::warning);
    const AccountRows::Row overdrawn = AccountRows::row(figures, bank, std::nullopt);
    // An overdraft shows a real minus sign (−), not a hyphen, and gets no caption. A card with the
    // same kind of balance would show no sign and the word "owed".
    EXPECT_EQ(overdrawn.amount, QString::fromUtf8("−$50.00"));
    EXPECT_FALSE(overdrawn.caption);
    const AccountRows::Row unused = AccountRows::row(figures, idle, std::nullopt);
    ASSERT_EQ(unused.badges.size(), 1u);
    EXPECT_EQ(unused.badges[0].text, QStringLiteral("Never used"));
    EXPECT_TRUE(unused.facts.endsWith(QStringLiteral("no entry yet")));
}

// An asset account is offered when its name or group suggests money, in upper or lower case. "Old
// BANK account" gets in by its name, since its group is Other. The archived account, the one
// already marked, the loan as a liability and the receivables without such a word stay out.
TEST(BankingEmptyTest, OffersAssetAccountsThatLookLikeMoneyWithTheirEntries) {
    WorkspaceBooks b;
    const Account cash = b.account("11", "Cash", AccountType::asset, false, std::string("Cash and bank"));
    const Account bankish = b.account("102", "Old BANK account", AccountType::asset, false, std::string("Other"));
    b.account("103", "Bank (archived)", AccountType::asset, false, std::nullopt, true);
    b.account("104", "Bank marked", AccountType::asset, true);
    b.account("2100", "Bank loan", AccountType::liability);
    b.account("105", "Receivables", AccountType::asset);
    const Account sales = b.account("4000", "Sales", AccountType::income);
    b.post("2026-01-01", {{cash, "1", "0"}, {sales, "0", "1"}});
    // The void entry isn't counted, so the detail for Cash below says "1 entry".
    b.post("2026-01-02", {{cash, "1", "0"}, {sales, "0", "1"}}, EntryStatus::void_);
    const std::vector<BankingEmpty::Candidate> offered = BankingEmpty::candidates(BankingBooks(b.books, today));
    ASSERT_EQ(offered.size(), 2u);
    // Codes compare as text: 102 before 11.
    EXPECT_EQ(offered[0].id, bankish.id);
    EXPECT_EQ(offered[0].detail, QString::fromUtf8("Asset · Other · 0 entries"));
    EXPECT_EQ(offered[1].title, QString::fromUtf8("11 · Cash"));
    EXPECT_EQ(offered[1].detail, QString::fromUtf8("Asset · Cash and bank · 1 entry"));
    // Marking returns the changed account; the check reads the result and not the books.
    EXPECT_TRUE(BankingEmpty::markedAsBank(cash).isBank);
}

TEST(ForeignActivityTest, ListsForeignMovementsNewestFirstOnePerEntry) {
    WorkspaceBooks b;
    const Account usd = withCurrencies(b, b.account("1010", "Checking", AccountType::asset, true), {CurrencyCode::usd()});
    const Account wise = withCurrencies(b, b.account("1020", "Wise", AccountType::asset, true), {CurrencyCode::sgd()});
    const Account idr = withCurrencies(b, b.account("1021", "Rupiah", AccountType::asset, true), {CurrencyCode::idr()});
    const Account old = withCurrencies(b, b.account("1030", "Old", AccountType::asset, true, std::nullopt, true),
                                       {CurrencyCode::sgd()});
    const Account fx = b.account("7900", "FX", AccountType::expense);
    const Account sales = b.account("4000", "Sales", AccountType::income);
    // S$100 at 1.3 is $76.92, the amount that the last row shows beside the Singapore dollars.
    b.post("2026-05-01", {{wise, "100", "0", CurrencyCode::sgd(), "1.3"}, {sales, "0", "76.92"}});
    // A transfer between two foreign accounts: one row, for the first such line.
    b.post("2026-05-02", {{idr, "1000", "0", CurrencyCode::idr(), "10"}, {wise, "0", "13", CurrencyCode::sgd(), "1.3"}, {fx, "0", "0"}});
    // Three entries that must not show: one in the reporting currency, one on an archived account
    // although it is foreign, and one that is only a draft.
    b.post("2026-05-03", {{usd, "10", "0"}, {sales, "0", "10"}});
    b.post("2026-05-04", {{old, "5", "0", CurrencyCode::sgd(), "1"}, {sales, "0", "5"}});
    b.post("2026-05-05", {{wise, "0", "4", CurrencyCode::sgd(), "1"}, {sales, "4", "0"}}, EntryStatus::draft);
    JournalEntry nine = b.post("2026-06-01", {{wise, "1", "0", CurrencyCode::sgd(), "1"}, {sales, "0", "1"}});
    JournalEntry ten = b.post("2026-06-01", {{wise, "1", "0", CurrencyCode::sgd(), "1"}, {sales, "0", "1"}});
    // Both entries have the same date, so the number decides: 9 is listed before 10, where a
    // purely numeric newest-first order would put 10 ahead. The changed copies are written back to
    // the last two places, which holds only while nothing is posted after them.
    nine.number = "9";
    ten.number = "10";
    b.books.entries.replace(b.books.entries.size() - 2, nine);
    b.books.entries.replace(b.books.entries.size() - 1, ten);
    const std::vector<ForeignActivity::Row> rows = ForeignActivity::rows(BankingBooks(b.books, today));
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].entryID, nine.id);
    EXPECT_EQ(rows[1].entryID, ten.id);
    // The second entry posted. Its rupiah line comes first, so the row speaks for the Rupiah
    // account and counts as incoming, although Wise pays out in the same entry.
    EXPECT_EQ(rows[2].memo, QStringLiteral("Entry 2"));
    EXPECT_EQ(rows[2].subtitle, QString::fromUtf8("May 2 · Rupiah · 7900 · FX"));
    EXPECT_TRUE(rows[2].incoming);
    EXPECT_EQ(rows[3].native, QString::fromUtf8("+S$100.00"));
    EXPECT_EQ(rows[3].amount, QString::fromUtf8("+$76.92"));
    EXPECT_EQ(rows[3].amountColor, ColorRole::positive);

    // Nothing on or before the opening date shows.
    b.books.profile.openingDate = day("2026-05-31");
    b.books.closedThrough = day("2026-01-01");
    EXPECT_EQ(ForeignActivity::rows(BankingBooks(b.books, today)).size(), 2u);
}

// The arguments are the number of rows, the limit and whether the list is opened out. With 3 rows
// and a limit of 4 nothing is hidden, so there is no toggle and all 3 show. With 5 and 2 the count
// is 2 when closed and 5 when open, and the title names what a click would show next.
TEST(ForeignActivityTest, TheToggleShowsOnlyWhenRowsAreHidden) {
    EXPECT_FALSE(ForeignActivity::toggleTitle(3, 4, false));
    EXPECT_EQ(ForeignActivity::toggleTitle(5, 2, false), QStringLiteral("Show all 5"));
    EXPECT_EQ(ForeignActivity::toggleTitle(5, 2, true), QStringLiteral("Show the latest 2"));
    EXPECT_EQ(ForeignActivity::shownCount(5, 2, false), 2u);
    EXPECT_EQ(ForeignActivity::shownCount(5, 2, true), 5u);
    EXPECT_EQ(ForeignActivity::shownCount(3, 4, false), 3u);
}

} // namespace
} // namespace kelvo::banking_page_test

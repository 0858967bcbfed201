/*
 * Checks the journal entry each kind of trade produces: its lines, memo, rounding, currencies and
 * accounts. A trade goes through record, or through the fixture's put, and the entry is read back
 * as text lines keyed by account code. Accounts that a trade needs are made on first use by
 * investmentAccount and resultAccount and found again later, so several tests check that names,
 * codes and groups stay stable, also under another language. The last tests cover posting a trade
 * again and replacing a result account that has gone.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/books/InvestmentError.h"
#include "core/books/LocalizedName.h"
#include "core/investments/InvestmentAccounts.h"
#include "core/investments/Revaluation.h"
#include "core/investments/TradePosting.h"
#include "support/InvestmentBooks.h"

namespace kelvo {
namespace {

using test::day;
using test::dec;

/// A line as (account code, debit, credit, currency, value adjustment or "-", memo or "-").
struct LineText {
    std::string code;
    std::string debit;
    std::string credit;
    std::string currency;
    // The two defaults let an expected line leave out the adjustment and memo, while a line that
    // has one unexpectedly still fails to match.
    std::string adjustment = "-";
    std::string memo = "-";
    // Needed for comparing whole vectors of lines; every field takes part.
    bool operator==(const LineText&) const = default;
};

// Lets the test library print a line in readable form when a comparison fails.
std::ostream& operator<<(std::ostream& out, const LineText& l) {
    return out << l.code << " " << l.debit << "/" << l.credit << " " << l.currency << " " << l.adjustment << " "
               << l.memo;
}

// For its lifetime, books store a name the program gives as "[English name]".
struct BracketedNames {
    // The naming function is shared by the whole program, so it stays replaced for everything that
    // runs while this object lives. Declare it before the first account whose name should be
    // bracketed.
    BracketedNames() {
        setLocalizedName([](std::string_view name, const Workspace&) { return "[" + std::string(name) + "]"; });
    }
    // Clears the function again, also when a test leaves early, so that later tests get plain
    // English names. It does not bring back an earlier replacement, so these objects must not be
    // nested.
    ~BracketedNames() { setLocalizedName({}); }
    // A copy would clear the names when it was destroyed, while the first object was still in use.
    BracketedNames(const BracketedNames&) = delete;
    BracketedNames& operator=(const BracketedNames&) = delete;
};

using FiledGroups = std::vector<std::pair<AccountType, const char*>>;

// Books with one account for each of `groups`, of its type, filed under it, coded from `code`.
Workspace filedUnder(const FiledGroups& groups, int code) {
    Workspace kept;
    for (const auto& [type, group] : groups) {
        Account filed;
        filed.id = Uuid::random();
        // Codes count up by one for each account: two groups from 1500 give 1500 and 1501.
        filed.code = std::to_string(code++);
        filed.name = "Filed";
        filed.type = type;
        filed.group = group;
        kept.accounts.append(filed);
    }
    return kept;
}

class TradeEntriesTest : public ::testing::Test, public test::InvestmentBooks {
protected:
    // Turns an entry's lines into text in their posted order. Accounts are looked up by id in the
    // current books, and an id that is not found leaves the code empty, which shows up as a
    // mismatch.
    std::vector<LineText> lines(const JournalEntry& entry) const {
        std::vector<LineText> out;
        for (const JournalLine& l : entry.lines) {
            std::string code;
            for (const Account& a : books.accounts) {
                if (a.id == l.accountID) code = a.code;
            }
            out.push_back({code, l.debit.toString(), l.credit.toString(), l.currency.rawValue(),
                           l.valueAdjustment ? l.valueAdjustment->toString() : "-", l.memo.value_or("-")});
        }
        return out;
    }

    Holding stock = holding("Acme", InvestmentType::stocks, std::nullopt, "ACM");
};

TEST_F(TradeEntriesTest, ABuyMovesItsCostFromTheBankToTheHoldingsAccount) {
    InvestmentTrade buy = trade(TradeKind::buy, stock, "2025-01-02", "10", "5.005");
    // The fee becomes part of the holding's cost: 10 × 5.005 + 1 = 51.05, the same amount that
    // leaves the bank.
    buy.fees = dec("1");
    // The blanks and the tab around the user's memo are trimmed before it is added to the entry's
    // memo.
    buy.memo = "  first lot\t";
    const JournalEntry entry = *record(books, buy, EntrySource::agent("Ledger bot"));
    EXPECT_EQ(entry.memo, "Bought 10 shares \u00B7 Acme \u00B7 first lot");
    EXPECT_EQ(lines(entry), (std::vector<LineText>{{"1610", "51.05", "0", "USD"}, {"1000", "0", "51.05", "USD"}}));
    EXPECT_EQ(entry.source, EntrySource::agent("Ledger bot"));
    EXPECT_EQ(stored(buy.id).entryID, entry.id);
}

// The memo writes the unit as English writes it after the count: one share, 1.5 shares; a unit
// word of the user's own and a coin's symbol as they are.
TEST_F(TradeEntriesTest, TheMemoWritesTheUnitInTheFormOfItsCount) {
    Holding coin = holding("Bitcoin", InvestmentType::crypto, std::nullopt, "BTC");
    Holding fund = holding("World", InvestmentType::funds);
    Holding gold = holding("Bars", InvestmentType::metals);
    Holding own = holding("Wine", InvestmentType::other);
    own.unit = "cases";
    // record is given the trade and not the holding, so the changed unit has to be in the books
    // before the trade is recorded.
    save(books, own);
    // Points to holdings declared outside the loop, which outlive the cases.
    struct Case {
        const Holding* holding;
        const char* quantity;
        const char* memo;
    };
    for (const Case& c : {Case{&stock, "1", "Bought 1 share \u00B7 Acme"}, Case{&stock, "1.5", "Bought 1.5 shares \u00B7 Acme"},
                          Case{&stock, "2", "Bought 2 shares \u00B7 Acme"}, Case{&fund, "1", "Bought 1 unit \u00B7 World"},
                          Case{&gold, "1", "Bought 1 oz \u00B7 Bars"}, Case{&coin, "1", "Bought 1 BTC \u00B7 Bitcoin"},
                          Case{&own, "1", "Bought 1 cases \u00B7 Wine"}}) {
        const InvestmentTrade buy = trade(TradeKind::buy, *c.holding, "2025-01-02", c.quantity, "10");
        EXPECT_EQ(record(books, buy, EntrySource::manual())->memo, c.memo);
    }
    InvestmentTrade buy = trade(TradeKind::buy, stock, "2025-01-02", "3", "10");
    (void)record(books, buy, EntrySource::manual());
    // The count in the memo is the trade's own: one share sold out of several held reads "1
    // share".
    const InvestmentTrade sale = trade(TradeKind::sell, stock, "2025-02-03", "1", "12");
    EXPECT_EQ(record(books, sale, EntrySource::manual())->memo, "Sold 1 share \u00B7 Acme");
}

TEST_F(TradeEntriesTest, ASaleBooksCostGainAndTheReversalOfItsRevaluation) {
    put(TradeKind::buy, stock, "2025-01-02", "10", "100");
    // Raises the booked value from 1000 to 1030, so the sale below has 30 of revaluation to take
    // back.
    setPrice(books, dec("103"), stock.id, day("2025-02-01"));
    ASSERT_TRUE(revalueHoldings(books, day("2025-02-01"), EntrySource::manual()));
    const InvestmentTrade sale = put(TradeKind::sell, stock, "2025-03-01", "10", "105");
    EXPECT_EQ(entryOf(sale.id).memo, "Sold 10 shares \u00B7 Acme");
    // The gain is measured from cost, 1050 - 1000 = 50, not from the revalued 1030. The 30 is
    // taken off the holding as an adjustment and debited to 7200, so both sides come to 1080.
    EXPECT_EQ(lines(entryOf(sale.id)),
              (std::vector<LineText>{{"1000", "1050", "0", "USD"},
                                     {"1610", "0", "1000", "USD"},
                                     {"1610", "0", "0", "USD", "-30", "Revaluation of what was sold"},
                                     {"7200", "30", "0", "USD"},
                                     {"7100", "0", "50", "USD"}}));
}

TEST_F(TradeEntriesTest, ASaleWithoutProceedsOrGainLeavesThoseLinesOut) {
    put(TradeKind::buy, stock, "2025-01-02", "10", "1");
    // Proceeds are 5 × 0.001 - 0.004 = 0.001, which rounds to zero. The bank line is dropped and
    // the whole cost of 5 becomes a loss on 7100.
    InvestmentTrade worthless = trade(TradeKind::sell, stock, "2025-03-01", "5", "0.001");
    worthless.fees = dec("0.004");
    put(worthless);
    EXPECT_EQ(lines(entryOf(worthless.id)),
              (std::vector<LineText>{{"1610", "0", "5", "USD"}, {"7100", "5", "0", "USD"}}));
    // The other five shares sell at exactly their cost, so this time it is the gains line that is
    // left out.
    const InvestmentTrade even = put(TradeKind::sell, stock, "2025-03-02", "5", "1");
    EXPECT_EQ(lines(entryOf(even.id)), (std::vector<LineText>{{"1000", "5", "0", "USD"}, {"1610", "0", "5", "USD"}}));
}

TEST_F(TradeEntriesTest, ForeignIncomeWithTaxTakesTheRoundingOnTheIncomeLine) {
    const Holding fund = holding("Euro fund", InvestmentType::funds, CurrencyCode::eur());
    InvestmentTrade income = trade(TradeKind::income, fund, "2025-04-01");
    income.amount = dec("100.00");
    income.taxWithheld = dec("15.00");
    income.rate = dec("0.9");
    // The 100 of income is split into 85 that reaches the bank and 15 of tax withheld. All three
    // lines stay in euros.
    const JournalEntry entry = *record(books, income, EntrySource::manual());
    EXPECT_EQ(entry.memo, "Dividend \u00B7 Euro fund");
    EXPECT_EQ(lines(entry), (std::vector<LineText>{
                                {"1000", "85", "0", "EUR"}, {"7150", "15", "0", "EUR"}, {"4800", "0", "100", "EUR"}}));

    // 98 and 2 at 3 convert to 32.67 and 0.67, 100 to 33.33: the income line reads 33.34.
    income.id = Uuid::random();
    income.taxWithheld = dec("2");
    income.rate = dec("3");
    const JournalEntry rounded = *record(books, income, EntrySource::manual());
    // The cash and tax lines keep the trade's rate exactly; the odd cent is pushed onto the third
    // line alone.
    EXPECT_EQ(rounded.lines[0].rate, dec("3"));
    EXPECT_EQ(rounded.lines[1].rate, dec("3"));
    // Negative because it is a credit. Its euro amount stays at 100, so only the converted value
    // absorbs the rounding.
    EXPECT_EQ(rounded.lines[2].reportingAmount(2), dec("-33.34"));
    EXPECT_EQ(rounded.lines[2].credit, dec("100"));
}

// The bank account carries only the currencies it holds: a trade in another one posts its cash
// line in the account's currency at the trade's value, the holding's line in the trade's.
TEST_F(TradeEntriesTest, ATradePaidFromAnAccountWithoutItsCurrencyPostsTheCashLineInTheAccounts) {
    const CurrencyCode gbp("GBP");
    // The trades are the same in every case: 100 EUR bought and 120 EUR sold at 0.8 euros per
    // dollar, or 125 and 150 USD. What varies is the currency of the bank line. The sale takes the
    // holding out at its dollar cost of 125 and books a gain of 25.
    const struct {
        const char* name;
        std::vector<CurrencyCode> held;
        std::vector<LineText> bought;
        std::vector<LineText> sold;
    } cases[] = {
        {"USD only: the reporting currency",
         {CurrencyCode::usd()},
         {{"1620", "100", "0", "EUR"}, {"1000", "0", "125", "USD"}},
         {{"1000", "150", "0", "USD"}, {"1620", "0", "125", "USD"}, {"7100", "0", "25", "USD"}}},
        {"EUR held: as the trade",
         {CurrencyCode::usd(), CurrencyCode::eur()},
         {{"1620", "100", "0", "EUR"}, {"1000", "0", "100", "EUR"}},
         {{"1000", "120", "0", "EUR"}, {"1620", "0", "125", "USD"}, {"7100", "0", "25", "USD"}}},
        {"no currencies named: as the trade",
         {},
         {{"1620", "100", "0", "EUR"}, {"1000", "0", "100", "EUR"}},
         {{"1000", "120", "0", "EUR"}, {"1620", "0", "125", "USD"}, {"7100", "0", "25", "USD"}}},
        {"GBP only: at the books' rate of the day",
         {gbp},
         {{"1620", "100", "0", "EUR"}, {"1000", "0", "93.75", "GBP"}},
         {{"1000", "112.5", "0", "GBP"}, {"1620", "0", "125", "USD"}, {"7100", "0", "25", "USD"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without trades or entries, so no quantity carries over. The accounts
        // remain, which is why the fund account is 1620 every time.
        books.trades = {};
        books.entries = {};
        for (std::size_t i = 0; i < books.accounts.size(); ++i) {
            if (books.accounts[i].id != bank.id) continue;
            // The account is changed in a copy and then put back at the same index with replace.
            Account held = books.accounts[i];
            held.currencies = c.held;
            books.accounts.replace(i, held);
        }
        // Gives 125 × 0.75 = 93.75 GBP for the purchase and 150 × 0.75 = 112.5 GBP for the sale in
        // the last case.
        rate(gbp, "2025-01-01", "0.75");
        const Holding fund = holding("Euro fund", InvestmentType::funds, CurrencyCode::eur());
        InvestmentTrade buy = trade(TradeKind::buy, fund, "2025-01-02", "10", "10");
        buy.rate = dec("0.8");
        EXPECT_EQ(lines(entryOf(put(buy).id)), c.bought);
        InvestmentTrade sale = trade(TradeKind::sell, fund, "2025-02-03", "10", "12");
        sale.rate = dec("0.8");
        const JournalEntry sold = entryOf(put(sale).id);
        EXPECT_EQ(lines(sold), c.sold);
        // The lines may be in different currencies, so the balance is struck in the reporting
        // currency at two decimals: 112.5 GBP is 150 USD, matched by 125 + 25.
        EXPECT_TRUE(sold.isBalanced(2));
    }
}

TEST_F(TradeEntriesTest, IncomeIsLabelledByItsKindOrTheTypesFirst) {
    // Without a kind, the label comes from the holding's type, such as a coupon for bonds or rent
    // for real estate. A kind that is given takes precedence, and reinvested income adds a word to
    // the memo.
    const struct {
        InvestmentType type;
        std::optional<InvestmentIncomeKind> kind;
        bool reinvested;
        const char* memo;
    } cases[] = {
        {InvestmentType::bonds, std::nullopt, false, "Coupon \u00B7 H"},
        {InvestmentType::realEstate, std::nullopt, false, "Rent \u00B7 H"},
        {InvestmentType::metals, std::nullopt, false, "Other income \u00B7 H"},
        {InvestmentType::crypto, InvestmentIncomeKind::staking, true, "Staking reward reinvested \u00B7 H"},
    };
    for (const auto& c : cases) {
        const Holding h = holding("H", c.type);
        InvestmentTrade income = trade(TradeKind::income, h, "2025-04-01");
        income.amount = dec("10");
        income.incomeKind = c.kind;
        income.reinvested = c.reinvested;
        EXPECT_EQ(record(books, income, EntrySource::manual())->memo, c.memo);
    }
}

TEST_F(TradeEntriesTest, AFeeIsChargedToInvestmentIncome) {
    InvestmentTrade fee = trade(TradeKind::fee, stock, "2025-04-01");
    fee.amount = dec("4.50");
    const JournalEntry entry = *record(books, fee, EntrySource::manual());
    EXPECT_EQ(entry.memo, "Fee \u00B7 Acme");
    // The fee debits the same account that dividends credit, so it lowers investment income
    // instead of going to an expense account.
    EXPECT_EQ(lines(entry), (std::vector<LineText>{{"4800", "4.5", "0", "USD"}, {"1000", "0", "4.5", "USD"}}));
}

TEST_F(TradeEntriesTest, OpeningsBalanceAgainstOpeningEquityAtTheirValueAtTheStart) {
    // Cost and opening value are both 100, so there is nothing to adjust and the entry needs just
    // two lines.
    InvestmentTrade atCost = trade(TradeKind::opening, stock, "2025-01-01", "100", "1");
    atCost.openingValue = dec("100");
    EXPECT_EQ(lines(*record(books, atCost, EntrySource::manual())),
              (std::vector<LineText>{{"1610", "100", "0", "USD"}, {"3900", "0", "100", "USD"}}));
    EXPECT_EQ(accountCoded("3900").name, "Opening balance equity");

    InvestmentTrade higher = trade(TradeKind::opening, stock, "2025-01-01", "100", "1");
    higher.openingValue = dec("130");
    const JournalEntry entry = *record(books, higher, EntrySource::manual());
    EXPECT_EQ(entry.memo, "Already held at the start: 100 shares \u00B7 Acme");
    // The holding keeps its cost of 100 and carries the other 30 as an adjustment, while equity
    // takes the full 130.
    EXPECT_EQ(lines(entry), (std::vector<LineText>{{"1610", "100", "0", "USD"},
                                                   {"1610", "0", "0", "USD", "30", "Market value at the start"},
                                                   {"3900", "0", "130", "USD"}}));
    EXPECT_EQ(books.accounts.size(), 3u); // bank, stocks and one equity account, found again the second time

    // A copy of the whole books, taken so the refused opening can be shown to leave no trace, not
    // even a new account.
    const Workspace before = books;
    EXPECT_THROW((void)record(books, trade(TradeKind::opening, stock, "2025-01-01", "1", "0"), EntrySource::manual()),
                 LedgerError);
    EXPECT_EQ(books, before);
}

// The accounts trades make are named in the books' own language, their groups too, and an
// opening is balanced on the equity account an earlier one made under its translated name, even
// where 3900 belongs to another kind of account.
TEST_F(TradeEntriesTest, TheAccountsTradesMakeTakeTheBooksLanguageAndAreFoundAgainByIt) {
    // The fixture has already made the stock account by now, so that account and its group keep
    // their plain English names.
    const BracketedNames names;
    Account taken;
    taken.id = Uuid::random();
    // Takes the code that opening equity would normally use, with an asset account. The equity
    // account therefore has to move on to 3901 instead of reusing this one.
    taken.code = "3900";
    taken.name = "Loan to a partner";
    taken.type = AccountType::asset;
    books.accounts.append(taken);
    const Holding fund = holding("World", InvestmentType::funds);

    // The second round must find the equity account by its translated name, since its code is not
    // the usual one.
    for (int i = 0; i < 2; ++i)
        (void)record(books, trade(TradeKind::opening, fund, "2025-01-01", "10", "1"), EntrySource::manual());
    EXPECT_EQ(accountCoded("3901").name, "[Opening balance equity]");
    // Counts by type, so a second equity account would be noticed whatever its code or name.
    EXPECT_EQ(std::count_if(books.accounts.begin(), books.accounts.end(),
                            [](const Account& a) { return a.type == AccountType::equity; }),
              1);

    (void)record(books, trade(TradeKind::sell, fund, "2025-02-01", "5", "3"), EntrySource::manual());
    // Income with tax brings in accounts 4800 and 7150. The sale before it gained 15 - 5 = 10,
    // which brought in 7100.
    InvestmentTrade income = trade(TradeKind::income, fund, "2025-03-01");
    income.amount = dec("10");
    income.taxWithheld = dec("1");
    (void)record(books, income, EntrySource::manual());
    const struct {
        const char* code;
        const char* name;
        const char* group;
    } made[] = {
        // Joins the group the stock account was filed under before the books took a language.
        {"1620", "[Funds]", "Investments"},
        {"4800", "[Investment income]", "[Other income [account group]]"},
        {"7100", "[Realized gains and losses]", "[Other income [account group]]"},
        {"7150", "[Tax withheld on investment income]", "[Other expenses [account group]]"},
    };
    for (const auto& m : made) {
        SCOPED_TRACE(m.code);
        const Account account = accountCoded(m.code);
        EXPECT_EQ(account.name, m.name);
        EXPECT_EQ(account.group, std::optional<std::string>(m.group));
    }
}

// The holdings' group takes the chart's term, and books that filed holdings under the name of
// the Investments screen, in their language or in English, keep one group: a new holding
// account joins the group they have.
TEST_F(TradeEntriesTest, AHoldingAccountJoinsTheGroupEarlierOnesWereFiledUnder) {
    const BracketedNames names;
    const struct {
        // The cases in turn: no earlier group, so the chart's term is used; the translated screen
        // name; the English one in small letters, showing that case is ignored and the existing
        // spelling kept; both names present, where the chart's term wins; and a group of the right
        // name on an expense account, which does not count.
        FiledGroups groups;
        const char* filed;
    } cases[] = {
        {{}, "[Investments [account group]]"},
        {{{AccountType::asset, "[Investments]"}}, "[Investments]"},
        {{{AccountType::asset, "investments"}}, "investments"},
        {{{AccountType::asset, "[Investments]"}, {AccountType::asset, "[investments [account group]]"}},
         "[investments [account group]]"},
        {{{AccountType::expense, "[Investments]"}}, "[Investments [account group]]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filed);
        // Fresh books for each case, because investmentAccount adds an account and would affect
        // the next one.
        Workspace kept = filedUnder(c.groups, 1500);
        EXPECT_EQ(investmentAccount(kept, InvestmentType::bonds).group, std::optional<std::string>(c.filed));
    }
}

// A new holding account joins the group the chart's other holding accounts are filed under, also
// where that group's name is not the term the books' language gives it today (books made when the
// term was another word), so the holdings are never split over two groups.
TEST_F(TradeEntriesTest, AHoldingAccountJoinsTheGroupOfTheOtherHoldingAccounts) {
    const BracketedNames names;
    Workspace kept;
    // A copy, so its id can still be used for the search after the account in the books has been
    // replaced.
    const Account stocks = investmentAccount(kept, InvestmentType::stocks);
    ASSERT_EQ(stocks.group, std::optional<std::string>("[Investments [account group]]"));
    for (std::size_t i = 0; i < kept.accounts.size(); ++i)
        if (kept.accounts[i].id == stocks.id) {
            Account renamed = stocks;
            renamed.group = "Portfolio";
            kept.accounts.replace(i, renamed);
        }
    // "Portfolio" matches no known name for the group, so it can only have come from the other
    // holding account.
    EXPECT_EQ(investmentAccount(kept, InvestmentType::crypto).group, std::optional<std::string>("Portfolio"));
    EXPECT_EQ(investmentAccount(kept, InvestmentType::bonds).group, std::optional<std::string>("Portfolio"));
}

// The result accounts' groups take their own term, apart from the starter accounts of the same
// English words; books whose earlier result accounts were filed under those accounts' words, in
// their language or in English, keep one group: a new result account joins the group they have.
TEST_F(TradeEntriesTest, AResultAccountJoinsTheGroupEarlierOnesWereFiledUnder) {
    const BracketedNames names;
    // The same order of preference as for holdings, with the account type set by the result:
    // income, realized and unrealized look among income accounts, tax among expense accounts. A
    // matching name on the wrong type is passed over.
    const struct {
        InvestmentResult which;
        FiledGroups groups;
        const char* filed;
    } cases[] = {
        {InvestmentResult::income, {}, "[Other income [account group]]"},
        {InvestmentResult::income, {{AccountType::income, "[Other income]"}}, "[Other income]"},
        {InvestmentResult::realized, {{AccountType::income, "other income"}}, "other income"},
        {InvestmentResult::unrealized,
         {{AccountType::income, "[Other income]"}, {AccountType::income, "[other income [account group]]"}},
         "[other income [account group]]"},
        {InvestmentResult::income, {{AccountType::expense, "[Other income]"}}, "[Other income [account group]]"},
        {InvestmentResult::tax, {}, "[Other expenses [account group]]"},
        {InvestmentResult::tax, {{AccountType::expense, "[Other expenses]"}}, "[Other expenses]"},
        {InvestmentResult::tax, {{AccountType::income, "[Other expenses]"}}, "[Other expenses [account group]]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filed);
        // resultAccount also looks accounts up by code, so the filed ones start at 4500, away from
        // 4800, 7100, 7150 and 7200.
        Workspace kept = filedUnder(c.groups, 4500);
        EXPECT_EQ(resultAccount(kept, c.which).group, std::optional<std::string>(c.filed));
    }
}

TEST_F(TradeEntriesTest, PostingAgainKeepsTheEntrysIdNumberAndSource) {
    const InvestmentTrade buy = put(TradeKind::buy, stock, "2025-01-02", "10", "5");
    const JournalEntry first = entryOf(buy.id);
    // Given the id of an existing entry, postTrade replaces that entry. The number and the first
    // source are kept, and the source passed here is ignored.
    const JournalEntry again = postTrade(books, buy, stock, first.id, EntrySource::agent("Other"));
    EXPECT_EQ(again.id, first.id);
    EXPECT_EQ(again.number, first.number);
    EXPECT_EQ(again.source, first.source);
    EXPECT_EQ(books.entries.size(), 1u);
    // An id the books do not know gives a new entry, with its own number and the source passed in.
    const JournalEntry fresh = postTrade(books, buy, stock, Uuid::random(), EntrySource::agent("Other"));
    EXPECT_NE(fresh.id, first.id);
    EXPECT_NE(fresh.number, first.number);
    EXPECT_EQ(fresh.source, EntrySource::agent("Other"));
}

TEST_F(TradeEntriesTest, ResultAccountsAreFoundByCodeAndMadeAgainWhenGone) {
    // An account that already has the code 7100 is taken as it is, under its own name, and its id
    // is remembered in the settings.
    const Account realized = account("7100", "Gains", AccountType::income);
    EXPECT_EQ(resultAccount(books, InvestmentResult::realized).id, realized.id);
    EXPECT_EQ(books.investmentSettings.realizedAccountID, realized.id);
    // The settings still hold the id of the erased account, so the next call has to notice that
    // the account is gone, make a new one and store the new id.
    books.accounts.eraseIf([&](const Account& a) { return a.id == realized.id; });
    const Account made = resultAccount(books, InvestmentResult::realized);
    EXPECT_NE(made.id, realized.id);
    EXPECT_EQ(made.code, "7100");
    EXPECT_EQ(made.name, "Realized gains and losses");
    // With no naming function set, the group is plain "Other income", without the "[account
    // group]" part that the bracketed names show.
    EXPECT_EQ(made.group, "Other income");
    EXPECT_EQ(books.investmentSettings.realizedAccountID, made.id);
}

} // namespace
} // namespace kelvo

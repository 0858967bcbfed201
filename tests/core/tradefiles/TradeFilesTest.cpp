/*
 * Checks the way from a broker's table to booked trades in the order the program takes it: column
 * titles become a mapping, the mapping turns cells into trade rows, the rows become a plan against
 * the books, and the plan is imported. The first tests use small tables or plain words and need no
 * books. The import tests share a fixture that carries books and a bank account, and start from
 * hand-built rows, so a fault in reading cannot show up there. Plans are compared as short texts,
 * one per item, which checks order and status together.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "core/books/InvestmentError.h"
#include "core/import/StatementCell.h"
#include "core/tradefiles/TradeImport.h"
#include "core/tradefiles/TradeMappingRules.h"
#include "core/tradefiles/TradeRows.h"
#include "support/InvestmentBooks.h"

namespace kelvo {
namespace {

using test::day;
using test::dec;
using test::refusal;
using TC = TradeColumn;

// Cells come in already split, so no CSV parsing takes part and a cell such as "-1,250.00" needs
// no quoting.
CSVTable tradeTable(std::vector<std::vector<std::string>> rows) { return CSVTable(std::move(rows)); }

// One first line and what detection must make of it; roles stand in the order of the titles, one
// for each, with ignore for a column that gets none.
struct TradeHeaderCase {
    std::vector<std::string> header;
    std::vector<TradeColumn> roles;
    bool hasHeader;
};

TEST(TradeFileMappingTest, DetectionGivesEachRoleToOneColumnByItsTitle) {
    // Titles match whatever their case, outer spaces or bracketed additions. "Amount (units)" is
    // the quantity although it says amount, which leaves "Net Amount" as the amount. Of three date
    // titles the first takes the role and the other two are ignored, so a mapping never has to
    // choose between two dates.
    const std::vector<TradeHeaderCase> cases{
        {{"Date", "Symbol", "Quantity", "Price", "Commission", "Currency"},
         {TC::date, TC::symbol, TC::quantity, TC::price, TC::fees, TC::currency},
         true},
        {{"Trade Date (UTC)", "Net Amount", "Amount (units)", " SYMBOL "},
         {TC::date, TC::amount, TC::quantity, TC::symbol},
         true},
        {{"Trade Date", "Date", "Settlement Date"}, {TC::date, TC::ignore, TC::ignore}, true},
        // An exchange rate is no price.
        {{"Exchange rate", "Total Amount", "Name"}, {TC::ignore, TC::amount, TC::name}, true},
        // A currency code is no symbol.
        {{"Date", "Currency code", "ISIN", "Quantity"}, {TC::date, TC::currency, TC::symbol, TC::quantity}, true},
        // A title with a digit is still a title.
        {{"Date", "Fee 1"}, {TC::date, TC::fees}, true},
        {{"2024-01-05", "ABC"}, {TC::ignore, TC::ignore}, false},
    };
    // The row below the titles has a single cell, yet as many roles as titles are expected: a
    // short row must not narrow the mapping. In the last case the first line is itself data, so no
    // header is found.
    for (const TradeHeaderCase& c : cases) {
        const TradeMapping mapping = detectTradeMapping(tradeTable({c.header, {"2024-01-05"}}), true);
        EXPECT_EQ(mapping.roles, c.roles) << c.header.front();
        EXPECT_EQ(mapping.hasHeader, c.hasHeader) << c.header.front();
    }
    // Here the data row is wider than the header, and the third column still gets a role, ignore.
    // "05/01/2024" could be 5 January or 1 May; with false as the second argument it reads day
    // first.
    const TradeMapping wide =
        detectTradeMapping(tradeTable({{"Date", "Symbol"}, {"05/01/2024", "ABC", "extra"}}), false);
    EXPECT_EQ(wide.roles, (std::vector<TradeColumn>{TC::date, TC::symbol, TC::ignore}));
    EXPECT_EQ(wide.dateOrder, DateOrder::dmy);

    // An empty table must give a usable result, not a failure: no roles, no header, the ymd order
    // and an empty signature.
    const TradeMapping none = detectTradeMapping(CSVTable(), true);
    EXPECT_TRUE(none.roles.empty());
    EXPECT_FALSE(none.hasHeader);
    EXPECT_EQ(none.dateOrder, DateOrder::ymd);
    EXPECT_EQ(tradeSignature(CSVTable()), "");
    // The signature is the titles in lower case joined by bars, so a change of case alone does not
    // make a new layout.
    EXPECT_EQ(tradeSignature(tradeTable({{"Date", "SYMBOL"}})), "date|symbol");
}

TEST(TradeFileMappingTest, CompletenessAndRolesPastTheEnd) {
    // A date and a symbol do not say how much was traded. An amount or a quantity completes the
    // mapping, and a name can stand in for the symbol.
    EXPECT_FALSE(isComplete(TradeMapping{{TC::date, TC::symbol}, true, DateOrder::ymd}));
    EXPECT_TRUE(isComplete(TradeMapping{{TC::date, TC::symbol, TC::amount}, true, DateOrder::ymd}));
    EXPECT_TRUE(isComplete(TradeMapping{{TC::date, TC::name, TC::quantity}, true, DateOrder::ymd}));
    // Index 3 lies past the single role; the answer is ignore, so callers may ask about a column
    // the mapping does not cover.
    EXPECT_EQ(role(TradeMapping{{TC::date}, true, DateOrder::ymd}, 3), TC::ignore);
}

TEST(TradeRowsTest, KindWords) {
    using K = TradeKind;
    using I = InvestmentIncomeKind;
    // The outer optional is empty where the text names no trade; the inner one is set for income
    // alone and says which sort. Words compete within a text: "Dividend reinvestment" is dividend
    // income, while "REINVESTMENT FIDELITY BOND FUND", with no dividend in it, is a buy.
    const std::vector<std::pair<const char*, std::optional<std::pair<K, std::optional<I>>>>> cases{
        {"Sold", std::pair{K::sell, std::nullopt}},
        {" BUY ", std::pair{K::buy, std::nullopt}},
        {"b", std::pair{K::buy, std::nullopt}},
        {"s", std::pair{K::sell, std::nullopt}},
        {"Dividend reinvestment", std::pair{K::income, I::dividend}},
        {"Custody fee", std::pair{K::fee, std::nullopt}},
        {"Zinsen", std::pair{K::income, I::interest}},
        {"YOU BOUGHT FIDELITY 500", std::pair{K::buy, std::nullopt}},
        {"Verkoop Fondsen", std::pair{K::sell, std::nullopt}},
        {"Koop Fondsen", std::pair{K::buy, std::nullopt}},
        {"S\u00E4lj", std::pair{K::sell, std::nullopt}},
        {"Utdelning", std::pair{K::income, I::dividend}},
        {"Rente beleggersrekening", std::pair{K::income, I::interest}},
        {"DEGIRO transactiekosten", std::pair{K::fee, std::nullopt}},
        {"Long Term Cap Gain", std::pair{K::income, I::other}},
        {"REINVESTMENT FIDELITY BOND FUND", std::pair{K::buy, std::nullopt}},
        // Tax withheld and transfers are no trades; words stand whole ("Transaction" holds no
        // "action", "Rent" is not in "Rente").
        {"Dividendbelasting", std::nullopt},
        {"Withholding tax", std::nullopt},
        {"Deposit", std::nullopt},
        {"Transaction 123", std::nullopt},
        {"Reinvest", std::nullopt},
        {"bs", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(tradeKind(text), expected) << text;
}

// Every kind word names its kind however a broker writes it: capitalised, in a sentence, and in
// its plural where it has four characters or more.
TEST(TradeRowsTest, EveryKindWordNamesItsKindInItsForms) {
    // Changes the first byte only if it is a plain a to z, where upper case lies 32 lower. A word
    // that starts with an accented letter comes back as it was, since its first byte is just part
    // of a character.
    const auto capitalised = [](std::string_view word) {
        std::string text(word);
        if (!text.empty() && text.front() >= 'a' && text.front() <= 'z') text.front() = static_cast<char>(text.front() - 32);
        return text;
    };
    // Walks the program's own table, so a word added there is tested without a change here. It
    // also fails if a new word is claimed by another entry.
    for (const KindWords& entry : kindWordTable()) {
        for (const std::string_view word : entry.words) {
            const std::string text(word);
            EXPECT_EQ(kindWord(text), entry.word) << text;
            EXPECT_EQ(kindWord(capitalised(word)), entry.word) << text;
            EXPECT_EQ(kindWord("ACME plc " + text + " 2026"), entry.word) << text;
            const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return c > 0 && c != ' '; });
            // Phrases with a space and words under four characters get no plural check. The length
            // is counted in characters, not bytes.
            if (!ascii || StatementCell::characterCount(text) < 4) continue;
            const std::string form = capitalised(word) + "s";
            EXPECT_EQ(kindWord(form), entry.word) << form;
            EXPECT_EQ(kindWord("Cash " + form + " USD"), entry.word) << form;
        }
    }
}

// A form counts for its own word only: where a longer kind word starts it, that one names it, and
// a word of three characters counts only whole.
TEST(TradeRowsTest, AFormBelongsToTheLongestKindWordItStartsWith) {
    using K = TradeKind;
    using I = InvestmentIncomeKind;
    // "Feedback" starts with "fee" and "Buyer" with "buy", but three letters count only as a whole
    // word, so neither names a kind.
    const std::vector<std::pair<const char*, std::optional<std::pair<K, std::optional<I>>>>> cases{
        {"Dividends", std::pair{K::income, I::dividend}},
        {"Commissions", std::pair{K::fee, std::nullopt}},
        {"Sales", std::pair{K::sell, std::nullopt}},
        {"Purchased", std::pair{K::buy, std::nullopt}},
        {"Dividend Reinvested", std::pair{K::income, I::dividend}},
        {"Rewards", std::pair{K::income, I::staking}},
        {"Rental income", std::pair{K::income, I::rent}},
        {"Rentes", std::pair{K::income, I::interest}},
        {"Verkaufsauftrag", std::pair{K::sell, std::nullopt}},
        {"Dividenden", std::pair{K::income, I::dividend}},
        {"Long Term Cap Gains", std::pair{K::income, I::other}},
        {"Divestment", std::nullopt},
        {"Feedback", std::nullopt},
        {"Buyer", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(tradeKind(text), expected) << text;
    // Tax withheld and transfers keep their own forms.
    EXPECT_EQ(kindWord("Dividends tax")->category, KindWord::Category::taxWithheld);
    // tradeKind gives nothing for a deposit and for an unknown word alike; only the category tells
    // them apart.
    EXPECT_EQ(kindWord("Deposits")->category, KindWord::Category::transfer);
}

TEST(TradeRowsTest, RowsTakeTheirKindSignsAndMissingFigures) {
    // Roles match cells by position, so this order must stay that of the columns in the table
    // below.
    const TradeMapping mapping{
        {TC::date, TC::symbol, TC::name, TC::kind, TC::quantity, TC::price, TC::fees, TC::amount},
        true,
        DateOrder::ymd};
    // Row numbers count the header as row 1, so the first trade is row 2. A buy's amount includes
    // its fees and a sale's is what remains after them, which is why the fee of 5 is taken off
    // 1005 in one and added in the other before dividing by 10.
    const CSVTable file = tradeTable({
        {"Date", "Symbol", "Name", "Kind", "Quantity", "Price", "Fees", "Amount"},
        {"2024-01-05", "abc", "Abc plc", "", "-5", "2", "", ""},      // 2: sign decides: a sale of 5
        {"2024-01-05", "abc", "", "Buy", "-10", "", "5", "1005"},     // 3: price (1005 - 5) / 10
        {"2024-01-05", "abc", "", "Sell", "10", "", "5", "1005"},     // 4: price (1005 + 5) / 10
        {"2024-01-05", "abc", "", "Dividend", "100", "0.25", "", ""}, // 5: amount 25
        {"2024-01-05", "abc", "", "Dividend", "", "", "", ""},        // skipped: no amount
        {"2024-01-05", "", "", "Buy", "1", "1", "", ""},              // skipped: no symbol or name
        {"someday", "abc", "", "Buy", "1", "1", "", ""},              // skipped: no date
        {"2024-01-05", "abc", "", "Buy", "", "", "", "-1,250.00"},    // skipped: no quantity
        {"2024-01-05", "abc", "", "Reinvest", "5", "3", "", ""},      // 10: no kind word: a buy of 5
        {"2024-01-05", "abc", "", "Reinvest", "-5", "3", "", ""},     // 11: and a sale of 5
        {"2024-01-05", "abc", "", "Award", "", "", "", "300"},        // dropped: no kind, no quantity
        {"2024-01-05", "", "", "Deposit", "", "", "", "500"},         // a transfer, no trade
    });
    const TradeRows read = readTradeRows(mapping, file);
    // Twelve data rows split into 6 read, 1 skipped and 5 dropped. The assertion stops the test
    // here on a wrong count, because the indexes below would run past the end.
    ASSERT_EQ(read.rows.size(), 6u);
    // The summary keeps two groups apart: a row known to be no trade is skipped and counted by
    // sort, while a row that lacks something is dropped and named with its number and reason.
    EXPECT_EQ(read.summary(), "Read 6 rows. Skipped 1: 1 transfer. Dropped 5: row 6 (no amount), row 7 (no symbol or "
                              "name), row 8 (no date), row 9 (no quantity or price), row 12 (unknown kind "
                              "\u201CAward\u201D).");
    // Rows 6 to 9 yield nothing, so index 4 is row 10 and index 5 is row 11, hence the offset of
    // 6.
    for (const auto& [at, kind] : {std::pair{4u, TradeKind::buy}, std::pair{5u, TradeKind::sell}}) {
        EXPECT_EQ(read.rows[at].row, static_cast<int>(at) + 6);
        EXPECT_EQ(read.rows[at].kind, kind);
        EXPECT_EQ(read.rows[at].quantity, dec("5"));
        EXPECT_EQ(read.rows[at].price, dec("3"));
    }
    // The sign is used up in choosing the kind: "-5" becomes a sale with a quantity of plain 5.
    EXPECT_EQ(read.rows[0].kind, TradeKind::sell);
    EXPECT_EQ(read.rows[0].quantity, dec("5"));
    EXPECT_EQ(read.rows[0].symbol, "ABC");
    EXPECT_EQ(read.rows[0].label(), "Abc plc \u00B7 ABC");
    EXPECT_EQ(read.rows[1].row, 3);
    // The word "Buy" outranks the minus in "-10": the row stays a buy, and its quantity loses the
    // sign.
    EXPECT_EQ(read.rows[1].quantity, dec("10"));
    EXPECT_EQ(read.rows[1].price, dec("100"));
    EXPECT_EQ(read.rows[2].price, dec("101"));
    EXPECT_EQ(read.rows[3].amount, dec("25"));
    EXPECT_EQ(read.rows[3].incomeKind, InvestmentIncomeKind::dividend);
}

// A mark before three digits is decimal or grouping as the column, then the file's other
// numbers, show; a quantity left open is dropped with a sentence, never read as thousands.
TEST(TradeRowsTest, TheColumnAndTheFileDecideTheDecimalMarkOfQuantities) {
    const TradeMapping mapping{{TC::date, TC::symbol, TC::quantity, TC::price}, true, DateOrder::ymd};
    struct Case {
        std::vector<std::pair<std::string, std::string>> cells; // quantity, price
        std::vector<std::string> quantities;
        std::string summary;
    };
    // A comma in "2,5" can only be decimal, so "1,250" above it is 1.25. The price "12,50" shows a
    // decimal comma, so the point in "1.125" groups thousands and gives 1125. Whole prices such as
    // "101" show nothing, and only the plain "3" survives.
    const Case cases[] = {
        // The column shows it: more than three digits before the mark, another cell's decimals.
        {{{"8301.158", "1"}}, {"8301.158"}, "Read 1 row."},
        {{{"331.291", "1"}, {"395.01", "1"}}, {"331.291", "395.01"}, "Read 2 rows."},
        {{{"1,250", "1"}, {"2,5", "1"}}, {"1.25", "2.5"}, "Read 2 rows."},
        {{{"1,234.567", "1"}}, {"1234.567"}, "Read 1 row."},
        // The file shows it: the prices.
        {{{"1.125", "101.25"}, {"2.500", "99.50"}}, {"1.125", "2.5"}, "Read 2 rows."},
        {{{"1.125", "12,50"}}, {"1125"}, "Read 1 row."},
        // Nothing shows it.
        {{{"1.125", "101"}, {"2.500", "99"}, {"3", "98"}},
         {"3"},
         "Read 1 row. Dropped 2: row 2 (quantity could be decimals or thousands \u201C1.125\u201D), row 3 (quantity "
         "could be decimals or thousands \u201C2.500\u201D)."},
    };
    for (const Case& c : cases) {
        // The header takes row 1, so the first pair of cells is the "row 2" of the expected
        // summaries.
        std::vector<std::vector<std::string>> rows{{"Date", "Symbol", "Quantity", "Price"}};
        for (const auto& [quantity, price] : c.cells) rows.push_back({"2024-01-05", "X", quantity, price});
        const TradeRows read = readTradeRows(mapping, tradeTable(std::move(rows)));
        std::vector<std::string> quantities;
        for (const TradeRow& row : read.rows) quantities.push_back(row.quantity.toString());
        EXPECT_EQ(quantities, c.quantities) << c.cells.front().first;
        EXPECT_EQ(read.summary(), c.summary) << c.cells.front().first;
    }
}

// GoogleTest builds a new fixture for each test, so holdings, rates and trades put into the books
// by one test never reach another.
class TradeImportTest : public ::testing::Test, public test::InvestmentBooks {
protected:
    // Fills in the symbol as given, without the upper case that reading applies, so a test can
    // hand the planner "new" and "NEW" as two spellings.
    TradeRow row(int number, const char* date, TradeKind kind, const char* symbol, const char* quantity = "0",
                 const char* price = "0") {
        TradeRow r;
        r.row = number;
        r.date = day(date);
        r.kind = kind;
        r.symbol = symbol;
        r.quantity = dec(quantity);
        r.price = dec(price);
        return r;
    }
    // "Broker" ends up as the place where a new holding is held, and the bank's id names the cash
    // account.
    TradeImportOptions options() const { return {"Broker", bank.id, InvestmentType::stocks}; }
    // Writes each item as its row number and status, in plan order. A status with no branch here
    // leaves only the number and a space, so it cannot pass for an expected one.
    std::vector<std::string> statuses(const std::vector<TradeImportItem>& plan) {
        std::vector<std::string> texts;
        for (const TradeImportItem& item : plan) {
            std::string text = std::to_string(item.id()) + " ";
            if (const auto* made = std::get_if<TradeImportItem::NewHolding>(&item.status)) text += "new " + made->key;
            if (std::holds_alternative<TradeImportItem::Matched>(item.status)) text += "matched";
            if (const auto* twin = std::get_if<TradeImportItem::Duplicate>(&item.status)) {
                text += "duplicate " + twin->entryNumber.value_or("-");
            }
            // A problem is a variant inside the status variant, so it takes a second look to find
            // which one it is.
            if (const auto* problem = std::get_if<TradeImportItem::Problem>(&item.status)) {
                if (const auto* sale = std::get_if<TradeImportItem::SellsMoreThanHeld>(problem)) {
                    text += "held " + sale->held.toString();
                }
                if (std::holds_alternative<TradeImportItem::ClosedPeriod>(*problem)) text += "closed";
                if (const auto* other = std::get_if<TradeImportItem::OtherCurrency>(problem)) {
                    text += "other " + other->row.rawValue() + " " + other->holding + " " +
                            other->holdingCurrency.rawValue();
                }
                if (std::holds_alternative<TradeImportItem::NoRate>(*problem)) text += "no rate";
            }
            texts.push_back(text);
        }
        return texts;
    }
};

TEST_F(TradeImportTest, APlanCountsTheFilesOwnEarlierRowsAndTheBooks) {
    // The rows are out of date order on purpose. Planned by date, row 2 buys 10, row 3 sells 4 and
    // leaves 6, and row 4 cannot sell 12. Row 5 sells on 5 January what the books buy only in
    // March, so it finds 0 held.
    std::vector<TradeRow> rows{row(3, "2024-02-01", TradeKind::sell, "NEW", "4", "11"),
                               row(2, "2024-01-05", TradeKind::buy, "new", "10", "10"),
                               row(4, "2024-02-02", TradeKind::sell, "NEW", "12", "11"),
                               row(5, "2024-01-05", TradeKind::sell, "OLD", "1", "10")};
    const Holding old = holding("Old", InvestmentType::stocks, std::nullopt, std::string("OLD"));
    (void)put(TradeKind::buy, old, "2024-03-01", "5", "10");
    EXPECT_EQ(statuses(planTradeImport(books, rows, options())),
              (std::vector<std::string>{"2 new new", "5 held 0", "3 new new", "4 held 6"}));

    // The closing day itself is closed: row 2, dated that same day, is now refused.
    books.closedThrough = day("2024-01-05");
    EXPECT_EQ(statuses(planTradeImport(books, {rows[1]}, options())), (std::vector<std::string>{"2 closed"}));
}

TEST_F(TradeImportTest, CurrenciesRatesAndDuplicates) {
    const Holding euro = holding("Euro fund", InvestmentType::funds, CurrencyCode::eur(), std::string("EF"));
    // Row 5 is dated a month before this first rate, so no rate applies to it.
    rate(CurrencyCode::eur(), "2024-01-01", "2");
    const InvestmentTrade stored = put(TradeKind::buy, euro, "2024-01-05", "10", "12.5");
    TradeRow usd = row(2, "2024-02-01", TradeKind::buy, "EF", "1", "1");
    usd.currency = CurrencyCode::usd();
    // The twin has neither the symbol nor the stored price: it finds the holding by name whatever
    // its case, and 99 against 12.5 does not stop it from being a duplicate.
    TradeRow twin = row(3, "2024-01-05", TradeKind::buy, "Euro fund", "10", "99");
    twin.symbol.reset();
    twin.name = "EURO FUND";
    TradeRow buy = row(4, "2024-02-01", TradeKind::buy, "EF", "10", "12.5");
    buy.fees = dec("1");
    TradeRow early = row(5, "2023-12-01", TradeKind::buy, "EF", "1", "1");
    const auto plan = planTradeImport(books, {usd, twin, buy, early}, options());
    EXPECT_EQ(statuses(plan), (std::vector<std::string>{"5 no rate", "3 duplicate " + entryOf(stored.id).number,
                                                        "2 other USD Euro fund EUR", "4 matched"}));
    // Ten units at 12.5 plus the fee of 1 make 126 euros; at the rate of 2 that is 63 in the
    // bank's currency, negative because a buy takes cash out. Planning by date puts row 4 last, at
    // index 3.
    EXPECT_EQ(plan[3].cash, dec("-63.00"));
}

TEST_F(TradeImportTest, ImportingMakesEachNewHoldingOnceAndIsAllOrNothing) {
    const std::vector<TradeRow> rows{row(2, "2024-01-05", TradeKind::buy, "NEW", "10", "10"),
                                     row(3, "2024-01-06", TradeKind::buy, "NEW", "5", "10")};
    // Both rows are planned as new, since the plan changes no books; the import must still make
    // one holding for the two.
    const auto plan = planTradeImport(books, rows, options());
    EXPECT_EQ(importTrades(books, plan, options(), EntrySource::imported("trades.csv")), 2);
    ASSERT_EQ(books.holdings.size(), 1u);
    EXPECT_EQ(books.holdings[0].symbol, "NEW");
    EXPECT_EQ(books.holdings[0].heldAt, "Broker");
    ASSERT_EQ(books.trades.size(), 2u);
    EXPECT_EQ(entryOf(books.trades[1].id).source, EntrySource::imported("trades.csv"));

    // Planned again, both rows are duplicates: nothing to import.
    const auto again = planTradeImport(books, rows, options());
    EXPECT_EQ(
        refusal<TradeImportError>(books, [&] { (void)importTrades(books, again, options(), EntrySource::manual()); })
            .errorCase(),
        TradeImportError::Case::nothingToImport);

    // A refused trade (no cash account) leaves no holding or trade of the import.
    TradeImportOptions noCash = options();
    // A random id matches no account. The plan is made all the same, and the refusal comes only at
    // import, as an InvestmentError and not a TradeImportError.
    noCash.cashAccountID = Uuid::random();
    const auto fresh = planTradeImport(books, {row(2, "2024-01-05", TradeKind::buy, "OTHER", "1", "1")}, noCash);
    EXPECT_EQ(refusal<InvestmentError>(books, [&] { (void)importTrades(books, fresh, noCash, EntrySource::manual()); })
                  .errorCase(),
              InvestmentError::Case::noCashAccount);
}

} // namespace
} // namespace kelvo

// The trades import sheet's form without a display: the guesses made on opening, the column
// roles, the texts of the columns step, the review's chips, ticks and totals, and the import
// through the store, also of real broker files.

#include <gtest/gtest.h>

#include <QUndoGroup>
#include <QUndoStack>

#include <fstream>
#include <set>

#include "InvestmentsTestBooks.h"
#include "app/views/investments/model/InvestmentTexts.h"
#include "app/views/investments/model/TradeImportForm.h"
#include "core/money/Format.h"
#include "core/tradefiles/TradeMappingRules.h"
#include "support/ScopedFormatLanguage.h"
#include "support/SharedTestData.h"

namespace kelvo::investments_test {
namespace {

// Builds a trade file in memory, so no disk is involved. The name is more than a label: opening
// reads the broker out of it, which is why tests that don't care pass a bland one such as "a.csv".
// Each call draws a new random id, so two calls with the same text are not equal files.
TradeFile fileOf(const std::string& name, const std::string& text) {
    return TradeFile{Uuid::random(), name, CSVTable::parse(text)};
}

// Tests address these seven columns by index from 0: 2 is Name, 4 is Quantity, 6 is Fees. The
// closing line break lets rows be appended directly, and the header alone stands for a file
// without trades.
const std::string header = "Date,Symbol,Name,Side,Quantity,Price,Fees\n";

// A broker recognised in the file name wins over the books. Otherwise the place comes from the
// holdings: with "Bank A", "", "Bank B", "" in that order, the guess for activity.csv is "Bank B",
// the last place that is not blank. The type is crypto for the Coinbase file and stocks for the
// other two.
TEST(TradeImportFormTest, OpeningGuessesWhereNewHoldingsAreHeldAndTheirType) {
    struct Case {
        const char* file;
        const char* heldAt;
        InvestmentType type;
    };
    for (const Case& c : {Case{"Coinbase-2024.csv", "Coinbase", InvestmentType::crypto},
                          Case{"U1234_Interactive_Activity.csv", "IBKR", InvestmentType::stocks},
                          Case{"activity.csv", "Bank B", InvestmentType::stocks}}) {
        Books b;
        b.placed("One", "Bank A");
        b.placed("Two", "");
        b.placed("Three", "Bank B");
        b.placed("Four", "");
        const TradeImportForm form = TradeImportForm::open(fileOf(c.file, header + "2026-01-02,VOO,V,BUY,1,2,0"), b.books,
                                                           false, false);
        EXPECT_EQ(form.heldAt, c.heldAt) << c.file;
        EXPECT_EQ(form.newType, c.type) << c.file;
    }
}

// Walks the fallbacks in order on one set of books: no trade yet, a trade that names an account,
// that account no longer usable, and finally no accounts at all.
TEST(TradeImportFormTest, TheCashAccountIsTheLastTradesElseTheFirstMoneyAccount) {
    Books b;
    const Account other = b.account("1010", "Broker cash", AccountType::asset, true);
    const Holding h = b.holding("Vanguard", InvestmentType::stocks, std::nullopt, "VOO");
    const TradeFile file = fileOf("a.csv", header + "2026-01-02,VOO,V,BUY,1,2,0");
    // No trade is booked yet, so the guess falls to the first money account even though a second
    // one exists.
    EXPECT_EQ(TradeImportForm::open(file, b.books, false, false).cashID, b.bank.id);
    InvestmentTrade buy = b.trade(TradeKind::buy, h, "2026-01-05", "1", "10");
    // The trade is booked against the second account, so the expected guess differs from the
    // fallback and shows that the trade was consulted.
    buy.cashAccountID = other.id;
    (void)b.put(buy);
    EXPECT_EQ(TradeImportForm::open(file, b.books, false, false).cashID, other.id);
    // Once that account is no money account any more, the first money account is taken.
    Account plain = other;
    // The booked trade still names this account. The guess must therefore check that the account
    // is a money account today and not just copy the id from the last trade.
    plain.isBank = false;
    for (std::size_t i = 0; i < b.books.accounts.size(); ++i)
        if (b.books.accounts[i].id == other.id) b.books.accounts.replace(i, plain);
    EXPECT_EQ(TradeImportForm::open(file, b.books, false, false).cashID, b.bank.id);

    // Without any account there is no cash id, so options() is empty and the review can't be
    // planned, although the file itself reads well. The third argument of open is true here, and
    // even then the form must not start in review.
    Books none;
    none.books.accounts = RecordList<Account>(std::vector<Account>{});
    const TradeImportForm form = TradeImportForm::open(file, none.books, true, false);
    EXPECT_FALSE(form.cashID);
    EXPECT_FALSE(form.options());
    EXPECT_FALSE(form.canReview(form.read()));
    EXPECT_FALSE(form.reviewing) << "no money account: the sheet opens on the columns";
}

TEST(TradeImportFormTest, ARememberedMappingIsUsedOnlyWhenItsColumnsFit) {
    Books b;
    const TradeFile file = fileOf("a.csv", header + "2026-01-02,VOO,V,BUY,1,2,0");
    TradeMapping stored = detectTradeMapping(file.table, false);
    // Name loses its role so that the stored mapping differs from what detection would give.
    // Without this change the equality below would hold whichever of the two was used.
    stored.roles[2] = TradeColumn::ignore;
    b.books.tradeMappings[tradeSignature(file.table)] = stored;
    const TradeImportForm same = TradeImportForm::open(file, b.books, false, false);
    EXPECT_TRUE(same.remembered);
    EXPECT_EQ(same.mapping, stored);

    // Eight roles now stand against a table of seven columns, stored under the same signature.
    // Finding the signature is thus not enough: the number of roles must fit too, or the form
    // detects the mapping afresh and doesn't call it remembered.
    stored.roles.push_back(TradeColumn::ignore);
    b.books.tradeMappings[tradeSignature(file.table)] = stored;
    const TradeImportForm other = TradeImportForm::open(file, b.books, false, false);
    EXPECT_FALSE(other.remembered);
    EXPECT_EQ(other.mapping, detectTradeMapping(file.table, false));
}

// A row that may hold a trade but does not read as one (a kind the books do not know, income
// below zero, a buy without a quantity, no holding, tax without its income) is named
// by its row on the columns step, for each reason a reading drops a row for: "Review 1 row" of
// a file of two once passed it over in silence.
TEST(TradeImportFormTest, TheColumnsStepNamesTheRowsThatDoNotReadAsTrades) {
    Books b;
    // Amount takes the place of Fees because income and tax rows carry their money there, with
    // quantity and price left blank.
    const std::string withAmounts = "Date,Symbol,Name,Side,Quantity,Price,Amount\n";
    // One valid trade goes into each file, so a reading that dropped everything would fail the row
    // count below. It is row 2, since the header counts as row 1, and the row under test is
    // therefore row 3.
    const std::string good = "2024-01-05,VOO,Vanguard,BUY,5,718.40,-3592\n";
    const std::vector<std::pair<const char*, std::string>> rows{
        {"a kind not known", "2024-01-06,VOO,Vanguard,Divs,,,3.00\n"},
        {"income below zero", "2024-01-07,VOO,Vanguard,DIVIDEND,,,-3.00\n"},
        {"a buy without a quantity", "2024-01-08,VOO,Vanguard,BUY,,,\n"},
        {"no holding", "2024-01-09,,,BUY,1,2,-2\n"},
        {"tax without its income", "2024-01-10,AAPL,Apple,Withholding tax,,,-0.50\n"},
    };
    // Gathers the reason found for each bad row. A set keeps equal reasons once, so its size
    // matches the number of rows only if no two rows share a reason.
    std::set<SkipReason> reasons;
    std::string all = withAmounts + good;
    for (const auto& [name, row] : rows) {
        SCOPED_TRACE(name);
        all += row;
        const TradeImportForm form = TradeImportForm::open(fileOf("broker.csv", withAmounts + good + row), b.books,
                                                           false, false);
        const TradeRows read = form.read();
        ASSERT_EQ(read.rows.size(), 1u);
        // Skipped rows are looked up by their number in the file, not by their place in the list.
        // The check for the end comes first because the iterator is dereferenced right after it.
        const auto dropped = std::ranges::find(read.skipped, 3, &SkippedRow::row);
        ASSERT_NE(dropped, read.skipped.end());
        EXPECT_TRUE(isDropped(dropped->reason));
        reasons.insert(dropped->reason);
        // Only the ending is compared, as the explanation opens with other text about how the file
        // is read.
        EXPECT_TRUE(TradeImportForm::explanation(read).endsWith("1 row can’t be read as a trade and is left out: row 3."))
            << TradeImportForm::explanation(read).toStdString();
    }
    EXPECT_EQ(reasons.size(), rows.size()) << "a reason of its own for each row";
    // All five bad rows now follow the good one in a single file, which tests the plural wording
    // and that the row numbers 3 to 7 are listed in file order.
    const TradeImportForm form = TradeImportForm::open(fileOf("broker.csv", all), b.books, false, false);
    EXPECT_TRUE(TradeImportForm::explanation(form.read())
                    .endsWith("5 rows can’t be read as trades and are left out: rows 3, 4, 5, 6, 7."))
        << TradeImportForm::explanation(form.read()).toStdString();
}

TEST(TradeImportFormTest, ARoleBelongsToOneColumnAndFillsTheGap) {
    TradeImportForm form;
    form.mapping.roles = {TradeColumn::symbol, TradeColumn::date, TradeColumn::ignore};
    // Symbol moves from column 0 to column 2. The column that had it falls back to ignore, so no
    // two columns claim the symbol, while the date in column 1 is untouched.
    form.setRole(2, TradeColumn::symbol);
    EXPECT_EQ(form.mapping.roles,
              (std::vector<TradeColumn>{TradeColumn::ignore, TradeColumn::date, TradeColumn::symbol}));
    // Ignore is the one role that several columns may share, so giving it to column 1 takes
    // nothing from column 0.
    form.setRole(1, TradeColumn::ignore);
    EXPECT_EQ(form.mapping.roles,
              (std::vector<TradeColumn>{TradeColumn::ignore, TradeColumn::ignore, TradeColumn::symbol}));
    // Column 5 lies past the three roles known so far. The list grows to 6 entries and the new
    // ones in between, 3 and 4, are filled with ignore.
    form.setRole(5, TradeColumn::price);
    EXPECT_EQ(form.mapping.roles.size(), 6U);
    EXPECT_EQ(form.mapping.roles[3], TradeColumn::ignore);
    EXPECT_EQ(form.mapping.roles[5], TradeColumn::price);
}

TEST(TradeImportFormTest, TheColumnsStepCountsRowsTradesAndRowsLeftOut) {
    Books b;
    const TradeImportForm form = TradeImportForm::open(
        fileOf("ibkr.csv", header + "2023-12-20,VOO,Vanguard,BUY,5,718.40,1.00\n"
                                    "2024-01-05,AAPL,Apple,BUY,10,279.10,1.00\n"
                                    ",,Total,,,,\n"),
        b.books, false, false);
    // The total line has neither date nor symbol. It counts among the file's 3 rows but not among
    // the 2 to review, and having no date it can't disturb the date range.
    const TradeRows read = form.read();
    // Both years when the dates' years differ, the year once when they share it.
    EXPECT_EQ(form.fileLine(read), "3 rows · 7 columns · Dec 20, 2023\u2009–\u2009Jan 5, 2024");
    const TradeImportForm years = TradeImportForm::open(fileOf("ibkr.csv", header + "2019-04-04,VOO,Vanguard,BUY,5,1,0\n"
                                                                                     "2025-01-13,VOO,Vanguard,BUY,5,1,0\n"),
                                                        b.books, false, false);
    EXPECT_EQ(years.fileLine(years.read()), "2 rows · 7 columns · Apr 4, 2019\u2009–\u2009Jan 13, 2025");
    const TradeImportForm oneYear = TradeImportForm::open(fileOf("ibkr.csv", header + "2025-01-13,VOO,Vanguard,BUY,5,1,0\n"
                                                                                       "2025-04-04,VOO,Vanguard,BUY,5,1,0\n"),
                                                          b.books, false, false);
    EXPECT_EQ(oneYear.fileLine(oneYear.read()), "2 rows · 7 columns · Jan 13\u2009–\u2009Apr 4, 2025");
    EXPECT_EQ(TradeImportForm::reviewTitle(read), "Review 2 rows");
    EXPECT_TRUE(form.canReview(read));
    EXPECT_EQ(form.columnTitle(1), "Symbol");
    EXPECT_EQ(form.firstRowCell(2), "Vanguard");
    // A total or a note is worded apart from a trade that can't be read: it is counted, but no row
    // number is given, since nobody has to look it up.
    EXPECT_TRUE(TradeImportForm::explanation(read).endsWith("1 row isn’t a trade (a total or a note) and is left out."));
    // Quantities no other number of the file decides are named, not read as thousands.
    const TradeImportForm open = TradeImportForm::open(fileOf("ibkr.csv", header + "2024-01-05,VOO,Vanguard,BUY,1.125,718,1\n"
                                                                                     "2024-01-06,VOO,Vanguard,BUY,2.500,719,1\n"),
                                                       b.books, false, false);
    // 1.125 and 2.500 each have one separator before exactly three digits, so both readings fit,
    // and 718, 719 and 1 have no separator to decide by. Leaving the rows out avoids booking a
    // quantity a thousand times too large or too small.
    EXPECT_TRUE(open.read().rows.empty());
    EXPECT_TRUE(TradeImportForm::explanation(open.read())
                    .endsWith("of the type above. A quantity such as 1.125 could be decimals or thousands, and no other "
                              "number in the file shows which: those rows are left out."));

    TradeImportForm bare = form;
    // Without a header the first line is data: its cells show as the first row, and the titles are
    // numbered from 1 although the index starts at 0.
    bare.mapping.hasHeader = false;
    EXPECT_EQ(bare.columnTitle(0), "Column 1");
    EXPECT_EQ(bare.firstRowCell(0), "Date");

    TradeImportForm incomplete = form;
    // Column 4 is the quantity. The form is a copy, and read() works from the mapping as it stands
    // now, so it has to be called again after the role changes.
    incomplete.setRole(4, TradeColumn::ignore);
    EXPECT_FALSE(incomplete.canReview(incomplete.read())) << "a date and a symbol without a quantity";
}

TEST(TradeImportFormTest, TheRowTextsWriteQuantitiesPricesAndKinds) {
    EXPECT_EQ(rowCount(1), "1 row");
    EXPECT_EQ(rowCount(0), "0 rows");
    // Quantities drop trailing zeros and keep at most eight decimals, rounded: 0.123456789 becomes
    // 0.12345679. Prices below have two decimals instead, so 150 gains zeros and 0.004 shows as
    // 0.00.
    EXPECT_EQ(importQuantity(dec("12.5000")), "12.5");
    EXPECT_EQ(importQuantity(dec("0.123456789")), "0.12345679");
    EXPECT_EQ(importQuantity(dec("1500")), "1,500");
    // Beside Arabic words a quantity takes the number style's digits, and the price on its row too.
    {
        // The language is changed for this scope alone. The braces end it before the price checks
        // below, which expect the language the test started with.
        const test::ScopedFormatLanguage formatsInArabic("ar");
        const QString arabic = importQuantity(dec("12.5"));
        const QString price = importPrice(dec("1234.5"));
        EXPECT_EQ(arabic, QString::fromUtf8("12.5"));
        EXPECT_EQ(price, QString::fromUtf8("1,234.50"));
    }
    EXPECT_EQ(importPrice(dec("150")), "150.00");
    EXPECT_EQ(importPrice(dec("0.004")), "0.00");
    EXPECT_EQ(importPrice(dec("1234.5")), "1,234.50");
}

// Books holding 10 Apple, a file that joins Apple, makes Microsoft twice, repeats the Apple
// buy already booked and sells more Apple than held.
struct ReviewBooks : Books {
    // Members are set up in the order they are declared and before the constructor's body runs, so
    // the holding exists by the time the buy is put into the books.
    Holding apple = holding("Apple", InvestmentType::stocks, std::nullopt, "AAPL");
    // The same day, quantity and price as the first row of the file, which is what makes that row
    // a duplicate.
    ReviewBooks() { (void)put(TradeKind::buy, apple, "2026-01-05", "10", "100"); }
    // The rows are numbered 2 to 8 and cover each outcome: 2 repeats the booked buy, 3 and 8 match
    // Apple, 4 and 5 share the new Microsoft, 6 sells too much, and 7 is a new holding known by
    // its symbol alone.
    TradeFile file = fileOf("broker.csv", header + "2026-01-05,AAPL,Apple,BUY,10,100,0\n"
                                                   "2026-02-01,AAPL,Apple,BUY,2,110,1\n"
                                                   "2026-02-02,MSFT,Microsoft,BUY,3,200,0\n"
                                                   "2026-02-03,MSFT,Microsoft,BUY,1,210,0\n"
                                                   "2026-02-04,AAPL,Apple,SELL,500,120,0\n"
                                                   "2026-02-05,ZZZ,,BUY,1,1,0\n"
                                                   "2026-02-06,AAPL,Apple,SELL,2,130,1\n");
};

// The outcomes add up to the plan: 2 ready, 3 new, 1 duplicate and 1 problem make 7. Ready and new
// rows start ticked, which gives the 5 trades to import.
TEST(TradeImportFormTest, TheReviewCountsChipsTicksAndTotalsOverTheWholePlan) {
    ReviewBooks b;
    TradeImportForm form = TradeImportForm::open(b.file, b.books, false, false);
    form.startReview(b.books);
    ASSERT_TRUE(form.reviewing);
    EXPECT_EQ(form.count(TradeImportForm::all), 7);
    EXPECT_EQ(form.count(TradeImportForm::ready), 2);
    EXPECT_EQ(form.count(TradeImportForm::fresh), 3);
    EXPECT_EQ(form.count(TradeImportForm::duplicate), 1);
    EXPECT_EQ(form.count(TradeImportForm::problem), 1);
    EXPECT_EQ(form.importTitle(), "Import 5 trades");
    // Totals cover the ticked rows with their fees. Buys: 2 × 110 + 1 = 221, then 600, 210 and 1,
    // together 1,032. The sale: 2 × 130 − 1 = 259. Neither the duplicate nor the refused sell adds
    // anything.
    EXPECT_EQ(form.total(TradeKind::buy), dec("1032"));
    EXPECT_EQ(form.total(TradeKind::sell), dec("259"));
    // Microsoft has two rows but is one new holding, so it is named once. ZZZ has an empty name
    // and goes by its symbol.
    EXPECT_EQ(form.newNames(), (std::vector<std::string>{"Microsoft", "ZZZ"}));

    form.filter = TradeImportForm::problem;
    ASSERT_EQ(form.shown().size(), 1U);
    const TradeImportForm::Row problem = form.row(*form.shown().front(), b.books);
    EXPECT_FALSE(problem.canTick);
    // The 12 are the 10 in the books plus the 2 bought in row 3 of the same file. The duplicate
    // buy must not count again, or the note would say 22.
    EXPECT_EQ(problem.note, "More than the 12 held then. Is a buy missing from the file?");
    EXPECT_EQ(form.chosen().size(), 5U) << "the filter changes no count";
    // Ticks are set by the row's number in the file, not by its index in the plan. A tick on a
    // problem row has no effect on what is chosen.
    form.setTicked(form.shown().front()->row.row, true);
    EXPECT_EQ(form.chosen().size(), 5U) << "a problem row can't be chosen";

    // Goes over the plan and not over shown(), because the filter still hides all rows but the
    // problem.
    for (const TradeImportItem& item : form.plan) form.setTicked(item.row.row, false);
    EXPECT_EQ(form.importTitle(), "Import 0 trades");
    // The front of the plan is the duplicate, row 2, and the next item is row 3. Both are ticked,
    // but just the second one can be imported.
    form.setTicked(form.plan.front().row.row, true);
    form.setTicked(form.plan[1].row.row, true);
    EXPECT_EQ(form.chosen().size(), 1U) << "the duplicate stays out";
    EXPECT_EQ(form.importTitle(), "Import 1 trade");
}

TEST(TradeImportFormTest, ASellOfMoreThanHeldSaysWhatWasHeldOrThatNothingWas) {
    // 10 Apple are bought on January 5: a sell before it finds nothing held, one after it more
    // than the 10.
    Books b;
    const Holding apple = b.holding("Apple", InvestmentType::stocks, std::nullopt, "AAPL");
    (void)b.put(TradeKind::buy, apple, "2026-01-05", "10", "100");
    const TradeFile file = fileOf("broker.csv", header + "2025-12-01,AAPL,Apple,SELL,3,90,0\n"
                                                         "2026-02-04,AAPL,Apple,SELL,500,120,0\n");
    // What is held is judged on the day of each sale, not as of today: 0 on December 1 and 10 on
    // February 4. The notes are gathered in the order of the file, so each can be told apart.
    TradeImportForm form = TradeImportForm::open(file, b.books, false, false);
    form.startReview(b.books);
    form.filter = TradeImportForm::problem;
    std::vector<QString> notes;
    for (const TradeImportItem* item : form.shown()) notes.push_back(form.row(*item, b.books).note);
    EXPECT_EQ(notes, (std::vector<QString>{QStringLiteral("Nothing was held to sell then. Is a buy missing from the file?"),
                                           QStringLiteral("More than the 10 held then. Is a buy missing from the file?")}));
}

TEST(TradeImportFormTest, ReviewRowsNameTheHoldingTheTradeAndTheCash) {
    ReviewBooks b;
    TradeImportForm form = TradeImportForm::open(b.file, b.books, false, false);
    form.startReview(b.books);
    // Finds a review row by its number in the file. An unknown number records a failure and
    // returns an empty row, so the test goes on without reading past the plan.
    const auto rowOf = [&](int number) {
        for (const TradeImportItem& item : form.plan)
            if (item.row.row == number) return form.row(item, b.books);
        ADD_FAILURE() << number;
        return TradeImportForm::Row{};
    };
    const TradeImportForm::Row matched = rowOf(3);
    EXPECT_EQ(matched.holding, "Apple · AAPL");
    EXPECT_EQ(matched.trade, "Buy 2 at 110.00");
    // Cash includes the fee: a buy costs 2 × 110 + 1 = 221, and the sale below brings in 2 × 130 −
    // 1 = 259. The minus is the typographic sign, not a hyphen, so a comparison with a typed
    // hyphen would fail.
    EXPECT_EQ(matched.cash, "−$221.00");
    EXPECT_EQ(matched.cashRole, ColorRole::textPrimary);
    EXPECT_EQ(matched.status, "Matched");
    const TradeImportForm::Row sale = rowOf(8);
    EXPECT_EQ(sale.cash, "+$259.00");
    EXPECT_EQ(sale.cashRole, ColorRole::positive);
    // A new holding's status also names the type it will get, here the stocks guessed on opening.
    EXPECT_EQ(rowOf(4).status, "New · Stocks & ETFs");
    const TradeImportForm::Row copy = rowOf(2);
    EXPECT_EQ(copy.status, "Already in the books");
    EXPECT_TRUE(copy.faded);
    EXPECT_FALSE(copy.canTick);

    // A matched holding deleted since shows the file's own label.
    Workspace without = b.books;
    // Only this copy of the books loses its holdings; the plan keeps the match it made. A row
    // looks its holding up in the books it is handed, so it must cope with one that is no longer
    // there.
    without.holdings = RecordList<Holding>(std::vector<Holding>{});
    EXPECT_EQ(form.row(form.plan[1], without).holding, QString::fromStdString(form.plan[1].row.label()));
}

// Rows held back show the file's cash in their own currency, whatever held them back: a closed
// period (whose row has a rate, and would convert) as much as a missing rate.
TEST(TradeImportFormTest, RowsHeldBackShowTheirCashInTheirOwnCurrency) {
    Books b;
    // The two rows are held back for different reasons: the SEK one falls in June 2025, inside the
    // closed period, though a rate exists, and the NOK one is after the close but has no rate.
    b.books.closedThrough = LocalDate(2025, 12, 31);
    (void)b.holding("Volvo", InvestmentType::stocks, CurrencyCode("SEK"), "VOLV");
    (void)b.holding("Equinor", InvestmentType::stocks, CurrencyCode("NOK"), "EQNR");
    b.rate(CurrencyCode("SEK"), "2025-01-01", "10");
    const TradeFile file = fileOf("broker.csv", header + "2025-06-02,VOLV,Volvo,BUY,3,404.99,0\n"
                                                         "2026-02-02,EQNR,Equinor,BUY,3,404.99,0\n");
    TradeImportForm form = TradeImportForm::open(file, b.books, false, false);
    form.startReview(b.books);
    ASSERT_EQ(form.plan.size(), 2U);
    // Stops the test if the first row has no problem, because std::get throws when the variant
    // holds something else.
    ASSERT_TRUE(std::holds_alternative<TradeImportItem::Problem>(form.plan[0].status));
    EXPECT_TRUE(std::holds_alternative<TradeImportItem::ClosedPeriod>(std::get<TradeImportItem::Problem>(form.plan[0].status)));
    EXPECT_TRUE(std::holds_alternative<TradeImportItem::NoRate>(std::get<TradeImportItem::Problem>(form.plan[1].status)));
    for (const TradeImportItem& item : form.plan) {
        const QString cash = form.row(item, b.books).cash;
        SCOPED_TRACE(cash.toStdString());
        // Both rows are worth 3 × 404.99 = 1,214.97. A dollar sign would mean the amount was
        // converted, or labelled with the currency of the books.
        EXPECT_FALSE(cash.contains(QLatin1Char('$')));
        EXPECT_TRUE(cash.contains(QStringLiteral("1,214.97")));
    }
    EXPECT_EQ(form.row(form.plan[0], b.books).cash, InvestmentTexts::money(dec("-1214.97"), CurrencyCode("SEK"), true));
    EXPECT_EQ(form.row(form.plan[1], b.books).cash, InvestmentTexts::money(dec("-1214.97"), CurrencyCode("NOK"), true));
}

TEST(TradeImportFormTest, TheImportIsOneUndoableChangeThatRemembersTheMapping) {
    ReviewBooks b;
    StoreFixture fixture;
    AppStore& store = fixture.over(b.books, b.today);
    TradeImportForm form = TradeImportForm::open(b.file, store.workspace(), false, false);
    form.startReview(store.workspace());
    const std::string signature = tradeSignature(b.file.table);

    // Nothing ticked: refused with the alert, the books as they were, no mapping kept.
    TradeImportForm empty = form;
    // Clears the ticks in a copy, so the form itself stays ready for the real import below.
    empty.included.clear();
    // A full copy of the workspace. Comparing all of it shows that a refused change leaves neither
    // trades, holdings nor a remembered mapping behind, and its counts are used again after the
    // undo.
    const Workspace before = store.workspace();
    EXPECT_FALSE(store.perform(QStringLiteral("Couldn’t import the trades"),
                               [&](Workspace& books) { empty.importChange(books); }));
    ASSERT_TRUE(store.alert());
    EXPECT_EQ(store.alert()->message, "Nothing is ticked to import.");
    EXPECT_EQ(store.workspace(), before);

    ASSERT_TRUE(store.perform(QStringLiteral("Couldn’t import the trades"),
                              [&](Workspace& books) { form.importChange(books); }));
    // The five ticked rows are 3, 4, 5, 7 and 8. The duplicate and the problem post nothing.
    EXPECT_EQ(store.workspace().trades.size(), before.trades.size() + 5);
    ASSERT_TRUE(store.workspace().tradeMappings.contains(signature));
    EXPECT_EQ(store.workspace().tradeMappings.at(signature), form.mapping);
    ASSERT_EQ(store.undoGroup()->activeStack()->count(), 1) << "one change";
    // A single undo has to take back the new holdings along with the trades, or Microsoft and ZZZ
    // would stay behind empty.
    store.undoGroup()->undo();
    EXPECT_EQ(store.workspace().trades.size(), before.trades.size());
    EXPECT_EQ(store.workspace().holdings.size(), before.holdings.size());
}

// The plan is made again as the trades are posted: what an agent imported while the review was
// open is a duplicate by then and is not posted twice.
TEST(TradeImportFormTest, TheImportPlansAgainAgainstTheBooksAsTheyAreWhenPosting) {
    ReviewBooks b;
    StoreFixture fixture;
    AppStore& store = fixture.over(b.books, b.today);
    TradeImportForm form = TradeImportForm::open(b.file, store.workspace(), false, false);
    form.startReview(store.workspace());
    const std::size_t before = store.workspace().trades.size();
    // The copy holds the same plan and ticks as the open form, so importing it first leaves that
    // form out of date.
    const TradeImportForm agent = form;
    ASSERT_TRUE(store.perform(QStringLiteral("agent"), [&](Workspace& books) { agent.importChange(books); }));
    const std::size_t imported = store.workspace().trades.size() - before;
    // Without a first import the counts below would agree even if nothing had been posted at all.
    ASSERT_GT(imported, 0U);
    // Planned again, the ticked rows are all in the books already. Nothing is left to import, so
    // the change is refused instead of succeeding with no trades.
    EXPECT_FALSE(store.perform(QStringLiteral("Couldn’t import the trades"),
                               [&](Workspace& books) { form.importChange(books); }));
    EXPECT_EQ(store.workspace().trades.size(), before + imported);
}

TEST(TradeImportFormTest, ReadingAFileRefusesWhatHoldsNoTrades) {
    TempFolder folder;
    const auto write = [&](const char* name, const std::string& bytes) {
        // Binary mode keeps the bytes as given on every platform. The stream is a temporary that
        // closes at the end of this statement, so the file is complete before its path is
        // returned.
        std::ofstream(folder / name, std::ios::binary) << bytes;
        return folder / name;
    };
    EXPECT_FALSE(readTradeFile(write("empty.csv", "")));
    EXPECT_FALSE(readTradeFile(write("header.csv", header)));
    EXPECT_FALSE(readTradeFile(write("broken.xlsx", "not a workbook")));
    EXPECT_FALSE(readTradeFile(folder / "missing.csv"));
    // The byte e9 is é in Latin-1 but is not valid UTF-8 here, so the reader has to fall back to
    // another encoding and hand the text on as UTF-8. The space after it also ends the escape,
    // which would otherwise take in a following hex digit.
    const std::optional<TradeFile> latin = readTradeFile(write("latin.csv", "Name,Qty\nCaf\xe9 Co,1\n"));
    ASSERT_TRUE(latin);
    EXPECT_EQ(latin->name, "latin.csv");
    EXPECT_EQ(latin->table.rows[1][0], "Café Co");
}

TEST(TradeImportFormTest, RealBrokerFilesOpenWithAMappingThatReadsTrades) {
    for (const char* name : {"us-schwab-brokerage-title-trailer.csv", "ibkr-flex-trades-yyyymmdd.csv",
                             "us-fidelity-bom-blank-lines.csv"}) {
        const std::optional<std::filesystem::path> path = sharedTestFile("trades", name);
        // The shared files may be absent on a machine. The skip leaves the whole test, not just
        // this turn of the loop.
        if (!path) GTEST_SKIP() << "no shared trades files";
        const std::optional<TradeFile> file = readTradeFile(*path);
        ASSERT_TRUE(file) << name;
        Books b;
        TradeImportForm form = TradeImportForm::open(*file, b.books, false, true);
        const TradeRows read = form.read();
        EXPECT_TRUE(form.canReview(read)) << name;
        form.startReview(b.books);
        EXPECT_TRUE(form.reviewing) << name;
        // The plan has one item for each row read, so duplicates and problems appear in the review
        // instead of vanishing.
        EXPECT_EQ(form.plan.size(), read.rows.size()) << name;
    }
}

} // namespace
} // namespace kelvo::investments_test

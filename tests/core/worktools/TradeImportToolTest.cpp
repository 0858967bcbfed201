/*
 * Runs the import_trades tool on small sets of books: broker CSV text or a file becomes a plan
 * with a status for each row, and the ready rows are recorded when commit is true. Tests build a
 * fresh TradeImportBooks, call its import helper, and compare row statuses, refusal texts and the
 * books themselves. Calls through the shop can queue a change for the user, while a few tests call
 * the tool family directly to see the handler's own answer. State carries over between calls on
 * one shop, so an early commit leaves trades and a remembered column mapping for later imports.
 */
#include <gtest/gtest.h>

#include "core/platform/FileIO.h"
#include "core/records/InvestmentTrade.h"
#include "core/records/PendingChange.h"
#include "core/tradefiles/TradeMappingRules.h"
#include "core/worktools/InvestmentTools.h"
#include "support/AgentBooks.h"
#include "support/SharedTestData.h"
#include "support/TempFolder.h"
#include "support/ToolAnswers.h"

namespace kelvo {
namespace {

using test::AgentShop;
using test::answerField;
using test::day;
using test::statusOf;

// A broker file whose rows meet every case of the plan on the books of `TradeImportBooks`
// below: a row already in the books, one joining Apple, one making a new holding, a sale of more
// than held, a row in the closed period, one in another currency than its holding's, one
// without a rate, and a closing line that is no trade.
constexpr const char* mixedBrokerCsv = "Date,Symbol,Name,Action,Quantity,Price,Fees,Currency\n"
                                       "2026-03-01,AAPL,Apple,Buy,10,100,0,USD\n"
                                       "2026-03-02,AAPL,Apple,Buy,5,110,1,USD\n"
                                       "2026-03-03,MSFT,Microsoft,Buy,2,300,0,USD\n"
                                       "2026-03-04,AAPL,Apple,Sell,20,120,0,USD\n"
                                       "2025-12-15,AAPL,Apple,Buy,1,90,0,USD\n"
                                       "2026-03-05,AAPL,Apple,Buy,1,100,0,EUR\n"
                                       "2026-03-06,VOD,Vodafone,Buy,100,0.7,0,GBP\n"
                                       "Total,,,,,,,\n";

// A file whose headers the detection does not know.
constexpr const char* unknownHeadersCsv = "Day,Paper,Count,Cost\n"
                                          "2026-03-02,AAPL,3,105\n"
                                          "2026-03-03,NVDA,4,90\n";

/// The shop with Apple (AAPL), 10 of it bought on 2026-03-01, and the books closed through 2025.
struct TradeImportBooks : AgentShop {
    // The holding is saved first because record_trade finds it by name. The purchase costs 10 x
    // 100 = 1000 out of account 1010, and its date, quantity and price are those of row 2 in
    // `mixedBrokerCsv`, which is how that row comes to be recognised as already in the books.
    TradeImportBooks() {
        (void)run("save_holding", JSONValue::parse(R"({"name": "Apple", "type": "stocks", "symbol": "AAPL"})"),
                  AgentPermission::allow);
        (void)run("record_trade", JSONValue::parse(R"({"holding": "Apple", "kind": "buy", "quantity": 10, "price": 100,
                                       "date": "2026-03-01", "cash_account_code": "1010"})"),
                  AgentPermission::allow);
        // Row 6 of `mixedBrokerCsv`, dated 2025-12-15, waits because of this date. Tests whose
        // files hold older trades reset it first, or their rows would wait as well.
        books.closedThrough = day("2025-12-31");
    }

    /// The arguments of an import of `csv` through the bank account, with `more` members.
    static JSONValue input(const char* csv, std::initializer_list<JSONValue::Member> more = {}) {
        // These are only defaults: the loop below overwrites a member of the same name, so a test
        // can replace the account code with null or with another account without building the
        // whole object itself.
        JSONValue::Object members{{"csv", JSONValue(csv)}, {"cash_account_code", JSONValue("1010")}};
        for (const auto& [key, value] : more) members.insert_or_assign(key, value);
        return JSONValue(std::move(members));
    }
    // The default permission is allow, so a call with commit records at once. A test that wants
    // the change queued has to pass ask.
    ToolOutcome import(const JSONValue& arguments, AgentPermission permission = AgentPermission::allow) {
        return run("import_trades", arguments, permission);
    }
    /// Each preview row as "row status".
    static std::vector<std::string> statuses(const ToolOutcome& outcome) {
        // Keeps the order of the answer, which is by trade date and not by file position, so
        // expected lists must be written in date order. The row number is the line in the file
        // counted from 1, a header line included. The outcome must hold a "rows" array, as it is
        // dereferenced unchecked.
        std::vector<std::string> rows;
        for (const JSONValue& row : *outcome.result["rows"]->array()) {
            rows.push_back(answerField(row, "row") + " " + answerField(row, "status"));
        }
        return rows;
    }
};

// Pins the family's table as well as this tool's schema. The fixed index 3 used for the schema
// holds only while the list of names compared first keeps its order.
TEST(TradeImportToolTest, SpecComesAfterRecordTrade) {
    std::vector<std::string> names;
    for (const ToolSpec& spec : investmentToolFamily().specs()) names.push_back(spec.name);
    EXPECT_EQ(names, (std::vector<std::string>{"list_holdings", "save_holding", "record_trade", "import_trades",
                                               "rename_holding_name", "set_prices", "revalue_holdings"}));
    const JSONValue& schema = investmentToolFamily().specs()[3].schema;
    // Neither csv nor file is required by the schema, since either one will do. A call with
    // neither usable is turned down when it runs, with a sentence of its own; see
    // RefusalsLeaveTheBooks.
    EXPECT_EQ(schema["required"]->text(), R"(["cash_account_code"])");
    const JSONValue& properties = *schema["properties"];
    EXPECT_EQ(properties.object()->size(), 10u);
    EXPECT_EQ((*properties["columns"])["additionalProperties"]->text(), R"({"type":"string"})");
    EXPECT_EQ((*properties["skip_rows"])["items"]->text(), R"({"type":"integer"})");
    // The eight spellings are the ones listed in the refusal that NewHoldingTypeIsTheToolSpelling
    // expects, so a new type changes both tests.
    EXPECT_EQ((*properties["new_holding_type"])["enum"]->array()->size(), 8u);
}

TEST(TradeImportToolTest, PreviewPlansEveryRowAndChangesNothing) {
    TradeImportBooks shop;
    // The last entry at this point is the fixture's purchase. Its number is read rather than
    // written out, because the status of row 2 quotes it.
    const std::string number = shop.books.entries.back().number;
    // A full copy, so the later comparisons cover every part of the books that Workspace compares,
    // and not just trades and entries.
    const Workspace before = shop.books;
    // A preview is answered even under ask: without commit there is nothing for the user to
    // approve, so the status is "preview" and the call isn't queued.
    const ToolOutcome preview = shop.import(TradeImportBooks::input(mixedBrokerCsv), AgentPermission::ask);
    EXPECT_FALSE(preview.changed);
    EXPECT_EQ(statusOf(preview), "preview");
    EXPECT_EQ(answerField(preview.result, "message"),
              "Nothing recorded yet. Call again with commit true to record the ready rows.");
    EXPECT_EQ(answerField(preview.result, "file"), "Claude Code statement");
    // Rows 3 and 4 are the ready ones. The row already in the books and the four that wait are
    // listed but not counted here.
    EXPECT_EQ(answerField(preview.result, "ready"), "2");
    // The header is row 1, so the closing "Total" line is row 9. It appears here and not among the
    // rows with a status.
    EXPECT_EQ(preview.result["not_trades"]->text(), "[9]");
    // Oldest first, as the rows would be recorded.
    EXPECT_EQ(TradeImportBooks::statuses(preview),
              (std::vector<std::string>{
                  "6 waits: 2025-12-15 is in a closed period", "2 already in the books as " + number,
                  "3 joins Apple \u00b7 AAPL", "4 new holding", "5 waits: sells more than the 15 held then",
                  "7 waits: in EUR, but Apple is in USD", "8 waits: needs a GBP rate on 2026-03-06"}));
    // Index 2 is file row 3, because row 6 moved to the front by date.
    const JSONValue& joining = (*preview.result["rows"]->array())[2];
    EXPECT_EQ(joining.object()->size(), 8u);
    EXPECT_EQ(answerField(joining, "date"), "2026-03-02");
    EXPECT_EQ(answerField(joining, "holding"), "Apple \u00b7 AAPL");
    EXPECT_EQ(answerField(joining, "kind"), "buy");
    EXPECT_EQ(answerField(joining, "quantity"), "5");
    EXPECT_EQ(answerField(joining, "price"), "110");
    // Cash is signed from the bank account's side and includes the fee: 5 x 110 + 1 = 551 goes
    // out, hence the minus.
    EXPECT_EQ(answerField(joining, "cash"), "-551");
    // Index 6 is file row 8. Its price stays as written in the file, in GBP, even though the row
    // waits for a rate.
    EXPECT_EQ(answerField((*preview.result["rows"]->array())[6], "price"), "0.7");
    EXPECT_EQ(shop.books, before) << "a preview writes nothing, not even the mapping";

    // The same call with commit waits for the user under ask, and changes nothing else.
    const ToolOutcome asked =
        shop.import(TradeImportBooks::input(mixedBrokerCsv, {{"commit", true}}), AgentPermission::ask);
    EXPECT_EQ(statusOf(asked), "waiting_for_approval");
    // An ASSERT, because the comparison below copies this queue and would say little if the queue
    // held something other than the one call.
    ASSERT_EQ(shop.books.pending.size(), 1u);
    // Putting the new queue into the old copy makes the two equal only if nothing outside the
    // queue was touched.
    Workspace expected = before;
    expected.pending = shop.books.pending;
    EXPECT_EQ(shop.books, expected);
    // The family's own answer under ask is the needs-approval answer alone.
    const JSONValue commit = TradeImportBooks::input(mixedBrokerCsv, {{"commit", true}});
    // Goes round the shop's run, which is what turns a call needing approval into a queued change.
    // The handler by itself reports "needs_approval" with no preview rows attached, so the answer
    // has just two members.
    const std::optional<ToolOutcome> family = investmentToolFamily().run(
        ToolCall{"import_trades", commit, shop.books, shop.today, "Claude Code", AgentPermission::ask});
    // The family answers with an optional, and reading an empty one is undefined, so the test has
    // to stop here if it holds nothing.
    ASSERT_TRUE(family.has_value());
    EXPECT_EQ(statusOf(*family), "needs_approval");
    EXPECT_EQ(family->result.object()->size(), 2u);
}

// Uses the default allow permission, so the commit is carried out at once. Held_at and
// new_holding_type describe holdings that the import makes, and the Microsoft row is the one that
// needs a new holding.
TEST(TradeImportToolTest, CommitRecordsTheReadyRowsAsTheAgent) {
    TradeImportBooks shop;
    // Counted before the import so that the check below doesn't depend on how many trades the
    // fixture starts with.
    const std::size_t trades = shop.books.trades.size();
    const ToolOutcome done = shop.import(TradeImportBooks::input(
        mixedBrokerCsv, {{"commit", true}, {"held_at", "IBKR"}, {"new_holding_type", "funds"}}));
    EXPECT_TRUE(done.changed);
    EXPECT_EQ(statusOf(done), "imported");
    EXPECT_EQ(answerField(done.result, "imported"), "2");
    EXPECT_EQ(answerField(done.result, "ready"), "2");
    EXPECT_EQ(answerField(done.result, "message"),
              "Recorded as one change marked as made by Claude Code; the user can undo it in Activity.");
    ASSERT_EQ(shop.books.trades.size(), trades + 2);
    // The fixture's holding plus one new one. The GBP row would need a third holding, but a
    // waiting row creates none. The size is asserted because the next line reads index 1.
    ASSERT_EQ(shop.books.holdings.size(), 2u);
    const Holding& made = shop.books.holdings[1];
    EXPECT_EQ(made.name, "Microsoft");
    // Funds comes from new_holding_type; the file itself has no column for the type.
    EXPECT_EQ(made.type, InvestmentType::funds);
    EXPECT_EQ(made.heldAt, "IBKR");
    EXPECT_EQ(shop.books.entries.back().source, EntrySource::agent("Claude Code"));
    // The mapping is stored under the file's headings in lower case, joined with "|". A later file
    // with the same headings finds it by that key.
    EXPECT_TRUE(shop.books.tradeMappings.contains("date|symbol|name|action|quantity|price|fees|currency"));

    // The same file again: what went in is now already in the books.
    const ToolOutcome again = shop.import(TradeImportBooks::input(mixedBrokerCsv));
    // Rows 3 and 4 now match recorded trades, and the others still wait: row 5, for example, sells
    // 20 while 15 are held. A commit with nothing ready is refused instead of reported as an
    // import of zero rows.
    EXPECT_EQ(answerField(again.result, "ready"), "0");
    EXPECT_EQ(shop.refusal("import_trades", TradeImportBooks::input(mixedBrokerCsv, {{"commit", true}}),
                           AgentPermission::allow),
              "None of the rows can be imported; see each row's status.");
}

TEST(TradeImportToolTest, NewHoldingTypeIsTheToolSpelling) {
    // "Crypto" with a capital shows that case is ignored, while "real_estate" must have its
    // underscore. That is why "realEstate" is refused further down: ignoring case doesn't turn it
    // into the tool's spelling.
    for (const auto& [spelling, type] :
         std::vector<std::pair<const char*, InvestmentType>>{{"real_estate", InvestmentType::realEstate},
                                                             {"Crypto", InvestmentType::crypto}}) {
        // Each spelling needs its own books. In shared ones the first commit would already have
        // made the new holding, and the second type would never be applied.
        TradeImportBooks shop;
        (void)shop.import(TradeImportBooks::input(mixedBrokerCsv, {{"commit", true}, {"new_holding_type", spelling}}));
        ASSERT_EQ(shop.books.holdings.size(), 2u);
        EXPECT_EQ(shop.books.holdings[1].type, type) << spelling;
    }
    // Another spelling is refused, where its holdings were made as stocks.
    TradeImportBooks shop;
    // The refusal lists the accepted spellings and quotes the one given, so the agent can correct
    // its call without asking for the schema again.
    EXPECT_EQ(shop.refusal("import_trades",
                           TradeImportBooks::input(mixedBrokerCsv, {{"commit", true}, {"new_holding_type", "realEstate"}}),
                           AgentPermission::allow),
              "new_holding_type takes stocks, funds, bonds, deposits, metals, crypto, real_estate or other, not "
              "\"realEstate\", so nothing was done.");
}

// Follows one layout through its life: refused, mapped wrongly, mapped rightly with commit, then
// read from memory. The steps share one shop and depend on that order, since the mapping stored by
// the commit is what later imports use.
TEST(TradeImportToolTest, ColumnsNameWhatTheHeadersMean) {
    TradeImportBooks shop;
    const std::string couldNot = "Couldn't tell the date, what was traded and the quantity or amount apart in: Day, "
                                 "Paper, Count, Cost. Pass columns to say which is which.";
    // For csv text the refusal quotes the headings, which the caller sent itself. The text is kept
    // in a variable because the same refusal is expected again at the end, for a row that doesn't
    // fit.
    EXPECT_EQ(shop.refusal("import_trades", TradeImportBooks::input(unknownHeadersCsv), AgentPermission::allow),
              couldNot);
    // The same table read from a file the user handed over: the sentence quotes none of its cells.
    const test::TempFolder folder;
    writeFileAtomically(folder / "trades.csv", unknownHeadersCsv);
    // The tool opens only files listed in the books. Without this line the call would be refused
    // for the path before any column was looked at.
    shop.books.setup.files = {(folder / "trades.csv").string()};
    EXPECT_EQ(shop.refusal("import_trades",
                           JSONValue::makeObject({{"file", (folder / "trades.csv").string()}, {"cash_account_code", "1010"}}),
                           AgentPermission::allow),
              "Couldn't tell the date, what was traded and the quantity or amount apart in this file's 4 columns. Pass "
              "columns by their titles or position, e.g. {\"1\": \"date\"}.");
    // Takes the file off the list again, so the rest of the test works from csv text alone.
    shop.books.setup.files.clear();

    // Keys are found ignoring case; two columns given one meaning leave it with the last one.
    const JSONValue columns =
        JSONValue::parse(R"({"day": "date", "PAPER": "symbol", "cost": "quantity", "count": "quantity"})");
    // Cost is meant as the price here but is given as a quantity, so no column holds a price.
    // Every heading name is valid, so the call isn't refused: both data rows, 2 and 3, simply end
    // up in not_trades.
    const ToolOutcome wrong = shop.import(TradeImportBooks::input(unknownHeadersCsv, {{"columns", columns}}));
    EXPECT_EQ(TradeImportBooks::statuses(wrong), std::vector<std::string>{}) << "no price: no row reads as a trade";
    EXPECT_EQ(wrong.result["not_trades"]->text(), "[2,3]");

    const JSONValue right =
        JSONValue::parse(R"({"day": "date", "PAPER": "symbol", "count": "quantity", "Cost": "price"})");
    // The commit both records the two rows and stores the mapping. Row 2 joins the holding in the
    // books and row 3 makes a new one for NVDA.
    const ToolOutcome done =
        shop.import(TradeImportBooks::input(unknownHeadersCsv, {{"columns", right}, {"commit", true}}));
    EXPECT_EQ(answerField(done.result, "imported"), "2");
    // The signature is worked out from the same text instead of being spelled out, so this check
    // doesn't depend on how the key is formed. The .at call throws if no mapping was stored.
    const CSVTable table = CSVTable::parse(unknownHeadersCsv);
    const TradeMapping& remembered = shop.books.tradeMappings.at(tradeSignature(table));
    // One role for each column, in the file's column order and not in the order of the keys passed
    // in.
    EXPECT_EQ(remembered.roles, (std::vector<TradeColumn>{TradeColumn::date, TradeColumn::symbol, TradeColumn::quantity,
                                                          TradeColumn::price}));

    // The next file of that layout reads with the remembered mapping, while its columns fit.
    const ToolOutcome next = shop.import(TradeImportBooks::input("Day,Paper,Count,Cost\n2026-03-09,AAPL,1,101\n"));
    // No columns are passed here. The headings alone were refused at the start of the test, so the
    // row can be read only through the stored mapping.
    EXPECT_EQ(TradeImportBooks::statuses(next), std::vector<std::string>{"2 joins Apple \u00b7 AAPL"});
    // The row has five cells against four remembered roles, so the mapping no longer fits and
    // isn't applied. The call falls back to the headings and gets the first refusal again.
    EXPECT_EQ(shop.refusal("import_trades", TradeImportBooks::input("Day,Paper,Count,Cost\n2026-03-09,AAPL,1,101,x\n"),
                           AgentPermission::allow),
              couldNot);

    // A mapping for one file: the "columns" key is also matched when the header has other case.
    const ToolOutcome mapped = shop.import(TradeImportBooks::input(
        "TradeDate,Paper,Qty,Px\n2026-03-09,AAPL,1,101\n",
        {{"columns", JSONValue::parse(R"({"tradedate": "date", "paper": "symbol", "px": "price"})")}}));
    // Qty is left out of the columns passed, and the row still reads as a trade: the argument may
    // name just some of the columns and leave the rest to the headings.
    EXPECT_EQ(TradeImportBooks::statuses(mapped), std::vector<std::string>{"2 joins Apple \u00b7 AAPL"});
}

// A file without a header: its columns are named by position, the dates read in the order their
// values fit (28/12/09 once became 2028-12-09), and the mapping comes back for the next export,
// whose first row is another trade.
TEST(TradeImportToolTest, AFileWithoutAHeaderIsMappedByPosition) {
    TradeImportBooks shop;
    // All trades here are from 2009 and 2010, which the fixture's closed period would hold back.
    shop.books.closedThrough.reset();
    // With no header the first trade is row 1. In the first date 28 can't be a month, so the order
    // is day, month, year, and the second date becomes 4 January 2010 and not 1 April.
    const char* file = "28/12/09,AAPL,Buy,2,30\n04/01/10,AAPL,Buy,1,31\n";
    EXPECT_EQ(shop.refusal("import_trades", TradeImportBooks::input(file), AgentPermission::allow),
              "This file has no header row, so Kelvo can't tell the date, the symbol or name and the quantity or "
              "amount apart. Its first row reads: 1 = 28/12/09, 2 = AAPL, 3 = Buy, 4 = 2, 5 = 30. Pass columns by "
              "position, e.g. {\"1\": \"date\"}.");
    // Three ways to give a position are accepted, "1", "column 2" and "#5", and all count from 1.
    const JSONValue columns =
        JSONValue::parse(R"({"1": "date", "column 2": "symbol", "3": "kind", "4": "quantity", "#5": "price"})");
    const ToolOutcome done =
        shop.import(TradeImportBooks::input(file, {{"columns", columns}, {"commit", true}}), AgentPermission::allow);
    EXPECT_EQ(answerField(done.result, "imported"), "2");
    // Rows are recorded oldest first, so the January trade is last and the December one is just
    // before it.
    EXPECT_EQ(shop.books.trades.back().date, day("2010-01-04"));
    EXPECT_EQ(shop.books.trades[shop.books.trades.size() - 2].date, day("2009-12-28"));

    // No columns are passed, so the mapping is found without headings to look it up by. The sale
    // is ready as 2 + 1 = 3 are held by that date; the fixture's 10 were bought only in 2026.
    const ToolOutcome next = shop.import(TradeImportBooks::input("15/01/10,AAPL,Sell,1,32\n"));
    EXPECT_EQ(TradeImportBooks::statuses(next), std::vector<std::string>{"1 joins Apple \u00b7 AAPL"});
    EXPECT_EQ(answerField((*next.result["rows"]->array())[0], "date"), "2010-01-15");
    // The file has five columns, so position 6 is refused, and the sentence gives the valid range.
    // The wording differs from the one for an unknown heading because there are no headings to
    // match.
    EXPECT_EQ(shop.refusal("import_trades",
                           TradeImportBooks::input(file, {{"columns", JSONValue::parse(R"({"6": "date"})")}}),
                           AgentPermission::allow),
              "No column called 6. This file has no header row: name columns by their position, 1 to 5.");
}

// The preview says what the reading did, names each row it dropped, and offers the file's other
// tables, which "header_row" reads instead.
TEST(TradeImportToolTest, ThePreviewCountsTheRowsAndOffersOtherTables) {
    // The file has nine lines and two tables: headings in row 2 with three rows under them, and
    // headings in row 7 with two. Without header_row the tool picks the second by itself.
    TradeImportBooks shop;
    const char* file = "Holdings\n"
                       "Date,Symbol,Quantity,Price\n"
                       "2026-03-31,AAPL,10,120\n"
                       "2026-03-31,MSFT,2,300\n"
                       "2026-03-31,NVDA,4,90\n"
                       "Trades\n"
                       "Date,Symbol,Action,Quantity,Price\n"
                       "2026-03-02,AAPL,Buy,5,110\n"
                       "2026-03-03,MSFT,Stock award,,300\n";
    const ToolOutcome preview = shop.import(TradeImportBooks::input(file));
    EXPECT_EQ(answerField(preview.result, "header_row"), "7");
    EXPECT_EQ(TradeImportBooks::statuses(preview), std::vector<std::string>{"8 joins Apple \u00b7 AAPL"});
    // The counts add up to the file: rows 1 to 6 lie above the chosen table, row 7 is its header,
    // row 8 was read and row 9 dropped. Row 9 has an unknown kind and an empty quantity, so there
    // is no sign to take the kind from.
    EXPECT_EQ(answerField(preview.result, "reading"),
              "Read 1 row. Skipped 6: 6 above the table. Dropped 1: row 9 (unknown kind \u201CStock award\u201D).");
    EXPECT_EQ(preview.result["dropped_rows"]->text(), "[{\"row\":9,\"why\":\"unknown kind \u201CStock award\u201D\"}]");
    // A dropped row is listed here too; dropped_rows adds the reason.
    EXPECT_EQ(preview.result["not_trades"]->text(), "[9]");
    EXPECT_EQ(preview.result["other_tables"]->text(),
              R"([{"columns":"Date, Symbol, Quantity, Price","header_row":2,"rows":3}])");

    // Only rows 3 to 5 are read: the table ends at the "Trades" title, so the rows under the other
    // header don't leak in.
    const ToolOutcome holdings = shop.import(TradeImportBooks::input(file, {{"header_row", 2}}));
    EXPECT_EQ(answerField(holdings.result, "header_row"), "2");
    EXPECT_EQ(TradeImportBooks::statuses(holdings).size(), 3u);
    EXPECT_EQ(
        shop.refusal("import_trades", TradeImportBooks::input(file, {{"header_row", 99}}), AgentPermission::allow),
        "header_row must be a row of the file, from 1 to 9.");
}

TEST(TradeImportToolTest, SkipRowsLeavesOutTheRowsNamed) {
    TradeImportBooks shop;
    // The numbers are file rows as the preview shows them. A number, a number in quotes and a
    // whole number written as 2.0 are all accepted, though the schema asks for integers. Rows 2, 3
    // and 5 vanish from the answer instead of getting a status of their own.
    const ToolOutcome preview = shop.import(
        TradeImportBooks::input(mixedBrokerCsv, {{"skip_rows", JSONValue::parse(R"([3, "5", 2.0])")}}));
    EXPECT_EQ(
        TradeImportBooks::statuses(preview),
        (std::vector<std::string>{"6 waits: 2025-12-15 is in a closed period", "4 new holding",
                                  "7 waits: in EUR, but Apple is in USD", "8 waits: needs a GBP rate on 2026-03-06"}));
}

// A kind cell naming no kind the books know ("Reinvest") leaves it to the quantity's sign, in a
// file whose other rows name theirs.
TEST(TradeImportToolTest, AnUnknownKindReadsByTheQuantitysSign) {
    TradeImportBooks shop;
    const char* file = "Date,Symbol,Action,Quantity,Price\n"
                       "2026-03-02,AAPL,Buy,5,110\n"
                       "2026-03-03,AAPL,Reinvest,5,112\n"
                       "2026-03-04,AAPL,Reinvest,-5,115\n";
    const ToolOutcome preview = shop.import(TradeImportBooks::input(file));
    // All three are ready: by 4 March there are 10 + 5 + 5 = 20 held, enough for the sale of 5.
    EXPECT_EQ(answerField(preview.result, "ready"), "3");
    EXPECT_EQ(preview.result["dropped_rows"]->text(), "[]");
    std::vector<std::string> rows;
    for (const JSONValue& row : *preview.result["rows"]->array()) {
        rows.push_back(answerField(row, "row") + " " + answerField(row, "kind") + " " + answerField(row, "quantity"));
    }
    // The same word gives a buy for 5 and a sell for -5. The sign is used up in choosing the kind,
    // so the quantity shown for the sale is a plain 5.
    EXPECT_EQ(rows, (std::vector<std::string>{"2 buy 5", "3 buy 5", "4 sell 5"}));
}

// Kind cells as brokers write them, in the plural or the past tense, give their kinds rather
// than drop their rows as of no kind.
TEST(TradeImportToolTest, KindsWrittenInTheirFormsAreRead) {
    TradeImportBooks shop;
    // The dividend, commission and reward rows have neither quantity nor price. For income and
    // fees the amount is enough, while the purchase and the sale give all three.
    const char* file = "Date,Symbol,Action,Quantity,Price,Amount\n"
                       "2026-03-02,AAPL,Purchased,5,110,550\n"
                       "2026-03-03,AAPL,Dividends,,,12.50\n"
                       "2026-03-04,AAPL,Commissions,,,1.25\n"
                       "2026-03-05,AAPL,Sales,5,115,575\n"
                       "2026-03-06,AAPL,Rewards,,,0.40\n";
    const ToolOutcome preview = shop.import(TradeImportBooks::input(file));
    EXPECT_EQ(preview.result["dropped_rows"]->text(), "[]");
    std::vector<std::string> rows;
    for (const JSONValue& row : *preview.result["rows"]->array()) {
        rows.push_back(answerField(row, "row") + " " + answerField(row, "kind"));
    }
    // Both dividends and rewards come out as income, so several broker words share one kind of the
    // books.
    EXPECT_EQ(rows, (std::vector<std::string>{"2 buy", "3 income", "4 fee", "5 sell", "6 income"}));
}

TEST(TradeImportToolTest, RefusalsLeaveTheBooks) {
    TradeImportBooks shop;
    const Workspace before = shop.books;
    // Starts from a file that would itself be refused for its headings. That the cases below get
    // other sentences shows that the account and the columns argument are checked before that
    // refusal is given.
    const auto with = [](std::initializer_list<JSONValue::Member> more) {
        return TradeImportBooks::input(unknownHeadersCsv, more);
    };
    // Headings match in any case, but meanings don't: "Quantity" is as unknown as "qty" or the
    // number 5. "Price" fails as a heading, since this file calls that column Cost. An account
    // code that is null counts as not given.
    const std::vector<std::pair<JSONValue, std::string>> cases{
        {JSONValue::parse(R"({"cash_account_code": "1010", "csv": ""})"), "Pass the file as csv text or a file path."},
        {JSONValue::parse(R"({"cash_account_code": "1010", "file": "/no/such/trades.csv"})"),
         "Kelvo lets agents open only the files the user gave these books (the files handed over for setup and the "
         "files added to the chat), so it didn't open /no/such/trades.csv. Pass the content as text instead, or ask "
         "the user to add the file to the chat or hand it over for setup."},
        // The refusal names the argument this tool takes, not the account reader's own.
        {JSONValue::makeObject({{"csv", unknownHeadersCsv}}),
         "cash_account_code is required: which bank account did the money move through?"},
        {with({{"cash_account_code", JSONValue()}}),
         "cash_account_code is required: which bank account did the money move through?"},
        {with({{"cash_account_code", "4000"}}), "4000 \u00b7 Sales isn't a bank or cash account."},
        {with({{"columns", JSONValue::parse(R"({"Price": "price"})")}}), "No column called Price."},
        {with({{"columns", JSONValue::parse(R"({"Count": "qty"})")}}), "Count: unknown meaning."},
        {with({{"columns", JSONValue::parse(R"({"Count": 5})")}}), "Count: unknown meaning."},
        {with({{"columns", JSONValue::parse(R"({"Count": "Quantity"})")}}), "Count: unknown meaning."},
    };
    // One shop serves all cases, so the single comparison after the loop covers every refusal. The
    // input is printed on failure, since several cases expect the same sentence.
    for (const auto& [input, message] : cases) {
        EXPECT_EQ(shop.refusal("import_trades", input, AgentPermission::allow), message) << input.text();
    }
    EXPECT_EQ(shop.books, before);
}

TEST(TradeImportToolTest, AFailedCommitKeepsNothing) {
    // The plan sees 10 held on 2026-03-05, so the sale is ready; recording it leaves too little
    // for the later sale in the books, which the engine refuses after the new holding's buy went
    // in. The call fails as a whole, keeping neither that buy, the new holding nor the mapping.
    TradeImportBooks shop;
    (void)shop.run("record_trade",
                   JSONValue::parse(R"({"holding": "Apple", "kind": "sell", "quantity": 10, "price": 120,
                                        "date": "2026-03-08", "cash_account_code": "1010"})"),
                   AgentPermission::allow);
    // Taken after the extra sale, so the books to come back to hold both the purchase and the sale
    // of 10.
    const Workspace before = shop.books;
    const char* file = "Date,Symbol,Action,Quantity,Price\n2026-03-02,MSFT,Buy,1,100\n2026-03-05,AAPL,Sell,5,100\n";
    const ToolOutcome preview = shop.import(TradeImportBooks::input(file));
    // The preview checks what is held on the row's own date only. Selling 5 on 5 March leaves 5
    // for the sale of 10 on 8 March, and that shows up only when the rows are recorded.
    ASSERT_EQ(answerField(preview.result, "ready"), "2");
    EXPECT_EQ(shop.refusal("import_trades", TradeImportBooks::input(file, {{"commit", true}}), AgentPermission::allow),
              "That\u2019s more than the 5 held on that date.");
    EXPECT_EQ(shop.books, before);
    // The handler alone keeps nothing either.
    const JSONValue commit = TradeImportBooks::input(file, {{"commit", true}});
    // The handler reports the failure by throwing, not by an outcome. The books are compared again
    // afterwards because here the shop's run isn't around it to put anything back.
    EXPECT_THROW((void)investmentToolFamily().run(
                     ToolCall{"import_trades", commit, shop.books, shop.today, "Claude Code", AgentPermission::allow}),
                 ToolError);
    EXPECT_EQ(shop.books, before);
}

TEST(TradeImportToolTest, ReadsRealBrokerFiles) {
    const auto ibkr = test::sharedTestFile("trades", "ibkr-flex-trades-yyyymmdd.csv");
    const auto fidelity = test::sharedTestFile("trades", "us-fidelity-bom-blank-lines.csv");
    // The sample files may be absent on a machine, so the test is skipped instead of failing.
    if (!ibkr || !fidelity) GTEST_SKIP() << "no shared test data";

    TradeImportBooks shop;
    // The first file has trades from 2023, inside the fixture's closed period.
    shop.books.closedThrough.reset();
    shop.books.setup.files = {ibkr->string(), fidelity->string()}; // handed over for setup
    const JSONValue input = JSONValue::makeObject({{"file", ibkr->string()}, {"cash_account_code", "1010"}});
    const ToolOutcome preview = shop.import(input, AgentPermission::ask);
    // The answer gives the file's name without its folder.
    EXPECT_EQ(answerField(preview.result, "file"), "ibkr-flex-trades-yyyymmdd.csv");
    // Seven ready rows and one waiting for a CHF rate make the eight statuses checked below; the
    // three rows in not_trades come on top of those.
    EXPECT_EQ(answerField(preview.result, "ready"), "7");
    EXPECT_EQ(preview.result["not_trades"]->text(), "[10,11,12]");
    const std::vector<std::string> statuses = TradeImportBooks::statuses(preview);
    ASSERT_EQ(statuses.size(), 8u);
    EXPECT_EQ(statuses[0], "2 waits: needs a CHF rate on 2023-05-22");
    EXPECT_EQ(statuses[1], "3 new holding");
    EXPECT_EQ(statuses[2], "4 new holding") << "the file's own earlier rows make the holding";

    // Copies the previewed arguments and adds commit, so the import runs on exactly what was
    // previewed.
    JSONValue::Object commit = *input.object();
    commit.insert_or_assign("commit", true);
    const ToolOutcome done = shop.import(JSONValue(std::move(commit)));
    EXPECT_EQ(answerField(done.result, "imported"), "7");
    EXPECT_EQ(shop.books.holdings.size(), 2u) << "one new holding for the seven rows of one ISIN";

    // Sales before the purchases they need wait; the rest are ready.
    const ToolOutcome sales = shop.import(
        JSONValue::makeObject({{"file", fidelity->string()}, {"cash_account_code", "1010"}}), AgentPermission::ask);
    EXPECT_EQ(answerField(sales.result, "file"), "us-fidelity-bom-blank-lines.csv");
    EXPECT_EQ(answerField(sales.result, "ready"), "5");
    // Nothing of that holding is held by the date of this sale, so it waits while the file's five
    // other ready rows aren't held up.
    EXPECT_EQ(TradeImportBooks::statuses(sales).back(), "7 waits: sells more than the 0 held then");
}

} // namespace
} // namespace kelvo

/*
 * Checks the ledger export in two stages: the rows built from a workspace's books, and the CSV
 * text written from rows. The row tests post entries into a fresh WorkspaceBooks and then call
 * exported(), which builds the names and the model from those books and hands both to
 * LedgerExport::rows. Expected rows are spelled out as whole text cells, so wording, number format
 * and column order are all pinned. The CSV and number tests at the end need no books and feed
 * literal cells and decimals directly.
 */
#include <gtest/gtest.h>

#include "app/views/ledger/model/LedgerExport.h"
#include "app/views/ledger/model/LedgerModel.h"
#include "core/money/Format.h"
#include "core/records/Contact.h"
#include "support/WorkspaceBooks.h"

namespace kelvo::ledger_export_test {
namespace {

using namespace test;
using LedgerExport::Row;

// The same start and end go to the model and to rows(), so the dated opening and closing rows
// agree with the lines the model gathered. Post entries before calling, since names and model are
// built here from the books as they stand. Today is fixed at 2025-06-30, which keeps the result
// independent of the clock.
std::vector<Row> exported(const Workspace& books, std::optional<Account> account, const char* start, const char* end,
                          std::string_view query = "") {
    const LedgerNames names(books);
    const LedgerModel model(books, names, {std::move(account), day(start), day(end), query, day("2025-06-30")});
    return LedgerExport::rows(books, names, model, day(start), day(end));
}

// The first row of each export. Cells are compared by position, so in the tests below index 6 is
// the debit, 7 the credit and 8 the balance.
const Row header = {"Account", "Date", "Entry", "Description", "Contact", "Offset account", "Debit", "Credit",
                    "Balance"};

TEST(LedgerExportTest, EmptyLedgerAndQuietAccount) {
    WorkspaceBooks b;
    const Account bank = b.account("1000", "Bank", AccountType::asset, true);
    EXPECT_EQ(exported(b.books, std::nullopt, "2025-03-01", "2025-03-31"), std::vector<Row>{header});
    EXPECT_EQ(LedgerExport::csvText({header}), "Account,Date,Entry,Description,Contact,Offset account,Debit,Credit,"
                                               "Balance\n");

    // One chosen account is exported even when nothing was posted to it, while the all-accounts
    // export above yields the header alone.
    const std::vector<Row> quiet = exported(b.books, bank, "2025-03-01", "2025-03-31");
    ASSERT_EQ(quiet.size(), 3U);
    EXPECT_EQ(quiet[1], (Row{"1000 · Bank", "2025-03-01", "", "Opening balance · Mar 1, 2025", "", "", "", "", "0.00"}));
    // The closing row writes its zero debit and credit totals as 0.00; the opening row leaves
    // those two cells blank because it carries only a balance.
    EXPECT_EQ(quiet[2], (Row{"1000 · Bank", "2025-03-31", "", "Closing balance · Mar 31, 2025", "", "", "0.00", "0.00",
                             "0.00"}));
}

TEST(LedgerExportTest, LinesNameContactAndEveryOffsetAccount) {
    WorkspaceBooks b;
    const Account bank = b.account("1000", "Bank", AccountType::asset, true);
    const Account rent = b.account("6100", "Rent", AccountType::expense);
    const Account fees = b.account("6200", "Fees", AccountType::expense);
    Contact landlord;
    landlord.id = Uuid::random();
    landlord.name = "Landlord Ltd";
    b.books.contacts.append(landlord);
    // The entry balances at 500 + 2.5 = 502.5, so the bank's single line has two offset accounts
    // to name.
    b.post("2025-03-05", {{rent, "500", "0"}, {fees, "2.5", "0"}, {bank, "0", "502.5"}}, EntryStatus::posted,
           landlord.id);

    const std::vector<Row> rows = exported(b.books, bank, "2025-03-01", "2025-03-31");
    ASSERT_EQ(rows.size(), 4U);
    // Row 0 is the header and row 1 the opening, so the line is row 2. Both offsets share one
    // cell, joined by " + ", and the credit takes the bank from 0 to -502.50.
    EXPECT_EQ(rows[2], (Row{"1000 · Bank", "2025-03-05", "1", "Entry 1", "Landlord Ltd", "6100 · Rent + 6200 · Fees",
                            "0.00", "502.50", "-502.50"}));
    EXPECT_EQ(rows[3][6], "0.00");
    EXPECT_EQ(rows[3][7], "502.50");
}

TEST(LedgerExportTest, EarlierYearsRowsUseTheFixedTextInTheCreditColumn) {
    WorkspaceBooks b;
    const Account bank = b.account("1000", "Bank", AccountType::asset, true);
    const Account retained = b.account("3100", "Retained earnings", AccountType::equity);
    const Account sales = b.account("4000", "Sales", AccountType::income);
    b.post("2023-05-01", {{bank, "100", "0"}, {sales, "0", "100"}});
    b.post("2024-05-01", {{bank, "40", "0"}, {sales, "0", "40"}});
    b.post("2025-02-01", {{retained, "10", "0"}, {bank, "0", "10"}});

    // The start lies after the 2023 year, so its 100 is already earnings from earlier years. The
    // 40 of 2024 joins at the turn to 2025, giving 140, and the 10 debited in February leaves 130.
    const std::vector<Row> rows = exported(b.books, retained, "2024-06-01", "2025-03-31");
    ASSERT_EQ(rows.size(), 6U); // header, opening, two earlier rows, the line, closing
    EXPECT_EQ(rows[2], (Row{"3100 · Retained earnings", "", "", "Earnings from earlier years · not posted", "", "", "",
                            "100.00", "100.00"}));
    EXPECT_EQ(rows[3][7], "40.00");
    EXPECT_EQ(rows[3][8], "140.00");
    EXPECT_EQ(rows[4][8], "130.00");
}

// Yen has no minor unit, so amounts are written without a decimal point, and the empty side is "0"
// instead of "0.00".
TEST(LedgerExportTest, ZeroMinorUnitsWriteWholeNumbers) {
    WorkspaceBooks b(CurrencyCode("JPY"));
    const Account bank = b.account("1000", "Bank", AccountType::asset, true);
    const Account owner = b.account("3000", "Owner", AccountType::equity);
    b.post("2025-03-05", {{bank, "1500", "0"}, {owner, "0", "1500"}});
    const std::vector<Row> rows = exported(b.books, bank, "2025-03-01", "2025-03-31");
    EXPECT_EQ(rows[2][6], "1500");
    EXPECT_EQ(rows[2][7], "0");
}

TEST(LedgerExportTest, CsvQuotesCellsThatWouldBreakTheRow) {
    struct Case {
        std::string cell;
        std::string written;
    };
    const std::vector<Case> cases = {
        {"plain", "plain"},
        {"rent, March", "\"rent, March\""},
        {"the \"big\" one", "\"the \"\"big\"\" one\""},
        {"two\nlines", "\"two\nlines\""},
        {"carriage\rreturn", "\"carriage\rreturn\""},
        {"", ""},
        // A memo or name a spreadsheet would run is shown as text; amounts stay numbers.
        {"=1+2", "'=1+2"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"+44 20 7946 0000", "'+44 20 7946 0000"},
        {"\rx", "\"'\rx\""},
        {"-1234.50", "-1234.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        // The second cell shows that the separator stays outside any quotes. "\rx" needs both
        // treatments: an apostrophe for its leading carriage return, then quotes around the result
        // because a carriage return would break the row.
        EXPECT_EQ(LedgerExport::csvText({{c.cell, "x"}}), c.written + ",x\n");
    }
}

} // namespace
} // namespace kelvo::ledger_export_test

namespace kelvo::ledger_export_numbers_test {
namespace {

TEST(LedgerExportTest, NumbersAreWrittenAsTheCsvFormatWritesThem) {
    for (const char* value : {"0", "1234.5", "-3", "-0.006", "0.005", "12.345", "-12.355", "1e20", "99999999.999"}) {
        for (const int scale : {0, 2, 3}) {
            SCOPED_TRACE(std::string(value) + " at " + std::to_string(scale));
            const Decimal number = *Decimal::parse(value);
            // Values that round to zero are left out of the comparison: 0 at each scale, and
            // -0.006 at 0 places. The sign of such a result is checked on its own after the loops.
            if (number.rounded(scale, RoundingMode::plain).isZero()) continue;
            EXPECT_EQ(LedgerExport::number(number, scale), Format::csv(number, scale));
        }
    }
    // A value that rounds to nothing is written without a sign.
    EXPECT_EQ(LedgerExport::number(*Decimal::parse("-0.004"), 2), "0.00");
}

} // namespace
} // namespace kelvo::ledger_export_numbers_test

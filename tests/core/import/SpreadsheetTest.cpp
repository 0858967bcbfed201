/*
 * Checks that workbook bytes become rows of trimmed text, that damaged or oversized input ends in
 * a typed error, and that statement files, workbook or text, come back as a table or a problem.
 * Tests write cell markup by hand, workbook() wraps it in fixed parts and zipOf() packs those into
 * real archive bytes, so the zip and XML layers run too. The parts are tied together by position
 * and id: a cell's s value and a t="s" cell's number are indexes into styles and shared, so
 * reordering either changes what the expected rows mean. The later tests go through readStatement
 * and its helpers for text, limits and encodings.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/base/Uuid.h"
#include "core/import/Spreadsheet.h"
#include "core/import/StatementFile.h"

namespace kelvo {
namespace {

using Rows = std::vector<std::vector<std::string>>;
using Members = std::map<std::string, std::string>;

// A zip archive of `members`, written by libzip to a scratch file and read back.
std::string zipOf(const Members& members) {
    // The random id keeps tests that run at the same time from overwriting each other's archive.
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("kelvo-" + Uuid::random().toString() + ".zip");
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXPECT_NE(archive, nullptr);
    for (const auto& [name, bytes] : members) {
        // The final 0 tells libzip not to free the buffer, and libzip does not copy it either: the
        // strings in members must stay alive and unchanged until zip_close has read them.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE);
    }
    // libzip writes the archive here, not in zip_file_add, so reading the path before this call
    // would find no finished file.
    zip_close(archive);
    std::ifstream in(path, std::ios::binary);
    std::stringstream read;
    read << in.rdbuf();
    std::filesystem::remove(path);
    return read.str();
}

// The two targets use different forms on purpose: the first is relative to the xl folder, the
// second is absolute from the archive root. Both must resolve to members under xl/worksheets, and
// the second is the sheet that holds the test data.
const char* relations =
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Target="worksheets/sheet1.xml"/><Relationship Id="rId2" Target="/xl/worksheets/sheet2.xml"/>)"
    R"(</Relationships>)";

// The sheet "Lost" names rId9, which relations does not define, so it has no member to read and
// must drop out of the sheet list. With uses1904 the workbook counts its days from 1904 instead of
// 1900.
std::string workbookXML(bool uses1904 = false) {
    return std::string(R"(<workbook xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)") +
           (uses1904 ? R"(<workbookPr date1904="true"/>)" : "") +
           R"(<sheets><sheet name="Empty" r:id="rId1"/><sheet name="Data" r:id="rId2"/><sheet name="Lost" r:id="rId9"/></sheets></workbook>)";
}

// A cell's s value counts the entries of cellXfs from zero: 0 is a plain number, 1 the built-in
// date format 14, 2 the custom dd/mm/yyyy, 3 a euro amount. The single xf in cellStyleXfs is a
// trap: a reader that counted it too would shift each index by one, and s="1" would land on the
// plain number format.
const char* styles =
    R"(<styleSheet><numFmts><numFmt numFmtId="164" formatCode="dd/mm/yyyy"/><numFmt numFmtId="165" formatCode="#,##0.00 [$€-1]"/></numFmts>)"
    R"(<cellStyleXfs><xf numFmtId="14"/></cellStyleXfs>)"
    R"(<cellXfs><xf numFmtId="0"/><xf numFmtId="14"/><xf numFmtId="164"/><xf numFmtId="165"/></cellXfs></styleSheet>)";

// Index 0 is one plain run, 1 is split over two runs that must be joined to "Rich text", and 2 has
// blanks at both ends that must be trimmed.
const char* shared =
    R"(<sst><si><t>Date</t></si><si><r><t>Rich </t></r><r><t>text</t></r></si><si><t> padded </t></si></sst>)";

// The data goes into the second sheet while the first stays empty, so a call without a sheet name
// passes only if it skips sheets that have no rows.
std::string workbook(const std::string& data, bool uses1904 = false) {
    return zipOf({{"xl/workbook.xml", workbookXML(uses1904)},
                  {"xl/_rels/workbook.xml.rels", relations},
                  {"xl/styles.xml", styles},
                  {"xl/sharedStrings.xml", shared},
                  {"xl/worksheets/sheet1.xml", "<worksheet><sheetData/></worksheet>"},
                  {"xl/worksheets/sheet2.xml", "<worksheet><sheetData>" + data + "</sheetData></worksheet>"}});
}

// Row 1 jumps from A1 to D1, so two empty cells fill the gap. The cells of row 3 carry no
// reference and take the next column each time; its date loses the .75 of a day, and 1.5E-3 is
// written out as 0.0015. In row 4 the string index 99 does not exist, so C4 is empty and the row
// ends at B4. Row 5 holds blanks alone and vanishes, as does the row number 2 that the markup
// skips.
TEST(SpreadsheetTest, TheFirstSheetWithRowsReadsRowsUpToTheirLastText) {
    const std::string book = workbook(
        R"(<row r="1"><c r="A1" t="s"><v>0</v></c><c r="D1" t="s"><v>1</v></c></row>)"
        R"(<row r="3"><c s="1"><v>45292.75</v></c><c t="b"><v>1</v></c><c t="e"><v>#DIV/0!</v></c>)"
        R"(<c t="inlineStr"><is><t>inline</t></is></c><c><f>SUM(A1)</f><v>1.5E-3</v></c><c s="3"><v>1234.5</v></c></row>)"
        R"(<row r="4"><c r="B4" t="s"><v>2</v></c><c r="C4" t="s"><v>99</v></c></row>)"
        R"(<row r="5"><c r="A5" t="str"><v>  </v></c></row>)");
    const Spreadsheet::SheetTable read = Spreadsheet::table(std::string_view(book));
    EXPECT_EQ(read.sheet, "Data");
    EXPECT_EQ(read.table.rows, (Rows{{"Date", "", "", "Rich text"},
                                     {"2024-01-01", "TRUE", "#DIV/0!", "inline", "0.0015", "1234.5"},
                                     {"", "padded"}}));
    // The width comes from the longest row, the one with six cells, since shorter rows are not
    // padded to match.
    EXPECT_EQ(read.table.columnCount(), 6u);
    EXPECT_EQ(Spreadsheet::sheets(book), (std::vector<std::string>{"Empty", "Data"}));
}

// Serial 45292 is 2024-01-01 counted from 1900 and 2028-01-02 counted from 1904, 1462 days later.
// Style 7 lies past the four entries of cellXfs, so that number stays a number, and 1E+300 keeps
// its text because no calendar day fits it. Serial 61 is 1900-03-01 because spreadsheets count a
// 29 February 1900 that never existed as day 60.
TEST(SpreadsheetTest, DateStylesAndTheDateSystemDecideTheDay) {
    const std::string row = R"(<row><c s="1"><v>45292</v></c><c s="2"><v>45292</v></c><c s="7"><v>45292</v></c>)"
                            R"(<c s="1"><v>1E+300</v></c><c s="1"><v>61</v></c></row>)";
    EXPECT_EQ(Spreadsheet::table(std::string_view(workbook(row))).table.rows,
              (Rows{{"2024-01-01", "2024-01-01", "45292", "1E+300", "1900-03-01"}}));
    EXPECT_EQ(Spreadsheet::table(std::string_view(workbook(row, true))).table.rows[0][0], "2028-01-02");
}

TEST(SpreadsheetTest, SheetsAreFoundByNameIgnoringCase) {
    const std::string book = workbook(R"(<row><c t="s"><v>0</v></c></row>)");
    EXPECT_EQ(Spreadsheet::table(std::string_view(book), "data").sheet, "Data");
    // Asking for an empty sheet by name returns that sheet with no rows; the search for the first
    // sheet with rows applies only when no name is given.
    EXPECT_EQ(Spreadsheet::table(std::string_view(book), "EMPTY").table.rows, Rows{});
    try {
        (void)Spreadsheet::table(std::string_view(book), std::string("Summary"));
        FAIL();
    } catch (const Spreadsheet::ReadError& error) {
        // The error carries the name as the caller typed it, and equality covers that name, so the
        // message can repeat it to the user.
        EXPECT_EQ(error, Spreadsheet::ReadError::noSheet("Summary"));
        EXPECT_STREQ(error.what(), "There\u2019s no sheet named \u201CSummary\u201D in the workbook.");
    }
}

// Damage is handled at two levels. When the archive, or a part needed to find the sheet, cannot be
// read, the call throws; when the fault lies inside the sheet's XML, the rows finished before it
// are returned without an error.
TEST(SpreadsheetTest, DamagedOrHostileWorkbooksGiveUnreadableOrWhatWasRead) {
    const auto unreadable = [](const std::string& bytes) {
        EXPECT_THROW((void)Spreadsheet::table(std::string_view(bytes)), Spreadsheet::ReadError);
    };
    unreadable("not a zip at all");
    unreadable("PK\x03\x04 broken");
    // A sound archive can still be unreadable: the workbook lists its sheets, but there is no
    // relations part to say where they are.
    unreadable(zipOf({{"xl/workbook.xml", workbookXML()}}));

    // Entities are never expanded: the walk stops at the document type, keeping nothing.
    const std::string laughs = R"(<?xml version="1.0"?><!DOCTYPE lolz [<!ENTITY lol "lol">)"
                               R"(<!ENTITY lol2 "&lol;&lol;&lol;&lol;">]><worksheet><sheetData>)"
                               R"(<row><c t="inlineStr"><is><t>&lol2;</t></is></c></row></sheetData></worksheet>)";
    // Neither styles nor shared strings are included, and the reads below still succeed, so both
    // parts are optional. Each later case replaces just the second sheet and packs the map again.
    Members members{{"xl/workbook.xml", workbookXML()},
                    {"xl/_rels/workbook.xml.rels", relations},
                    {"xl/worksheets/sheet1.xml", "<worksheet/>"},
                    {"xl/worksheets/sheet2.xml", laughs}};
    EXPECT_EQ(Spreadsheet::table(std::string_view(zipOf(members))).table.rows, Rows{});

    // Malformed XML keeps the rows before the fault; a far column is left out, not padded to.
    members["xl/worksheets/sheet2.xml"] =
        R"(<worksheet><sheetData><row><c t="inlineStr"><is><t>kept</t></is></c><c r="ZZZZZZZ1" t="str"><v>far</v></c></row><row><c>)";
    EXPECT_EQ(Spreadsheet::table(std::string_view(zipOf(members))).table.rows, Rows{{"kept"}});

    // A member inflating past the limit is absent.
    members["xl/worksheets/sheet2.xml"] = std::string(Spreadsheet::memberLimit + 1, ' ');
    // A run of blanks packs very small, so the limit has to apply to the inflated size. The first
    // sheet is still intact here, yet the missing second one makes the whole read fail instead of
    // passing for an empty workbook.
    unreadable(zipOf(members));
}

// Sheets count the memory their cells take, not a padded rectangle: a statement of many rows,
// or one cell far to the right, reads; a small file that asks for gigabytes is refused with a
// sentence, before the memory is taken.
TEST(SpreadsheetTest, LargeSheetsReadAndBombsAreRefusedBySize) {
    // Row 7 reaches XFD, the last column an .xlsx sheet can have, number 16384. Stored row by row,
    // the sheet has 299 × 2 + 16384 = 16,982 cells; padded to a rectangle it would have 300 ×
    // 16384, nearly five million.
    std::string rows;
    for (int i = 1; i <= 300; ++i) {
        rows += "<row><c t=\"inlineStr\"><is><t>2024-01-05</t></is></c><c><v>" + std::to_string(i) + "</v></c>";
        if (i == 7) rows += R"(<c r="XFD7" t="inlineStr"><is><t>far</t></is></c>)";
        rows += "</row>";
    }
    const Spreadsheet::SheetTable wide = Spreadsheet::table(std::string_view(workbook(rows)));
    // An assertion that stops the test, because the lines below index into the rows.
    ASSERT_EQ(wide.table.rows.size(), 300u);
    EXPECT_EQ(wide.table.rows[0].size(), 2u);
    EXPECT_EQ(wide.table.rows[6].size(), 16384u);
    EXPECT_EQ(wide.table.rows[6].back(), "far");

    // One shared string of 1 MB named by 2,000 cells: 2 GB as copies.
    const std::string big(1u << 20, 'x');
    std::string cells;
    for (int i = 0; i < 2000; ++i) cells += R"(<row><c t="s"><v>0</v></c></row>)";
    const std::string bomb =
        zipOf({{"xl/workbook.xml", workbookXML()},
               {"xl/_rels/workbook.xml.rels", relations},
               {"xl/sharedStrings.xml", "<sst><si><t>" + big + "</t></si></sst>"},
               {"xl/worksheets/sheet1.xml", "<worksheet/>"},
               {"xl/worksheets/sheet2.xml", "<worksheet><sheetData>" + cells + "</sheetData></worksheet>"}});
    try {
        (void)Spreadsheet::table(std::string_view(bomb));
        // Records the failure without leaving the test, so the readStatement check further down
        // still runs.
        ADD_FAILURE() << "the workbook was read";
    } catch (const Spreadsheet::ReadError& error) {
        EXPECT_EQ(error.errorCase(), Spreadsheet::ReadError::Case::tooLarge);
        EXPECT_STREQ(error.what(), "This workbook holds more than Kelvo can read at once: its cells would take over "
                                   "256 MB. Save a shorter period as .xlsx or CSV and try again.");
    }
    // The same refusal seen from the importer: readStatement catches the reader's tooLarge error
    // and returns its own problem, with wording that suits any statement file.
    const auto refused = readStatement(bomb, "bomb.xlsx");
    ASSERT_TRUE(std::holds_alternative<StatementProblem>(refused));
    EXPECT_EQ(std::get<StatementProblem>(refused), StatementProblem::tooManyCells());
}

// A format is a date when day, month, year or time letters remain after quoted text and bracketed
// parts are set aside. That is why "day" in quotes does not count, while the locale tag [$-409]
// does not hide the letters behind it.
TEST(SpreadsheetTest, FormatCodesColumnsAndExtensions) {
    for (const char* code : {"dd/mm/yyyy", "[$-409]mmmm d, yyyy", "mm:ss", "h:mm"})
        EXPECT_TRUE(Spreadsheet::isDateFormat(code)) << code;
    for (const char* code : {"#,##0.00 [$€-1]", "0%", "0.00", "General", "\"day\" 0"})
        EXPECT_FALSE(Spreadsheet::isDateFormat(code)) << code;
    // Columns count from zero and the letters work as base 26 with A as 1: AB is 1 × 26 + 2 − 1 =
    // 27. A reference without letters gives 0, and one with too many letters gives no column
    // instead of a wrapped number.
    EXPECT_EQ(Spreadsheet::column("A1"), 0u);
    EXPECT_EQ(Spreadsheet::column("Z9"), 25u);
    EXPECT_EQ(Spreadsheet::column("aa1"), 26u);
    EXPECT_EQ(Spreadsheet::column("AB12"), 27u);
    EXPECT_EQ(Spreadsheet::column("12"), 0u);
    EXPECT_EQ(Spreadsheet::column("ZZZZZZZZZZZZZZZ1"), std::nullopt);
    EXPECT_TRUE(Spreadsheet::isExcel("statement.XLSX"));
    EXPECT_TRUE(Spreadsheet::isExcel("a.xlsm"));
    EXPECT_FALSE(Spreadsheet::isExcel("a.xls"));
    EXPECT_FALSE(Spreadsheet::isExcel("a.csv"));
    // NaN compares false with any bound, so a range check has to be written so that it fails on
    // NaN too.
    EXPECT_EQ(Spreadsheet::dateText(std::nan(""), false), std::nullopt);
    EXPECT_EQ(Spreadsheet::dateText(-1e9, false), std::nullopt);
}

// A workbook's name gains the sheet it was read from, so the user can tell which sheet was chosen.
// Reader errors keep their own sentence as the problem's message.
TEST(StatementFileTest, ReadsWorkbooksAndTextAndReportsProblems) {
    const auto read =
        readStatement(workbook(R"(<row><c t="s"><v>0</v></c><c><v>1</v></c><c><v>2</v></c></row>)"), "statement.xlsx");
    ASSERT_TRUE(std::holds_alternative<StatementRead>(read));
    EXPECT_EQ(std::get<StatementRead>(read).name, "statement.xlsx \u00B7 Data");

    const auto broken = readStatement(std::string("junk"), "statement.xlsx");
    ASSERT_TRUE(std::holds_alternative<StatementProblem>(broken));
    EXPECT_EQ(std::get<StatementProblem>(broken).title, "Couldn\u2019t read the file");
    EXPECT_EQ(std::get<StatementProblem>(broken).message, Spreadsheet::ReadError::unreadable().what());

    EXPECT_TRUE(std::holds_alternative<StatementRead>(readStatement(std::string("a,b,c"), "s.csv")));
    // Two columns are too few for a statement, so "a,b" is reported as empty just like blank text,
    // while the three columns above are accepted even as a single row.
    for (const char* text : {"a,b", "", "\n\n"}) {
        const auto empty = readStatement(std::string(text), "s.csv");
        ASSERT_TRUE(std::holds_alternative<StatementProblem>(empty));
        EXPECT_EQ(std::get<StatementProblem>(empty), StatementProblem::empty());
    }
    EXPECT_EQ(std::get<StatementProblem>(readStatement(std::filesystem::path("/nonexistent/s.csv"))),
              StatementProblem::unreadable());
}

// Unsigned amounts beside a debit/credit column would all read as money in.
TEST(StatementFileTest, UnsignedAmountsWithADirectionColumnAreFound) {
    using R = ColumnRole;
    const CSVTable unsigned_ =
        CSVTable::parse("Date;Memo;D/C;Amount\n05.01.2024;Rent;D;500,00\n06.01.2024;Pay;C;10,00");
    StatementMapping mapping{
        {R::date, R::description, R::ignore, R::amount}, true, DateOrder::dmy, SignStyle::minusIsOut};
    // Column 2 is reported because its cells are direction words, its role is ignore, and no
    // amount has a sign, so the 500,00 of rent would count as money in.
    EXPECT_EQ(directionColumn(mapping, unsigned_), 2u);
    mapping.roles[2] = R::direction;
    EXPECT_EQ(directionColumn(mapping, unsigned_), std::nullopt) << "read as the direction";
    mapping.roles[2] = R::ignore;

    // One minus sign is enough to show that the amounts carry their own direction.
    const CSVTable signed_ = CSVTable::parse("Date;Memo;D/C;Amount\n05.01.2024;Rent;D;-500,00\n06.01.2024;Pay;C;10,00");
    EXPECT_EQ(directionColumn(mapping, signed_), std::nullopt);
    // "Card" is no direction word, so an ordinary type column is not mistaken for one.
    const CSVTable plain = CSVTable::parse("Date;Memo;Type;Amount\n05.01.2024;Rent;Card;500,00");
    EXPECT_EQ(directionColumn(mapping, plain), std::nullopt);
}

// One limit on every file read: past it the file is refused with a sentence naming the limit,
// and a table whose cells would take too much memory is refused before it is made.
TEST(StatementFileTest, FilesAndTablesPastTheLimitsAreRefusedWithASentence) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kelvo-limit-" + Uuid::random().toString());
    std::filesystem::create_directories(folder);
    const std::filesystem::path huge = folder / "huge.csv";
    {
        // The block closes the stream first, so the header is flushed before resize_file stretches
        // the file to one byte past the limit.
        std::ofstream out(huge, std::ios::binary);
        out << "Date,Memo,Amount\n";
    }
    std::filesystem::resize_file(huge, statementFileLimit + 1); // sparse: costs no disk
    // Both extensions give the same problem, so the size is checked before the content is taken as
    // a workbook or as text.
    for (const char* name : {"huge.csv", "huge.xlsx"}) {
        std::filesystem::copy_file(huge, folder / "copy", std::filesystem::copy_options::overwrite_existing);
        std::filesystem::rename(folder / "copy", folder / name);
        const auto read = readStatement(folder / name);
        ASSERT_TRUE(std::holds_alternative<StatementProblem>(read)) << name;
        EXPECT_EQ(std::get<StatementProblem>(read), StatementProblem::tooLarge());
    }
    EXPECT_EQ(StatementProblem::tooLarge().message,
              "Kelvo reads statement and trade files of up to 50 MB. Download a shorter period and try again.");
    std::filesystem::remove_all(folder);

    // 12 MB of one-letter cells would take about 200 MB as a table of short strings.
    std::string cells;
    cells.reserve(12u << 20);
    // Each pass adds two bytes, 6 × 2^20 passes in all, which fills the 12 MB reserved above; each
    // thousandth cell ends a row.
    for (std::size_t i = 0; i < (6u << 20); ++i) cells += i % 1000 == 999 ? "a\n" : "a,";
    // The 64 MB budget is for the finished table, not the text: 12 MB of input would fit, its
    // cells do not.
    EXPECT_EQ(CSVTable::parseWithin(cells, 64u << 20), std::nullopt);
    EXPECT_TRUE(CSVTable::parseWithin("a,b\nc,d", 1024).has_value());
    EXPECT_EQ(StatementProblem::tooManyCells().message,
              "Its cells would take over 256 MB of memory. Download a shorter period and try again.");
}

// The order matters because each step accepts more than the one before. Latin-1 gives a meaning to
// any byte, so it must come last, and UTF-8 must come first or the two bytes of é would read as
// two Windows-1252 characters.
TEST(StatementFileTest, DecodesUTF8ThenWindows1252ThenLatin1) {
    EXPECT_EQ(decodeStatementText("caf\xC3\xA9"), "caf\xC3\xA9");
    EXPECT_EQ(decodeStatementText("\x80 5"), "\xE2\x82\xAC 5");     // the euro sign of Windows-1252
    EXPECT_EQ(decodeStatementText("W\xE4hrung"), "W\xC3\xA4hrung"); // the same in both
    // 0x81 is undefined in Windows-1252, so the whole text reads as Latin-1: 0x80 is a control
    // character there, not the euro sign. (Its letters read as no script's words.)
    EXPECT_EQ(decodeStatementText("\x80 \x81 W\xE4hrung"), "\xC2\x80 \xC2\x81 W\xC3\xA4hrung");
}

} // namespace
} // namespace kelvo

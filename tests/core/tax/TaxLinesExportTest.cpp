/*
 * Checks the CSV text that taxLinesCSV builds for a date range by comparing the whole output, so
 * column order, row order, quoting and number format are pinned together. Each test posts entries
 * into a TaxBooks, then rewrites stored records where it needs a special memo, contact or rate,
 * and exports. Expected rows are appended to a shared header. Both ends of the range count as
 * inside it.
 */
#include <gtest/gtest.h>

#include "core/records/Contact.h"
#include "core/tax/TaxLinesExport.h"
#include "support/TaxBooks.h"

namespace kelvo {
namespace {

using test::day;
using test::dec;
using test::TaxBooks;

const std::string kHeader =
    "Date,Entry,Description,Contact,Account,Tax code,Rate,Debit,Credit,Currency,Exchange rate,Amount (USD)\n";

TEST(TaxLinesExportTest, EmptyRangeGivesTheHeaderOnly) {
    TaxBooks t;
    t.sale("2024-05-01", "100", "10");
    EXPECT_EQ(taxLinesCSV(t.books, day("2024-01-01"), day("2024-03-31")), kHeader);
    // The last column heading follows the reporting currency, so the header is spelled out here
    // instead of using kHeader, which names USD.
    t.books.reporting = CurrencyCode::eur();
    EXPECT_EQ(
        taxLinesCSV(t.books, day("2024-01-01"), day("2024-01-01")),
        "Date,Entry,Description,Contact,Account,Tax code,Rate,Debit,Credit,Currency,Exchange rate,Amount (EUR)\n");
}

TEST(TaxLinesExportTest, RowsForTaggedAndTaxAccountLinesInDateAndNumberOrder) {
    TaxBooks t;
    Contact customer;
    customer.id = Uuid::random();
    customer.name = "Ada";
    Contact lineContact;
    lineContact.id = Uuid::random();
    lineContact.name = "Bo";
    t.books.contacts = {customer, lineContact};
    // The Rate column is read from the code stored in the workspace: 0.075 there prints as 7.5%.
    t.books.taxCodes.replace(0, [&] {
        TaxCode code = t.salesTax;
        code.rate = dec("0.075");
        return code;
    }());

    // Posted before JE-10 but expected after it: entries of one day go by number as text, where
    // "JE-10" sorts before "JE-9".
    t.post("2024-03-31", {TaxBooks::line(t.vat, "5", "0"), TaxBooks::line(t.bank, "0", "5")}, EntryStatus::posted,
           "JE-9");
    JournalLine taxed = TaxBooks::line(t.sales, "0", "100", &t.salesTax);
    // A line's own contact wins over the entry's, so this row shows Bo, while the euro line
    // without one falls back to Ada.
    taxed.contactID = lineContact.id;
    JournalLine foreign = TaxBooks::line(t.vat, "0", "100");
    // 100 EUR at rate 2 is 50 USD, shown as -50 because the amount is debit less credit. The entry
    // balances as 150 = 100 + 50.
    foreign.currency = CurrencyCode::eur();
    foreign.rate = dec("2");
    const Uuid tenth =
        t.post("2024-03-31", {TaxBooks::line(t.bank, "150", "0"), taxed, foreign}, EntryStatus::posted, "JE-10");
    for (JournalEntry entry : t.books.entries) {
        if (entry.id != tenth) continue;
        entry.contactID = customer.id;
        entry.memo = "Sale, \"big\"";
        // JE-10 is the newest entry at this point, which is why its index is size() - 1; another
        // post before this loop would break that.
        t.books.entries.replace(t.books.entries.size() - 1, entry);
    }
    t.post("2024-01-01", {TaxBooks::line(t.vat, "1", "0"), TaxBooks::line(t.bank, "0", "1")}, EntryStatus::posted,
           "JE-1");
    // A draft inside the range and, below it, a posted entry one day past the end: neither may
    // produce a row.
    t.post("2024-02-01", {TaxBooks::line(t.vat, "7", "0"), TaxBooks::line(t.bank, "0", "7")}, EntryStatus::draft,
           "JE-2");
    t.post("2024-04-01", {TaxBooks::line(t.vat, "8", "0"), TaxBooks::line(t.bank, "0", "8")}, EntryStatus::posted,
           "JE-3");

    const std::string expected = kHeader +
                                 "2024-01-01,JE-1,Entry,,2200 · Sales Tax,,,1,0,USD,1,1\n"
                                 "2024-03-31,JE-10,\"Sale, \"\"big\"\"\",Bo,4000 · Sales,ST,7.5%,0,100,USD,1,-100\n"
                                 "2024-03-31,JE-10,\"Sale, \"\"big\"\"\",Ada,2200 · Sales Tax,,,0,100,EUR,2,-50\n"
                                 "2024-03-31,JE-9,Entry,,2200 · Sales Tax,,,5,0,USD,1,5\n";
    EXPECT_EQ(taxLinesCSV(t.books, day("2024-01-01"), day("2024-03-31")), expected);
}

TEST(TaxLinesExportTest, QuotesFieldsThatWouldBreakARow) {
    TaxBooks t;
    t.post("2024-01-05", {TaxBooks::line(t.vat, "1", "0"), TaxBooks::line(t.bank, "0", "1")});
    JournalEntry entry = t.books.entries[0];
    // A lone carriage return is enough to force quotes, and it is kept unchanged inside them.
    entry.memo = "line one\r";
    t.books.entries.replace(0, entry);
    EXPECT_EQ(taxLinesCSV(t.books, day("2024-01-05"), day("2024-01-05")),
              kHeader + "2024-01-05,S-1,\"line one\r\",,2200 · Sales Tax,,,1,0,USD,1,1\n");
}

// Memos and names come from bank statements and agents; a spreadsheet must not run them.
TEST(TaxLinesExportTest, TextThatASpreadsheetWouldRunGetsAnApostropheAndAmountsStayNumbers) {
    TaxBooks t;
    Contact contact;
    contact.id = Uuid::random();
    contact.name = "@SUM(A1)";
    t.books.contacts = {contact};
    t.post("2024-01-05", {TaxBooks::line(t.vat, "0", "1"), TaxBooks::line(t.bank, "1", "0")});
    JournalEntry entry = t.books.entries[0];
    entry.memo = "=1+2";
    entry.contactID = contact.id;
    t.books.entries.replace(0, entry);
    // The amount -1 also starts with a sign character but gets no apostrophe, since it must stay a
    // number.
    EXPECT_EQ(taxLinesCSV(t.books, day("2024-01-05"), day("2024-01-05")),
              kHeader + "2024-01-05,S-1,'=1+2,'@SUM(A1),2200 · Sales Tax,,,0,1,USD,1,-1\n");
}

} // namespace
} // namespace kelvo

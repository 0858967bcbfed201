#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/snapshot/reports/ReportChecks.h"
#include "app/snapshot/reports/ReportFixtures.h"
#include "app/views/reports/ReportOptionsStore.h"
#include "core/books/StarterBooks.h"
#include "core/records/Account.h"
#include "core/records/Journal.h"
#include "core/reports/ReportScale.h"
#include "core/samples/SampleData.h"

namespace kelvo {
namespace {

// The text of `line` between `after` and the next " · " (or the end).
std::string between(const std::string& line, const std::string& after) {
    const std::size_t start = line.find(after);
    if (start == std::string::npos) return "<missing " + after + ">";
    const std::size_t from = start + after.size();
    const std::size_t end = line.find(" \u00B7 ", from);
    return line.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

// The demo books tie out: net income is the balance sheet's current-year equity, both checks
// pass, the trial balance's sides agree, each aging total is its control account's balance,
// and no posted entry is out of balance.
TEST(ReportChecksTest, TheDemoBooksTieOut) {
    const std::vector<std::string> lines = Snapshot::reportCheckLines(SampleData::demo());
    ASSERT_EQ(lines.size(), 6U);
    EXPECT_EQ(lines[0], "  checks as of 2026-12-31, books start Optional(2025-01-01), fiscal start 2026-01-01");
    const std::string net = between(lines[1], "P&L net income YTD ");
    EXPECT_TRUE(net.starts_with("Optional(")) << lines[1];
    EXPECT_EQ(between(lines[1], "BS 'Net income, year to date' "), net);
    EXPECT_EQ(between(lines[1], "BS check passed "), "Optional(true) gap Optional(0)");
    const std::string debit = lines[2].substr(0, lines[2].find(" credit "));
    EXPECT_EQ(lines[2], debit + " credit " + debit.substr(std::string("  TB debit ").size()) + " \u00B7 check Optional(true)");
    for (const auto& [line, kind] : {std::pair{lines[3], "invoice"}, {lines[4], "bill"}}) {
        EXPECT_TRUE(line.starts_with("  aging " + std::string(kind) + " total Optional(")) << line;
        EXPECT_EQ(between(line, " total "), between(line, " balance ")) << line;
        EXPECT_EQ(between(line, " control "), "Optional(0)") << line;
    }
    EXPECT_EQ(lines[5], "  cash flow check passed Optional(true) gap Optional(0) \u00B7 BS holdings check Optional(true)");
}

// The control-gap entry raises receivables by 1,250 with no invoice behind it: the aging total
// stays, the account and the control difference move by 1,250, and the books still balance.
TEST(ReportChecksTest, TheControlGapShowsOnTheReceivablesLine) {
    const std::vector<std::string> demo = Snapshot::reportCheckLines(SampleData::demo());
    const std::vector<std::string> gap = Snapshot::reportCheckLines(Snapshot::reportsControlGapBooks());
    ASSERT_EQ(gap.size(), 6U);
    EXPECT_EQ(between(gap[3], " total "), between(demo[3], " total "));
    EXPECT_EQ(between(gap[3], " control "), "Optional(1250)");
    const auto amount = [](const std::string& text) { return std::stod(text.substr(9, text.size() - 10)); };
    EXPECT_DOUBLE_EQ(amount(between(gap[3], " balance ")), amount(between(demo[3], " balance ")) + 1250);
    EXPECT_EQ(gap[4], demo[4]);
    EXPECT_EQ(between(gap[1], "BS check passed "), "Optional(true) gap Optional(0)");
    EXPECT_DOUBLE_EQ(amount(between(gap[1], "P&L net income YTD ")), amount(between(demo[1], "P&L net income YTD ")) + 1250);
}

// The licence of tens of millions makes the year-to-date profit and loss and today's balance
// sheet large enough to show in millions, which the demo books' figures are not (the reports
// fall back to full figures there); the books still tie out.
TEST(ReportChecksTest, TheMillionsBooksShowTheirReportsInMillions) {
    const Workspace demo = SampleData::demo();
    const Workspace millions = Snapshot::reportsMillionsBooks();
    ASSERT_EQ(millions.entries.size(), demo.entries.size() + 1);
    ReportOptions yearToDate;
    yearToDate.preset = DatePreset::yearToDate;
    const struct {
        ReportKind kind;
        ReportOptions options;
    } reports[] = {{ReportKind::profitAndLoss, yearToDate}, {ReportKind::balanceSheet, ReportOptions{}}};
    for (const auto& [kind, options] : reports) {
        const auto scale = [&](const Workspace& books) {
            return shownScale(ReportScale::millions,
                              buildScreenReport(books, SampleData::demoToday(), kind, options).largestFigure());
        };
        EXPECT_EQ(scale(demo), ReportScale::full) << static_cast<int>(kind);
        EXPECT_EQ(scale(millions), ReportScale::millions) << static_cast<int>(kind);
    }
    const std::vector<std::string> lines = Snapshot::reportCheckLines(millions);
    ASSERT_EQ(lines.size(), 6U);
    EXPECT_EQ(between(lines[1], "BS check passed "), "Optional(true) gap Optional(0)");
    EXPECT_EQ(lines[5], "  cash flow check passed Optional(true) gap Optional(0) \u00B7 BS holdings check Optional(true)");
}

Workspace plainBooks() {
    Workspace books = starter("Plain", CurrencyCode::usd(), ChartTemplate::services, TaxStyle::none, Decimal(0));
    books.closedThrough.reset();
    return books;
}

const Account& byCode(const Workspace& books, std::string_view code) {
    for (const Account& account : books.accounts)
        if (account.code == code) return account;
    throw std::runtime_error("no account " + std::string(code));
}

// The fiscal start is the start month in today's year once today reaches it, else the year
// before; books with no opening or closed-through date have no start.
TEST(ReportChecksTest, TheHeadingFollowsTheFiscalYearAndTheBooksStart) {
    Workspace books = plainBooks();
    books.tax.fiscalYearStartMonth = 7;
    EXPECT_EQ(Snapshot::reportCheckLines(books, LocalDate(2026, 3, 15)).front(),
              "  checks as of 2026-03-15, books start nil, fiscal start 2025-07-01");
    EXPECT_EQ(Snapshot::reportCheckLines(books, LocalDate(2026, 7, 1)).front(),
              "  checks as of 2026-07-01, books start nil, fiscal start 2026-07-01");
}

// A posted entry whose lines, each rounded in the reporting currency, leave a cent is named
// with its net, its memo cut to 40 characters and its currencies; a draft or void one is not.
// Books without a payables account show its balance as nil.
TEST(ReportChecksTest, UnbalancedPostedEntriesAreNamed) {
    Workspace books = plainBooks();
    const Account& bank = byCode(books, "1010");
    const Account& income = byCode(books, "4000");
    JournalEntry entry;
    entry.id = Uuid::random();
    entry.number = "JE-9";
    entry.date = LocalDate(2026, 5, 4);
    entry.memo = std::string(40, 'm') + std::string(20, 'x');
    const CurrencyCode euro("EUR");
    // Two debits of 0.005 USD round to 0.01 each; the credit of 0.01 stays 0.01.
    entry.lines = {JournalLine::makeDebit(bank, Decimal::parse("0.01").value(), euro, Decimal(2)),
                   JournalLine::makeDebit(bank, Decimal::parse("0.01").value(), euro, Decimal(2)),
                   JournalLine::makeCredit(income, Decimal::parse("0.01").value(), CurrencyCode::usd(), Decimal(1))};
    for (const EntryStatus status : {EntryStatus::posted, EntryStatus::draft, EntryStatus::void_}) {
        JournalEntry copy = entry;
        copy.id = Uuid::random();
        copy.status = status;
        books.entries.append(copy);
    }
    std::vector<std::string> lines = Snapshot::reportCheckLines(books, LocalDate(2026, 6, 30));
    ASSERT_EQ(lines.size(), 7U);
    EXPECT_EQ(lines[5], "  unbalanced entry JE-9 2026-05-04 net 0.01 \u00B7 " + std::string(40, 'm') +
                            " \u00B7 currencies [\"EUR\", \"USD\"]");

    Workspace noPayables = plainBooks();
    std::vector<Account> kept;
    for (const Account& account : noPayables.accounts)
        if (account.code != "2000") kept.push_back(account);
    noPayables.accounts = RecordList<Account>(std::move(kept));
    lines = Snapshot::reportCheckLines(noPayables, LocalDate(2026, 6, 30));
    ASSERT_EQ(lines.size(), 6U);
    EXPECT_NE(lines[4].find(" \u00B7 account 2000 balance nil \u00B7 "), std::string::npos) << lines[4];
}

} // namespace
} // namespace kelvo

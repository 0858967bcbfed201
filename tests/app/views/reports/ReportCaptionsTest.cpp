/*
 * Checks the words and numbers around a report's figures: column headings, period and comparison
 * lines, the closed state, scaled amounts, aging buckets and row labels. The tests build small
 * columns and rows by hand and compare the resulting text exactly, in English and in several other
 * languages. Three settings outside the reports shape the result: the interface language, the
 * format language and the reporting currency. Scoped objects put the two languages back, while the
 * currency is set before each test. The contexts draw on the fixture's one set of books, so a test
 * changes those books before it asks for a context.
 */
#include <gtest/gtest.h>

#include "app/l10n/AccountGroupText.h"
#include "app/l10n/AppLanguage.h"
#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/views/reports/model/ReportCaptions.h"
#include "app/views/reports/model/ReportPage.h"
#include "core/money/Format.h"
#include "support/ReportBooksSupport.h"
#include "support/ScopedLanguage.h"
#include "support/Values.h"
#include "tests/app/views/reports/ReportTestSupport.h"

namespace kelvo::report_captions_test {
namespace {

using test::day;
using test::dec;
using namespace ReportCaptions;

// Builds a column for the span from one day to another, both included. The year flag says that the
// column stands for a fiscal year even if its last day comes earlier, which the dates alone cannot
// tell.
ReportColumn period(const char* from, const char* to, bool year = false) {
    ReportColumn column;
    column.kind = ReportColumnKind::period;
    column.from = day(from);
    column.to = day(to);
    column.isYear = year;
    return column;
}

// Holds one set of books that the tests adjust directly, for example its closed day, and that
// context() builds on.
class ReportCaptionsTest : public ::testing::Test {
protected:
    // Dates and numbers in English for each test; the language found comes back after it.
    const test::ScopedFormatLanguage english{"en"};
    // The reporting currency is set through a static call and outlives a test, so it is set again
    // here and no test starts with one left by another.
    void SetUp() override { Format::setReportingCurrency(CurrencyCode::usd()); }
    // Writes the fiscal start into the shared books before it returns a context over them, with
    // June 15, 2026 as today. Finish with one context before asking for the next, as a later call
    // changes the same books.
    ReportContext context(int fiscalStart) {
        books.books.tax.fiscalYearStartMonth = fiscalStart;
        return {books.books, day("2026-06-15")};
    }
    test::ReportBooks books;
};

TEST_F(ReportCaptionsTest, ColumnHeadingsNameMonthsQuartersAndFiscalYears) {
    const ReportContext april = context(4);
    // With a fiscal year from April, April to June is the first quarter.
    EXPECT_EQ(columnTitle(april, period("2025-04-01", "2025-06-30")), QStringLiteral("Q1 2025"));
    // January to March is then the fourth quarter. The year beside it is the calendar year of the
    // dates, 2025, not that of a fiscal year.
    EXPECT_EQ(columnTitle(april, period("2025-01-01", "2025-03-31")), QStringLiteral("Q4 2025"));
    // A full fiscal year is named after the calendar year it ends in, so April 2025 to March 2026
    // is FY 2026.
    EXPECT_EQ(columnTitle(april, period("2025-04-01", "2026-03-31")), QStringLiteral("FY 2026"));
    // The flag makes the difference here: the span ends on June 15, so it is neither a full year
    // nor a quarter, and it is named as the year to date.
    EXPECT_EQ(columnTitle(april, period("2025-04-01", "2025-06-15", true)), QStringLiteral("FY 2026 to date"));
    EXPECT_EQ(columnTitle(april, period("2025-04-01", "2025-04-30")), QStringLiteral("Apr 2025"));
    // From here on the fiscal year is the calendar year, and the headings drop the FY prefix.
    const ReportContext january = context(1);
    EXPECT_EQ(columnTitle(january, period("2025-01-01", "2025-12-31", true)), QStringLiteral("2025"));
    EXPECT_EQ(columnTitle(january, period("2025-01-01", "2025-03-10", true)), QStringLiteral("2025 to date"));
    EXPECT_EQ(columnTitle(january, period("2025-01-01", "2025-03-31")), QStringLiteral("Q1 2025"));
    // Twelve full months are recognised as a year from their dates, without the flag.
    EXPECT_EQ(columnTitle(january, period("2025-01-01", "2025-12-31")), QStringLiteral("2025"));
    // A span that does not run over whole months falls back to the plain range of its two days.
    EXPECT_EQ(columnTitle(january, period("2025-01-15", "2025-02-14")), range(day("2025-01-15"), day("2025-02-14")));
    // Three whole months are not enough for a quarter: with a January start the quarters begin in
    // January, April, July and October, so February to April stays a range.
    EXPECT_EQ(columnTitle(january, period("2025-02-01", "2025-04-30")), range(day("2025-02-01"), day("2025-04-30")));
    ReportColumn total;
    total.kind = ReportColumnKind::total;
    EXPECT_EQ(columnTitle(january, total), QStringLiteral("Total"));
}

TEST_F(ReportCaptionsTest, ClosedStatesOfPeriodsAndPositions) {
    // Set before the context is made, so that the states below are judged against March 31, 2025.
    books.books.closedThrough = day("2025-03-31");
    const ReportContext at = context(1);
    // Wraps the columns in a report of the given kind and returns only the state's kind. The
    // columns come by value so that they can be moved into the report.
    const auto state = [&](ReportKind kind, std::vector<ReportColumn> columns) {
        Report report;
        report.kind = kind;
        report.columns = std::move(columns);
        return closedState(at, report).kind;
    };
    // A period ending on the closed day itself is closed; one that starts before it and ends after
    // it is partly closed; one that starts the day after is open.
    EXPECT_EQ(state(ReportKind::profitAndLoss, {period("2025-01-01", "2025-03-31")}), ClosedState::Kind::closed);
    EXPECT_EQ(state(ReportKind::profitAndLoss, {period("2025-01-01", "2025-12-31")}), ClosedState::Kind::partlyClosed);
    EXPECT_EQ(state(ReportKind::profitAndLoss, {period("2025-04-01", "2025-04-30")}), ClosedState::Kind::open);
    ReportColumn march;
    // A position has only an end day, so it is either closed or open, with no state between: April
    // 30 is past the closed day and therefore open.
    march.kind = ReportColumnKind::asOf;
    march.to = day("2025-03-31");
    ReportColumn april = march;
    april.to = day("2025-04-30");
    EXPECT_EQ(state(ReportKind::balanceSheet, {march}), ClosedState::Kind::closed);
    EXPECT_EQ(state(ReportKind::balanceSheet, {april}), ClosedState::Kind::open);
    // The notice over the table follows the state: none for a range after the closed day.
    const auto notice = [&](std::vector<ReportColumn> columns) {
        Report report;
        report.kind = ReportKind::profitAndLoss;
        report.columns = std::move(columns);
        return ReportPage::closedText(at, report);
    };
    // A closed period tells the reader where to reopen the books, while a partly closed one says
    // up to which day the figures are final.
    EXPECT_EQ(notice({period("2025-01-01", "2025-03-31")}),
              QStringLiteral("The books are closed through Mar 31, 2025, so these figures are final. Reopen in "
                             "Settings › Fiscal year & closing."));
    EXPECT_EQ(notice({period("2025-01-01", "2025-12-31")}),
              QStringLiteral("Figures up to Mar 31, 2025 are final (books closed through that day); later ones can "
                             "still change."));
    EXPECT_EQ(notice({period("2025-04-01", "2025-04-30")}), QString());
    // Books that were never closed make even an early period open. The context is made again after
    // the change.
    books.books.closedThrough.reset();
    const ReportContext never = context(1);
    Report report;
    report.columns = {period("2025-01-01", "2025-03-31")};
    EXPECT_EQ(closedState(never, report).kind, ClosedState::Kind::open);
}

TEST_F(ReportCaptionsTest, ScaledFiguresRoundToTheirScaleAndDashAtZero) {
    // The dash depends on the rounded figure: 400 is 0.4 thousand, which rounds to 0 and so prints
    // as a dash though the amount is not zero.
    EXPECT_EQ(scaledText(ReportScale::thousands, dec("400")), QStringLiteral("\u2014"));
    // Thousands are written without decimals, so 1,234.5 becomes 1.23 and then 1.
    EXPECT_EQ(scaledText(ReportScale::thousands, dec("1234.5")), QStringLiteral("1"));
    // Millions keep one decimal, and a negative amount stands in brackets instead of taking a
    // minus.
    EXPECT_EQ(scaledText(ReportScale::millions, dec("-2500000")), QStringLiteral("(2.5)"));
    EXPECT_EQ(scaledText(ReportScale::full, dec("0.004")), QStringLiteral("\u2014"));
    // At full scale the currency decides the rounding. The yen has no decimals, so 0.4 rounds to 0
    // and gives a dash; in dollars it would still be 0.40.
    Format::setReportingCurrency(CurrencyCode("JPY"));
    EXPECT_EQ(scaledText(ReportScale::full, dec("0.4")), QStringLiteral("\u2014"));
    // Back to dollars for the rest of this test.
    Format::setReportingCurrency(CurrencyCode::usd());
    EXPECT_EQ(currencyText(ReportScale::thousands, "USD"), QStringLiteral("USD, in thousands"));
}

TEST_F(ReportCaptionsTest, AgingHeadingsInLongAndShortForm) {
    using Case = AgingBucketTitle::Case;
    // The case says how the two numbers are read, here as the first and last day of the bucket.
    // The second argument asks for the short form, which drops the word for days.
    EXPECT_EQ(agingTitle({Case::days, 1, 30}, false), QStringLiteral("1\u201330 days"));
    EXPECT_EQ(agingTitle({Case::days, 1, 30}, true), QStringLiteral("1\u201330"));
    // An open-ended bucket needs one number only, so the second is given as 0 and does not show up
    // in the heading.
    EXPECT_EQ(agingTitle({Case::overDays, 90, 0}, false), QStringLiteral("Over 90 days"));
    EXPECT_EQ(agingTitle({Case::overDays, 90, 0}, true), QStringLiteral("Over 90"));
    // A month bucket keeps its unit in the short form too, and one that starts at 0 reads "Up to"
    // instead of showing a range from 0.
    EXPECT_EQ(agingTitle({Case::months, 0, 1}, true), QStringLiteral("Up to 1 month"));
    EXPECT_EQ(agingTitle({Case::months, 1, 2}, false), QStringLiteral("1\u20132 months"));
    // The noun follows the number: 1 takes the singular, 3 the plural.
    EXPECT_EQ(agingTitle({Case::overMonths, 1, 0}, false), QStringLiteral("Over 1 month"));
    EXPECT_EQ(agingTitle({Case::overMonths, 3, 0}, false), QStringLiteral("Over 3 months"));
    // The list uses the short headings, which is why the word for days appears nowhere in it.
    EXPECT_EQ(agingColumnsText(AgingOptions::standard()), QStringLiteral("Current, 1\u201330, 31\u201360, 61\u201390, Over 90"));
}

// The numbers inside headings (a bucket's days, a year, a quarter) take the interface's
// digits, as the dates beside them do, and a list of headings the language's comma.
TEST_F(ReportCaptionsTest, HeadingsWriteTheirNumbersInTheNumberStylesDigits) {
    using Case = AgingBucketTitle::Case;
    // Each text is a piece to look for, not the whole heading. The Arabic row expects Latin
    // digits, the Arabic comma U+060C between headings, and for the quarter only its year.
    const struct {
        AppLanguage language;
        const char* code;
        const char* bucket;
        const char* year;
        const char* quarter;
        const char* columns;
    } cases[] = {
        {AppLanguage::en, "en", "31\u201360", "2025", "Q1 2025", "Current, 1\u201330"},
        {AppLanguage::de, "de", "31\u201360", "2025", "Q1 2025", "Nicht fällig, 1\u201330"},
        {AppLanguage::ar, "ar", "31\u201360", "2025", "2025", "، 1\u201330"},
    };
    AgingOptions two = AgingOptions::standard();
    for (const auto& c : cases) {
        // The language and its code are both given, so that texts and number formats change
        // together; they are put back at the end of each pass.
        const test::ScopedLanguage inLanguage(c.language, c.code);
        const ReportContext january = context(1);
        const QString bucket = agingTitle({Case::days, 31, 60}, true);
        // This column carries the year flag and the next one does not: the first is named as a
        // year, the second as a quarter found from its dates.
        const QString year = columnTitle(january, period("2025-01-01", "2025-12-31", true));
        const QString quarter = columnTitle(january, period("2025-01-01", "2025-03-31"));
        const QString columns = agingColumnsText(two);
        EXPECT_TRUE(bucket.contains(QString::fromUtf8(c.bucket))) << c.code << ": " << bucket.toStdString();
        EXPECT_TRUE(year.contains(QString::fromUtf8(c.year))) << c.code << ": " << year.toStdString();
        EXPECT_TRUE(quarter.contains(QString::fromUtf8(c.quarter))) << c.code << ": " << quarter.toStdString();
        EXPECT_TRUE(columns.contains(QString::fromUtf8(c.columns))) << c.code << ": " << columns.toStdString();
    }
}

// Covers the two parts an aging row adds to its name, the due date and the days late, and then how
// a total takes in the name it is for.
TEST_F(ReportCaptionsTest, RowLabelsAndDaysLate) {
    Report aging;
    aging.kind = ReportKind::receivablesAging;
    ReportColumn asOf;
    // The day the aging is drawn up for is taken from this column, although its kind is label, so
    // the column must carry an end day.
    asOf.kind = ReportColumnKind::label;
    asOf.to = day("2025-03-31");
    aging.columns = {asOf};
    ReportRow invoice;
    invoice.style = ReportRowStyle::detail;
    invoice.label = "INV-7";
    invoice.translate = false;
    // Gives the row a document, as an invoice line has; its date is then shown as the due date
    // after the label.
    invoice.documentID = Uuid::random();
    invoice.date = day("2025-03-01");
    EXPECT_EQ(label(invoice, aging), QStringLiteral("INV-7 \u00B7 due Mar 1, 2025"));
    // March 1 to March 31 is 30 days.
    EXPECT_EQ(daysLate(invoice, aging), 30);
    invoice.date = day("2025-03-31");
    // An invoice due on the very day of the report is not late, and the result is then empty, not
    // 0.
    EXPECT_FALSE(daysLate(invoice, aging));

    Report pnl;
    ReportRow sales;
    // The argument takes the place of %@ in the label.
    sales.label = "Total %@";
    sales.argument = "Sales";
    // Inside the sentence an ordinary word loses its capital, but an abbreviation such as VAT
    // keeps its own.
    EXPECT_EQ(label(sales, pnl), QStringLiteral("Total sales"));
    sales.argument = "VAT";
    EXPECT_EQ(label(sales, pnl), QStringLiteral("Total VAT"));
    Report gains;
    gains.kind = ReportKind::realizedGains;
    sales.argument = "Sales";
    // In the realized gains the argument keeps its capital, though label and argument are the same
    // as for the profit and loss above.
    EXPECT_EQ(label(sales, gains), QStringLiteral("Total Sales"));
}

// The realized gains' section of holdings sold and the starter charts' revenue account are both
// "Sales" in English, its income and a business's income both "Income"; other languages name
// the disposal and the revenue apart, and what holdings paid apart from what the business earned.
TEST_F(ReportCaptionsTest, TheGainsSectionsAreNotNamedAsTheBusinesssRevenue) {
    // The report's kind is what tells the two meanings apart, as the rows use the same labels a
    // business's own report would.
    Report gains;
    gains.kind = ReportKind::realizedGains;
    ReportRow sold = report_test::row("sales", "Sales", ReportRowStyle::section);
    sold.translate = true;
    ReportRow income = report_test::row("income.total", "Total income", ReportRowStyle::total);
    income.translate = true;
    // English has one wording for both meanings, so these two lines hold before any language is
    // switched.
    EXPECT_EQ(label(sold, gains), QStringLiteral("Sales"));
    EXPECT_EQ(label(income, gains), QStringLiteral("Total income"));
    const struct {
        AppLanguage language;
        const char* row;
        const char* gainsText;
        const char* businessText;
    } cases[] = {
        {AppLanguage::ja, "sales", "売却", "売上高"},
        {AppLanguage::zh, "sales", "出售", "主营业务收入"},
        {AppLanguage::de, "sales", "Verkäufe", "Umsatzerlöse"},
        {AppLanguage::de, "income.total", "Summe Kapitalerträge", "Summe Erträge"},
        {AppLanguage::fr, "income.total", "Total des revenus", "Total des produits"},
        {AppLanguage::ar, "income.total", "إجمالي دخل الاستثمار", "إجمالي الإيرادات"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gainsText);
        const test::ScopedLanguage inLanguage(c.language, test::ScopedLanguage::textsOnly);
        // The comparison goes through a string view because the field is a character pointer, and
        // == on two pointers would compare addresses.
        const ReportRow& row = std::string_view(c.row) == "sales" ? sold : income;
        EXPECT_EQ(label(row, gains), QString::fromUtf8(c.gainsText));
        // The same stored label, translated without the report around it, must still give the
        // business's word. If both lines gave one text, the two meanings would have merged again.
        EXPECT_EQ(L10n::string(row.label, c.language), c.businessText);
    }
}

// A sale's row writes its quantity with the decimals it has, as its quantity column does (2.5, not
// 2.50), and the unit word in the form the language gives the count (Arabic 40 سهمًا, the
// accusative of 11 to 99), a unit of the user's own as typed.
TEST_F(ReportCaptionsTest, ASalesQuantityTakesTheFormOfItsCount) {
    Report gains;
    gains.kind = ReportKind::realizedGains;
    // The stored quantity uses the plural unit whatever its count, so "1 shares" has to come out
    // as "1 share" or "1 Aktie". The word "lots" is not one of the known units and passes through
    // unchanged in German. Eight decimals in the coins row must survive without rounding.
    const struct {
        AppLanguage language;
        const char* written;
        const char* shown;
    } cases[] = {
        {AppLanguage::ar, "40 shares", "بيع 40 سهمًا"},     {AppLanguage::ar, "5 shares", "بيع 5 أسهم"},
        {AppLanguage::de, "1 shares", "1 Aktie verkauft"}, {AppLanguage::de, "2.5 units", "2.5 Anteile verkauft"},
        {AppLanguage::de, "3 lots", "3 lots verkauft"},    {AppLanguage::en, "1 shares", "Sold 1 share"},
        {AppLanguage::fr, "40 shares", "Vente de 40 actions"}, {AppLanguage::en, "2.5 units", "Sold 2.5 units"},
        {AppLanguage::en, "0.00212345 coins", "Sold 0.00212345 coins"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        const test::ScopedLanguage inLanguage(c.language, test::ScopedLanguage::textsOnly);
        // The row's label holds the sentence and its argument the quantity with its unit, so the
        // label has to take the argument apart before it can choose the word form.
        ReportRow sold = report_test::row("sale.1", "Sold %@", ReportRowStyle::detail);
        sold.translate = true;
        sold.argument = c.written;
        EXPECT_EQ(label(sold, gains), QString::fromUtf8(c.shown));
    }
}

TEST_F(ReportCaptionsTest, BuiltInAccountGroupsReadInTheInterfaceLanguage) {
    // Group rows and their totals carry the stored group name; only the program's own group
    // names are translated, and only on account group rows.
    Report sheet;
    sheet.kind = ReportKind::balanceSheet;
    // The row's id marks it as an account group, and the stored name stands both in the id and in
    // the label.
    const ReportRow builtIn = report_test::row("assets.group.Current assets", "Current assets", ReportRowStyle::group);
    // On a total the group's name sits in the argument, while the label is only the pattern around
    // it, so the name must be translated separately before it is put in.
    ReportRow builtInTotal = report_test::row("assets.group.Current assets.total", "Total %@", ReportRowStyle::subtotal);
    builtInTotal.translate = true;
    builtInTotal.argument = "Current assets";
    const ReportRow own = report_test::row("assets.group.Studio gear", "Studio gear", ReportRowStyle::group);
    Report gains;
    gains.kind = ReportKind::realizedGains;
    // Has the same text as the program's own group, but its id and report belong to a holding. It
    // must stay as typed, which shows that the text alone does not decide.
    const ReportRow holding = report_test::row("holding.1", "Current assets", ReportRowStyle::group);

    {
        // The labels are read while German is in force; the block ends the scope before Arabic is
        // set.
        const test::ScopedLanguage inGerman(AppLanguage::de);
        const QString german = label(builtIn, sheet);
        const QString germanTotal = label(builtInTotal, sheet);
        const QString germanOwn = label(own, sheet);
        const QString germanHolding = label(holding, gains);
        EXPECT_EQ(german, QStringLiteral("Umlaufvermögen"));
        // Looks only for the translated group name, as the wording around it is not what this test
        // is about.
        EXPECT_TRUE(germanTotal.contains(QStringLiteral("Umlaufvermögen"))) << germanTotal.toStdString();
        EXPECT_EQ(germanOwn, QStringLiteral("Studio gear"));
        EXPECT_EQ(germanHolding, QStringLiteral("Current assets"));
    }
    {
        const test::ScopedLanguage inArabic(AppLanguage::ar);
        const QString arabic = label(builtIn, sheet);
        EXPECT_EQ(arabic, QStringLiteral("الأصول المتداولة"));
    }
    // Both scopes have ended, so the interface is back in English, where the group name takes a
    // small letter after "Total".
    EXPECT_EQ(label(builtInTotal, sheet), QStringLiteral("Total current assets"));
}

// A group's total puts the group's name where the language puts it (Japanese and Chinese before
// the word for total, as 流動資産合計, a Latin name set apart by a blank), the program's own
// group, a group of the user's and a holding's sales in the realized gains alike, while a total
// of money keeps the word first (合計 $1,500.00).
TEST_F(ReportCaptionsTest, AGroupsTotalPutsItsNameWhereTheLanguageDoes) {
    Report sheet;
    sheet.kind = ReportKind::balanceSheet;
    ReportRow builtIn = report_test::row("assets.group.Current assets.total", "Total %@", ReportRowStyle::subtotal);
    builtIn.translate = true;
    builtIn.argument = "Current assets";
    // A group named by the user, in Latin letters. Its name is not translated, but the word for
    // total around it still is.
    ReportRow own = report_test::row("assets.group.Studio gear.total", "Total %@", ReportRowStyle::subtotal);
    own.translate = true;
    own.argument = "Studio gear";
    // A holding's sales in the realized gains are a group of their own.
    Report gains;
    gains.kind = ReportKind::realizedGains;
    ReportRow sold = report_test::row("holding.1.total", "Total %@", ReportRowStyle::subtotal);
    sold.translate = true;
    // The name is in Japanese script, so the word for total follows it without a blank, as it does
    // after a translated group name.
    sold.argument = "トヨタ自動車";
    // A name in Latin letters stays set apart from the Japanese and Chinese word by a blank.
    const struct {
        AppLanguage language;
        const char* before;
        const char* after;
        const char* afterLatin;
    } cases[] = {{AppLanguage::ja, "", "合計", " 合計"}, {AppLanguage::zh, "", "合计", " 合计"},
                 {AppLanguage::de, "Summe ", "", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.before) + "…" + c.after);
        const test::ScopedLanguage inLanguage(c.language, test::ScopedLanguage::textsOnly);
        const QString before = QString::fromUtf8(c.before);
        const QString after = QString::fromUtf8(c.after);
        // The expected group name is looked up inside the loop because it depends on the language
        // in force.
        EXPECT_EQ(label(builtIn, sheet), before + accountGroupText("Current assets") + after);
        EXPECT_EQ(label(own, sheet), before + QStringLiteral("Studio gear") + QString::fromUtf8(c.afterLatin));
        EXPECT_EQ(label(sold, gains), before + QString::fromUtf8("トヨタ自動車") + after);
    }
    const test::ScopedLanguage inJapanese(AppLanguage::ja, test::ScopedLanguage::textsOnly);
    // The pattern is the same as for the groups, but translated directly with an amount, so
    // nothing moves the amount in front of the word.
    EXPECT_EQ(tr("Total %@", QStringLiteral("$1,500.00")), QStringLiteral("合計 $1,500.00"));
}

TEST_F(ReportCaptionsTest, SignedPercentagesKeepTheSignOfTheUnroundedValue) {
    // The value is a fraction: 0.1234 is 12.34 percent, rounded to one decimal, and a gain gets an
    // explicit plus.
    EXPECT_EQ(percentSigned(dec("0.1234")), QStringLiteral("+12.3%"));
    EXPECT_EQ(percentSigned(dec("-0.05")), QStringLiteral("\u22125.0%"));
    // A true zero takes no sign at all.
    EXPECT_EQ(percentSigned(dec("0")), QStringLiteral("0.0%"));
    // -0.0004 is -0.04 percent and rounds to 0.0, yet the minus U+2212 stays, so a small loss does
    // not read as no change.
    EXPECT_EQ(percentSigned(dec("-0.0004")), QStringLiteral("\u22120.0%"));
}

TEST_F(ReportCaptionsTest, PeriodLinesRangesAndComparisons) {
    const ReportContext at = context(1);
    Report empty;
    // A report without columns has no period to write, and its range falls back to an open start
    // and the context's today, June 15, 2026.
    EXPECT_TRUE(periodText(at, empty).isEmpty());
    EXPECT_EQ(reportRange(at, empty), (ReportRange{std::nullopt, day("2026-06-15")}));
    Report sheet;
    sheet.kind = ReportKind::balanceSheet;
    ReportColumn end;
    end.kind = ReportColumnKind::asOf;
    end.to = day("2026-05-31");
    ReportColumn earlier = end;
    earlier.to = day("2026-04-30");
    // Order matters: the first column is the one reported on and the second the one it is compared
    // with.
    sheet.columns = {end, earlier};
    // Without this flag a second column would be just another column and no comparison would be
    // written.
    sheet.showsChange = true;
    EXPECT_EQ(periodText(at, sheet), QStringLiteral("As of May 31, 2026"));
    EXPECT_EQ(comparisonText(at, sheet), QStringLiteral("compared with Apr 30, 2026"));
    Report months;
    months.kind = ReportKind::profitAndLoss;
    ReportColumn total;
    total.kind = ReportColumnKind::total;
    total.from = day("2026-01-01");
    total.to = day("2026-03-31");
    months.columns = {period("2026-01-01", "2026-01-31"), period("2026-02-01", "2026-02-28"), total};
    // The range spans the months and the total together, from January 1 to March 31, although the
    // last single month shown ends on February 28.
    EXPECT_EQ(reportRange(at, months), (ReportRange{day("2026-01-01"), day("2026-03-31")}));
    // Two months stand side by side here too, but the report does not show a change, so there is
    // no comparison to name.
    EXPECT_FALSE(comparisonText(at, months));
}

// A month compared with is written as a sentence writes it, in lower case where the language
// writes its months so, while the column's heading keeps its stand-alone form.
TEST_F(ReportCaptionsTest, AMonthComparedWithIsWrittenAsASentenceWritesIt) {
    // French, Spanish and Portuguese write the month in lower case and Portuguese adds "de" before
    // the year, while English and German keep the capital.
    const struct {
        AppLanguage language;
        const char* code;
        const char* compared;
    } cases[] = {
        {AppLanguage::en, "en", "compared with Nov 2026"},
        {AppLanguage::fr, "fr", "comparé à nov. 2026"},
        {AppLanguage::es, "es", "comparado con nov 2026"},
        {AppLanguage::pt, "pt", "comparado com nov. de 2026"},
        {AppLanguage::de, "de", "verglichen mit Nov. 2026"},
    };
    for (const auto& c : cases) {
        const test::ScopedLanguage inLanguage(c.language, c.code);
        Report pnl;
        pnl.kind = ReportKind::profitAndLoss;
        // December is the month reported on and November, the second column, the one that the
        // sentence names.
        pnl.columns = {period("2026-12-01", "2026-12-31"), period("2026-11-01", "2026-11-30")};
        pnl.showsChange = true;
        const std::optional<QString> compared = comparisonText(context(1), pnl);
        // Ends the test before the empty optional would be dereferenced, and names the language
        // that failed.
        ASSERT_TRUE(compared) << c.code;
        EXPECT_EQ(*compared, QString::fromUtf8(c.compared)) << c.code;
    }
}

} // namespace
} // namespace kelvo::report_captions_test

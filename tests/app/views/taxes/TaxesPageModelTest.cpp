/*
 * Checks the figures, texts and layout decisions of the taxes page without drawing it. P::figures
 * condenses the books for a given day, and summaryBar and header turn the result into labels,
 * amounts, colors and switches. Some tests fill a Figures by hand to reach one case directly,
 * while others post entries and follow them through the whole calculation. The last two also ask
 * the MCP server for its tax summary over the same books and require the same totals. Language and
 * number format are switched by scoped objects, so expectations depend on the scope they are
 * written in.
 */
#include <gtest/gtest.h>

#include "TaxesTestSupport.h"
#include "app/views/taxes/model/TaxTexts.h"
#include "app/views/taxes/model/TaxesPageModel.h"
#include "core/json/JSONValue.h"
#include "core/mcp/MCPServer.h"
#include "core/money/Format.h"
#include "core/tax/TaxReturnActions.h"
#include "app/views/kit/Text.h"
#include "support/ScopedFormatLanguage.h"
#include "support/ScopedLanguage.h"

namespace kelvo::taxes_page_test {
namespace {

using namespace test;
namespace P = TaxesPageModel;

// Finds a figure by its label, so a test does not depend on its position; a missing label throws
// and fails the test. The result refers into the bar, so with a temporary bar it has to be used or
// copied within the same statement.
const SummaryFigure& figure(const P::SummaryBar& bar, const char* label) {
    for (const SummaryFigure& f : bar.figures)
        if (f.label == label) return f;
    throw std::runtime_error(label);
}

TEST(TaxesPageModelTest, BooksWithoutTaxSayNothingIsDueAndDisableTheExport) {
    TaxBooks t;
    // Removing the codes is what sets this case apart from a code that has no returns yet, which
    // gets a different wording in the next test.
    t.books.taxCodes = {};
    const P::Figures figures = P::figures(t.books, day("2026-12-31"));
    ASSERT_TRUE(figures.returns.empty());
    const P::SummaryBar bar = P::summaryBar(figures, day("2026-12-31"));
    // An assertion that ends the test, because the lines below index the figures directly.
    ASSERT_EQ(bar.figures.size(), 4U);
    EXPECT_EQ(bar.figures[0].label, "To pay");
    EXPECT_EQ(*bar.figures[0].amount, dec("0"));
    EXPECT_EQ(bar.figures[1].label, "Overdue");
    EXPECT_EQ(*bar.figures[1].amount, dec("0"));
    // The prefix carries the number of overdue returns, so it is absent when there are none.
    EXPECT_FALSE(bar.figures[1].prefix);
    EXPECT_EQ(*bar.figures[2].text, "nothing due");
    EXPECT_EQ(*bar.figures[2].shortLabel, "Next [due date]");
    {
        // Short for the next due date, not the panels' "Next" button ("Weiter").
        const ScopedLanguage german(AppLanguage::de);
        EXPECT_EQ(trKit(*bar.figures[2].shortLabel), QStringLiteral("Fällig"));
        EXPECT_EQ(trKit(textKey("Next")), QStringLiteral("Weiter"));
    }
    // Back in English, the bracketed part of the key is dropped from the shown text. It only keeps
    // this key apart from the plain "Next", which needs another translation.
    EXPECT_EQ(trKit(*bar.figures[2].shortLabel), QStringLiteral("Next"));
    EXPECT_EQ(bar.figures[2].textColor, ColorRole::textSecondary);
    EXPECT_EQ(bar.figures[3].label, "Set aside");
    EXPECT_EQ(bar.trailing, QStringLiteral("No returns yet"));
    const P::Header header = P::header(figures, "Summary", 1000);
    EXPECT_FALSE(header.exportEnabled);
    EXPECT_FALSE(header.newCode);
    EXPECT_EQ(header.exportHelp, QStringLiteral("Nothing to export yet: returns appear once a tax code is used."));
    // The last argument is the available width. The new code button belongs to the Tax codes tab,
    // the title is gone at 699, and the export button is compact at 899 but not at 900.
    EXPECT_TRUE(P::header(figures, "Tax codes", 600).newCode);
    EXPECT_FALSE(P::header(figures, "Tax codes", 699).showsTitle);
    EXPECT_TRUE(P::header(figures, "Summary", 899).exportCompact);
    EXPECT_FALSE(P::header(figures, "Summary", 900).exportCompact);
}

TEST(TaxesPageModelTest, ACodeWithoutReturnsLeavesNothingElseDue) {
    TaxBooks t;
    t.books.taxCodes = {t.exempt};
    const P::Figures figures = P::figures(t.books, day("2026-12-31"));
    EXPECT_TRUE(figures.returns.empty());
    // True although the list of returns is empty: having a code is enough. That turns "nothing
    // due" into "nothing else due yet" and removes "No returns yet", while the export stays off
    // because there is no return to write.
    EXPECT_TRUE(figures.hasReturns());
    const P::SummaryBar bar = P::summaryBar(figures, day("2026-12-31"));
    EXPECT_EQ(*bar.figures[2].text, "nothing else due yet");
    EXPECT_TRUE(bar.trailing.isEmpty());
    EXPECT_FALSE(P::header(figures, "Summary", 1000).exportEnabled);
}

TEST(TaxesPageModelTest, NextDueWarnsWithinAWeek) {
    struct Case {
        const char* today;
        const char* text;
        ColorRole color;
    };
    // Seven days is the last distance that warns: April 23 to April 30 is 7 and gets the warning
    // color, April 22 makes it 8 and keeps the normal one. One day is written in the singular, and
    // the due day itself as "today".
    const Case cases[] = {
        {"2024-04-30", "Apr 30 · ST tax · Q1 2024 · today", ColorRole::warning},
        {"2024-04-29", "Apr 30 · ST tax · Q1 2024 · in 1 day", ColorRole::warning},
        {"2024-04-23", "Apr 30 · ST tax · Q1 2024 · in 7 days", ColorRole::warning},
        {"2024-04-22", "Apr 30 · ST tax · Q1 2024 · in 8 days", ColorRole::textPrimary},
    };
    TaxBooks t;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.today);
        // Filled by hand so that only the next return and today's date matter; the rest keeps its
        // defaults. hasCodes is set so that the bar does not treat the books as having no tax at
        // all.
        P::Figures figures;
        figures.hasCodes = true;
        figures.summary.next = handReturn(t, "2024-01-01", "2024-03-31", "2024-04-30", "100");
        const SummaryFigure next = figure(P::summaryBar(figures, day(c.today)), "Next due");
        EXPECT_EQ(*next.text, c.text);
        EXPECT_EQ(next.textColor, c.color);
    }
}

// Right to left, a rate and the joined parts of a line are pieces of their own: "5%" after Arabic
// words would otherwise show its "%" on the far side of the digits.
TEST(TaxesPageModelTest, RatesAndJoinedPartsAreIsolatedOnlyRightToLeft) {
    const Decimal rate = Decimal::parse("0.05").value();
    EXPECT_EQ(TaxTexts::exactRate(rate), QStringLiteral("5%"));
    // The empty middle part is skipped, so no doubled separator appears.
    EXPECT_EQ(TaxTexts::joined({QStringLiteral("A"), QString(), QStringLiteral("B")}), QStringLiteral("A · B"));
    // Stays in force to the end of the test, which is why the left-to-right expectations come
    // first.
    const test::ScopedFormatLanguage formatsInArabic("ar");
    const QString arabicRate = TaxTexts::exactRate(rate);
    const QString arabicLine = TaxTexts::joined({QStringLiteral("2150"), QString(), QStringLiteral("USD")});
    // The rate is wrapped in a left-to-right isolate (U+2066), while the joined parts get
    // first-strong isolates (U+2068) that take their direction from their own text. Each is closed
    // by U+2069; without it the isolation would run on into the text that follows.
    EXPECT_EQ(arabicRate, QString::fromUtf8("\u20665%\u2069"));
    EXPECT_EQ(arabicLine, QString::fromUtf8("\u20682150\u2069\u2002\u00B7\u2002\u2068USD\u2069"));
}

// A rate inside a sentence or a row's label ("21% of profit") is written in the number style's digits
// and percent sign with all its decimals; the codes table's figure keeps Latin digits.
TEST(TaxesPageModelTest, RatesInWordsTakeTheNumberStylesDigits) {
    // The rate 0.0725 must come out as 7.25% and not be rounded to whole percent. German puts a
    // no-break space before the sign, so the two cannot be split across lines.
    const struct {
        const char* language;
        const char* rate;
        const char* words;
        const char* figure;
    } cases[] = {
        {"en", "0.21", "21%", "21%"},
        {"en", "0.0725", "7.25%", "7.25%"},
        {"de", "0.21", "21\u00A0%", "21\u00A0%"},
        {"ar", "0.21", "\u206621%\u2069", "\u206621%\u2069"},
        {"ar", "0.0725", "\u20667.25%\u2069", "\u20667.25%\u2069"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.rate);
        // Created anew in each pass and undone at its end, so one row's format cannot leak into
        // the next.
        const test::ScopedFormatLanguage formatsInLanguage(c.language);
        const Decimal rate = Decimal::parse(c.rate).value();
        EXPECT_EQ(TaxTexts::rateInWords(rate), QString::fromUtf8(c.words));
        EXPECT_EQ(TaxTexts::exactRate(rate), QString::fromUtf8(c.figure));
    }
}

TEST(TaxesPageModelTest, ALongNameIsCutAtItsFirstDot) {
    TaxBooks t;
    P::Figures figures;
    figures.hasCodes = true;
    TaxReturn next = handReturn(t, "2024-01-01", "2024-03-31", "2024-04-30", "100");
    // The line itself joins its parts with the same dot, so a name containing one would read as
    // two parts. Only the text before the first dot is used.
    next.codes.front().name = "Pajak Pertambahan Nilai · Value added tax";
    figures.summary.next = next;
    EXPECT_EQ(*figure(P::summaryBar(figures, day("2024-04-01")), "Next due").text,
              "Apr 30 · Pajak Pertambahan Nilai · Q1 2024 · in 29 days");
    // Without a dot the name is kept whole, however long: the cut depends on the dot and not on a
    // length limit.
    next.codes.front().name = "A very long sales tax name without any dot";
    figures.summary.next = next;
    EXPECT_EQ(*figure(P::summaryBar(figures, day("2024-04-01")), "Next due").text,
              "Apr 30 · A very long sales tax name without any dot · Q1 2024 · in 29 days");
}

TEST(TaxesPageModelTest, OverdueCountsAndTheShareOfCash) {
    P::Figures figures;
    figures.hasCodes = true;
    figures.summary.overdue = dec("300");
    figures.summary.overdueCount = 1;
    // 500 to set aside out of 2,000 in cash is the 25% in the trailing text.
    figures.summary.setAside = dec("500");
    figures.cash = dec("2000");
    P::SummaryBar bar = P::summaryBar(figures, day("2024-05-01"));
    EXPECT_EQ(*figure(bar, "Overdue").prefix, "1 return · ");
    EXPECT_EQ(bar.trailing, QStringLiteral("25% of cash · don’t spend this"));
    figures.summary.overdueCount = 3;
    // With no cash there is nothing to take a share of, so the text is left out instead of
    // dividing by zero. The same goes further down for nothing to set aside with cash at hand.
    figures.cash = dec("0");
    bar = P::summaryBar(figures, day("2024-05-01"));
    EXPECT_EQ(*figure(bar, "Overdue").prefix, "3 returns · ");
    EXPECT_TRUE(bar.trailing.isEmpty());
    figures.cash = dec("2000");
    figures.summary.setAside = dec("0");
    EXPECT_TRUE(P::summaryBar(figures, day("2024-05-01")).trailing.isEmpty());
}

TEST(TaxesPageModelTest, APanelTakesTheListsPlaceBelow960) {
    TaxesState state;
    // Without a selection there is no panel, so even a narrow page keeps its list.
    EXPECT_FALSE(P::panelReplacesList(state, 500));
    state.selected = "x";
    EXPECT_FALSE(P::panelReplacesList(state, 960));
    EXPECT_TRUE(P::panelReplacesList(state, 959));
    // With a selection at 1100 the list is narrowed to 700, which leaves 400 beside it. At 900,
    // below the limit of 960, it is given the full width again because the two are no longer side
    // by side.
    EXPECT_DOUBLE_EQ(P::listWidth(state, 1100), 700);
    EXPECT_DOUBLE_EQ(P::listWidth(state, 900), 900);
    // The selection is still set, yet on the Tax codes tab it does not replace the list, even at
    // 700.
    state.tab = "Tax codes";
    EXPECT_FALSE(P::panelReplacesList(state, 700));
    EXPECT_EQ(P::room(true), (PageRoom{560, 960}));
    EXPECT_EQ(P::room(false), (PageRoom{560, 560}));
}

TEST(TaxesPageModelTest, ChangingTabClosesThePanel) {
    TaxesState state;
    state.selected = "income-tax-reserve";
    // Choosing the tab that is already shown is no change and keeps the panel open.
    EXPECT_EQ(P::withTab(state, "Summary").selected, state.selected);
    const TaxesState history = P::withTab(state, "History");
    EXPECT_FALSE(history.selected);
    EXPECT_EQ(history.tab, "History");
    // A name that is no known tab falls back to Summary, so a stale or mistyped one still shows a
    // page.
    EXPECT_EQ(P::shownTab("Anything"), "Summary");
}

TEST(TaxesPageModelTest, TheExportPicksTheSelectedThenTheFirstEndedOpenReturn) {
    TaxBooks t;
    // On May 10 these three stand for a quarter still running, one that has ended without a
    // filing, and one already filed. The running one is put first so that simply taking the first
    // return would fail.
    const TaxReturn collecting = handReturn(t, "2024-04-01", "2024-06-30", "2024-07-31", "50");
    const TaxReturn ended = handReturn(t, "2024-01-01", "2024-03-31", "2024-04-30", "100");
    TaxReturn paid = handReturn(t, "2023-10-01", "2023-12-31", "2024-01-31", "80");
    paid.filing = handFiling(paid, "80", "2024-01-20");
    const std::vector<TaxReturn> returns{collecting, ended, paid};
    const LocalDate today = day("2024-05-10");
    // The function returns a pointer into the vector it is given, so addresses can be compared. A
    // selected return wins even if it is already filed.
    EXPECT_EQ(P::exportReturn(returns, paid.id(), today), &returns[2]);
    // An id that matches no return is ignored, and the choice goes on as if nothing were selected.
    EXPECT_EQ(P::exportReturn(returns, std::string("gone"), today), &returns[1]);
    // When no open return has ended, the running one is preferred to the filed one. The list is a
    // temporary here, so the id has to be read from the pointer within the same statement.
    EXPECT_EQ(P::exportReturn({collecting, paid}, std::nullopt, today)->id(), collecting.id());
    EXPECT_EQ(P::exportReturn({paid}, std::nullopt, today)->id(), paid.id());
    EXPECT_EQ(P::exportReturn({}, std::nullopt, today), nullptr);
    // The id combines the tax account with the start of the period, which keeps returns of one
    // account apart from quarter to quarter.
    EXPECT_EQ(P::exportTargetID(ended), "tax-" + t.vat.id.toString() + "-2024-01-01");
}

TEST(TaxesPageModelTest, TheBooksAreOfferedToCloseOnlyThroughAPastDayNotClosedYet) {
    const LocalDate today = day("2024-05-10");
    // The arguments are the day closed through so far, the day to close through, and today.
    // Tomorrow is refused, while today itself is still accepted.
    EXPECT_FALSE(P::closeOffer(std::nullopt, day("2024-05-11"), today));
    EXPECT_EQ(P::closeOffer(std::nullopt, day("2024-03-31"), today), day("2024-03-31"));
    EXPECT_EQ(P::closeOffer(std::nullopt, today, today), today);
    EXPECT_FALSE(P::closeOffer(day("2024-03-31"), day("2024-03-31"), today));
    // Offering March 31 to books already closed through April 30 would move the closing date
    // backwards.
    EXPECT_FALSE(P::closeOffer(day("2024-04-30"), day("2024-03-31"), today));
    EXPECT_EQ(P::closeOffer(day("2024-02-29"), day("2024-03-31"), today), day("2024-03-31"));
}

TEST(TaxesPageModelTest, PeriodAndReturnTitles) {
    struct Case {
        const char* start;
        const char* end;
        const char* title;
    };
    // The length of the period picks the form of the title. A quarter is numbered by its first
    // month, so February to April is Q1 although it ends in the second quarter. Six or twelve
    // months are named after the year they end in, so April 2025 to March 2026 is FY 2026.
    const Case cases[] = {
        {"2025-03-01", "2025-03-31", "March 2025"}, {"2025-04-01", "2025-06-30", "Q2 2025"},
        {"2025-02-01", "2025-04-30", "Q1 2025"},    {"2025-04-01", "2026-03-31", "FY 2026"},
        {"2025-01-01", "2025-06-30", "FY 2025"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TaxTexts::periodTitle(TaxPeriod{day(c.start), day(c.end), std::nullopt}), QString::fromUtf8(c.title));
    TaxBooks t;
    TaxReturn r = handReturn(t, "2025-01-01", "2025-03-31", std::nullopt, "0");
    EXPECT_EQ(TaxTexts::returnTitle(r), QStringLiteral("ST tax"));
    // With only the exempt code on the return, the title is the name of the tax account instead of
    // a code's name.
    r.codes = {t.exempt};
    EXPECT_EQ(TaxTexts::returnTitle(r), QStringLiteral("Sales Tax"));
    EXPECT_EQ(TaxTexts::fiscalYearText(day("2025-04-01")), QStringLiteral("FY 2026"));
    EXPECT_EQ(TaxTexts::fiscalYearText(day("2026-01-01")), QStringLiteral("FY 2026"));
    // March 31 is the last day of a year that begins in April, so the start lies in the previous
    // calendar year.
    EXPECT_EQ(TaxTexts::fiscalYearStart(4, day("2026-03-31")), day("2025-04-01"));
    // Month 13 does not exist and is treated as January, so a bad setting still gives a usable
    // year.
    EXPECT_EQ(TaxTexts::fiscalYearStart(13, day("2026-03-31")), day("2026-01-01"));
}

// In Arabic the month titles carry Arabic-Indic digits, so quarters and years must too, whatever
// digits the number style writes.
TEST(TaxesPageModelTest, TitlesWriteTheNumberStylesDigits) {
    {
        const test::ScopedFormatLanguage formatsInArabic("ar");
        const QString quarter = TaxTexts::periodTitle(TaxPeriod{day("2026-10-01"), day("2026-12-31"), std::nullopt});
        const QString fiscal = TaxTexts::fiscalYearText(day("2026-04-01"));
        const QString month = TaxTexts::periodTitle(TaxPeriod{day("2026-03-01"), day("2026-03-31"), std::nullopt});
        // With a year that begins in January the history shows the bare year, without "FY".
        const QString bare = TaxTexts::historyYearText(day("2026-01-01"), 1);
        EXPECT_EQ(quarter, QString::fromUtf8("Q4 2026"));
        EXPECT_EQ(fiscal, QString::fromUtf8("FY 2027"));
        EXPECT_EQ(bare, QString::fromUtf8("2026"));
        EXPECT_TRUE(month.contains(QString::fromUtf8("2026"))) << month.toStdString();
    }
    // Outside the block, so the Arabic format is no longer in force here.
    EXPECT_EQ(TaxTexts::year(2026), QStringLiteral("2026"));
}

TEST(TaxesPageModelTest, TheReserveOfTheFiscalYearAddsToWhatToSetAside) {
    TaxBooks t;
    t.bank.isBank = true;
    t.books.accounts = {t.bank, t.vat, t.sales, t.expenses};
    t.books.tax.fiscalYearStartMonth = 4;
    t.books.tax.incomeTaxRate = dec("0.25");
    // The paid amount is stored under the first day of its fiscal year, so this date has to match
    // the April start set above to be counted.
    t.books.tax.setPaid(dec("50"), day("2024-04-01"));
    // March 15 falls in the fiscal year before, so these 1,000 raise the cash but not the profit
    // to date: 800 of profit against 1,800 of cash.
    t.post("2024-03-15", {TaxBooks::line(t.bank, "1000", "0"), TaxBooks::line(t.sales, "0", "1000")});
    t.post("2024-05-15", {TaxBooks::line(t.bank, "800", "0"), TaxBooks::line(t.sales, "0", "800")});
    const P::Figures figures = P::figures(t.books, day("2024-06-01"));
    EXPECT_EQ(figures.fiscalStart, day("2024-04-01"));
    EXPECT_EQ(figures.reserve.profitToDate, dec("800"));
    // 800 × 0.25 = 200, less the 50 paid. No line carries tax, so these 150 are also the whole
    // amount to set aside.
    EXPECT_EQ(figures.reserve.stillToSetAside(), dec("150"));
    EXPECT_EQ(figures.summary.setAside, dec("150"));
    EXPECT_EQ(figures.cash, dec("1800"));
}

// What an agent's get_tax_summary answers over `books` on `today`.
JSONValue taxSummary(const Workspace& given, LocalDate today) {
    // The server reads and saves through callbacks that refer to this copy. It keeps the caller's
    // books unchanged, and it is declared before the server so that it outlives it.
    Workspace books = given;
    MCPServer server = MCPServer::forFile([&books] { return books; }, [&books](const Workspace& saved) { books = saved; },
                                          std::nullopt, [today](const Workspace&) { return today; }, std::nullopt);
    (void)server.reply(R"({"jsonrpc":"2.0","id":0,"method":"initialize","params":{"clientInfo":{"name":"Tester"}}})");
    // The tool is called only after the initialize message above, in the order in which the
    // protocol opens a session.
    const std::optional<std::string> line = server.reply(
        R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":"get_tax_summary","arguments":{}}})");
    EXPECT_TRUE(line);
    const JSONValue reply = JSONValue::parse(line.value_or("{}"));
    const JSONValue* content = reply["result"] ? (*reply["result"])["content"] : nullptr;
    EXPECT_TRUE(content && content->array() && !content->array()->empty()) << line.value_or("");
    // The checks above record a failure but do not stop, since a fatal assertion cannot be used in
    // a function that returns a value. Returning here keeps the next line from following a null
    // pointer or indexing an empty array.
    if (!content || !content->array() || content->array()->empty()) return JSONValue();
    // The tool's answer is JSON text inside the JSON reply, so it is parsed a second time.
    return JSONValue::parse((*(*content->array())[0]["text"]).string().value_or("{}"));
}

// Three codes on one tax account, two of them sales codes at different rates: the page and an
// agent's get_tax_summary say the same amount to set aside, the account's return once.
TEST(TaxesPageModelTest, AgentsAreToldToSetAsideWhatThePageSays) {
    TaxBooks t;
    TaxCode reduced = TaxBooks::makeCode("SR", TaxCode::Kind::sales, "0.05", t.vat.id);
    // Takes over the filing settings of the main sales code, so that both are reported together in
    // the account's one return.
    reduced.filing = t.salesTax.filing;
    t.books.taxCodes.append(reduced);
    t.books.tax.incomeTaxRate = dec("0.25");
    t.sale("2026-11-03", "1000", "100");
    // 400 of revenue at the reduced 5% is 20 of tax, so the bank receives 420.
    t.post("2026-11-04", {TaxBooks::line(t.bank, "420", "0"), TaxBooks::line(t.sales, "0", "400", &reduced),
                          TaxBooks::line(t.vat, "0", "20")});
    t.purchase("2026-11-05", "200", "20");
    const LocalDate today = day("2026-11-20");
    const P::Figures figures = P::figures(t.books, today);
    // 100 + 20 − 20 of tax, and a quarter of the 1,200 of profit.
    EXPECT_EQ(figures.summary.setAside, dec("400"));

    const JSONValue answer = taxSummary(t.books, today);
    ASSERT_NE(answer["total_to_set_aside"], nullptr) << answer.text();
    EXPECT_EQ(answer["total_to_set_aside"]->string(), "400") << "get_tax_summary";
    for (const JSONValue& code : *answer["tax_codes"]->array()) {
        // The three codes on the account each show its full 100. Adding them up would give 300, so
        // the total has to count the account once: 100 of tax plus 300 of income tax is the 400
        // expected above.
        const bool onTheAccount = code["code"]->string() != "EX";
        EXPECT_EQ(code["owed_now"]->string(), onTheAccount ? "100" : "0") << "each code shows its account's balance";
    }
}

// A sales, a purchase and a withholding code on one tax account, which is owed 1 after its
// payments and refunds: the first quarter's reclaim of 80 came back as a refund in April, the
// second quarter's 80 was paid in July, and this quarter's payroll withheld 1. The refund settles
// the return owed it back, not counted as tax collected in April, so the page and get_tax_summary
// both say to set aside the 1 the account owes, as each code's owed_now says.
TEST(TaxesPageModelTest, ARefundReceivedIsNoTaxToSetAsideAgain) {
    TaxBooks t;
    t.books.profile.openingDate = day("2025-12-31");
    TaxCode withholding = TaxBooks::makeCode("WH", TaxCode::Kind::withholding, "0.01", t.vat.id);
    withholding.filing = t.salesTax.filing;
    t.books.taxCodes.append(withholding);
    t.purchase("2026-02-01", "800", "80");
    // The refund is a credit on the tax account, just like tax collected on a sale, and it is
    // dated in the second quarter. Only its role in settling the first quarter's reclaim tells it
    // apart.
    t.post("2026-04-10", {TaxBooks::line(t.bank, "80", "0"), TaxBooks::line(t.vat, "0", "80")});
    t.sale("2026-05-01", "1000", "100");
    t.purchase("2026-05-02", "200", "20");
    t.payment("2026-07-15", "80");
    // Of 100 in pay, 99 leaves the bank and 1 is withheld. The account then has 80 + 100 + 1 in
    // credits and 80 + 20 + 80 in debits, which leaves the 1 expected below.
    t.post("2026-08-14", {TaxBooks::line(t.expenses, "100", "0", &withholding), TaxBooks::line(t.bank, "0", "99"),
                          TaxBooks::line(t.vat, "0", "1")});
    const LocalDate today = day("2026-08-20");
    const P::Figures figures = P::figures(t.books, today);
    EXPECT_EQ(figures.summary.setAside, dec("1")) << "the taxes page";
    // The withheld 1 belongs to a quarter still running on August 20, so it is to be set aside but
    // not yet to be paid.
    EXPECT_EQ(figures.summary.toPay, dec("0"));
    for (const TaxReturn& each : figures.returns) {
        // Returns are recognized by the start of their period, so the check does not depend on
        // their order in the list.
        if (each.period.start == day("2026-01-01")) EXPECT_EQ(each.status(today), TaxReturn::Status::refunded);
        if (each.period.start == day("2026-04-01")) EXPECT_EQ(each.status(today), TaxReturn::Status::paid);
    }
    const JSONValue answer = taxSummary(t.books, today);
    ASSERT_NE(answer["total_to_set_aside"], nullptr) << answer.text();
    EXPECT_EQ(answer["total_to_set_aside"]->string(), "1") << "get_tax_summary";
    for (const JSONValue& code : *answer["tax_codes"]->array()) {
        const bool onTheAccount = code["code"]->string() != "EX";
        EXPECT_EQ(code["owed_now"]->string(), onTheAccount ? "1" : "0") << code.text();
    }
}

} // namespace
} // namespace kelvo::taxes_page_test

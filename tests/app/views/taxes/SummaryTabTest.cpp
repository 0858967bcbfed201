/*
 * Checks what the tax summary shows for returns and for the income tax reserve: the chips, the
 * text and layout of a row, and the tab's groups, order and footer lines. Returns are built by
 * hand from TaxBooks. They go through taxReturnChips alone first, then through
 * SummaryTab::returnRow, which also decides from the list's width how long the chips are and where
 * they stand. SummaryTab::tab sorts a list of returns into groups, and groupHeader, footerLines
 * and items turn its result into what is listed. Day, currency and width come in through Inputs,
 * so the results depend on neither clock nor window.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "app/views/taxes/model/SummaryTab.h"
#include "app/views/taxes/model/TaxRows.h"
#include "app/views/taxes/model/TaxTexts.h"
#include "TaxesTestSupport.h"
#include "support/FixedAdvances.h"
#include "support/ScopedLanguage.h"

namespace kelvo::summary_tab_test {
namespace {

using namespace test;

// The chips' texts, joined with "|".
QString texts(const std::vector<TaxChip>& chips) {
    QStringList shown;
    for (const TaxChip& chip : chips) shown << chip.text;
    return shown.join(QLatin1Char('|'));
}

// Q1 2024 of the tax books, due on Apr 30, owing 100.
TaxReturn q1(const TaxBooks& t) { return handReturn(t, "2024-01-01", "2024-03-31", "2024-04-30", "100"); }

// An open return that was filed or part paid has that state first and its deadline last, which is
// why the checks after the loop read back() for the deadline and front() for the match.
TEST(SummaryTabTest, ChipsSayHowAReturnAndItsDeadlineStand) {
    TaxBooks t;
    struct Case {
        const char* name;
        TaxReturn taxReturn;
        const char* today;
        bool compact;
        const char* chips;
    };
    TaxReturn paidMatched = q1(t);
    paidMatched.filing = handFiling(paidMatched, "100", "2024-04-20");
    paidMatched.filing->matchedAutomatically = true;
    // The match makes a chip only on a paid return. Here notPaid keeps the return open, so its
    // chips equal those of filedNotPaid below.
    TaxReturn openMatched = q1(t);
    openMatched.filing = handFiling(openMatched, "0", "2024-04-02", std::nullopt);
    openMatched.filing->notPaid = true;
    openMatched.filing->matchedAutomatically = true;
    TaxReturn filedNotPaid = q1(t);
    filedNotPaid.filing = handFiling(filedNotPaid, "0", "2024-04-02", std::nullopt);
    filedNotPaid.filing->notPaid = true;
    TaxReturn partLate = q1(t);
    partLate.filing = handFiling(partLate, "40", "2024-04-10");
    // A filing of zero without notPaid reads as changed, since the period now owes 100 that the
    // filing did not have.
    TaxReturn changed = q1(t);
    changed.filing = handFiling(changed, "0", "2024-04-02", std::nullopt);
    changed.filing->filedOn = day("2024-04-03");
    TaxReturn refunded = handReturn(t, "2024-01-01", "2024-03-31", "2024-04-30", "0", "30");
    refunded.filing = handFiling(refunded, "-30", "2024-04-25");
    const Case cases[] = {
        {"collecting", q1(t), "2024-03-31", false, "Collecting"},
        {"due in 5 days", q1(t), "2024-04-25", false, "Due in 5 days"},
        {"due tomorrow", q1(t), "2024-04-29", false, "Due in 1 day"},
        {"due today", q1(t), "2024-04-30", false, "Due today"},
        {"3 days late", q1(t), "2024-05-03", false, "3 days late"},
        {"3 days late, compact", q1(t), "2024-05-03", true, "3 d"},
        {"1 day late", q1(t), "2024-05-01", false, "1 day late"},
        {"paid, matched", paidMatched, "2024-05-03", false, "Matched automatically|Paid"},
        {"paid, matched, compact", paidMatched, "2024-05-03", true, "Matched|Paid"},
        {"open and matched", openMatched, "2024-04-10", false, "Filed Apr 2|Due in 20 days"},
        {"filed, not paid", filedNotPaid, "2024-04-10", false, "Filed Apr 2|Due in 20 days"},
        {"part paid, late", partLate, "2024-05-03", false, "Part paid|3 days late"},
        {"part paid, due in 2 days", partLate, "2024-04-28", false, "Part paid|Due in 2 days"},
        {"changed", changed, "2024-04-10", false, "Changed since filing|Due in 20 days"},
        {"refunded", refunded, "2024-05-10", false, "Refunded"},
        {"nothing left", handReturn(t, "2024-01-01", "2024-03-31", "2024-04-30", "0"), "2024-04-10", false,
         "Nothing to pay"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(texts(taxReturnChips(c.taxReturn, day(c.today), c.compact)), QString::fromUtf8(c.chips)) << c.name;
    // The compact chip is just "3 d", so its symbol and colour have to say that the days are late
    // ones.
    const std::vector<TaxChip> compact = taxReturnChips(q1(t), day("2024-05-03"), true);
    EXPECT_EQ(compact.back().symbol, QStringLiteral("exclamationmark"));
    EXPECT_EQ(compact.back().foreground, ColorRole::negative);
    const std::vector<TaxChip> today = taxReturnChips(q1(t), day("2024-04-30"), false);
    EXPECT_FALSE(today.back().symbol);
    EXPECT_EQ(taxReturnChips(q1(t), day("2024-04-25"), false).back().symbol, QStringLiteral("calendar"));
    const std::vector<TaxChip> matched = taxReturnChips(paidMatched, day("2024-05-03"), false);
    EXPECT_EQ(matched.front().foreground, ColorRole::info);
    EXPECT_DOUBLE_EQ(matched.front().backgroundOpacity, 0.12);
}

// A narrow list shows its chips short; a screen reader hears them whole, whatever is drawn:
// the row is called the same at every width.
TEST(SummaryTabTest, ChipsShownShortAreSaidInTheirWholeWords) {
    TaxBooks t;
    TaxReturn paidMatched = q1(t);
    paidMatched.filing = handFiling(paidMatched, "100", "2024-04-20");
    paidMatched.filing->matchedAutomatically = true;
    for (const auto& [taxReturn, today] : {std::pair{q1(t), "2024-05-03"}, std::pair{paidMatched, "2024-05-03"}}) {
        TaxRow wide;
        wide.title = QStringLiteral("Sales tax");
        wide.chips = taxReturnChips(taxReturn, day(today), false);
        TaxRow narrow = wide;
        narrow.chips = taxReturnChips(taxReturn, day(today), true);
        // Guards the next check: if both widths gave the same chips, equal spoken texts would
        // prove nothing.
        EXPECT_NE(narrow.chips, wide.chips);
        EXPECT_EQ(spokenText(narrow), spokenText(wide));
    }
    // Drawn as "3 d" but spoken whole. With no title set, the text is the chip's alone, with no
    // separator around it.
    TaxRow late;
    late.chips = taxReturnChips(q1(t), day("2024-05-03"), true);
    EXPECT_EQ(spokenText(late), QStringLiteral("3 days late"));
}

TEST(SummaryTabTest, RowsShowWhatIsOwedAndWhereTheChipsGo) {
    TaxBooks t;
    // The last value is the width of the list. These Inputs carry no RowMeasures, so no text is
    // measured to decide where the chips go.
    SummaryTab::Inputs inputs{day("2024-03-15"), CurrencyCode::usd(), day("2024-01-01"), std::nullopt, 1100};
    const TaxReturn collecting = q1(t);
    TaxRow row = SummaryTab::returnRow(collecting, inputs);
    EXPECT_EQ(row.date, QStringLiteral("Apr 30"));
    EXPECT_EQ(row.number, QStringLiteral("due"));
    EXPECT_EQ(row.amount, QStringLiteral("$100.00"));
    EXPECT_EQ(row.amountDetail, QStringLiteral("so far"));
    const QString range = TaxTexts::range(day("2024-01-01"), day("2024-03-31"));
    EXPECT_EQ(row.subtitle, QStringLiteral("Q1 2024 · ") + range + QStringLiteral(" · so far · 2200 · Sales Tax"));
    EXPECT_EQ(row.icon, QStringLiteral("doc.text"));
    EXPECT_FALSE(row.chipsBelow);

    TaxReturn part = q1(t);
    part.filing = handFiling(part, "40", "2024-04-10");
    inputs.today = day("2025-05-03");
    row = SummaryTab::returnRow(part, inputs);
    EXPECT_EQ(row.number, QStringLiteral("was due"));
    EXPECT_EQ(row.amount, QStringLiteral("$60.00"));
    EXPECT_EQ(row.amountDetail, QStringLiteral("left of $100.00"));
    inputs.today = day("2025-04-03");
    part.period.due = day("2025-04-30");
    EXPECT_EQ(SummaryTab::returnRow(part, inputs).number, QStringLiteral("due"));
    // The date column names only day and month, so a due day in a coming year puts the year in
    // place of "due": Apr 30, 2026 seen from April 2025 gives "2026". The past due day of 2024
    // above still read "was due".
    part.period.due = day("2026-04-30");
    EXPECT_EQ(SummaryTab::returnRow(part, inputs).number, QStringLiteral("2026"));

    // Without a due day the date is a dash and number stays empty, so "due" does not stand there
    // without a date.
    const TaxReturn undated = handReturn(t, "2024-01-01", "2024-03-31", std::nullopt, "100");
    row = SummaryTab::returnRow(undated, inputs);
    EXPECT_EQ(row.date, QStringLiteral("—"));
    EXPECT_TRUE(row.number.isEmpty());

    // Long chips beside the title at 700, short at 600, short and below at 560.
    inputs.today = day("2024-05-03");
    inputs.listWidth = 700;
    row = SummaryTab::returnRow(q1(t), inputs);
    EXPECT_EQ(texts(row.chips), QStringLiteral("3 days late"));
    EXPECT_FALSE(row.chipsBelow);
    inputs.listWidth = 600;
    row = SummaryTab::returnRow(q1(t), inputs);
    EXPECT_EQ(texts(row.chips), QStringLiteral("3 d"));
    EXPECT_FALSE(row.chipsBelow);
    inputs.listWidth = 560;
    EXPECT_TRUE(SummaryTab::returnRow(q1(t), inputs).chipsBelow);
    TaxReturn longName = q1(t);
    // At 57 characters the name sends the chips below the title even at 1100, where the short name
    // had them beside it.
    longName.codes.front().name = "A sales tax with a name longer than forty-four characters";
    inputs.listWidth = 1100;
    EXPECT_TRUE(SummaryTab::returnRow(longName, inputs).chipsBelow);
}

TEST(SummaryTabTest, MeasuredRowsKeepChipsBesideAShortTitleAndDropTheDatesARowHasNoRoomFor) {
    TaxBooks t;
    // Declared before inputs and kept for the whole test, since RowMeasures holds its address.
    const FixedAdvances measurer;
    SummaryTab::Inputs inputs{day("2024-03-15"),         CurrencyCode::usd(), day("2024-01-01"), std::nullopt, 560,
                              RowMeasures{&measurer, 74}};
    const QString range = TaxTexts::range(day("2024-01-01"), day("2024-03-31"));
    const QString whole = QStringLiteral("Q1 2024 · ") + range + QStringLiteral(" · so far · 2200 · Sales Tax");
    // Drops only the range; the quarter's name still says which period is meant.
    const QString shorter = QStringLiteral("Q1 2024 · so far · 2200 · Sales Tax");
    TaxReturn longName = q1(t);
    longName.codes.front().name = "A sales tax with a name much longer than the title line";
    // With measures the chips stay beside a short title at 560, where the unmeasured row put them
    // below. The dates go only where that helps: at 300 even the shorter subtitle has no room, and
    // the whole one is kept.
    const struct {
        const char* name;
        TaxReturn taxReturn;
        double listWidth;
        bool chipsBelow;
        QString subtitle;
    } cases[] = {
        {"wide list", q1(t), 1100, false, whole},
        {"narrow list, short title", q1(t), 560, false, shorter},
        {"narrow list, long title", longName, 560, true, shorter},
        {"too narrow for either", longName, 300, true, whole},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        inputs.listWidth = c.listWidth;
        const TaxRow row = SummaryTab::returnRow(c.taxReturn, inputs);
        ASSERT_FALSE(row.chips.empty());
        EXPECT_EQ(row.chipsBelow, c.chipsBelow);
        EXPECT_EQ(row.subtitle, c.subtitle);
    }
}

TEST(SummaryTabTest, AChangedReturnSaysWhenItWasFiledAtZero) {
    TaxBooks t;
    TaxReturn changed = q1(t);
    // Filed at zero, now owing 100: the subtitle tells of the filing, and the amount is the full
    // 100 without a "left of", as no part of it was paid.
    changed.filing = handFiling(changed, "0", "2024-04-02", std::nullopt);
    // The fourth value is the id of the selected return; as it equals the id of changed, the row
    // comes back selected.
    const SummaryTab::Inputs inputs{day("2024-04-10"), CurrencyCode::usd(), day("2024-01-01"), changed.id(), 1100};
    const TaxRow row = SummaryTab::returnRow(changed, inputs);
    EXPECT_TRUE(row.selected);
    EXPECT_EQ(row.subtitle, QStringLiteral("Q1 2024 · ") + TaxTexts::range(day("2024-01-01"), day("2024-03-31")) +
                                QStringLiteral(" · filed Apr 2 with $0.00 · 2200 · Sales Tax"));
    EXPECT_EQ(row.amount, QStringLiteral("$100.00"));
    EXPECT_TRUE(row.amountDetail.isEmpty());
}

// The amount is profit × rate − paid, held at zero or above: 1000 × 0.25 − 100 = 150, while 250 −
// 300 is shown as $0.00 and called covered. A loss of 1200 sets aside nothing rather than −300.
TEST(SummaryTabTest, TheReserveRowByProfit) {
    const SummaryTab::Inputs inputs{day("2026-06-30"), CurrencyCode::usd(), day("2025-04-01"), std::nullopt, 1100};
    struct Case {
        const char* profit;
        const char* paid;
        const char* subtitle;
        const char* chip;
        const char* amount;
    };
    const Case cases[] = {
        {"-1200", "0", "25% of profit · FY 2026 shows a loss of $1,200.00 so far", "Nothing to set aside", "$0.00"},
        {"0", "0", "25% of profit · no profit yet this fiscal year", "Nothing to set aside", "$0.00"},
        {"1000", "100", "25% of profit · paid in FY 2026: $100.00", "", "$150.00"},
        {"1000", "300", "25% of profit · paid in FY 2026: $300.00", "Covered", "$0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profit);
        const TaxRow row = SummaryTab::reserveRow(IncomeTaxReserve{dec(c.profit), dec("0.25"), dec(c.paid)}, inputs);
        EXPECT_EQ(row.date, QStringLiteral("2026"));
        EXPECT_EQ(row.number, QStringLiteral("estimate"));
        EXPECT_EQ(row.title, QStringLiteral("Income tax reserve"));
        EXPECT_EQ(row.subtitle, QString::fromUtf8(c.subtitle));
        EXPECT_EQ(texts(row.chips), QString::fromUtf8(c.chip));
        EXPECT_EQ(row.amount, QString::fromUtf8(c.amount));
        // SummaryTab::tab puts this same key into its order for the reserve, so the two have to
        // stay equal.
        EXPECT_EQ(row.key, "income-tax-reserve");
    }
}

// The fiscal year inside the reserve's sentence reads as a sentence names it: French "payé sur
// l’exercice 2026", German "bezahlt im GJ 2026", not the year's label "payé en Exercice 2026".
TEST(SummaryTabTest, TheReserveRowNamesItsFiscalYearAsASentenceDoes) {
    const SummaryTab::Inputs inputs{day("2026-06-30"), CurrencyCode::usd(), day("2025-04-01"), std::nullopt, 1100};
    const IncomeTaxReserve reserve{dec("1000"), dec("0.25"), dec("100")};
    // Only the phrase up to the colon is compared, which leaves the amount's format in each
    // language open. French has a no-break space before the colon; it looks like a plain space but
    // would not match one.
    const struct {
        AppLanguage language;
        const char* reads;
    } cases[] = {{AppLanguage::fr, "payé sur l’exercice 2026\u00a0:"},
                 {AppLanguage::de, "bezahlt im GJ 2026:"},
                 {AppLanguage::es, "pagado en el ejercicio 2026:"},
                 {AppLanguage::pt, "pago no exercício 2026:"}};
    for (const auto& c : cases) {
        // Has to come before reserveRow, which words the subtitle in the language in force when it
        // is called.
        const ScopedLanguage inLanguage(c.language);
        const QString subtitle = SummaryTab::reserveRow(reserve, inputs).subtitle;
        EXPECT_TRUE(subtitle.contains(QString::fromUtf8(c.reads))) << subtitle.toStdString();
    }
}

TEST(SummaryTabTest, GroupsOrderAndFooterLines) {
    TaxBooks t;
    const LocalDate today = day("2024-05-03");
    const TaxReturn overdue = q1(t);
    const TaxReturn collecting = handReturn(t, "2024-04-01", "2024-06-30", "2024-07-31", "20");
    const TaxReturn nothing = handReturn(t, "2023-10-01", "2023-12-31", "2024-01-31", "0");
    TaxReturn paidA = handReturn(t, "2023-07-01", "2023-09-30", "2023-10-31", "70");
    paidA.filing = handFiling(paidA, "70", "2023-10-20");
    TaxReturn paidB = handReturn(t, "2023-04-01", "2023-06-30", "2023-07-31", "50");
    paidB.filing = handFiling(paidB, "50", "2023-10-20");
    // Filed on Nov 1, later than both payments of Oct 20, but with nothing paid: it must not
    // become the last settled return.
    TaxReturn paidZero = handReturn(t, "2023-01-01", "2023-03-31", "2023-04-30", "0");
    paidZero.filing = handFiling(paidZero, "0", "2023-11-01", std::nullopt);
    // collecting is listed before overdue, yet the overdue group comes first in the tab. The
    // return with nothing to pay and the three filed ones get no group and are absent from the
    // order.
    const std::vector<TaxReturn> returns{collecting, overdue, nothing, paidA, paidB, paidZero};
    const SummaryTab::Tab tab = SummaryTab::tab(returns, true, today);
    ASSERT_EQ(tab.groups.size(), 2U);
    EXPECT_EQ(tab.groups[0].group, TaxActionGroup::overdue);
    EXPECT_EQ(tab.groups[1].group, TaxActionGroup::collecting);
    EXPECT_EQ(tab.order, (std::vector<std::string>{overdue.id(), collecting.id(), "income-tax-reserve"}));
    EXPECT_EQ(SummaryTab::groupHeader(tab.groups[1], CurrencyCode::usd()).total, QStringLiteral("$20.00 so far"));
    EXPECT_EQ(SummaryTab::groupHeader(tab.groups[0], CurrencyCode::usd()).total, QStringLiteral("$100.00"));
    ASSERT_TRUE(tab.lastSettled);
    EXPECT_EQ(tab.lastSettled->first.id(), paidA.id()) << "equal days: the first listed";
    EXPECT_FALSE(tab.empty);

    const std::vector<TaxFooterLine> lines = SummaryTab::footerLines(tab);
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0].text, QStringLiteral("ST tax · Q4 2023 had nothing to pay."));
    EXPECT_EQ(lines[0].link, QStringLiteral("Mark it filed in History"));
    EXPECT_EQ(lines[0].action, TaxFooterLine::Link::historyNothingToPay);
    EXPECT_EQ(lines[1].text,
              QStringLiteral("Paid and filed returns move to History. Last paid: ST tax · Q3 2023 on Oct 20."));
    EXPECT_EQ(lines[1].action, TaxFooterLine::Link::history);

    // One return with nothing to pay is named in its line; several are counted, and the link's
    // wording changes too. The same return listed three times counts as three.
    const SummaryTab::Tab three = SummaryTab::tab({nothing, nothing, nothing}, true, today);
    EXPECT_EQ(SummaryTab::footerLines(three).front().text, QStringLiteral("3 periods had nothing to pay."));
    EXPECT_EQ(SummaryTab::footerLines(three).front().link, QStringLiteral("See them in History"));
    EXPECT_FALSE(SummaryTab::lastSettled({paidZero}));
}

TEST(SummaryTabTest, BooksWithoutTaxShowOnlyTheReserve) {
    // The second argument decides whether a tab without returns counts as empty: false makes it so
    // here, while true further down does not.
    const SummaryTab::Tab empty = SummaryTab::tab({}, false, day("2024-05-03"));
    EXPECT_TRUE(empty.empty);
    EXPECT_TRUE(SummaryTab::footerLines(empty).empty());
    EXPECT_EQ(empty.order, std::vector<std::string>{"income-tax-reserve"});
    EXPECT_FALSE(SummaryTab::tab({}, true, day("2024-05-03")).empty);
    const SummaryTab::Inputs inputs{day("2024-05-03"), CurrencyCode::usd(), day("2024-01-01"), std::nullopt, 1100};
    // Even an empty tab lists the reserve, as a header and then its row. The header's count stays
    // 0, and the fiscal year stands where a group of returns has its total.
    const std::vector<TaxListItem> items = SummaryTab::items(empty, IncomeTaxReserve{}, inputs);
    ASSERT_EQ(items.size(), 2U);
    EXPECT_EQ(items[0].header->title, QStringLiteral("Income tax · estimate"));
    EXPECT_EQ(items[0].header->total, QStringLiteral("FY 2024"));
    EXPECT_EQ(items[0].header->count, 0);
    EXPECT_TRUE(items[1].row);
}

} // namespace
} // namespace kelvo::summary_tab_test

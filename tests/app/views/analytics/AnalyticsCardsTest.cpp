/*
 * Checks the figures, texts and colours that the analytics cards show, without drawing any. The
 * tests of whole cards fill test books with dated sales and costs, index them as AnalyticsBooks,
 * build an analytics model and pass it to the builder of the card; the others give plain values to
 * the helpers of those builders. The index is made after the records are in, so a test that adds
 * one later indexes again. Texts follow the language in force when they are made, so a guard that
 * sets it comes before the call. No test relies on books left by another.
 */
#include <gtest/gtest.h>

#include "AnalyticsTestBooks.h"
#include "app/l10n/L10n.h"
#include "app/views/analytics/model/CashBurnModel.h"
#include "app/views/analytics/model/OperatingCostModel.h"
#include "app/views/analytics/model/ProfitChart.h"
#include "app/views/analytics/model/RevenueCardModel.h"
#include "app/views/analytics/model/TrendTiles.h"
#include "app/views/analytics/model/WhatMovedModel.h"
#include "core/money/Format.h"
#include "core/records/Budget.h"
#include "support/ScopedLanguage.h"

namespace kelvo::analytics_cards_test {
namespace {

using namespace test;
using Tone = CardChip::Tone;
// Negative figures are written with the minus sign U+2212. An expected text typed with a hyphen
// would look much the same and fail.
const QString minus = QStringLiteral("\u2212");

LocalDate on(int year, int month, int date) { return LocalDate(year, month, date); }

TEST(ProfitChartTest, AxisTopIsTheFirstStepThatHoldsThePeak) {
    // The tops here are 1, 2, 2.5 or 5 times a power of ten. A peak that is itself a step keeps
    // it, so 2500 stays 2500, while 2501 moves on to 5000. A peak of zero or below gives 1, which
    // leaves the bars a top they can be divided by.
    const struct {
        const char* peak;
        const char* top;
    } cases[] = {{"0", "1"},         {"-250", "1"},        {"0.37", "0.5"},       {"7", "10"},
                 {"23", "25"},       {"100", "100"},       {"1250.75", "2000"},   {"2400", "2500"},
                 {"2500", "2500"},   {"2501", "5000"},     {"18420", "20000"},    {"26000", "50000"},
                 {"73000.5", "100000"}};
    for (const auto& row : cases) EXPECT_EQ(ProfitChart::niceTop(dec(row.peak)), dec(row.top)) << row.peak;
    // A bar as high as the top measures 180. A negative value has no bar, and a top of zero gives
    // zero instead of a division by it.
    EXPECT_DOUBLE_EQ(ProfitChart::barHeight(dec("2500"), dec("2500")), 180);
    EXPECT_DOUBLE_EQ(ProfitChart::barHeight(dec("-10"), dec("2500")), 0);
    EXPECT_DOUBLE_EQ(ProfitChart::barHeight(dec("10"), dec("0")), 0);
}

TEST(ProfitChartTest, MarginReadsOneDecimalOrADashWithoutRevenue) {
    // The margin is revenue less costs as a share of the revenue: 200 less 250 is -50, and -50
    // over 200 is -25.0%. With revenue at zero or below a dash stands in, even when there are no
    // costs.
    const struct {
        const char* revenue;
        const char* costs;
        QString text;
    } cases[] = {{"200", "250", minus + QStringLiteral("25.0%")},
                 {"200", "200", QStringLiteral("0.0%")},
                 {"0", "50", QStringLiteral("\u2014")},
                 {"-10", "0", QStringLiteral("\u2014")}};
    for (const auto& row : cases) {
        ProfitPeriod period;
        period.revenue = dec(row.revenue);
        period.costs = dec(row.costs);
        EXPECT_EQ(ProfitChart::marginText(period), row.text) << row.revenue;
    }
}

TEST(ProfitChartTest, OnlyTheFirstJanuaryAfterAnotherYearCarriesTheYear) {
    AnalyticsTestBooks books;
    // Six months that end in March 2025 start in October 2024, so index 3 is January 2025, the
    // month that carries its year. The sale in January 2024 makes the books older than the chart.
    books.today = on(2025, 3, 20);
    books.sale("2024-01-10", "100");
    const AnalyticsBooks indexed(books.books);
    const AnalyticsModel m = buildAnalyticsModel(indexed, books.today, books.today, 6);
    ASSERT_EQ(m.chart.front().start, on(2024, 10, 1));
    EXPECT_EQ(ProfitChart::label(m, 0), QStringLiteral("Oct"));
    EXPECT_EQ(ProfitChart::label(m, 3), QString::fromUtf8("Jan \u201925"));
    EXPECT_EQ(ProfitChart::label(m, 4), QStringLiteral("Feb"));
    // Where the year leads its month, the January that carries it is written that way round.
    const ScopedLanguage inJapanese(AppLanguage::ja);
    EXPECT_EQ(ProfitChart::label(m, 3).toStdString(), "25年1月");
    EXPECT_EQ(ProfitChart::label(m, 4).toStdString(), "2月");
}

TEST(ProfitChartTest, PeriodsBeforeTheBooksAreBlankUnderOneBox) {
    // The books begin in June 2026, the month of the test's today, so the five months from January
    // to May have no books.
    AnalyticsTestBooks books;
    books.sale("2026-06-02", "1000");
    books.spend(books.rent, "2026-06-03", "1250");
    const AnalyticsBooks indexed(books.books);
    const ProfitChart::Card card = ProfitChart::card(buildAnalyticsModel(indexed, books.today, books.today, 6));
    ASSERT_EQ(card.columns.size(), 6U);
    ASSERT_TRUE(card.box);
    EXPECT_EQ(card.box->periods, 5U);
    EXPECT_EQ(card.columns.front().profit, QStringLiteral("·"));
    EXPECT_EQ(card.columns.front().tooltip.rows.size(), 1U);
    EXPECT_FALSE(card.columns.front().tooltip.hint);
    EXPECT_TRUE(card.columns.back().selected);
    // The peak is the cost of 1250, which puts the top of the axis at 2000 and the bar at 1250 /
    // 2000 * 180 = 112.5. With 1000 earned, June ends 250 in the red.
    EXPECT_DOUBLE_EQ(card.columns.back().costs, 1250.0 / 2000 * 180);
    EXPECT_EQ(card.columns.back().profitRole, ColorRole::negative);
    EXPECT_FALSE(card.columns.back().tooltip.hint); // the selected column says nothing of a click
    EXPECT_EQ(card.recurringLegend, QStringLiteral("Recurring · none"));
    EXPECT_EQ(card.footnote, QStringLiteral("Only months with books are drawn. Click June to open it."));
    EXPECT_EQ(card.reportTo, books.today);
    EXPECT_EQ(card.figures[3].role, ColorRole::negative);
}

TEST(TrendTilesTest, SparklinesStayAwayFromLongFigures) {
    // Whether a sparkline fits is decided by the length of the figure's text: at 15 characters the
    // list comes back empty, at 13 the values pass through as doubles.
    EXPECT_TRUE(TrendTiles::spark({dec("1"), dec("2")}, QStringLiteral("$123,456,789.00")).empty());
    EXPECT_EQ(TrendTiles::spark({dec("1"), dec("2.5")}, QStringLiteral("$1,234,567.00")), (std::vector<double>{1, 2.5}));
}

TEST(TrendTilesTest, FewMonthsOfBooksAreNamedInsteadOfCompared) {
    // March to June makes four months of books although twelve were asked for, so the tile counts
    // the months instead of comparing them, and its series has four points and not twelve.
    AnalyticsTestBooks books;
    books.sale("2026-03-10", "1000");
    books.spend(books.rent, "2026-06-05", "500");
    const AnalyticsBooks indexed(books.books);
    const auto tiles = TrendTiles::tiles(buildAnalyticsModel(indexed, books.today, books.today, 12));
    EXPECT_EQ(tiles[0].chip.text, QStringLiteral("4 months of books"));
    EXPECT_EQ(tiles[0].chip.tone, Tone::neutral);
    EXPECT_EQ(tiles[0].series.size(), 4U);
    EXPECT_EQ(tiles[1].chip.text, QStringLiteral("50% margin"));
    EXPECT_EQ(tiles[2].context, QStringLiteral("In 1 bank account"));
    EXPECT_EQ(tiles[2].target, TrendTile::Target::banking);
    EXPECT_EQ(tiles[3].context, QString::fromUtf8("Cash in \u2212 cash out, June"));
    // June alone took in nothing and paid 500, so the tone is negative although the books as a
    // whole are 500 ahead.
    EXPECT_EQ(tiles[3].chip.tone, Tone::negative);
}

// A month inside a sentence or a chip is written as the language writes it there: in lower case
// in French and Spanish, with its capital in German, where it opens a caption alone.
TEST(TrendTilesTest, AMonthInsideASentenceIsWrittenAsTheLanguageWritesItThere) {
    AnalyticsTestBooks books;
    books.sale("2026-03-10", "1000");
    books.spend(books.rent, "2026-06-05", "500");
    const AnalyticsBooks indexed(books.books);
    const struct {
        AppLanguage language;
        const char* context;
        const char* chipEnd;
    } cases[] = {
        {AppLanguage::fr, "Encaissements \u2212 décaissements, juin", " en juin"},
        {AppLanguage::es, "Entradas \u2212 salidas, junio", " en jun"},
        {AppLanguage::de, "Einzahlungen \u2212 Auszahlungen, Juni", " im Jun"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(enumName(c.language)));
        const test::ScopedLanguage inLanguage(c.language);
        const auto tiles = TrendTiles::tiles(buildAnalyticsModel(indexed, books.today, books.today, 12));
        EXPECT_EQ(tiles[3].context, QString::fromUtf8(c.context));
        // The chip begins with an amount whose form can differ by language, so only its end is
        // compared. It shortens the month where the context spells it out: junio becomes jun and
        // Juni becomes Jun.
        EXPECT_TRUE(tiles[3].chip.text.endsWith(QString::fromUtf8(c.chipEnd))) << tiles[3].chip.text.toStdString();
    }
}

// In Arabic a margin among words takes the number style's digits and percent sign, while the net
// cash flow of the month stays one left-to-right figure, its sign in front of the currency sign.
TEST(TrendTilesTest, ArabicChipsSetSharesInTheNumberStylesDigitsAndSignedAmountsApart) {
    AnalyticsTestBooks books;
    books.sale("2026-03-10", "1000");
    books.spend(books.rent, "2026-06-05", "500");
    const AnalyticsBooks indexed(books.books);
    const auto tiles = [&] {
        const test::ScopedLanguage inArabic(AppLanguage::ar);
        return TrendTiles::tiles(buildAnalyticsModel(indexed, books.today, books.today, 12));
    }();
    // U+2066 opens a left-to-right isolate and U+2069 closes it, which keeps the percent sign
    // behind its digits in the middle of Arabic text.
    EXPECT_EQ(tiles[1].chip.text, QString::fromUtf8("\u0647\u0627\u0645\u0634 \u206650%\u2069"));
    // A left-to-right mark follows the opening of the isolate, so that the minus stays ahead of
    // the currency sign. The digits after it are left open.
    EXPECT_TRUE(tiles[3].chip.text.startsWith(QString::fromUtf8("\u2066\u200E\u2212$"))) << tiles[3].chip.text.toStdString();
}

TEST(RevenueCardTest, ChangeChipComparesSharesInWholePoints) {
    // The change is the difference of the shares in points, not a ratio: 0.25 less 0.10 is +15,
    // and 0.30 against 0.425 is 12.5 points down and reads as 13. No change reads +0 in the
    // positive tone. Without a prior share, or with a share of zero now, there is no chip.
    const struct {
        const char* share;
        std::optional<const char*> prior;
        std::optional<QString> text;
        Tone tone;
    } cases[] = {{"0.25", "0.10", QStringLiteral("+15 pts vs prior 12 mo"), Tone::positive},
                 {"0.30", "0.425", minus + QStringLiteral("13 pts vs prior 12 mo"), Tone::negative},
                 {"0.5", "0.5", QStringLiteral("+0 pts vs prior 12 mo"), Tone::positive},
                 {"0.5", std::nullopt, std::nullopt, Tone::neutral},
                 {"0", "0.2", std::nullopt, Tone::neutral}};
    for (const auto& row : cases) {
        const std::optional<Decimal> prior = row.prior ? std::optional<Decimal>(dec(*row.prior)) : std::nullopt;
        const std::optional<CardChip> chip = RevenueCardModel::changeChip(dec(row.share), prior, 12);
        ASSERT_EQ(chip.has_value(), row.text.has_value()) << row.share;
        if (!chip) continue;
        EXPECT_EQ(chip->text, *row.text);
        EXPECT_EQ(chip->tone, row.tone);
    }
}

TEST(RevenueCardTest, SourcesLeadToTheContactFirstThenTheItem) {
    RevenueSource source;
    EXPECT_FALSE(RevenueCardModel::sourceLink(source));
    // The item is set first and stays set when the contact is added, which shows that the contact
    // wins when a source has both. A source with neither has no link.
    source.recurringItemID = Uuid::random();
    EXPECT_EQ(RevenueCardModel::sourceLink(source)->kind, RevenueCardModel::Link::Kind::recurringItem);
    source.contactID = Uuid::random();
    EXPECT_EQ(RevenueCardModel::sourceLink(source)->kind, RevenueCardModel::Link::Kind::contact);
    EXPECT_EQ(RevenueCardModel::sourceLink(source)->id, source.contactID);
    EXPECT_EQ(RevenueCardModel::entries(1), QStringLiteral("1 entry"));
    EXPECT_EQ(RevenueCardModel::entries(0), QStringLiteral("0 entries"));
}

TEST(RevenueCardTest, NoRevenueShowsTheEmptyTrackAndNoMoves) {
    AnalyticsTestBooks books;
    // A cost alone gives the books a month but no revenue to divide by. The share must still come
    // out as zero, with the empty track drawn and no sources or moves.
    books.spend(books.rent, "2026-06-05", "500");
    const AnalyticsBooks indexed(books.books);
    const RevenueCardModel::Card card = RevenueCardModel::card(buildAnalyticsModel(indexed, books.today, books.today, 12));
    EXPECT_TRUE(card.shareIsZero);
    EXPECT_EQ(card.mixChip.text, QStringLiteral("All one-off"));
    EXPECT_FALSE(card.changeChip);
    EXPECT_TRUE(card.showsTrack);
    EXPECT_FALSE(card.showsRecurring);
    EXPECT_TRUE(card.sources.empty());
    EXPECT_FALSE(card.hasIncomeItems);
    EXPECT_TRUE(card.moves.empty());
    EXPECT_EQ(card.headerLink, QStringLiteral("Add a recurring item"));
    EXPECT_FALSE(card.recurringRow.link);
    EXPECT_FALSE(card.hasRecurringRevenue);
    EXPECT_EQ(card.recurringRow.note, QStringLiteral("No retainers or subscriptions"));
}

// Books with `items` monthly income items of $125 each from January, and the month's rent.
AnalyticsTestBooks recurringBooks(int items, const char* rent) {
    AnalyticsTestBooks books;
    // A null rent leaves the books without any cost, for the note that says there is no operating
    // cost.
    if (rent) books.spend(books.rent, "2026-06-05", rent);
    for (int i = 0; i < items; ++i) {
        RecurringItem item;
        item.id = Uuid::random();
        item.name = "Retainer " + std::to_string(i + 1);
        item.frequency = frequency::Monthly{1};
        item.start = LocalDate(2026, 1, 1);
        item.amount = Money(dec("125"), CurrencyCode::usd());
        item.rate = dec("1");
        item.debitAccountID = books.checking.id;
        item.creditAccountID = books.sales.id;
        // Only the recurring item is added and no entry is posted for it, so the share in the
        // notes comes from the monthly amount of the items.
        books.books.recurring.append(item);
    }
    return books;
}

// The recurring box names the day its monthly figure stands at, and its note is one sentence
// counted by its items, so that the verb agrees with them ("1 recurring item covers", "2 ...
// cover", German "deckt" and "decken", Arabic's singular, dual and plural): the month inside it
// as the language writes it there, and in Japanese no blank between the items and what they cover.
TEST(RevenueCardTest, TheRecurringBoxReadsAsOneSentenceCountedByItsItems) {
    // The share is the items' monthly total over June's cost: one item is 125 of 500, or 25%, and
    // two are 250 of 500, or 50%. German and French put a no-break space before the percent sign.
    // A null title means that the row checks the note alone.
    const struct {
        AppLanguage language;
        int items;
        const char* rent;
        const char* title;
        const char* note;
    } cases[] = {
        {AppLanguage::en, 1, "500", "Recurring \u00b7 MRR Jun 15",
         "1 recurring item covers 25% of June\u2019s operating cost."},
        {AppLanguage::en, 2, "500", "Recurring \u00b7 MRR Jun 15",
         "2 recurring items cover 50% of June\u2019s operating cost."},
        {AppLanguage::en, 1, nullptr, "Recurring \u00b7 MRR Jun 15",
         "1 recurring item and no operating cost this month."},
        {AppLanguage::en, 2, nullptr, "Recurring \u00b7 MRR Jun 15",
         "2 recurring items and no operating cost this month."},
        {AppLanguage::de, 1, "500", nullptr, "1 wiederkehrender Posten deckt 25\u00a0% des Betriebsaufwands im Juni."},
        {AppLanguage::de, 2, "500", nullptr, "2 wiederkehrende Posten decken 50\u00a0% des Betriebsaufwands im Juni."},
        {AppLanguage::fr, 1, "500", "R\u00e9current \u00b7 mensuel au 15 juin",
         "1 \u00e9l\u00e9ment r\u00e9current couvre 25\u00a0% des charges d\u2019exploitation de juin."},
        {AppLanguage::fr, 2, "500", nullptr,
         "2 \u00e9l\u00e9ments r\u00e9currents couvrent 50\u00a0% des charges d\u2019exploitation de juin."},
        {AppLanguage::ja, 2, "500", "\u5b9a\u671f \u00b7 6\u670815\u65e5\u6642\u70b9\u306e\u6708\u984d",
         "2 \u4ef6\u306e\u5b9a\u671f\u9805\u76ee\u304c\u55b6\u696d\u8cbb\u7528\u306e 50% "
         "\u3092\u8cc4\u3044\u307e\u3059\uff086\u6708\uff09\u3002"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(enumName(c.language)) + " " + std::to_string(c.items) + (c.rent ? " with rent" : ""));
        const AnalyticsTestBooks books = recurringBooks(c.items, c.rent);
        const AnalyticsBooks indexed(books.books);
        const test::ScopedLanguage inLanguage(c.language);
        const RevenueCardModel::Card card =
            RevenueCardModel::card(buildAnalyticsModel(indexed, books.today, books.today, 12));
        ASSERT_TRUE(card.hasRecurringRevenue);
        if (c.title) EXPECT_EQ(card.boxTitle, QString::fromUtf8(c.title));
        EXPECT_EQ(card.boxNote, QString::fromUtf8(c.note));
    }
}

// Arabic writes one item in the singular with its number as a word, two in the dual, a few in the
// plural, each with the verb that agrees.
TEST(RevenueCardTest, TheArabicRecurringBoxAgreesTheVerbWithOneTwoOrAFewItems) {
    // One and two are told by the words themselves, so those openings hold no digit. For three the
    // number stands in front, which is why that opening begins with the blank after it.
    const struct {
        int items;
        const char* opening;
    } cases[] = {
        {1, "\u0628\u0646\u062f \u0645\u062a\u0643\u0631\u0631 \u0648\u0627\u062d\u062f \u064a\u063a\u0637\u064a "},
        {2, "\u0628\u0646\u062f\u0627\u0646 \u0645\u062a\u0643\u0631\u0631\u0627\u0646 "
            "\u064a\u063a\u0637\u064a\u0627\u0646 "},
        {3, " \u0628\u0646\u0648\u062f \u0645\u062a\u0643\u0631\u0631\u0629 \u062a\u063a\u0637\u064a "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.items);
        const AnalyticsTestBooks books = recurringBooks(c.items, "500");
        const AnalyticsBooks indexed(books.books);
        const test::ScopedLanguage inLanguage(AppLanguage::ar);
        const RevenueCardModel::Card card =
            RevenueCardModel::card(buildAnalyticsModel(indexed, books.today, books.today, 12));
        // The number and any marks around it may come before the opening, so contains is used. The
        // share in the middle isn't compared, only the words on both sides of it.
        EXPECT_TRUE(card.boxNote.contains(QString::fromUtf8(c.opening))) << card.boxNote.toStdString();
        EXPECT_TRUE(card.boxNote.endsWith(QString::fromUtf8(
            " \u0645\u0646 \u0627\u0644\u0645\u0635\u0631\u0648\u0641\u0627\u062a "
            "\u0627\u0644\u062a\u0634\u063a\u064a\u0644\u064a\u0629 \u0641\u064a \u064a\u0648\u0646\u064a\u0648.")))
            << card.boxNote.toStdString();
    }
}

TEST(CashBurnTest, BarsShareOneScaleAndNeverShrinkBelowTwo) {
    // A height is net / scale * 30 and keeps the sign of the net: 50 on a scale of 100 gives 15. A
    // net of 1 on a scale of 1000 would be 0.03, so it is raised to 2, up or down. A net of zero
    // is not raised.
    const struct {
        const char* net;
        double scale;
        double height;
    } cases[] = {{"100", 100, 30}, {"-100", 100, -30}, {"1", 1000, 2}, {"-1", 1000, -2}, {"0", 100, 0}, {"50", 100, 15}};
    for (const auto& row : cases) EXPECT_DOUBLE_EQ(CashBurnModel::barHeight(dec(row.net), row.scale), row.height) << row.net;
}

TEST(CashBurnTest, BooksStartedThisMonthAverageThisMonthAlone) {
    // June is the first month with books, so the first bar, in July of the year before, can't be
    // clicked and the average covers June alone, as its note says.
    AnalyticsTestBooks books;
    books.sale("2026-06-02", "1000");
    books.spend(books.rent, "2026-06-03", "300");
    const AnalyticsBooks indexed(books.books);
    const CashBurnModel::Card card = CashBurnModel::card(buildAnalyticsModel(indexed, books.today, books.today, 12));
    ASSERT_EQ(card.bars.size(), 12U);
    EXPECT_FALSE(card.bars.front().clickable);
    EXPECT_TRUE(card.bars.back().clickable);
    EXPECT_TRUE(card.bars.back().selected);
    // June's net of 1000 - 300 = 700 is the only one and so sets the scale; its bar gets the full
    // 30.
    EXPECT_DOUBLE_EQ(card.bars.back().height, 30);
    EXPECT_EQ(card.metrics[1].note, QStringLiteral("Jun"));
    EXPECT_EQ(card.metrics[2].value, QStringLiteral("Not burning"));
    EXPECT_EQ(card.metrics[2].role, ColorRole::textPrimary);
    EXPECT_EQ(card.linkFrom, on(2026, 6, 1));
    EXPECT_EQ(card.linkTo, books.today);
}

// A bar's month is its letter where months have names ("J" for June) and its number where they are
// counted ("10月" is the tenth month, not a "1").
TEST(CashBurnTest, BarsNameTheirMonthByItsLetterOrItsNumber) {
    AnalyticsTestBooks books;
    books.sale("2026-06-02", "1000");
    const AnalyticsBooks indexed(books.books);
    const struct {
        AppLanguage language;
        const char* months; // July to June
    } cases[] = {{AppLanguage::en, "J A S O N D J F M A M J"},
                 {AppLanguage::de, "J A S O N D J F M A M J"},
                 {AppLanguage::ja, "7 8 9 10 11 12 1 2 3 4 5 6"},
                 {AppLanguage::zh, "7 8 9 10 11 12 1 2 3 4 5 6"}};
    for (const auto& row : cases) {
        const ScopedLanguage language(row.language);
        const CashBurnModel::Card card = CashBurnModel::card(buildAnalyticsModel(indexed, books.today, books.today, 12));
        QStringList initials;
        for (const CashBurnModel::Bar& bar : card.bars) initials << bar.initial;
        EXPECT_EQ(initials.join(QLatin1Char(' ')).toStdString(), row.months) << enumName(row.language);
    }
}

TEST(WhatMovedTest, NotesNameTheContactOrTheMonthBefore) {
    // The change is given by hand and counts the effect on the income: now less before for
    // revenue, before less now for a cost. A cost that goes from 0 to 300 is -300. New rows have
    // to keep to this, or their figures would contradict each other.
    const auto driver = [](IncomeDriver::Kind kind, const char* change, const char* now, const char* before,
                           std::optional<std::string> contact) {
        IncomeDriver made;
        made.kind = kind;
        made.name = "Rent";
        made.change = dec(change);
        made.now = dec(now);
        made.before = dec(before);
        made.contactName = std::move(contact);
        // Only a cost gets an account here; the check on the made row's account at the end of the
        // test relies on this.
        if (kind == IncomeDriver::Kind::account) made.accountID = Uuid::random();
        return made;
    };
    using K = IncomeDriver::Kind;
    // Revenue rows take their title from the kind, not from the name Rent that the helper gives
    // them. A known contact is named where revenue came or went and where a cost is new or higher,
    // but not where a cost fell: that row reads Lower than Feb without Acme.
    const struct {
        IncomeDriver driver;
        const char* title;
        const char* note;
    } cases[] = {{driver(K::recurringRevenue, "-100", "0", "100", "Acme"), "Recurring revenue", "Acme, billed in Feb"},
                 {driver(K::recurringRevenue, "100", "200", "100", std::nullopt), "Recurring revenue", "More than Feb"},
                 {driver(K::oneOffRevenue, "-5", "0", "5", std::nullopt), "One-off revenue", "Less than Feb"},
                 {driver(K::oneOffRevenue, "5", "5", "0", "Acme"), "One-off revenue", "Acme"},
                 {driver(K::account, "-300", "300", "0", "Acme"), "Rent", "New cost · Acme"},
                 {driver(K::account, "300", "0", "300", "Acme"), "Rent", "None in Mar"},
                 {driver(K::account, "50", "250", "300", "Acme"), "Rent", "Lower than Feb"},
                 {driver(K::account, "-50", "350", "300", "Acme"), "Rent", "Higher than Feb · Acme"}};
    for (const auto& row : cases) {
        const WhatMovedModel::Row made =
            WhatMovedModel::driverRow(row.driver, QStringLiteral("Feb"), QStringLiteral("Mar"), CurrencyCode::usd());
        EXPECT_EQ(made.title, QString::fromUtf8(row.title));
        EXPECT_EQ(made.note, QString::fromUtf8(row.note));
        EXPECT_EQ(made.accountID.has_value(), row.driver.kind == K::account);
    }
}

TEST(WhatMovedTest, TheFirstMonthExplainsWhenComparisonsStart) {
    AnalyticsTestBooks books;
    // Today and the only sale are in the same month, so there is no earlier month to compare with:
    // the card has no rows and nothing to explain, and its footnote names the month when that
    // changes.
    books.today = on(2025, 3, 20);
    books.sale("2025-03-02", "100");
    const AnalyticsBooks indexed(books.books);
    const WhatMovedModel::Card card = WhatMovedModel::card(buildAnalyticsModel(indexed, books.today, books.today, 12));
    EXPECT_EQ(card.note, QStringLiteral("Mar 2025"));
    EXPECT_EQ(card.chip.text, QStringLiteral("First month of books"));
    EXPECT_FALSE(card.showsExplain);
    EXPECT_TRUE(card.rows.empty());
    EXPECT_EQ(card.footnote, QStringLiteral("Comparisons start with your second month, April. Until then this card "
                                            "shows March on its own."));
}

// French writes mars and avril in lower case inside a sentence, where the English footnote has
// March and April with capitals.
TEST(WhatMovedTest, TheFirstMonthsFootnoteWritesItsMonthsAsTheSentencesLanguageDoes) {
    AnalyticsTestBooks books;
    books.today = on(2025, 3, 20);
    books.sale("2025-03-02", "100");
    const AnalyticsBooks indexed(books.books);
    const test::ScopedLanguage inFrench(AppLanguage::fr);
    const WhatMovedModel::Card card = WhatMovedModel::card(buildAnalyticsModel(indexed, books.today, books.today, 12));
    EXPECT_EQ(card.footnote, QString::fromUtf8("Les comparaisons commencent avec votre deuxième mois, avril. D’ici là, "
                                               "cette carte montre mars seul."));
}

TEST(WhatMovedTest, DriversBeyondFiveFoldIntoEverythingElse) {
    AnalyticsTestBooks books;
    std::vector<Account> costs;
    for (int i = 0; i < 7; ++i)
        costs.push_back(books.account(("61" + std::to_string(i)).c_str(), ("Cost " + std::to_string(i)).c_str(),
                                      AccountType::expense));
    // The sale in April starts the books two months before June, so that June is compared with May
    // and not treated as the first month.
    books.sale("2026-04-02", "1");
    // The seven costs run from 10 to 70. The five largest, 70 down to 30, keep rows of their own;
    // 20 and 10 fold into a sixth row that stands for 30 of extra cost, hence its negative colour.
    for (int i = 0; i < 7; ++i) books.spend(costs[static_cast<std::size_t>(i)], "2026-06-03", std::to_string(10 * (i + 1)).c_str());
    const AnalyticsBooks indexed(books.books);
    const WhatMovedModel::Card card = WhatMovedModel::card(buildAnalyticsModel(indexed, books.today, books.today, 12));
    ASSERT_EQ(card.rows.size(), 6U);
    EXPECT_EQ(card.rows.back().title, QStringLiteral("Everything else"));
    EXPECT_EQ(card.rows.back().note, QStringLiteral("2 smaller changes"));
    EXPECT_FALSE(card.rows.back().clickable);
    EXPECT_EQ(card.rows.back().role, ColorRole::negative);
    EXPECT_TRUE(card.showsExplain);
}

TEST(OperatingCostTest, ChangeCellMarksGrowthAndNewCosts) {
    // Growth is the difference over the month before: 125 over 1000 is +12.5%, which for a cost
    // gets the negative tone and the arrow. A fall is neutral and has no arrow. From zero there is
    // no percentage, so a cost reads as new, and from a negative amount there is no chip at all.
    const struct {
        const char* now;
        const char* before;
        std::optional<QString> text;
        Tone tone;
        bool arrow;
    } cases[] = {{"100", "0", QStringLiteral("new"), Tone::negative, false},
                 {"100", "100", std::nullopt, Tone::neutral, false},
                 {"100", "-20", std::nullopt, Tone::neutral, false},
                 {"0", "0", std::nullopt, Tone::neutral, false},
                 {"1125", "1000", QStringLiteral("+12.5%"), Tone::negative, true},
                 {"800", "1000", minus + QStringLiteral("20.0%"), Tone::neutral, false}};
    for (const auto& row : cases) {
        const OperatingCostModel::Change change = OperatingCostModel::changeChip(dec(row.now), dec(row.before));
        ASSERT_EQ(change.chip.has_value(), row.text.has_value()) << row.now << " " << row.before;
        if (!change.chip) continue;
        EXPECT_EQ(change.chip->text, *row.text);
        EXPECT_EQ(change.chip->tone, row.tone);
        EXPECT_EQ(!change.chip->symbol.isEmpty(), row.arrow);
    }
    // A total of zero gives a dash rather than a division by it, and a negative cost gets a bar of
    // zero.
    EXPECT_EQ(OperatingCostModel::shareText(dec("5"), dec("0")), QStringLiteral("\u2014"));
    EXPECT_DOUBLE_EQ(OperatingCostModel::barShare(dec("-5"), dec("10")), 0);
    EXPECT_DOUBLE_EQ(OperatingCostModel::barShare(dec("5"), dec("10")), 0.5);
}

TEST(OperatingCostTest, RowsLeaveOutCostOfRevenueSortByThisMonthAndAverageTheBookedMonths) {
    // The rent is booked in April and June but not in May. Over the three booked months its
    // average is (300 + 0 + 300) / 3 = 200: May counts, while the empty months before April don't.
    AnalyticsTestBooks books;
    books.sale("2026-04-02", "1000");
    books.spend(books.rent, "2026-04-05", "300");
    books.spend(books.rent, "2026-06-05", "300");
    books.spend(books.software, "2026-06-05", "300");
    books.spend(books.software, "2026-05-05", "90");
    Budget budget;
    budget.id = Uuid::random();
    budget.accountID = books.software.id;
    // This is one below the 300 spent on software in June, so the budget counts as exceeded.
    budget.monthly = dec("299");
    books.books.budgets.append(budget);
    const AnalyticsBooks indexed(books.books);
    const OperatingCostModel::Table table =
        OperatingCostModel::table(buildAnalyticsModel(indexed, books.today, books.today, 12));
    ASSERT_EQ(table.rows.size(), 2U);
    EXPECT_EQ(table.rows[0].account.id, books.rent.id); // equal amounts keep chart order
    EXPECT_EQ(table.rows[1].account.id, books.software.id);
    EXPECT_EQ(table.bookedMonths, 3);
    EXPECT_EQ(table.rows[0].average, dec("200"));
    EXPECT_EQ(table.rows[1].before, dec("90"));
    ASSERT_TRUE(table.rows[1].budget);
    EXPECT_TRUE(table.rows[1].budget->isOver());
    EXPECT_EQ(table.totalNow, dec("600"));
    EXPECT_TRUE(table.showsCostOfRevenueNote);

    // This entry comes after the first index was made, so the books are indexed a second time. A
    // cost of sales doesn't become a row, and the table keeps its two, but it takes away the note
    // that stood while none was booked.
    books.spend(books.costOfSales, "2026-05-10", "40");
    const AnalyticsBooks withCost(books.books);
    const OperatingCostModel::Table costed =
        OperatingCostModel::table(buildAnalyticsModel(withCost, books.today, books.today, 12));
    EXPECT_FALSE(costed.showsCostOfRevenueNote);
    EXPECT_EQ(costed.rows.size(), 2U);
}

} // namespace
} // namespace kelvo::analytics_cards_test

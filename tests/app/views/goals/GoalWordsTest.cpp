/*
 * Checks how a goal's figures become words, bars and charts. Goals and statuses with given numbers
 * go in, and the tests compare the texts of `GoalWords`, the fill and tick of `GoalBarModel`, and
 * the scale, columns and tips of `GoalChartModel`. The texts follow the interface language, which
 * is shared state: a `ScopedLanguage` sets it for a block, and the checks outside one expect
 * English. A text therefore has to be built, not just compared, while the wanted language is in
 * force.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "GoalsTestSupport.h"
#include "app/l10n/L10n.h"
#include "app/views/goals/model/GoalBarModel.h"
#include "app/views/goals/model/GoalChartModel.h"
#include "app/views/goals/model/GoalWords.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/GoalTexts.h"
#include "core/money/Format.h"
#include "support/ScopedLanguage.h"

namespace kelvo::goals_test {
namespace {

using S = GoalStatus::State;
using Kind = Goal::Kind;
using Dir = Goal::Direction;

// The currency for money metrics; it leaves no trace in the texts for shares, months and days.
const CurrencyCode usd = CurrencyCode::usd();
// The sign expected in the output, a different character from the hyphen in inputs such as
// "-0.031".
const QString minus = QString::fromUtf8("\xE2\x88\x92");

TEST(GoalWordsTest, SignedMetricWritesPointsUnitsAndMoneyWithTheirSign) {
    struct Case {
        const char* name;
        const char* value;
        GoalMetric metric;
        bool compact;
        QString text;
    };
    // A change in a share is told in percentage points: -0.031 times 100 is 3.1 points down. Zero
    // gets no sign. 1.25 months is a tie at one decimal and is written as 1.2, not 1.3.
    const std::vector<Case> cases = {
        {"zero share has no sign", "0", overdue, false, QStringLiteral("0.0 pts")},
        {"a share falls in points", "-0.031", overdue, false, minus + QStringLiteral("3.1 pts")},
        {"a share rises in points", "0.05", overdue, false, QStringLiteral("+5.0 pts")},
        {"months keep one decimal", "1.25", cover, false, QStringLiteral("+1.2 months")},
        {"days have none", "-4", days, false, minus + QStringLiteral("4 days")},
        {"money carries its sign", "-1500", GoalMetric(GoalMetric::NetCashFlowAverage{}), false,
         minus + QStringLiteral("$1,500.00")},
        {"compact money abbreviates", "25000", cash, true, QStringLiteral("+$25K")},
    };
    for (const Case& c : cases) EXPECT_EQ(GoalWords::signedMetric(dec(c.value), c.metric, usd, c.compact), c.text) << c.name;
}

// A negative gross margin, as its goal and the goal's name write it, carries the minus sign the
// interface writes everywhere, not a hyphen.
TEST(GoalWordsTest, ANegativeMetricValueReadsWithAMinusSign) {
    EXPECT_EQ(formatMetric(dec("-0.052"), GoalMetric(GoalMetric::GrossMargin{}), usd), minus + QStringLiteral("5.2%"));
    EXPECT_EQ(formatMetric(dec("0.4"), GoalMetric(GoalMetric::GrossMargin{}), usd), QStringLiteral("40.0%"));
    // The plain number helper writes the same sign and groups the thousands, so its texts agree
    // with those of the metrics.
    EXPECT_EQ(QString::fromStdString(localeNumber(dec("-1234.5"), 1)), minus + QStringLiteral("1,234.5"));
}

TEST(GoalWordsTest, BarCaptionReadsWhereTheGoalStands) {
    Goal archived = goal(Kind::guardrail, cash, Dir::atLeast, "1000");
    archived.isArchived = true;
    // Measured from zero, a share of a negative target would mislead, so the way is counted from
    // the start. From -500 to -100 is 400, and a value of -300 has covered 200 of it, which is
    // 50%.
    Goal fromStart = goal(Kind::target, cash, Dir::atLeast, "-100");
    fromStart.startValue = dec("-500");
    // Start and target are both 200, so there is no distance to divide by. The caption then gives
    // 100%, although the value is 250 and the state is behind.
    const Goal flat = [] {
        Goal made = goal(Kind::target, cash, Dir::atMost, "200");
        made.startValue = dec("200");
        return made;
    }();
    struct Case {
        const char* name;
        GoalStatus status;
        QString caption;
    };
    // The last two figures given to `status` are the progress and the expected share. The met case
    // passes a progress of 1 with a value of 1300 against 1000 and reads 130%, so the caption is
    // not held at a full bar. For a breach the gap is written without a sign: 0.24 less 0.15 is
    // 9.0 points over, and 1000 less 400 is $600.00 short.
    const std::vector<Case> cases = {
        {"archived shows no figures", status(archived, "10", S::breached), QStringLiteral("Not checked while archived")},
        {"healthy guardrail shows its limit", status(goal(Kind::guardrail, cash, Dir::atLeast, "1000"), "1500", S::healthy),
         QStringLiteral("Minimum $1,000.00")},
        {"breached share shows points over without a sign",
         status(goal(Kind::guardrail, overdue, Dir::atMost, "0.15"), "0.24", S::breached),
         QStringLiteral("Limit 15.0% · 9.0 pts over")},
        {"breached minimum shows what is short",
         status(goal(Kind::guardrail, cash, Dir::atLeast, "1000"), "400", S::breached),
         QStringLiteral("Minimum $1,000.00 · $600.00 short")},
        {"target passed far reads over a hundred",
         status(goal(Kind::target, cash, Dir::atLeast, "1000"), "1300", S::met, "1"), QStringLiteral("130% · met")},
        {"target on its way with an expected share",
         status(goal(Kind::target, cash, Dir::atLeast, "1000"), "420", S::behind, "0.42", "0.5"),
         QStringLiteral("42% · expected 50%")},
        {"without expected only the share", status(goal(Kind::target, cash, Dir::atLeast, "1000"), "420", S::onPace, "0.42"),
         QStringLiteral("42%")},
        {"a negative target counts from its start", status(fromStart, "-300", S::onPace), QStringLiteral("50%")},
        {"a span of zero is full", status(flat, "250", S::behind), QStringLiteral("100%")},
    };
    for (const Case& c : cases) EXPECT_EQ(GoalWords::barCaption(c.status, usd), c.caption) << c.name;
    // The head ends before the middle dot and the space in front of it, whichever width that has.
    // A caption without a dot is its own head.
    const struct {
        const char* caption;
        const char* head;
    } heads[] = {
        {"42% · expected 50%", "42%"},
        {"42%", "42%"},
        {"42%\u2002·\u2002expected 50%", "42%"}, // the wider spaces of a right-to-left interface
        {"Limit $150 · $20 over", "Limit $150"},
    };
    for (const auto& h : heads)
        EXPECT_EQ(GoalWords::captionHead(QString::fromUtf8(h.caption)), QString::fromUtf8(h.head)) << h.caption;
}

// Right to left, the figures inside a caption are isolated pieces: an amount keeps its "$" in
// front, whatever the Arabic words around them; the shares of the way and a limit's percentage
// stand among the words in the number style's digits and percent sign.
TEST(GoalWordsTest, RightToLeftCaptionsSetTheirFiguresApart) {
    const Goal limit = goal(Kind::guardrail, overdue, Dir::atMost, "0.15");
    const Goal minimum = goal(Kind::guardrail, cash, Dir::atLeast, "1000");
    const Goal target = goal(Kind::target, cash, Dir::atLeast, "1000");
    {
        // Lasts to the end of the inner block, so the check after the block runs in English again
        // and sees `piece` leave its text alone.
        const test::ScopedLanguage inArabic(AppLanguage::ar);
        // Wraps a figure the way the captions do: U+2066 opens a left-to-right isolate, U+200E is
        // a left-to-right mark and U+2069 closes the isolate. Without them the Arabic text around
        // it could move the dollar sign to the other side of the number.
        const auto isolated = [](const std::string& figure) {
            return QString::fromUtf8("\u2066\u200E") + QString::fromStdString(figure) + QChar(0x2069);
        };
        struct Case {
            const char* name;
            QString text;
            QString piece;
        };
        // The texts are built as the array is filled, which has to happen inside the Arabic scope.
        // Money is looked for together with its isolate, percentages as bare text.
        const Case cases[] = {
            {"limit", GoalWords::barCaption(status(limit, "0.24", S::breached), usd), QString::fromUtf8("15.0%")},
            {"minimum", GoalWords::barCaption(status(minimum, "400", S::breached), usd),
             isolated(Format::money(Decimal(1000), usd))},
            {"shortfall", GoalWords::barCaption(status(minimum, "400", S::breached), usd),
             isolated(BidiText::unwrapped(QString::fromStdString(Format::money(Decimal(600), usd))).toStdString())},
            {"share", GoalWords::barCaption(status(target, "420", S::behind, "0.42", "0.5"), usd),
             QString::fromUtf8("42%")},
            {"expected", GoalWords::barCaption(status(target, "420", S::behind, "0.42", "0.5"), usd),
             QString::fromUtf8("50%")},
            {"met", GoalWords::barCaption(status(target, "1300", S::met, "1"), usd), QString::fromUtf8("130%")},
            {"target words", GoalWords::targetWords(target, usd), isolated(Format::money(Decimal(1000), usd))},
        };
        // A count with an Arabic word. U+2068 opens an isolate that takes its direction from its
        // first strong character, here an Arabic letter, where a forced left-to-right piece would
        // turn the order round.
        const QString months = GoalWords::piece(QString::fromUtf8("6 \u0623\u0634\u0647\u0631"));
        // Points are a count beside a word and the limit's percentage stands among the same
        // words: both in the number style's digits ("الحد 15.0% · تجاوز بمقدار 9.0 نقطة").
        const QString points = GoalWords::barCaption(status(limit, "0.24", S::breached), usd);
        const QString shares = GoalWords::barCaption(status(target, "420", S::behind, "0.42", "0.5"), usd);
        // Looks for the piece inside the text, since the Arabic words around it are not what these
        // cases test.
        for (const Case& c : cases) EXPECT_TRUE(c.text.contains(c.piece)) << c.name << ": " << c.text.toStdString();
        EXPECT_TRUE(months.startsWith(QChar(0x2068))) << "a count in words keeps its own direction";
        EXPECT_TRUE(points.contains(QString::fromUtf8("9.0"))) << points.toStdString();
        // The characters ruled out are the Arabic-Indic digits, U+0660 to U+0669, and the Arabic
        // percent sign, U+066A.
        for (const QString& caption : {points, shares, GoalWords::targetWords(limit, usd)})
            EXPECT_TRUE(
                std::none_of(caption.begin(), caption.end(),
                             [](QChar c) { return c == QChar(0x066A) || (c >= QChar(0x0660) && c <= QChar(0x0669)); }))
                << "no Arabic-Indic digit or percent sign among the Arabic words: " << caption.toStdString();
    }
    EXPECT_EQ(GoalWords::piece(QStringLiteral("+$639")), QStringLiteral("+$639")) << "left to right: unchanged";
}

TEST(GoalWordsTest, TargetWordsNameTheTargetOrTheLimit) {
    // Kind and direction choose the word: a target reads "of", a guardrail with at most reads
    // "limit", and one with at least reads "minimum".
    EXPECT_EQ(GoalWords::targetWords(goal(Kind::target, cash, Dir::atLeast, "25000"), usd), QStringLiteral("of $25,000.00"));
    EXPECT_EQ(GoalWords::targetWords(goal(Kind::guardrail, overdue, Dir::atMost, "0.15"), usd), QStringLiteral("limit 15.0%"));
    EXPECT_EQ(GoalWords::targetWords(goal(Kind::guardrail, cover, Dir::atLeast, "6"), usd),
              QStringLiteral("minimum 6.0 months"));
}

// A percentage set among words keeps its one decimal and takes the number style's digits, decimal
// mark and percent sign, where the sign stands included; a share that rounds stays exact to its
// decimal, and money is written as a figure whatever the language.
TEST(GoalWordsTest, SentenceMetricWritesAPercentageTheInterfacesWay) {
    struct Case {
        AppLanguage language;
        const char* value;
        GoalMetric metric;
        const char* text;
    };
    // 0.3075 is 30.75% and becomes 30.8% at one decimal, and zero keeps its decimal as 0.0%.
    const Case cases[] = {
        {AppLanguage::en, "0.15", overdue, "15.0%"},
        {AppLanguage::en, "0.3075", GoalMetric(GoalMetric::GrossMargin{}), "30.8%"},
        {AppLanguage::en, "1500", cash, "$1,500.00"},
        {AppLanguage::ar, "0.15", overdue, "15.0%"},
        {AppLanguage::ar, "0", overdue, "0.0%"},
        {AppLanguage::ar, "-0.052", GoalMetric(GoalMetric::GrossMargin{}), "-5.2%"},
    };
    for (const Case& c : cases) {
        // Made anew in each pass, so that `sentenceMetric` runs in the language of its own case.
        const test::ScopedLanguage inLanguage(c.language);
        // The isolates are taken off, so the expected text can be written without direction marks
        // in both languages.
        const QString text = BidiText::unwrapped(GoalWords::sentenceMetric(dec(c.value), c.metric, usd));
        EXPECT_EQ(text, QString::fromUtf8(c.text)) << enumName(c.language) << " " << c.value;
    }
}

// A goal without a name of its own is named by a sentence; its percentage reads in the
// number style's digits and percent sign, as the months and days of the names beside it do, so
// an Arabic suggestion list never mixes "15%" with "٦ أشهر".
TEST(GoalWordsTest, AutoNamesWriteTheirPercentageAmongTheWords) {
    const Goal overdueLimit = goal(Kind::guardrail, overdue, Dir::atMost, "0.15");
    // 0.305 needs its decimal and is named with 30.5%, while 0.15 becomes 15%: a name drops the
    // empty decimal that a caption keeps as 15.0%.
    const Goal marginTarget = goal(Kind::target, GoalMetric(GoalMetric::GrossMargin{}), Dir::atLeast, "0.305");
    const Goal coverMinimum = goal(Kind::guardrail, cover, Dir::atLeast, "6");
    EXPECT_EQ(goalAutoName(overdueLimit, usd, std::nullopt), QStringLiteral("Overdue invoices under 15% of receivables"));
    EXPECT_EQ(goalAutoName(marginTarget, usd, std::nullopt), QStringLiteral("30.5% of Gross margin"));
    // In force to the end of the test, so the English names have to be checked above it and the
    // Arabic ones built below it.
    const test::ScopedLanguage inArabic(AppLanguage::ar);
    const auto arabicIndic = [](const QString& text) {
        return std::any_of(text.begin(), text.end(),
                           [](QChar c) { return c == QChar(0x066A) || (c >= QChar(0x0660) && c <= QChar(0x0669)); });
    };
    struct Case {
        const char* name;
        QString text;
        QString digits;
    };
    const Case cases[] = {
        {"overdue limit", goalAutoName(overdueLimit, usd, std::nullopt), QString::fromUtf8("15%")},
        {"margin target", goalAutoName(marginTarget, usd, std::nullopt), QString::fromUtf8("30.5%")},
        {"cover minimum", goalAutoName(coverMinimum, usd, std::nullopt), QString::fromUtf8("6")},
    };
    // The two checks need each other: the first alone would pass on a name with no figure in it,
    // and the second makes sure the figure is there.
    for (const Case& c : cases) {
        EXPECT_FALSE(arabicIndic(c.text)) << c.name << ": " << c.text.toStdString();
        EXPECT_TRUE(c.text.contains(c.digits)) << c.name << ": " << c.text.toStdString();
    }
}

TEST(GoalWordsTest, ChipsNameTheStateAndArchivedWins) {
    Goal archived = goal(Kind::guardrail, cash, Dir::atLeast, "1");
    archived.isArchived = true;
    // The state is breached, which by itself gives the negative tone; the archived flag overrides
    // both the word and the tone.
    EXPECT_EQ(GoalWords::chip(status(archived, "0", S::breached)).text, QStringLiteral("Archived"));
    EXPECT_EQ(GoalWords::chip(status(archived, "0", S::breached)).tone, CardChip::Tone::neutral);
    EXPECT_EQ(GoalWords::stateChip(S::behind).tone, CardChip::Tone::warning);
    EXPECT_EQ(GoalWords::stateChip(S::breached).tone, CardChip::Tone::negative);
    EXPECT_EQ(GoalWords::stateChip(S::healthy).tone, CardChip::Tone::neutral);
}

TEST(GoalBarModelTest, GuardrailsScaleAroundTheirLimit) {
    struct Case {
        const char* name;
        const char* target;
        const char* current;
        double fill;
        double tick;
    };
    // The numbers fit a scale that ends at the larger of 1.5 times the limit and 1.1 times the
    // value. At the limit that is 1500, so fill and tick both stand at 2/3; for a value of 3000 it
    // is 3300, which leaves some room past the fill. With both at zero there is nothing to divide
    // by, and both stand at 0.
    const std::vector<Case> cases = {
        {"at its limit", "1000", "1000", 2.0 / 3, 2.0 / 3},
        {"far beyond", "1000", "3000", 3000.0 / 3300, 1000.0 / 3300},
        {"both zero", "0", "0", 0, 0},
    };
    for (const Case& c : cases) {
        const GoalBarModel bar(status(goal(Kind::guardrail, cash, Dir::atMost, c.target), c.current, S::healthy));
        // Fractions such as 2/3 have no exact double, hence the tolerance.
        EXPECT_NEAR(bar.fill, c.fill, 1e-9) << c.name;
        ASSERT_TRUE(bar.tick) << c.name;
        EXPECT_NEAR(*bar.tick, c.tick, 1e-9) << c.name;
    }
    // A limit below zero would put the tick left of the bar, so its offset is held at 0.
    const GoalBarModel negative(status(goal(Kind::guardrail, cash, Dir::atLeast, "-100"), "50", S::healthy));
    EXPECT_EQ(negative.tickOffset(300), 0);
    const GoalBarModel breached(status(goal(Kind::guardrail, cash, Dir::atLeast, "100"), "50", S::breached));
    EXPECT_EQ(breached.color, ColorRole::negative);
}

TEST(GoalBarModelTest, TargetsFillByProgressAndMarkTheExpectedPoint) {
    // A progress of 1.4 is cut to a full bar, and the expected share of 0.5 becomes the tick.
    const GoalBarModel over(status(goal(Kind::target, cash, Dir::atLeast, "10"), "20", S::onPace, "1.4", "0.5"));
    EXPECT_EQ(over.fill, 1);
    EXPECT_EQ(over.tick, 0.5);
    // An expected share is passed here too, but a met goal shows no tick, as there is no pace left
    // to compare with.
    const GoalBarModel met(status(goal(Kind::target, cash, Dir::atLeast, "10"), "20", S::met, "1", "0.5"));
    EXPECT_FALSE(met.tick);
    EXPECT_EQ(met.color, ColorRole::positive);
    Goal archived = goal(Kind::target, cash, Dir::atLeast, "10");
    archived.isArchived = true;
    // Archiving fades the bar and replaces the colour of the state, yet the tick for the expected
    // share stays.
    const GoalBarModel faded(status(archived, "5", S::behind, "0.5", "0.7"));
    EXPECT_EQ(faded.color, ColorRole::textTertiary);
    EXPECT_EQ(faded.opacity, 0.6);
    EXPECT_EQ(faded.tick, 0.7);
    // A progress of 0.001 on a width of 300 is 0.3, too little to see, so the fill is widened to
    // the minimum of 6. A progress of exactly 0 gets no such minimum and draws nothing.
    const GoalBarModel dot(status(goal(Kind::target, cash, Dir::atLeast, "10"), "0", S::behind, "0.001"));
    EXPECT_EQ(dot.fillWidth(300, 6), 6);
    EXPECT_EQ(GoalBarModel(status(goal(Kind::target, cash, Dir::atLeast, "10"), "0", S::behind, "0")).fillWidth(300, 6), 0);
    // An expected share of 1 would place the tick at 300, past the end of the bar; 298 keeps it
    // two units inside.
    const GoalBarModel end(status(goal(Kind::target, cash, Dir::atLeast, "10"), "0", S::behind, "0", "1"));
    EXPECT_EQ(end.tickOffset(300), 298);
}

// Makes a detail with one point a month from January 2026 on, the flag marking a projected month.
// The value and state in the status are fillers, since the chart checks below rest on the goal and
// its points.
GoalDetail detailOf(Goal of, const std::vector<std::pair<const char*, bool>>& values) {
    GoalDetail detail;
    detail.status = status(std::move(of), "0", S::healthy);
    LocalDate month = day("2026-01-01");
    for (const auto& [value, projected] : values) {
        detail.points.push_back({month, dec(value), projected, std::nullopt});
        month = month.addingMonths(1);
    }
    return detail;
}

TEST(GoalChartModelTest, ScaleReachesDownToZeroOrTheLowestValue) {
    // The highest of the values and the target is 800, and 6% on top of it makes 848. The floor
    // follows the lowest value down to -200.
    const GoalChartModel mixed(detailOf(goal(Kind::target, cash, Dir::atLeast, "500"), {{"-200", false}, {"800", false}}), usd);
    EXPECT_EQ(mixed.floor(), dec("-200"));
    EXPECT_EQ(mixed.top(), dec("848"));
    // Top and floor coincide here, so a position cannot come from dividing by the range; it is
    // given as 0.
    const GoalChartModel zeros(detailOf(goal(Kind::target, cash, Dir::atLeast, "0"), {{"0", false}}), usd);
    EXPECT_EQ(zeros.position(dec("0"), 120), 0);
    // Every value and the target at zero: the 1-point columns stand at the plot's top edge.
    EXPECT_EQ(zeros.column(zeros.detail().points[0], 120), (std::pair<double, double>{0, 1}));
    // Too short to see, a column grows away from the zero line: up for a small gain, down for a
    // small loss, and inside the plot where the line is at its edge.
    const GoalChartModel small(detailOf(goal(Kind::target, cash, Dir::atLeast, "1000"),
                                        {{"-1000", false}, {"0.01", false}, {"-0.01", false}}),
                               usd);
    // Positions run from the top of the plot downward, and a column is the pair of its upper and
    // lower edge. On a scale of more than 2000, a value of 0.01 covers far less than one unit, so
    // the minimum height of 2 applies.
    const double zero = small.position(dec("0"), 120);
    EXPECT_EQ(small.column(small.detail().points[1], 120).second, zero);
    EXPECT_EQ(small.column(small.detail().points[1], 120).first, zero - 2);
    EXPECT_EQ(small.column(small.detail().points[2], 120).first, zero);
    EXPECT_EQ(small.column(small.detail().points[2], 120).second, zero + 2);
    // The scale runs from -0.01 to beyond 1000, so the zero line lies almost at the bottom, 120.
    // Two units further down would leave the plot, so the column is moved up to span 118 to 120.
    const GoalChartModel loss(detailOf(goal(Kind::target, cash, Dir::atLeast, "1000"), {{"-0.01", false}}), usd);
    EXPECT_EQ(loss.column(loss.detail().points[0], 120), (std::pair<double, double>{118, 120}));
    // Without points there is no first or last month to read, so the labels have to be absent and
    // no month counts as projected.
    const GoalChartModel empty(detailOf(goal(Kind::target, cash, Dir::atLeast, "100"), {}), usd);
    EXPECT_FALSE(empty.monthLabels());
    EXPECT_FALSE(empty.hasProjected());
}

TEST(GoalChartModelTest, GuardrailMonthsOnTheWrongSideAreRedAndReadOverBy) {
    // A month exactly on the minimum counts as kept: 100 against 100 still reads as headroom, and
    // 99 is on the wrong side.
    const GoalChartModel chart(detailOf(goal(Kind::guardrail, cash, Dir::atLeast, "100"), {{"100", false}, {"99", false}}), usd);
    EXPECT_EQ(chart.color(chart.detail().points[0]).first, ColorRole::chartLine);
    EXPECT_EQ(chart.color(chart.detail().points[1]).first, ColorRole::negative);
    EXPECT_EQ(chart.tipRows(chart.detail().points[0]).back().label, QStringLiteral("Headroom"));
    const std::vector<GoalChartTipRow> below = chart.tipRows(chart.detail().points[1]);
    EXPECT_EQ(below.back().label, QStringLiteral("Over by"));
    // The figure is the value less the limit, 99 - 100, so falling short of a minimum carries a
    // minus sign under this label.
    EXPECT_EQ(below.back().value, minus + QStringLiteral("$1.00"));
    EXPECT_TRUE(below.back().isTotal);
    EXPECT_FALSE(chart.showsRequired());
}

TEST(GoalChartModelTest, ColumnsNarrowTheirPaddingBeyondEighteen) {
    // Eighteen is the last count with the full padding of 3; a nineteenth column halves it to 1.5.
    std::vector<std::pair<const char*, bool>> eighteen(18, {"1", false});
    EXPECT_EQ(GoalChartModel(detailOf(goal(Kind::target, cash, Dir::atLeast, "5"), eighteen), usd).padding(), 3);
    eighteen.push_back({"1", true});
    // The vector holds 19 values by now, despite its name, and the last one is projected.
    const GoalChartModel nineteen(detailOf(goal(Kind::target, cash, Dir::atLeast, "5"), eighteen), usd);
    EXPECT_EQ(nineteen.padding(), 1.5);
    EXPECT_TRUE(nineteen.hasProjected());
    EXPECT_EQ(nineteen.color(nineteen.detail().points.back()).second, 0.3);
}

} // namespace
} // namespace kelvo::goals_test

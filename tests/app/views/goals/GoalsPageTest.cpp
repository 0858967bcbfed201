/*
 * Checks the goals page and the goal panel as plain data: a workspace, sample or empty, is wrapped
 * in AnalyticsBooks, a view is built from it, and its strings, flags and counts are compared with
 * exact values. Page tests mostly go through one helper that fixes the day and a wide layout,
 * while the row and all-reached tests pass in statuses made by hand, so wording is checked apart
 * from measuring. Panel tests measure a goal with goalStatus first and hand the result to
 * GoalPanelModel. Many expectations rest on the sample books and their demo day. Language is
 * switched for a scope, so English views are built before the switch or the switch is confined to
 * a lambda.
 */
#include <algorithm>

#include <QTextBoundaryFinder>

#include <gtest/gtest.h>

#include "GoalsTestSupport.h"
#include "app/l10n/L10n.h"
#include "app/views/goals/model/GoalChanges.h"
#include "app/views/goals/model/GoalPanelModel.h"
#include "app/views/goals/model/GoalsPage.h"
#include "app/views/kit/model/BidiText.h"
#include "core/money/Format.h"
#include "core/samples/SampleData.h"
#include "support/ScopedLanguage.h"

namespace kelvo::goals_test {
namespace {

using S = GoalStatus::State;
using Kind = Goal::Kind;
using Dir = Goal::Direction;

const CurrencyCode pageUsd = CurrencyCode::usd();

// The analytics object lives only for this call, so a test may read from the result only what the
// view itself holds. The default width of 1200 lies above both layout thresholds, 1100 and 960;
// tests of the cramped layout pass their own width.
GoalsPageView built(const Workspace& books, const std::string& tab, std::optional<Uuid> selected = std::nullopt,
                    double width = 1200) {
    const AnalyticsBooks analytics(books);
    return GoalsPage::build({&analytics, SampleData::demoToday(), width}, tab, selected);
}

// The all-reached card gets a fixed marker in place of its title, so comparing the whole list also
// tells that card from an ordinary one.
std::vector<QString> titles(const GoalsPageView& page) {
    std::vector<QString> result;
    for (const GoalCardView& card : page.cards) result.push_back(card.allReached ? QStringLiteral("all reached") : card.title);
    return result;
}

TEST(GoalsPageTest, TallyKeepsTheCountsAboveZero) {
    EXPECT_EQ(GoalsPage::tally({{2, "%ld behind"}, {3, "%ld on pace"}}), QStringLiteral("2 behind · 3 on pace"));
    // A zero count takes its separator with it, so no stray dot is left in front of "4 on pace".
    // With all counts at zero the result is empty.
    EXPECT_EQ(GoalsPage::tally({{0, "%ld behind"}, {4, "%ld on pace"}}), QStringLiteral("4 on pace"));
    EXPECT_EQ(GoalsPage::tally({{0, "%ld behind"}, {0, "%ld on pace"}}), QString());
}

TEST(GoalsPageTest, WidthsChooseTheLayout) {
    // The two limits are independent: 1100 itself still counts as wide, and 960 itself still shows
    // the checked part. A width of 1000 is therefore narrow and yet shows it.
    EXPECT_FALSE(GoalsPage::isNarrow(1100));
    EXPECT_TRUE(GoalsPage::isNarrow(1099.9));
    EXPECT_TRUE(GoalsPage::showsChecked(960));
    EXPECT_FALSE(GoalsPage::showsChecked(959.9));
}

TEST(GoalsPageTest, BlankGoalsOpenTheEditorOnTheirDefaults) {
    const Goal target = GoalsPage::blank(Kind::target, day("2025-03-15"));
    EXPECT_EQ(target.metric.kind(), GoalMetricKind::monthlyRecurringRevenue);
    // The deadline is the last day of the month six months on: March 15 gives September 30, not
    // September 15.
    EXPECT_EQ(target.deadline, day("2025-09-30"));
    EXPECT_EQ(target.direction, Dir::atLeast);
    // August 31 plus six months falls in February 2026, which has no 31st, so the month's own last
    // day, the 28th, is expected.
    EXPECT_EQ(GoalsPage::blank(Kind::target, day("2025-08-31")).deadline, day("2026-02-28"));
    const Goal guardrail = GoalsPage::blank(Kind::guardrail, day("2025-03-15"));
    EXPECT_EQ(guardrail.metric.kind(), GoalMetricKind::cashCoverMonths);
    // A guardrail has no day to be reached by, so its blank leaves the deadline unset rather than
    // taking the target's default.
    EXPECT_FALSE(guardrail.deadline);
    EXPECT_TRUE(target.target.isZero());
}

TEST(GoalsPageTest, CardsFollowTheListsOfTheBooks) {
    const Workspace demo = SampleData::demo();
    const GoalsPageView page = built(demo, "Active");
    EXPECT_EQ(titles(page), (std::vector<QString>{QStringLiteral("Targets"), QStringLiteral("Guardrails")}));
    // This counts goals, not cards: the six active goals sit in the two cards checked above.
    EXPECT_EQ(page.activeCount, 6);
    EXPECT_FALSE(page.empty);

    // Only archived goals: the active tab is empty, the archived tab lists them.
    Workspace archived = demo;
    // The loop walks the constant sample books while the copy is edited, so the changes can't
    // disturb the iteration. The guardrails case below relies on the same split when it removes
    // goals.
    for (const Goal& goal : demo.goals) GoalChanges::setArchived(archived, goal.id, true);
    EXPECT_TRUE(built(archived, "Active").empty);
    const GoalsPageView archivedTab = built(archived, "Archived");
    // A fatal check, because the lines below index the first card and its rows.
    ASSERT_EQ(archivedTab.cards.size(), 1U);
    EXPECT_EQ(archivedTab.cards[0].rows.size(), demo.goals.size());
    EXPECT_FALSE(archivedTab.cards[0].emptyLine);
    EXPECT_EQ(archivedTab.cards[0].rows[0].sub.endsWith(QStringLiteral("archived")), true);

    // Guardrails only.
    Workspace guardrails = demo;
    for (const Goal& goal : demo.goals)
        if (goal.kind == Kind::target) GoalChanges::remove(guardrails, goal.id);
    EXPECT_EQ(titles(built(guardrails, "Active")), (std::vector<QString>{QStringLiteral("Guardrails")}));

    // Nothing archived: the archived card explains itself.
    const GoalsPageView none = built(demo, "Archived");
    ASSERT_TRUE(none.cards[0].emptyLine);
    EXPECT_EQ(none.archivedCount, 0);
}

TEST(GoalsPageTest, EveryTargetMetShowsTheAllReachedCard) {
    Workspace books = SampleData::demo();
    // The goal is copied, edited and put back by index, and guardrails are left as they are. A
    // floor of 1 is low enough for the sample figures to meet each target, so the met state comes
    // from real measuring, not from a status made by hand.
    for (std::size_t i = 0; i < books.goals.size(); ++i) {
        Goal goal = books.goals[i];
        if (goal.kind != Kind::target) continue;
        goal.target = dec("1");
        goal.direction = Dir::atLeast;
        books.goals.replace(i, goal);
    }
    const GoalsPageView page = built(books, "Active");
    ASSERT_FALSE(page.cards.empty());
    EXPECT_TRUE(page.cards[0].allReached);
    EXPECT_FALSE(page.achieved.empty());
}

TEST(GoalsPageTest, SelectionFindsTheGoalOnAnyTabAndCompactsTheRows) {
    Workspace books = SampleData::demo();
    const Uuid id = books.goals[0].id;
    // The selected goal is archived while the Active tab is built, so it is not in the list shown.
    // The panel must open all the same.
    GoalChanges::setArchived(books, id, true);
    const GoalsPageView page = built(books, "Active", id);
    ASSERT_TRUE(page.panel);
    EXPECT_EQ(page.panel->goal.id, id);
    EXPECT_TRUE(page.compactRows);
    // At 1200 an open panel compacts the rows but the page is not yet tight.
    EXPECT_FALSE(page.tight);
    // A selection of a goal that is gone (deleted from its panel's editor) opens no panel, and
    // the list keeps its full width.
    const GoalsPageView unknown = built(books, "Active", Uuid::random());
    EXPECT_FALSE(unknown.panel);
    EXPECT_FALSE(unknown.compactRows);
    // Tightness needs both an open panel and a small width: 1000 with an unknown id stays loose,
    // while 1000 with a real selection is tight.
    EXPECT_FALSE(built(books, "Active", Uuid::random(), 1000).tight);
    const GoalsPageView tight = built(books, "Active", id, 1000);
    EXPECT_TRUE(tight.tight);
    // A tight page leaves the tally off each card.
    for (const GoalCardView& card : tight.cards) EXPECT_FALSE(card.tally);
}

TEST(GoalsPageTest, AllReachedNamesThreeTargetsAndTalliesTheRest) {
    std::vector<GoalStatus> met;
    for (const char* name : {"One", "Two", "Three", "Four"}) {
        Goal made = goal(Kind::target, cash, Dir::atLeast, "10");
        made.name = name;
        met.push_back(status(made, "20", S::met, "1"));
    }
    const GoalsPage::AllReachedView four = GoalsPage::allReached(met, pageUsd, false);
    // Only the first three names are written out, but the tally counts all four. A single met
    // target reads just "Met", without a number.
    EXPECT_EQ(four.sentence, QStringLiteral("One, Two, and Three: all reached. Set the next one to keep the momentum."));
    EXPECT_EQ(four.tally, QStringLiteral("All 4 met"));
    EXPECT_EQ(GoalsPage::allReached({met[0]}, pageUsd, false).tally, QStringLiteral("Met"));
    // With the last argument true the tally is left out, as on the cards of a tight page.
    EXPECT_FALSE(GoalsPage::allReached(met, pageUsd, true).tally);

    // In Arabic each Latin name starting with an amount keeps its order inside the sentence: an
    // amount after the Arabic "and" would otherwise take the Arabic side and read "25$K".
    std::vector<GoalStatus> amounts;
    for (const char* name : {"$50K net income a month", "$25K monthly recurring revenue", "$100K in investments"}) {
        Goal made = goal(Kind::target, cash, Dir::atLeast, "10");
        made.name = name;
        amounts.push_back(status(made, "20", S::met, "1"));
    }
    // The switch lasts to the end of the test, so the English expectations have to stand above it.
    const test::ScopedLanguage inArabic(AppLanguage::ar);
    const QString arabic = GoalsPage::allReached(amounts, pageUsd, false).sentence;
    for (const GoalStatus& met : amounts)
        EXPECT_TRUE(arabic.contains(BidiText::isolated(QString::fromStdString(met.goal.name)))) << arabic.toStdString();
}

TEST(GoalsPageTest, RowsReadTheirFiguresInBothLayouts) {
    const Workspace books = SampleData::demo();
    const AnalyticsBooks analytics(books);
    // The inputs hold a pointer to the analytics, which must therefore outlive each row built from
    // them.
    const GoalsInputs inputs{&analytics, SampleData::demoToday(), 1200};
    Goal target = goal(Kind::target, cash, Dir::atLeast, "1000");
    target.name = "Cash";
    target.deadline = day("2027-03-31");
    // The status is given directly: 420 of 1,000 is a share of 0.42, which the headline shows as
    // 42%, and the behind state makes it warn.
    const GoalRowView row = GoalsPage::row(inputs, status(target, "420", S::behind, "0.42"), false, std::nullopt);
    EXPECT_EQ(row.headline, QStringLiteral("42%"));
    EXPECT_TRUE(row.headlineWarns);
    // In Arabic the caption's share stands among words in Arabic-Indic digits; the headline beside
    // the name stays a figure, as the guardrails' figures beside it.
    const GoalRowView arabic = [&] {
        const test::ScopedLanguage inArabic(AppLanguage::ar);
        return GoalsPage::row(inputs, status(target, "420", S::behind, "0.42"), false, std::nullopt);
    }();
    // U+2066 and U+2069 open and close a left-to-right isolate, and U+200E is an invisible
    // left-to-right mark. The headline has that mark inside the isolate, while the caption's share
    // below has only the isolate. Both expect Latin digits.
    EXPECT_EQ(arabic.headline, QString::fromUtf8("\u2066\u200E42%\u2069"));
    EXPECT_TRUE(arabic.caption.startsWith(QString::fromUtf8("\u206642%\u2069"))) << arabic.caption.toStdString();
    // The detail drops the year of the deadline, while the line under the name keeps it.
    EXPECT_EQ(row.detail, QStringLiteral("$420.00 of $1,000.00 · by Mar 31"));
    EXPECT_EQ(row.sub, QStringLiteral("Cash · by Mar 31, 2027"));
    // Once the target is met and a day is passed in, that day takes the place of the deadline in
    // the line under the name.
    const GoalRowView met = GoalsPage::row(inputs, status(target, "1200", S::met, "1"), false, day("2026-05-20"));
    EXPECT_EQ(met.sub, QStringLiteral("Cash · met May 20, 2026"));
    const Goal guardrail = goal(Kind::guardrail, cover, Dir::atLeast, "6");
    const GoalRowView fence = GoalsPage::row(inputs, status(guardrail, "8", S::healthy), false, std::nullopt);
    // A guardrail has no share to show, so its headline is the measured figure itself, in the
    // metric's unit.
    EXPECT_EQ(fence.headline, QStringLiteral("8.0 months"));
    EXPECT_EQ(fence.detail, QStringLiteral("8.0 months · minimum 6.0 months"));
    EXPECT_FALSE(fence.breached);
    const GoalRowView red = GoalsPage::row(inputs, status(guardrail, "2", S::breached), false, std::nullopt);
    EXPECT_TRUE(red.breached);

    // A spending guardrail names its account; one whose account is gone names none.
    const auto software = std::find_if(books.accounts.begin(), books.accounts.end(),
                                       [](const Account& account) { return account.code == "6100"; });
    ASSERT_NE(software, books.accounts.end());
    const Goal spending =
        goal(Kind::guardrail, GoalMetric{GoalMetric::SpendingThisMonth{software->id}}, Dir::atMost, "150");
    EXPECT_EQ(GoalsPage::row(inputs, status(spending, "0", S::healthy), false, std::nullopt).sub,
              QStringLiteral("Spending this month · 6100 · Software"));
    // A random id stands for an account that no longer exists. The row falls back to the metric's
    // name alone, with no dangling separator.
    const Goal orphan =
        goal(Kind::guardrail, GoalMetric{GoalMetric::SpendingThisMonth{Uuid::random()}}, Dir::atMost, "150");
    EXPECT_EQ(GoalsPage::row(inputs, status(orphan, "0", S::healthy), false, std::nullopt).sub,
              QStringLiteral("Spending this month"));
}

// The panel's sentence wraps in its column: a signed amount ("+£2.1K") keeps its sign on the
// line of its digits, where a line could otherwise break between the sign and the currency.
TEST(GoalPanelModelTest, ASignedAmountInTheSentenceNeverEndsALineOnItsSign) {
    // The books are empty apart from their currency, so nothing has been earned and the whole
    // 12,500 is still to come by June. That brings the needed monthly amount into the sentence.
    Workspace books;
    books.reporting = CurrencyCode("GBP");
    const AnalyticsBooks analytics(books);
    const LocalDate today = day("2026-12-29");
    Goal revenue = goal(Kind::target, GoalMetric(GoalMetric::RevenueThisMonth{}), Dir::atLeast, "12500");
    revenue.deadline = day("2027-06-15");
    revenue.startDate = today;
    const GoalPanelView view = GoalPanelModel::build(analytics, goalStatus(analytics, revenue, today), today);
    // Without this phrase the sentence might hold no signed amount, and the loop below would pass
    // without testing anything.
    ASSERT_TRUE(view.sentence.contains(QString::fromUtf8("it needs about"))) << view.sentence.toStdString();
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, view.sentence);
    // The finder yields each place where a line may break, whatever the column's width. It returns
    // -1 when done, and the end of the text is skipped because nothing wraps there.
    for (qsizetype at = lines.toNextBoundary(); at > 0 && at < view.sentence.size(); at = lines.toNextBoundary()) {
        // A break falls after the space between words, so the text is trimmed to see the last
        // visible character. U+2212 is the true minus sign.
        const QString before = view.sentence.left(at).trimmed();
        EXPECT_FALSE(before.endsWith(QLatin1Char('+')) || before.endsWith(QChar(0x2212)))
            << "a line may end on the sign: " << view.sentence.toStdString();
    }
}

TEST(GoalPanelModelTest, BreachedOverdueShareOffersRemindersAndNamesTheInvoiceToCollect) {
    const Workspace books = SampleData::demo();
    const AnalyticsBooks analytics(books);
    const LocalDate today = SampleData::demoToday();
    std::optional<Goal> overdueGoal;
    for (const Goal& stored : books.goals)
        if (stored.metric.kind() == GoalMetricKind::overdueShare) overdueGoal = stored;
    ASSERT_TRUE(overdueGoal);
    const GoalStatus measured = goalStatus(analytics, *overdueGoal, today);
    // The button, facts and wording below belong to a breached guardrail, so the test stops here
    // if the sample books no longer give one.
    ASSERT_EQ(measured.state, S::breached);
    const GoalPanelView view = GoalPanelModel::build(analytics, measured, today);
    ASSERT_EQ(view.facts.size(), 3U);
    EXPECT_EQ(view.facts[0].label, QStringLiteral("Overdue"));
    EXPECT_EQ(view.movers.title, QString::fromUtf8("What’s overdue"));
    EXPECT_EQ(view.movers.rows.back().title, QStringLiteral("Everything owed to you"));
    EXPECT_EQ(view.buttons.back(), GoalPanelButton::askWhy);
    EXPECT_TRUE(view.sentence.startsWith(QStringLiteral("Over the limit")));
    EXPECT_TRUE(view.question.contains(QStringLiteral("at most")));
    EXPECT_TRUE(view.question.contains(QStringLiteral("breached")));

    // Its percentage set among words (the captions, a suggestion's line) reads in the interface's
    // digits and percent sign, as the points and counts beside it; the figure standing alone keeps
    // the number style. English reads as before. Suggestions are offered for what the books don't
    // watch yet.
    Workspace unwatched = books;
    unwatched.goals.clear();
    const AnalyticsBooks fresh(unwatched);
    const GoalsInputs inputs{&fresh, today, 1200};
    // Each call builds the suggestions afresh, so the result follows the language in force at that
    // moment. If none matches, an empty view comes back and the comparisons fail on its text.
    const auto overdueSuggestion = [&] {
        for (const GoalsPage::SuggestionView& suggestion : GoalsPage::suggestions(inputs))
            if (suggestion.goal.metric.kind() == GoalMetricKind::overdueShare) return suggestion;
        return GoalsPage::SuggestionView{};
    };
    // Looks for the Arabic percent sign, U+066A, and the Arabic-Indic digits, U+0660 to U+0669.
    // Latin digits and the ASCII percent sign don't count.
    const auto arabicIndic = [](const QString& text) {
        return std::any_of(text.begin(), text.end(),
                           [](QChar c) { return c == QChar(0x066A) || (c >= QChar(0x0660) && c <= QChar(0x0669)); });
    };
    const GoalPanelView& english = view;
    EXPECT_EQ(english.captionLeft, QStringLiteral("24.0% now"));
    EXPECT_EQ(english.captionRight.value_or(QString()), QStringLiteral("Limit 15.0%"));
    EXPECT_EQ(overdueSuggestion().sub, QString::fromUtf8("Guardrail · you’re at 24.0%"));

    const test::ScopedLanguage inArabic(AppLanguage::ar);
    const GoalPanelView arabic = GoalPanelModel::build(analytics, measured, today);
    const GoalsPage::SuggestionView suggestion = overdueSuggestion();
    // The first check alone would pass on an empty string; the second makes sure a percentage is
    // there, written with the ASCII sign.
    for (const QString& words : {arabic.captionLeft, arabic.captionRight.value_or(QString()), arabic.phrase, suggestion.sub}) {
        EXPECT_FALSE(arabicIndic(words)) << words.toStdString();
        EXPECT_TRUE(words.contains(QString::fromUtf8("%"))) << words.toStdString();
    }
    // The direction marks are taken off before comparing, so only the digits and sign of the
    // figure are tested.
    EXPECT_EQ(BidiText::unwrapped(arabic.current), QStringLiteral("24.0%")) << "the figure keeps the number style";
    EXPECT_EQ(BidiText::unwrapped(suggestion.amount), QStringLiteral("24.0%"));
}

// The bar's captions in the panel of a target on its way: its shares stand among words, in the
// number style's digits and percent sign as the amounts beside them (Latin in an Arabic interface
// with a Latin number style); the signed amounts a month stay one left-to-right figure with the
// sign in front of the currency sign.
TEST(GoalPanelModelTest, TargetCaptionsWriteTheirSharesInTheNumberStylesDigits) {
    const Workspace books = SampleData::demo();
    const AnalyticsBooks analytics(books);
    const LocalDate today = SampleData::demoToday();
    std::optional<GoalStatus> measured;
    for (const Goal& stored : books.goals) {
        const GoalStatus status = goalStatus(analytics, stored, today);
        // Takes the first target that has an expected share and is neither met nor behind, chosen
        // by state rather than by name or position. Only such a goal is sure to suit both captions
        // checked below.
        if (stored.kind == Kind::target && status.expected && status.state != S::met && status.state != S::behind &&
            !measured)
            measured = status;
    }
    ASSERT_TRUE(measured);
    const auto arabicIndic = [](const QString& text) {
        return std::any_of(text.begin(), text.end(),
                           [](QChar c) { return c == QChar(0x066A) || (c >= QChar(0x0660) && c <= QChar(0x0669)); });
    };
    const GoalPanelView english = GoalPanelModel::build(analytics, *measured, today);
    EXPECT_TRUE(english.captionLeft.endsWith(QStringLiteral("% there"))) << english.captionLeft.toStdString();
    // A missing caption becomes an empty string, which fails the check below instead of being read
    // as a value.
    const QString expected = english.captionRight.value_or(QString());
    EXPECT_TRUE(expected.startsWith(QStringLiteral("Expected today ")) && expected.endsWith(QLatin1Char('%')))
        << expected.toStdString();

    const GoalPanelView arabic = [&] {
        const test::ScopedLanguage inArabic(AppLanguage::ar);
        return GoalPanelModel::build(analytics, *measured, today);
    }();
    for (const QString& caption : {arabic.captionLeft, arabic.captionRight.value_or(QString())}) {
        EXPECT_FALSE(arabicIndic(caption)) << caption.toStdString();
        EXPECT_TRUE(caption.contains(QLatin1Char('%'))) << caption.toStdString();
    }
    ASSERT_EQ(arabic.facts.size(), 3U);
    // Only the first two facts are signed amounts. Each must open with the isolate and the mark,
    // then the plus, then the dollar sign, so the sign can't drift to the other side of the
    // figure.
    for (const GoalFact& fact : {arabic.facts[0], arabic.facts[1]})
        EXPECT_TRUE(fact.value.startsWith(QString::fromUtf8("\u2066\u200E+$"))) << fact.value.toStdString();
}

TEST(GoalPanelModelTest, ArchivedGoalsReadOnlyTheArchivedSentenceAndOfferNoButtons) {
    const Workspace books = SampleData::demo();
    const AnalyticsBooks analytics(books);
    // The flag is set on a copy handed straight to goalStatus, and the stored goal stays active.
    // The archived wording must come from the status passed in, not from a lookup in the books.
    Goal archived = books.goals[0];
    archived.isArchived = true;
    const GoalPanelView view =
        GoalPanelModel::build(analytics, goalStatus(analytics, archived, SampleData::demoToday()), SampleData::demoToday());
    EXPECT_EQ(view.sentence,
              QStringLiteral("Archived: not checked and no alerts until you restore it. Its history is kept."));
    // Neither the action buttons nor the edit control is offered, and the current figure isn't
    // marked negative, whatever it measures.
    EXPECT_TRUE(view.buttons.empty());
    EXPECT_FALSE(view.showsEdit);
    EXPECT_FALSE(view.currentNegative);
    EXPECT_EQ(view.chip.text, QStringLiteral("Archived"));
}

} // namespace
} // namespace kelvo::goals_test

/*
 * Tests how a form turns a goal into editable fields and back, and how goals then reach the books.
 * `open` fills the form from a workspace and an optional goal, the tests change its fields
 * directly or through `pickKind`, and `draft` gives a goal, or nothing while something is lacking,
 * with `reason` saying what. `GoalChanges` writes goals to a workspace, and `GoalActions` archives
 * and removes them on a live store. `open` edits a goal that is already in the books and treats
 * one that is not as new, so the editing tests add theirs first.
 */
#include <gtest/gtest.h>

#include "GoalsTestSupport.h"
#include "app/l10n/L10n.h"
#include "app/views/goals/GoalActions.h"
#include "app/views/goals/model/GoalChanges.h"
#include "app/views/kit/model/RecordGone.h"
#include "app/views/goals/model/GoalEditorForm.h"
#include "app/views/kit/model/BidiText.h"
#include "core/money/Format.h"
#include "core/samples/SampleData.h"
#include "support/ScopedLanguage.h"

namespace kelvo::goals_test {
namespace {

using C = GoalMetricChoice;
using Kind = Goal::Kind;
using Dir = Goal::Direction;

// The locale for the form's numbers. It is separate from the interface language, which the
// ellipsis test switches while this stays the same.
const Locale english("en_US");

TEST(GoalEditorFormTest, ABlankFormIsARecurringRevenueTargetSixMonthsOut) {
    const Workspace books = SampleData::demo();
    const GoalEditorForm form = GoalEditorForm::open(std::nullopt, day("2025-03-15"), books, english);
    EXPECT_EQ(form.kind, Kind::target);
    EXPECT_EQ(form.choice, C::mrr);
    EXPECT_EQ(form.direction, Dir::atLeast);
    EXPECT_TRUE(form.target.empty());
    // Six months on from March is September, and the day moves to the end of that month, so the
    // 15th becomes the 30th.
    EXPECT_EQ(form.deadline, day("2025-09-30"));
    EXPECT_FALSE(form.existing);
    // A blank form has a measure from the start, so the amount is what it lacks.
    EXPECT_EQ(form.reason(english), QStringLiteral("Add an amount to save."));
    // August 31 plus six months falls in February, which has no 31st; 2024 is a leap year, so the
    // month ends on the 29th.
    EXPECT_EQ(GoalEditorForm::open(std::nullopt, day("2023-08-31"), books, english).deadline, day("2024-02-29"));
}

TEST(GoalEditorFormTest, EditingAStoredShareGuardrailShowsPercentAndSavesTheFraction) {
    Workspace books = SampleData::demo();
    // A share is held as a fraction: a limit of 15% is 0.15 in the goal and 15.00 in the form's
    // text.
    Goal stored = goal(Kind::guardrail, overdue, Dir::atMost, "0.15");
    stored.name = "Mine";
    GoalChanges::add(books, stored);
    const AnalyticsBooks analytics(books);
    const GoalEditorForm form = GoalEditorForm::open(stored, SampleData::demoToday(), books, english);
    EXPECT_EQ(form.target, "15.00");
    EXPECT_EQ(form.checked(), QStringLiteral("Every day"));
    const std::optional<Goal> draft = form.draft(analytics, SampleData::demoToday(), english);
    ASSERT_TRUE(draft);
    EXPECT_EQ(draft->id, stored.id);
    EXPECT_EQ(draft->target, dec("0.15"));
    // Compares the whole goal. Opening and saving without an edit must give back the same record,
    // so a slip in converting 0.15 to 15.00 and back, or a lost name, shows here.
    EXPECT_EQ(*draft, stored);
}

TEST(GoalEditorFormTest, AWrittenForYouNameStaysWrittenForYou) {
    Workspace books = SampleData::demo();
    Goal stored = goal(Kind::target, cash, Dir::atLeast, "100000");
    // This is the very text the form writes for cash of at least 100,000. The match is what makes
    // the name field come up blank, and a blank field follows the amount when it changes.
    stored.name = "Cash above $100K";
    GoalChanges::add(books, stored);
    const AnalyticsBooks analytics(books);
    GoalEditorForm form = GoalEditorForm::open(stored, SampleData::demoToday(), books, english);
    EXPECT_TRUE(form.name.empty());
    form.target = "200000";
    EXPECT_EQ(form.draft(analytics, SampleData::demoToday(), english)->name, "Cash above $200K");
    // A name of blanks counts as empty, so the generated one returns. The next value shows that a
    // real name loses its outer spaces.
    form.name = " \t ";
    EXPECT_EQ(form.draft(analytics, SampleData::demoToday(), english)->name, "Cash above $200K");
    form.name = "  Rainy day  ";
    EXPECT_EQ(form.draft(analytics, SampleData::demoToday(), english)->name, "Rainy day");
}

TEST(GoalEditorFormTest, SpendingNeedsAnAccountBeforeItSaves) {
    const Workspace books = SampleData::demo();
    const AnalyticsBooks analytics(books);
    GoalEditorForm form = GoalEditorForm::open(std::nullopt, SampleData::demoToday(), books, english);
    form.choice = C::spending;
    // The amount is filled in so that the missing account is what blocks saving and what `reason`
    // reports.
    form.target = "500";
    // Spending is measured on one account, so without it there is no metric. The current value and
    // the draft then come back empty and the fill choice is hidden, rather than failing.
    EXPECT_FALSE(form.metric());
    EXPECT_FALSE(form.nowText(analytics, SampleData::demoToday()));
    EXPECT_FALSE(form.showsFill());
    EXPECT_FALSE(form.draft(analytics, SampleData::demoToday(), english));
    EXPECT_EQ(form.reason(english), QStringLiteral("Pick an account to save."));
    // Takes the first expense account of the sample books. With none there, `accountID` would stay
    // unset and the check for a draft below would fail.
    for (const Account& account : books.accounts)
        if (account.type == AccountType::expense) {
            form.accountID = account.id;
            break;
        }
    EXPECT_TRUE(form.draft(analytics, SampleData::demoToday(), english));
    EXPECT_FALSE(form.reason(english));
}

// The spending measure's list row ends in an ellipsis (an account comes next); the closed field
// names it without one, so it never reads as cut short.
TEST(GoalEditorFormTest, TheClosedFieldNamesTheSpendingMeasureWithoutItsEllipsis) {
    const Workspace books = SampleData::demo();
    const AnalyticsBooks analytics(books);
    const struct {
        AppLanguage language;
        const char* code;
        const char* label;
        const char* field;
    } cases[] = {
        {AppLanguage::en, "en", "Spending on one account…", "Spending on one account"},
        {AppLanguage::de, "de", "Ausgaben auf einem Konto…", "Ausgaben auf einem Konto"},
        {AppLanguage::ar, "ar", "الإنفاق على حساب واحد…", "الإنفاق على حساب واحد"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Set before the options are built, because their labels are written in the interface
        // language of that moment. It lives for one pass of the loop.
        const test::ScopedLanguage inLanguage(c.language, c.code);
        GoalEditorForm form = GoalEditorForm::open(std::nullopt, SampleData::demoToday(), books, english);
        form.choice = C::spending;
        const std::vector<SelectOption<int>> options = form.options(analytics, SampleData::demoToday());
        // Found by its enum value, since the label is the very thing under test and changes with
        // the language.
        const auto spending = std::find_if(options.begin(), options.end(),
                                           [](const auto& o) { return o.value == static_cast<int>(C::spending); });
        ASSERT_NE(spending, options.end());
        // Direction marks are taken off the label and the field label, U+200F included, so the
        // Arabic case compares words alone. A missing field label becomes an empty text and fails
        // the comparison.
        EXPECT_EQ(BidiText::unwrapped(QString::fromStdString(spending->label)).remove(QChar(0x200F)), QString::fromUtf8(c.label));
        EXPECT_EQ(BidiText::unwrapped(QString::fromStdString(spending->fieldLabel.value_or(""))).remove(QChar(0x200F)),
                  QString::fromUtf8(c.field));
    }
}

TEST(GoalEditorFormTest, AGoalNotInTheBooksOpensAsNewWithTodaysStart) {
    const Workspace books = SampleData::demo();
    const AnalyticsBooks analytics(books);
    const LocalDate today = SampleData::demoToday();
    Goal suggested = goal(Kind::target, cash, Dir::atLeast, "500000");
    // A start value that must not survive: the goal is not in the books, so the form takes it as a
    // suggestion and measures the start afresh.
    suggested.startValue = dec("7");
    const GoalEditorForm form = GoalEditorForm::open(suggested, today, books, english);
    EXPECT_FALSE(form.existing);
    EXPECT_NE(form.goalID, suggested.id);
    const std::optional<Goal> draft = form.draft(analytics, today, english);
    ASSERT_TRUE(draft);
    EXPECT_EQ(draft->startDate, today);
    EXPECT_EQ(draft->startValue, *form.now(analytics, today));
}

TEST(GoalEditorFormTest, AnExistingGoalKeepsItsStartAndArchivedFlag) {
    Workspace books = SampleData::demo();
    Goal stored = goal(Kind::target, cash, Dir::atLeast, "100");
    stored.startValue = dec("42");
    stored.startDate = day("2025-02-02");
    stored.isArchived = true;
    GoalChanges::add(books, stored);
    const AnalyticsBooks analytics(books);
    GoalEditorForm form = GoalEditorForm::open(stored, SampleData::demoToday(), books, english);
    // Even a new measure leaves the start alone: 42 was set while the goal measured cash, and the
    // draft for net worth still carries it.
    form.choice = C::netWorth;
    const Goal draft = *form.draft(analytics, SampleData::demoToday(), english);
    EXPECT_EQ(draft.startValue, dec("42"));
    EXPECT_EQ(draft.startDate, day("2025-02-02"));
    EXPECT_TRUE(draft.isArchived);
}

TEST(GoalEditorFormTest, DeadlinesAndBarChoicesOnlyCountWhereTheyApply) {
    const Workspace books = SampleData::demo();
    const AnalyticsBooks analytics(books);
    GoalEditorForm form = GoalEditorForm::open(std::nullopt, SampleData::demoToday(), books, english);
    // Zero is a real amount, unlike an empty field, so there is a draft for the dereferences
    // below.
    form.target = "0";
    form.countFromStart = true;
    // The form keeps `countFromStart` when the kind changes, and `draft` leaves it out where it
    // does not apply. That is why it comes back below, once the form is a target with at least
    // again, without being set a second time.
    form.pickKind(Kind::guardrail);
    Goal draft = *form.draft(analytics, SampleData::demoToday(), english);
    EXPECT_FALSE(draft.deadline);
    EXPECT_FALSE(draft.countFromStart);
    form.pickKind(Kind::target);
    form.direction = Dir::atMost;
    EXPECT_FALSE(form.draft(analytics, SampleData::demoToday(), english)->countFromStart);
    form.direction = Dir::atLeast;
    EXPECT_TRUE(form.draft(analytics, SampleData::demoToday(), english)->countFromStart);
    EXPECT_EQ(form.fillExplanation(analytics, SampleData::demoToday(), english),
              QString::fromUtf8("From today’s value the bar starts empty and counts only new growth."));
}

TEST(GoalEditorFormTest, PickingGuardrailOnANewRecurringRevenueFormTurnsToAtLeast) {
    const Workspace books = SampleData::demo();
    GoalEditorForm form = GoalEditorForm::open(std::nullopt, SampleData::demoToday(), books, english);
    form.direction = Dir::atMost;
    // With recurring revenue on a new form, picking guardrail replaces at most by at least. With
    // cash the same call leaves the direction as it was set.
    form.pickKind(Kind::guardrail);
    EXPECT_EQ(form.direction, Dir::atLeast);
    form.choice = C::cash;
    form.direction = Dir::atMost;
    form.pickKind(Kind::guardrail);
    EXPECT_EQ(form.direction, Dir::atMost);
}

TEST(GoalEditorFormTest, InvestmentMeasuresNeedHoldingsUnlessChosen) {
    Workspace books = SampleData::demo();
    // Cleared before the analytics are built, so the form and the figures start from the same
    // books.
    books.holdings.clear();
    const AnalyticsBooks analytics(books);
    GoalEditorForm form = GoalEditorForm::open(std::nullopt, SampleData::demoToday(), books, english);
    const auto count = [&] {
        std::size_t investments = 0;
        for (const SelectOption<int>& option : form.options(analytics, SampleData::demoToday()))
            if (option.section == std::optional<std::string>("Investments")) ++investments;
        return investments;
    };
    EXPECT_EQ(count(), 0U);
    // The chosen measure stays in the list even without holdings, or the field would have no row
    // for its own value.
    form.choice = C::unrealized;
    EXPECT_EQ(count(), 1U);
}

TEST(GoalEditorFormTest, MeasuresAndChoicesMapBothWays) {
    // Relies on the enum running from 0 without gaps and on `unrealized` being its last value; a
    // choice added after it would not be covered.
    for (int i = 0; i <= static_cast<int>(C::unrealized); ++i) {
        const auto choice = static_cast<C>(i);
        // The random id serves as the account that spending needs; without one, that pass would
        // stop at the assert.
        const std::optional<GoalMetric> metric = GoalEditorForm::metric(choice, Uuid::random());
        ASSERT_TRUE(metric);
        EXPECT_EQ(GoalEditorForm::choiceOf(*metric), choice) << GoalEditorForm::title(choice);
    }
}

TEST(GoalChangesTest, SaveEditsInPlaceAndRefusesAGoneGoal) {
    Workspace books = SampleData::demo();
    const std::size_t count = books.goals.size();
    // A copy, so the edits below reach the books through `save` and not before.
    Goal changed = books.goals[1];
    changed.target = dec("1");
    changed.isArchived = !books.goals[1].isArchived;
    changed.startValue = dec("123");
    GoalChanges::save(books, changed);
    EXPECT_EQ(books.goals.size(), count);
    EXPECT_EQ(books.goals[1].target, dec("1"));
    // The start and the archived flag are not the editor's to change.
    EXPECT_NE(books.goals[1].isArchived, changed.isArchived);
    EXPECT_NE(books.goals[1].startValue, dec("123"));
    // Its id matches nothing in the books yet. `save` must throw rather than add it, or a goal
    // deleted while its editor is open would come back. The unchanged count shows that the refusal
    // leaves nothing behind.
    const Goal fresh = goal(Kind::target, cash, Dir::atLeast, "5");
    EXPECT_THROW(GoalChanges::save(books, fresh), RecordGone);
    EXPECT_EQ(books.goals.size(), count);
    GoalChanges::add(books, fresh);
    EXPECT_EQ(books.goals.back().id, fresh.id);
    GoalChanges::remove(books, fresh.id);
    EXPECT_EQ(books.goals.size(), count);
    EXPECT_THROW(GoalChanges::setArchived(books, Uuid::random(), true), RecordGone);
    EXPECT_EQ(books.goals.size(), count);
}

TEST(GoalActionsTest, ArchivingClosesThePanelAndOffersUndo) {
    StoreFixture fixture;
    AppStore& store = fixture.over(SampleData::demo(), SampleData::demoToday());
    const Goal target = store.workspace().goals[0];
    std::optional<Uuid> closed;
    const GoalActions actions(store, {}, [&](const Uuid& id) { closed = id; });
    actions.archive(target, true);
    EXPECT_TRUE(store.workspace().goals[0].isArchived);
    EXPECT_EQ(closed, target.id);
    ASSERT_TRUE(store.toast());
    ASSERT_TRUE(store.toast()->action);
    // Emptied before the undo, so the last check covers both the undo and the later call with
    // false: neither may close the panel.
    closed.reset();
    store.toast()->action();
    EXPECT_FALSE(store.workspace().goals[0].isArchived);
    actions.archive(store.workspace().goals[0], false);
    EXPECT_FALSE(closed);
}

TEST(GoalActionsTest, DeletingAsksFirstAndArchivedGoalsOfferNoArchiveInstead) {
    StoreFixture fixture;
    AppStore& store = fixture.over(SampleData::demo(), SampleData::demoToday());
    const std::size_t count = store.workspace().goals.size();
    Goal target = store.workspace().goals[0];
    std::optional<Uuid> closed;
    const GoalActions actions(store, {}, [&](const Uuid& id) { closed = id; });
    // Puts up a confirmation and returns; the goal stays until the confirmation's action is run.
    actions.remove(target);
    ASSERT_TRUE(store.confirmation());
    EXPECT_EQ(store.workspace().goals.size(), count);
    EXPECT_TRUE(store.confirmation()->secondary);
    store.confirmation()->action();
    EXPECT_EQ(store.workspace().goals.size(), count - 1);
    EXPECT_EQ(closed, target.id);
    target = store.workspace().goals[0];
    // Flags the local copy and leaves the store's goal untouched. After the deletion, index 0
    // holds a different goal.
    target.isArchived = true;
    actions.remove(target);
    EXPECT_FALSE(store.confirmation()->secondary);
}

} // namespace
} // namespace kelvo::goals_test

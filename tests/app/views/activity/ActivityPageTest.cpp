// What the activity log lists and how its rows read, without a display: the tabs, filters and
// search, the days, the selection that follows the list, the empty states, and each row's
// title, detail line, status and controls.

#include <gtest/gtest.h>

#include "app/snapshot/activity/ActivityFixture.h"
#include "app/l10n/MomentText.h"
#include "app/store/AccountIndex.h"
#include "app/store/ChangeTexts.h"
#include "app/views/activity/model/ActivityPage.h"
#include "app/views/activity/model/ActivityRows.h"
#include "app/views/activity/model/ChangePanelModel.h"
#include "app/views/kit/model/AgentName.h"
#include "core/books/WorkspaceCore.h"
#include "core/history/HistoryUndo.h"
#include "core/history/UndoStates.h"
#include "core/platform/Clock.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using A = ChangeSummary::Action;

// The number n fixes everything a test looks up later: the set's id, its title "JE-n" and its
// record's id, 100 + n, so that a record never shares an id with a set. The record has no value
// before and "{}" after, so the set reads as one that creates it. Undo links and the undid action
// are left for the tests to set.
ChangeSet userSet(std::uint64_t n, double date, std::string collection = "entries") {
    return ChangeSet::make(test::id(n), date, ChangeAuthor::user(),
                           ChangeSummary{A::posted, "JE-" + std::to_string(n), 1, collection},
                           {RecordChange{collection, test::idText(100 + n), std::nullopt, "{}"}});
}
// The agent's counterpart of userSet. Sets from here are unreviewed until a test says otherwise,
// so they count as awaiting review. Only the number tells the titles apart, which is why a search
// for "nero 3" can single out one set.
ChangeSet agentSet(std::uint64_t n, double date, std::string name, std::optional<std::string> prompt = {},
                   std::string collection = "contacts") {
    return ChangeSet::make(test::id(n), date, ChangeAuthor::agent(std::move(name), "chat"),
                           ChangeSummary{A::added, "Café Nero " + std::to_string(n), 1, collection},
                           {RecordChange{collection, test::idText(100 + n), std::nullopt, "{}"}}, false, std::move(prompt));
}

// Appends the sets in the order given. The tests pass them oldest first, and some later index
// books.history by that position, so a reordered list changes which set they open.
Workspace booksOf(std::vector<ChangeSet> sets) {
    Workspace books;
    for (ChangeSet& set : sets) books.history.append(std::move(set));
    return books;
}

// Keeps the order of the list, so comparing the result checks the sorting as well as which sets
// were picked.
std::vector<Uuid> idsOf(const std::vector<const ChangeSet*>& sets) {
    std::vector<Uuid> ids;
    for (const ChangeSet* set : sets) ids.push_back(set->id);
    return ids;
}

// Five sets cover the cases: 1 is undone by 2, 3 is reviewed, 4 still awaits review and 5 is the
// user's own. The link between 1 and 2 is written on both sides, and the expected lists below run
// from the highest id down because the dates rise with the ids.
TEST(ActivityPageTest, TabsAuthorsKindsAndTheSearchPickTheSetsNewestFirst) {
    ChangeSet undone = agentSet(1, 100, "Codex");
    undone.undoneBy = test::id(2);
    ChangeSet undo = userSet(2, 200);
    undo.undoes = test::id(1);
    ChangeSet reviewed = agentSet(3, 300, "Claude Code");
    reviewed.reviewed = true;
    const Workspace books = booksOf({undone, undo, reviewed, agentSet(4, 400, "Codex"), userSet(5, 500, "documents")});
    const ActivityBasis basis(books);
    const auto shown = [&](ActivityPageState state) { return idsOf(ActivityPage::shownSets(basis, state)); };

    EXPECT_EQ(shown({}), (std::vector<Uuid>{test::id(5), test::id(4), test::id(3), test::id(1)})); // no undo sets
    // Set 3 is left out as reviewed, set 1 as undone and set 5 as the user's own.
    EXPECT_EQ(shown({.tab = "To review"}), (std::vector<Uuid>{test::id(4)}));
    EXPECT_EQ(shown({.tab = "Undone"}), (std::vector<Uuid>{test::id(1)}));
    // Set 2 is also the user's, but an undo has no row of its own under any author.
    EXPECT_EQ(shown({.who = "You"}), (std::vector<Uuid>{test::id(5)}));
    EXPECT_EQ(shown({.who = "Codex"}), (std::vector<Uuid>{test::id(4), test::id(1)}));
    EXPECT_EQ(shown({.kind = ActivityKind::documents}), (std::vector<Uuid>{test::id(5)}));
    EXPECT_EQ(shown({.kind = ActivityKind::contacts}), (std::vector<Uuid>{test::id(4), test::id(3), test::id(1)}));
    EXPECT_EQ(shown({.query = "  \t "}).size(), 4U); // only spaces: no search
    // The spaces around the query are dropped while the one between its words counts, so it
    // matches inside "Café Nero 3".
    EXPECT_EQ(shown({.query = " nero 3 "}), (std::vector<Uuid>{test::id(3)}));
    EXPECT_EQ(shown({.query = "claude"}), (std::vector<Uuid>{test::id(3)})); // the author's name
    EXPECT_EQ(shown({.query = "JE-5"}), (std::vector<Uuid>{test::id(5)}));

    // The two fixed choices come first, then each agent once. Claude Code stands before Codex
    // although a Codex set is both the oldest and the newest of the agents' sets, so the order
    // follows the names and not the dates.
    EXPECT_EQ(basis.authorOptions(), (std::vector<std::string>{"Everyone", "You", "Claude Code", "Codex"}));
    // The menu names an agent as its rows do.
    EXPECT_EQ(ActivityPage::authorLabel(basis, "Claude Code"), QStringLiteral("Claude"));
    EXPECT_EQ(ActivityPage::authorLabel(basis, "Codex"), QStringLiteral("Codex"));
    EXPECT_EQ(ActivityPage::authorLabel(basis, "You"), QStringLiteral("You"));
    // The same set as the "To review" tab lists. The banner below shows in the default state while
    // this list has an entry, but not on the "Undone" tab.
    EXPECT_EQ(basis.awaitingReview(), (std::vector<Uuid>{test::id(4)}));
    EXPECT_TRUE(ActivityPage::showsBanner(basis, {}));
    EXPECT_FALSE(ActivityPage::showsBanner(basis, {.tab = "Undone"}));
    EXPECT_EQ(ActivityPage::countText(1), QStringLiteral("1 change"));
    EXPECT_EQ(ActivityPage::countText(3), QStringLiteral("3 changes"));
}

// Two agents whose names read the same once shortened keep their whole names in the menu, so
// each can still be told apart and chosen.
TEST(ActivityPageTest, AgentsThatReadAlikeKeepTheirWholeNamesInTheAuthorMenu) {
    // "Claude Code" alone would be shortened to "Claude", which is here the whole name of another
    // agent. Codex clashes with neither and reads as usual.
    const Workspace books = booksOf({agentSet(1, 100, "Claude Code", std::nullopt), agentSet(2, 200, "Claude", std::nullopt),
                                     agentSet(3, 300, "Codex", std::nullopt)});
    const ActivityBasis basis(books);
    std::vector<QString> labels;
    for (const std::string& author : basis.authorOptions()) labels.push_back(ActivityPage::authorLabel(basis, author));
    EXPECT_EQ(labels, (std::vector<QString>{"Everyone", "You", "Claude", "Claude Code", "Codex"}));
}

// The title of the set is "Café Nero 1", so only the prompt can match "december". The lower-case
// query also shows that the case of the prompt is ignored.
TEST(ActivityPageTest, ThePromptOfASetIsFoundByTheSearch) {
    const Workspace books = booksOf({agentSet(1, 100, "Codex", std::string("Tidy December"))});
    const ActivityBasis basis(books);
    EXPECT_EQ(ActivityPage::shownSets(basis, {.query = "december"}).size(), 1U);
    EXPECT_TRUE(ActivityPage::shownSets(basis, {.query = "january"}).empty());
}

// The list before the change is needed to find the neighbours of a row that has gone: the list
// after it no longer tells where that row stood.
TEST(ActivityPageTest, TheSelectionMovesToTheNextRowThenThePreviousOne) {
    const std::vector<Uuid> before{test::id(1), test::id(2), test::id(3)};
    struct Case {
        std::optional<Uuid> selected;
        std::vector<Uuid> after;
        std::optional<Uuid> expected;
    };
    // Read each case as selection, list after the change, expected selection. When 2 leaves 1, 2,
    // 3 the selection goes to 3, the row below it. When 3 leaves there is no row below, so it goes
    // back to 2. An empty list clears it.
    const std::vector<Case> cases{
        {std::nullopt, {test::id(1)}, std::nullopt},
        {test::id(2), {test::id(2)}, test::id(2)},
        {test::id(2), {test::id(1), test::id(3)}, test::id(3)},
        {test::id(3), {test::id(1), test::id(2)}, test::id(2)},
        {test::id(2), {}, std::nullopt},
        {test::id(9), {test::id(1)}, std::nullopt}, // never listed: cleared at the next change
    };
    for (const Case& c : cases)
        EXPECT_EQ(ActivityPage::keepSelectionVisible(c.selected, before, c.after), c.expected);
}

TEST(ActivityPageTest, EmptyStatesSayWhyNothingShows) {
    // Either text can be absent, and the placeholders make that visible in the expected strings:
    // "(no results)" for no title and "-" for no message.
    const auto titleOf = [](ActivityPageState state) {
        const ActivityEmpty empty = ActivityPage::empty(state);
        return std::string(empty.title ? empty.title : "(no results)") + " / " + (empty.message ? empty.message : "-");
    };
    EXPECT_EQ(titleOf({}), "No changes yet / Every change to these books, yours and your AI apps’, is listed here for 90 days, and each can be undone.");
    EXPECT_EQ(titleOf({.tab = "To review"}), "Nothing to review / Every change to these books, yours and your AI apps’, is listed here for 90 days, and each can be undone.");
    // A filter without a search gets a title and advice of its own. Once a query is present the
    // title is left out, and the advice remains only if there is also a filter to change.
    EXPECT_EQ(titleOf({.kind = ActivityKind::contacts}), "Nothing matches / Try another word, kind or person.");
    EXPECT_EQ(titleOf({.kind = ActivityKind::contacts, .query = "x"}),
              "(no results) / Try another kind or person, or clear the search.");
    EXPECT_EQ(titleOf({.query = "x"}), "(no results) / -");
}

TEST(ActivityPageTest, TheFirstMatchIsMarkedIgnoringCaseAndAccents) {
    const QString title = QString::fromUtf8("Café and café");
    // A mark is a start and a length in the title as shown. The word occurs twice, at 0 and at 9,
    // and only the first is marked, with its accent counted in the 4 characters.
    EXPECT_EQ(ActivityRows::highlighted(title, QStringLiteral("cafe")), (TextMark{0, 4}));
    EXPECT_EQ(ActivityRows::highlighted(title, QString::fromUtf8("CAFÉ")), (TextMark{0, 4}));
    EXPECT_EQ(ActivityRows::highlighted(title, QStringLiteral("and")), (TextMark{5, 3}));
    // An empty query gives no mark at all, not one of length 0.
    EXPECT_FALSE(ActivityRows::highlighted(title, QString()));
    EXPECT_FALSE(ActivityRows::highlighted(title, QStringLiteral("tea")));
    // As read: a figure's narrow and no-break spaces found typed as plain ones, the marks that
    // only steer drawing skipped, a Swiss group's apostrophe found typed from the keyboard.
    const QString paid = QString::fromUtf8("Paid 2\u202F173,91\u00A0€ to \u2068O’Brien\u2069");
    // The 2 stands at index 5 and the euro sign at 14, so the mark covers 10 characters, both
    // special spaces included.
    EXPECT_EQ(ActivityRows::highlighted(paid, QStringLiteral("2 173,91 €")), (TextMark{5, 10}));
    // Ten characters are typed but 11 are marked: the invisible mark before the O, at index 19,
    // lies inside the match and has to be counted, or the highlight would stop one letter short.
    // The closing one, after the n, stays outside.
    EXPECT_EQ(ActivityRows::highlighted(paid, QStringLiteral("to o'brien")), (TextMark{16, 11}));
    EXPECT_EQ(ActivityRows::highlighted(QString::fromUtf8("64\u2019000.00"), QStringLiteral("64'000")), (TextMark{0, 6}));
    // The special spaces match a typed space but are not skipped, so a figure typed without its
    // space is not found.
    EXPECT_FALSE(ActivityRows::highlighted(paid, QStringLiteral("2173,91")));
}

TEST(ActivityPageTest, RowsOfAGroupAndOfOneSetReadAsTheyShould) {
    const std::string prompt = "Tidy December";
    // The same prompt as the three sets below, but from another agent and at a much earlier time,
    // so it must stay an item of its own.
    ChangeSet lone = agentSet(9, 10, "Codex", prompt);
    const Workspace books = booksOf({lone, agentSet(1, 5000, "Claude Code", prompt), agentSet(2, 5600, "Claude Code", prompt),
                                     agentSet(3, 6200, "Claude Code", prompt)});
    const ActivityBasis basis(books);
    const std::vector<ActivityItem> items = activityItems(ActivityPage::shownSets(basis, {}));
    // The three Claude Code sets, 600 seconds apart, fold into items[0]. The lone Codex set is
    // older, so it comes second as items[1].
    ASSERT_EQ(items.size(), 2U);
    const ActivityLine group = ActivityRows::row(basis, items[0], std::nullopt, {}, false);
    EXPECT_EQ(group.title, QString::fromUtf8("\u201CTidy December\u201D"));
    // The agent is named as its badge names it, in the rows as in the panel's header.
    EXPECT_EQ(group.agentName, QStringLiteral("Claude"));
    // history[1] is the first Claude Code set, since the lone one was appended before it.
    EXPECT_EQ(group.agentName, agentName(ChangePanelModel::panel(books, AccountIndex(books.accounts), {&books.history[1]}, false).author));
    EXPECT_EQ(group.detail, QStringLiteral("in the chat · 3 changes"));
    EXPECT_EQ(group.status, ActivityLine::Status::toReview);
    EXPECT_EQ(group.action, ActivityLine::Action::none); // only while selected
    EXPECT_TRUE(group.group);
    EXPECT_FALSE(group.expanded);
    // The group has an id apart from that of its newest member, so that selecting the group and
    // selecting set 3 are different things.
    EXPECT_NE(group.id, test::id(3));
    const ActivityLine selected = ActivityRows::row(basis, items[0], items[0].id(), {}, true);
    EXPECT_EQ(selected.action, ActivityLine::Action::undoAll);
    EXPECT_TRUE(selected.selected);

    const ActivityLine single = ActivityRows::row(basis, items[1], std::nullopt, QStringLiteral("nero"), true);
    EXPECT_EQ(single.title, QStringLiteral("Added Café Nero 9")); // one set: its change title, not its prompt
    // "Added " takes 6 characters and "Café " 5 more, so "Nero" starts at 11. The mark is counted
    // in the whole title, verb included.
    EXPECT_EQ(single.mark, (TextMark{11, 4}));
    EXPECT_EQ(single.detail, QStringLiteral("in the chat"));

    // Member rows follow an open group, oldest first, and a member's selection leaves the row.
    const std::vector<ActivityLine> lines =
        ActivityRows::lines(basis, ActivityPage::days(items), ActivityPage::dayOf(6200), test::id(2), {}, {});
    // Guards the indexes up to 4 used below. The exact count is left open because the lone set
    // still follows the group.
    ASSERT_GE(lines.size(), 5U);
    EXPECT_EQ(lines[0].kind, ActivityLine::Kind::day);
    EXPECT_EQ(lines[0].title, QStringLiteral("Today"));
    // The group's own row stays unselected while set 2, one of its members, is selected.
    EXPECT_FALSE(lines[1].selected);
    EXPECT_EQ(lines[2].id, test::id(1));
    EXPECT_EQ(lines[3].id, test::id(2));
    EXPECT_TRUE(lines[3].selected);
    EXPECT_EQ(lines[4].id, test::id(3));
    // The last argument holds the ids of the groups that are closed. With none given, as above,
    // the group stands open; closing it takes away exactly its three member rows.
    const std::vector<ActivityLine> folded =
        ActivityRows::lines(basis, ActivityPage::days(items), ActivityPage::dayOf(6200), std::nullopt, {}, {items[0].id()});
    EXPECT_EQ(folded.size(), lines.size() - 3);
}

// Today is passed in rather than read from the clock, so the titles can be checked against a fixed
// day. From two days back the date is written out.
TEST(ActivityPageTest, DayTitlesNameTodayAndYesterday) {
    const LocalDate today = test::day("2026-12-19");
    EXPECT_EQ(ActivityPage::dayTitle(today, today), QStringLiteral("Today"));
    EXPECT_EQ(ActivityPage::dayTitle(test::day("2026-12-18"), today), QStringLiteral("Yesterday"));
    EXPECT_EQ(ActivityPage::dayTitle(test::day("2026-12-17"), today), QStringLiteral("Dec 17, 2026"));
}

// An agent's change undone, redone and undone again, its links as books saved before the chain
// was followed left them (the change's own link cleared by the redo): every part of the log
// reads it undone by the first undo, in effect again once that undo is itself undone.
TEST(ActivityPageTest, AChangeUndoneRedoneAndUndoneAgainReadsUndoneWhateverItsLinks) {
    // The chain is 1, undone by 2, undone by 3, undone by 4. Read from its end: 4 stands, so 3
    // does not, so 2 stands again, so 1 is undone. Set 1 carries no undoneBy here, so that answer
    // has to come from the undoes links.
    ChangeSet undo = userSet(2, 200);
    undo.summary.action = A::undid;
    undo.undoes = test::id(1);
    ChangeSet redo = userSet(3, 300);
    redo.summary.action = A::undid;
    redo.undoes = test::id(2);
    redo.undoneBy = test::id(4);
    ChangeSet again = userSet(4, 400);
    again.summary.action = A::undid;
    again.undoes = test::id(3);
    const Workspace books = booksOf({agentSet(1, 100, "Codex"), undo, redo, again});
    {
        const ActivityBasis basis(books);
        const std::vector<ActivityItem> items = activityItems(ActivityPage::shownSets(basis, {}));
        // Sets 2, 3 and 4 all undo something, so the change itself is the only row.
        ASSERT_EQ(items.size(), 1U);
        const ActivityLine line = ActivityRows::row(basis, items[0], items[0].id(), {}, true);
        EXPECT_TRUE(line.undone);
        EXPECT_EQ(line.status, ActivityLine::Status::undone);
        // No button even though the row is selected: an undone change is redone from the panel,
        // checked below.
        EXPECT_EQ(line.action, ActivityLine::Action::none);
        EXPECT_TRUE(line.detail.startsWith(QStringLiteral("Undone by you at "))) << line.detail.toStdString();
        EXPECT_TRUE(basis.awaitingReview().empty());
        const std::vector<Uuid> undoneTab = idsOf(ActivityPage::shownSets(basis, {.tab = "Undone"}));
        EXPECT_NE(std::ranges::find(undoneTab, test::id(1)), undoneTab.end());
        const ChangePanelView panel = ChangePanelModel::panel(books, AccountIndex(books.accounts), {&books.history[0]}, false);
        EXPECT_EQ(panel.undo, ChangePanelView::Undo::redo);
        // Redoing means undoing the undo that holds the change back. That is set 2, not the latest
        // set 4, which only took back the redo.
        EXPECT_EQ(panel.redoTarget, test::id(2));
        EXPECT_TRUE(panel.cards.front().undone);
    }
    // The first undo undone in turn: the change is in effect and awaits review again.
    ChangeSet redoAgain = userSet(5, 500);
    redoAgain.summary.action = A::undid;
    redoAgain.undoes = test::id(2);
    // A copy, so the new undo of set 2 joins a history that otherwise has the same links. With 5
    // standing, 2 no longer does and set 1 is in effect.
    Workspace later = books;
    later.history.append(redoAgain);
    const ActivityBasis basis(later);
    const std::vector<ActivityItem> items = activityItems(ActivityPage::shownSets(basis, {}));
    const ActivityLine line = ActivityRows::row(basis, items[0], items[0].id(), {}, true);
    EXPECT_FALSE(line.undone);
    EXPECT_EQ(line.status, ActivityLine::Status::toReview);
    EXPECT_EQ(basis.awaitingReview(), std::vector<Uuid>{test::id(1)});
}

// An agent's change undone by the agent at 9:00, redone by the user, and the redo taken back by
// the user's Ctrl+Z at 11:00: the line says who undid it last and when, the user at 11:00, not
// the agent's first undo that stands in effect again.
TEST(ActivityPageTest, AChangeUndoneAgainBySomeoneElseNamesTheLastUndo) {
    // Unlike the chain above, the first undo is the agent's and the last the user's, so the detail
    // line can show which of them it names. The dates are seconds, an hour being 3600.
    ChangeSet undo = agentSet(2, 9 * 3600, "Codex");
    undo.summary.action = A::undid;
    undo.undoes = test::id(1);
    ChangeSet redo = userSet(3, 10 * 3600);
    redo.summary.action = A::undid;
    redo.undoes = test::id(2);
    ChangeSet again = userSet(4, 11 * 3600);
    again.summary.action = A::undid;
    again.undoes = test::id(3);
    Workspace books = booksOf({agentSet(1, 3600, "Codex"), undo, redo, again});
    // Works on the history in place, so it runs before the basis and the rows are built from it.
    markUndoStates(books.history);
    const ActivityBasis basis(books);
    const std::vector<ActivityItem> items = activityItems(ActivityPage::shownSets(basis, {}));
    ASSERT_EQ(items.size(), 1U);
    const ActivityLine line = ActivityRows::row(basis, items[0], std::nullopt, {}, true);
    EXPECT_TRUE(line.undone);
    // The expected time comes from the formatter itself, so the check holds however that moment is
    // written and still fails if the line takes the time of the first undo.
    EXPECT_EQ(line.detail, QStringLiteral("Undone by you at ") + MomentText::timeOfDay(11 * 3600))
        << line.detail.toStdString();
}

// The fixture books: one change of each kind whose undo behaves differently.
class FixtureRows : public ::testing::Test {
protected:
    // Built once and shared by the tests of the suite through a static pointer, which owns it
    // until the suite ends. Tests must only read it, or the result of one would depend on another.
    static void SetUpTestSuite() { fixture_ = new Snapshot::ActivityFixture(Snapshot::activityBooks()); }
    static void TearDownTestSuite() { delete fixture_; }
    // Goes through the same listing as the page, so a key whose change is not listed fails instead
    // of giving a row. An unknown key does not stop the helper at once: its empty id equals no
    // item's id, so the loop finds nothing and an empty line is returned after the failure.
    ActivityLine rowOf(const std::string& key, bool selected) const {
        const Workspace& books = fixture_->w;
        const ActivityBasis basis(books);
        const std::optional<Uuid> id = Snapshot::activityItemID(*fixture_, key);
        EXPECT_TRUE(id) << key;
        for (const ActivityItem& item : activityItems(ActivityPage::shownSets(basis, {})))
            if (item.id() == id) return ActivityRows::row(basis, item, selected ? id : std::nullopt, {}, true);
        ADD_FAILURE() << "no row for " << key;
        return {};
    }
    static Snapshot::ActivityFixture* fixture_;
};
Snapshot::ActivityFixture* FixtureRows::fixture_ = nullptr;

TEST_F(FixtureRows, ClosedAndReconciledChangesShowTheLockOthersTheUndoWhileSelected) {
    // The lock shows without a selection, unlike the undo, which needs one.
    for (const char* key : {"locked", "reconciled"}) {
        SCOPED_TRACE(key);
        const ActivityLine line = rowOf(key, false);
        EXPECT_EQ(line.action, ActivityLine::Action::lock);
        EXPECT_FALSE(line.lockHelp.isEmpty());
    }
    EXPECT_TRUE(rowOf("reconciled", false).lockHelp.contains(QStringLiteral("reconciliation")));
    EXPECT_EQ(rowOf("changedSince", false).action, ActivityLine::Action::none);
    EXPECT_EQ(rowOf("changedSince", true).action, ActivityLine::Action::undo); // later changes never lock
    const ActivityLine undone = rowOf("undone-ai", true);
    EXPECT_EQ(undone.status, ActivityLine::Status::undone);
    EXPECT_EQ(undone.action, ActivityLine::Action::none);
    EXPECT_TRUE(undone.undone);
    EXPECT_TRUE(undone.detail.startsWith(QStringLiteral("Undone by you at "))) << undone.detail.toStdString();
    EXPECT_EQ(rowOf("edit", false).status, ActivityLine::Status::none); // the user's change never awaits review
    EXPECT_EQ(rowOf("void", false).status, ActivityLine::Status::toReview);
    EXPECT_EQ(rowOf("locked", false).status, ActivityLine::Status::none); // reviewed
    // Members of one group resolve to the id of the group's single row, so rowOf with either key
    // gives that row.
    EXPECT_EQ(Snapshot::activityItemID(*fixture_, "group-1"), Snapshot::activityItemID(*fixture_, "group-3"));
    // An unknown key gives no id, which is what rowOf relies on to report a mistyped one.
    EXPECT_FALSE(Snapshot::activityItemID(*fixture_, "nothing"));
}

} // namespace
} // namespace kelvo

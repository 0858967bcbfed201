// What the bell and its list show, without a display: the bell's face and badge, the list's
// lines and height, the tabs, and the recent changes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/l10n/L10n.h"
#include "app/store/AppStoreCore.h"
#include "app/store/EntryHistory.h"
#include "app/views/attention/model/AttentionCentre.h"
#include "app/views/attention/model/RecentActivity.h"
#include "core/books/WorkspaceCore.h"
#include "core/money/Format.h"
#include "core/preferences/Preferences.h"
#include "core/records/ChangeSet.h"
#include "support/ScopedFormatLanguage.h"
#include "support/ScopedLanguage.h"
#include "support/TempFolder.h"
#include "support/Values.h"

namespace kelvo {
namespace {

TEST(AttentionCentreTest, TheBellCountsUpTo99AndAlwaysSaysTheExactNumber) {
    struct Case {
        std::size_t count;
        const char* symbol;
        ColorRole role;
        std::optional<QString> badge;
        const char* help;
    };
    // The rows sit on both sides of each step. At 0 there is no badge at all, not a "0". 99 is the
    // last count written out, and from 100 on the badge stays at "99+" while the help text goes on
    // giving the real number.
    const std::vector<Case> cases{
        {0, "bell", ColorRole::textTertiary, std::nullopt, "Nothing needs you"},
        {1, "bell.fill", ColorRole::textPrimary, QStringLiteral("1"), "Needs you: 1"},
        {99, "bell.fill", ColorRole::textPrimary, QStringLiteral("99"), "Needs you: 99"},
        {100, "bell.fill", ColorRole::textPrimary, QStringLiteral("99+"), "Needs you: 100"},
        {5000, "bell.fill", ColorRole::textPrimary, QStringLiteral("99+"), "Needs you: 5000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        const BellFace face = bellFace(c.count);
        EXPECT_EQ(face.symbol, QString::fromLatin1(c.symbol));
        EXPECT_EQ(face.role, c.role);
        EXPECT_EQ(face.badge, c.badge);
        EXPECT_EQ(face.help, QString::fromLatin1(c.help));
    }
    // The capped badge writes its digits as the uncapped ones do.
    {
        // The count and the capped form are compared under the same format language, since they
        // could take their digits by different ways. Both must come out as 0 to 9 here: 42 as "42"
        // and 150 as "99+".
        const test::ScopedFormatLanguage formatsInArabic("ar");
        const std::optional<QString> arabicCapped = bellFace(150).badge;
        const std::optional<QString> arabicCount = bellFace(42).badge;
        EXPECT_EQ(arabicCapped, QString::fromUtf8("99+"));
        EXPECT_EQ(arabicCount, QString::fromUtf8("42"));
    }
    EXPECT_EQ(launcherCount(true, 12), 0); // the demo books never badge the launcher
    EXPECT_EQ(launcherCount(false, 12), 12);
}

TEST(AttentionCentreTest, TheListOpensWhereSomethingIsAndCountsOnlyWhatIs) {
    EXPECT_EQ(initialTab(0), QStringLiteral("Activity"));
    EXPECT_EQ(initialTab(3), QStringLiteral("Needs you"));
    // With nothing waiting the map is empty and doesn't hold a zero, and with three items the
    // activity tab still has no entry.
    EXPECT_TRUE(tabCounts(0).empty());
    EXPECT_EQ(tabCounts(3), (std::map<QString, int>{{QStringLiteral("Needs you"), 3}}));
}

// Makes one item for each group, in the order given. The ID is the list's size before the item is
// added, so {money, money, books} gets "0", "1" and "2" and no two items share an ID.
std::vector<AttentionItem> itemsOf(const std::vector<AttentionGroup>& groups) {
    std::vector<AttentionItem> items;
    for (AttentionGroup group : groups) {
        AttentionItem item;
        item.id = std::to_string(items.size());
        item.group = group;
        items.push_back(item);
    }
    return items;
}

TEST(AttentionCentreTest, TheListIsAsHighAsItsRowsAnd30AGroupAndShowsAtMost560) {
    using G = AttentionGroup;
    struct Case {
        const char* name;
        std::vector<G> groups;
        std::size_t tall = 99; // the item whose texts wrap onto a second line, 68 high; none when past the end
        int height;
        int shown;
    };
    // A heading adds 30, a row 50 and a wrapped row 68. Three AI items make 30 + 3 * 50 = 180, or
    // 198 with one wrapped. Ten make 530 and fit, while eleven make 580 and are shown at 560.
    // Twelve over three groups make 90 + 600 = 690, also cut to 560.
    const std::vector<Case> cases{
        {"one AI item", {G::ai}, 99, 80, 80},
        {"three AI items", {G::ai, G::ai, G::ai}, 99, 180, 180},
        {"three AI items, the second wrapped", {G::ai, G::ai, G::ai}, 1, 198, 198},
        {"ten AI items", std::vector<G>(10, G::ai), 99, 530, 530},
        {"ten AI items, one wrapped", std::vector<G>(10, G::ai), 4, 548, 548},
        {"eleven AI items", std::vector<G>(11, G::ai), 99, 580, 560},
        {"twelve over three groups",
         {G::money, G::money, G::money, G::money, G::ai, G::ai, G::ai, G::ai, G::books, G::books, G::books, G::books},
         99,
         690,
         560},
        {"one of each", {G::money, G::ai, G::books}, 99, 240, 240},
        {"one of each, the last wrapped", {G::money, G::ai, G::books}, 2, 258, 258},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<NeedsYouLine> lines = needsYouLines(itemsOf(c.groups));
        // The callback is given an item's index, not a line's. In "one of each, the last wrapped"
        // item 2 is the sixth line, because three headings stand among the items.
        const std::vector<int> tops =
            needsYouTops(lines, [&c](std::size_t item) { return item == c.tall ? 68 : attentionRowHeight; });
        // There is one top more than there are lines: the last one is where a further line would
        // start, and so the full height of the list.
        ASSERT_EQ(tops.size(), lines.size() + 1);
        EXPECT_EQ(tops.front(), 0);
        EXPECT_EQ(tops.back(), c.height);
        EXPECT_EQ(needsYouShownHeight(tops.back()), c.shown);
    }
}

TEST(AttentionCentreTest, EachGroupShownHasOneHeadingBeforeItsItems) {
    using G = AttentionGroup;
    const std::vector<AttentionItem> items = itemsOf({G::money, G::money, G::books});
    const std::vector<NeedsYouLine> lines = needsYouLines(items);
    // A line holds whether it is a heading, its group and an item index. The index runs through
    // the whole list and doesn't restart with a group, so the book item is 2. Headings carry 0,
    // and the AI group, which has no items, gets no heading.
    EXPECT_EQ(lines, (std::vector<NeedsYouLine>{{true, G::money, 0},
                                                {false, G::money, 0},
                                                {false, G::money, 1},
                                                {true, G::books, 0},
                                                {false, G::books, 2}}));
    EXPECT_EQ(groupHeading(G::money), QStringLiteral("Money"));
    EXPECT_EQ(groupHeading(G::ai), QStringLiteral("From AI apps"));
    EXPECT_EQ(groupHeading(G::books), QStringLiteral("Books"));
    EXPECT_TRUE(needsYouLines({}).empty());
}

TEST(AttentionCentreTest, ARowSwapsItsChevronForItsActionWhilePointedAtOrAsking) {
    EXPECT_FALSE(showsActionPill(false, false));
    EXPECT_TRUE(showsActionPill(true, false));
    EXPECT_TRUE(showsActionPill(false, true)); // the pill stays while the question is open
    AttentionItem item;
    // A fresh item is not an outflow, so its amount has the plain text colour until the flag is
    // set.
    EXPECT_EQ(amountRole(item), ColorRole::textPrimary);
    item.isOutflow = true;
    EXPECT_EQ(amountRole(item), ColorRole::negative);
}

// A store over books whose history is `sets` (oldest first).
struct HistoryFixture {
    // The folder must come first, as the preferences path is built from it. The store keeps to the
    // end because it is given a pointer to the preferences, and so it is destroyed before them.
    test::TempFolder folder;
    Preferences preferences{folder / "preferences.json"};
    std::unique_ptr<AppStore> store;

    // Builds new books and a new store on each call, then lists the activity as of time 100'000.
    // The store stays in the fixture afterwards, so a test can ask it for the title a row should
    // have. The sets are taken by value, which leaves the caller's list intact for a second call.
    std::vector<RecentActivityRow> rows(std::vector<ChangeSet> sets) {
        Workspace books;
        books.id = Uuid::random();
        for (ChangeSet& set : sets) books.history.append(std::move(set));
        AppStoreOptions options;
        options.preferences = &preferences;
        store = std::make_unique<AppStore>(std::move(books), std::nullopt, options);
        return recentActivity(
            store->workspace().history, [this](const ChangeSet& set) { return store->changeTitle(set); }, 100'000);
    }
};

// A posting by the user, with n as both its ID and its entry number. Tests add the undo links
// afterwards.
ChangeSet userSet(std::uint64_t n, double date) {
    return ChangeSet::make(test::id(n), date, ChangeAuthor::user(),
                           ChangeSummary{ChangeSummary::Action::posted, "JE-" + std::to_string(n), 1, "entries"}, {});
}
// A change by an agent. It counts as not yet reviewed unless the caller says otherwise, and sets
// with the same prompt can be grouped as one request.
ChangeSet agentSet(std::uint64_t n, double date, std::optional<std::string> prompt, bool reviewed = false) {
    return ChangeSet::make(test::id(n), date, ChangeAuthor::agent("Codex", "chat"),
                           ChangeSummary{ChangeSummary::Action::added, "Acme", 1, "contacts"}, {}, reviewed,
                           std::move(prompt));
}

TEST(AttentionCentreTest, RecentActivityShowsNothingForAnEmptyOrAllUndoHistory) {
    HistoryFixture f;
    EXPECT_TRUE(f.rows({}).empty());
    ChangeSet undo = userSet(1, 10);
    // The set it undoes, 99, isn't in the history. An undo gets no row of its own even then.
    undo.undoes = test::id(99);
    EXPECT_TRUE(f.rows({undo}).empty());
}

// An agent's change undone, redone and undone again, in books saved while the redo's undo left
// the change's own link cleared: the bell's row reads it undone and not to review, as the
// activity log does.
TEST(AttentionCentreTest, RecentActivityReadsAChangeUndoneAgainUndoneWhateverItsLinks) {
    HistoryFixture f;
    ChangeSet undo = userSet(2, 20);
    undo.undoes = test::id(1);
    ChangeSet redo = userSet(3, 30);
    redo.undoes = test::id(2);
    redo.undoneBy = test::id(4);
    ChangeSet again = userSet(4, 40);
    again.undoes = test::id(3);
    // The first set has no undoneBy link, so its state has to follow from the chain: 4 undoes the
    // redo 3, so the undo 2 stands again, and change 1 is undone. Sets 2 to 4 are undos
    // themselves, which leaves one row.
    const std::vector<RecentActivityRow> rows = f.rows({agentSet(1, 10, std::nullopt), undo, redo, again});
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_TRUE(rows[0].undone);
    EXPECT_FALSE(rows[0].toReview);
}

TEST(AttentionCentreTest, RecentActivityGroupsTheNewestThirtySetsIntoAtMostSevenRows) {
    HistoryFixture f;
    std::vector<ChangeSet> sets;
    // 100 sets; the newest 40 are one agent's request, with undo sets among them.
    for (std::uint64_t n = 1; n <= 100; ++n) {
        // Sets 61 to 100 come from the agent. Four of them (70, 80, 90 and 100) are turned into
        // undos below, which leaves 36, more than the thirty that are read, so the user's older
        // sets are never reached.
        ChangeSet set = n > 60 ? agentSet(n, 1000 + n, std::string("Tidy up")) : userSet(n, 1000 + n);
        if (n % 10 == 0) set.undoes = test::id(n - 1);
        sets.push_back(set);
    }
    const std::vector<RecentActivityRow> grouped = f.rows(sets);
    ASSERT_EQ(grouped.size(), 1U); // 30 agent sets of one request: one row
    // A grouped row takes the ID of its newest set that isn't an undo, 99 and not 100, with the
    // first byte inverted. The row's ID therefore differs from that of the set itself. The cast is
    // needed because ~ works on int: ~0x00 is -1, which becomes 0xFF as a byte.
    Uuid::Bytes expected = test::id(99).bytes();
    expected[0] = static_cast<std::uint8_t>(~expected[0]);
    EXPECT_EQ(grouped[0].id, Uuid(expected));
    EXPECT_EQ(grouped[0].title, QString::fromUtf8("\u201CTidy up\u201D"));
    // In Arabic the request takes the language's marks, its Latin words isolated between them.
    const QString arabicTitle = [&] {
        const test::ScopedLanguage inArabic(AppLanguage::ar);
        return f.rows(sets)[0].title;
    }();
    EXPECT_EQ(arabicTitle, QString::fromUtf8("\u200F\u00AB\u2068Tidy up\u2069\u00BB"));
    EXPECT_EQ(grouped[0].symbol, QStringLiteral("sparkles"));
    EXPECT_EQ(grouped[0].symbolRole, ColorRole::info);
    EXPECT_TRUE(grouped[0].toReview);

    sets.clear();
    for (std::uint64_t n = 1; n <= 100; ++n) sets.push_back(userSet(n, 1000 + n));
    const std::vector<RecentActivityRow> single = f.rows(sets);
    // None of the user's sets are joined, so each would have a row, and the list stops at seven,
    // newest first: 100 down to 94.
    ASSERT_EQ(single.size(), 7U);
    EXPECT_EQ(single[0].id, test::id(100));
    EXPECT_EQ(single[6].id, test::id(94));
    EXPECT_EQ(single[0].symbol, QStringLiteral("checkmark"));
    EXPECT_EQ(single[0].title, f.store->changeTitle(sets.back()));
    EXPECT_TRUE(single[0].byline.startsWith(QString::fromUtf8("You \u00B7 ")));
}

TEST(AttentionCentreTest, BylinesTellHowLongAgoAndNeverLieAhead) {
    // Times are relative to the 100'000 the fixture passes as now; a set stamped after it (by a
    // computer whose clock runs ahead) reads as just made.
    const struct {
        // Seconds on the same scale as the fixture's 100'000. Ages are rounded down: 90 seconds is
        // one minute, not two. A date nine hours ahead gives a negative age, which must read as
        // "now".
        double date;
        const char* byline;
    } cases[] = {
        {100'000 - 2 * 3600, "You \u00B7 2 hours ago"},
        {100'000 - 90, "You \u00B7 1 minute ago"},
        {100'000, "You \u00B7 now"},
        {100'000 + 9 * 3600, "You \u00B7 now"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.byline);
        HistoryFixture f;
        const std::vector<RecentActivityRow> rows = f.rows({userSet(1, c.date)});
        ASSERT_EQ(rows.size(), 1U);
        EXPECT_EQ(rows[0].byline, QString::fromUtf8(c.byline));
    }
}

TEST(AttentionCentreTest, ALoneAgentSetShowsItsTitleAndAnUndoneOneNeedsNoReview) {
    HistoryFixture f;
    ChangeSet undone = agentSet(1, 10, std::nullopt);
    // No set 5 is in the history, so the link alone is enough to mark a change as undone, and an
    // undone change is not offered for review even though nobody reviewed it.
    undone.undoneBy = test::id(5);
    ChangeSet lone = agentSet(2, 5000, std::string("Add Acme"));
    const std::vector<RecentActivityRow> rows = f.rows({undone, lone});
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].id, test::id(2));
    // The prompt is the title only when it joins several sets. For a single set the store's own
    // title says more exactly what was changed.
    EXPECT_EQ(rows[0].title, f.store->changeTitle(lone)); // one set: its title, not the prompt
    EXPECT_TRUE(rows[0].byline.startsWith(QString::fromUtf8("Codex \u00B7 ")));
    EXPECT_TRUE(rows[0].toReview);
    EXPECT_TRUE(rows[1].undone);
    EXPECT_FALSE(rows[1].toReview);
}

TEST(AttentionCentreTest, EachActionHasItsSymbol) {
    using A = ChangeSummary::Action;
    // Two symbols are shared: a change and an edit both have the pencil, an undo and a restore
    // both have the arrow back. Code can't tell these actions apart by their symbol.
    const std::vector<std::pair<A, const char*>> table{
        {A::added, "plus"},
        {A::changed, "pencil"},
        {A::removed, "trash"},
        {A::posted, "checkmark"},
        {A::issued, "paperplane"},
        {A::voided, "nosign"},
        {A::paid, "banknote"},
        {A::closedBooks, "lock"},
        {A::reopenedBooks, "lock.open"},
        {A::undid, "arrow.uturn.backward"},
        {A::imported, "square.and.arrow.down"},
        {A::edited, "pencil"},
        {A::restored, "arrow.uturn.backward"},
    };
    for (const auto& [action, symbol] : table) EXPECT_EQ(activitySymbol(action), QString::fromLatin1(symbol));
    EXPECT_EQ(authorName(ChangeAuthor::user()), QStringLiteral("You"));
    // An agent is shown by its name alone; the second argument, "mcp", doesn't appear.
    EXPECT_EQ(authorName(ChangeAuthor::agent("Codex", "mcp")), QStringLiteral("Codex"));
}

} // namespace
} // namespace kelvo

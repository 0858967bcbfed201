// The change panel and its record cards without a display, the opening of a changed record and
// the undo of one record through the store, on the fixture books and on small ones.

#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>

#include <gtest/gtest.h>

#include "app/snapshot/activity/ActivityFixture.h"
#include "app/store/AppStoreCore.h"
#include "app/store/ChangeTexts.h"
#include "app/store/state/DocumentsState.h"
#include "app/store/state/LedgerState.h"
#include "app/store/state/PlannerState.h"
#include "app/store/state/SettingsState.h"
#include "app/views/activity/RecordActions.h"
#include "app/views/activity/model/ActivityPage.h"
#include "app/views/activity/model/ActivityRows.h"
#include "app/views/activity/model/ChangePanelModel.h"
#include "app/views/activity/model/DiffColumns.h"
#include "app/views/activity/model/RecordOpening.h"
#include "app/views/kit/model/FigureText.h"
#include "core/books/WorkspaceCore.h"
#include "core/history/AgentReview.h"
#include "core/history/RecordImage.h"
#include "core/json/JSONValue.h"
#include "core/money/Format.h"
#include "core/platform/Clock.h"
#include "core/preferences/Preferences.h"
#include "core/records/Budget.h"
#include "core/records/ChangeSet.h"
#include "core/records/Reconciliation.h"
#include "core/records/TaxFiling.h"
#include "support/HistoryRecords.h"
#include "support/ScopedFormatLanguage.h"
#include "support/ScopedLanguage.h"
#include "support/TempFolder.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using A = ChangeSummary::Action;

// A store over its own copy of some books, with a preferences file in a temporary folder. The
// member order matters: the folder must exist before the preferences path is built from it, and
// the store comes last because its options hold a pointer to the preferences. Destruction runs the
// other way, so the store goes before what it points to.
struct Books {
    test::TempFolder folder;
    Preferences preferences{folder / "preferences.json"};
    std::unique_ptr<AppStore> store;

    // The books come in by value and are moved on, so a test that undoes or reviews something
    // changes this store's copy and leaves the shared fixture as it was.
    explicit Books(Workspace books) {
        AppStoreOptions options;
        options.preferences = &preferences;
        store = std::make_unique<AppStore>(std::move(books), std::nullopt, options);
    }
    // Walks the history for the id and returns a reference into it. The reference belongs to the
    // store's history, so fetch the set again after an action that changes the books, or copy it
    // first.
    [[nodiscard]] const ChangeSet& set(const Uuid& id) const {
        for (const ChangeSet& found : store->workspace().history)
            if (found.id == id) return found;
        // A missing id is a mistake in the test's setup. The exception makes GoogleTest fail that
        // test, where a null result would have to be checked by each caller.
        throw std::runtime_error("no such set");
    }
};

// Built on the first call and then shared by the tests of this file, so its ids stay the same
// between looking up a key and finding the set in a store made from the same books.
const Snapshot::ActivityFixture& fixture() {
    static const Snapshot::ActivityFixture made = Snapshot::activityBooks();
    return made;
}

// The panel and a card over the store's books and its account index, as the screen makes them.
ChangePanelView panelOver(const AppStore& store, const std::vector<const ChangeSet*>& sets, bool showAll) {
    // The view's cards point back at the sets and changes given here (the tests read card.set and
    // card.change), so the store that owns the history has to outlive the view.
    return ChangePanelModel::panel(store.books(), store.accountIndex(), sets, showAll);
}
// The last argument tells the card whether it is the one record of its panel. A card that stands
// alone leaves the undo to the panel, while one of several can carry its own control.
RecordCardView cardOver(const AppStore& store, const RecordChange& change, const ChangeSet& set, bool alone) {
    return ChangePanelModel::card(store.workspace(), store.accountIndex(), change, set, alone);
}

// Works just for a store built from the fixture's books, since the key is turned into an id by the
// fixture. An unknown key throws from the map's at(), and an id the store lacks throws from set().
ChangePanelView panelOf(const Books& books, const std::string& key) {
    const ChangeSet& set = books.set(fixture().ids.at(key));
    return panelOver(*books.store, {&set}, false);
}

// The two images say what happened to the record: no image before means it was added, no image
// after means it was removed, and both present means it was changed. The texts are JSON, and "{}"
// serves where a test does not care about the fields.
RecordChange change(std::string collection, std::string id, std::optional<std::string> before,
                    std::optional<std::string> after) {
    return RecordChange{std::move(collection), std::move(id), std::move(before), std::move(after)};
}

// The simplest panel: one set with one added record, made by an agent and not yet reviewed. The
// title, the note and the undo button can therefore all speak of that one record, and the set is
// still in the list to review.
TEST(ChangePanelTest, OneChangeOfOneRecordNamesItAndOffersItsUndo) {
    const Books books(fixture().w);
    const ChangePanelView view = panelOf(books, "contact");
    EXPECT_TRUE(view.byAgent);
    EXPECT_EQ(view.author, QStringLiteral("Codex"));
    EXPECT_EQ(view.title, QStringLiteral("Added Fable & Finch Coffee"));
    EXPECT_EQ(view.sectionLabel, QStringLiteral("WHAT CHANGED"));
    ASSERT_EQ(view.cards.size(), 1U);
    EXPECT_EQ(view.cards[0].control, RecordCardView::Control::none); // alone: the panel's undo covers it
    EXPECT_EQ(view.cards[0].word, QStringLiteral("Added"));
    EXPECT_EQ(view.cards[0].wordRole, ColorRole::positive);
    EXPECT_FALSE(view.cards[0].wordDetail);
    EXPECT_EQ(view.note, ChangePanelView::Note::info);
    EXPECT_EQ(view.noteText, QStringLiteral("Undo puts Fable & Finch Coffee back the way it was, as one new change you can redo."));
    EXPECT_EQ(view.undo, ChangePanelView::Undo::undo);
    EXPECT_EQ(view.undoTitle, QStringLiteral("Undo this change"));
    EXPECT_TRUE(view.undoEnabled);
    EXPECT_EQ(view.toReview.size(), 1U);
}

TEST(ChangePanelTest, TheRowThePanelAndTheUndoPromptWriteTheTimeAlike) {
    // A change made today at 17:48 on this computer's clock.
    const QDateTime at(QDate::currentDate(), QTime(17, 48), QTimeZone::systemTimeZone());
    // Qt counts seconds from 1970, while the change set's time has its zero 978307200 seconds
    // later. Without the subtraction the change would land decades in the future.
    const double moment = static_cast<double>(at.toSecsSinceEpoch()) - 978307200.0;
    Workspace small;
    small.history.append(ChangeSet::make(test::id(1), moment, ChangeAuthor::agent("Codex", "mcp"),
                                         ChangeSummary{A::added, "Café Nero", 1, "contacts"},
                                         {change("contacts", test::idText(2), std::nullopt, "{}")}));
    const struct {
        const char* language;
        const char* time;
    } cases[] = {{"en", "5:48 PM"}, {"de", "17:48"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // Set before the books and the views are made, so that the row, the header and the
        // question are all written in the case's language. It ends with the pass, before the next
        // case sets its own.
        const test::ScopedFormatLanguage formatsInLanguage(c.language);
        const QString time = QString::fromUtf8(c.time);
        const Books books(small);
        const ChangeSet& set = books.store->workspace().history[0];
        const ActivityBasis basis(books.store->workspace());
        const std::vector<ActivityItem> items = activityItems(ActivityPage::shownSets(basis, {}));
        ASSERT_EQ(items.size(), 1U);
        // The text of the list's row becomes the yardstick for the other two places. They are
        // compared with it character for character below, including whichever kind of space the
        // locale data puts before "PM".
        const QString row = ActivityRows::row(basis, items[0], std::nullopt, {}, false).time;
        // The day period stays with the time: a no-break space (a narrow one in newer locale data).
        EXPECT_EQ(QString(row).replace(QChar(0x202F), QChar(0x00A0)), QString(time).replace(QLatin1Char(' '), QChar(0x00A0)))
            << row.toStdString();
        EXPECT_TRUE(panelOver(*books.store, {&set}, false).headerLine.endsWith(row));
        books.store->confirmUndo(set.id, false);
        ASSERT_TRUE(books.store->confirmation());
        const QString message = books.store->confirmation()->message;
        // In the question the time closes a sentence, so it is searched for together with the
        // comma before it and the full stop after it. A date or seconds following the time would
        // break the match.
        EXPECT_TRUE(message.contains(QStringLiteral(", ") + row + QStringLiteral(". "))) << message.toStdString();
        EXPECT_FALSE(message.contains(QStringLiteral("17:48:00")));
    }
}

// Walks the fixture's cases by key. A closed period and a reconciliation both disable the undo and
// offer a way to the obstacle, a later change keeps an undo under another name, and an undone
// change turns the button into a redo.
TEST(ChangePanelTest, EachUndoProblemChangesTheNoteAndTheFooter) {
    const Books books(fixture().w);
    const ChangePanelView locked = panelOf(books, "locked");
    EXPECT_EQ(locked.note, ChangePanelView::Note::problem);
    EXPECT_EQ(locked.noteAction, ChangePanelView::NoteAction::reopenPeriod);
    EXPECT_FALSE(locked.undoEnabled);
    EXPECT_TRUE(locked.toReview.empty()); // reviewed already
    EXPECT_EQ(locked.prompt, QString::fromUtf8("\u201CMark July's AWS bill as hosting in the memo\u201D"));

    const ChangePanelView reconciled = panelOf(books, "reconciled");
    EXPECT_EQ(reconciled.noteAction, ChangePanelView::NoteAction::openReconciliation);
    EXPECT_FALSE(reconciled.undoEnabled);

    // The records were changed again after this set. There is no screen to send the user to, so
    // the note states the problem without an action, and the button becomes "undo anyway" instead
    // of a plain undo.
    const ChangePanelView since = panelOf(books, "changedSince");
    EXPECT_EQ(since.note, ChangePanelView::Note::problem);
    EXPECT_EQ(since.noteAction, ChangePanelView::NoteAction::none);
    EXPECT_EQ(since.undo, ChangePanelView::Undo::undoAnyway);

    // Once undone, a change has nothing left to warn about or to review, so the note disappears
    // and the review list is empty even though an agent made it.
    const ChangePanelView undone = panelOf(books, "undone-ai");
    EXPECT_EQ(undone.undo, ChangePanelView::Undo::redo);
    EXPECT_EQ(undone.note, ChangePanelView::Note::none);
    EXPECT_TRUE(undone.toReview.empty());
    ASSERT_EQ(undone.cards.size(), 1U);
    EXPECT_EQ(undone.cards[0].control, RecordCardView::Control::undoneWord); // also when alone
    EXPECT_TRUE(undone.cards[0].undone);

    // The user's own edit. It is signed "You" and does not ask for a review, which is kept for
    // changes made by agents.
    const ChangePanelView you = panelOf(books, "edit");
    EXPECT_FALSE(you.byAgent);
    EXPECT_EQ(you.author, QStringLiteral("You"));
    EXPECT_TRUE(you.toReview.empty());
    ASSERT_EQ(you.cards.size(), 1U);
    EXPECT_TRUE(you.cards[0].showsLines); // an edited entry shows how it now posts
    ASSERT_FALSE(you.cards[0].diffs.empty());
    EXPECT_EQ(you.cards[0].diffs[0].label, QStringLiteral("Description"));
}

TEST(ChangePanelTest, AGroupCountsRecordsOldestSetFirstAndHoldsBackCardsPastTwelve) {
    const Books books(fixture().w);
    std::vector<const ChangeSet*> group;
    // The sets go in with group-3 first, while the first card below belongs to group-1: the panel
    // puts them in its own order and does not rely on the caller's. The pointers lead into the
    // store's history and hold as long as the history is not changed.
    for (const char* key : {"group-3", "group-2", "group-1"}) group.push_back(&books.set(fixture().ids.at(key)));
    const ChangePanelView view = panelOver(*books.store, group, false);
    // Several sets together have no single title, so the label counts them instead. The import
    // further down has thirty records but is one set, and its label stays "WHAT CHANGED".
    EXPECT_FALSE(view.title);
    EXPECT_EQ(view.sectionLabel, QStringLiteral("3 CHANGES"));
    ASSERT_EQ(view.cards.size(), 3U);
    EXPECT_EQ(view.cards[0].set->id, fixture().ids.at("group-1"));
    EXPECT_EQ(view.undoTitle, QStringLiteral("Undo all 3"));
    EXPECT_EQ(view.toReview.size(), 3U);

    const ChangePanelView import = panelOf(books, "import"); // thirty entries in one set
    // Thirty records are cut at twelve cards, and the link names the remainder: 30 - 12 = 18.
    EXPECT_EQ(import.cards.size(), 12U);
    EXPECT_EQ(import.cards[0].control, RecordCardView::Control::undoRecord); // one of several, no problem
    EXPECT_EQ(import.showAll, QStringLiteral("and 18 more · Show all"));
    EXPECT_EQ(import.sectionLabel, QStringLiteral("WHAT CHANGED"));
    // With more than one record in the set the note cannot name one of them, so it speaks of every
    // record, unlike the note of the single contact.
    EXPECT_EQ(import.noteText, QStringLiteral("Undo puts every record back the way it was, as one new change you can redo."));
    // The same set with showAll on: the limit of twelve is lifted, and with nothing held back the
    // link is gone.
    const ChangePanelView all = panelOver(*books.store, {&books.set(fixture().ids.at("import"))}, true);
    EXPECT_EQ(all.cards.size(), 30U);
    EXPECT_FALSE(all.showAll);
}

// The history holds a set's records by id, and ids are random: the cards go by kind as the set
// holds them, then by date, label and id, so any copy of the same change shows the same order.
TEST(ChangePanelTest, CardsGoByKindThenDateThenLabelWhateverTheIds) {
    const auto added = [](const JournalEntry& entry) {
        return change("entries", entry.id.toString(), std::nullopt, recordImage(entry));
    };
    // The ids run against the wanted order on purpose. Sorted by id the entries would come as
    // late, second, first. By date the one of 9 March goes last, and the two that share a date go
    // by label, JE-0002 before JE-0003.
    JournalEntry late = test::entry(1, "JE-0001", "Late", EntryStatus::posted);
    late.date = test::day("2024-03-09");
    JournalEntry second = test::entry(2, "JE-0003", "Second", EntryStatus::posted);
    JournalEntry first = test::entry(3, "JE-0002", "First", EntryStatus::posted);
    const RecordChange acme = change("contacts", test::id(4).toString(), std::nullopt, recordImage(test::contact(4, "Acme")));
    ChangeSet set;
    // The contact stands last in the set and has to stay last. The kinds keep the order in which
    // the set holds them, and sorting them by name would put contacts before entries.
    set.changes = {added(late), added(second), added(first), acme};
    const auto labels = [](const ChangeSet& of) {
        std::vector<std::string> found;
        for (const RecordChange* made : ChangePanelModel::cardOrder(of)) found.push_back(made->id);
        return found;
    };
    const std::vector<std::string> expected{first.id.toString(), second.id.toString(), late.id.toString(),
                                            test::id(4).toString()};
    EXPECT_EQ(labels(set), expected);
    // Turns round just the three entries and leaves the contact in place, so the order of the
    // kinds is unchanged. The same change held in another order must give the same cards.
    std::reverse(set.changes.begin(), set.changes.begin() + 3);
    EXPECT_EQ(labels(set), expected);

    // The fixture's import of thirty card purchases: by date, then number.
    const Books books(fixture().w);
    const ChangePanelView all = panelOver(*books.store, {&books.set(fixture().ids.at("import"))}, true);
    ASSERT_EQ(all.cards.size(), 30U);
    for (std::size_t i = 1; i < all.cards.size(); ++i) {
        // A card carries the change and not the record, so the entry is read back from its stored
        // image. Reading the image after the change is possible because an import adds its entries
        // and so leaves each with one.
        const std::optional<JournalEntry> before = readRecordImage<JournalEntry>(*all.cards[i - 1].change->after);
        const std::optional<JournalEntry> after = readRecordImage<JournalEntry>(*all.cards[i].change->after);
        ASSERT_TRUE(before && after);
        // Strictly less, by date first and by number within a date. Two neighbours with the same
        // date and number would fail as well as two in the wrong order.
        EXPECT_LT(std::tie(before->date, before->number), std::tie(after->date, after->number));
    }
}

// The old and the new value of a "from → to" row share the room fairly: neither is cut short
// while the other keeps more than half.
TEST(ChangePanelTest, OldAndNewValuesShareTheRoomFairly) {
    struct Case {
        // The room is the width to be shared, and the other two are the widths the old and the new
        // text would need to stand whole.
        int room, before, after;
        DiffColumns expected;
    };
    // With 200 to share, half is 100. Wants of 150 and 70 leave the new value its 70 and give the
    // old one the remaining 130; wants of 130 and 150 both pass the half and get 100 each. With
    // 201 the odd pixel goes to the new value. A room of zero or less gives two zeros.
    const Case cases[] = {
        {200, 60, 80, {60, 140}},   // both fit: the new value takes what is left
        {200, 60, 180, {60, 140}},  // a short old value keeps its width
        {200, 150, 70, {130, 70}},  // a short new value keeps its width
        {200, 130, 150, {100, 100}}, // both too wide: half each
        {201, 130, 150, {100, 101}},
        {0, 30, 40, {0, 0}},
        {-5, 30, 40, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.room) + " " + std::to_string(c.before) + " " + std::to_string(c.after));
        const DiffColumns shared = DiffColumns::share(c.room, c.before, c.after);
        EXPECT_EQ(shared, c.expected);
        // Holds for the whole table: the two columns fill the room exactly, with no gap and no
        // overlap, and a negative room counts as zero.
        EXPECT_EQ(shared.before + shared.after, std::max(0, c.room));
    }
}

TEST(ChangePanelTest, ScalarsAndFieldsShowShortTextsAndNameTheRest) {
    // The reporting currency is set by a static call and so outlasts a single test. Setting it
    // here keeps the two decimals of "30.00" from depending on which test ran before.
    Format::setReportingCurrency(CurrencyCode::usd());
    const auto scalar = [](const char* json) {
        const JSONValue value = JSONValue::parse(json);
        return ChangePanelModel::scalar(&value);
    };
    // A null pointer stands for a field the image does not have. It reads as a dash, the same as a
    // JSON null and an empty text, so a field that appears or is emptied still shows both sides.
    EXPECT_EQ(ChangePanelModel::scalar(nullptr), QStringLiteral("—"));
    EXPECT_EQ(scalar("null"), QStringLiteral("—"));
    EXPECT_EQ(scalar("\"\""), QStringLiteral("—"));
    EXPECT_EQ(scalar("true"), QStringLiteral("On"));
    EXPECT_EQ(scalar("false"), QStringLiteral("Off"));
    EXPECT_EQ(scalar("30"), QStringLiteral("30.00"));
    // No value means there is no short text for it, as with a list. The card then names the field
    // in its "Changed:" line instead of giving it a row.
    EXPECT_EQ(scalar("[1]"), std::nullopt);
    EXPECT_EQ(scalar("\"2026-10-31\""), QStringLiteral("Oct 31, 2026"));
    // Shaped like a date but with a thirteenth month, so it is not reformatted and shows as it was
    // stored.
    EXPECT_EQ(scalar("\"2026-13-31\""), QStringLiteral("2026-13-31"));
    // Sixty characters are the most that a text may have and still be shown. With sixty-one it
    // gives no value and is left to the "Changed:" line.
    EXPECT_EQ(scalar(("\"" + std::string(60, 'a') + "\"").c_str()), QString(60, QLatin1Char('a')));
    EXPECT_EQ(scalar(("\"" + std::string(61, 'a') + "\"").c_str()), std::nullopt);

    Workspace small;
    Contact acme = test::contact(3, "Acme");
    small.contacts.append(acme);
    // One change that takes several ways through the card. The name is equal on both sides and
    // gives nothing, the payment terms exist just afterwards, the lines are lists, and the logo
    // has one field with short texts and another that becomes a list.
    ChangeSet set = ChangeSet::make(
        test::id(1), 100, ChangeAuthor::user(), ChangeSummary{A::changed, "Acme", 2, "contacts"},
        {change("contacts", test::idText(3), R"({"name":"Acme","lines":[1],"logoPNG":"a","logoCrop":1})",
                R"({"name":"Acme","paymentTermsDays":30,"lines":[2],"logoPNG":"b","logoCrop":[2]})"),
         change("settings", "profile.phone", "\"+1\"", "\"+2\"")});
    small.history.append(set);
    const Books books(small);
    const ChangeSet& stored = books.set(test::id(1));
    const RecordCardView card = cardOver(*books.store, stored.changes[0], stored, false);
    EXPECT_EQ(card.title, QStringLiteral("Acme"));
    EXPECT_EQ(card.symbol, QStringLiteral("person"));
    ASSERT_EQ(card.diffs.size(), 2U);
    EXPECT_EQ(card.diffs[0], (DiffRow{QStringLiteral("Logo"), QStringLiteral("a"), QStringLiteral("b"), false}));
    // The field is missing from the image before, hence the dash. Its number reads "30" here,
    // where the bare scalar above read "30.00", because a known field is shown in its own kind.
    EXPECT_EQ(card.diffs[1], (DiffRow{QStringLiteral("Payment terms"), QStringLiteral("—"), QStringLiteral("30"), false}));
    // Gathers the changed fields with no short text for at least one side: the lines, and the
    // logo's crop, which went from 1 to a list. The logo thus appears both as a row and in this
    // line.
    EXPECT_EQ(card.changedLine, QStringLiteral("Changed: Amounts and accounts, Logo"));

    const RecordCardView setting = cardOver(*books.store, stored.changes[1], stored, false);
    // A setting's id is a dotted path, and its title is put together from the parts. Its image is
    // a bare JSON value without field names, so the one row is labelled "Value".
    EXPECT_EQ(setting.title, QStringLiteral("Business details · Phone"));
    EXPECT_EQ(setting.diffs, (std::vector<DiffRow>{{QStringLiteral("Value"), QStringLiteral("+1"), QStringLiteral("+2"), false}}));
    EXPECT_TRUE(setting.canOpen);
}

// A field that points at another record reads as the user knows that record: a tax payment's
// entry by its number, never by its id.
TEST(ChangePanelTest, AReferenceReadsAsTheUserKnowsTheRecord) {
    Workspace small;
    // The entry has to be in the books, since the card finds its number there. The filing's image
    // holds nothing but the entry's id.
    small.entries.append(test::entry(1, "JE-0027", "Tax payment", EntryStatus::posted));
    const Account bank = test::account(4, "1010", "Checking");
    small.accounts.append(bank);
    TaxFiling filing;
    filing.id = test::id(6);
    filing.accountID = bank.id;
    filing.period = TaxPeriod{test::day("2026-07-01"), test::day("2026-09-30"), test::day("2026-10-31")};
    filing.paidOn = test::day("2026-10-20");
    filing.notPaid = true;
    TaxFiling paid = filing;
    paid.notPaid.reset();
    paid.entryID = test::id(1);
    // The books hold the filing as it stands after the change, with the image before kept just in
    // the history, as in a store where the change has been made.
    small.taxFilings.append(paid);
    ChangeSet set = ChangeSet::make(test::id(9), 100, ChangeAuthor::user(),
                                    ChangeSummary{A::changed, "2026-07-01\u20132026-09-30", 1, "taxFilings"},
                                    {change("taxFilings", test::idText(6), recordImage(filing), recordImage(paid))});
    small.history.append(set);
    const Books books(small);
    const ChangeSet& stored = books.set(test::id(9));
    const RecordCardView card = cardOver(*books.store, stored.changes[0], stored, true);
    // Searched by label and not by position, because the filing also loses its notPaid mark in
    // this change and the entry's row need not come first.
    const auto entryRow = std::find_if(card.diffs.begin(), card.diffs.end(),
                                       [](const DiffRow& row) { return row.label == QStringLiteral("Entry"); });
    ASSERT_NE(entryRow, card.diffs.end());
    EXPECT_EQ(*entryRow, (DiffRow{QStringLiteral("Entry"), QStringLiteral("—"), QStringLiteral("JE-0027"), false}));
}

// A record stored under a bare day or a bare word (a reconciliation, a tax return's filing, a
// budget) is named in the undo's note, its question and its toast as its change's title names it:
// by its account, its return's period or the account it limits, not "Undo puts Nov 30, 2026 back".
TEST(ChangePanelTest, TheUndoOfARecordStoredUnderADayNamesItAsTheUserKnowsIt) {
    Workspace small;
    const Account checking = test::account(4, "1010", "Mercury Checking");
    const Account software = test::account(5, "6100", "Software");
    const Account withholding = test::account(7, "2150", "Payroll Withholding Payable");
    for (const Account& account : {checking, software, withholding}) small.accounts.append(account);
    TaxCode payroll;
    payroll.id = test::id(8);
    payroll.code = "WHT";
    payroll.name = "Payroll withholding";
    payroll.kind = TaxCode::Kind::withholding;
    payroll.payableAccountID = withholding.id;
    small.taxCodes.append(payroll);

    Reconciliation reconciliation;
    reconciliation.id = test::id(10);
    reconciliation.accountID = checking.id;
    reconciliation.statementDate = test::day("2026-11-30");
    TaxFiling filing;
    filing.id = test::id(11);
    filing.accountID = withholding.id;
    filing.period = TaxPeriod{test::day("2026-10-01"), test::day("2026-12-31"), test::day("2027-01-15")};
    filing.paidOn = test::day("2026-12-30");
    filing.filedOn = test::day("2026-12-30");
    Budget budget;
    budget.id = test::id(12);
    budget.accountID = software.id;
    budget.monthly = test::dec("300");
    small.reconciliations.append(reconciliation);
    small.taxFilings.append(filing);
    small.budgets.append(budget);
    struct Case {
        const char* collection;
        Uuid id;
        std::optional<std::string> image;
        const char* label;
        const char* name;
        const char* inSentence;
    };
    // For each kind of record: the bare label the change was stored with, the name used in titles,
    // and the form used inside a sentence, with an article and a small first letter. October to
    // December 2026 reads as Q4 2026.
    const Case cases[] = {
        {"reconciliations", reconciliation.id, recordImage(reconciliation), "2026-11-30",
         "Reconciliation of Mercury Checking to Nov 30, 2026", "the reconciliation of Mercury Checking to Nov 30, 2026"},
        {"taxFilings", filing.id, recordImage(filing), "2026-10-01\u20132026-12-31", "Tax return for Q4 2026",
         "the tax return for Q4 2026"},
        {"budgets", budget.id, recordImage(budget), "Budget", "Budget for Software", "the budget for Software"},
    };
    // Made just now: an undo keeps the history of its retention.
    const double now = Clock::now();
    std::uint64_t n = 20;
    for (const Case& c : cases) {
        ++n;
        // With n running from 21 to 23 the times are 79, 78 and 77 seconds ago, so the sets are in
        // order and none lies in the future. The same n is the set's id.
        small.history.append(ChangeSet::make(test::id(n), now - 100.0 + static_cast<double>(n), ChangeAuthor::user(),
                                             ChangeSummary{A::added, c.label, 1, c.collection},
                                             {change(c.collection, c.id.toString(), {}, c.image)}));
    }
    Books books(small);
    AppStore& store = *books.store;
    // Starts the count again, so that the increment below gives each case the id it was stored
    // under: 21 for the reconciliation, 22 for the filing, 23 for the budget.
    n = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.collection);
            // Looked up afresh in each pass, because the undo of the pass before has added to the
            // history and an older reference might no longer hold.
            const ChangeSet& stored = books.set(test::id(++n));
        const RecordCardView card = cardOver(store, stored.changes[0], stored, true);
        EXPECT_EQ(card.title.toStdString(), c.name);
        const ChangePanelView panel = panelOver(store, {&stored}, false);
        EXPECT_EQ(panel.noteText.toStdString(),
                  std::string("Undo puts ") + c.inSentence + " back the way it was, as one new change you can redo.");
        RecordActions::confirmUndoRecord(store, stored.changes[0], stored);
        ASSERT_TRUE(store.confirmation());
        EXPECT_EQ(store.confirmation()->title.toStdString(), std::string("Undo \u201C") + c.name + "\u201D?");
        // Up to here the undo has only been asked for. Running the question's action carries it
        // out, and the toast must then use the same name as the question.
        store.confirmation()->action();
        ASSERT_TRUE(store.toast());
        EXPECT_EQ(store.toast()->text.toStdString(), std::string("Undid \u201C") + c.name + "\u201D");
    }
    // Each record was added by its change, so undoing the change takes it out of the books again,
    // and the three lists end up empty.
    EXPECT_TRUE(store.workspace().reconciliations.empty());
    EXPECT_TRUE(store.workspace().taxFilings.empty());
    EXPECT_TRUE(store.workspace().budgets.empty());
}

// A changed field's number reads in its own kind from the text it was stored with, not through a
// double rounded to the reporting currency's decimals: a whole number whole, a rate or a
// quantity with every decimal it has, an amount as money in the record's currency (else the
// books').
TEST(ChangePanelTest, EachNumberReadsInItsOwnKindFromItsStoredText) {
    Format::setReportingCurrency(CurrencyCode::usd());
    struct Case {
        const char* field;
        const char* before;
        const char* after;
        const char* currency;
        QString shownBefore;
        QString shownAfter;
        bool amount;
    };
    // The long number is beyond what a double holds exactly (about 9 * 10^15), so
    // 123456789012345678 and the next number up would read alike if they passed through one. A
    // rate stays a plain number even when its record has a currency, and the amount without a
    // currency falls back to the dollars set above.
    const Case cases[] = {
        {"paymentTermsDays", "30", "14", nullptr, QStringLiteral("30"), QStringLiteral("14"), false},
        {"rate", "7.5", "8.125", nullptr, QStringLiteral("7.5"), QStringLiteral("8.125"), false},
        {"rate", "1.0876543", "1.1", "EUR", QStringLiteral("1.0876543"), QStringLiteral("1.1"), false},
        {"quantity", "12.3456", "3", nullptr, QStringLiteral("12.3456"), QStringLiteral("3"), false},
        {"nextNumber", "123456789012345678", "123456789012345679", nullptr,
         QStringLiteral("123,456,789,012,345,678"), QStringLiteral("123,456,789,012,345,679"), false},
        {"monthly", "300", "450.5", "EUR", FigureText::money(test::dec("300"), CurrencyCode::eur()),
         FigureText::money(test::dec("450.5"), CurrencyCode::eur()), true},
        {"amount", "19.99", "-5", nullptr, FigureText::money(test::dec("19.99"), CurrencyCode::usd()),
         FigureText::money(test::dec("-5"), CurrencyCode::usd()), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field + std::string(" ") + c.after);
        // Puts the number into the JSON without quotes, digit for digit, for example
        // {"rate":7.5,"name":"Acme"}. The name and the currency are the same on both sides, so the
        // card must have exactly one row.
        const auto image = [&](const char* number) {
            std::string text = std::string("{\"") + c.field + "\":" + number;
            if (c.currency) text += std::string(",\"currency\":\"") + c.currency + "\"";
            return text + ",\"name\":\"Acme\"}";
        };
        Workspace small;
        small.contacts.append(test::contact(3, "Acme"));
        small.history.append(ChangeSet::make(test::id(1), 100, ChangeAuthor::user(),
                                             ChangeSummary{A::changed, "Acme", 1, "contacts"},
                                             {change("contacts", test::idText(3), image(c.before), image(c.after))}));
        const Books books(small);
        const ChangeSet& stored = books.set(test::id(1));
        const RecordCardView card = cardOver(*books.store, stored.changes[0], stored, false);
        ASSERT_EQ(card.diffs.size(), 1U);
        EXPECT_EQ(card.diffs[0].before.toStdString(), c.shownBefore.toStdString());
        EXPECT_EQ(card.diffs[0].after.toStdString(), c.shownAfter.toStdString());
        EXPECT_EQ(card.diffs[0].isAmount, c.amount);
    }
}

TEST(ChangePanelTest, CardsAreTitledByTheRecordTheirListHoldsNow) {
    Workspace small;
    small.entries.append(test::entry(1, "JE-0001", "Lunch", EntryStatus::posted));
    const Account travel = test::account(4, "6100", "Travel");
    small.accounts.append(travel);
    small.contacts.append(test::contact(5, "Acme"));
    // The label is empty and the images are "{}", so neither can supply a name. A title that names
    // the record must have come from the books as they are now.
    ChangeSet set = ChangeSet::make(test::id(1), 100, ChangeAuthor::user(), ChangeSummary{A::changed, "", 4, "records"},
                                    {change("entries", test::idText(1), "{}", "{}"),
                                     change("accounts", test::idText(4), "{}", "{}"),
                                     change("entries", test::idText(4), "{}", "{}"), // an account's id, not an entry's
                                     change("contacts", test::idText(5), "{}", "{}")});
    small.history.append(set);
    const Books books(small);
    const ChangeSet& stored = books.set(test::id(1));
    // The lookup goes by collection and id together. The third change asks the entries for an id
    // that belongs to the account, and must not borrow the account's name.
    const auto title = [&](std::size_t i) { return cardOver(*books.store, stored.changes[i], stored, false).title; };
    EXPECT_EQ(title(0), QStringLiteral("JE-0001 · Lunch"));
    EXPECT_EQ(title(1), QString::fromStdString(travel.displayName()));
    EXPECT_NE(title(2), QString::fromStdString(travel.displayName()));
    EXPECT_EQ(title(3), QStringLiteral("Acme"));
}

// An entry's card names it as the change's title does: its number and memo as one text, which a
// right-to-left line holds as the title's sentence holds it (a Latin memo reads on from the
// number, an Arabic one from the right), never two isolated parts in swapped places.
TEST(ChangePanelTest, AnEntrysCardNamesItInTheOrderOfItsTitle) {
    // The right-to-left mark is invisible but is part of the text compared. In Arabic the card's
    // title starts with it, also when the memo is Latin or empty, and that sets the direction of
    // the whole line.
    const QString rlm = QChar(0x200F);
    const struct {
        AppLanguage language;
        const char* memo;
        QString card;
    } cases[] = {
        {AppLanguage::en, "Stripe payout", QStringLiteral("JE-0118 · Stripe payout")},
        {AppLanguage::de, "Stripe payout", QStringLiteral("JE-0118 · Stripe payout")},
        {AppLanguage::ar, "Stripe payout", rlm + QStringLiteral("JE-0118 · Stripe payout")},
        {AppLanguage::ar, "دفعة سترايب", rlm + QString::fromUtf8("JE-0118 · دفعة سترايب")},
        {AppLanguage::ar, "", rlm + QStringLiteral("JE-0118")},
    };
    for (const auto& c : cases) {
        const test::ScopedLanguage inLanguage(c.language);
        Workspace small;
        small.entries.append(test::entry(1, "JE-0118", c.memo, EntryStatus::void_));
        // Without a memo the label is the number alone, with no separator left hanging after it.
        const std::string label = *c.memo ? std::string("JE-0118 · ") + c.memo : std::string("JE-0118");
        small.history.append(ChangeSet::make(test::id(1), 100, ChangeAuthor::user(),
                                             ChangeSummary{A::voided, label, 1, "entries"},
                                             {change("entries", test::idText(1), "{}", "{}")}));
        const Books books(small);
        const ChangeSet& stored = books.set(test::id(1));
        const RecordCardView card = cardOver(*books.store, stored.changes[0], stored, true);
        EXPECT_EQ(card.title, c.card) << c.memo;
        // The title holds the same text, with nothing around it that would set it apart but the
        // isolates that keep its parts in their order.
        QString title = ChangeTexts::changeTitle(books.store->workspace(), stored);
        // Takes out the invisible isolate characters, which may stand between the number and the
        // memo and would keep the plain label from being found.
        title.remove(QRegularExpression(QStringLiteral("[\u2066-\u2069]")));
        EXPECT_TRUE(title.contains(QString::fromStdString(label))) << c.memo;
    }
}

TEST(ChangePanelTest, RemovedRecordsAndStatusChangesOfDocuments) {
    Workspace small;
    // Three states of one invoice: a draft, the same issued, and the issued one with a memo. Each
    // pair of neighbours differs in one field, so each card should show a single row.
    BusinessDocument draft = test::document(7, "INV-0007", DocumentStatus::draft);
    BusinessDocument issued = draft;
    issued.status = DocumentStatus::issued;
    BusinessDocument memo = issued;
    memo.memo = "Thanks";
    small.documents.append(issued);
    ChangeSet set = ChangeSet::make(test::id(1), 100, ChangeAuthor::user(), ChangeSummary{A::changed, "", 3, "records"},
                                    {change("documents", test::idText(7), *recordImage(draft), *recordImage(issued)),
                                     change("documents", test::idText(7), *recordImage(issued), *recordImage(memo)),
                                     change("reportNotes", test::idText(9), "{}", std::nullopt)});
    small.history.append(set);
    const Books books(small);
    const ChangeSet& stored = books.set(test::id(1));
    const RecordCardView status = cardOver(*books.store, stored.changes[0], stored, false);
    EXPECT_EQ(status.title, QStringLiteral("INV-0007"));
    EXPECT_EQ(status.diffs, (std::vector<DiffRow>{{QStringLiteral("Status"), QStringLiteral("Draft"), QStringLiteral("Issued"), false}}));
    const RecordCardView memoOnly = cardOver(*books.store, stored.changes[1], stored, false);
    ASSERT_EQ(memoOnly.diffs.size(), 1U); // no document row differs: the fields box
    EXPECT_EQ(memoOnly.diffs[0].label, QStringLiteral("Description"));
    // A removed record is no longer in the books and its image is empty, so the card can name just
    // its kind, and there is nothing to open.
    const RecordCardView removed = cardOver(*books.store, stored.changes[2], stored, false);
    EXPECT_EQ(removed.word, QStringLiteral("Removed"));
    EXPECT_EQ(removed.wordRole, ColorRole::negative);
    EXPECT_EQ(removed.title, QStringLiteral("Report notes"));
    EXPECT_FALSE(removed.canOpen);
}

TEST(ChangePanelTest, ARecordOpensWhereItLives) {
    Workspace small;
    small.entries.append(test::entry(1, "JE-0001", "Lunch", EntryStatus::posted));
    BusinessDocument bill = test::document(2, "BILL-0001", DocumentStatus::issued);
    bill.kind = DocumentKind::bill;
    small.documents.append(bill);
    Books books(small);
    AppStore& store = *books.store;
    EXPECT_TRUE(RecordOpening::canOpen(store.workspace(), change("entries", test::idText(1), {}, "{}")));
    EXPECT_FALSE(RecordOpening::canOpen(store.workspace(), change("entries", test::idText(5), {}, "{}"))); // gone
    // An id that cannot be read as a UUID means the record cannot be opened. It is not an error.
    EXPECT_FALSE(RecordOpening::canOpen(store.workspace(), change("documents", "not-a-uuid", {}, "{}")));
    // The books hold no budget with this id, yet it can be opened: a budget leads to the planner's
    // Budgets tab and not to a record of its own. Entries and documents, by contrast, have to
    // exist.
    EXPECT_TRUE(RecordOpening::canOpen(store.workspace(), change("budgets", test::idText(5), {}, "{}")));
    EXPECT_TRUE(RecordOpening::canOpen(store.workspace(), change("settings", "closedThrough", {}, "{}")));
    EXPECT_FALSE(RecordOpening::canOpen(store.workspace(), change("reportNotes", test::idText(5), {}, "{}")));

    // Invoices and bills share one collection, so the screen follows from the kind of the document
    // found in the books. The document is also handed over as the one to focus.
    RecordActions::open(store, change("documents", test::idText(2), {}, "{}"));
    EXPECT_EQ(store.screen(), Screen::bills);
    EXPECT_EQ(store.state<DocumentsState>().focusDocumentID, test::id(2));
    // No document has this id, so there is no kind to go by, and the invoices screen is where it
    // ends up.
    RecordActions::open(store, change("documents", test::idText(8), {}, "{}"));
    EXPECT_EQ(store.screen(), Screen::invoices);
    RecordActions::open(store, change("entries", test::idText(1), {}, "{}"));
    EXPECT_EQ(store.screen(), Screen::transactions);
    EXPECT_EQ(store.selectedEntryID(), test::id(1));
    RecordActions::open(store, change("budgets", test::idText(5), {}, "{}"));
    EXPECT_EQ(store.screen(), Screen::planner);
    EXPECT_EQ(store.state<PlannerState>().plannerTab, std::optional<std::string>("Budgets"));
    // The setting's id chooses the section. A rate stored under a date goes to the same section as
    // the rates as a whole.
    const struct {
        const char* id;
        SettingsSection section;
    } settings[] = {{"rates", SettingsSection::currencies},
                    {"rates.2026-12-31", SettingsSection::currencies},
                    {"closedThrough", SettingsSection::fiscal},
                    {"numbering", SettingsSection::numbering},
                    {"profile", SettingsSection::business}};
    for (const auto& row : settings) {
        RecordActions::open(store, change("settings", row.id, {}, "{}"));
        EXPECT_EQ(store.screen(), Screen::settings) << row.id;
        EXPECT_EQ(store.state<SettingsState>().settingsSection, row.section) << row.id;
    }
    // The exception among the settings: this one lives on the investments screen, so opening it
    // leaves the settings screen.
    RecordActions::open(store, change("settings", "investmentSettings", {}, "{}"));
    EXPECT_EQ(store.screen(), Screen::investments);
}

// An entry an agent dated before the books start, or the opening balances themselves, is never
// listed on the transactions screen: opening its change shows it in the general ledger on its
// month, all accounts, with the entry brought into view; an entry after the start opens on the
// transactions screen as before.
TEST(ChangePanelTest, AnEntryDatedBeforeTheBooksStartOpensInTheGeneralLedger) {
    Workspace small;
    // The boundary of the test. An entry dated on this day or earlier opens in the ledger, and one
    // dated the day after, 1 April, opens on the transactions screen.
    small.profile.openingDate = test::day("2024-03-31");
    small.entries.append(test::entry(1, "JE-0001", "Old card charge", EntryStatus::posted)); // 5 March
    JournalEntry opening = test::entry(2, "JE-0002", "Opening balances", EntryStatus::posted);
    opening.date = test::day("2024-03-31");
    small.entries.append(opening);
    JournalEntry april = test::entry(3, "JE-0003", "Lunch", EntryStatus::posted);
    april.date = test::day("2024-04-01");
    small.entries.append(april);
    Books books(small);
    AppStore& store = *books.store;
    for (const auto& [n, month] : {std::pair{1U, "2024-03-01"}, std::pair{2U, "2024-03-01"}}) {
        SCOPED_TRACE(n);
        // Moves away first, so that the ledger left open by the pass before cannot pass for the
        // result of this one.
        store.setScreen(Screen::overview);
        RecordActions::open(store, change("entries", test::idText(n), {}, "{}"));
        EXPECT_EQ(store.screen(), Screen::generalLedger);
        const LedgerState& ledger = store.state<LedgerState>();
        // The ledger is asked for a month by its first day, so the entry of 5 March and the one of
        // 31 March both give 1 March. No account is set below, which stands for all accounts.
        EXPECT_EQ(ledger.ledgerMonth, test::day(month));
        EXPECT_EQ(ledger.ledgerFocusEntryID, test::id(n));
        EXPECT_EQ(ledger.ledgerAccountID, std::nullopt);
    }
    RecordActions::open(store, change("entries", test::idText(3), {}, "{}"));
    EXPECT_EQ(store.screen(), Screen::transactions);
    EXPECT_EQ(store.selectedEntryID(), test::id(3));
}

TEST(ChangePanelTest, UndoingOneRecordAsksFirstAndLeavesTheRestOfTheChange) {
    Books books(fixture().w);
    AppStore& store = *books.store;
    // A copy and not a reference, because the undo below changes the history while this set and
    // its first change are still needed.
    const ChangeSet group3 = books.set(fixture().ids.at("import"));
    const RecordChange first = group3.changes.front();
    RecordActions::confirmUndoRecord(store, first, group3);
    ASSERT_TRUE(store.confirmation());
    EXPECT_TRUE(store.confirmation()->title.startsWith(QString::fromUtf8("Undo \u201C"))) << store.confirmation()->title.toStdString();
    EXPECT_EQ(store.confirmation()->button, QStringLiteral("Undo this one"));
    EXPECT_TRUE(store.confirmation()->destructive);
    const std::size_t before = store.workspace().history.size();
    store.confirmation()->action();
    // Undoing one record is itself recorded as one new change, so the history grows by one and
    // nothing is taken from it.
    EXPECT_EQ(store.workspace().history.size(), before + 1);
    const ChangeSet& after = books.set(group3.id);
    // The set as a whole still counts as in effect. What was undone is kept beside it as a list of
    // record ids, here just the first, and the other twenty-nine can still be undone.
    EXPECT_FALSE(after.isUndone());
    ASSERT_TRUE(after.undoneRecords);
    EXPECT_EQ(*after.undoneRecords, std::vector<std::string>{first.id});
    const RecordCardView card = cardOver(store, after.changes.front(), after, false);
    EXPECT_TRUE(card.undone);
    EXPECT_EQ(card.control, RecordCardView::Control::undoneWord);

    // The id is not in the books and the image has no fields, so no name can be found. The
    // question then falls back to "this record" and does not show an id or empty quotes.
    RecordActions::confirmUndoRecord(store, change("entries", "not-in-books", {}, "{}"), after);
    EXPECT_EQ(store.confirmation()->title, QString::fromUtf8("Undo \u201Cthis record\u201D?"));
}

TEST(ChangePanelTest, MarkingReviewedRecordsNoChange) {
    Books books(fixture().w);
    AppStore& store = *books.store;
    const std::size_t before = store.workspace().history.size();
    const Uuid contact = fixture().ids.at("contact");
    store.markReviewed({contact});
    // Reviewing is a mark on the stored set and not an edit of the books, so it adds no change
    // that could itself be undone. The same contact change counts as one to review in the first
    // test, and as none here afterwards.
    EXPECT_EQ(store.workspace().history.size(), before);
    EXPECT_TRUE(books.set(contact).reviewed);
    EXPECT_TRUE(panelOf(books, "contact").toReview.empty());
}

} // namespace
} // namespace kelvo

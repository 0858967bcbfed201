// What the activity log says of every kind of change to every kind of record: each record kind of
// the books added, changed, voided, removed and brought back (an undo, an unvoiding), as the store
// records it; the row's title and detail and the record's card say only what is so.

#include <QRegularExpression>

#include <gtest/gtest.h>


#include "app/store/AppStoreCore.h"
#include "app/store/ChangeTexts.h"
#include "app/views/activity/model/ChangePanelModel.h"
#include "core/books/WorkspaceCore.h"
#include "core/history/HistoryDiff.h"
#include "core/history/RecordImage.h"
#include "core/history/TrackedCollection.h"
#include "core/documents/DocumentPayments.h"
#include "core/json/JSONValue.h"
#include "core/preferences/Preferences.h"
#include "support/SampleBooks.h"
#include "support/TempFolder.h"
#include "support/Values.h"

namespace kelvo {
namespace {

// `image` with its top-level member `key` set to `value`.
std::string withMember(const std::string& image, std::string_view key, const JSONValue& value) {
    JSONValue::Object members = *JSONValue::parse(image).object();
    members[key] = value;
    return JSONValue(std::move(members)).text();
}

// `image` with the first text among those a person edits changed; none when it has none.
std::optional<std::string> edited(const std::string& image) {
    const JSONValue read = JSONValue::parse(image);
    for (const char* key : {"memo", "name", "note", "title", "description", "label", "text", "pattern"})
        if (const JSONValue* member = read[key]; member && member->stringView())
            return withMember(image, key, JSONValue(std::string(*member->stringView()) + " (edited)"));
    return std::nullopt;
}

std::optional<EntryStatus> entryStatus(const std::optional<std::string>& image) {
    const std::optional<JournalEntry> entry = readRecordSide<JournalEntry>(image);
    return entry ? std::optional(entry->status) : std::nullopt;
}

std::optional<DocumentStatus> documentStatus(const std::optional<std::string>& image) {
    const std::optional<BusinessDocument> document = readRecordSide<BusinessDocument>(image);
    return document ? std::optional(document->status) : std::nullopt;
}

// What a change did to its record, from its images: the words a text may use of it.
struct Done {
    bool added = false;
    bool removed = false;
    bool voided = false;
    bool unvoided = false;
    bool posted = false;
};

Done doneBy(const RecordChange& change) {
    Done done;
    done.added = !change.before;
    done.removed = !change.after;
    const auto was = entryStatus(change.before);
    const auto now = entryStatus(change.after);
    const auto docWas = documentStatus(change.before);
    const auto docNow = documentStatus(change.after);
    if (change.collection == "entries" && was && now) {
        done.voided = *was != EntryStatus::void_ && *now == EntryStatus::void_;
        done.unvoided = *was == EntryStatus::void_ && *now == EntryStatus::posted;
        done.posted = *was == EntryStatus::draft && *now == EntryStatus::posted;
    }
    if (change.collection == "documents" && docWas && docNow)
        done.voided = *docWas != DocumentStatus::voided && *docNow == DocumentStatus::voided;
    return done;
}

// Each text the log shows of the newest change of `store`'s books, checked against what the
// change did: the row's title, the cards' words and rows, and the lines an entry now posts.
void expectOnlyWhatIsSo(const AppStore& store) {
    const ChangeSet& set = store.workspace().history.back();
    Done any;
    for (const RecordChange& change : set.changes) {
        const Done done = doneBy(change);
        any.added |= done.added;
        any.removed |= done.removed;
        any.voided |= done.voided;
        any.unvoided |= done.unvoided;
        any.posted |= done.posted;
    }
    const QString title = ChangeTexts::changeTitle(store.workspace(), set);
    SCOPED_TRACE("row: " + title.toStdString() + " · " + ChangeTexts::changeDetails(store.workspace(), set).toStdString());
    const auto says = [&title](const char* word) { return title.startsWith(QString::fromUtf8(word)); };
    if (says("Voided")) EXPECT_TRUE(any.voided) << "the row says voided";
    if (says("Removed")) EXPECT_TRUE(any.removed) << "the row says removed";
    if (says("Restored ")) EXPECT_TRUE(any.unvoided) << "the row says restored";
    if (says("Added")) EXPECT_TRUE(any.added) << "the row says added";
    if (any.removed && !any.added && set.changes.size() == 1) EXPECT_TRUE(says("Removed")) << "a removal not named so";
    if (any.voided && set.changes.size() == 1) EXPECT_TRUE(says("Voided")) << "a void not named so";

    const ChangePanelView panel = ChangePanelModel::panel(store.books(), store.accountIndex(), {&set}, true);
    ASSERT_EQ(panel.cards.size(), set.changes.size());
    for (const RecordCardView& card : panel.cards) {
        const RecordChange& change = *card.change;
        const Done done = doneBy(change);
        SCOPED_TRACE("card: " + card.title.toStdString() + " · " + card.word.value_or(QString()).toStdString());
        if (card.showsLines) {
            EXPECT_EQ(entryStatus(change.after), EntryStatus::posted) << "“Now posts” of an entry that posts nothing";
            EXPECT_FALSE(card.lines.empty());
        }
        if (change.collection == "entries" && entryStatus(change.after) == EntryStatus::posted && change.before &&
            !done.posted)
            EXPECT_TRUE(card.showsLines) << "an entry that posts, without its lines";
        const QString word = card.word.value_or(QString());
        if (word == QStringLiteral("Voided")) EXPECT_TRUE(done.voided);
        if (word == QStringLiteral("Restored")) EXPECT_TRUE(done.unvoided);
        if (word == QStringLiteral("Removed")) EXPECT_TRUE(done.removed);
        if (word == QStringLiteral("Added") || word == QStringLiteral("Recorded")) EXPECT_TRUE(done.added || done.posted);
        if (done.removed) EXPECT_EQ(word, QStringLiteral("Removed"));
        if (done.added) EXPECT_TRUE(word == QStringLiteral("Added") || word == QStringLiteral("Recorded"));
        for (const DiffRow& diff : card.diffs)
            EXPECT_NE(diff.before, diff.after) << diff.label.toStdString() << " shows no change";
    }
}

// The store over `books`; each edit of one record is a change of its own (never folded into the
// one before, as a step the user confirmed is not).
struct Walk {
    test::TempFolder folder;
    Preferences preferences{folder / "preferences.json"};
    std::unique_ptr<AppStore> store;
    explicit Walk(Workspace books) {
        AppStoreOptions options;
        options.preferences = &preferences;
        store = std::make_unique<AppStore>(std::move(books), std::nullopt, options);
    }
    // Runs `body` as one change and checks what the log says of it; false when it changed nothing.
    bool step(const std::string& what, const AppStore::Body& body) {
        SCOPED_TRACE(what);
        const Uuid last = store->workspace().history.empty() ? Uuid() : store->workspace().history.back().id;
        ChangeRecording alone;
        alone.alone = true;
        try {
            store->update(body, alone);
        } catch (const std::exception& refused) {
            ADD_FAILURE() << "refused: " << refused.what();
            return false;
        }
        if (store->workspace().history.empty() || store->workspace().history.back().id == last) return false;
        expectOnlyWhatIsSo(*store);
        return true;
    }
    bool undoLast(const std::string& what) {
        SCOPED_TRACE(what);
        if (!store->undoChange(store->workspace().history.back().id, true)) return false;
        expectOnlyWhatIsSo(*store);
        return true;
    }
};

// Every kind of record the history keeps (the first of each in the sample books, whose period is
// opened), changed, voided and unvoided where it has a status, an entry left a draft and posted
// again, removed, its removal undone, removed again and added anew; and the single values of the
// books changed.
TEST(ChangeWalkTest, EveryKindOfChangeToEveryKindOfRecordIsToldAsItIs) {
    Workspace sample = test::demoSample();
    sample.closedThrough.reset();
    const std::vector<RecordChange> all = changes(Workspace(), sample);
    std::size_t walked = 0;
    for (const TrackedCollection& collection : tracked()) {
        if (!collection.key.empty()) continue;
        const auto first = std::find_if(all.begin(), all.end(), [&](const RecordChange& c) { return c.collection == collection.name; });
        if (first == all.end()) continue; // no such record in the sample (attachments)
        SCOPED_TRACE(collection.name);
        ++walked;
        Walk walk(sample);
        const std::string id = first->id;
        const std::string image = *collection.current(sample, id);
        const auto put = [&](const std::optional<std::string>& to) {
            return [&collection, id, to](Workspace& books) { collection.apply(books, id, to); };
        };
        const std::string changed = edited(image).value_or(image);
        if (changed != image) EXPECT_TRUE(walk.step("changed", put(changed)));
        const JSONValue read = JSONValue::parse(image);
        if (const JSONValue* status = read["status"]) {
            const JSONValue was(std::string(status->stringView().value_or("")));
            EXPECT_TRUE(walk.step("voided", put(withMember(changed, "status", JSONValue("void")))));
            EXPECT_TRUE(walk.step("unvoided", put(withMember(changed, "status", was))));
            if (collection.name == "entries") {
                const std::string draft = withMember(changed, "status", JSONValue("draft"));
                EXPECT_TRUE(walk.step("left a draft", put(draft)));
                EXPECT_TRUE(walk.step("a draft changed", put(withMember(draft, "memo", JSONValue("Draft")))));
                EXPECT_TRUE(walk.step("voided as a draft", put(withMember(draft, "status", JSONValue("void")))));
                EXPECT_TRUE(walk.step("posted", put(withMember(draft, "status", JSONValue("posted")))));
            }
        }
        EXPECT_TRUE(walk.step("removed", put(std::nullopt)));
        EXPECT_TRUE(walk.undoLast("its removal undone"));
        EXPECT_TRUE(walk.step("removed again", put(std::nullopt)));
        EXPECT_TRUE(walk.step("added", put(changed)));
    }
    EXPECT_GE(walked, 17U);
    // The single values (the business's details, the numbering, the rates...) changed.
    for (const TrackedCollection& value : tracked()) {
        if (value.key.empty() || value.inParts) continue;
        const std::optional<std::string> image = value.current(sample, value.key);
        const std::optional<std::string> changed = image ? edited(*image) : std::nullopt;
        if (!changed) continue;
        SCOPED_TRACE(value.key);
        Walk walk(sample);
        EXPECT_TRUE(walk.step("changed", [&value, &changed](Workspace& books) { value.apply(books, value.key, changed); }));
    }
}

// A payment taken off an invoice voids the entry that recorded it: its card says so and shows
// no lines, as the voided entry posts nothing; undone, the entry posts again.
TEST(ChangeWalkTest, APaymentTakenOffVoidsItsEntryWhichPostsNothing) {
    Workspace sample = test::demoSample();
    sample.closedThrough.reset();
    Walk walk(sample);
    const auto invoice = std::find_if(sample.documents.begin(), sample.documents.end(), [](const BusinessDocument& d) {
        return d.kind == DocumentKind::invoice && d.status == DocumentStatus::issued && d.currency == CurrencyCode::usd() && d.payments.empty() &&
               !d.isCreditNote();
    });
    ASSERT_NE(invoice, sample.documents.end());
    const auto bank = std::find_if(sample.accounts.begin(), sample.accounts.end(), [](const Account& a) { return a.isBank && a.code == "1010"; });
    ASSERT_NE(bank, sample.accounts.end());
    const Uuid documentID = invoice->id;
    Uuid paymentID;
    ASSERT_TRUE(walk.step("paid", [&](Workspace& books) {
        paymentID = recordPayment(books, documentID, invoice->issueDate, test::dec("100"), test::dec("1"), bank->id).id;
    }));
    ASSERT_TRUE(walk.step("payment removed", [&](Workspace& books) { removePayment(books, paymentID, documentID); }));
    const ChangeSet& removal = walk.store->workspace().history.back();
    const ChangePanelView panel = ChangePanelModel::panel(walk.store->books(), walk.store->accountIndex(), {&removal}, true);
    const auto entryCard = std::find_if(panel.cards.begin(), panel.cards.end(),
                                        [](const RecordCardView& card) { return card.change->collection == "entries"; });
    ASSERT_NE(entryCard, panel.cards.end());
    EXPECT_EQ(entryCard->word, QStringLiteral("Voided"));
    EXPECT_FALSE(entryCard->showsLines);
    EXPECT_TRUE(walk.undoLast("the removal undone"));
}

} // namespace
} // namespace kelvo

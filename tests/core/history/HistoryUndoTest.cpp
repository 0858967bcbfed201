#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/base/IdIndex.h"
#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/history/AgentReview.h"
#include "core/history/HistoryRecording.h"
#include "core/history/HistoryUndo.h"
#include "core/history/RecordImage.h"
#include "core/history/RecordPlace.h"
#include "core/history/UndoStates.h"
#include "core/ledger/JournalIndex.h"
#include "core/records/BusinessDocument.h"
#include "core/records/ControlAccounts.h"
#include "core/records/Contact.h"
#include "core/records/Reconciliation.h"
#include "core/records/StatementMapping.h"
#include "core/records/TradeMapping.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using test::dec;
constexpr double kStart = 800'000'000; // seconds since 2001; far from the retention edge

/// Books with two contacts and one posted entry, and helpers that edit them the way the app
/// does: copy, change, record.
class HistoryUndoTest : public ::testing::Test {
public:
    void SetUp() override {
        books = emptyBooks("Books", CurrencyCode::usd());
        alice = addContact("Alice");
        bob = addContact("Bob");
        entry = makeEntry("JE-1", LocalDate(2024, 3, 5));
        books.entries.append(entry);
    }

    Uuid addContact(const char* name) {
        Contact contact;
        contact.id = Uuid::random();
        contact.name = name;
        books.contacts.append(contact);
        return contact.id;
    }

    JournalEntry makeEntry(const char* number, LocalDate date) const {
        JournalEntry made;
        made.id = Uuid::random();
        made.number = number;
        made.date = date;
        made.memo = "Rent";
        made.status = EntryStatus::posted;
        for (int side = 0; side < 2; ++side) {
            JournalLine line;
            line.id = Uuid::random();
            line.accountID = books.accounts[static_cast<std::size_t>(side)].id;
            (side == 0 ? line.debit : line.credit) = dec("100");
            line.currency = CurrencyCode::usd();
            line.rate = dec("1");
            made.lines.push_back(line);
        }
        return made;
    }

    /// Runs `edit` on the books and records it as one set by `author`; time moves on 60 s per
    /// edit so that nothing folds.
    template <typename Edit>
    ChangeSet edit(Edit change, const ChangeAuthor& author = ChangeAuthor::user()) {
        const Workspace before = books;
        change(books);
        now += 60;
        auto set = recordChange(books, before, author, now);
        EXPECT_TRUE(set);
        return *set;
    }

    static void rename(Workspace& b, const Uuid& id, const char* name) {
        for (std::size_t i = 0; i < b.contacts.size(); ++i) {
            if (b.contacts[i].id != id) continue;
            Contact changed = b.contacts[i];
            changed.name = name;
            b.contacts.replace(i, changed);
        }
    }

    static void removeContact(Workspace& b, const Uuid& id) {
        b.contacts.eraseIf([&](const Contact& c) { return c.id == id; });
    }

    [[nodiscard]] const Contact* contact(const Uuid& id) const {
        for (const Contact& c : books.contacts) {
            if (c.id == id) return &c;
        }
        return nullptr;
    }

    [[nodiscard]] ChangeSet setWithID(const Uuid& id) const {
        for (const ChangeSet& set : books.history) {
            if (set.id == id) return set;
        }
        ADD_FAILURE() << "no set " << id.toString();
        return {};
    }

    ChangeSet undoNow(const Uuid& id, bool force = false) {
        now += 60;
        return undo(books, id, ChangeAuthor::user(), force, now);
    }

    ChangeSet undoRecordNow(const Uuid& record, const Uuid& set) {
        now += 60;
        return undoRecord(books, record.toString(), set, ChangeAuthor::user(), now);
    }

    /// Finishes a reconciliation that ticked the first line of `entry`.
    void reconcileFirstLine() {
        Reconciliation reconciliation;
        reconciliation.id = Uuid::random();
        reconciliation.accountID = entry.lines[0].accountID;
        reconciliation.currency = CurrencyCode::usd();
        reconciliation.statementDate = LocalDate(2024, 3, 31);
        reconciliation.clearedLineIDs.insert(entry.lines[0].id);
        reconciliation.completedOn = LocalDate(2024, 4, 2);
        books.reconciliations.append(reconciliation);
    }

    Workspace books;
    Uuid alice;
    Uuid bob;
    JournalEntry entry;
    double now = kStart;
};

TEST_F(HistoryUndoTest, UndoesWholeSetAsNewReviewedSet) {
    const ChangeSet agentSet = edit(
        [&](Workspace& b) {
            rename(b, alice, "Alice Ltd");
            removeContact(b, bob);
        },
        ChangeAuthor::agent("Helper", "mcp"));
    ASSERT_EQ(awaitingReview(books).size(), 1u);

    const ChangeSet made = undoNow(agentSet.id);

    EXPECT_EQ(contact(alice)->name, "Alice");
    ASSERT_NE(contact(bob), nullptr);
    EXPECT_EQ(books.contacts.back().id, bob) << "a record put back after removal comes last";
    EXPECT_EQ(books.history.back(), made);
    EXPECT_EQ(made.summary.action, ChangeSummary::Action::undid);
    EXPECT_EQ(made.summary.target, "changed 2 contacts");
    EXPECT_EQ(made.undoes, agentSet.id);
    EXPECT_TRUE(made.reviewed);
    const ChangeSet undone = setWithID(agentSet.id);
    EXPECT_EQ(undone.undoneBy, made.id);
    EXPECT_TRUE(undone.reviewed);
    EXPECT_TRUE(awaitingReview(books).empty());
}

TEST_F(HistoryUndoTest, UndoesManyRecordsOfOneList) {
    const ChangeSet set = edit([&](Workspace& b) {
        for (const char* name : {"C1", "C2", "C3"}) {
            Contact added;
            added.id = Uuid::random();
            added.name = name;
            b.contacts.append(added);
        }
        removeContact(b, alice);
        rename(b, bob, "Bob Ltd");
    });
    undoNow(set.id);
    ASSERT_EQ(books.contacts.size(), 2u);
    EXPECT_EQ(books.contacts[0].name, "Bob");
    EXPECT_EQ(books.contacts[1].id, alice) << "put back after its removal, so last";
    EXPECT_EQ(books.contacts[1].name, "Alice");
}

// The places a set's removals had, kept by the caller that recorded it, put the records back
// where they stood: the lists equal those before the set, with the set's other changes and
// with records of two lists removed, the first of a list, the last, and neighbours.
TEST_F(HistoryUndoTest, RemovedRecordsGoBackToThePlacesKeptForThem) {
    for (const char* name : {"Carol", "Dave", "Erin"}) addContact(name);
    books.entries.append(makeEntry("JE-2", LocalDate(2024, 3, 6)));
    books.entries.append(makeEntry("JE-3", LocalDate(2024, 3, 7)));
    const Workspace original = books;
    const struct {
        const char* name;
        std::vector<std::size_t> contacts; // positions removed
        std::vector<std::size_t> entries;
    } cases[] = {
        {"the second contact", {1}, {}},
        {"the first contact", {0}, {}},
        {"two neighbours and an entry", {1, 2}, {1}},
        {"the first and the last of both lists", {0, 4}, {0, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        books = original;
        const Workspace before = books;
        const ChangeSet set = edit([&](Workspace& b) {
            for (auto at = c.contacts.rbegin(); at != c.contacts.rend(); ++at) b.contacts.erase(*at);
            for (auto at = c.entries.rbegin(); at != c.entries.rend(); ++at) b.entries.erase(*at);
            rename(b, original.contacts[3].id, "Dave Ltd");
        });
        const std::vector<RecordPlace> places = removedPlaces(before, set);
        EXPECT_EQ(places.size(), c.contacts.size() + c.entries.size());
        now += 60;
        undo(books, set.id, ChangeAuthor::user(), false, now, places);
        EXPECT_TRUE(books.contacts == original.contacts);
        EXPECT_TRUE(books.entries == original.entries);
        // A place beyond the list's end (the list shrank meanwhile) puts the record last.
        books = original;
        const ChangeSet second = edit([&](Workspace& b) { b.contacts.erase(4); });
        const std::vector<RecordPlace> far{{"contacts", original.contacts[4].id.toString(), 9}};
        now += 60;
        undo(books, second.id, ChangeAuthor::user(), false, now, far);
        EXPECT_TRUE(books.contacts == original.contacts);
    }
}

// Many removals spread over a long list (more than a chunk of it, and more look-ups than a scan
// takes), each put back at its place in one undo: the list is the one before the set.
TEST_F(HistoryUndoTest, ManyRemovedRecordsGoBackToTheirPlaces) {
    for (int i = 0; i < 300; ++i) addContact(("Contact " + std::to_string(i)).c_str());
    const Workspace before = books;
    const ChangeSet set = edit([&](Workspace& b) {
        std::size_t at = 0;
        b.contacts.eraseIf([&](const Contact&) {
            const std::size_t here = at++;
            return here == 0 || here % 7 == 3 || here + 1 == before.contacts.size();
        });
    });
    const std::vector<RecordPlace> places = removedPlaces(before, set);
    EXPECT_GT(places.size(), 40u);
    now += 60;
    undo(books, set.id, ChangeAuthor::user(), false, now, places);
    EXPECT_TRUE(books.contacts == before.contacts);
}

// One record taken back alone goes to its place too.
TEST_F(HistoryUndoTest, ARecordUndoneAloneGoesBackToItsPlace) {
    addContact("Carol");
    const Workspace before = books;
    const ChangeSet set = edit([&](Workspace& b) {
        removeContact(b, alice);
        removeContact(b, bob);
    });
    now += 60;
    undoRecord(books, alice.toString(), set.id, ChangeAuthor::user(), now, removedPlaces(before, set));
    ASSERT_EQ(books.contacts.size(), 2u);
    EXPECT_EQ(books.contacts[0].id, alice);
    EXPECT_EQ(books.contacts[1].name, "Carol");
}

// An import remembers the file's columns for the account (and a trade file's layout by its
// signature); undoing the import puts back what it replaced, as it takes its entries back.
TEST_F(HistoryUndoTest, UndoPutsBackTheColumnsAnImportRemembered) {
    const Uuid account = entry.lines[0].accountID;
    StatementMapping before;
    before.roles = {ColumnRole::date, ColumnRole::description, ColumnRole::amount};
    books.statementMappings[account] = before;
    TradeMapping layout;
    layout.hasHeader = true;
    books.tradeMappings["old"] = layout;
    StatementMapping after = before;
    after.hasHeader = true;
    after.firstRow = 2;
    const ChangeSet set = edit([&](Workspace& b) {
        b.statementMappings[account] = after;
        b.tradeMappings["new"] = layout;
    });
    EXPECT_EQ(books.statementMappings.at(account), after);
    undoNow(set.id);
    EXPECT_EQ(books.statementMappings.at(account), before);
    EXPECT_EQ(books.tradeMappings.size(), 1u);
    EXPECT_TRUE(books.tradeMappings.contains("old"));
}

TEST_F(HistoryUndoTest, RedoIsUndoOfTheUndo) {
    const ChangeSet set = edit([&](Workspace& b) { rename(b, alice, "Alice Ltd"); });
    const ChangeSet undoSet = undoNow(set.id);
    EXPECT_EQ(contact(alice)->name, "Alice");

    const ChangeSet redo = undoNow(undoSet.id);
    EXPECT_EQ(contact(alice)->name, "Alice Ltd");
    EXPECT_EQ(redo.undoes, undoSet.id);
    EXPECT_FALSE(setWithID(set.id).undoneBy) << "the original set is live again";
    EXPECT_EQ(setWithID(undoSet.id).undoneBy, redo.id);
    EXPECT_FALSE(undoProblem(books, setWithID(set.id)));

    // Undoing the redo clears the undo set's link in turn, and the chain goes on.
    undoNow(redo.id);
    EXPECT_EQ(contact(alice)->name, "Alice");
    EXPECT_FALSE(setWithID(undoSet.id).undoneBy);
}

// Ctrl+Z, Ctrl+Shift+Z, Ctrl+Z and on: each press undoes the newest set of the chain. After
// every press the change stands undone exactly when the books hold it undone, through the links
// the sets carry and through the states read from the chain alone, and while undone it was
// undone last by the newest press.
TEST_F(HistoryUndoTest, AChainOfUndosAndRedosLeavesTheChangeInTheStateOfTheBooks) {
    const ChangeSet set = edit([&](Workspace& b) { rename(b, alice, "Alice Ltd"); });
    Uuid newest = set.id;
    std::optional<Uuid> firstUndo;
    for (int press = 1; press <= 7; ++press) {
        newest = undoNow(newest).id;
        if (!firstUndo) firstUndo = newest;
        const bool undone = press % 2 == 1;
        SCOPED_TRACE(press);
        ASSERT_EQ(contact(alice)->name, undone ? "Alice" : "Alice Ltd");
        const ChangeSet stored = setWithID(set.id);
        EXPECT_EQ(stored.isUndone(), undone);
        EXPECT_EQ(undoStates(books.history)->isUndone(stored), undone);
        if (undone) {
            EXPECT_EQ(stored.undoneBy, firstUndo) << "the first undo is in effect again";
            EXPECT_EQ(undoProblem(books, stored), HistoryError::alreadyUndone());
            // Undone last by this press, however far down the chain the undo in effect lies.
            const ChangeSet* last = undoStates(books.history)->lastUndoing(stored);
            ASSERT_NE(last, nullptr);
            EXPECT_EQ(last->id, newest);
        } else {
            EXPECT_FALSE(undoProblem(books, stored));
            EXPECT_EQ(undoStates(books.history)->lastUndoing(stored), nullptr);
        }
        // The undo sets of the chain alternate too: the newest is in effect, the one below not.
        EXPECT_FALSE(setWithID(newest).isUndone());
        EXPECT_FALSE(undoStates(books.history)->isUndone(setWithID(newest)));
    }
}

// Books saved while an undo of a redo left the first change's link cleared read the change
// as undone all the same, and the next undo writes the link back.
TEST_F(HistoryUndoTest, StatesAreReadThroughTheChainWhateverTheStoredLinksSay) {
    const ChangeSet set = edit([&](Workspace& b) { rename(b, alice, "Alice Ltd"); });
    const ChangeSet undone = undoNow(set.id);
    const ChangeSet redone = undoNow(undone.id);
    undoNow(redone.id);
    for (std::size_t i = 0; i < books.history.size(); ++i) {
        if (books.history[i].id != set.id) continue;
        ChangeSet stale = books.history[i];
        stale.undoneBy.reset();
        books.history.replace(i, stale);
    }
    const ChangeSet stale = setWithID(set.id);
    const auto states = undoStates(books.history);
    EXPECT_TRUE(states->isUndone(stale));
    EXPECT_EQ(states->undoneBy(stale), undone.id);
    ASSERT_NE(states->undoing(stale), nullptr);
    EXPECT_EQ(states->undoing(stale)->id, undone.id);
    EXPECT_EQ(undoProblem(books, stale), HistoryError::alreadyUndone());
    EXPECT_THROW(undoNow(set.id, true), HistoryError) << "no undo of what the books no longer hold";

    const ChangeSet other = edit([&](Workspace& b) { rename(b, bob, "Bob Ltd"); });
    undoNow(other.id);
    EXPECT_EQ(setWithID(set.id).undoneBy, undone.id);
}

// A set whose records went one by one: the redo of a record undo, undone again, leaves the
// record undone alone once more, and the set undone when it was its last.
TEST_F(HistoryUndoTest, ARecordUndoRedoneAndUndoneAgainStandsUndone) {
    const ChangeSet set = edit([&](Workspace& b) {
        rename(b, alice, "Alice Ltd");
        rename(b, bob, "Bob Ltd");
    });
    const ChangeSet first = undoRecordNow(alice, set.id);
    const ChangeSet redo = undoNow(first.id);
    EXPECT_TRUE(setWithID(set.id).undoneRecords->empty());
    undoNow(redo.id);
    EXPECT_EQ(contact(alice)->name, "Alice");
    EXPECT_EQ(*setWithID(set.id).undoneRecords, (std::vector<std::string>{alice.toString()}));
    EXPECT_EQ(undoProblem(books, setWithID(set.id), alice.toString()), HistoryError::alreadyUndone());

    const ChangeSet last = undoRecordNow(bob, set.id);
    const ChangeSet lastRedo = undoNow(last.id);
    EXPECT_FALSE(setWithID(set.id).isUndone());
    undoNow(lastRedo.id);
    EXPECT_EQ(setWithID(set.id).undoneBy, last.id);
    EXPECT_EQ(contact(bob)->name, "Bob");
}

struct Refusal {
    const char* name;
    /// Prepares the books after `set` was recorded, or edits the set's images.
    void (*prepare)(HistoryUndoTest& f, ChangeSet& set);
    HistoryError expected;
    bool forceHelps;
};

TEST_F(HistoryUndoTest, WholeSetRefusalsChangeNothing) {
    // Each case starts from a set that renamed Alice and moved the entry's memo.
    const Refusal cases[] = {
        {"already undone", [](HistoryUndoTest& f, ChangeSet& s) { f.undoNow(s.id); }, HistoryError::alreadyUndone(),
         false},
        {"record changed since",
         [](HistoryUndoTest& f, ChangeSet&) { f.edit([&](Workspace& b) { rename(b, f.alice, "Alicia"); }); },
         HistoryError::changedSince(1), true},
        {"record gone since",
         [](HistoryUndoTest& f, ChangeSet&) { f.edit([&](Workspace& b) { removeContact(b, f.alice); }); },
         HistoryError::changedSince(1), true},
        {"both records changed since",
         [](HistoryUndoTest& f, ChangeSet&) {
             f.edit([&](Workspace& b) {
                 rename(b, f.alice, "Alicia");
                 JournalEntry e = b.entries[0];
                 e.memo = "Later";
                 b.entries.replace(0, e);
             });
         },
         HistoryError::changedSince(2), true},
        {"closed period", [](HistoryUndoTest& f, ChangeSet&) { f.books.closedThrough = LocalDate(2024, 3, 31); },
         HistoryError::closedPeriod(LocalDate(2024, 3, 5)), false},
        {"reconciled before closed",
         [](HistoryUndoTest& f, ChangeSet& s) {
             f.books.closedThrough = LocalDate(2024, 3, 31);
             f.reconcileFirstLine();
             // The entry's before image was a draft: undoing would unpost reconciled lines.
             for (auto& change : s.changes) {
                 if (change.collection == "entries") {
                     JournalEntry draft = f.entry;
                     draft.status = EntryStatus::draft;
                     change.before = recordImage(draft);
                 }
             }
             f.books.history.replace(f.books.history.size() - 1, s);
         },
         HistoryError::reconciled("JE-1"), false},
        {"unknown set", [](HistoryUndoTest&, ChangeSet& s) { s.id = Uuid::random(); }, HistoryError::unreadable(),
         false},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ChangeSet set = edit([&](Workspace& b) {
            rename(b, alice, "Alice Ltd");
            JournalEntry e = b.entries[0];
            e.memo = "Office rent";
            b.entries.replace(0, e);
        });
        c.prepare(*this, set);
        const Workspace before = books;

        try {
            undoNow(set.id);
            ADD_FAILURE() << "undo went through";
        } catch (const HistoryError& error) {
            EXPECT_EQ(error, c.expected) << error.what();
        }
        EXPECT_EQ(books, before);
        if (c.expected.errorCase() != HistoryError::Case::unreadable) {
            EXPECT_EQ(undoProblem(books, setWithID(set.id)), c.expected);
        }
        if (c.forceHelps) {
            undoNow(set.id, true);
            EXPECT_EQ(contact(alice) ? contact(alice)->name : "(gone)", "Alice");
            EXPECT_EQ(books.entries.back().memo, "Rent");
        } else if (c.expected.errorCase() != HistoryError::Case::unreadable) {
            EXPECT_THROW(undoNow(set.id, true), HistoryError) << "force gets past changedSince only";
            EXPECT_EQ(books, before);
        }
    }
}

TEST_F(HistoryUndoTest, ForceWithEverythingAlreadyBackIsAlreadyUndone) {
    const ChangeSet set = edit([&](Workspace& b) { rename(b, alice, "Alice Ltd"); });
    edit([&](Workspace& b) { rename(b, alice, "Alice"); });
    EXPECT_EQ(undoProblem(books, set), HistoryError::changedSince(1));
    const Workspace before = books;
    try {
        undoNow(set.id, true);
        ADD_FAILURE();
    } catch (const HistoryError& error) {
        EXPECT_EQ(error, HistoryError::alreadyUndone());
    }
    EXPECT_EQ(books, before);
}

TEST_F(HistoryUndoTest, UnreadableImageMidwayLeavesBooksAsTheyWere) {
    ChangeSet set = edit([&](Workspace& b) {
        rename(b, alice, "Alice Ltd");
        rename(b, bob, "Bob Ltd");
    });
    // Put-backs run from the last change to the first: the last one goes back before the
    // first one's broken image is met.
    set.changes.front().before = "{";
    books.history.replace(books.history.size() - 1, set);
    const Workspace before = books;
    EXPECT_THROW(undoNow(set.id), HistoryError);
    EXPECT_EQ(books, before);
}

TEST_F(HistoryUndoTest, ReconciledEntryPassesWhenItsMatchedLinesStay) {
    const ChangeSet amount = edit([&](Workspace& b) {
        JournalEntry e = b.entries[0];
        e.lines[0].debit = dec("120");
        e.lines[1].credit = dec("120");
        b.entries.replace(0, e);
    });
    const ChangeSet memo = edit([&](Workspace& b) {
        JournalEntry e = b.entries[0];
        e.memo = "Office rent";
        b.entries.replace(0, e);
    });
    reconcileFirstLine();
    EXPECT_FALSE(reconciledProblem(books, memo.changes[0]));
    EXPECT_EQ(reconciledProblem(books, amount.changes[0]), HistoryError::reconciled("JE-1"));
    RecordChange created = memo.changes[0];
    created.before.reset();
    EXPECT_EQ(reconciledProblem(books, created), HistoryError::reconciled("JE-1"));
    RecordChange fromDraft = memo.changes[0];
    JournalEntry draft = *readRecordImage<JournalEntry>(*fromDraft.before);
    draft.status = EntryStatus::draft;
    fromDraft.before = recordImage(draft);
    EXPECT_EQ(reconciledProblem(books, fromDraft), HistoryError::reconciled("JE-1"));
    EXPECT_FALSE(reconciledProblem(books, RecordChange{"contacts", alice.toString(), std::nullopt, "{}"}));
}

TEST_F(HistoryUndoTest, SingleRecordRefusals) {
    struct Case {
        const char* name;
        void (*prepare)(HistoryUndoTest& f, ChangeSet& s, std::string& record);
        HistoryError expected;
    };
    const Case cases[] = {
        {"set undone whole", [](HistoryUndoTest& f, ChangeSet& s, std::string&) { f.undoNow(s.id); },
         HistoryError::alreadyUndone()},
        {"record undone alone", [](HistoryUndoTest& f, ChangeSet& s, std::string&) { f.undoRecordNow(f.alice, s.id); },
         HistoryError::alreadyUndone()},
        {"record of an undo set", [](HistoryUndoTest& f, ChangeSet& s, std::string&) { s = f.undoNow(s.id); },
         HistoryError::unreadable()},
        {"record not in the set", [](HistoryUndoTest&, ChangeSet&, std::string& r) { r = Uuid::random().toString(); },
         HistoryError::unreadable()},
        {"unknown set", [](HistoryUndoTest&, ChangeSet& s, std::string&) { s.id = Uuid::random(); },
         HistoryError::unreadable()},
        {"changed since",
         [](HistoryUndoTest& f, ChangeSet&, std::string&) { f.edit([&](Workspace& b) { rename(b, f.alice, "Ali"); }); },
         HistoryError::changedSince(1)},
        {"gone since",
         [](HistoryUndoTest& f, ChangeSet&, std::string&) { f.edit([&](Workspace& b) { removeContact(b, f.alice); }); },
         HistoryError::changedSince(1)},
        {"closed period",
         [](HistoryUndoTest& f, ChangeSet&, std::string& r) {
             f.books.closedThrough = LocalDate(2024, 12, 31);
             r = f.entry.id.toString();
         },
         HistoryError::closedPeriod(LocalDate(2024, 3, 5))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ChangeSet set = edit([&](Workspace& b) {
            rename(b, alice, "Alice Ltd");
            rename(b, bob, "Bob Ltd");
            JournalEntry e = b.entries[0];
            e.memo = "Office rent";
            b.entries.replace(0, e);
        });
        std::string record = alice.toString();
        c.prepare(*this, set, record);
        const Workspace before = books;
        try {
            now += 60;
            undoRecord(books, record, set.id, ChangeAuthor::user(), now);
            ADD_FAILURE() << "undo went through";
        } catch (const HistoryError& error) {
            EXPECT_EQ(error, c.expected) << error.what();
        }
        EXPECT_EQ(books, before);
    }
}

TEST_F(HistoryUndoTest, UndoingRecordsOneByOneUndoesTheSetAtTheLast) {
    const ChangeSet set = edit([&](Workspace& b) {
        rename(b, alice, "Alice Ltd");
        rename(b, bob, "Bob Ltd");
        JournalEntry e = b.entries[0];
        e.memo = "Office rent";
        b.entries.replace(0, e);
    });
    const ChangeSet first = undoRecordNow(alice, set.id);
    EXPECT_EQ(first.summary.target, "Alice") << "labelled from the before image";
    EXPECT_EQ(first.undoesRecord, alice.toString());
    EXPECT_EQ(first.undoes, set.id);
    EXPECT_EQ(contact(alice)->name, "Alice");
    EXPECT_EQ(contact(bob)->name, "Bob Ltd");
    EXPECT_FALSE(undoProblem(books, setWithID(set.id))) << "undone records are not tested again";

    undoRecordNow(bob, set.id);
    EXPECT_FALSE(setWithID(set.id).isUndone());
    const ChangeSet third = undoRecordNow(entry.id, set.id);
    EXPECT_EQ(third.summary.target, "JE-1 \u00B7 Rent");
    const ChangeSet done = setWithID(set.id);
    EXPECT_EQ(done.undoneBy, third.id);
    EXPECT_EQ(*done.undoneRecords, (std::vector<std::string>{alice.toString(), bob.toString(), entry.id.toString()}));
    EXPECT_EQ(undoProblem(books, done), HistoryError::alreadyUndone());

    // Redo of the last record: the set is live for that record again.
    undoNow(third.id);
    EXPECT_FALSE(setWithID(set.id).undoneBy);
    EXPECT_EQ(*setWithID(set.id).undoneRecords, (std::vector<std::string>{alice.toString(), bob.toString()}));
    EXPECT_EQ(books.entries.back().memo, "Office rent");

    // Redo of the first record leaves the others undone.
    undoNow(first.id);
    EXPECT_EQ(*setWithID(set.id).undoneRecords, (std::vector<std::string>{bob.toString()}));
    EXPECT_EQ(contact(alice)->name, "Alice Ltd");
}

TEST_F(HistoryUndoTest, RedoOfAnEarlierRecordUndoKeepsTheSetUndone) {
    const ChangeSet set = edit([&](Workspace& b) {
        rename(b, alice, "Alice Ltd");
        rename(b, bob, "Bob Ltd");
    });
    const ChangeSet first = undoRecordNow(alice, set.id);
    const ChangeSet last = undoRecordNow(bob, set.id);
    ASSERT_EQ(setWithID(set.id).undoneBy, last.id);
    undoNow(first.id);
    EXPECT_EQ(setWithID(set.id).undoneBy, last.id) << "the link names a later undo and stays";
    EXPECT_EQ(*setWithID(set.id).undoneRecords, (std::vector<std::string>{bob.toString()}));
}

// A contact added and then put on a quote by a later change: undoing the contact would leave
// the quote pointing at nothing, so the undo is refused, by the whole set or the record alone,
// naming both; once the quote no longer names it, the undo goes through.
TEST_F(HistoryUndoTest, AnUndoThatWouldLeaveAReferenceDanglingIsRefused) {
    Uuid added;
    const ChangeSet adding = edit([&](Workspace& b) {
        Contact contact;
        contact.id = Uuid::random();
        contact.name = "Lumen Analytics";
        added = contact.id;
        b.contacts.append(contact);
    }, ChangeAuthor::agent("Claude Code", std::nullopt));
    BusinessDocument quote;
    quote.id = Uuid::random();
    quote.number = "Q-0005";
    quote.contactID = added;
    quote.issueDate = LocalDate(2024, 3, 5);
    quote.dueDate = LocalDate(2024, 4, 5);
    quote.currency = CurrencyCode::usd();
    (void)edit([&](Workspace& b) { b.documents.append(quote); });
    const Workspace kept = books;
    const HistoryError expected = HistoryError::dependedOn("Lumen Analytics", "Q-0005");
    for (const bool alone : {false, true}) {
        SCOPED_TRACE(alone);
        try {
            (void)(alone ? undoRecordNow(added, adding.id) : undoNow(adding.id, true));
            ADD_FAILURE() << "undone";
        } catch (const HistoryError& error) {
            EXPECT_EQ(error, expected);
            EXPECT_STREQ(error.what(), "Undoing would remove Lumen Analytics, which Q-0005 still uses. Change or "
                                       "undo Q-0005 first.");
        }
        EXPECT_EQ(books.history.size(), kept.history.size());
        EXPECT_NE(contact(added), nullptr);
    }
    (void)edit([&](Workspace& b) {
        BusinessDocument changed = b.documents[0];
        changed.contactID = bob;
        b.documents.replace(0, changed);
    });
    (void)undoNow(adding.id);
    EXPECT_EQ(contact(added), nullptr);
}

// An entry and an invoice recorded, undone, and their numbers taken by the next ones recorded:
// a redo would bring them back under a number another record carries now, so it is refused
// (whatever the letter case), as is the undo of its removal, and the books stay as they were;
// once the newer record is undone in turn, it comes back. A change that hands a number from one record to another in
// one go undoes, as the number comes free with it.
TEST_F(HistoryUndoTest, ARedoUnderANumberTakenSinceIsRefused) {
    BusinessDocument invoice;
    invoice.id = Uuid::random();
    invoice.number = "INV-0002";
    invoice.contactID = alice;
    invoice.issueDate = LocalDate(2024, 3, 5);
    invoice.dueDate = LocalDate(2024, 4, 5);
    invoice.currency = CurrencyCode::usd();
    BusinessDocument next = invoice;
    next.id = Uuid::random();
    next.number = "inv-0002";
    JournalEntry taxi = makeEntry("JE-2", LocalDate(2024, 3, 6));
    JournalEntry coffee = makeEntry("JE-2", LocalDate(2024, 3, 7));
    struct Case {
        const char* name;
        std::function<void(Workspace&)> first, second;
        const char* number;
    };
    const Case cases[] = {
        {"entry", [&](Workspace& b) { b.entries.append(taxi); }, [&](Workspace& b) { b.entries.append(coffee); },
         "JE-2"},
        {"invoice", [&](Workspace& b) { b.documents.append(invoice); }, [&](Workspace& b) { b.documents.append(next); },
         "INV-0002"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ChangeSet recorded = edit(c.first);
        const ChangeSet undid = undoNow(recorded.id);
        const ChangeSet taking = edit(c.second);
        const Workspace kept = books;
        try {
            (void)undoNow(undid.id, true);
            ADD_FAILURE() << "redone";
        } catch (const HistoryError& error) {
            EXPECT_EQ(error, HistoryError::numberTaken(c.number));
            EXPECT_EQ(std::string(error.what()), std::string(c.number) + " is now the number of another record. "
                                                                          "Undoing this would give two records the "
                                                                          "same number.");
        }
        EXPECT_EQ(books.history.size(), kept.history.size());
        EXPECT_EQ(books.entries.size(), kept.entries.size());
        EXPECT_EQ(books.documents.size(), kept.documents.size());
        (void)undoNow(taking.id);
        (void)undoNow(undid.id);
        EXPECT_FALSE(undoStates(books.history)->isUndone(setWithID(recorded.id)));
    }
    EXPECT_EQ(books.entries.size(), 2U);
    EXPECT_EQ(books.entries[1].id, taxi.id);
    EXPECT_EQ(books.documents.size(), 1U);
    EXPECT_EQ(books.documents[0].id, invoice.id);

    // The taxi entry removed, its number taken again, and the removal undone for that record alone.
    const ChangeSet removing = edit([&](Workspace& b) { b.entries.eraseIf([&](const JournalEntry& e) { return e.id == taxi.id; }); });
    const ChangeSet again = edit([&](Workspace& b) { b.entries.append(coffee); });
    EXPECT_THROW((void)undoRecordNow(taxi.id, removing.id), HistoryError);
    (void)undoNow(again.id);
    (void)undoRecordNow(taxi.id, removing.id);
    EXPECT_EQ(books.entries.size(), 2U);

    // One change that took JE-2 from the taxi entry and gave it to a new one.
    const ChangeSet handing = edit([&](Workspace& b) {
        JournalEntry renumbered = b.entries[1];
        renumbered.number = "JE-3";
        b.entries.replace(1, renumbered);
        b.entries.append(coffee);
    });
    (void)undoNow(handing.id);
    EXPECT_EQ(books.entries.size(), 2U);
    EXPECT_EQ(books.entries[1].number, "JE-2");
}

// An account added and then made the one invoices post to, by a later change of the settings:
// undoing the account would leave the setting pointing at nothing, so it is refused, naming the
// setting by its key.
TEST_F(HistoryUndoTest, AnUndoThatWouldLeaveASettingPointingAtNothingIsRefused) {
    Uuid added;
    const ChangeSet adding = edit([&](Workspace& b) {
        Account account;
        account.id = Uuid::random();
        account.code = "1250";
        account.name = "Receivables (agency)";
        account.type = AccountType::asset;
        added = account.id;
        b.accounts.append(account);
    }, ChangeAuthor::agent("Claude Code", std::nullopt));
    (void)edit([&](Workspace& b) {
        ControlAccounts control = b.controlAccounts.value_or(ControlAccounts{});
        control.receivable = added;
        b.controlAccounts = control;
    });
    const std::size_t history = books.history.size();
    try {
        (void)undoNow(adding.id, true);
        ADD_FAILURE() << "undone";
    } catch (const HistoryError& error) {
        EXPECT_EQ(error.errorCase(), HistoryError::Case::dependedOn);
        EXPECT_NE(error.removed().find("Receivables (agency)"), std::string::npos) << error.removed();
        EXPECT_EQ(error.dependent().rfind("controlAccounts", 0), 0U) << error.dependent();
    }
    EXPECT_EQ(books.history.size(), history);
    EXPECT_TRUE(std::any_of(books.accounts.begin(), books.accounts.end(), [&](const Account& a) { return a.id == added; }));
}

TEST_F(HistoryUndoTest, LinkedRecordsReferToEachOther) {
    const std::string invoice = "11111111-1111-1111-1111-111111111111";
    const std::string posted = "22222222-2222-2222-2222-222222222222";
    const std::string other = "33333333-3333-3333-3333-333333333333";
    ChangeSet set;
    set.changes = {
        RecordChange{"documents", invoice, std::nullopt, "{\"entryID\":\"" + posted + "\"}"},
        RecordChange{"entries", posted, std::nullopt, "{\"memo\":\"x\"}"},
        RecordChange{"entries", other, std::nullopt, "{\"memo\":\"y\"}"},
        RecordChange{"settings", "name", "\"" + other + "\"", "\"b\""},
    };
    EXPECT_TRUE(isLinked(set.changes[0], set));
    EXPECT_TRUE(isLinked(set.changes[1], set)) << "the link goes both ways";
    EXPECT_FALSE(isLinked(set.changes[2], set)) << "a settings image naming it does not link";
    EXPECT_FALSE(isLinked(set.changes[3], set));
    set.undoneRecords = std::vector<std::string>{posted};
    EXPECT_FALSE(isLinked(set.changes[0], set)) << "a record undone alone no longer links";
    EXPECT_EQ(undoProblem(
                  Workspace{},
                  [&] {
                      ChangeSet s = set;
                      s.undoneRecords.reset();
                      return s;
                  }(),
                  invoice),
              HistoryError::linked());
}

TEST_F(HistoryUndoTest, DescribeAndRecordLabel) {
    using A = ChangeSummary::Action;
    EXPECT_EQ(describe(ChangeSummary{A::changed, "", 3, "entries"}), "changed 3 entries");
    EXPECT_EQ(describe(ChangeSummary{A::added, "Alice", 1, "contacts"}), "added Alice");
    EXPECT_EQ(describe(ChangeSummary{A::closedBooks, "closedThrough", 1, "settings"}), "closedBooks closedThrough");

    Contact alice;
    alice.id = Uuid::random();
    alice.name = "Alice";
    EXPECT_EQ(recordLabel(RecordChange{"contacts", alice.id.toString(), recordImage(alice), std::nullopt}), "Alice")
        << "a removed record is labelled from its before image";
    EXPECT_EQ(recordLabel(RecordChange{"settings", "name", "\"a\"", "\"b\""}), std::nullopt);
    EXPECT_EQ(recordLabel(RecordChange{"unknown", "x", std::nullopt, "{}"}), std::nullopt);
    EXPECT_EQ(recordLabel(RecordChange{"contacts", "x", std::nullopt, "{"}), std::nullopt);
}

TEST_F(HistoryUndoTest, SettingsRecordIsNeverInAClosedPeriod) {
    const ChangeSet set = edit([&](Workspace& b) { b.closedThrough = LocalDate(2024, 12, 31); });
    EXPECT_FALSE(undoProblem(books, set));
    EXPECT_FALSE(undoProblem(books, set, "closedThrough"));
    now += 60;
    const ChangeSet made = undoRecord(books, "closedThrough", set.id, ChangeAuthor::user(), now);
    EXPECT_FALSE(books.closedThrough);
    EXPECT_EQ(made.summary.target, "closedThrough");
    EXPECT_EQ(setWithID(set.id).undoneBy, made.id) << "its only record is undone";
}

// Undo on a journal of 2,000 entries that carries its id index, as the store's does: each
// put-back (a changed entry back, a removed one back last, an added one gone, and a redo)
// leaves the journal the plain list would, sharing all but the touched chunk with the books
// before it, and with the id index still attached, answering as a fresh one.
TEST_F(HistoryUndoTest, UndoOnALargeJournalKeepsItsIdIndex) {
    for (int i = 2; i <= 2000; ++i)
        books.entries.append(makeEntry(("JE-" + std::to_string(i)).c_str(), LocalDate(2024, 3, 5)));
    for (int round = 0; round < 2; ++round) (void)JournalIndex::firstPosition(books.entries, entry.id);
    const auto expectIndexed = [&](const std::vector<JournalEntry>& expected, const Workspace& before) {
        EXPECT_EQ(books.entries, RecordList<JournalEntry>(expected));
        const auto index = books.entries.attachment<IdIndex>();
        ASSERT_NE(index, nullptr) << "no look-up needs to build the index again";
        for (std::size_t at = 0; at < expected.size(); ++at) ASSERT_EQ(index->first(expected[at].id), at);
        std::set<const void*> chunks;
        before.entries.forEachChunk(0, before.entries.size(),
                                    [&](const auto*, std::size_t, const void* chunk) { chunks.insert(chunk); });
        std::size_t unshared = 0;
        books.entries.forEachChunk(0, books.entries.size(), [&](const auto*, std::size_t, const void* chunk) {
            if (!chunks.contains(chunk)) ++unshared;
        });
        EXPECT_LE(unshared, 2u);
    };

    std::vector<JournalEntry> plain = books.entries.toVector();
    const ChangeSet changed = edit([](Workspace& b) {
        JournalEntry middle = b.entries[1000];
        middle.memo = "Office rent";
        JournalIndex::replace(b.entries, 1000, std::move(middle));
    });
    Workspace before = books;
    const ChangeSet undone = undoNow(changed.id);
    expectIndexed(plain, before);
    before = books;
    undoNow(undone.id);
    plain[1000].memo = "Office rent";
    expectIndexed(plain, before);

    const ChangeSet removed = edit([](Workspace& b) { JournalIndex::removeAll(b.entries, 10); });
    before = books;
    undoNow(removed.id);
    std::rotate(plain.begin() + 10, plain.begin() + 11, plain.end());
    expectIndexed(plain, before);
    EXPECT_EQ(books.entries.back().id, plain.back().id) << "put back after its removal, so last";

    const JournalEntry extra = makeEntry("JE-2001", LocalDate(2024, 3, 6));
    const ChangeSet added = edit([&](Workspace& b) { JournalIndex::append(b.entries, extra); });
    before = books;
    undoNow(added.id);
    expectIndexed(plain, before);
    EXPECT_EQ(JournalIndex::firstPosition(books.entries, extra.id), std::nullopt);
}

} // namespace
} // namespace kelvo

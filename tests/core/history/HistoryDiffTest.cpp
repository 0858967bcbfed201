/*
 * Checks the comparison of two sets of books, both through changes, which covers every tracked
 * list and settings part, and through diffRecords, which compares one list. The first tests are
 * driven by the table that tracked() returns, so they follow it as it grows, and they use each
 * entry's current and apply to obtain the expected images. Later tests pin the order of the
 * report, how repeated ids are matched and how much work the diff may do. The last ones compare
 * diffRecords with changesByWalk, a plain walk that serves as the reference for long lists and
 * random edits.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/history/HistoryDiff.h"
#include "core/history/RecordImage.h"
#include "core/history/TrackedCollection.h"
#include "core/records/AgentProposal.h"
#include "core/records/Attachment.h"
#include "core/records/Brand.h"
#include "core/records/Budget.h"
#include "core/records/Goal.h"
#include "core/records/Holding.h"
#include "core/records/ImportRule.h"
#include "core/records/InvestmentRevaluation.h"
#include "core/records/InvestmentTrade.h"
#include "core/records/PendingChange.h"
#include "core/records/ProposalOutcome.h"
#include "core/records/Reconciliation.h"
#include "core/records/RecurringItem.h"
#include "core/records/ReportNote.h"
#include "core/records/Scenario.h"
#include "support/FullBooks.h"
#include "support/HistoryRecords.h"

namespace kelvo {
namespace {

using namespace test;

// Builds an expected change for the record numbered n. No image before means the record was added,
// no image after means it was removed, and both together mean it was changed.
RecordChange change(std::string collection, unsigned n, std::optional<std::string> before,
                    std::optional<std::string> after) {
    return RecordChange{std::move(collection), id(n).toString(), std::move(before), std::move(after)};
}

TEST(HistoryDiffTest, EveryTrackedListReportsAddedAndRemovedRecords) {
    const Workspace full = test::fullBooks();
    // Against empty books, a record in the full books can only show up as added, so this one diff
    // supplies a sample id for each list in the loop.
    const std::vector<RecordChange> all = changes(Workspace(), full);
    for (const TrackedCollection& collection : tracked()) {
        // Settings are keyed by part and have no records to add or remove;
        // EverySettingsPartReportsOneChangeWithBothImages covers them.
        if (collection.name == "settings") {
            continue;
        }
        SCOPED_TRACE(collection.name);
        const auto first = std::find_if(all.begin(), all.end(),
                                        [&](const RecordChange& c) { return c.collection == collection.name; });
        // The iterator is dereferenced below, so a list without a record in the full books has to
        // stop the test here.
        ASSERT_NE(first, all.end()) << "the full books hold a record of every list";
        EXPECT_EQ(first->kind(), RecordChange::Kind::added);
        const std::string id = first->id;
        const auto image = collection.current(full, id);
        ASSERT_TRUE(image);
        EXPECT_EQ(first->after, image);

        // The record makes a round trip: applying no image removes it, and applying its image
        // brings it back. Each step must be reported as exactly one change, so a removal that
        // touched a second record or list would fail.
        Workspace without = full;
        collection.apply(without, id, std::nullopt);
        EXPECT_EQ(changes(full, without), (std::vector<RecordChange>{{collection.name, id, image, std::nullopt}}));
        Workspace back = without;
        collection.apply(back, id, image);
        EXPECT_EQ(changes(without, back), (std::vector<RecordChange>{{collection.name, id, std::nullopt, image}}));
        // This compares with the starting books, not with the previous step. It holds wherever
        // apply puts the record back in its list, because position is not part of the diff.
        EXPECT_TRUE(changes(full, back).empty());
    }
}

// Changes one field of the first record of a list of the books.
template <typename T, typename F>
std::function<void(Workspace&)> editFirst(RecordList<T> Workspace::*list, F change) {
    // The member pointer and the edit are captured by value, since the returned function is stored
    // in a table and runs after editFirst has returned.
    return [list, change](Workspace& books) {
        // The list must hold at least one record. The edit works on a copy that replace then
        // stores, so other books copied from the same source still hold the old record.
        T record = (books.*list)[0];
        change(record);
        (books.*list).replace(0, std::move(record));
    };
}

TEST(HistoryDiffTest, EveryTrackedListReportsAChangedRecordWithBothImages) {
    using W = Workspace;
    // Pairs a tracked name with an edit that changes one field of one record in that list.
    struct Row {
        const char* collection;
        std::function<void(Workspace&)> edit;
    };
    // The edits vary in type on purpose: text, decimals, dates and a flag. Each new value has to
    // differ from the one in the full books, or the row would find no change. Negating alerts and
    // adding a day to a date guarantee that whatever the books hold.
    const std::vector<Row> rows = {
        {"accounts", editFirst(&W::accounts, [](Account& r) { r.name += "!"; })},
        {"entries", editFirst(&W::entries, [](JournalEntry& r) { r.memo += "!"; })},
        {"contacts", editFirst(&W::contacts, [](Contact& r) { r.name += "!"; })},
        {"taxCodes", editFirst(&W::taxCodes, [](TaxCode& r) { r.rate = dec("0.07"); })},
        {"recurring", editFirst(&W::recurring, [](RecurringItem& r) { r.name += "!"; })},
        {"documents", editFirst(&W::documents, [](BusinessDocument& r) { r.number += "!"; })},
        {"reconciliations", editFirst(&W::reconciliations, [](Reconciliation& r) { r.statementBalance = dec("1.5"); })},
        {"taxFilings", editFirst(&W::taxFilings, [](TaxFiling& r) { r.paidOn = r.paidOn.addingDays(1); })},
        {"reportNotes", editFirst(&W::reportNotes, [](ReportNote& r) { r.summary += "!"; })},
        {"scenarios", editFirst(&W::scenarios, [](Scenario& r) { r.name += "!"; })},
        {"budgets", editFirst(&W::budgets, [](Budget& r) { r.alerts = !r.alerts; })},
        {"goals", editFirst(&W::goals, [](Goal& r) { r.name += "!"; })},
        {"importRules", editFirst(&W::importRules, [](ImportRule& r) { r.text += "!"; })},
        {"attachments", editFirst(&W::attachments, [](Attachment& r) { r.name += "!"; })},
        {"brands", editFirst(&W::brands, [](Brand& r) { r.name += "!"; })},
        {"holdings", editFirst(&W::holdings, [](Holding& r) { r.name += "!"; })},
        {"trades", editFirst(&W::trades, [](InvestmentTrade& r) { r.date = r.date.addingDays(1); })},
        {"revaluations", editFirst(&W::revaluations, [](InvestmentRevaluation& r) { r.date = r.date.addingDays(1); })},
    };
    const Workspace full = test::fullBooks();
    std::size_t lists = 0;
    for (const TrackedCollection& collection : tracked()) {
        // Settings entries are left out of the count because they have no row in the table above.
        lists += collection.name == "settings" ? 0 : 1;
    }
    // Ties the hand-written table to tracked(): a list that becomes tracked without getting a row
    // here makes the counts differ and fails the test.
    EXPECT_EQ(rows.size(), lists);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.collection);
        Workspace edited = full;
        row.edit(edited);
        const auto found = changes(full, edited);
        // A fatal check, as found[0] is read straight after it. It also shows that editing one
        // list doesn't spill into the report of another.
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].collection, row.collection);
        // Goes from the reported change back to its table entry, then reads the expected images
        // from the two books through that entry.
        const TrackedCollection& collection = *trackedCollection(found[0]);
        EXPECT_EQ(found[0].before, collection.current(full, found[0].id));
        EXPECT_EQ(found[0].after, collection.current(edited, found[0].id));
        // Guards against a field that the diff notices but the image leaves out; the two images
        // would then be equal and the change would carry nothing to restore.
        EXPECT_NE(found[0].before, found[0].after);
    }
}

TEST(HistoryDiffTest, EverySettingsPartReportsOneChangeWithBothImages) {
    const Workspace full = test::fullBooks();
    // Default books supply the value that each settings part is set back to.
    const Workspace plain;
    for (const TrackedCollection& collection : tracked()) {
        if (collection.name != "settings") {
            continue;
        }
        // Several table entries share the name "settings", so the key from label tells them apart.
        // The same key serves as the id for current and apply below.
        const std::string key = *collection.label("");
        SCOPED_TRACE(key);
        Workspace edited = full;
        // Copies one part from the default books into the full ones. This yields a change only if
        // the full books hold something other than the default there, so a new settings part needs
        // a value in the full books too.
        collection.apply(edited, key, collection.current(plain, key));
        const auto found = changes(full, edited);
        if (!collection.inParts) {
            ASSERT_EQ(found.size(), 1u);
            EXPECT_EQ(found[0],
                      (RecordChange{"settings", key, collection.current(full, key), collection.current(plain, key)}));
            // A settings part has an image on both sides even when it is unset, so it is reported
            // as changed and not as added or removed.
            EXPECT_EQ(found[0].kind(), RecordChange::Kind::changed);
            continue;
        }
        // A value recorded in parts reports each part that differs, under "<key>.<part>".
        ASSERT_FALSE(found.empty());
        for (const RecordChange& change : found) {
            EXPECT_TRUE(change.id.starts_with(key + ".")) << change.id;
            // The longer id is accepted by current as well, so each part's images can be read from
            // the two books by the id of the change itself.
            EXPECT_EQ(change, (RecordChange{"settings", change.id, collection.current(full, change.id),
                                            collection.current(plain, change.id)}));
            EXPECT_EQ(change.kind(), RecordChange::Kind::changed);
            // Compares addresses: the lookup has to find this very table entry from an id with a
            // part suffix, not just some entry that is named "settings".
            EXPECT_EQ(trackedCollection(change), &collection);
        }
    }
}

TEST(HistoryDiffTest, UntrackedPartsAndOrderChangeNothing) {
    const Workspace full = test::fullBooks();
    Workspace edited = full;
    // From here to the reporting currency, each assignment touches something the diff leaves out.
    // Tracking one of these later means taking its line out of this test.
    edited.pending = {};
    edited.proposals = {};
    edited.proposalOutcomes = {};
    edited.agentSettings = AgentSettings();
    edited.setupNotes = {};
    edited.history = {};
    edited.valuation = std::nullopt;
    edited.forecastSettings = ForecastSettings();
    edited.version = 7;
    edited.id = id(77);
    edited.reporting = CurrencyCode::eur();
    EXPECT_TRUE(changes(full, edited).empty());
    // The same books on both sides, the plainest case of nothing to report.
    EXPECT_TRUE(changes(full, full).empty());

    // The three contacts come back in the order 3, 1, 2 with the same content, so matching by
    // position would report changes where matching by id finds none.
    const Workspace three = books({contact(1, "One"), contact(2, "Two"), contact(3, "Three")});
    EXPECT_TRUE(changes(three, books({contact(3, "Three"), contact(1, "One"), contact(2, "Two")})).empty());
    // Equal records in new storage are no change either.
    EXPECT_TRUE(changes(three, books({contact(1, "One"), contact(2, "Two"), contact(3, "Three")})).empty());
}

TEST(HistoryDiffTest, ChangedRecordsSortByIdTextWithinTheirListInTableOrder) {
    Workspace before = books({contact(1, "One")});
    // The accounts are stored with 0xA1 ahead of 0x1A, the reverse of their order as text, so a
    // report in list order would fail below.
    before.accounts = {account(0xA1, "1000", "Cash"), account(0x1A, "1100", "Bank")};
    TaxCode vat;
    vat.id = id(0x01);
    vat.code = "V";
    before.taxCodes = {vat};
    Workspace after = before;
    after.accounts.replace(0, account(0xA1, "1000", "Petty cash"));
    after.accounts.replace(1, account(0x1A, "1100", "Bank 2"));
    vat.name = "VAT";
    after.taxCodes.replace(0, vat);
    // Goes from unset to a date, which gives the setting the image null on one side.
    after.closedThrough = day("2024-12-31");
    after.name = "Shop & Co";

    const auto found = changes(before, after);
    std::vector<std::string> order;
    // Reduces each change to its list and id, so a wrong order shows up as a readable difference.
    for (const auto& c : found) order.push_back(c.collection + " " + c.id);
    // Accounts come before tax codes and settings come last, following the table. The settings
    // also keep table order: name stands before closedThrough, which sorting by text would turn
    // around.
    EXPECT_EQ(order,
              (std::vector<std::string>{"accounts " + id(0x1A).toString(), "accounts " + id(0xA1).toString(),
                                        "taxCodes " + id(0x01).toString(), "settings name", "settings closedThrough"}));
    // Index 1 is account 0xA1, sorted second, although it is the first one stored in both lists.
    EXPECT_EQ(found[1], change("accounts", 0xA1, recordImage(before.accounts[0]), recordImage(after.accounts[0])));
    // An unset value is the JSON text null and not a missing image; a missing image would make the
    // change read as added. A date is written as a quoted string.
    EXPECT_EQ(found[4], (RecordChange{"settings", "closedThrough", "null", R"("2024-12-31")"}));
    // Swapping the two sides swaps the images and leaves the order alone, so the same index finds
    // the same setting.
    EXPECT_EQ(changes(after, before)[4], (RecordChange{"settings", "closedThrough", R"("2024-12-31")", "null"}));
}

TEST(HistoryDiffTest, ControlAccountsFromUnsetToEmptyIsAChange) {
    Workspace before = books();
    Workspace after = before;
    // The value is now present but has nothing filled in. Treating that as unset would lose the
    // difference, and undoing the change could not bring the unset state back.
    after.controlAccounts = ControlAccounts{};
    const auto found = changes(before, after);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].before, "null");
    EXPECT_EQ(found[0].after, recordImage(ControlAccounts{}));
}

// One pair of lists with the changes expected from it, in the order they must be reported.
struct DuplicateRow {
    const char* name;
    RecordList<Contact> from;
    RecordList<Contact> to;
    std::vector<RecordChange> expected;
};

TEST(HistoryDiffTest, DuplicateIdsInTheChangedStretchMatchTheFirstRecord) {
    const Contact first = contact(5, "First");
    const Contact second = contact(5, "Second");
    const Contact other = contact(6, "Other");
    // Records are paired by id, taking the first one on each side. For the swapped twins that
    // pairs First with Second and gives one change. Where one side has no record of the id, each
    // twin gets a change of its own in list order, so the last row reports Second ahead of First.
    const std::vector<DuplicateRow> rows = {
        {"swapped twins report one change",
         {first, second},
         {second, first},
         {change("contacts", 5, recordImage(first), recordImage(second))}},
        {"both twins removed",
         {first, second, other},
         {other},
         {change("contacts", 5, recordImage(first), std::nullopt),
          change("contacts", 5, recordImage(second), std::nullopt)}},
        {"twins kept equal", {first, second}, {first, second}, {}},
        {"another twin added",
         {other},
         {other, second, first},
         {change("contacts", 5, std::nullopt, recordImage(second)),
          change("contacts", 5, std::nullopt, recordImage(first))}},
    };
    for (const DuplicateRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(diffRecords<Contact>("contacts", row.from, row.to), row.expected);
    }
}

// Merged books holding two records of one id: the user keeps the second. Its stored element
// stays, so it lies outside the changed stretch; the change must still read as the first id's
// record becoming the kept one, not as a removal that an undo would turn into deleting it.
TEST(HistoryDiffTest, KeepingTheSecondOfTwoRecordsOfOneIdIsAChangeNotARemoval) {
    const Contact first = contact(5, "First");
    const Contact second = contact(5, "Second");
    const Contact other = contact(6, "Other");
    // An unrelated record comes first, so the twins don't start at the head of the list.
    const RecordList<Contact> from = {other, first, second};
    RecordList<Contact> to = from;
    to.erase(1);
    EXPECT_EQ(diffRecords<Contact>("contacts", from, to),
              (std::vector<RecordChange>{change("contacts", 5, recordImage(first), recordImage(second))}));
}

// A record that counts how often it is compared and written, to show what the diff skips.
struct CountedRecord {
    Uuid id;
    int value = 0;
    // The counters belong to the type and not to one record, so they add up over all lists and
    // must be set to zero before each measurement.
    static inline int comparisons = 0;
    static inline int encodings = 0;
    // Counts each comparison by value. A diff that recognises a shared element by its address
    // doesn't come through here, and that is what the limit in the cost test relies on.
    friend bool operator==(const CountedRecord& a, const CountedRecord& b) {
        ++comparisons;
        return a.id == b.id && a.value == b.value;
    }
};

} // namespace

// The unnamed namespace is closed around this specialization because a template can only be
// specialized in a namespace that encloses it. It also has to stand ahead of the first diff of
// CountedRecord, which needs it to write images.
template <>
struct JsonCoding<CountedRecord> {
    static void encode(JsonWriter& writer, const CountedRecord& record) {
        // One call stands for one image written, so the counter gives the number of images the
        // diff produced.
        ++CountedRecord::encodings;
        writer.writeInt(record.value);
    }
    static CountedRecord decode(JsonPullReader& reader, DecodeContext&) {
        // Moves the reader past one value and returns an empty record, so an image of this type
        // can't be turned back into the record it came from.
        reader.skipValue();
        return {};
    }
};

namespace {

TEST(HistoryDiffTest, CostsWhatTheEditTouched) {
    // Built once and shared by all rows; each row edits its own copy.
    RecordList<CountedRecord> from;
    for (unsigned i = 0; i < 10'000; ++i) {
        from.append(CountedRecord{id(i), static_cast<int>(i)});
    }
    struct Row {
        const char* name;
        // A plain function pointer is enough because the edits below capture nothing.
        void (*edit)(RecordList<CountedRecord>&);
        std::size_t changes;
        int encodings;
    };
    // A changed record costs two images, one for each side, while an added or removed one costs a
    // single image. A record edited and moved last is still matched by its id, so it counts as one
    // change with two images and not as a removal plus an addition.
    const std::vector<Row> rows = {
        {"one replaced",
         [](RecordList<CountedRecord>& l) {
             l.replace(5000, CountedRecord{id(5000), -1});
         },
         1, 2},
        {"two far apart",
         [](RecordList<CountedRecord>& l) {
             l.replace(10, CountedRecord{id(10), -1});
             l.replace(9000, CountedRecord{id(9000), -1});
         },
         2, 4},
        {"one removed", [](RecordList<CountedRecord>& l) { l.erase(3); }, 1, 1},
        {"one inserted",
         [](RecordList<CountedRecord>& l) {
             l.insert(7, CountedRecord{id(20'000), 1});
         },
         1, 1},
        {"one appended",
         [](RecordList<CountedRecord>& l) {
             l.append(CountedRecord{id(20'001), 1});
         },
         1, 1},
        {"one edited and moved last",
         [](RecordList<CountedRecord>& l) {
             l.erase(3);
             l.append(CountedRecord{id(3), -1});
         },
         1, 2},
        {"untouched copy", [](RecordList<CountedRecord>&) {}, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The copy shares its stored records with the source until it is edited. That sharing is
        // what lets the diff pass over the rest.
        RecordList<CountedRecord> to = from;
        row.edit(to);
        // Reset after the edit and right before the diff, so only the work of the diff is counted.
        CountedRecord::comparisons = 0;
        CountedRecord::encodings = 0;
        EXPECT_EQ(diffRecords<CountedRecord>("counted", from, to).size(), row.changes);
        // An upper limit, not an exact count: with 10,000 records in the list, a diff that
        // compared them one by one would exceed it at once.
        EXPECT_LE(CountedRecord::comparisons, 4);
        EXPECT_EQ(CountedRecord::encodings, row.encodings) << "only reported records are written";
    }
}

} // namespace
} // namespace kelvo

namespace kelvo {
namespace {

// The changes a walk over every record of both lists finds, matched by id: what the diff must
// report, however little of the lists it reads.
std::vector<RecordChange> changesByWalk(const RecordList<Contact>& from, const RecordList<Contact>& to) {
    // Keyed by the id's text, so walking the map yields the changes in the order in which the diff
    // sorts them. Each pair holds the record from the old list and the one from the new list.
    std::map<std::string, std::pair<std::optional<Contact>, std::optional<Contact>>> byID;
    // A later record with the same id would overwrite an earlier one here, so this reference is
    // valid only for lists without repeated ids. The tests below give each inserted record a fresh
    // number to keep to that.
    for (const Contact& c : from) byID[c.id.toString()].first = c;
    for (const Contact& c : to) byID[c.id.toString()].second = c;
    std::vector<RecordChange> found;
    for (const auto& [text, pair] : byID) {
        // Two empty sides can't occur, since a key exists only if one of the lists held it.
        // Equality therefore means the record is in both lists with the same content.
        if (pair.first == pair.second) continue;
        // A side without the record gives no image, which marks the change as added or removed.
        const auto image = [](const std::optional<Contact>& c) {
            return c ? recordImage(*c) : std::optional<std::string>();
        };
        found.push_back(RecordChange{"contacts", text, image(pair.first), image(pair.second)});
    }
    return found;
}

// Random edits over a list of many chunks, records edited in place, removed, inserted, moved
// last as the journal moves an edited entry: the diff that passes over shared chunks reports
// exactly what a walk over every record reports.
TEST(HistoryDiffTest, PassingOverSharedChunksReportsWhatAWalkOverEveryRecordReports) {
    // The fixed seed makes each run produce the same edits, so a failing round can be repeated.
    std::mt19937 random(11);
    RecordList<Contact> start;
    // The next unused number. It runs on through all rounds, so an inserted contact can't take the
    // id of an existing one.
    unsigned next = 0;
    for (; next < 3000; ++next) start.append(contact(next, "C" + std::to_string(next)));
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        RecordList<Contact> edited = start;
        // Between 1 and 12 edits in a round.
        const int edits = 1 + static_cast<int>(random() % 12);
        // Stopping at an empty list also keeps the remainder below from dividing by zero.
        for (int e = 0; e < edits && !edited.empty(); ++e) {
            const std::size_t at = random() % edited.size();
            switch (random() % 4) {
            case 0: {
                Contact c = edited[at];
                c.name += "!";
                edited.replace(at, std::move(c));
                break;
            }
            case 1: edited.erase(at); break;
            case 2: edited.insert(at, contact(next, "New")); ++next; break;
            default: {
                // Copied before the erase, which takes the record out of the list. Its name
                // changes too, since a move alone would not be reported.
                Contact c = edited[at];
                c.name += "?";
                edited.erase(at);
                edited.append(std::move(c));
                break;
            }
            }
        }
        EXPECT_EQ(diffRecords<Contact>("contacts", start, edited), changesByWalk(start, edited));
        if (round % 3 == 0) start = edited; // later rounds start from lists already cut up
    }
}

// Shared chunks are matched in order a few chunks ahead: a run of records inserted at one place
// pushes the shared chunks after it far ahead, and edits scattered over many chunks leave many
// unmatched; either way the diff reports what the walk reports.
TEST(HistoryDiffTest, SharedChunksFarAheadOrManyChunksChangedReportWhatAWalkReports) {
    RecordList<Contact> start;
    unsigned next = 0;
    for (; next < 12'000; ++next) start.append(contact(next, "C" + std::to_string(next)));
    struct Row {
        const char* name;
        // The second argument is the next unused number, passed by reference so that the rows
        // advance it as they insert.
        std::function<void(RecordList<Contact>&, unsigned&)> edit;
    };
    // The second row joins both difficulties. With 2,500 contacts inserted at 100, index 9000
    // holds the contact that began at 6500; it is then edited and moved behind all the others.
    const std::vector<Row> rows = {
        {"a run inserted in the middle",
         [](RecordList<Contact>& l, unsigned& n) {
             // Inserting at the same index pushes the earlier ones back, so the run ends up with
             // its highest number first.
             for (int i = 0; i < 3000; ++i, ++n) l.insert(6000, contact(n, "Run"));
         }},
        {"a run inserted, then one moved last",
         [](RecordList<Contact>& l, unsigned& n) {
             for (int i = 0; i < 2500; ++i, ++n) l.insert(100, contact(n, "Run"));
             Contact c = l[9000];
             c.name += "?";
             l.erase(9000);
             l.append(std::move(c));
         }},
        {"one edit in each of many chunks",
         [](RecordList<Contact>& l, unsigned&) {
             // Visits 50, 750 and so on up to 11950, which makes 18 edits in a list of 12,000.
             for (std::size_t at = 50; at < l.size(); at += 700) {
                 Contact c = l[at];
                 c.name += "!";
                 l.replace(at, std::move(c));
             }
         }},
        {"many removed far apart",
         [](RecordList<Contact>& l, unsigned&) {
             // Works from the back so that an erase doesn't shift the places still to come. With
             // 12,000 records it erases at 11999, 11099 and so on down to 1199, then stops at 299,
             // before the unsigned index could wrap.
             for (std::size_t at = l.size() - 1; at > 300; at -= 900) l.erase(at);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RecordList<Contact> edited = start;
        row.edit(edited, next);
        EXPECT_EQ(diffRecords<Contact>("contacts", start, edited), changesByWalk(start, edited));
        // The opposite direction turns the inserted runs into removed ones and the removed records
        // into added ones, so both cases are covered by the same rows.
        EXPECT_EQ(diffRecords<Contact>("contacts", edited, start), changesByWalk(edited, start));
    }
}

} // namespace
} // namespace kelvo

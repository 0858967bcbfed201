#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/base/IdIndex.h"
#include "core/books/WorkspaceCore.h"
#include "core/documents/DocumentIndex.h"
#include "core/history/HistoryError.h"
#include "core/history/RecordImage.h"
#include "core/history/TrackedRecords.h"
#include "core/ledger/JournalIndex.h"
#include "core/records/Contact.h"

namespace kelvo {
namespace {

Contact contactNamed(const Uuid& id, const char* name) {
    Contact contact;
    contact.id = id;
    contact.name = name;
    return contact;
}

RecordChange contactChange(const Uuid& id) {
    return RecordChange{"contacts", id.toString(), std::nullopt, std::nullopt};
}

TEST(TrackedRecordsTest, EditsStayOutOfTheBooksUntilCommit) {
    const Uuid shared = Uuid::random();
    Workspace books;
    books.contacts.append(contactNamed(shared, "first"));
    books.contacts.append(contactNamed(shared, "second"));
    Uuid others[4];
    for (auto& id : others) {
        id = Uuid::random();
        books.contacts.append(contactNamed(id, "other"));
    }
    const Workspace before = books;

    TrackedRecords records(books);
    for (const auto& id : others) EXPECT_TRUE(records.current(contactChange(id))) << "past the scan, indexed";
    EXPECT_EQ(records.current(contactChange(shared)), recordImage(contactNamed(shared, "first")));
    records.apply(contactChange(shared), std::nullopt);
    EXPECT_EQ(records.current(contactChange(shared)), recordImage(contactNamed(shared, "second")))
        << "the next record with the id becomes the first";
    const Uuid added = Uuid::random();
    records.apply(contactChange(added), recordImage(contactNamed(added, "new")));
    EXPECT_THROW(records.apply(contactChange(others[0]), std::string("{")), HistoryError);
    EXPECT_EQ(books, before);

    records.commit();
    ASSERT_EQ(books.contacts.size(), 6u);
    EXPECT_EQ(books.contacts[0].name, "second");
    EXPECT_EQ(books.contacts[5].id, added);
}

TEST(TrackedRecordsTest, LowerCaseIdsAndUnknownCollectionsNameNoRecord) {
    const Uuid id = Uuid::random();
    Workspace books;
    books.contacts.append(contactNamed(id, "one"));
    std::string lower = id.toString();
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));

    TrackedRecords records(books);
    EXPECT_FALSE(records.current(RecordChange{"contacts", lower, std::nullopt, std::nullopt}));
    EXPECT_FALSE(records.current(RecordChange{"gadgets", id.toString(), std::nullopt, std::nullopt}));
    EXPECT_EQ(records.current(RecordChange{"settings", "closedThrough", std::nullopt, std::nullopt}), "null");
    records.apply(RecordChange{"gadgets", id.toString(), std::nullopt, std::nullopt}, std::string("{}"));
    records.apply(RecordChange{"settings", "closedThrough", std::nullopt, std::nullopt}, std::string("\"2024-03-05\""));
    records.commit();
    EXPECT_EQ(books.closedThrough, LocalDate(2024, 3, 5));
    EXPECT_EQ(books.contacts.size(), 1u);
}

// The list as a plain vector, edited as the put-backs are meant to: an image replaces the first
// record with its id, no image removes that record, an image of an id no record holds comes
// last.
template <typename T>
struct PlainList {
    std::vector<T> records;

    [[nodiscard]] std::optional<std::size_t> first(const Uuid& id) const {
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (records[i].id == id) return i;
        }
        return std::nullopt;
    }

    void apply(const Uuid& id, const std::optional<T>& record) {
        const auto at = first(id);
        if (!record) {
            if (at) records.erase(records.begin() + static_cast<std::ptrdiff_t>(*at));
        } else if (at) {
            records[*at] = *record;
        } else {
            records.push_back(*record);
        }
    }
};

// How many chunks of storage of `after` are not chunks of `before`.
template <typename T>
std::size_t unsharedChunks(const RecordList<T>& before, const RecordList<T>& after) {
    std::set<const void*> chunks;
    before.forEachChunk(0, before.size(), [&](const auto*, std::size_t, const void* chunk) { chunks.insert(chunk); });
    std::size_t unshared = 0;
    after.forEachChunk(0, after.size(), [&](const auto*, std::size_t, const void* chunk) {
        if (!chunks.contains(chunk)) ++unshared;
    });
    return unshared;
}

template <typename T>
struct PutBackCase {
    const char* collection;
    RecordList<T> Workspace::*list;
    /// A record of `id`, told apart from others of the same id by `mark`.
    T (*make)(const Uuid& id, int mark);
    /// The highest number of the list as its own look-ups answer, asked twice so that the list
    /// carries them (an id index among them) as the store's does; null for a list with none.
    std::int64_t (*highest)(const RecordList<T>& list);
};

// Random runs of put-backs on a list of 1,500 records (six chunks) where some ids are held
// twice, each run on a copy of the books the run before left, read as the plain list reads
// them and leave the same records in the same order, while the chunks the run did not touch
// stay shared with the books before and a carried id index answers as a fresh one.
template <typename T>
void expectPutBacksAsPlainList(const PutBackCase<T>& test, unsigned seed) {
    std::mt19937 random(seed);
    Workspace books;
    std::vector<Uuid> ids;
    PlainList<T> plain;
    for (int i = 0; i < 1500; ++i) {
        // One record in twenty takes the id of an earlier one.
        const bool again = !ids.empty() && random() % 20 == 0;
        const Uuid id = again ? ids[random() % ids.size()] : Uuid::random();
        if (!again) ids.push_back(id);
        plain.records.push_back(test.make(id, i));
    }
    books.*test.list = RecordList<T>(plain.records);
    for (int extra = 0; extra < 20; ++extra) ids.push_back(Uuid::random()); // held by no record yet

    std::vector<Uuid> touched;
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(testing::Message() << test.collection << " round " << round);
        if (test.highest) (void)test.highest(books.*test.list);
        const Workspace before = books;
        const PlainList<T> plainBefore = plain;
        TrackedRecords records(books);
        // Mostly one record, as a single undo; now and then a run of them, as an import's.
        const int count = random() % 4 == 0 ? 1 + static_cast<int>(random() % 40) : 1;
        for (int step = 0; step < count; ++step) {
            // Half the time a record touched lately: put back after its removal, changed
            // again, or holding the highest number a put-back gave.
            const Uuid id =
                !touched.empty() && random() % 2 == 0 ? touched[random() % touched.size()] : ids[random() % ids.size()];
            touched.push_back(id);
            if (touched.size() > 12) touched.erase(touched.begin());
            const RecordChange change{test.collection, id.toString(), std::nullopt, std::nullopt};
            const auto at = plain.first(id);
            ASSERT_EQ(records.current(change), at ? recordImage(plain.records[*at]) : std::nullopt);
            const auto pick = random() % 10;
            if (pick < 4) {
                records.apply(change, std::nullopt);
                plain.apply(id, std::nullopt);
            } else if (pick < 9) {
                // Numbers above and below the highest, so a put-back may raise or lower it.
                const T record = test.make(id, static_cast<int>(random() % 3000));
                records.apply(change, recordImage(record));
                plain.apply(id, record);
            } else {
                EXPECT_THROW(records.apply(change, std::string("{")), HistoryError);
            }
        }
        ASSERT_EQ(books, before) << "untouched until commit";
        records.commit();

        const RecordList<T>& after = books.*test.list;
        ASSERT_EQ(after, RecordList<T>(plain.records));
        ASSERT_EQ(before.*test.list, RecordList<T>(plainBefore.records)) << "the books before keep their records";
        // One record touches its chunk, and a removal perhaps the neighbour it joins.
        if (count == 1) {
            EXPECT_LE(unsharedChunks(before.*test.list, after), 2u);
        }
        if (test.highest) {
            const RecordList<T> fresh(plain.records);
            ASSERT_EQ(test.highest(after), test.highest(fresh));
        }
        if (const auto index = after.template attachment<IdIndex>()) {
            std::map<Uuid, std::pair<std::size_t, std::size_t>> held; // first place, count
            for (std::size_t i = 0; i < plain.records.size(); ++i) {
                auto [found, added] = held.try_emplace(plain.records[i].id, i, 0);
                ++found->second.second;
            }
            for (const Uuid& id : ids) {
                const auto found = held.find(id);
                ASSERT_EQ(index->first(id), found == held.end() ? std::nullopt : std::optional(found->second.first));
                ASSERT_EQ(index->count(id), found == held.end() ? 0 : found->second.second);
            }
        }
    }
}

TEST(TrackedRecordsTest, PutBacksOnLargeListsLeaveWhatAPlainListDoes) {
    expectPutBacksAsPlainList<Contact>(
        {"contacts", &Workspace::contacts,
         [](const Uuid& id, int mark) { return contactNamed(id, ("Contact " + std::to_string(mark)).c_str()); },
         nullptr},
        7);
    expectPutBacksAsPlainList<JournalEntry>({"entries", &Workspace::entries,
                                             [](const Uuid& id, int mark) {
                                                 JournalEntry entry;
                                                 entry.id = id;
                                                 entry.number = "JE-" + std::to_string(mark);
                                                 entry.memo = "Entry " + std::to_string(mark);
                                                 return entry;
                                             },
                                             [](const RecordList<JournalEntry>& list) {
                                                 for (int i = 0; i < 2; ++i) {
                                                     (void)JournalIndex::firstPosition(list, list[0].id);
                                                 }
                                                 return JournalIndex::highestNumber(list, "JE-");
                                             }},
                                            11);
    expectPutBacksAsPlainList<BusinessDocument>({"documents", &Workspace::documents,
                                                 [](const Uuid& id, int mark) {
                                                     BusinessDocument document;
                                                     document.id = id;
                                                     document.number = "INV-" + std::to_string(mark);
                                                     document.memo = "Document " + std::to_string(mark);
                                                     return document;
                                                 },
                                                 [](const RecordList<BusinessDocument>& list) {
                                                     for (int i = 0; i < 2; ++i) {
                                                         (void)DocumentIndex::firstPosition(list, list[0].id);
                                                     }
                                                     return DocumentIndex::highestNumber(list, NumberGroup::invoices,
                                                                                         "INV-");
                                                 }},
                                                13);
}

} // namespace
} // namespace kelvo

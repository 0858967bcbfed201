#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "core/books/Workspace.h"
#include "core/history/HistoryError.h"
#include "core/history/RecordImage.h"
#include "core/history/TrackedRecords.h"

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

} // namespace
} // namespace kelvo

#include <gtest/gtest.h>

#include "app/services/BooksMerge.h"
#include "core/history/HistoryRecording.h"
#include "support/EditingBooks.h"

namespace kelvo {
namespace {

using test::EditingBooks;

Contact contactNamed(const std::string& name) {
    Contact contact;
    contact.id = Uuid::random();
    contact.name = name;
    return contact;
}

PendingChange pendingChange(const std::string& tool) {
    PendingChange change;
    change.id = Uuid::random();
    change.agent = "Helper";
    change.tool = tool;
    return change;
}

TEST(BooksMergeTest, EachSideKeepsWhatOnlyItChanged) {
    EditingBooks shop;
    const Contact kept = contactNamed("Kept");
    shop.books.contacts.append(kept);
    const PendingChange waiting = pendingChange("post_entry");
    const PendingChange declined = pendingChange("delete_entry");
    shop.books.pending.append(waiting);
    shop.books.pending.append(declined);
    const Workspace base = shop.books;

    Workspace mine = base;
    mine.contacts.append(contactNamed("Mine"));
    recordChange(mine, base, ChangeAuthor::user(), 100);
    mine.pending.eraseIf([&](const PendingChange& change) { return change.id == declined.id; });

    Workspace theirs = base;
    theirs.contacts.append(contactNamed("Theirs"));
    recordChange(theirs, base, ChangeAuthor::agent("Helper", "mcp"), 50);
    theirs.pending.append(pendingChange("add_contact"));

    const BooksMergeResult merged = mergeBooks(base, mine, theirs);
    EXPECT_TRUE(merged.conflicts.empty());
    std::vector<std::string> names;
    for (const Contact& contact : merged.books.contacts) {
        names.push_back(contact.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Kept", "Theirs", "Mine"}));
    ASSERT_EQ(merged.books.history.size(), 2u);
    EXPECT_EQ(merged.books.history[0].author.name, "Helper"); // ordered by date
    ASSERT_EQ(merged.books.pending.size(), 2u);
    EXPECT_EQ(merged.books.pending[0].id, waiting.id);
    EXPECT_EQ(merged.books.pending[1].tool, "add_contact");
}

TEST(BooksMergeTest, ARecordChangedOnBothSidesKeepsMineAndIsNamed) {
    EditingBooks shop;
    const Contact acme = contactNamed("Acme");
    shop.books.contacts.append(acme);
    const Workspace base = shop.books;
    Workspace mine = base;
    Contact myAcme = acme;
    myAcme.name = "Acme (mine)";
    mine.contacts.replace(0, myAcme);
    Workspace theirs = base;
    Contact theirAcme = acme;
    theirAcme.name = "Acme (theirs)";
    theirs.contacts.replace(0, theirAcme);

    const BooksMergeResult merged = mergeBooks(base, mine, theirs);
    ASSERT_EQ(merged.conflicts.size(), 1u);
    EXPECT_EQ(merged.books.contacts[0].name, "Acme (mine)");

    // The same change made on both sides is no conflict.
    const BooksMergeResult same = mergeBooks(base, mine, mine);
    EXPECT_TRUE(same.conflicts.empty());
}

} // namespace
} // namespace kelvo

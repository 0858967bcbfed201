/*
 * Checks the paths agents are given for a record's attachments: ordered by the time they were
 * added, inside the folder beside the books, and null when the stored name is no digest or the
 * books have no file. The books' location reaches the toolbox through a BooksURLBinding, not as an
 * argument. Both tests also read the paths through list_documents, so the two ways must agree.
 */
#include <gtest/gtest.h>

#include "core/agent/AgentToolbox.h"
#include "core/books/Attachments.h"
#include "core/documents/DocumentIssuing.h"
#include "support/AgentBooks.h"

namespace kelvo {
namespace {

using namespace test;

/// The shop with an invoice draft holding three attachments, stored out of the order they
/// were added, one of them under a name that is no digest, and an entry with one of its own.
struct Filed : AgentShop {
    BusinessDocument invoice = draft({{"Design", "1", "10"}});
    std::string digest = std::string(64, 'a') + ".pdf";

    // The invoice's files are stored with added times 200, 100 and 300, so sorting by time gives
    // first.png, second.pdf, odd.txt. The entry's file has the same stored name as second.pdf, so
    // only the record id keeps the two lists apart.
    Filed() {
        saveDocument(books, invoice);
        add(invoice.id, "second.pdf", digest, 200);
        add(invoice.id, "first.png", std::string(64, 'b') + ".png", 100);
        add(invoice.id, "odd.txt", "../../etc/passwd", 300);
        add(books.entries[0].id, "entry.pdf", digest, 50);
    }
    void add(const Uuid& record, const char* name, const std::string& file, double added) {
        books.attachments.append(Attachment{Uuid::random(), record, name, file, 1, added, "Claude Code"});
    }
    /// Each listed attachment as "name path".
    static std::vector<std::string> described(const JSONValue& list) {
        std::vector<std::string> rows;
        for (const JSONValue& each : *list.array()) {
            // Exactly name and path: another member added to the rows fails here.
            EXPECT_EQ(each.object()->size(), 2u);
            rows.push_back(*each["name"]->string() + " " + (each["path"]->isNull() ? "null" : *each["path"]->string()));
        }
        return rows;
    }
};

TEST(AttachmentPathsTest, ListsARecordsFilesInTheFolderBesideTheBooks) {
    Filed shop;
    // A record with no attachments gives an empty list, not null.
    EXPECT_EQ(AgentToolbox::attachmentPaths(shop.books.entries[1].id, shop.books).text(), "[]");

    const std::filesystem::path booksFile = "/books/Shop.kelvo";
    // Has to live until the last look-up of the test, since the digest names have no path without
    // it.
    const AgentToolbox::BooksURLBinding binding(booksFile);
    const std::string folder = AttachmentFolder(booksFile).url().string() + "/";
    EXPECT_EQ(Filed::described(AgentToolbox::attachmentPaths(shop.invoice.id, shop.books)),
              (std::vector<std::string>{"first.png " + folder + std::string(64, 'b') + ".png",
                                        "second.pdf " + folder + shop.digest, "odd.txt null"}));
    EXPECT_EQ(Filed::described(AgentToolbox::attachmentPaths(shop.books.entries[0].id, shop.books)),
              std::vector<std::string>{"entry.pdf " + folder + shop.digest});

    // The document listing shows the same.
    const JSONValue rows =
        AgentToolbox::perform("list_documents", JSONValue::parse(R"({"kind":"invoice","filter":"all"})"), shop.books,
                              shop.today, "A", AgentPermission::allow)
            .result;
    ASSERT_EQ(rows.array()->size(), 1u);
    EXPECT_EQ(*(*rows.array())[0]["attachments"], AgentToolbox::attachmentPaths(shop.invoice.id, shop.books));
}

TEST(AttachmentPathsTest, PathsAreNullWhenTheBooksHaveNoFile) {
    Filed shop;
    // No binding is made here, so even the digest names have a null path, but the rows and their
    // order stay.
    EXPECT_EQ(Filed::described(AgentToolbox::attachmentPaths(shop.invoice.id, shop.books)),
              (std::vector<std::string>{"first.png null", "second.pdf null", "odd.txt null"}));
    const JSONValue rows =
        AgentToolbox::perform("list_documents", JSONValue::parse(R"({"kind":"invoice","filter":"all"})"), shop.books,
                              shop.today, "A", AgentPermission::allow)
            .result;
    EXPECT_EQ(Filed::described(*(*rows.array())[0]["attachments"]),
              (std::vector<std::string>{"first.png null", "second.pdf null", "odd.txt null"}));
}

} // namespace
} // namespace kelvo

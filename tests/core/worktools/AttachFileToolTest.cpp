#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>

#include "core/platform/FileIO.h"
#include "core/records/Attachment.h"
#include "support/TempFolder.h"
#include "support/WorkToolBooks.h"

namespace kelvo {
namespace {

using namespace test;

struct AttachShop : WorkShop {
    TempFolder folder;
    std::filesystem::path booksFile = folder.path() / "Shop.kelvo";
    std::filesystem::path file(const std::string& name, std::string_view bytes) {
        const std::filesystem::path path = folder.path() / name;
        writeFileAtomically(path, bytes);
        return path;
    }
    ToolOutcome attach(const std::string& number, const std::string& path,
                       AgentPermission permission = AgentPermission::allow) {
        const AgentToolbox::BooksURLBinding binding(booksFile);
        return run("attach_file", args(R"({"number":")" + number + R"(","path":")" + path + R"("})"), permission);
    }
    std::string attachRefusal(const std::string& input) {
        const AgentToolbox::BooksURLBinding binding(booksFile);
        return refusal("attach_file", args(input), AgentPermission::allow);
    }
};

TEST(AttachFileToolTest, StoresByDigestOncePerContent) {
    AttachShop shop;
    const std::filesystem::path receipt = shop.file("receipt.PDF", "receipt");
    const ToolOutcome first = shop.attach("je-1051", receipt.string(), AgentPermission::ask);
    EXPECT_EQ(statusOf(first), "attached");
    EXPECT_TRUE(first.changed);
    EXPECT_EQ(first.result["number"]->string(), "je-1051");
    EXPECT_EQ(first.result["name"]->string(), "receipt.PDF");
    const std::filesystem::path stored(*first.result["stored_at"]->string());
    EXPECT_EQ(stored.parent_path(), shop.folder.path() / "Shop Attachments");
    EXPECT_EQ(stored.extension(), ".pdf");
    EXPECT_TRUE(std::filesystem::exists(stored));
    ASSERT_EQ(shop.books.attachments.size(), 1u);
    EXPECT_EQ(shop.books.attachments[0].addedBy, "Claude Code");

    const std::filesystem::path copy = shop.file("copy.pdf", "receipt");
    EXPECT_EQ(shop.attach("JE-1051", copy.string()).result["name"]->string(), "receipt.PDF");
    EXPECT_EQ(shop.books.attachments.size(), 1u);
    (void)shop.attach("JE-1050", copy.string());
    EXPECT_EQ(shop.books.attachments.size(), 2u);
    EXPECT_EQ(shop.books.attachments[1].file, shop.books.attachments[0].file);
}

TEST(AttachFileToolTest, ReadsFromTheHomeFolder) {
    AttachShop shop;
    const char* home = std::getenv("HOME");
    const std::string saved = home != nullptr ? home : "";
    ::setenv("HOME", shop.folder.path().c_str(), 1);
    (void)shop.file("note", "plain");
    const ToolOutcome outcome = shop.attach("JE-1051", "~/note");
    ::setenv("HOME", saved.c_str(), 1);
    EXPECT_EQ(outcome.result["name"]->string(), "note");
    EXPECT_EQ(std::filesystem::path(*outcome.result["stored_at"]->string()).extension(), "");
}

TEST(AttachFileToolTest, RefusalsLeaveTheBooks) {
    AttachShop shop;
    const std::filesystem::path fifo = shop.folder.path() / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const Workspace before = shop.books;
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"number":"JE-1051"})", "number and path are required"},
        {R"({"number":"JE-9","path":"/tmp/x"})", "No entry, invoice or bill JE-9."},
        {R"({"number":"JE-1051","path":"/no/such/file.pdf"})", "Couldn\u2019t read file.pdf."},
        {R"({"number":"JE-1051","path":")" + fifo.string() + "\"}", "Couldn\u2019t read pipe."},
        {R"({"number":"JE-1051","path":"/dev/zero"})", "Couldn\u2019t read zero."},
    };
    for (const auto& [input, message] : cases) EXPECT_EQ(shop.attachRefusal(input), message) << input;
    EXPECT_EQ(shop.refusal("attach_file", args(R"({"number":"JE-1051","path":"/tmp/x"})"), AgentPermission::allow),
              "These books aren't saved to a file, so files can't be attached.");
    EXPECT_EQ(shop.books, before);
}

} // namespace
} // namespace kelvo

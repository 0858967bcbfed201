/*
 * Runs the attach_file tool on real files in temporary folders, with the books' own file bound for
 * the length of each call. A call passes through the lookup of the entry, the decision whether the
 * path may be opened, the read, and the storing of the bytes in the attachments folder beside the
 * books. The tests check what is stored and shared, which paths are opened, and that refusals
 * leave the books as they were.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "core/platform/FileIO.h"
#include "core/records/Attachment.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"
#include "support/WorkToolBooks.h"

namespace kelvo {
namespace {

using namespace test;

// The folder is declared before booksFile because members are initialized in that order and the
// path is built from it.
struct AttachShop : WorkShop {
    TempFolder folder;
    std::filesystem::path booksFile = folder.path() / "Shop.kelvo";
    std::filesystem::path file(const std::string& name, std::string_view bytes) {
        const std::filesystem::path path = folder.path() / name;
        writeFileAtomically(path, bytes);
        return path;
    }
    // The number and path are pasted into the JSON as they are, so they must hold no quotes or
    // backslashes. The binding lives until the call has returned, and it reads booksFile anew each
    // time, so a test may move the books between calls.
    ToolOutcome attach(const std::string& number, const std::string& path,
                       AgentPermission permission = AgentPermission::allow) {
        const AgentToolbox::BooksURLBinding binding(booksFile);
        return run("attach_file", args(R"({"number":")" + number + R"(","path":")" + path + R"("})"), permission);
    }
    // Gives the refusal's sentence, or an empty text when the tool accepts the call, which the
    // tables below use to mean that a file was opened.
    std::string attachRefusal(const std::string& input) {
        const AgentToolbox::BooksURLBinding binding(booksFile);
        return refusal("attach_file", args(input), AgentPermission::allow);
    }
};

TEST(AttachFileToolTest, StoresByDigestOncePerContent) {
    AttachShop shop;
    const std::filesystem::path receipt = shop.file("receipt.PDF", "receipt");
    // Attaching takes effect at once even under ask. The number is matched without regard to case,
    // and the answer repeats it as it was typed.
    const ToolOutcome first = shop.attach("je-1051", receipt.string(), AgentPermission::ask);
    EXPECT_EQ(statusOf(first), "attached");
    EXPECT_TRUE(first.changed);
    EXPECT_EQ(first.result["number"]->string(), "je-1051");
    EXPECT_EQ(first.result["name"]->string(), "receipt.PDF");
    const std::filesystem::path stored(*first.result["stored_at"]->string());
    // The folder takes the name of the books' file without its extension, so Shop.kelvo gives
    // "Shop Attachments". The stored file's extension is lower-cased, while the shown name keeps
    // its capitals.
    EXPECT_EQ(stored.parent_path(), shop.folder.path() / "Shop Attachments");
    EXPECT_EQ(stored.extension(), ".pdf");
    EXPECT_TRUE(std::filesystem::exists(stored));
    ASSERT_EQ(shop.books.attachments.size(), 1u);
    EXPECT_EQ(shop.books.attachments[0].addedBy, "Claude Code");

    // The same bytes under another name add nothing to the same entry, and the answer gives the
    // first name. On another entry they add a second record that points to the one stored file.
    const std::filesystem::path copy = shop.file("copy.pdf", "receipt");
    EXPECT_EQ(shop.attach("JE-1051", copy.string()).result["name"]->string(), "receipt.PDF");
    EXPECT_EQ(shop.books.attachments.size(), 1u);
    (void)shop.attach("JE-1050", copy.string());
    EXPECT_EQ(shop.books.attachments.size(), 2u);
    EXPECT_EQ(shop.books.attachments[1].file, shop.books.attachments[0].file);
}

TEST(AttachFileToolTest, ReadsFromTheHomeFolder) {
    AttachShop shop;
    const ScopedEnvironment home("HOME", shop.folder.path().string());
    std::filesystem::create_directories(shop.folder / "Books");
    // The books go into a subfolder because books lying right in the home folder would not open
    // the files around them.
    shop.booksFile = shop.folder / "Books" / "Shop.kelvo";
    (void)shop.file("Books/note", "plain");
    const ToolOutcome outcome = shop.attach("JE-1051", "~/Books/note");
    EXPECT_EQ(outcome.result["name"]->string(), "note");
    EXPECT_EQ(std::filesystem::path(*outcome.result["stored_at"]->string()).extension(), "");
}

// The refusal of a file the user did not give the books, with the books in `folder`.
std::string notGiven(const std::filesystem::path& folder, const std::string& path) {
    // The folder is named by its canonical path, with links resolved, so the text matches even
    // where the temporary folder is reached through a link. The refused path is repeated just as
    // it was asked for.
    return "Kelvo lets agents open only the files the user gave these books (those in the books' folder, " +
           std::filesystem::canonical(folder).string() +
           ", the files handed over for setup and the files added to the chat), so it didn't open " + path +
           ". Pass the content as text instead, or ask the user to add the file to the chat or hand it over for setup.";
}

TEST(AttachFileToolTest, OnlyFilesTheUserGaveTheBooksAreOpened) {
    AttachShop shop;
    const TempFolder elsewhere;
    // Points the user's data folder into the second temporary folder, so the files added to the
    // chat are looked for there and not in the data of whoever runs the tests.
    const ScopedEnvironment data("XDG_DATA_HOME", (elsewhere / "data").string());
    const std::filesystem::path outside = elsewhere / "private.txt";
    writeFileAtomically(outside, "secret");
    std::filesystem::create_symlink(outside, shop.folder / "link.txt");
    (void)shop.file(".hidden", "secret");
    std::filesystem::create_directories(shop.folder / ".git");
    (void)shop.file(".git/config", "secret");
    (void)shop.file("in books folder.txt", "mine");
    writeFileAtomically(elsewhere / "handed over.csv", "given");
    std::filesystem::create_directories(elsewhere / "data" / "Kelvo" / "Agent" / "Files" / "1");
    writeFileAtomically(elsewhere / "data" / "Kelvo" / "Agent" / "Files" / "1" / "dropped.pdf", "dropped");
    shop.books.setup.files = {(elsewhere / "handed over.csv").string()};

    // The decision rests on where a path leads, not on how it is spelled. The folder "sub" does
    // not exist, yet the path through it is opened because it comes back to the books' folder,
    // while link.txt lies inside and is refused because its target lies outside.
    const std::vector<std::pair<std::string, bool>> cases{
        {(shop.folder / "in books folder.txt").string(), true},
        {(shop.folder / "sub" / ".." / "in books folder.txt").string(), true},
        {"in books folder.txt", false}, // relative: from the folder the test runs in
        {(elsewhere / "handed over.csv").string(), true},
        {(elsewhere / "data" / "Kelvo" / "Agent" / "Files" / "1" / "dropped.pdf").string(), true},
        {"/etc/passwd", false},
        {outside.string(), false},
        {(shop.folder / "link.txt").string(), false},  // a link out of the folder
        {(shop.folder / ".." / outside.filename()).string(), false},
        {(elsewhere / "data" / "Kelvo" / "Chats").string(), false},
        {"/no/such/file.pdf", false}, // whether it exists is not told
    };
    for (const auto& [path, opened] : cases) {
        const std::string refused =
            shop.attachRefusal(R"({"number":"JE-1051","path":")" + path + R"("})");
        EXPECT_EQ(refused, opened ? "" : notGiven(shop.folder.path(), path)) << path;
    }
    // Hidden names below the books' folder are kept back, and the refusal says just that.
    for (const std::filesystem::path& hidden :
         {shop.folder / ".hidden", shop.folder / ".git" / "config", shop.folder / ".no such file"}) {
        // The name that does not exist gets the same sentence as the two that do, so the answer
        // does not reveal which hidden files there are.
        EXPECT_EQ(shop.attachRefusal(R"({"number":"JE-1051","path":")" + hidden.string() + R"("})"),
                  "Kelvo doesn't open, attach or import hidden files (a name starting with \".\") of the books' "
                  "folder for agents, so it didn't open " +
                      hidden.string() +
                      ". Pass the content as text instead, or ask the user to add the file to the chat or hand it "
                      "over for setup.")
            << hidden;
    }

    // Books kept right in the home folder give only their attachments folder.
    const ScopedEnvironment home("HOME", shop.folder.path().string());
    // This very file was opened above; only the home folder has changed, and it now equals the
    // books' folder.
    EXPECT_NE(shop.attachRefusal(R"({"number":"JE-1051","path":"~/in books folder.txt"})"), "");
}

TEST(AttachFileToolTest, RefusalsLeaveTheBooks) {
    AttachShop shop;
    const std::filesystem::path fifo = shop.folder.path() / "pipe";
    // Opening a pipe for reading can wait for a writer that never comes, so the tool has to refuse
    // it without hanging the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const Workspace before = shop.books;
    // The rows also fix the order of the checks: an unknown number is reported before /tmp/x is
    // judged. A path inside the books' folder that cannot be read is named by its last part only.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"number":"JE-1051"})", "path is required"},
        {R"({"number":"JE-1051","path":" "})", "path is required"},
        {R"({"path":"/tmp/x"})", "number is required"},
        {R"({"number":"JE-9","path":"/tmp/x"})", "No entry, invoice or bill JE-9."},
        {R"({"number":"JE-1051","path":")" + (shop.folder / "file.pdf").string() + "\"}", "Couldn\u2019t read file.pdf."},
        {R"({"number":"JE-1051","path":")" + fifo.string() + "\"}", "Couldn\u2019t read pipe."},
        {R"({"number":"JE-1051","path":"/dev/zero"})", notGiven(shop.folder.path(), "/dev/zero")},
        // The books' folder itself is no hidden file, and no file to read either.
        {R"({"number":"JE-1051","path":")" + shop.folder.path().string() + "\"}",
         "Couldn\u2019t read " + shop.folder.path().filename().string() + "."},
    };
    for (const auto& [input, message] : cases) EXPECT_EQ(shop.attachRefusal(input), message) << input;
    // Called without binding a books file, unlike the helper above, so there is no folder to store
    // attachments in.
    EXPECT_EQ(shop.refusal("attach_file", args(R"({"number":"JE-1051","path":"/tmp/x"})"), AgentPermission::allow),
              "These books aren't saved to a file, so files can't be attached.");
    EXPECT_EQ(shop.books, before);
}

} // namespace
} // namespace kelvo

// The window's store and a real "kelvo --mcp --file" process on the same books file: an agent
// records entries while the user's edits wait for their save, round after round.
#include <QProcess>
#include <QUndoGroup>

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "app/store/AppStoreCore.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceEditing.h"
#include "core/books/WorkspaceFile.h"
#include "core/documents/DocumentIssuing.h"
#include "core/json/JSONValue.h"
#include "core/preferences/Preferences.h"
#include "support/EditingBooks.h"
#include "support/ProgramPaths.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

// One MCP server process on `books`, spoken to over its pipes.
class McpServer {
public:
    McpServer(const std::filesystem::path& books, const std::filesystem::path& home) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QString folder = QString::fromStdString(home.string());
        environment.insert("HOME", folder);
        environment.insert("XDG_CONFIG_HOME", folder + "/config");
        environment.insert("XDG_DATA_HOME", folder + "/data");
        environment.insert("XDG_RUNTIME_DIR", folder + "/run");
        environment.remove("DBUS_SESSION_BUS_ADDRESS");
        process_.setProcessEnvironment(environment);
        process_.start(QString::fromUtf8(test::programPath()), {"--mcp", "--file", QString::fromStdString(books.string())});
    }
    ~McpServer() {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(10000)) process_.kill();
    }

    [[nodiscard]] bool started() { return process_.waitForStarted(10000); }

    // Sends one request and gives the reply's line.
    std::string call(const std::string& method, const std::string& params) {
        const std::string request =
            R"({"jsonrpc":"2.0","id":)" + std::to_string(++id_) + R"(,"method":")" + method + R"(","params":)" +
            params + "}\n";
        process_.write(request.data(), static_cast<qint64>(request.size()));
        while (!process_.canReadLine()) {
            if (!process_.waitForReadyRead(20000)) return {};
        }
        return process_.readLine().toStdString();
    }

private:
    QProcess process_;
    int id_ = 0;
};

// The window's store on the books file `path`, keeping its settings in `preferences`.
std::unique_ptr<AppStore> storeOn(const std::filesystem::path& path, Preferences& preferences) {
    AppStoreOptions options;
    options.preferences = &preferences;
    WorkspaceFile file(path);
    Workspace books = file.load();
    return std::make_unique<AppStore>(std::move(books), std::move(file), options);
}

// Books written to a file, the window's store on it and an agent's MCP server on the same file,
// the agent let in without asking the user (the server's own preferences, in the folder).
class StoreAndServer {
public:
    explicit StoreAndServer(const Workspace& books) {
        writeBooksFile(books, path);
        opened_ = storeOn(path, preferences_);
        Preferences(folder / "config" / "Kelvo" / "preferences.json").set("agentRequireApproval", JSONValue(false));
        server_ = std::make_unique<McpServer>(path, folder.path());
    }

    /// The server runs and took the agent's greeting.
    [[nodiscard]] bool ready() {
        return server_->started() &&
               !server_->call("initialize", R"({"protocolVersion":"2025-06-18","clientInfo":{"name":"Helper"}})").empty();
    }
    [[nodiscard]] AppStore& store() { return *opened_; }
    [[nodiscard]] McpServer& server() { return *server_; }

    test::TempFolder folder;
    const std::filesystem::path path = folder / "Shop.kelvo";

private:
    Preferences preferences_{folder / "preferences.json"};
    std::unique_ptr<AppStore> opened_;
    std::unique_ptr<McpServer> server_;
};

TEST(AgentWritesTest, NothingIsLostBetweenTheStoreAndAnMcpServerOverManyRounds) {
    test::EditingBooks shop;
    StoreAndServer shared(shop.books);
    ASSERT_TRUE(shared.ready());
    AppStore& store = shared.store();
    McpServer& server = shared.server();
    const std::filesystem::path& path = shared.path;

    constexpr int rounds = 200;
    for (int round = 1; round <= rounds; ++round) {
        SCOPED_TRACE(round);
        // The user's edit, waiting for its delayed save.
        store.update([round](Workspace& edited) {
            Contact contact;
            contact.id = Uuid::random();
            contact.name = "Customer " + std::to_string(round);
            edited.contacts.append(contact);
        });
        ASSERT_EQ(store.saveStatus(), SaveStatus::saving());
        // The agent records an entry on the file meanwhile.
        const std::string reply = server.call(
            "tools/call",
            R"({"name":"draft_journal_entry","arguments":{"date":"2026-01-05","memo":"Agent )" + std::to_string(round) +
                R"(","lines":[{"account_code":"1000","debit":"10"},{"account_code":"4000","credit":"10"}]}})");
        ASSERT_FALSE(reply.empty());
        const JSONValue answer = JSONValue::parse(reply);
        const JSONValue* result = answer["result"];
        ASSERT_NE(result, nullptr) << reply;
        const JSONValue* refused = (*result)["isError"];
        ASSERT_FALSE(refused && refused->flag().value_or(false)) << reply;

        store.reloadIfChangedOnDisk();
        ASSERT_EQ(store.saveStatus(), SaveStatus::saved());
        const Workspace disk = readBooksFile(path);
        ASSERT_EQ(disk.contacts.size(), static_cast<std::size_t>(round));
        ASSERT_EQ(disk.entries.size(), static_cast<std::size_t>(round));
        ASSERT_EQ(store.workspace().contacts.size(), disk.contacts.size());
        ASSERT_EQ(store.workspace().entries.size(), disk.entries.size());
    }
}


// Whether `reply` is a tool answer that did what was asked.
::testing::AssertionResult answered(const std::string& reply) {
    if (reply.empty()) return ::testing::AssertionFailure() << "no reply";
    const JSONValue answer = JSONValue::parse(reply);
    const JSONValue* result = answer["result"];
    if (result == nullptr) return ::testing::AssertionFailure() << reply;
    const JSONValue* refused = (*result)["isError"];
    if (refused && refused->flag().value_or(false)) return ::testing::AssertionFailure() << reply;
    return ::testing::AssertionSuccess();
}

// The numbers `books` repeats, ignoring letter case as tools do.
template <typename T>
std::vector<std::string> repeatedNumbers(const RecordList<T>& records) {
    std::set<std::string> seen;
    std::vector<std::string> repeated;
    for (const T& record : records) {
        if (record.number.empty()) continue;
        std::string key = record.number;
        for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (!seen.insert(key).second) repeated.push_back(record.number);
    }
    return repeated;
}

TEST(AgentWritesTest, NumbersStayUniqueWhenTheStoreAndAnMcpServerNumberAtOnce) {
    test::EditingBooks shop;
    Contact customer;
    customer.id = Uuid::random();
    customer.name = "Acme";
    customer.kind = Contact::Kind::customer;
    shop.books.contacts.append(customer);
    StoreAndServer shared(shop.books);
    ASSERT_TRUE(shared.ready());
    AppStore& store = shared.store();
    McpServer& server = shared.server();
    const std::filesystem::path& path = shared.path;

    constexpr int rounds = 12;
    std::size_t entries = 0;
    std::size_t documents = 0;
    for (int round = 1; round <= rounds; ++round) {
        SCOPED_TRACE(round);
        const bool invoices = round % 3 == 0;
        // The user posts an entry (and every third round issues an invoice), numbered from the
        // store's copy, while its save waits...
        store.update([&](Workspace& edited) {
            const std::string number = nextEntryNumber(edited, test::day("2026-01-05"));
            edited.entries.append(test::EditingBooks::entry(number.c_str(), "2026-01-05", shop.bank, shop.sales));
            if (!invoices) return;
            BusinessDocument invoice;
            invoice.id = Uuid::random();
            invoice.kind = DocumentKind::invoice;
            invoice.contactID = customer.id;
            invoice.issueDate = test::day("2026-01-10");
            invoice.dueDate = test::day("2026-02-10");
            invoice.currency = CurrencyCode::usd();
            invoice.rate = test::dec("1");
            DocumentLine line;
            line.id = Uuid::random();
            line.description = "Work";
            line.quantity = test::dec("1");
            line.unitPrice = test::dec("50");
            line.accountID = shop.sales.id;
            invoice.lines.push_back(line);
            edited.documents.append(invoice);
            issue(edited, invoice.id);
        });
        ASSERT_EQ(store.saveStatus(), SaveStatus::saving());
        // ...and the agent numbers from the file meanwhile.
        ASSERT_TRUE(answered(server.call(
            "tools/call",
            R"({"name":"draft_journal_entry","arguments":{"date":"2026-01-05","memo":"Agent )" + std::to_string(round) +
                R"(","post":true,"lines":[{"account_code":"1000","debit":"10"},{"account_code":"4000","credit":"10"}]}})")));
        entries += 2;
        if (invoices) {
            ASSERT_TRUE(answered(server.call(
                "tools/call",
                R"({"name":"draft_document","arguments":{"kind":"invoice","contact_name":"Acme","issue":true,)"
                R"("issue_date":"2026-01-10","lines":[{"description":"Agent work","unit_price":"70","account_code":"4000"}]}})")));
            entries += 2;
            documents += 2;
        }

        store.reloadIfChangedOnDisk();
        ASSERT_EQ(store.saveStatus(), SaveStatus::saved());
        ASSERT_TRUE(store.toast().has_value()) << "the user is told their numbers moved on";
        EXPECT_TRUE(store.toast()->text.contains(QStringLiteral("\u2192"))) << store.toast()->text.toStdString();
        store.setToast(std::nullopt);
        const Workspace disk = readBooksFile(path);
        ASSERT_EQ(disk.entries.size(), entries) << "every write is there";
        ASSERT_EQ(disk.documents.size(), documents);
        EXPECT_EQ(repeatedNumbers(disk.entries), std::vector<std::string>());
        EXPECT_EQ(repeatedNumbers(disk.documents), std::vector<std::string>());
        ASSERT_EQ(store.workspace().entries, disk.entries);
        ASSERT_EQ(store.workspace().documents, disk.documents);
    }
}

// The user records an entry and undoes it from the Edit menu; an agent then records one on the
// file, which takes the number the undo freed. The menu still offers Redo, and taking it would
// bring the user's entry back under that number: it is refused with the reason, the step leaves
// the menu, and the file keeps every entry with numbers of their own.
TEST(AgentWritesTest, ARedoUnderTheNumberAnAgentTookSinceIsRefused) {
    test::EditingBooks shop;
    StoreAndServer shared(shop.books);
    ASSERT_TRUE(shared.ready());
    AppStore& store = shared.store();

    store.update([&](Workspace& edited) {
        const std::string number = nextEntryNumber(edited, test::day("2026-01-05"));
        edited.entries.append(test::EditingBooks::entry(number.c_str(), "2026-01-05", shop.bank, shop.sales));
    });
    const std::string number = store.workspace().entries.back().number;
    store.undoGroup()->undo();
    ASSERT_TRUE(store.saveNow());
    ASSERT_TRUE(answered(shared.server().call(
        "tools/call", R"({"name":"draft_journal_entry","arguments":{"date":"2026-01-05","memo":"Agent","post":true,)"
                      R"("lines":[{"account_code":"1000","debit":"10"},{"account_code":"4000","credit":"10"}]}})")));
    store.reloadIfChangedOnDisk();
    ASSERT_EQ(store.workspace().entries.back().number, number) << "the agent took the freed number";
    ASSERT_TRUE(store.undoGroup()->canRedo());

    store.undoGroup()->redo();
    ASSERT_TRUE(store.alert().has_value());
    EXPECT_EQ(store.alert()->message, QString::fromStdString(number) +
                                          QStringLiteral(" is now the number of another record. Undoing this would "
                                                         "give two records the same number."));
    EXPECT_FALSE(store.undoGroup()->canRedo()) << "a refused step leaves the menu";
    ASSERT_TRUE(store.saveNow());
    const Workspace disk = readBooksFile(shared.path);
    EXPECT_EQ(disk.entries.size(), shop.books.entries.size() + 1);
    EXPECT_EQ(repeatedNumbers(disk.entries), std::vector<std::string>());
}

} // namespace
} // namespace kelvo

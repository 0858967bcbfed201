// The window's store and a real "kelvo --mcp --file" process on the same books file: an agent
// records entries while the user's edits wait for their save, round after round.
#include <QProcess>

#include <gtest/gtest.h>

#include "app/store/AppStore.h"
#include "core/json/JSONValue.h"
#include "core/preferences/Preferences.h"
#include "support/ProgramPaths.h"
#include "support/EditingBooks.h"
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

TEST(AgentWritesTest, NothingIsLostBetweenTheStoreAndAnMcpServerOverManyRounds) {
    test::TempFolder folder;
    test::EditingBooks shop;
    const std::filesystem::path path = folder / "Shop.kelvo";
    writeBooksFile(shop.books, path);
    Preferences preferences(folder / "preferences.json");
    AppStoreOptions options;
    options.preferences = &preferences;
    WorkspaceFile file(path);
    Workspace books = file.load();
    AppStore store(std::move(books), std::move(file), options);

    // The agent program is let in without asking the user (the server's own preferences).
    Preferences serverPreferences(folder / "config" / "Kelvo" / "preferences.json");
    serverPreferences.set("agentRequireApproval", JSONValue(false));
    McpServer server(path, folder.path());
    ASSERT_TRUE(server.started());
    ASSERT_FALSE(server.call("initialize", R"({"protocolVersion":"2025-06-18","clientInfo":{"name":"Helper"}})").empty());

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

} // namespace
} // namespace kelvo

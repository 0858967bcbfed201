#pragma once

// A chat over books saved to a file of a temporary folder: its own preferences, data folder,
// provider store with keys in memory, and this build's "kelvo" as the MCP server it starts.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QTest>

#include <sys/stat.h>

#include "app/ai/AIKeyring.h"
#include "app/ai/AIProviderStore.h"
#include "app/chat/AgentChat.h"
#include "app/store/AppStoreCore.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceFile.h"
#include "core/preferences/Preferences.h"
#include "support/EditingBooks.h"
#include "support/ProgramPaths.h"
#include "support/TempFolder.h"

namespace kelvo::test {

struct ChatFixture {
    TempFolder folder;
    Preferences preferences{folder / "config/preferences.json"};
    MemoryKeyring keyring;
    std::filesystem::path data = folder / "data";
    AIProviderStore providers{preferences, data, keyring};
    EditingBooks shop;
    std::filesystem::path books = folder / "Shop.kelvo";
    std::unique_ptr<AppStore> store;
    /// The program each back end finds; none: not installed.
    std::optional<std::filesystem::path> claude;
    std::optional<std::filesystem::path> codex;
    std::unique_ptr<AgentChat> chat;

    /// `shape` changes the books before they are written to their file.
    explicit ChatFixture(const std::function<void(Workspace&)>& shape = {}) {
        std::filesystem::create_directories(data);
        if (shape) shape(shop.books);
        writeBooksFile(shop.books, books);
        AppStoreOptions options;
        options.preferences = &preferences;
        WorkspaceFile file(books);
        Workspace read = file.load();
        store = std::make_unique<AppStore>(std::move(read), std::move(file), options);
        chat = std::make_unique<AgentChat>(chatOptions());
    }

    [[nodiscard]] AgentChat::Options chatOptions() {
        AgentChat::Options options;
        options.preferences = &preferences;
        options.dataFolder = data;
        options.home = folder / "home";
        options.providers = &providers;
        options.mcpExecutable = std::filesystem::path(test::programPath());
        options.findProgram = [this](AgentBackend backend) -> std::optional<std::filesystem::path> {
            if (backend == AgentBackend::claudeCode) return claude;
            if (backend == AgentBackend::codex) return codex;
            return std::nullopt;
        };
        return options;
    }

    /// Writes an executable shell script named `name` into the temporary folder; its path.
    std::filesystem::path script(const std::string& name, const std::string& body) {
        const std::filesystem::path path = folder / "programs" / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << "#!/bin/sh\n" << body;
        ::chmod(path.c_str(), 0755);
        return path;
    }

    /// A program that keeps what it was started with (its arguments, NUL-separated, in
    /// "<name>.args", its standard input in "<name>.stdin", its environment in "<name>.env") and
    /// then runs `body`.
    std::filesystem::path recordingScript(const std::string& name, const std::string& body) {
        const std::string kept = (folder / name).string();
        return script(name, "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > '" + kept + ".args'\n" +
                                "cat > '" + kept + ".stdin'\nenv > '" + kept + ".env'\n" + body);
    }

    /// The arguments a `recordingScript` was last started with.
    [[nodiscard]] std::vector<std::string> argumentsOf(const std::string& name) const {
        std::ifstream in(folder / (name + ".args"), std::ios::binary);
        std::vector<std::string> arguments;
        for (std::string argument; std::getline(in, argument, '\0');) arguments.push_back(argument);
        return arguments;
    }

    [[nodiscard]] std::string fileText(const std::string& name) const {
        std::ifstream in(folder / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    /// Writes `lines` into a file of the temporary folder, one a line; its path.
    std::filesystem::path lines(const std::string& name, const std::vector<std::string>& rows) {
        const std::filesystem::path path = folder / name;
        std::ofstream out(path);
        for (const std::string& row : rows) out << row << '\n';
        return path;
    }

    /// Waits until the reply has ended and its text is revealed; false when that took longer
    /// than `limit`.
    bool waitForReply(std::chrono::milliseconds limit = std::chrono::seconds(60)) {
        return QTest::qWaitFor([this] { return !chat->isRunning() && !chat->writingID(); },
                               static_cast<int>(limit.count()));
    }

    [[nodiscard]] const ChatMessage& last() const { return chat->messages().back(); }
};

} // namespace kelvo::test

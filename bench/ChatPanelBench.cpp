// The chat panel offscreen: one streamed chunk appended to the reply being written at the end
// of a thread of 500 messages (half of the replies with a table), and laying out a reply with a
// table of 100 rows at the panel's width.
#include <QApplication>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/ai/AIKeyring.h"
#include "app/ai/AIProviderStore.h"
#include "app/chat/AgentChat.h"
#include "app/store/AppStoreCore.h"
#include "app/views/chat/ChatPanel.h"
#include "app/views/chat/MessageList.h"
#include "app/views/chat/ReplyText.h"
#include "app/views/kit/ViewContext.h"
#include "core/books/WorkspaceFile.h"
#include "core/preferences/Preferences.h"
#include "core/samples/SampleData.h"

namespace kelvo {
namespace {

// A folder of its own for the run (preferences, providers, chat history), removed at the end.
struct BenchFolder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("kelvo-chat-panel-bench-" + std::to_string(::getpid()));
    BenchFolder() { std::filesystem::create_directories(path); }
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

// A reply text with a table of `rows` rows of four columns after a short paragraph.
std::string tableReply(int rows) {
    std::string text = "Costs by account, **month by month**:\n\n| Account | Oct | Nov | Change |\n|---|---:|---:|---:|\n";
    for (int r = 0; r < rows; ++r)
        text += "| Account " + std::to_string(6000 + r) + " | $1," + std::to_string(100 + r) + ".00 | $1," +
                std::to_string(200 + r) + ".00 | +" + std::to_string(r % 40) + "% |\n";
    return text;
}

// 250 questions and replies; every other reply holds a table of eight rows, every reply two steps.
std::vector<ChatMessage> longThread() {
    std::vector<ChatMessage> messages;
    for (int i = 0; i < 250; ++i) {
        messages.push_back(ChatMessage::make(ChatMessage::Role::user, "How did account " + std::to_string(i) + " move?"));
        ChatMessage reply = ChatMessage::make(ChatMessage::Role::assistant,
                                              i % 2 ? tableReply(8)
                                                    : "Revenue rose 12% to $48,200 while costs held at $31,000, so "
                                                      "profit grew to **$17,200**.");
        ChatStep step{"s" + std::to_string(i), "get_profit_and_loss"};
        step.done = true;
        reply.steps = std::vector<ChatStep>{step, step};
        reply.model = "Claude Code";
        reply.seconds = 6;
        messages.push_back(std::move(reply));
    }
    return messages;
}

struct PanelRun {
    BenchFolder folder;
    Preferences preferences{folder.path / "preferences.json"};
    MemoryKeyring keyring;
    AIProviderStore providers{preferences, folder.path / "data", keyring};
    std::unique_ptr<AppStore> store;
    std::unique_ptr<AgentChat> chat;
    ViewContext context;

    PanelRun() {
        AppStoreOptions options;
        options.preferences = &preferences;
        store = std::make_unique<AppStore>(SampleData::demo(), std::nullopt, options);
        AgentChat::Options chatOptions;
        chatOptions.preferences = &preferences;
        chatOptions.dataFolder = folder.path / "data";
        chatOptions.home = folder.path / "home";
        chatOptions.providers = &providers;
        chatOptions.findProgram = [](AgentBackend) -> std::optional<std::filesystem::path> { return std::nullopt; };
        chat = std::make_unique<AgentChat>(std::move(chatOptions));
    }
};

void BM_StreamChunkInto500MessageThread(benchmark::State& state) {
    PanelRun run;
    std::vector<ChatMessage> messages = longThread();
    messages.back().text = "Next quarter looks steady:";
    run.chat->setMessages(messages);
    run.chat->setRunning(true);
    ChatPanel panel(*run.store, *run.chat, run.providers, run.context);
    panel.resize(400, 900);
    panel.show();
    QApplication::processEvents();
    int chunk = 0;
    for (auto _ : state) {
        messages.back().text += " word" + std::to_string(++chunk % 10);
        run.chat->setMessages(messages);
        QApplication::processEvents();
    }
    state.counters["made rows"] = static_cast<double>(panel.list()->madeRows());
    run.chat->setRunning(false);
}
BENCHMARK(BM_StreamChunkInto500MessageThread)->Unit(benchmark::kMillisecond);

void BM_LayOutReplyWith100RowTable(benchmark::State& state) {
    ViewContext context;
    const std::string text = tableReply(100);
    for (auto _ : state) {
        ReplyText reply(context);
        reply.setText(text, false);
        benchmark::DoNotOptimize(reply.heightForWidth(348));
    }
}
BENCHMARK(BM_LayOutReplyWith100RowTable)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kelvo

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The chat session's plain parts: replaying 10,000 event lines of each agent program into a
// reply, choosing the result cards and follow-up of a reply and finding what a reply left on
// books of 100,000 entries (through the books' indexes, not walks), and opening a history file of
// 500 threads.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "BenchBooks.h"
#include "core/books/StarterBooks.h"
#include "core/chat/AgentEvents.h"
#include "core/chat/ChatCards.h"
#include "core/chat/ChatThread.h"
#include "core/chat/ReplyBaseline.h"
#include "core/history/RecordImage.h"
#include "core/json/JSONValue.h"
#include "core/records/ChangeSet.h"

namespace {

using namespace kelvo;

constexpr int kLines = 10'000;
constexpr int kEntries = 100'000;
constexpr int kThreads = 500;

// A Claude Code reply of `kLines` lines: streamed text deltas with a Kelvo tool call every
// hundred lines (its start, input, whole message and result), as the program prints them.
std::vector<std::string> claudeLines() {
    std::vector<std::string> lines;
    lines.reserve(kLines);
    lines.push_back(R"({"type":"system","subtype":"init","session_id":"ses-bench"})");
    // Starting at 1 puts the first tool call at i = 100, after 99 text deltas. A tool call adds
    // four lines in one turn, so the size after turn i is 1 + i + 3 * (i / 100). It reaches 10,000
    // at i = 9,708, after 97 tool calls, and the closing result line makes 10,001.
    for (int i = 1; lines.size() < kLines; ++i) {
        if (i % 100 == 0) {
            const std::string id = "toolu_" + std::to_string(i);
            // The id is spliced in between two raw strings: the quote just before the first
            // closing bracket opens the JSON string, and the first character of the next raw
            // string ends it. The same id returns in the whole message and, as tool_use_id, in the
            // result, which ties the lines of one call together.
            lines.push_back(R"({"type":"stream_event","event":{"type":"content_block_start","index":1,"content_block":{"type":"tool_use","id":")" +
                            id + R"(","name":"mcp__kelvo__list_accounts","input":{}}},"session_id":"ses-bench"})");
            // The input travels as JSON text inside a JSON string, so its quotes stay escaped
            // here. Index 1 sets the tool's block apart from the text deltas, which use index 0.
            lines.push_back(R"({"type":"stream_event","event":{"type":"content_block_delta","index":1,"delta":{"type":"input_json_delta","partial_json":"{\"kind\":\"bank\"}"}},"session_id":"ses-bench"})");
            lines.push_back(R"({"type":"assistant","message":{"content":[{"type":"tool_use","id":")" + id +
                            R"(","name":"mcp__kelvo__list_accounts","input":{"kind":"bank"}}]},"session_id":"ses-bench"})");
            lines.push_back(R"({"type":"user","message":{"content":[{"type":"tool_result","tool_use_id":")" + id +
                            R"(","content":[{"type":"text","text":"{\"accounts\":[{\"code\":\"1010\",\"name\":\"Bank account\"}]}"},{"type":"text","text":"Books: Bench"}]}]},"session_id":"ses-bench"})");
            continue;
        }
        lines.push_back(R"({"type":"stream_event","event":{"type":"content_block_delta","index":0,"delta":{"type":"text_delta","text":"The cash grew by 4% this month. "}},"session_id":"ses-bench"})");
    }
    lines.push_back(R"({"type":"result","subtype":"success","is_error":false,"total_cost_usd":0.12,"usage":{"input_tokens":12000,"output_tokens":3000},"session_id":"ses-bench"})");
    return lines;
}

// A Codex reply of `kLines` lines: agent messages and reasoning with a tool call every ten lines.
std::vector<std::string> codexLines() {
    std::vector<std::string> lines;
    lines.reserve(kLines);
    lines.push_back(R"({"type":"thread.started","thread_id":"th-bench"})");
    lines.push_back(R"({"type":"turn.started"})");
    // The bound is one short of kLines to leave room for the closing turn.completed line. Every
    // tenth turn adds two lines and the others one, so the size after turn i is 2 + i + i / 10: it
    // reaches 9,999 at i = 9,089, and the reply has exactly 10,000 lines.
    for (int i = 1; lines.size() < kLines - 1; ++i) {
        const std::string id = "item_" + std::to_string(i);
        if (i % 10 == 0) {
            lines.push_back(R"({"type":"item.started","item":{"id":")" + id +
                            R"(","type":"mcp_tool_call","server":"kelvo","tool":"list_accounts","arguments":{},"status":"in_progress"}})");
            lines.push_back(R"({"type":"item.completed","item":{"id":")" + id +
                            R"(","type":"mcp_tool_call","server":"kelvo","tool":"list_accounts","arguments":{},"result":{"content":[{"type":"text","text":"{\"accounts\":[]}"}]},"status":"completed"}})");
        } else if (i % 10 == 5) {
            // Once in ten turns, midway between two tool calls, so ten turns give eight messages,
            // one piece of reasoning and one call.
            lines.push_back(R"({"type":"item.completed","item":{"id":")" + id + R"(","type":"reasoning","text":"Checking the bank account."}})");
        } else {
            lines.push_back(R"({"type":"item.completed","item":{"id":")" + id + R"(","type":"agent_message","text":"Done."}})");
        }
    }
    lines.push_back(R"({"type":"turn.completed","usage":{"input_tokens":12000,"output_tokens":3000}})");
    return lines;
}

// Feeds the lines in order through the handler that `claude` selects. The reply and the stream
// state are made anew in each iteration, so no pass continues from what the one before left
// behind. Parsing the JSON is inside the loop and counts in the time.
void replay(benchmark::State& state, const std::vector<std::string>& lines, bool claude) {
    for (auto _ : state) {
        ChatMessage reply = ChatMessage::make(ChatMessage::Role::assistant, "");
        // Gives the reply an empty list of steps in place of none at all before the first event
        // arrives.
        reply.steps.emplace();
        AgentStream stream;
        for (const std::string& line : lines) {
            const JSONValue event = JSONValue::parse(line, 1u << 22);
            StreamEffects effects =
                claude ? ClaudeEvents::handle(event, reply, stream) : CodexEvents::handle(event, reply, stream);
            benchmark::DoNotOptimize(effects);
        }
        benchmark::DoNotOptimize(reply);
    }
    // Makes the report show lines per second. The count comes from the vector and not from kLines,
    // since the Claude Code reply is one line longer.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lines.size()));
}

// The lines are built as the argument, before replay starts its loop, so making them is not timed.
void BM_ReplayClaudeCodeLines(benchmark::State& state) { replay(state, claudeLines(), true); }
BENCHMARK(BM_ReplayClaudeCodeLines)->Unit(benchmark::kMillisecond);

void BM_ReplayCodexLines(benchmark::State& state) { replay(state, codexLines(), false); }
BENCHMARK(BM_ReplayCodexLines)->Unit(benchmark::kMillisecond);

// Books of 100,000 posted sales over 200 accounts.
const Workspace& largeBooks() {
    // Built on the first call and shared by the benchmarks after that. Callers fetch it before
    // their timed loop, or the first iteration would include building 100,000 entries.
    static const Workspace books = [] {
        // A fixed seed, so the generator yields the same numbers in every run and results can be
        // compared.
        std::mt19937 random(7);
        Workspace made = emptyBooks("Large books", CurrencyCode::usd());
        const RecordList<Account> accounts = bench::makeAccounts(200);
        // Replaces the starter accounts. The sales below are made from the same list, so they
        // refer to accounts these books hold.
        made.accounts = accounts;
        made.entries = bench::makeSales(kEntries, accounts, random);
        return made;
    }();
    return books;
}

// The books after a reply of the chat's agent that posted three entries and drafted one.
struct Replied {
    Workspace books;
    double since = 800'000'000;
};

// Works on a copy of largeBooks(), which has to stay as it was: the baseline is taken from it and
// then compared with these books. Like the books it copies, it is made once, on the first call.
const Replied& repliedBooks() {
    static const Replied replied = [] {
        Replied made{largeBooks()};
        const Workspace& before = largeBooks();
        std::vector<RecordChange> changes;
        for (int i = 0; i < 4; ++i) {
            JournalEntry entry = bench::makeSale(kEntries + i, LocalDate(2026, 3, 1), Decimal(100),
                                                 before.accounts[0], before.accounts[1]);
            // The status changes before the image is taken, so the change recorded in the history
            // matches the entry appended to the books.
            if (i == 3) entry.status = EntryStatus::draft;
            // There is no image before, only one after, as fits an entry the reply created.
            changes.push_back({"entries", entry.id.toString(), std::nullopt, recordImage(entry)});
            made.books.entries.append(entry);
        }
        // All four entries go into one change set by the agent, stamped one past `since` so that
        // it falls after the moment the outcome is asked for.
        made.books.history.append(ChangeSet::make(Uuid::random(), made.since + 1,
                                                  ChangeAuthor::agent("Claude Code", "chat"), {}, std::move(changes)));
        return made;
    }();
    return replied;
}

// The baseline and both states of the books are ready before the loop, so the time is that of
// working out the outcome alone.
void BM_ReplyOutcomeOnLargeBooks(benchmark::State& state) {
    const ReplyBaseline baseline(largeBooks());
    const Replied& replied = repliedBooks();
    for (auto _ : state) benchmark::DoNotOptimize(baseline.outcome(replied.books, replied.since));
}
BENCHMARK(BM_ReplyOutcomeOnLargeBooks)->Unit(benchmark::kMicrosecond);

void BM_CardsOnLargeBooks(benchmark::State& state) {
    const Replied& replied = repliedBooks();
    const ReplyOutcome outcome = ReplyBaseline(largeBooks()).outcome(replied.books, replied.since);
    ChatMessage reply = ChatMessage::make(ChatMessage::Role::assistant, "Posted three sales.");
    // Has to come before the loop below, which appends through postedEntryIDs and so needs it to
    // be set. The indexes there run from 19,000 to 95,000, within the 100,000 entries the books
    // had before the reply.
    reply.record(outcome);
    // Five more entries named by the reply, spread over the journal.
    for (int i = 1; i <= 5; ++i) reply.postedEntryIDs->push_back(replied.books.entries[i * 19'000].id);
    // Sets an empty list first, because the two steps are appended through the optional further
    // down.
    reply.steps = std::vector<ChatStep>{};
    ChatStep overdue{"call_1", "list_documents"};
    overdue.input = R"({"filter":"overdue","kind":"invoice"})";
    overdue.done = true;
    ChatStep profit{"call_2", "get_profit_and_loss"};
    profit.input = R"({"from":"2026-01-01","to":"2026-03-31"})";
    profit.done = true;
    reply.steps->push_back(overdue);
    reply.steps->push_back(profit);
    // Cards and suggestion are timed together, so the figure is the sum of both.
    for (auto _ : state) {
        benchmark::DoNotOptimize(ChatCards::cards(reply, replied.books));
        benchmark::DoNotOptimize(ChatCards::suggestion(reply, replied.books, ChatMode::autoMode));
    }
}
BENCHMARK(BM_CardsOnLargeBooks)->Unit(benchmark::kMicrosecond);

// A folder of its own for the run, removed when the program ends.
struct BenchFolder {
    // The process id in the name keeps two runs at the same time out of each other's folder, which
    // matters because the destructor removes everything in it.
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("kelvo-chat-bench-" + std::to_string(::getpid()));
    BenchFolder() { std::filesystem::create_directories(path); }
    ~BenchFolder() {
        // With an error code remove_all reports a failure instead of throwing. An exception
        // leaving a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

// A history file of 500 threads, each of ten questions and replies with two tool steps.
std::filesystem::path historyFile() {
    // Declared before `file` so that the folder exists when the history is written into it. Being
    // static, it is removed only when the program exits, after the benchmark has read the file.
    static const BenchFolder folderOfRun;
    static const std::filesystem::path file = [] {
        const std::filesystem::path& folder = folderOfRun.path;
        std::vector<ChatThread> threads;
        for (int t = 0; t < kThreads; ++t) {
            ChatThread thread;
            thread.id = Uuid::random();
            thread.title = "Question " + std::to_string(t);
            // One later for each thread, so no two threads share a time.
            thread.updated = 800'000'000 + t;
            for (int m = 0; m < 10; ++m) {
                thread.messages.push_back(ChatMessage::make(ChatMessage::Role::user, "How did we do in March?"));
                ChatMessage reply = ChatMessage::make(
                    ChatMessage::Role::assistant,
                    "Revenue rose 12% to US$48,200 while costs held at US$31,000, so profit grew to US$17,200.");
                reply.steps = std::vector<ChatStep>{};
                ChatStep step{"call_" + std::to_string(m), "get_profit_and_loss"};
                step.input = R"({"from":"2026-03-01","to":"2026-03-31"})";
                step.result = R"({"income":48200,"expenses":31000,"net_income":17200})";
                step.done = true;
                reply.steps->push_back(step);
                // The same step twice, id included, for the size of the file: 500 threads of ten
                // replies hold 10,000 messages and 10,000 steps.
                reply.steps->push_back(step);
                reply.model = "Sonnet";
                reply.seconds = 12.5;
                thread.messages.push_back(std::move(reply));
            }
            threads.push_back(std::move(thread));
        }
        const std::filesystem::path made = folder / "Chats.json";
        ChatHistory::write(made, threads);
        return made;
    }();
    return file;
}

void BM_OpenHistoryOf500Threads(benchmark::State& state) {
    const std::filesystem::path file = historyFile();
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
    for (auto _ : state) {
        ChatHistory::Read read = ChatHistory::read(file);
        // A read that brings back fewer threads would look fast, so it is reported as an error
        // instead of as a time.
        if (read.threads.size() != kThreads) state.SkipWithError("the history did not read whole");
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(BM_OpenHistoryOf500Threads)->Unit(benchmark::kMillisecond);

} // namespace

/*
 * Feeds JSON output lines of Claude Code and Codex to their event handlers and checks the chat
 * reply, tool steps, session id, token count and plan limits that come out. Each handler call
 * changes the same reply and stream state, so a line's effect depends on the lines before it.
 * Further tests cover the key search, the pace at which queued text is revealed, and the storing
 * and pruning of chat threads.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/chat/AgentEvents.h"
#include "core/chat/ChatThread.h"
#include "core/platform/FileIO.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

// A reply and the run's stream state, fed recorded output lines of a program.
struct Feed {
    ChatMessage reply = ChatMessage::make(ChatMessage::Role::assistant, "");
    AgentStream stream;
    // One element for each event that reported limits, even when its list was empty, so a test can
    // tell an empty report from none.
    std::vector<std::vector<AgentLimit>> limits;
    std::vector<std::string> revealed;

    void claude(const std::string& line) { keep(ClaudeEvents::handle(JSONValue::parse(line), reply, stream)); }
    void codex(const std::string& line) { keep(CodexEvents::handle(JSONValue::parse(line), reply, stream)); }

private:
    // Takes the effects by value, so the texts can be moved out instead of copied.
    void keep(StreamEffects effects) {
        if (effects.limits) limits.push_back(*effects.limits);
        for (std::string& text : effects.reveal) revealed.push_back(std::move(text));
    }
};

// Builds one streamed delta line. The value goes through JSONValue so that its quotes are escaped:
// a fragment such as {"kind": "profit is itself broken JSON and has to travel as a string. These
// lines also carry session id s1, which block starts and stops do not.
std::string delta(int index, const std::string& type, const std::string& key, const std::string& value) {
    return R"({"type":"stream_event","session_id":"s1","event":{"type":"content_block_delta","index":)" +
           std::to_string(index) + R"(,"delta":{"type":")" + type + R"(",")" + key + R"(":)" + JSONValue(value).text() + "}}}";
}
std::string blockStart(int index, const std::string& block) {
    return R"({"type":"stream_event","event":{"type":"content_block_start","index":)" + std::to_string(index) +
           R"(,"content_block":)" + block + "}}";
}
std::string blockStop(int index) {
    return R"({"type":"stream_event","event":{"type":"content_block_stop","index":)" + std::to_string(index) + "}}";
}

TEST(ClaudeEventsTest, AStreamedReplyWithOneKelvoTool) {
    Feed run;
    // Lines as Claude Code writes them (its session start is ignored but for the session id).
    run.claude(R"({"type":"system","subtype":"init","session_id":"abc","tools":["mcp__kelvo__get_report"]})");
    EXPECT_EQ(run.stream.sessionID, "abc");
    run.claude(blockStart(0, R"({"type":"thinking","thinking":""})"));
    run.claude(delta(0, "thinking_delta", "thinking", "Let me look."));
    run.claude(blockStart(1, R"({"type":"text","text":""})"));
    run.claude(delta(1, "text_delta", "text", "Checking your report."));
    run.claude(blockStart(2, R"({"type":"tool_use","id":"toolu_1","name":"mcp__kelvo__get_report","input":{}})"));
    // The tool input arrives in pieces that are not valid JSON alone. Joined, they give {"kind":
    // "profitAndLoss"}, which is stored in compact form without the space.
    run.claude(delta(2, "input_json_delta", "partial_json", R"({"kind": "profit)"));
    run.claude(delta(2, "input_json_delta", "partial_json", R"(AndLoss"})"));
    run.claude(blockStop(2));
    // The whole message repeats blocks that were already streamed. Neither the text nor the
    // get_report step may appear twice.
    run.claude(R"({"type":"assistant","message":{"content":[{"type":"text","text":"Checking your report."},{"type":"tool_use","id":"toolu_1","name":"mcp__kelvo__get_report","input":{}},{"type":"tool_use","id":"toolu_2","name":"Bash","input":{"command":"ls"}}]}})");
    // The result finds its step by tool_use_id. Of its two text parts, the step keeps the first,
    // rewritten as compact JSON.
    run.claude(R"({"type":"user","message":{"content":[{"type":"tool_result","tool_use_id":"toolu_1","content":[{"type":"text","text":"{\"total\": 5}"},{"type":"text","text":"Books: Shop"}]}]}})");
    // Block numbers start again at 0 with the next message, so an index alone does not identify a
    // block over the whole run. The new text is set off from the earlier text by a blank line.
    run.claude(blockStart(0, R"({"type":"text","text":""})"));
    run.claude(delta(0, "text_delta", "text", "Profit is 5."));
    // The closing line repeats the final text, which must not be added again. Its usage gives 12 +
    // 30 = 42 tokens.
    run.claude(R"({"type":"result","subtype":"success","is_error":false,"result":"Profit is 5.","total_cost_usd":0.25,"usage":{"input_tokens":12,"output_tokens":30}})");

    EXPECT_EQ(run.reply.text, "Checking your report.\n\nProfit is 5.");
    EXPECT_EQ(run.reply.thinking, "Let me look.");
    ASSERT_EQ(run.reply.steps->size(), 1u); // Bash is not Kelvo's
    const ChatStep& step = run.reply.steps->front();
    EXPECT_EQ(step.tool, "get_report");
    EXPECT_EQ(step.input, R"({"kind":"profitAndLoss"})"); // the streamed input, not the whole message's {}
    EXPECT_TRUE(step.done);
    EXPECT_EQ(step.result, R"({"total":5})");
    EXPECT_EQ(run.stream.tokens, 42);
    EXPECT_EQ(run.stream.cost, 0.25);
    // The id from the later stream lines has replaced "abc" from the session start.
    EXPECT_EQ(run.stream.sessionID, "s1");
}

TEST(ClaudeEventsTest, WholeMessagesWithoutStreaming) {
    Feed run;
    // With no deltas before it, the whole message is the source of the text and the tool input.
    // The empty text block adds no blank line of its own.
    run.claude(R"({"type":"assistant","message":{"content":[{"type":"text","text":"One."},{"type":"text","text":""},{"type":"tool_use","name":"mcp__kelvo__list_accounts","input":{"type":"asset"}}]}})");
    run.claude(R"({"type":"assistant","message":{"content":[{"type":"text","text":"Two."}]}})");
    EXPECT_EQ(run.reply.text, "One.\n\nTwo.");
    ASSERT_EQ(run.reply.steps->size(), 1u);
    EXPECT_EQ(run.reply.steps->front().input, R"({"type":"asset"})");
    EXPECT_EQ(run.reply.steps->front().id.size(), 36u); // a fresh id where the block has none
    // The literal is split to insert the id generated above, since the result can only be matched
    // to its step through it. The content is a plain string here, not a list of parts.
    run.claude(R"({"type":"user","message":{"content":[{"type":"tool_result","tool_use_id":")" +
               run.reply.steps->front().id + R"(","is_error":true,"content":"Not allowed"}]}})");
    EXPECT_EQ(run.reply.steps->front().failed, true);
    EXPECT_EQ(run.reply.steps->front().error, "Not allowed");
    EXPECT_FALSE(run.reply.thinking);
}

TEST(ClaudeEventsTest, ASecondStreamedTextBlockStartsAfterOneBlankLine) {
    Feed run;
    run.claude(blockStart(0, R"({"type":"text"})"));
    // The first block already ends in a blank line, so the separator must not add a second one.
    run.claude(delta(0, "text_delta", "text", "First\n\n"));
    run.claude(blockStart(1, R"({"type":"text"})"));
    run.claude(delta(1, "text_delta", "text", "Second"));
    EXPECT_EQ(run.reply.text, "First\n\nSecond");
}

TEST(ClaudeEventsTest, Results) {
    Feed failed;
    // With no reply text yet, the failure turns the reply itself into an error message.
    failed.claude(R"({"type":"result","is_error":true,"result":"Credit balance is too low"})");
    EXPECT_EQ(failed.reply.role, ChatMessage::Role::error);
    EXPECT_EQ(failed.reply.text, "Credit balance is too low");
    Feed unexplained;
    unexplained.claude(R"({"type":"result","is_error":true})");
    EXPECT_EQ(unexplained.reply.text, "The agent stopped with an error.");
    Feed kept;
    // Text that has already arrived is kept, and so is the assistant role; the error does not
    // overwrite it.
    kept.reply.text = "Partial";
    kept.claude(R"({"type":"result","is_error":true,"result":"boom"})");
    EXPECT_EQ(kept.reply.role, ChatMessage::Role::assistant);
    EXPECT_EQ(kept.reply.text, "Partial");
    Feed empty;
    empty.claude(R"({"type":"result","is_error":false})");
    EXPECT_EQ(empty.reply.text, "");
    EXPECT_EQ(empty.stream.tokens, 0);
    Feed other;
    // An unknown event type is passed over, but its session id is still taken.
    other.claude(R"({"type":"something_new","session_id":"z"})");
    EXPECT_EQ(other.stream.sessionID, "z");
}

TEST(ClaudeEventsTest, RateLimitWindowsSortedAndTitled) {
    Feed run;
    // The windows come in a different order from the one expected below. The one whose utilization
    // is a string is dropped, which leaves three.
    run.claude(R"({"type":"rate_limit_event","rate_limit_info":{"unifiedWindows":{"seven_day":{"utilization":0.5,"resetsAt":1780000000},"five_hour":{"utilization":0.1},"seven_day_opus":{"utilization":0.2},"broken":{"utilization":"x"}}}})");
    ASSERT_EQ(run.limits.size(), 1u);
    const std::vector<AgentLimit>& limits = run.limits.front();
    ASSERT_EQ(limits.size(), 3u);
    EXPECT_EQ(limits[0].id, "five_hour");
    EXPECT_EQ(limits[0].title, "5-hour limit");
    EXPECT_EQ(limits[1].title, "Weekly limit");
    // Reset times arrive as Unix seconds and are stored relative to another starting point, hence
    // the shift.
    EXPECT_EQ(limits[1].resets, 1780000000 - unixToReference);
    // An id without a title of its own is shown with its underscores turned into spaces.
    EXPECT_EQ(limits[2].title, "seven day opus");
    run.claude(R"({"type":"rate_limit_event","rate_limit_info":{"unifiedWindows":{}}})");
    // An empty set of windows is still reported. Without that, the last element would be the
    // earlier list of three.
    EXPECT_TRUE(run.limits.back().empty());
}

TEST(CodexEventsTest, ItemsTurnsAndFailures) {
    Feed run;
    run.codex(R"({"type":"thread.started","thread_id":"th-1"})");
    EXPECT_EQ(run.stream.sessionID, "th-1");
    run.codex(R"({"type":"item.completed","item":{"id":"r","type":"reasoning","text":"Thinking"}})");
    run.codex(R"({"type":"item.completed","item":{"id":"r2","type":"reasoning","text":"More"}})");
    EXPECT_EQ(run.reply.thinking, "Thinking\n\nMore");
    run.codex(R"({"type":"item.started","item":{"id":"c1","type":"mcp_tool_call","server":"kelvo","tool":"get_report","arguments":{"kind":"balanceSheet"},"status":"in_progress"}})");
    // The same id updates the step opened by item.started. The arguments are missing here, so the
    // input from the start must survive.
    run.codex(R"({"type":"item.completed","item":{"id":"c1","type":"mcp_tool_call","server":"kelvo","tool":"get_report","status":"failed","error":{"message":"No such report"}}})");
    // This call was never announced as started and names no server, yet its completion alone makes
    // a finished step. The failure is read from isError inside the result, with the text part as
    // its message.
    run.codex(R"({"type":"item.completed","item":{"id":"c2","type":"mcp_tool_call","tool":"list_accounts","result":{"isError":true,"content":[{"type":"text","text":"Refused"}]}}})");
    run.codex(R"({"type":"item.completed","item":{"id":"a","type":"agent_message","text":"Here it is."}})");
    run.codex(R"({"type":"turn.completed","usage":{"input_tokens":100,"cached_input_tokens":50,"output_tokens":20}})");
    ASSERT_EQ(run.reply.steps->size(), 2u);
    EXPECT_EQ(run.reply.steps->at(0).input, R"({"kind":"balanceSheet"})");
    EXPECT_EQ(run.reply.steps->at(0).error, "No such report");
    EXPECT_TRUE(run.reply.steps->at(1).done);
    EXPECT_EQ(run.reply.steps->at(1).error, "Refused");
    EXPECT_FALSE(run.reply.steps->at(1).input);
    EXPECT_EQ(run.revealed, std::vector<std::string>{"Here it is."});
    // Input and output make 100 + 20; the 50 cached input tokens are not added on top.
    EXPECT_EQ(run.stream.tokens, 120);
    run.reply.text = "Partial";
    // Unlike a failed Claude result, a failed turn replaces text that is already there.
    run.codex(R"({"type":"turn.failed","error":{"message":"Quota exceeded"}})");
    EXPECT_EQ(run.reply.role, ChatMessage::Role::error);
    EXPECT_EQ(run.reply.text, "Quota exceeded");
    Feed bare;
    bare.codex(R"({"type":"error"})");
    EXPECT_EQ(bare.reply.text, "The agent stopped with an error.");
}

TEST(CodexEventsTest, PlanLimitsFromTheSessionLog) {
    test::TempFolder home;
    const std::filesystem::path folder = home / ".codex/sessions/2026/03/10";
    std::filesystem::create_directories(folder);
    // The log is found by the thread id at the end of its name, below the dated folders. It holds
    // an older reading of 10 percent, a newer one of 42 nested in a payload, and a last line cut
    // off in the middle. The newest readable line must win, and the broken one must not stop the
    // search.
    test::writeText(folder / "rollout-2026-03-10T10-00-00-th-9.jsonl",
                    R"({"type":"token_count","rate_limits":{"primary":{"used_percent":10,"window_minutes":300}}})"
                    "\n"
                    R"({"payload":{"info":null,"rate_limits":{"primary":{"used_percent":42,"window_minutes":300,"resets_at":1780000000},"secondary":{"used_percent":5,"window_minutes":10080}}}})"
                    "\n"
                    R"({"type":"token_count","rate_limits":{"primary":)"
                    "\n");
    const auto limits = CodexEvents::limits(home / ".codex", "th-9");
    ASSERT_TRUE(limits);
    ASSERT_EQ(limits->size(), 2u);
    EXPECT_EQ(limits->at(0).title, "5-hour limit");
    // Percentages become fractions: 42 turns into 0.42.
    EXPECT_DOUBLE_EQ(limits->at(0).used, 0.42);
    EXPECT_EQ(limits->at(1).title, "Weekly limit");
    EXPECT_FALSE(CodexEvents::limits(home / ".codex", "other"));
    // A missing sessions folder gives no limits, just like an unknown thread id.
    EXPECT_FALSE(CodexEvents::limits(home / "nowhere", "th-9"));

    // Titles go by length in minutes: 300 is still the 5-hour limit, but 301 already counts as
    // weekly, and 43200 is 30 days. A window without used_percent gives nothing.
    const JSONValue windows = JSONValue::parse(R"({"a":{"used_percent":1,"window_minutes":301},"b":{"used_percent":1,"window_minutes":43200},"c":{"window_minutes":5}})");
    EXPECT_EQ(CodexEvents::window("a", &windows)->title, "Weekly limit");
    EXPECT_EQ(CodexEvents::window("b", &windows)->title, "Monthly limit");
    EXPECT_FALSE(CodexEvents::window("c", &windows));
    test::writeText(folder / "rollout-th-10.jsonl", R"({"rate_limits":{"primary":{"window_minutes":300}}})" "\n");
    // When no window in the log is usable, the answer is no limits at all, not an empty list.
    EXPECT_FALSE(CodexEvents::limits(home / ".codex", "th-10"));
}

TEST(AgentEventsTest, FindKeyPassesOverNull) {
    // The nearer key holds null, so the search has to go on through the objects and lists beside
    // it until it reaches the 7.
    const JSONValue tree = JSONValue::parse(R"([{"x":{"rate_limits":null,"deeper":[{"rate_limits":7}]}}])");
    ASSERT_NE(findKey("rate_limits", tree), nullptr);
    EXPECT_EQ(findKey("rate_limits", tree)->integer(), 7);
    EXPECT_EQ(findKey("missing", tree), nullptr);
}

TEST(AgentEventsTest, RevealStepsShrinkWithTheQueue) {
    // A queue of 4000 gives 100, one fortieth, while 50 and 119 both give 3, so short queues still
    // move at a readable pace.
    EXPECT_EQ(revealStep(std::string(50, 'a')), 3u);
    EXPECT_EQ(revealStep(std::string(119, 'a')), 3u);
    EXPECT_EQ(revealStep(std::string(4000, 'a')), 100u);
    // The step never exceeds what is queued, so two letters give 2 and an empty queue gives 0.
    EXPECT_EQ(revealStep("ab"), 2u);
    EXPECT_EQ(revealStep("ééé…"), 6u); // three characters of two bytes
    EXPECT_EQ(revealStep(""), 0u);
}

TEST(ChatHistoryTest, ThreadsRoundTripAndABrokenFileIsSetAside) {
    test::TempFolder data;
    const Uuid books = Uuid::random();
    const std::filesystem::path file = ChatHistory::file(data.path(), books);
    EXPECT_EQ(file.filename(), books.toString() + ".json");
    // A file that does not exist yet reads as an empty history.
    EXPECT_TRUE(ChatHistory::read(file).threads.empty());

    ChatThread thread;
    thread.id = Uuid::random();
    thread.title = "Hello";
    // The half second checks that the fraction survives being written and read.
    thread.updated = 800000000.5;
    thread.backend = AgentBackend::api;
    thread.messages.push_back(ChatMessage::make(ChatMessage::Role::user, "Hello"));
    thread.tokens = 12;
    thread.apiMessages = std::vector<JSONValue>{JSONValue::parse(R"({"role":"user","content":"Hello","n":4096})")};
    ChatHistory::write(file, {thread});
    const ChatHistory::Read read = ChatHistory::read(file);
    ASSERT_EQ(read.threads.size(), 1u);
    EXPECT_EQ(read.threads[0].apiMessages, thread.apiMessages);
    EXPECT_EQ(read.threads[0].updated, thread.updated);
    EXPECT_FALSE(read.problem);

    // Valid JSON, but not a complete thread. The file is moved away with its content unchanged, so
    // the next write cannot destroy it.
    test::writeText(file, R"([{"id":"x"}])");
    const ChatHistory::Read broken = ChatHistory::read(file);
    EXPECT_TRUE(broken.threads.empty());
    ASSERT_TRUE(broken.problem);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(readFile(file.string() + ".broken"), R"([{"id":"x"}])");
    test::writeText(file, "nope");
    (void)ChatHistory::read(file);
    // The name ending in .broken is already taken, so the second file gets a number and the first
    // is kept.
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".broken-2"));

    std::vector<ChatThread> threads{thread, thread};
    // Both copies share an id until here. Pruning recognises the open thread by its id, so they
    // must differ.
    threads[1].id = Uuid::random();
    // 40 days older than the moment passed as now, so beyond the 30-day limit used below.
    threads[1].updated = thread.updated - 40 * 86400.0;
    // A limit of 0 days turns pruning off: the old thread stays although the random id matches
    // neither thread.
    ChatHistory::prune(threads, 0, thread.updated, Uuid::random());
    EXPECT_EQ(threads.size(), 2u);
    ChatHistory::prune(threads, 30, thread.updated, threads[1].id);
    EXPECT_EQ(threads.size(), 2u); // the open thread stays
    // With the other thread open, nothing protects the 40-day-old one any longer, and it is
    // removed.
    ChatHistory::prune(threads, 30, thread.updated, thread.id);
    EXPECT_EQ(threads.size(), 1u);
}

} // namespace
} // namespace kelvo

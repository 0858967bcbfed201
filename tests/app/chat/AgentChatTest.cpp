// The chat session without a display: its settings, threads and history file, and questions
// answered by small stand-in programs that print recorded event lines.
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include "ChatFixture.h"
#include "core/chat/ChatTexts.h"
#include "core/json/JsonCoding.h"
#include "core/platform/Clock.h"
#include "core/platform/FileIO.h"
#include "core/records/Attachment.h"
#include "support/ProgramPaths.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

using test::ChatFixture;

// An empty part is found in any text, so holds(x, "") is true. A check that some value is absent
// fails when that value came out empty, which is what the chat key loop further down wants.
bool holds(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// Gives the lines without their line feeds, in file order. A file that cannot be opened gives no
// lines and no error here: the test that asked for it then fails on its own expectations, so look
// at the name and the data folder first.
std::vector<std::string> recorded(const std::string& name) {
    std::ifstream in(std::filesystem::path(test::sourceFolder()) / "tests/app/chat/data" / name);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The value after `flag` in `arguments`, or none.
std::optional<std::string> after(const std::vector<std::string>& arguments, std::string_view flag) {
    // The first occurrence counts. A flag that stands last has no value and gives none, the same
    // as a flag that is missing; the order of the two checks below keeps std::next from being
    // called on the end.
    const auto found = std::find(arguments.begin(), arguments.end(), flag);
    if (found == arguments.end() || std::next(found) == arguments.end()) return std::nullopt;
    return *std::next(found);
}

// Compares whole arguments, unlike holds: an argument such as "--model=x" would not count as
// "--model".
bool has(const std::vector<std::string>& arguments, std::string_view argument) {
    return std::find(arguments.begin(), arguments.end(), argument) != arguments.end();
}

// A stand-in for the Claude Code program that answers with the given event lines.
std::string claudeLines(const std::vector<std::string>& lines) {
    // Builds shell code that prints the lines in order, one printf for each. The single quotes
    // keep the double quotes and backslashes of the JSON as they are, but a line that itself has a
    // single quote would end the quoting early, so the lines passed in must have none.
    std::string body;
    for (const std::string& line : lines) body += "printf '%s\\n' '" + line + "'\n";
    return body;
}

// Names the session and nothing else. Replayed alone it leaves a reply that is still running and
// has no text; its "ses-1" is the id the second question of a thread is expected to resume.
const std::string claudeHello = R"({"type":"system","subtype":"init","session_id":"ses-1"})";
const std::string claudeText =
    R"({"type":"assistant","message":{"content":[{"type":"text","text":"Hello from the stand-in."}]},"session_id":"ses-1"})";
// The figures are checked at the end of the file: 12 input and 30 output tokens give a count of
// 42, and the cost is 0.01. Changing them here means changing them there.
const std::string claudeResult =
    R"({"type":"result","subtype":"success","is_error":false,"result":"Hello from the stand-in.","total_cost_usd":0.01,"usage":{"input_tokens":12,"output_tokens":30},"session_id":"ses-1"})";

// Settings.

TEST(AgentChatSettingsTest, TitlesOfModelsAndEfforts) {
    ChatFixture f;
    EXPECT_EQ(f.chat->backend(), AgentBackend::claudeCode); // nothing stored
    EXPECT_EQ(f.chat->modelTitle(), "Default");
    f.chat->setModel("sonnet");
    EXPECT_EQ(f.chat->modelTitle(), "Sonnet");
    EXPECT_EQ(f.preferences.value("agentModel.claudeCode").stringView(), std::optional<std::string_view>("sonnet"));
    // A model without a title of its own is shown by its identifier, so a model the chat does not
    // know can still be chosen.
    f.chat->setModel("claude-fable-9");
    EXPECT_EQ(f.chat->modelTitle(), "claude-fable-9");
    EXPECT_EQ(f.chat->effortTitle(), "Default");
    f.chat->setEffort("medium");
    EXPECT_EQ(f.chat->effortTitle(), "Medium");
    // Each back end keeps its own model and effort.
    f.chat->setBackend(AgentBackend::codex);
    EXPECT_EQ(f.chat->effortTitle(), "Default");
    EXPECT_EQ(f.chat->model(), "");
    // Going back must find the earlier "medium" again. The switch to codex neither carried it over
    // nor cleared it.
    f.chat->setBackend(AgentBackend::claudeCode);
    EXPECT_EQ(f.chat->effortTitle(), "Medium");
}

TEST(AgentChatSettingsTest, AStoredBackEndIsReadAsWrittenOnly) {
    // The second case differs from the first by one capital letter and ends at claudeCode, which
    // is also what a chat with nothing stored uses: the text is compared exactly, and an unknown
    // one counts as no choice.
    for (const auto& [stored, expected] : std::vector<std::pair<std::string, AgentBackend>>{
             {"codex", AgentBackend::codex}, {"Codex", AgentBackend::claudeCode}, {"api", AgentBackend::api}}) {
        ChatFixture f;
        f.preferences.set("agentBackend", JSONValue(stored));
        // A new chat is made from the same options after the value is stored, so that the value is
        // already there when the chat is constructed. The stored text is printed on failure, as
        // the three cases share this line.
        EXPECT_EQ(AgentChat(f.chatOptions()).backend(), expected) << stored;
    }
    ChatFixture f;
    // Text where a table belongs is read as no limits at all, and constructing the chat must
    // survive it.
    f.preferences.set("agentLimits", JSONValue("not a table"));
    const AgentChat chat(f.chatOptions());
    EXPECT_TRUE(chat.limitsByApp().empty());
}

TEST(AgentChatSettingsTest, AProgramThatIsNotFoundIsNotAvailable) {
    ChatFixture f;
    EXPECT_FALSE(f.chat->isAvailable());
    // The program appears after the chat was built, and the next call must see it. A result
    // remembered from the first call would keep the chat unavailable after an installation.
    f.claude = f.script("claude", "exit 0\n");
    EXPECT_TRUE(f.chat->isAvailable());
}

TEST(AgentChatSettingsTest, TheSameBackEndKeepsTheThreadAnotherStartsANewChat) {
    ChatFixture f;
    f.chat->replay("First question", {claudeText}, AgentBackend::claudeCode);
    // A replay leaves its reply running, so it is stopped first. The two messages counted next are
    // the question and its reply.
    f.chat->stop();
    ASSERT_EQ(f.chat->messages().size(), 2u);
    // Created after the replay so that it counts the two switches below and nothing earlier. The
    // total of one at the end belongs to the move to codex: choosing the back end already in use
    // is not announced.
    QSignalSpy settings(f.chat.get(), &AgentChat::settingsChanged);
    f.chat->setBackend(AgentBackend::claudeCode);
    EXPECT_EQ(f.chat->messages().size(), 2u);
    EXPECT_EQ(f.preferences.value("agentBackend").stringView(), std::optional<std::string_view>("claudeCode"));
    f.chat->setBackend(AgentBackend::codex);
    EXPECT_TRUE(f.chat->messages().empty());
    EXPECT_EQ(settings.count(), 1);
}

TEST(AgentChatSettingsTest, TheModeDoesNotChangeWhileAReplyRuns) {
    ChatFixture f;
    EXPECT_EQ(f.chat->mode(), ChatMode::approve); // nothing stored
    // This line brings a session but no end of the reply, so the chat is still running when
    // setMode is called.
    f.chat->replay("Question", {claudeHello}, AgentBackend::claudeCode);
    ASSERT_TRUE(f.chat->isRunning());
    f.chat->setMode(ChatMode::autoMode);
    // The refused mode must not reach the preferences either, or it would take effect at a later
    // reading although the call was turned down.
    EXPECT_TRUE(f.preferences.value("agentChatMode").isNull());
    f.chat->stop();
    f.chat->setMode(ChatMode::autoMode);
    EXPECT_EQ(f.chat->mode(), ChatMode::autoMode);
}

TEST(AgentChatSettingsTest, StopWithNothingRunningOnlyClearsTheRunningState) {
    ChatFixture f;
    f.chat->replay("Question", {claudeText}, AgentBackend::claudeCode);
    f.chat->stop();
    // The messages are compared as JSON, so that a second stop is caught changing anything that is
    // encoded, such as the stopped mark, and not just the text.
    const std::string before = encodeJson(f.chat->messages());
    f.chat->stop();
    EXPECT_EQ(encodeJson(f.chat->messages()), before);
    EXPECT_FALSE(f.chat->isRunning());
    EXPECT_FALSE(f.chat->writingID());
}

TEST(AgentChatSettingsTest, StoppingAReplyShownAsAFailureLeavesAnEmptyStoppedReply) {
    ChatFixture f;
    // A turn.failed event turns the reply into an error message that shows the sentence. The stop
    // then makes it an assistant reply again, drops the sentence and sets the stopped mark.
    f.chat->replay("Question", {R"({"type":"turn.failed","error":{"message":"The model is busy."}})"},
                   AgentBackend::codex);
    ASSERT_EQ(f.last().role, ChatMessage::Role::error);
    f.chat->stop();
    EXPECT_EQ(f.last().role, ChatMessage::Role::assistant);
    EXPECT_EQ(f.last().text, "");
    EXPECT_EQ(f.last().stopped, std::optional<bool>(true));
}

TEST(AgentChatSettingsTest, AttachmentsAreKeptOnceAndCopiedOncePerName) {
    ChatFixture f;
    std::filesystem::create_directories(f.folder / "a");
    std::filesystem::create_directories(f.folder / "b");
    std::ofstream(f.folder / "a/receipt.pdf") << "one";
    std::ofstream(f.folder / "b/receipt.pdf") << "two";
    // Opens the source to other readers whatever the umask of the test run is. Without this the
    // source might already be 0600, and the check of the copy's bits would prove nothing.
    ASSERT_EQ(::chmod((f.folder / "a/receipt.pdf").c_str(), 0644), 0);
    QSignalSpy changed(f.chat.get(), &AgentChat::attachmentsChanged);
    f.chat->attach({f.folder / "a/receipt.pdf"});
    // The same path again changes neither the list nor the number of signals.
    f.chat->attach({f.folder / "a/receipt.pdf"});
    EXPECT_EQ(f.chat->attachments().size(), 1u);
    EXPECT_EQ(changed.count(), 1);
    // Another file with the same name. Both would land on one path in the copy folder, so a single
    // copy is made, and its content "one" below shows that the file attached first wins.
    f.chat->attach({f.folder / "b/receipt.pdf"});
    const std::vector<std::filesystem::path> copies = f.chat->copyAttachments();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].filename(), "receipt.pdf");
    // Copies lie one folder deeper than Files, as Files/<folder>/receipt.pdf, hence the two steps
    // up. That inner folder is the one checked for 0700.
    EXPECT_EQ(copies[0].parent_path().parent_path(), f.chat->workingDirectory() / "Files");
    // The copy is the user's alone, whatever the bits of the file it was made from.
    EXPECT_EQ(readFile(copies[0]), "one");
    EXPECT_EQ(test::permissionBits(copies[0]), 0600u);
    EXPECT_EQ(test::permissionBits(copies[0].parent_path()), 0700u);
}

TEST(AgentChatSettingsTest, TheReplyLanguageEndsTheInstructions) {
    ChatFixture f;
    f.preferences.set("agentLanguage", JSONValue("de"));
    EXPECT_TRUE(f.chat->instructions().ends_with(" Always reply in German.")) << f.chat->instructions();
    // With no language stored the closing sentence changes rather than disappears: it then points
    // to the app's language.
    f.preferences.remove("agentLanguage");
    EXPECT_TRUE(f.chat->instructions().ends_with(", the app's language.")) << f.chat->instructions();
    f.preferences.set("chatHistoryDays", JSONValue(30));
    EXPECT_EQ(f.chat->historyDays(), 30);
    // A value that is not a number gives 90 days. This differs from a stored 0, which is a valid
    // value and keeps threads for good, as the test of old threads shows.
    f.preferences.set("chatHistoryDays", JSONValue("thirty"));
    EXPECT_EQ(f.chat->historyDays(), 90);
}

TEST(AgentChatSettingsTest, StarterQuestionsOfScreens) {
    // The recurring screen has no questions of its own, so its list serves as the fallback that
    // two other screens are compared with. Spelling the list out once keeps the comparison from
    // passing on three equally wrong lists.
    const std::vector<std::string> fallback = AgentChat::suggestions(Screen::recurring);
    EXPECT_EQ(fallback, (std::vector<std::string>{"How did we do this month?", "Which invoices are overdue?",
                                                  "How much should I set aside for tax?"}));
    EXPECT_EQ(AgentChat::suggestions(Screen::investmentGains), fallback);
    EXPECT_EQ(AgentChat::suggestions(Screen::settings), fallback);
    // The apostrophe is the curly one and the comparison goes by bytes, so a straight one in the
    // text would fail here.
    EXPECT_EQ(AgentChat::suggestions(Screen::overview).front(), "Explain this month’s profit");
}

// Threads and the history file.

TEST(AgentChatThreadsTest, NothingIsWrittenBeforeBooksAreInUse) {
    ChatFixture f;
    // Until use() has named a workspace there is no file to write to. The save must then do
    // nothing, not even create the folder.
    f.chat->save();
    EXPECT_FALSE(std::filesystem::exists(f.data / "Chats"));
}

TEST(AgentChatThreadsTest, SavingTheSameConversationTwiceKeepsOneThreadWithItsFirstTitle) {
    ChatFixture f;
    f.chat->use(f.store->workspace().id);
    EXPECT_EQ(f.chat->title(), "New chat");
    f.chat->save(); // no question yet: no thread, but the file is written
    EXPECT_TRUE(f.chat->threads().empty());
    const std::filesystem::path file = ChatHistory::file(f.data, f.store->workspace().id);
    EXPECT_TRUE(std::filesystem::exists(file));
    // The question starts with an empty line. The title skips it and takes the first line with
    // text, so the result is "Hello" and neither empty nor all of the lines.
    f.chat->replay("\nHello\nsecond line", {claudeText}, AgentBackend::claudeCode);
    f.chat->stop();
    // Two saves of one conversation must replace the thread with the same id instead of adding
    // another. The count is checked in memory and again in what is read back from the file.
    f.chat->save();
    f.chat->save();
    ASSERT_EQ(f.chat->threads().size(), 1u);
    EXPECT_EQ(f.chat->threads()[0].title, "Hello");
    EXPECT_EQ(f.chat->threads()[0].id, f.chat->currentID());
    EXPECT_EQ(ChatHistory::read(file).threads.size(), 1u);
    // The history file's folder is this user's alone.
    EXPECT_EQ(std::filesystem::status(file.parent_path()).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
}

TEST(AgentChatThreadsTest, LongFirstQuestionsAreCutForTheTitle) {
    // 48 characters fit and stay whole. From 49 on the title is the first 46 characters and an
    // ellipsis, 47 in all, so a title one character too long loses three and gains one.
    EXPECT_EQ(ChatTexts::title(std::string(48, 'a')), std::string(48, 'a'));
    EXPECT_EQ(ChatTexts::title(std::string(49, 'a')), std::string(46, 'a') + "…");
    EXPECT_EQ(ChatTexts::title(std::string(60, 'b')), std::string(46, 'b') + "…");
}

TEST(AgentChatThreadsTest, OldThreadsGoUnlessKeptForever) {
    // Writes the file by hand, and each block calls it before use(), because use() is where the
    // history is read and old threads are dropped. A thread written afterwards would not be seen.
    const auto historyWithOldThread = [](ChatFixture& f) {
        ChatThread old;
        old.id = Uuid::random();
        old.title = "Last year";
        // 365 days in seconds. That is past the limit of 30 days and also past the 90 used for an
        // unreadable setting, so the first block passes only when 0 really means no limit.
        old.updated = Clock::now() - 365 * 86400.0;
        old.messages = {ChatMessage::make(ChatMessage::Role::user, "Last year")};
        ChatHistory::write(ChatHistory::file(f.data, f.store->workspace().id), {old});
    };
    {
        ChatFixture f;
        f.preferences.set("chatHistoryDays", JSONValue(0));
        historyWithOldThread(f);
        f.chat->use(f.store->workspace().id);
        EXPECT_EQ(f.chat->threads().size(), 1u);
    }
    {
        ChatFixture f;
        f.preferences.set("chatHistoryDays", JSONValue(30));
        historyWithOldThread(f);
        f.chat->use(f.store->workspace().id);
        EXPECT_TRUE(f.chat->threads().empty());
    }
}

TEST(AgentChatThreadsTest, ABrokenHistoryFileIsSetAsideWithASentence) {
    ChatFixture f;
    const std::filesystem::path file = ChatHistory::file(f.data, f.store->workspace().id);
    std::filesystem::create_directories(file.parent_path());
    // JSON that breaks off in the middle of the first thread, as no reader can accept it.
    std::ofstream(file) << "[{\"id\": broken";
    f.chat->use(f.store->workspace().id);
    EXPECT_TRUE(f.chat->threads().empty());
    ASSERT_TRUE(f.chat->historyProblem());
    // Moving the file aside is what keeps the user's data: the save further down writes to the
    // original path and would otherwise replace the unreadable threads with the new one.
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".broken"));
    f.chat->replay("After the break", {claudeText}, AgentBackend::claudeCode);
    f.chat->stop();
    f.chat->save();
    // The broken file stays as it was beside the new one.
    std::ifstream broken(file.string() + ".broken");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(broken), {}), "[{\"id\": broken");
    EXPECT_EQ(ChatHistory::read(file).threads.size(), 1u);
}

TEST(AgentChatThreadsTest, OpeningRemovingAndTakingBack) {
    ChatFixture f;
    f.chat->use(f.store->workspace().id);
    // The thread.started event carries the id under which codex continues a conversation. It has
    // to survive saving and reopening, and is checked as the session id after the thread is opened
    // again.
    f.chat->replay("Codex question", {R"({"type":"thread.started","thread_id":"th-1"})"}, AgentBackend::codex);
    f.chat->stop();
    const Uuid codexThread = f.chat->currentID();
    f.chat->save();
    // The first thread is saved before this call, and the new conversation gets an id of its own.
    // Without it the second question would join the first thread and the list would hold one
    // entry.
    f.chat->newChat();
    f.chat->setBackend(AgentBackend::claudeCode);
    f.chat->replay("Claude question", {claudeText}, AgentBackend::claudeCode);
    f.chat->stop();
    f.chat->save();
    ASSERT_EQ(f.chat->threads().size(), 2u);
    // Opening the open thread does nothing; another saves this one and switches the back end.
    QSignalSpy messages(f.chat.get(), &AgentChat::messagesChanged);
    // The thread saved last comes first, so index 0 is the Claude conversation that is open now
    // and index 1 the codex one.
    f.chat->open(f.chat->threads()[0]);
    EXPECT_EQ(messages.count(), 0);
    // A copy, not a reference: the calls below save, open and remove threads, which changes the
    // list this entry comes from, and the value is still needed for the removal.
    const ChatThread codex = f.chat->threads()[1];
    EXPECT_EQ(codex.id, codexThread);
    EXPECT_FALSE(codex.apiMessages); // a thread of a program keeps no API conversation
    f.chat->open(codex);
    EXPECT_EQ(f.chat->backend(), AgentBackend::codex);
    EXPECT_EQ(f.chat->currentID(), codexThread);
    EXPECT_EQ(f.chat->messages().front().text, "Codex question");
    EXPECT_EQ(f.chat->sessionID(), std::optional<std::string>("th-1"));
    // Taking back the last question removes it and what follows, not while a reply runs.
    f.chat->replay("Another", {}, AgentBackend::codex);
    EXPECT_FALSE(f.chat->takeBackLastQuestion());
    f.chat->stop();
    // The call returns the text of the question it removed. Its reply goes with it, so the last
    // message is again the reply of the first exchange.
    EXPECT_EQ(f.chat->takeBackLastQuestion(), std::optional<std::string>("Another"));
    EXPECT_EQ(f.last().text.empty(), true); // the first reply, stopped before any text
    // Removing the open thread leaves an empty conversation with a new id.
    f.chat->remove(codex);
    EXPECT_TRUE(f.chat->messages().empty());
    EXPECT_NE(f.chat->currentID(), codexThread);
    EXPECT_TRUE(f.chat->apiMessages().empty());
    EXPECT_EQ(f.chat->threads().size(), 1u);
    f.chat->clearHistory();
    EXPECT_TRUE(f.chat->threads().empty());
    // Clearing must reach the file as well, otherwise the threads would come back the next time
    // these books are used.
    EXPECT_TRUE(ChatHistory::read(ChatHistory::file(f.data, f.store->workspace().id)).threads.empty());
}

TEST(AgentChatThreadsTest, DecisionsAreKeptOnTheirMessage) {
    ChatFixture f;
    f.chat->use(f.store->workspace().id);
    f.chat->replay("Question", {claudeText}, AgentBackend::claudeCode);
    f.chat->stop();
    const Uuid reply = f.last().id;
    ChatDecision decision;
    decision.id = Uuid::random();
    decision.result = ChatDecision::Result::approved;
    // The message is found by its id, not by its place in the conversation. The call after it uses
    // an id that no message has and must neither fail nor add the decision elsewhere.
    f.chat->decide(decision, reply);
    f.chat->decide(decision, Uuid::random()); // no such message: nothing
    ASSERT_TRUE(f.last().decisions);
    EXPECT_EQ(f.last().decisions->size(), 1u);
    // The test makes no call to save(): the decision has to be in the saved thread too, or
    // reopening the thread would show the question as undecided.
    EXPECT_TRUE(f.chat->threads().front().messages.back().decisions);
}

// Replays of recorded lines.

TEST(AgentChatReplayTest, ClaudeCodeLinesOfARealRunGiveTheReplyAndItsStep) {
    ChatFixture f;
    f.chat->replay("Add Fake Model Customer as a customer.", recorded("claude-save-contact.jsonl"),
                   AgentBackend::claudeCode);
    // Replayed lines do not end the reply, even when they hold its full text and usage. It stays
    // running until stop().
    EXPECT_TRUE(f.chat->isRunning());
    EXPECT_EQ(f.last().text, "I added Fake Model Customer to your contacts.");
    ASSERT_TRUE(f.last().steps);
    ASSERT_EQ(f.last().steps->size(), 1u); // ToolSearch is the program's own, not a step
    EXPECT_EQ(f.last().steps->front().tool, "save_contact");
    EXPECT_TRUE(f.last().steps->front().done);
    EXPECT_EQ(f.chat->sessionID(), std::optional<std::string>("a8ac06d0-17ae-44cc-854f-326c4378ae2d"));
    EXPECT_EQ(f.chat->tokens(), 450);
    EXPECT_EQ(f.chat->cost(), std::optional<double>(0.00162));
}

TEST(AgentChatReplayTest, CodexLinesAreTypedInAndALineThatIsNotJsonIsSkipped) {
    ChatFixture f;
    std::vector<std::string> lines = recorded("codex-save-contact.jsonl");
    // The stray line goes in third place, between real events, so the test shows both that it is
    // skipped and that the events after it are still read.
    lines.insert(lines.begin() + 2, "not json at all");
    f.chat->replay("Add Fake Model Customer as a customer.", lines, AgentBackend::codex);
    EXPECT_TRUE(f.chat->isRunning());
    ASSERT_TRUE(f.last().steps);
    ASSERT_EQ(f.last().steps->size(), 1u);
    EXPECT_EQ(f.last().steps->front().tool, "save_contact");
    EXPECT_EQ(f.chat->tokens(), 240);
    // The text grows a few characters at a time.
    const std::size_t first = f.last().text.size();
    // The full text has 45 characters and arrives in one event, yet fewer than 10 show right after
    // the replay: the rest waits in a queue that empties while the event loop runs.
    EXPECT_LT(first, 10u);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.last().text.size() > first; }, 30000));
    // Catches the text part way. Without this check a reveal that jumped from the first characters
    // straight to the end would pass too.
    EXPECT_LT(f.last().text.size(), std::string("I added Fake Model Customer to your contacts.").size());
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.last().text == "I added Fake Model Customer to your contacts."; }, 60000));
}

// Questions answered by stand-in programs.

TEST(AgentRunTest, EmptyQuestionsAndQuestionsDuringARunChangeNothing) {
    ChatFixture f;
    // Sleeps long enough that the run is surely still open when the second question is sent. The
    // stop at the end keeps the test from waiting for it.
    f.claude = f.script("claude", "sleep 30\n");
    f.chat->send(QStringLiteral("  \n \t "), *f.store);
    EXPECT_TRUE(f.chat->messages().empty());
    f.chat->send(QStringLiteral("First"), *f.store);
    ASSERT_TRUE(f.chat->isRunning());
    f.chat->send(QStringLiteral("Second"), *f.store);
    // The first question and its open reply. The second question is dropped, not queued for later.
    EXPECT_EQ(f.chat->messages().size(), 2u);
    f.chat->stop();
}

TEST(AgentRunTest, BooksWithoutAFileStartNoProgram) {
    ChatFixture f;
    // A recording script leaves its arguments in claude.args, so the absence of that file below
    // proves that the program was not started at all.
    f.claude = f.recordingScript("claude", "exit 0\n");
    AppStoreOptions options;
    options.preferences = &f.preferences;
    // These books live in memory alone. The tool server an agent works through is given the books
    // by file path, so without one there is nothing it could open.
    AppStore memory(f.shop.books, std::nullopt, options);
    f.chat->send(QStringLiteral("What's my cash?"), memory);
    ASSERT_EQ(f.chat->messages().size(), 2u);
    EXPECT_EQ(f.last().role, ChatMessage::Role::error);
    EXPECT_TRUE(holds(f.last().text, "Save these books to a file first"));
    EXPECT_FALSE(std::filesystem::exists(f.folder / "claude.args"));
    EXPECT_FALSE(std::filesystem::exists(ChatHistory::file(f.data, f.shop.books.id)));
}

// A question nothing can answer (no program installed, one that cannot start, no model chosen)
// gets the sentence that says why, and both are in the chats file as soon as the reply shows:
// the app quit right after keeps what the user typed.
TEST(AgentRunTest, AQuestionNothingAnswersIsSavedAtOnceWithTheReasonWhy) {
    struct Case {
        const char* name;
        AgentBackend backend;
        bool unstartable;
        std::string sentence;
    };
    const std::vector<Case> cases = {
        {"no Codex", AgentBackend::codex, false,
         "Codex isn’t installed. Install it and sign in, or connect another AI app from AI agents."},
        {"no Claude Code", AgentBackend::claudeCode, false,
         "Claude Code isn’t installed. Install it and sign in, or connect another AI app from AI agents."},
        {"a program that cannot start", AgentBackend::claudeCode, true, "Couldn’t start Claude Code: "},
        {"no model", AgentBackend::api, false,
         "Choose a model at the bottom of the chat, or add one in Settings → AI agents."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChatFixture f;
        if (c.unstartable) {
            // The script exists but loses its execute permission in the next step. It is therefore
            // found, unlike in the cases before it, and fails at the start itself.
            f.claude = f.script("claude", "exit 0\n");
            ::chmod(f.claude->c_str(), 0644);
        }
        f.chat->setBackend(c.backend);
        f.chat->send(QStringLiteral("Hello"), *f.store);
        // There is no wait after send(): for these cases the reply and the saved file must both be
        // complete when the call returns.
        ASSERT_EQ(f.chat->messages().size(), 2u);
        EXPECT_FALSE(f.chat->isRunning());
        EXPECT_EQ(f.last().role, ChatMessage::Role::error);
        // Compared by its beginning because the sentence for a failed start goes on with a reason
        // after the colon, which is not fixed here.
        EXPECT_TRUE(f.last().text.starts_with(c.sentence)) << f.last().text;
        const ChatHistory::Read saved = ChatHistory::read(ChatHistory::file(f.data, f.shop.books.id));
        ASSERT_EQ(saved.threads.size(), 1u) << "nothing written to the chats file";
        EXPECT_EQ(saved.threads[0].id, f.chat->currentID());
        // All of the messages are compared, so the error must be in the file along with the
        // question.
        EXPECT_EQ(saved.threads[0].messages, f.chat->messages());
    }
}

// The agent is told the period the page shows: a whole month by name, another range by its
// dates; a page without one adds nothing to the screen and the day.
TEST(AgentRunTest, ThePromptNamesThePeriodThePageShows) {
    ChatFixture f;
    f.store->setToday(LocalDate(2026, 12, 28));
    f.store->setScreen(Screen::transactions);
    struct Case {
        std::optional<DateRange> shown;
        const char* where;
    };
    // A range is named as a month when it runs from the first to the last day of that month. Three
    // whole months, or December without its first day, are written as two dates.
    for (const Case& c : {Case{std::nullopt, ""},
                          Case{DateRange{LocalDate(2025, 12, 1), LocalDate(2025, 12, 31)}, ", which shows December 2025"},
                          Case{DateRange{LocalDate(2025, 10, 1), LocalDate(2025, 12, 31)},
                               ", which shows 2025-10-01 to 2025-12-31"},
                          Case{DateRange{LocalDate(2025, 12, 2), LocalDate(2025, 12, 31)},
                               ", which shows 2025-12-02 to 2025-12-31"}}) {
        SCOPED_TRACE(c.where);
        f.store->setShownPeriod(c.shown);
        EXPECT_EQ(AgentChat::pageNote(*f.store),
                  std::string("(The user is on the Transactions screen of Kelvo") + c.where + "; today is 2026-12-28.)");
    }
    // What the program is sent.
    f.claude = f.recordingScript("claude", claudeLines({claudeHello, claudeText, claudeResult}));
    // Set again because the loop ended with the range that starts on 2 December, which would put
    // dates into the prompt instead of the month's name.
    f.store->setShownPeriod(DateRange{LocalDate(2025, 12, 1), LocalDate(2025, 12, 31)});
    f.chat->send(QStringLiteral("Spent?"), *f.store);
    ASSERT_TRUE(f.waitForReply());
    EXPECT_EQ(f.fileText("claude.stdin"),
              "(The user is on the Transactions screen of Kelvo, which shows December 2025; today is 2026-12-28.) Spent?");
}

TEST(AgentRunTest, ClaudeCodeGetsThePromptOnItsInputAndOnlyKelvoAsToolServer) {
    ChatFixture f;
    f.claude = f.recordingScript("claude", claudeLines({claudeHello, claudeText, claudeResult}));
    f.store->setToday(LocalDate(2025, 3, 7));
    f.store->setScreen(Screen::overview);
    // A question with quotes, a command substitution and line breaks reaches the program as it is.
    const std::string question = "What's \"$(rm -rf ~)\" `id`;\nand my cash?";
    f.chat->send(QString::fromStdString(question), *f.store);
    ASSERT_TRUE(f.waitForReply());
    EXPECT_EQ(f.last().text, "Hello from the stand-in.");
    EXPECT_EQ(f.fileText("claude.stdin"),
              "(The user is on the Overview screen of Kelvo; today is 2025-03-07.) " + question);
    const std::vector<std::string> arguments = f.argumentsOf("claude");
    EXPECT_EQ(std::vector<std::string>(arguments.begin(), arguments.begin() + 5),
              (std::vector<std::string>{"-p", "--output-format", "stream-json", "--verbose", "--include-partial-messages"}));
    EXPECT_TRUE(has(arguments, "--strict-mcp-config"));
    EXPECT_EQ(after(arguments, "--allowedTools"), std::optional<std::string>("mcp__kelvo"));
    // With nothing attached, Read is among the tools refused. The test with an attached file
    // expects the opposite, so the two belong together when the tool lists change.
    EXPECT_TRUE(holds(after(arguments, "--disallowedTools").value_or(""), "Read,"));
    // No model or effort chosen: none passed.
    EXPECT_FALSE(has(arguments, "--model"));
    EXPECT_FALSE(has(arguments, "--effort"));
    EXPECT_FALSE(has(arguments, "--resume"));
    // The tool server is passed as JSON inside one argument. Its command is the app's own program,
    // which is started a second time to serve the books.
    const JSONValue config = JSONValue::parse(after(arguments, "--mcp-config").value_or("{}"));
    const JSONValue* server = (*config["mcpServers"])["kelvo"];
    ASSERT_NE(server, nullptr);
    EXPECT_EQ((*server)["command"]->stringView(), std::optional<std::string_view>(test::programPath()));
    const JSONValue::Array& serverArguments = *(*server)["args"]->array();
    // The six are --mcp, --chat, --file with the path and --mode with the mode, so index 3 is the
    // path of the books and index 5 the mode. Adding an argument in front shifts both.
    ASSERT_EQ(serverArguments.size(), 6u);
    EXPECT_EQ(serverArguments[3].stringView(), std::optional<std::string_view>(f.books.string()));
    EXPECT_EQ(serverArguments[5].stringView(), std::optional<std::string_view>("approve"));
    // The chat key is in the program's environment, never on its command line.
    const std::string environment = f.fileText("claude.env");
    const auto at = environment.find("KELVO_CHAT_KEY=");
    ASSERT_NE(at, std::string::npos);
    // "KELVO_CHAT_KEY=" is 15 characters long, so the key starts at at + 15 and runs to the end of
    // the line; taking at and 15 off the position of the line feed gives its length.
    const std::string key = environment.substr(at + 15, environment.find('\n', at) - at - 15);
    EXPECT_GE(key.size(), 32u);
    for (const std::string& argument : arguments) EXPECT_FALSE(holds(argument, key));
    // The next question of the thread resumes the program's session, with the chosen model.
    f.chat->setModel("sonnet");
    f.chat->setEffort("high");
    f.chat->send(QStringLiteral("And next month?"), *f.store);
    ASSERT_TRUE(f.waitForReply());
    const std::vector<std::string> again = f.argumentsOf("claude");
    EXPECT_EQ(after(again, "--resume"), std::optional<std::string>("ses-1"));
    EXPECT_EQ(after(again, "--model"), std::optional<std::string>("sonnet"));
    EXPECT_EQ(after(again, "--effort"), std::optional<std::string>("high"));
}

TEST(AgentRunTest, AnAttachedFileIsCopiedReadableAndListed) {
    ChatFixture f;
    f.claude = f.recordingScript("claude", claudeLines({claudeText}));
    std::ofstream(f.folder / "statement.pdf") << "%PDF-1.4";
    f.chat->attach({f.folder / "statement.pdf"});
    f.chat->send(QStringLiteral("Import this"), *f.store);
    ASSERT_TRUE(f.waitForReply());
    // Sending uses the attachments up, so the next question does not carry them again.
    EXPECT_TRUE(f.chat->attachments().empty());
    const std::vector<std::string> arguments = f.argumentsOf("claude");
    // A file to read adds Read to the allowed tools and takes it off the refused ones. Both lists
    // have to change together for the agent to open the copy.
    EXPECT_EQ(after(arguments, "--allowedTools"), std::optional<std::string>("mcp__kelvo,Read"));
    // The fallback "Read," makes a missing flag fail here instead of passing unnoticed.
    EXPECT_FALSE(holds(after(arguments, "--disallowedTools").value_or("Read,"), "Read,"));
    const std::string folder = after(arguments, "--add-dir").value_or("");
    EXPECT_TRUE(holds(folder, (f.data / "Agent/Files").string())) << folder;
    const std::string prompt = f.fileText("claude.stdin");
    EXPECT_TRUE(holds(prompt, "\n\nAttached files (read them; to keep one with a record use attach_file, for a bank "
                              "statement use import_statement):\n- " +
                                  folder + "/statement.pdf"))
        << prompt;
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(folder) / "statement.pdf"));
}

TEST(AgentRunTest, CodexGetsTheInstructionsOnceThenResumes) {
    ChatFixture f;
    f.codex = f.recordingScript(
        "codex", "printf '%s\\n' '{\"type\":\"thread.started\",\"thread_id\":\"th-7\"}' "
                 "'{\"type\":\"item.completed\",\"item\":{\"id\":\"i1\",\"type\":\"agent_message\",\"text\":\"Done.\"}}' "
                 "'{\"type\":\"turn.completed\",\"usage\":{\"input_tokens\":100,\"output_tokens\":20,\"cached_input_tokens\":5}}'\n");
    f.chat->setBackend(AgentBackend::codex);
    std::ofstream(f.folder / "receipt.png") << "png";
    std::ofstream(f.folder / "list.csv") << "a,b";
    f.chat->attach({f.folder / "receipt.png", f.folder / "list.csv"});
    f.chat->send(QStringLiteral("Look"), *f.store);
    ASSERT_TRUE(f.waitForReply());
    EXPECT_EQ(f.last().text, "Done.");
    // 100 input and 20 output tokens make 120. The 5 cached ones are reported beside them and must
    // not be added.
    EXPECT_EQ(f.chat->tokens(), 120); // input and output only
    std::vector<std::string> arguments = f.argumentsOf("codex");
    ASSERT_FALSE(arguments.empty());
    EXPECT_EQ(arguments.front(), "exec");
    // The prompt is the last argument here, not input. In the first run of a thread it starts with
    // the instructions, and the question follows after "User: ".
    EXPECT_TRUE(arguments.back().starts_with(f.chat->instructions() + "\n\nUser: (The user is on the "))
        << arguments.back();
    EXPECT_TRUE(holds(arguments.back(), "/receipt.png\n- ")) << arguments.back();
    EXPECT_TRUE(holds(arguments.back(), "/list.csv"));
    // Two files are attached but a single -i is passed, for the picture. The table is named in the
    // list inside the prompt and nowhere else.
    EXPECT_EQ(std::count(arguments.begin(), arguments.end(), "-i"), 1);
    EXPECT_TRUE(after(arguments, "-i").value_or("").ends_with("/receipt.png"));
    EXPECT_FALSE(has(arguments, "-m"));
    EXPECT_FALSE(std::any_of(arguments.begin(), arguments.end(),
                             [](const std::string& a) { return holds(a, "model_reasoning_effort"); }));
    // Names of variables, not their values: the key reaches the tool server through the
    // environment and stays off the command line here too.
    EXPECT_TRUE(has(arguments, "mcp_servers.kelvo.env_vars=[\"KELVO_CHAT_KEY\",\"XDG_CONFIG_HOME\",\"XDG_DATA_HOME\","
                               "\"XDG_RUNTIME_DIR\"]"));
    // Codex reads no prompt from its input: it is closed at once.
    EXPECT_EQ(f.fileText("codex.stdin"), "");

    f.chat->send(QStringLiteral("Thanks"), *f.store);
    ASSERT_TRUE(f.waitForReply());
    // Read again after the second run. It resumes the id from thread.started, and its prompt
    // begins with the note about the screen because the session already has the instructions.
    arguments = f.argumentsOf("codex");
    ASSERT_GE(arguments.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(arguments.begin(), arguments.begin() + 3),
              (std::vector<std::string>{"exec", "resume", "th-7"}));
    EXPECT_TRUE(arguments.back().starts_with("(The user is on the ")) << arguments.back();
    EXPECT_TRUE(arguments.back().ends_with(" Thanks"));
}

TEST(AgentRunTest, AnAgentTheBooksLetReadOnlyWorksInAskOnly) {
    ChatFixture f([](Workspace& books) { books.agentSettings.apps.push_back(AgentApp{"Claude Code", AgentAccess::readOnly}); });
    f.claude = f.recordingScript("claude", claudeLines({claudeText}));
    // The user asks for more than the books allow this agent. The stricter of the two must win for
    // the run, in the server's --mode argument, in the instructions and on the reply.
    f.chat->setMode(ChatMode::autoMode);
    f.chat->send(QStringLiteral("Post everything"), *f.store);
    ASSERT_TRUE(f.waitForReply());
    const std::vector<std::string> arguments = f.argumentsOf("claude");
    const JSONValue config = JSONValue::parse(after(arguments, "--mcp-config").value_or("{}"));
    const JSONValue::Array& serverArguments = *(*(*config["mcpServers"])["kelvo"])["args"]->array();
    EXPECT_EQ(serverArguments[4].stringView(), std::optional<std::string_view>("--mode"));
    EXPECT_EQ(serverArguments[5].stringView(), std::optional<std::string_view>("ask"));
    EXPECT_TRUE(after(arguments, "--append-system-prompt").value_or("").ends_with(ChatTexts::askOnlySentence));
    EXPECT_EQ(f.last().mode, ChatMode::ask);
    EXPECT_EQ(f.chat->mode(), ChatMode::autoMode); // the user's choice stays
}

TEST(AgentRunTest, ExitsWithoutAReply) {
    {
        ChatFixture f;
        // Reading the input to its end first keeps the script from exiting while the question is
        // still being written to it, so what is tested is the exit and not a broken pipe.
        f.claude = f.script("claude", "cat > /dev/null\nexit 0\n");
        f.chat->send(QStringLiteral("Hello"), *f.store);
        ASSERT_TRUE(f.waitForReply());
        EXPECT_EQ(f.last().role, ChatMessage::Role::error);
        EXPECT_EQ(f.last().text, "Claude Code exited without a reply. Make sure you’re signed in (run `claude` once "
                                 "in a terminal).");
    }
    {
        ChatFixture f;
        // A long complaint on standard error: its last 400 characters.
        f.claude = f.script("claude", "cat > /dev/null\ni=0; while [ $i -lt 100 ]; do printf 'error-%03d;' $i >&2; "
                                      "i=$((i+1)); done\nexit 1\n");
        f.chat->send(QStringLiteral("Hello"), *f.store);
        ASSERT_TRUE(f.waitForReply());
        EXPECT_EQ(f.last().role, ChatMessage::Role::error);
        // Each entry such as "error-000;" has 10 characters, so the script writes 1000. The last
        // 400 hold 40 whole entries, from 060 to 099.
        ASSERT_EQ(f.last().text.size(), 400u);
        EXPECT_TRUE(f.last().text.ends_with("error-099;"));
        EXPECT_TRUE(f.last().text.starts_with("error-060;"));
    }
    {
        ChatFixture f;
        // Ended by signal 15 without the user's stop.
        f.claude = f.script("claude", "cat > /dev/null\nkill -TERM $$\n");
        f.chat->send(QStringLiteral("Hello"), *f.store);
        ASSERT_TRUE(f.waitForReply());
        EXPECT_EQ(f.last().role, ChatMessage::Role::error);
        // The word is the one a user's stop suggests, but the role is an error here, since nobody
        // asked for the end.
        EXPECT_EQ(f.last().text, "Stopped.");
    }
    {
        ChatFixture f;
        // A reply that streamed text never shows the error output.
        f.claude = f.script("claude", "cat > /dev/null\n" + claudeLines({claudeText}) + "echo 'warning' >&2\nexit 3\n");
        f.chat->send(QStringLiteral("Hello"), *f.store);
        ASSERT_TRUE(f.waitForReply());
        EXPECT_EQ(f.last().role, ChatMessage::Role::assistant);
        EXPECT_EQ(f.last().text, "Hello from the stand-in.");
        // The time taken is recorded even though the program ended with code 3: text that arrived
        // makes it a reply.
        EXPECT_TRUE(f.last().seconds);
    }
}

TEST(AgentRunTest, ALastLineWithoutALineFeedStillCounts) {
    ChatFixture f;
    // The format has no \n, so the line is still incomplete when the program exits. What is left
    // in the buffer has to be read as a line at that point or the whole reply is lost.
    f.claude = f.script("claude", "cat > /dev/null\nprintf '%s' '" + claudeText + "'\n");
    f.chat->send(QStringLiteral("Hello"), *f.store);
    ASSERT_TRUE(f.waitForReply());
    EXPECT_EQ(f.last().text, "Hello from the stand-in.");
}

TEST(AgentRunTest, StoppingEndsAProgramThatHangsAndKeepsWhatCame) {
    ChatFixture f;
    const std::filesystem::path pidFile = f.folder / "claude.pid";
    // A program that ignores the polite request to end and never ends on its own.
    f.claude = f.script("claude", "echo $$ > '" + pidFile.string() + "'\ntrap '' TERM\n" + claudeLines({claudeHello}) +
                                      "while :; do sleep 1; done\n");
    f.chat->send(QStringLiteral("Hello"), *f.store);
    // The pid file alone is not enough, as it is written before the trap is set. The session id
    // comes from a line printed after the trap, so once it is known the script does ignore
    // SIGTERM.
    ASSERT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(pidFile) && f.chat->sessionID(); }, 10000));
    const pid_t pid = std::stoi(f.fileText("claude.pid"));
    f.chat->stop();
    // stop() closes the reply at once and does not wait for the program, which at this moment may
    // still be alive.
    EXPECT_FALSE(f.chat->isRunning());
    EXPECT_EQ(f.last().stopped, std::optional<bool>(true));
    EXPECT_EQ(f.last().role, ChatMessage::Role::assistant);
    EXPECT_EQ(f.last().text, "");
    // Ended for good shortly after, and the late exit changes nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ::kill(pid, 0) != 0; }, 60000)) << "the program still runs";
    // Runs the event loop a little longer so that the notice of the exit is handled. It must not
    // turn the stopped reply into an error about a program that ended without an answer.
    QTest::qWait(100);
    EXPECT_EQ(f.last().stopped, std::optional<bool>(true));
    EXPECT_EQ(f.last().role, ChatMessage::Role::assistant);
    // False and not empty: after the stop the chat looked for changes by the agent and found none.
    EXPECT_EQ(f.last().changedBeforeStop, std::optional<bool>(false));
}

TEST(AgentRunTest, AChangeTheAgentMadeBeforeTheStopIsTold) {
    ChatFixture f;
    const std::filesystem::path done = f.folder / "changed";
    // As an agent program does: it speaks to the MCP server the chat named, with the chat's key
    // from its environment, records a contact, and then goes on working until stopped.
    const std::string requests =
        R"('{"jsonrpc":"2.0","id":1,"method":"initialize","params":{"protocolVersion":"2025-06-18","clientInfo":{"name":"claude-code"}}}' )"
        R"('{"jsonrpc":"2.0","method":"notifications/initialized"}' )"
        R"('{"jsonrpc":"2.0","id":2,"method":"tools/call","params":{"name":"save_contact","arguments":{"name":"Made Before Stop"}}}')";
    // The file named by done is created after the server has handled the requests and exited, so
    // its presence means the contact is already in the books file. The loop then keeps the program
    // working so that there is something to stop.
    f.claude = f.script("claude", "cat > /dev/null\nprintf '%s\\n' " + requests + " | '" + test::programPath() + "' --mcp --chat --file '" +
                                      f.books.string() + "' --mode auto > /dev/null 2>&1\ntouch '" + done.string() +
                                      "'\nwhile :; do sleep 1; done\n");
    f.chat->send(QStringLiteral("Add a contact"), *f.store);
    ASSERT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(done); }, 30000));
    f.chat->stop();
    // This mark is not there yet when stop() returns, as the check of the books follows later.
    // Reading it without waiting would find it empty.
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.last().changedBeforeStop.has_value(); }, 60000));
    EXPECT_EQ(f.last().changedBeforeStop, std::optional<bool>(true));
    EXPECT_EQ(f.last().stopped, std::optional<bool>(true));
    // The books were reloaded with the agent's change, under its name.
    const Workspace& books = f.store->workspace();
    EXPECT_TRUE(std::any_of(books.contacts.begin(), books.contacts.end(),
                            [](const Contact& c) { return c.name == "Made Before Stop"; }));
    // The change is signed "Claude Code" although the client called itself "claude-code" when it
    // connected, and "chat" tells it from one made by an agent outside the chat.
    EXPECT_TRUE(std::any_of(books.history.begin(), books.history.end(), [](const ChangeSet& set) {
        return set.author.name == "Claude Code" && set.author.via == std::optional<std::string>("chat");
    }));
}

TEST(AgentRunTest, ARunningProgramDoesNotOutliveTheChat) {
    ChatFixture f;
    const std::filesystem::path pidFile = f.folder / "claude.pid";
    f.claude = f.script("claude", "echo $$ > '" + pidFile.string() + "'\ntrap '' TERM\nwhile :; do sleep 1; done\n");
    f.chat->send(QStringLiteral("Hello"), *f.store);
    // The shell creates the file before echo fills it, so the test also waits for content;
    // std::stoi would throw on an empty text.
    ASSERT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(pidFile) && !f.fileText("claude.pid").empty(); }, 10000));
    const pid_t pid = std::stoi(f.fileText("claude.pid"));
    // Destroys the chat in the middle of a run, without stop(). The script ignores SIGTERM, so a
    // polite request alone would leave it running.
    f.chat.reset();
    // Signal 0 is not delivered; kill just reports whether the process exists. One that has ended
    // but was not yet collected by its parent still exists, hence the wait instead of a single
    // check.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ::kill(pid, 0) != 0; }, 60000)) << "the program outlived the chat";
}

TEST(AgentRunTest, RetryAfterAFailureSendsTheQuestionOnceMore) {
    ChatFixture f;
    const std::filesystem::path marker = f.folder / "failed-once";
    // The first run creates the marker and fails; the second finds it and answers. This gives one
    // failure and one success from the same script, so retry() needs no change in between.
    f.claude = f.script("claude", "cat > /dev/null\nif [ ! -e '" + marker.string() + "' ]; then touch '" +
                                      marker.string() + "'; echo 'Not signed in' >&2; exit 1; fi\n" +
                                      claudeLines({claudeText}));
    f.chat->send(QStringLiteral("Hello"), *f.store);
    ASSERT_TRUE(f.waitForReply());
    // Error output becomes the message without the line feed that echo adds.
    ASSERT_EQ(f.last().text, "Not signed in");
    f.chat->retry(*f.store);
    ASSERT_TRUE(f.waitForReply());
    // Still two: the failed reply has made way for the new one, and the question was sent again
    // without being listed twice.
    ASSERT_EQ(f.chat->messages().size(), 2u);
    EXPECT_EQ(f.chat->messages()[0].text, "Hello");
    EXPECT_EQ(f.last().text, "Hello from the stand-in.");
}

TEST(AgentRunTest, ACodexRunEndingWithTextStillQueuedIsNoFailure) {
    ChatFixture f;
    // Long enough that the gradual reveal is still going on when the program, which prints one
    // line and exits, is already gone.
    const std::string longText(300, 'x');
    f.codex = f.script("codex", "printf '%s\\n' '{\"type\":\"item.completed\",\"item\":{\"id\":\"i1\",\"type\":"
                                "\"agent_message\",\"text\":\"" +
                                    longText + "\"}}'\n");
    f.chat->setBackend(AgentBackend::codex);
    f.chat->use(f.store->workspace().id);
    f.chat->send(QStringLiteral("Hello"), *f.store);
    // Waits for the program and not for the reply: waitForReply() would also wait for the reveal,
    // and the state between the two, checked below, would be missed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.chat->isRunning(); }, 10000));
    // The program has ended; the reveal goes on and saves the thread when it drains.
    EXPECT_EQ(f.last().role, ChatMessage::Role::assistant);
    EXPECT_TRUE(f.chat->writingID());
    ASSERT_TRUE(f.waitForReply(std::chrono::seconds(10)));
    EXPECT_EQ(f.last().text, longText);
    // The saved thread must hold all 300 characters. One saved when the program exited would have
    // kept just the part shown by then.
    EXPECT_EQ(f.chat->threads().front().messages.back().text, longText);
    EXPECT_TRUE(f.chat->limitsByApp().empty()); // no session id, no session log: limits unchanged
}

TEST(AgentRunTest, TheUsageOfEveryProgramRunIsRecorded) {
    ChatFixture f;
    f.claude = f.script("claude", "cat > /dev/null\n" + claudeLines({claudeHello, claudeText, claudeResult}));
    f.chat->setModel("haiku");
    f.chat->send(QStringLiteral("Hello"), *f.store);
    ASSERT_TRUE(f.waitForReply());
    EXPECT_EQ(f.chat->tokens(), 42);
    EXPECT_EQ(f.chat->cost(), std::optional<double>(0.01));
    const AIUsageLog& log = f.providers.log();
    ASSERT_FALSE(log.records.empty());
    EXPECT_EQ(log.records.back().source, "claudeCode");
    // The log keeps the title "Haiku", not the "haiku" passed to setModel. The last check ties the
    // record to this conversation by its id.
    EXPECT_EQ(log.records.back().model, "Haiku");
    EXPECT_EQ(log.records.back().messages, 1);
    EXPECT_EQ(log.records.back().chat, f.chat->currentID());
}

} // namespace
} // namespace kelvo

/*
 * Checks how the guided setup picks its stage, words the prompt for an agent, quotes the connect
 * commands and changes the store. The SetupRules tests are pure: books, state, a connected flag
 * and a fixed time go in, a stage comes out. The SetupStore tests run the same decision through a
 * live AppStore, where part of the setup lives in the workspace (notes, by hand, skipped) and part
 * in SetupState (hand-over time, chat choice, pending ready step). That split decides what undo
 * covers and what is dropped when other books open.
 */
#include <gtest/gtest.h>

#include <QUndoGroup>

#include "SetupTestBooks.h"
#include "app/chat/AgentChat.h"
#include "app/l10n/L10n.h"
#include "app/store/state/SetupState.h"
#include "app/views/setup/model/AgentSnippets.h"
#include "app/views/setup/model/SetupPrompt.h"
#include "app/views/setup/model/SetupStage.h"
#include "app/views/setup/SetupStore.h"
#include "core/books/SetupChecklist.h"
#include "core/mcp/AgentConnections.h"
#include "core/money/Format.h"
#include "core/records/AgentProposal.h"
#include "support/ScopedLanguage.h"

namespace kelvo::setup_rules_test {
namespace {

using namespace test;

// The clock handed to SetupRules::stage, in seconds. With a fixed value the age limits can be
// tested to the second, whatever the machine's own time.
constexpr double now = 800'000'000;

// Marks every step done without naming an agent, so the result is finished setup rather than setup
// an agent helped with.
Workspace complete() {
    Workspace books = setupBooks();
    for (SetupStep step : allSetupSteps) markDone(books, step);
    return books;
}

// Takes the books by value, so the caller's copy keeps its notes. The age is subtracted from now:
// 300 gives a note at 799,999,700, and a negative age puts the note ahead of the clock.
Workspace withNote(Workspace books, double age) {
    addSetupNote(books, "Reading the balance sheet", "Claude Code", now - age);
    return books;
}

// Most cases satisfy more than one rule at once, so a change in the order of the rules fails here
// even when each rule still works alone. When a rule is added, give it a case that also meets the
// rule it must beat.
TEST(SetupRulesTest, TheFirstRuleThatHoldsDecidesTheStage) {
    Workspace proposed = complete();
    AgentProposal proposal;
    proposal.id = Uuid::random();
    proposal.agent = "Claude Code";
    proposed.proposals.append(proposal);
    // Unfinished books with the same proposal. The case also has a hand-over time and a connected
    // app, so review must come before working and files.
    Workspace open = setupBooks();
    open.proposals.append(proposal);
    // A note of 300 s would by itself mean working; the by-hand flag has to be looked at first.
    Workspace byHand = withNote(setupBooks(), 300);
    byHand.setup.byHand = true;
    // Only one step is marked, but with an agent's name, and that is enough to leave the connect
    // stage.
    Workspace helped = setupBooks();
    markDone(helped, SetupStep::profile, "Codex");

    // The hand-over is 5000 s old, far beyond the 900 s a note lasts, and its case pairs it with a
    // note just as old. Working can then come only from the hand-over time, which has no such
    // limit.
    SetupState started;
    started.setupStartedAt = now - 5000;
    // Both the chat choice and the connected app of this case would lead to the files; choosing
    // again must override the two of them.
    SetupState choosing;
    choosing.setupChoosingAgent = true;
    choosing.setupUsesChat = true;
    SetupState chat;
    chat.setupUsesChat = true;

    struct Case {
        const char* name;
        Workspace books;
        SetupState state;
        bool connected;
        SetupStage stage;
    };
    // The age limit for a note excludes its end: 899 s counts, 900 s does not. There is no lower
    // limit, so a note from a clock that runs ahead has a negative age, -10 or even a year, and
    // still counts as recent.
    const std::vector<Case> cases{
        {"complete books with a proposal are ready", proposed, {}, true, SetupStage::ready},
        {"an open proposal is reviewed", open, started, true, SetupStage::review},
        {"by hand wins over a recent note", byHand, {}, false, SetupStage::checklist},
        {"an agent's mark leads to the checklist", helped, {}, false, SetupStage::checklist},
        {"a note 899 s old keeps the agent working", withNote(setupBooks(), 899), {}, false, SetupStage::working},
        {"a note 900 s old no longer counts", withNote(setupBooks(), 900), {}, false, SetupStage::connect},
        {"a note 10 s ahead of the clock counts", withNote(setupBooks(), -10), {}, false, SetupStage::working},
        {"so does one a year ahead", withNote(setupBooks(), -365.0 * 86'400), {}, false, SetupStage::working},
        {"a hand-over time means working", withNote(setupBooks(), 5000), started, false, SetupStage::working},
        {"choosing again wins over a connected app", setupBooks(), choosing, true, SetupStage::connect},
        {"a connected app leads to the files", setupBooks(), {}, true, SetupStage::files},
        {"the chosen chat leads to the files", setupBooks(), chat, false, SetupStage::files},
        {"nothing yet: connect", setupBooks(), {}, false, SetupStage::connect},
    };
    for (const Case& c : cases) EXPECT_EQ(SetupRules::stage(c.books, c.state, c.connected, now), c.stage) << c.name;
}

// The list is read by position, not by date. The note 10 s old would give working, but the one
// added after it is 2000 s old and past the limit, so the stage falls back to connect.
TEST(SetupRulesTest, OnlyTheLastNoteOfTheListCounts) {
    Workspace books = setupBooks();
    addSetupNote(books, "newest by date", "A", now - 10);
    addSetupNote(books, "added last, older", "A", now - 2000);
    EXPECT_EQ(SetupRules::stage(books, {}, false, now), SetupStage::connect);
}

TEST(SetupRulesTest, TheConnectedAgentIsTheAppSeenLastThenTheAllowedConnectionDecidedLast) {
    Workspace books = setupBooks();
    // The last number is the time of the decision. Refused has the highest, 900, but is not
    // allowed and is passed over; Codex and Cursor tie at 500, ahead of Older at 100.
    const std::vector<AgentConnection> decided{
        {"Refused", "x", "/x", std::nullopt, false, 900},
        {"Codex", "codex", "/c", std::nullopt, true, 500},
        {"Cursor", "cursor", "/u", std::nullopt, true, 500},
        {"Older", "o", "/o", std::nullopt, true, 100},
    };
    EXPECT_EQ(SetupRules::connectedAgent(books, decided), "Codex") << "ties go to the first in the list";
    EXPECT_EQ(SetupRules::connectedAgent(books, {decided[0]}), std::nullopt) << "only refused connections";

    // First and Second were both seen at 700 and Earlier at 600, so a later app with an equal time
    // must not replace the one already found.
    books.agentSettings.apps = {AgentApp{"First", AgentAccess::full, 1, 700}, AgentApp{"Second", AgentAccess::full, 1, 700},
                                AgentApp{"Earlier", AgentAccess::full, 1, 600}};
    EXPECT_EQ(SetupRules::connectedAgent(books, decided), "First") << "the books' apps win; ties to the first";
}

TEST(SetupRulesTest, TheChatTitleAndTheAgentsName) {
    EXPECT_EQ(SetupRules::chatBackendTitle(std::string("codex")), "Codex");
    // Every stored value here other than codex, and no value at all, gets the same title, so the
    // title is never empty.
    for (const std::optional<std::string>& stored : {std::optional<std::string>("api"),
                                                     std::optional<std::string>("claudeCode"),
                                                     std::optional<std::string>()})
        EXPECT_EQ(SetupRules::chatBackendTitle(stored), "Claude Code");
    // The first argument says whether the built-in chat is used. If so its title wins over a
    // connected app; if not, the connected app is named, with a general wording when there is
    // none.
    EXPECT_EQ(SetupRules::agentName(true, "Codex", std::string("Cursor")), "Codex");
    EXPECT_EQ(SetupRules::agentName(false, "Codex", std::string("Cursor")), "Cursor");
    EXPECT_EQ(SetupRules::agentName(false, "Codex", std::nullopt), "your agent");
}

TEST(SetupRulesTest, RawValuesOfStagesAndApps) {
    EXPECT_EQ(setupStageFromRaw(4), SetupStage::checklist);
    // Numbers on either side of the valid range give no stage instead of being cast to one.
    EXPECT_EQ(setupStageFromRaw(6), std::nullopt);
    EXPECT_EQ(setupStageFromRaw(-1), std::nullopt);
    // Apps are looked up by the title shown to the user, letter for letter, so the lower-case
    // codex matches nothing.
    EXPECT_EQ(setupAppFromRaw("Other MCP app"), SetupApp::other);
    EXPECT_EQ(setupAppFromRaw("codex"), std::nullopt);
}

TEST(SetupPromptTest, ThePromptNamesTheBooksTheFilesAndWhatIsMissing) {
    const std::filesystem::path folder = "/home/you/Books/Dental Care Setup files";
    // Stands in for the disk: any path containing "gone" counts as missing, so no real files are
    // needed.
    const auto present = [](const std::string& path) { return path.find("gone") == std::string::npos; };
    Workspace books = setupBooks("Dental, Care");
    const std::string opening = "Set up my Kelvo books “Dental, Care” (USD). Call get_setup first. ";
    const std::string closing = " Ask me about anything you can’t tell from them, then send everything in one "
                                "propose_setup: accounts, opening balances, contacts, tax codes and business details. "
                                "Post short progress lines and mark steps that don’t apply with update_setup.";
    // toStdString gives UTF-8, so the curly quotes and the apostrophes are compared exactly as
    // well.
    EXPECT_EQ(SetupPrompt::text(books, folder, present).toStdString(),
              opening + "Ask me for my last balance sheet, bank statements or old chart of accounts." + closing);

    // A single file is named without a count.
    books.setup.files = {(folder / "Balance sheet.xlsx").string()};
    EXPECT_EQ(SetupPrompt::text(books, folder, present).toStdString(),
              opening + "Read Balance sheet.xlsx in /home/you/Books/Dental Care Setup files." + closing);

    // Four files are listed and one is missing, so the count is 3 and the missing one moves to a
    // sentence of its own. Names are joined by a comma without quotes, so "b, c.pdf" looks like
    // two entries and the count is what tells the reader otherwise.
    books.setup.files = {(folder / "a.csv").string(), (folder / "gone.pdf").string(), (folder / "b, c.pdf").string(),
                         (folder / "d.png").string()};
    EXPECT_EQ(SetupPrompt::text(books, folder, present).toStdString(),
              opening + "Read the 3 files in /home/you/Books/Dental Care Setup files: a.csv, b, c.pdf, d.png. " +
                  "Left out: gone.pdf (moved or deleted)." + closing);

    // With every file missing the prompt falls back to the request used for an empty list, and
    // still names what was left out.
    books.setup.files = {(folder / "gone 1.pdf").string(), (folder / "gone 2.pdf").string()};
    EXPECT_EQ(SetupPrompt::text(books, folder, present).toStdString(),
              opening + "Ask me for my last balance sheet, bank statements or old chart of accounts. " +
                  "Left out: gone 1.pdf, gone 2.pdf (moved or deleted)." + closing);

    books.setup.files.clear();
    // The opening date joins the currency inside the same brackets.
    books.profile.openingDate = LocalDate(2026, 1, 5);
    EXPECT_NE(SetupPrompt::text(books, folder, present).indexOf("(USD, books start Jan 5, 2026)"), -1);
}

// In Arabic the shown prompt keeps the folder and the file names whole; the prompt the agent
// gets has no directional marks, so a path it copies names the file.
TEST(SetupPromptTest, OnlyTheShownPromptIsolatesPathsInArabic) {
    const std::filesystem::path folder = "/home/you/Books/Setup files";
    const auto present = [](const std::string&) { return true; };
    Workspace books = setupBooks("Dental Care");
    books.setup.files = {(folder / "a.csv").string(), (folder / "b.pdf").string()};
    {
        // The language holds for this block only; the comparison after it needs English again.
        const test::ScopedLanguage inArabic(AppLanguage::ar);
        const QString handed = SetupPrompt::text(books, folder, present);
        const QString shown = SetupPrompt::text(books, folder, present, true);
        // These are the Unicode isolates: left-to-right, first-strong and the mark that closes
        // either.
        for (const QChar mark : {QChar(0x2066), QChar(0x2068), QChar(0x2069)}) EXPECT_FALSE(handed.contains(mark));
        EXPECT_TRUE(handed.contains(QStringLiteral("/home/you/Books/Setup files")));
        // The folder and the names held together, breaking only after a slash.
        EXPECT_TRUE(shown.contains(QStringLiteral("\u2066/\u200Bhome/\u200Byou/\u200BBooks/\u200BSetup\u00A0files\u2069")))
            << shown.toStdString();
        // File and book names get the first-strong isolate, which takes its direction from the
        // name itself, while the folder above is forced left to right.
        EXPECT_TRUE(shown.contains(QStringLiteral("\u2068a.csv\u2069"))) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QStringLiteral("\u2068Dental Care\u2069"))) << shown.toStdString();
    }
    // In English both forms are the same text.
    EXPECT_EQ(SetupPrompt::text(books, folder, present, true), SetupPrompt::text(books, folder, present));
}

TEST(AgentSnippetsTest, NoCharacterOfThePathCanStartACommand) {
    // The space in the path would split it into two arguments, so it has to be quoted. Double
    // quotes are enough here, as nothing in it is special to a shell.
    const std::string plain = "/opt/Kelvo App/kelvo";
    EXPECT_EQ(McpSnippets::snippet(SetupApp::claudeCode, plain),
              "claude mcp add --scope user kelvo -- \"/opt/Kelvo App/kelvo\" --mcp");
    // The bare -- ends the options of the outer command, so --mcp is passed on to Kelvo.
    EXPECT_EQ(McpSnippets::snippet(SetupApp::codex, plain), "codex mcp add kelvo -- \"/opt/Kelvo App/kelvo\" --mcp");
    EXPECT_EQ(McpSnippets::snippet(SetupApp::other, plain), "\"/opt/Kelvo App/kelvo\" --mcp");

    struct Case {
        std::string path;
        std::string word;
    };
    // Inside double quotes a shell still acts on $, backticks, backslashes and, when interactive,
    // on !, so such paths go in single quotes, where nothing is expanded. A single quote cannot
    // appear there: the word is closed, an escaped quote added and the word opened again, so it's
    // becomes 'it'\''s'.
    const std::vector<Case> cases{
        {"/tmp/$(rm -rf ~)/kelvo", "'/tmp/$(rm -rf ~)/kelvo'"},
        {"/tmp/`id`/kelvo", "'/tmp/`id`/kelvo'"},
        {"/tmp/it's \"here\"/kelvo", "'/tmp/it'\\''s \"here\"/kelvo'"},
        {"/tmp/back\\slash!", "'/tmp/back\\slash!'"},
    };
    for (const Case& c : cases) EXPECT_EQ(McpSnippets::shellWord(c.path), c.word) << c.path;

    EXPECT_EQ(McpSnippets::snippet(SetupApp::claudeDesktop, "/usr/bin/kelvo"),
              "\"kelvo\": { \"command\": \"/usr/bin/kelvo\", \"args\": [\"--mcp\"] }");
    // This snippet is JSON, not a shell command, so other rules apply: quotes and backslashes get
    // a backslash, and é stays as it is.
    EXPECT_EQ(McpSnippets::snippet(SetupApp::claudeDesktop, "/a \"b\"\\c/é"),
              "\"kelvo\": { \"command\": \"/a \\\"b\\\"\\\\c/é\", \"args\": [\"--mcp\"] }");
    EXPECT_EQ(AgentSnippets::waitingName(SetupApp::other), "your agent");
    EXPECT_EQ(AgentSnippets::waitingName(SetupApp::codex), "Codex");
}

TEST(SetupStoreTest, StartingOverForgetsTheHandOverWithoutAChangeOrAnUndoStep) {
    Workspace books = withNote(setupBooks(), 10);
    SetupStoreFixture fixture(std::move(books));
    AppStore& store = fixture.store;
    store.editState<SetupState>([](SetupState& state) { state.setupStartedAt = now; });
    // Taken before the call, so the check below shows that starting over adds no entry to the
    // history although it empties the notes in the workspace.
    const std::size_t history = store.workspace().history.size();
    SetupStore::startOver(store);
    EXPECT_TRUE(store.workspace().setupNotes.empty());
    EXPECT_FALSE(store.state<SetupState>().setupStartedAt);
    EXPECT_EQ(store.workspace().history.size(), history);
    EXPECT_FALSE(store.undoGroup()->canUndo());
}

// Other books opened take nothing of the guided setup of the books left: no hand-over time, no
// chosen chat, no pending ready step.
TEST(SetupStoreTest, OtherBooksOpenedStartTheSetupAfresh) {
    SetupStoreFixture fixture(setupBooks());
    AppStore& store = fixture.store;
    store.editState<SetupState>([](SetupState& state) {
        state.setupStartedAt = now;
        state.setupUsesChat = true;
        state.setupChoosingAgent = true;
        state.setupReadyPending = true;
    });
    // Makes sure there is something to forget. It also shows that a hand-over time outranks
    // choosing again, since both are set.
    ASSERT_EQ(SetupStore::stage(store), SetupStage::working);
    ASSERT_TRUE(store.switchTo(setupBooks("Harbour Bakery"), std::nullopt));
    EXPECT_EQ(store.workspace().name, "Harbour Bakery");
    // Compares the whole state with a fresh one, not just the fields set above.
    EXPECT_EQ(store.state<SetupState>(), SetupState{});
    EXPECT_EQ(SetupStore::stage(store), SetupStage::connect);
}

// A start the chat refuses (these books have no file yet, so the agent has nothing to read)
// stamps no hand-over time: the flow stays on the files stage with the chat's own message.
TEST(SetupStoreTest, AStartTheChatRefusesStampsNoTime) {
    SetupStoreFixture fixture(setupBooks());
    AppStore& store = fixture.store;
    AgentChat::Options options;
    // The chat keeps a pointer to the fixture's preferences, so the fixture is declared first and
    // outlives it.
    options.preferences = &fixture.preferences;
    options.dataFolder = fixture.folder.path() / "data";
    options.home = fixture.folder.path();
    // Every backend is reported as found, so the refusal cannot come from a missing program.
    options.findProgram = [](AgentBackend) { return std::optional<std::filesystem::path>("/bin/true"); };
    AgentChat chat(options);
    SetupStore::useBuiltInChat(store);
    SetupStore::startInChat(store, chat);
    EXPECT_FALSE(chat.isRunning());
    ASSERT_FALSE(chat.messages().empty());
    EXPECT_EQ(chat.messages().back().role, ChatMessage::Role::error);
    EXPECT_FALSE(store.state<SetupState>().setupStartedAt);
    // The chat is still the chosen agent, which is why the flow remains here and does not fall
    // back to connect.
    EXPECT_EQ(SetupStore::stage(store), SetupStage::files);
    // While the chat runs another question, a start sends nothing and stamps nothing.
    const std::size_t messages = chat.messages().size();
    chat.setRunning(true);
    SetupStore::startInChat(store, chat);
    EXPECT_EQ(chat.messages().size(), messages);
    EXPECT_FALSE(store.state<SetupState>().setupStartedAt);
}

// One store goes through all the choices in turn, and each check builds on the state the earlier
// steps left, so the order of the blocks matters.
TEST(SetupStoreTest, TheSetupsChoicesChangeTheStoreAsTheFlowNeeds) {
    SetupStoreFixture fixture(setupBooks());
    AppStore& store = fixture.store;
    SetupStore::useBuiltInChat(store);
    EXPECT_TRUE(store.state<SetupState>().setupUsesChat);
    EXPECT_TRUE(store.isChatOpen());
    EXPECT_EQ(SetupStore::stage(store), SetupStage::files);
    EXPECT_FALSE(store.undoGroup()->canUndo()) << "choosing the chat changes no books";

    SetupStore::useAnotherAgent(store);
    EXPECT_EQ(SetupStore::stage(store), SetupStage::connect);

    QString copied;
    // The prompt goes to a callback, so the test reads it without touching the clipboard. Copying
    // counts as the hand-over, hence the working stage.
    SetupStore::copyPrompt(store, [&copied](const QString& text) { copied = text; });
    EXPECT_TRUE(copied.startsWith("Set up my Kelvo books “Dental Care” (USD)."));
    EXPECT_EQ(SetupStore::stage(store), SetupStage::working);

    SetupStore::setUpByHand(store);
    // The hand-over from the copied prompt is still in place, and by hand wins over it.
    EXPECT_EQ(SetupStore::stage(store), SetupStage::checklist);
    ASSERT_TRUE(store.undoGroup()->canUndo());
    store.undoGroup()->undo();
    EXPECT_FALSE(store.workspace().setup.byHand) << "by hand is an ordinary edit that can be undone";

    SetupStore::skip(store);
    EXPECT_TRUE(store.workspace().setup.isSkipped);

    // The pending flag is session state while readyShown belongs to the books; dismissing has to
    // change both.
    store.editState<SetupState>([](SetupState& state) { state.setupReadyPending = true; });
    SetupStore::dismissReady(store);
    EXPECT_TRUE(store.workspace().setup.readyShown);
    EXPECT_FALSE(store.state<SetupState>().setupReadyPending);
}

TEST(SetupStoreTest, ARequestWithoutAChatIsCopiedWithAToastNamingTheAgent) {
    Workspace books = setupBooks();
    books.agentSettings.apps = {AgentApp{"Cursor", AgentAccess::full, 1, 2}};
    SetupStoreFixture fixture(std::move(books));
    AgentChat::Options options;
    options.preferences = &fixture.preferences;
    options.dataFolder = fixture.folder.path() / "data";
    options.home = fixture.folder.path();
    // No backend is found, so the chat is unavailable, yet asking remains possible because the
    // request can be copied instead.
    options.findProgram = [](AgentBackend) { return std::optional<std::filesystem::path>(); };
    AgentChat chat(options);
    ASSERT_FALSE(chat.isAvailable());
    EXPECT_TRUE(SetupStore::canAsk(fixture.store, chat));
    QString copied;
    SetupStore::askAgent(fixture.store, chat, "Add my recurring items", [&copied](const QString& text) { copied = text; });
    EXPECT_EQ(copied, "Add my recurring items");
    ASSERT_TRUE(fixture.store.toast());
    // The name comes from the app recorded in the books, not from a chat backend.
    EXPECT_EQ(fixture.store.toast()->text, "Copied: paste it in Cursor");
    EXPECT_FALSE(fixture.store.isChatOpen());
}

} // namespace
} // namespace kelvo::setup_rules_test

// The report analyst: its back end and the notes of its prompt, the reading of the programs'
// replies, analyses by stand-in programs and by a provider on loopback, stops and refusals.
#include <fstream>
#include <string>
#include <vector>

#include <QTest>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "app/ai/AIKeyring.h"
#include "app/ai/AIProviderStore.h"
#include "app/l10n/L10n.h"
#include "app/services/ReportAnalyst.h"
#include "core/platform/Clock.h"
#include "core/preferences/Preferences.h"
#include "core/provider/AIUsage.h"
#include "core/reports/ReportNotes.h"
#include "support/FakeHttpServer.h"
#include "support/ScopedLanguage.h"
#include "support/TempFolder.h"
#include "support/Values.h"
#include "support/SavedProvider.h"

namespace kelvo {
namespace {

using test::day;
using test::FakeHttpServer;

bool analystHolds(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The one well-formed note in the tests. Each back end wraps it in its own envelope, and the
// Claude Code test compares its summary word for word, so a change here must be made there too.
const std::string noteReply =
    R"({"summary":"Sales rose while costs held.","changes":["Sales up 10%"],"watch":["Rent"],"next_steps":["Chase invoices"]})";

// Builds an equal report on each call, so a test can compare runningKey() or look up failure()
// with the key of a fresh copy instead of keeping the report it sent.
Report profitAndLoss() {
    Report report;
    report.kind = ReportKind::profitAndLoss;
    ReportColumn column;
    column.from = day("2026-01-01");
    // NotesAboutTheBooks leans on this end date: books closed through 2026-03-31 give no note,
    // books closed through the day before do.
    column.to = day("2026-03-31");
    report.columns = {column};
    report.rows = {computedRow("income", "Income", ReportRowStyle::total, {Decimal(1200)})};
    return report;
}

// Wires an analyst to a temporary folder, with shell scripts in place of the real programs. A test
// writes a script with program(), puts its path in claude or codex, calls analyse(), waits with
// waitForIdle(), then reads either saved or the analyst's failure.
struct AnalystFixture {
    test::TempFolder folder;
    Preferences preferences{folder / "preferences.json"};
    MemoryKeyring keyring;
    // Members are built in declaration order, and this initialiser uses folder, preferences and
    // keyring, so it has to stay below them.
    AIProviderStore providers{preferences, folder / "data", keyring};
    // Left empty, this makes findProgram report that there is no such program, which is how the
    // "isn’t installed" refusal is reached.
    std::optional<std::filesystem::path> claude;
    std::optional<std::filesystem::path> codex;
    std::unique_ptr<ReportAnalyst> analyst;
    std::vector<ReportNote> saved;
    Workspace books;

    AnalystFixture() {
        std::filesystem::create_directories(folder / "data");
        books.name = "Shop";
        books.reporting = CurrencyCode::usd();
        ReportAnalyst::Options options;
        options.providers = &providers;
        options.workingDirectory = folder / "Agent";
        options.home = folder.path();
        // Reads claude and codex at the time of the call, so a test may set them after the fixture
        // is built. It captures this, so the fixture must stay where it was constructed.
        options.findProgram = [this](AgentBackend backend) -> std::optional<std::filesystem::path> {
            return backend == AgentBackend::codex ? codex : claude;
        };
        analyst = std::make_unique<ReportAnalyst>(preferences, options);
    }

    ReportAnalyst::Request request(Report report = profitAndLoss()) {
        ReportAnalyst::Request made;
        made.report = std::move(report);
        made.columnTitles = {"Jan–Mar 2026"};
        made.label = [](const ReportRow& row) { return row.label; };
        made.period = "1 January – 31 March 2026";
        made.books = books;
        // Notes land in saved through this pointer, so a request must not be used after its
        // fixture is gone. An empty saved after a run means that no note was accepted.
        made.save = [this](ReportNote note) { saved.push_back(std::move(note)); };
        return made;
    }

    // A program that keeps its arguments (NUL-separated) and input, then runs `body`.
    std::filesystem::path program(const std::string& name, const std::string& body) {
        const std::filesystem::path path = folder / name;
        const std::string kept = (folder / name).string();
        // The temporary stream closes the file at the end of this statement, before the script can
        // be run; Linux refuses to execute a file still open for writing. Arguments are split by
        // NUL because a prompt may hold line breaks. The cat returns once the input is closed, so
        // body does not start until the analyst has finished writing. The path sits in single
        // quotes and so must not contain one.
        std::ofstream(path) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > '" << kept
                            << ".args'\ncat > '" << kept << ".stdin'\n"
                            << body;
        ::chmod(path.c_str(), 0755);
        return path;
    }
    [[nodiscard]] std::string fileText(const std::string& name) const {
        // A missing file reads as an empty string, just like an empty one, so a test that expects
        // "" should first establish that the program ran.
        std::ifstream in(folder / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    [[nodiscard]] std::vector<std::string> argumentsOf(const std::string& name) const {
        std::ifstream in(folder / (name + ".args"), std::ios::binary);
        std::vector<std::string> arguments;
        // The NUL after each argument ends it, so an empty argument is kept as an empty string and
        // the last NUL adds no extra element.
        for (std::string argument; std::getline(in, argument, '\0');) arguments.push_back(argument);
        return arguments;
    }
    bool waitForIdle(int milliseconds = 20000) {
        // Runs the event loop while it polls, which lets process and network events arrive. False
        // means the time ran out. True says that the run ended, not that it succeeded.
        return QTest::qWaitFor([this] { return !analyst->runningKey(); }, milliseconds);
    }
};

// A shell line printing `text` as one line, quoted for the shell.
std::string printLine(const std::string& text) {
    std::string quoted;
    // A single quote cannot be escaped inside single quotes, so each one closes the string, adds
    // an escaped quote and opens it again: it's becomes 'it'\''s'. The printf uses %s, which
    // leaves backslashes alone, so escapes within JSON reach the analyst unchanged.
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return "printf '%s\\n' '" + quoted + "'\n";
}

TEST(ReportAnalystTest, TheBackEndFallsBackToTheChatsProgramOnly) {
    test::TempFolder folder;
    Preferences preferences(folder / "preferences.json");
    // This value is not accepted as a back end for the analyst, so the chat's setting decides the
    // next two results.
    preferences.set("analystBackend", JSONValue("openai"));
    // The chat's api choice is not carried over, which leaves Claude Code, whereas its codex
    // choice below is. The last step shows that api does count when stored for the analyst itself.
    preferences.set("agentBackend", JSONValue("api"));
    EXPECT_EQ(ReportAnalyst::storedBackend(preferences), AgentBackend::claudeCode);
    preferences.set("agentBackend", JSONValue("codex"));
    EXPECT_EQ(ReportAnalyst::storedBackend(preferences), AgentBackend::codex);
    preferences.set("analystBackend", JSONValue("api"));
    EXPECT_EQ(ReportAnalyst::storedBackend(preferences), AgentBackend::api);
}

TEST(ReportAnalystTest, NotesAboutTheBooks) {
    Workspace books;
    Report report = profitAndLoss();
    // An unavailable column is not enough for a note: the sentence needs a start date, and the
    // profile has no opening date yet.
    report.columns.front().available = false;
    EXPECT_TRUE(ReportAnalyst::notes(report, books).empty()); // no start date known
    // The opening date is the day before the books start, so 2024-03-31 is reported as 2024-04-01.
    books.profile.openingDate = day("2024-03-31");
    ASSERT_EQ(ReportAnalyst::notes(report, books).size(), 1u);
    EXPECT_EQ(ReportAnalyst::notes(report, books)[0], "The books start on 2024-04-01; earlier columns are n/a.");

    report.columns.front().available = true;
    books.closedThrough = day("2026-03-31"); // the end of the first column
    EXPECT_TRUE(ReportAnalyst::notes(report, books).empty());
    // One day short of the column's end, so 31 March is still open and its figures can change.
    books.closedThrough = day("2026-03-30");
    ASSERT_EQ(ReportAnalyst::notes(report, books).size(), 1u);
    EXPECT_EQ(ReportAnalyst::notes(report, books)[0],
              "The books are closed through 2026-03-30; later figures may still change.");

    // Clears the closing date so that the single note expected next can come from the check alone.
    books.closedThrough.reset();
    report.check = ReportCheck{"Debits equal credits", false, Decimal::parse("12.5").value()};
    ASSERT_EQ(ReportAnalyst::notes(report, books).size(), 1u);
    EXPECT_EQ(ReportAnalyst::notes(report, books)[0], "Debits equal credits: no, off by 12.5.");
    // A check that holds is reported without an amount. It also comes before the basis note, and
    // the indexes below depend on that order.
    report.check = ReportCheck{"Assets equal liabilities plus equity", true, Decimal()};
    report.basis = ReportBasis::cash;
    const std::vector<std::string> notes = ReportAnalyst::notes(report, books);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0], "Assets equal liabilities plus equity: yes.");
    EXPECT_TRUE(notes[1].starts_with("Cash basis: "));
}

TEST(ReportAnalystTest, TheReplyLanguageFollowsTheApp) {
    AnalystFixture f;
    // Has to stay alive for both expectations, since it is what puts the app in French.
    const test::ScopedLanguage inFrench(AppLanguage::fr, test::ScopedLanguage::textsOnly);
    EXPECT_EQ(f.analyst->language(), "French");
    // A language set in the preferences wins over the app's, which is still French here.
    f.preferences.set("agentLanguage", JSONValue("ja"));
    EXPECT_EQ(f.analyst->language(), "Japanese");
}

TEST(ReportAnalystTest, RepliesOfEachProgram) {
    // For Claude Code the text is taken from the result field of its JSON line. Lines that are not
    // such JSON are joined as they stand, as the next case shows.
    EXPECT_EQ(ReportAnalyst::replyText({R"({"type":"result","result":"the analysis"})"}, AgentBackend::claudeCode),
              "the analysis");
    EXPECT_EQ(ReportAnalyst::replyText({"plain", "words"}, AgentBackend::claudeCode), "plain\nwords");
    // Codex can send several messages in a run; the last one is the reply, and lines that do not
    // parse are skipped.
    EXPECT_EQ(ReportAnalyst::replyText({R"({"type":"item.completed","item":{"type":"agent_message","text":"first"}})",
                                        "not json",
                                        R"({"type":"item.completed","item":{"type":"agent_message","text":"second"}})"},
                                       AgentBackend::codex),
              "second");
    // Valid events without an agent message give an empty reply; the raw line is not used in its
    // place.
    EXPECT_EQ(ReportAnalyst::replyText({R"({"type":"turn.completed"})"}, AgentBackend::codex), "");
    EXPECT_EQ(ReportAnalyst::replyText({"a", "b"}, AgentBackend::api), "a\nb");
}

TEST(ReportAnalystTest, ClaudeCodeReadsThePromptOnItsInputWithNoTools) {
    AnalystFixture f;
    // The note travels as a string inside another JSON object, so its quotes are escaped once more
    // and the outer layer has to be read before the note can be.
    const JSONValue result = JSONValue::makeObject({{"type", "result"}, {"result", noteReply}});
    f.claude = f.program("claude", printLine(result.data(false)));
    f.analyst->analyse(f.request());
    // The key is set before analyse() returns, with no turn of the event loop in between.
    ASSERT_TRUE(f.analyst->runningKey());
    EXPECT_EQ(*f.analyst->runningKey(), profitAndLoss().key());
    ASSERT_TRUE(f.waitForIdle());
    EXPECT_FALSE(f.analyst->lastFailure()) << f.analyst->lastFailure()->message;
    ASSERT_EQ(f.saved.size(), 1u);
    EXPECT_EQ(f.saved[0].summary, "Sales rose while costs held.");
    EXPECT_EQ(f.saved[0].key, profitAndLoss().key());
    const std::vector<std::string> arguments = f.argumentsOf("claude");
    // The arguments are the same whatever prompt is passed, which is why any text will do here.
    // The prompt is looked for in the input instead, and the loop below checks that it is in none
    // of the arguments.
    EXPECT_EQ(arguments, ReportAnalyst::arguments(AgentBackend::claudeCode, "ignored"));
    const std::string prompt = f.fileText("claude.stdin");
    EXPECT_TRUE(analystHolds(prompt, "Profit and Loss"));
    EXPECT_TRUE(analystHolds(prompt, "Jan–Mar 2026"));
    for (const std::string& argument : arguments) EXPECT_FALSE(analystHolds(argument, "Profit and Loss"));
}

TEST(ReportAnalystTest, CodexGetsThePromptAsItsLastArgument) {
    AnalystFixture f;
    f.analyst->setBackend(AgentBackend::codex);
    const JSONValue message = JSONValue::makeObject(
        {{"type", "item.completed"}, {"item", JSONValue::makeObject({{"type", "agent_message"}, {"text", noteReply}})}});
    // The script must be in place before analyse(), which looks up the program; setBackend() above
    // makes it look for codex instead of claude.
    f.codex = f.program("codex", printLine(message.data(false)));
    f.analyst->analyse(f.request());
    ASSERT_TRUE(f.waitForIdle());
    ASSERT_EQ(f.saved.size(), 1u);
    EXPECT_EQ(f.saved[0].drafter, "Codex");
    const std::vector<std::string> arguments = f.argumentsOf("codex");
    // Asserted rather than expected because index 5, the prompt, is read below.
    ASSERT_EQ(arguments.size(), 6u);
    EXPECT_EQ(arguments[0], "exec");
    EXPECT_TRUE(analystHolds(arguments[5], "Profit and Loss"));
    // The script's cat waits for the end of its input, so an input left open would have kept this
    // run from finishing.
    EXPECT_EQ(f.fileText("codex.stdin"), ""); // closed at once
}

TEST(ReportAnalystTest, OneAnalysisAtATime) {
    AnalystFixture f;
    // Long enough to be still running for the second request and for stop().
    f.claude = f.program("claude", "sleep 20\n");
    f.analyst->analyse(f.request());
    ASSERT_TRUE(f.analyst->runningKey());
    Report other = profitAndLoss();
    other.kind = ReportKind::balanceSheet;
    // A request made during a run is dropped: the first key stays, and no failure is recorded for
    // either report.
    f.analyst->analyse(f.request(other));
    EXPECT_EQ(*f.analyst->runningKey(), profitAndLoss().key());
    EXPECT_FALSE(f.analyst->lastFailure());
    // Stopped: idle at once, and neither a note nor a failure follows.
    f.analyst->stop();
    EXPECT_FALSE(f.analyst->runningKey());
    // Gives late events from the stopped program time to arrive, so that a stray note or failure
    // would show up.
    QTest::qWait(300);
    EXPECT_TRUE(f.saved.empty());
    EXPECT_FALSE(f.analyst->lastFailure());
}

TEST(ReportAnalystTest, RepliesThatGiveNoNote) {
    {
        AnalystFixture f;
        // A successful exit with no output still counts as a failure, and the message points to
        // signing in.
        f.claude = f.program("claude", "exit 0\n");
        f.analyst->analyse(f.request());
        ASSERT_TRUE(f.waitForIdle());
        EXPECT_EQ(f.analyst->failure(profitAndLoss().key()),
                  std::optional<std::string>("Claude Code exited without a reply. Make sure you’re signed in (run "
                                             "`claude` once in a terminal)."));
        Report other = profitAndLoss();
        other.kind = ReportKind::cashFlow;
        EXPECT_FALSE(f.analyst->failure(other.key())); // the failure is the first report's only
    }
    {
        AnalystFixture f;
        // Writes 50 pieces of 13 characters, 650 in all, to the error output. The message keeps
        // the last 300 after its first line, so it ends with complaint-49; and the earliest pieces
        // are cut.
        f.claude = f.program("claude", "i=0; while [ $i -lt 50 ]; do printf 'complaint-%02d;' $i >&2; i=$((i+1)); done\n"
                                       "exit 1\n");
        f.analyst->analyse(f.request());
        ASSERT_TRUE(f.waitForIdle());
        const std::string message = f.analyst->failure(profitAndLoss().key()).value_or("");
        EXPECT_TRUE(message.starts_with("Claude Code didn’t return an analysis. Try again.\n")) << message;
        const std::string tail = message.substr(message.find('\n') + 1);
        EXPECT_EQ(tail.size(), 300u);
        EXPECT_TRUE(tail.ends_with("complaint-49;"));
    }
    {
        AnalystFixture f;
        // Text without a note and with nothing on the error output gives the bare sentence, with
        // no second line.
        f.claude = f.program("claude", printLine("I would rather not."));
        f.analyst->analyse(f.request());
        ASSERT_TRUE(f.waitForIdle());
        EXPECT_EQ(f.analyst->failure(profitAndLoss().key()),
                  std::optional<std::string>("Claude Code didn’t return an analysis. Try again."));
    }
    {
        AnalystFixture f;
        // No program is set, so the refusal is known as soon as analyse() returns and there is
        // nothing to wait for.
        f.analyst->analyse(f.request());
        EXPECT_FALSE(f.analyst->runningKey());
        EXPECT_EQ(f.analyst->failure(profitAndLoss().key()),
                  std::optional<std::string>("Claude Code isn’t installed. Install it and sign in, or choose the "
                                             "other app."));
    }
}

// The API back end over a provider at a loopback fake.
struct APIAnalyst : AnalystFixture {
    FakeHttpServer server;
    AIProvider provider;

    explicit APIAnalyst(std::optional<double> limit = std::nullopt) {
        AIModel model;
        model.id = "kirana-large";
        model.title = "Kirana Large";
        // Prices are per million tokens, as the cost worked out in
        // AProviderWritesTheNoteAndTheUseIsRecorded shows.
        model.input = 1;
        model.output = 2;
        provider = AIProvider(Uuid::random(), AIProviderKind::custom, std::string("Kirana Gateway"),
                              server.address() + "/v1", {model}, limit, "");
        // saveProvider gives back something only when it fails, so false is success here.
        EXPECT_FALSE(test::saveProvider(providers, provider, std::nullopt));
        analyst->setBackend(AgentBackend::api);
        // A model is chosen by the provider's id and the model's own id, joined by a bar.
        analyst->setModel(provider.id.toString() + "|kirana-large");
    }

    void answer(const std::string& text) {
        // Queues one reply in the shape of a chat completion, so it must be called before
        // analyse(). The token counts are fixed, and the expected cost is computed from them.
        FakeHttpServer::Reply reply;
        reply.body = JSONValue::makeObject(
                         {{"choices", JSONValue::makeArray({JSONValue::makeObject(
                                          {{"message", JSONValue::makeObject({{"role", "assistant"}, {"content", text}})},
                                           {"finish_reason", "stop"}})})},
                          {"usage", JSONValue::makeObject({{"prompt_tokens", 1000}, {"completion_tokens", 100}})}})
                         .data(false);
        server.script(reply);
    }
};

TEST(ReportAnalystTest, AProviderWritesTheNoteAndTheUseIsRecorded) {
    APIAnalyst f;
    EXPECT_EQ(f.analyst->drafterName(), "Kirana Large");
    f.answer(noteReply);
    f.analyst->analyse(f.request());
    ASSERT_TRUE(f.waitForIdle());
    ASSERT_EQ(f.saved.size(), 1u);
    EXPECT_EQ(f.saved[0].drafter, "Kirana Large");
    const JSONValue body = JSONValue::parse(f.server.received().at(0).body);
    // The provider is asked for text alone: the request carries no tools.
    EXPECT_FALSE(body["tools"]);
    ASSERT_EQ(f.providers.log().records.size(), 1u);
    const AIUsageRecord& record = f.providers.log().records[0];
    EXPECT_EQ(record.messages, 1);
    EXPECT_FALSE(record.chat);
    // 1000 tokens at 1 plus 100 at 2 make 1200, which over a million is 0.0012. A missing cost
    // becomes -1 and fails the comparison.
    EXPECT_NEAR(record.cost.value_or(-1), (1000 * 1 + 100 * 2) / 1e6, 1e-12);
}

TEST(ReportAnalystTest, AProviderReplyWithoutANoteIsStillCharged) {
    APIAnalyst f;
    f.answer("Here are some thoughts, but no JSON.");
    f.analyst->analyse(f.request());
    ASSERT_TRUE(f.waitForIdle());
    EXPECT_TRUE(f.saved.empty());
    EXPECT_EQ(f.analyst->failure(profitAndLoss().key()),
              std::optional<std::string>("Kirana Large didn’t return an analysis. Try again."));
    // The tokens were spent whether or not the text held a note, so use is recorded here as for a
    // good reply.
    EXPECT_EQ(f.providers.log().records.size(), 1u);
}

TEST(ReportAnalystTest, AMonthlyLimitReachedSendsNothing) {
    APIAnalyst f(10);
    AIUsageRecord spent;
    spent.date = Clock::now();
    spent.source = f.provider.id.toString();
    // Equal to the limit of 10, not above it: reaching the limit is enough to refuse. The record
    // counts because its source is this provider's id and its date is now.
    spent.cost = 10;
    f.providers.record(spent);
    f.analyst->analyse(f.request());
    EXPECT_FALSE(f.analyst->runningKey());
    EXPECT_EQ(f.analyst->failure(profitAndLoss().key()),
              std::optional<std::string>("Kirana Gateway has reached its monthly limit. Raise it in Settings → AI agents, "
                                         "or choose another model."));
    // Lets the event loop run, so that a request sent by mistake would have reached the server
    // before it is checked.
    QTest::qWait(50);
    EXPECT_TRUE(f.server.received().empty());
    // With no model chosen the sentence changes, so the new refusal has replaced the one stored
    // for the same report.
    f.analyst->setModel("");
    f.analyst->analyse(f.request());
    EXPECT_EQ(f.analyst->failure(profitAndLoss().key()),
              std::optional<std::string>("Choose a model for report analysis in Settings → AI agents."));
}

TEST(ReportAnalystTest, AFailedRequestGivesTheProvidersSentence) {
    APIAnalyst f;
    FakeHttpServer::Reply refused;
    refused.status = 400;
    refused.body = R"({"error":{"message":"The report is too long for this model."}})";
    f.server.script(refused);
    f.analyst->analyse(f.request());
    ASSERT_TRUE(f.waitForIdle());
    // Looks for the provider's own sentence within the failure, leaving the words around it free
    // to change.
    EXPECT_TRUE(analystHolds(f.analyst->failure(profitAndLoss().key()).value_or(""), "The report is too long for this model."));
}

} // namespace
} // namespace kelvo

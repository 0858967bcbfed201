/*
 * Checks the parts that snapshot runs are put together from: the store, the sweep's chat, the
 * fitted forms, the setup stages and the click points. The forms tests follow one path:
 * formsFitRecords picks or builds records from the demo books, formsFitList turns them into named
 * forms over two stores, and formFit shoots a form and prints a report of its measurements.
 * Expected names and counts depend on the demo books and their fixed day, so a change to the
 * sample data can move them. Options come from the process-wide command line, which has to be set
 * before the store or the renderer reads it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "SnapshotTestSupport.h"
#include "app/snapshot/FormFit.h"
#include "app/snapshot/FormsFit.h"
#include "app/snapshot/RTLSweep.h"
#include "app/snapshot/SharedDates.h"
#include "app/snapshot/SnapshotRun.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/setup/SetupStates.h"
#include "app/store/AppStoreCore.h"
#include "app/views/recurring/model/DuePreviewModel.h"
#include "app/views/recurring/model/RecurringBasis.h"
#include "core/books/SimpleTransaction.h"
#include "core/preferences/Preferences.h"
#include "core/records/PendingChange.h"
#include "core/samples/SampleData.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

using test::CapturedLines;
using test::SnapshotCommandLine;
using test::TempFolder;
using test::wroteLines;

// Characters of a UTF-8 text.
std::size_t characters(const std::string& text) {
    // Continuation bytes in UTF-8 have the form 10xxxxxx, so masking with 0xC0 leaves 0x80 and
    // they are skipped. For “·”, stored as C2 B7, the first byte counts and the second does not,
    // which gives one character. The result is code points, not drawn glyphs.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }));
}

// The appearance settings of a light run select the light card even when dark was stored.
TEST(SnapshotStoreTest, TheStoreTakesTheRunsColourScheme) {
    // The standard preferences are shared by the whole process, so the stored value is kept and
    // put back at the end.
    const JSONValue kept = Preferences::standard().value("appearance");
    Preferences::standard().set("appearance", JSONValue("dark"));
    for (const bool light : {true, false}) {
        SCOPED_TRACE(light);
        // Without --light the run has no scheme of its own here, and the stored dark must come
        // through unchanged.
        const SnapshotCommandLine line(light ? std::vector<std::string>{"--light"} : std::vector<std::string>{});
        const std::unique_ptr<AppStore> store = Snapshot::store(SampleData::demo());
        EXPECT_EQ(store->appearance(), light ? AppearanceSetting::light : AppearanceSetting::dark);
    }
    // A null value means nothing was stored, so the key is removed again instead of being left
    // behind with a null in it.
    if (kept.isNull())
        Preferences::standard().remove("appearance");
    else
        Preferences::standard().set("appearance", kept);
}

TEST(RTLSweepTest, TheChatAsksAndAnswersInArabicOrElseInJapanese) {
    // Byte and character counts together pin each text without repeating it: a change of wording
    // or a broken encoding shifts at least one of them in nearly every case.
    const struct {
        bool arabic;
        std::size_t questionBytes, questionCharacters, answerBytes, answerCharacters;
        std::vector<std::string> tools;
    } rows[] = {{true, 46, 25, 280, 195, {"get_overview", "get_profit_and_loss"}},
                {false, 37, 13, 140, 86, {"get_overview"}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.arabic);
        const std::vector<ChatMessage> chat = Snapshot::sweepChat(row.arabic);
        // The checks below index both messages, so a wrong count has to end the test here.
        ASSERT_EQ(chat.size(), 2u);
        EXPECT_EQ(chat[0].role, ChatMessage::Role::user);
        EXPECT_EQ(chat[0].text.size(), row.questionBytes);
        EXPECT_EQ(characters(chat[0].text), row.questionCharacters);
        EXPECT_TRUE(chat[0].tools.empty());
        EXPECT_EQ(chat[1].role, ChatMessage::Role::assistant);
        EXPECT_EQ(chat[1].text.size(), row.answerBytes);
        EXPECT_EQ(characters(chat[1].text), row.answerCharacters);
        EXPECT_EQ(chat[1].tools, row.tools);
        EXPECT_FALSE(chat[1].steps || chat[1].model || chat[1].mode || chat[1].cost);
        // Calling again for the same language must give new ids, so two chats never share a
        // message id by being built from the same text.
        EXPECT_NE(chat[0].id, Snapshot::sweepChat(row.arabic)[0].id);
    }
}

TEST(FormsFitTest, FitHeightsAreTheWindowsSixHundredAndFiveFortyTallestFirst) {
    const struct {
        SnapshotSize window;
        std::vector<double> heights;
    } rows[] = {{{1440, 900}, {900, 600, 540}},
                {{1440, 600}, {600, 540}},
                {{1280, 540}, {600, 540}},
                {{1440, 1000}, {1000, 600, 540}},
                {{1440, 560}, {600, 560, 540}}};
    // The window's own height joins 600 and 540, duplicates fall together and the order is
    // descending. A window 600 high therefore gives two heights, 600 and 540, while one of 560
    // gives three, with 560 in the middle.
    for (const auto& row : rows) EXPECT_EQ(Snapshot::fitHeights(row.window), row.heights) << row.window.height;
}

TEST(FormsFitTest, TheRecordsOfTheDemoBooksFillEveryForm) {
    const Workspace books = SampleData::demo();
    const Snapshot::FormsFitRecords records = Snapshot::formsFitRecords(books, SampleData::demoToday());

    // The longest free journal entry is repeated to at least 14 lines, each with an id of its own.
    ASSERT_TRUE(records.longJournal);
    // The lengthened entry keeps the id of the entry it was made from, which is how the source is
    // found again. The pointer refers into books, which stays unchanged for the rest of the test.
    const JournalEntry* original = nullptr;
    for (const JournalEntry& entry : books.entries)
        if (entry.id == records.longJournal->id) original = &entry;
    ASSERT_TRUE(original);
    // Together the three checks allow one length, the first multiple of the source's line count
    // that reaches 14. A source of 4 lines must give 16: at least 14, below 18 and divisible by 4.
    EXPECT_GE(records.longJournal->lines.size(), 14u);
    EXPECT_LT(records.longJournal->lines.size(), 14u + original->lines.size());
    EXPECT_EQ(records.longJournal->lines.size() % original->lines.size(), 0u);
    std::set<Uuid> ids;
    for (const JournalLine& line : records.longJournal->lines) ids.insert(line.id);
    EXPECT_EQ(ids.size(), records.longJournal->lines.size());
    EXPECT_EQ(records.longJournal->lines[original->lines.size()].accountID, original->lines[0].accountID);

    // The recurring invoice shows eight numbered copies of its first line, each with an id of its own.
    ASSERT_TRUE(records.recurringInvoice && records.recurringInvoice->invoice);
    const std::vector<DocumentLine>& lines = records.recurringInvoice->invoice->lines;
    // Exactly eight are needed before the first and the last are read by index below.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_TRUE(lines[0].description.ends_with(" · 1"));
    EXPECT_TRUE(lines[7].description.ends_with(" · 8"));
    std::set<Uuid> lineIDs;
    for (const DocumentLine& line : lines) lineIDs.insert(line.id);
    EXPECT_EQ(lineIDs.size(), lines.size());

    const std::unique_ptr<AppStore> main = Snapshot::store(books);
    // formsFitAgentBooks fills this in through its reference parameter. The list below needs it
    // for the proposal form, so the call has to come first.
    std::optional<Uuid> proposalID;
    const Workspace agentBooks = Snapshot::formsFitAgentBooks(books, proposalID);
    ASSERT_TRUE(proposalID);
    ASSERT_EQ(agentBooks.pending.size(), 12u);
    EXPECT_EQ(agentBooks.pending[0].tool, "void_entry");
    EXPECT_EQ(agentBooks.pending[0].arguments, std::vector<std::string>{"JE-1001"});
    EXPECT_EQ(agentBooks.pending[1].tool, "save_contact");
    EXPECT_EQ(agentBooks.pending[0].reason->size(), 96u);
    EXPECT_EQ(agentBooks.pending[1].reason->size(), 96u);
    // The due preview is shot over the agent books: it has runs to list, not an empty sheet.
    const RecurringBasis dueBasis(agentBooks, SampleData::demoToday());
    const DuePreview due = DuePreviewModel::preview(dueBasis, {});
    EXPECT_GE(due.rows.size(), 3u);
    EXPECT_GT(due.runs, 0);
    // Two stores go into the list: one over the plain demo books, the other over the copy that
    // holds the pending changes.
    const std::unique_ptr<AppStore> agent = Snapshot::store(agentBooks);
    std::vector<std::string> names;
    for (const Snapshot::FittedForm& form : Snapshot::formsFitList(*main, *agent, proposalID, records))
        names.push_back(form.name);
    // The order counts as well as the names. A name also ends up in the picture's file name and is
    // what --only searches, so renaming “budget-new”, “void-entry” or “export-pack” affects the
    // tests further down too.
    EXPECT_EQ(names, (std::vector<std::string>{
                         "recurring-pge", "recurring-entry-foreign", "recurring-invoice-8-lines", "recurring-new",
                         "entry-posted-money-foreign", "entry-posted-transfer-foreign", "entry-posted-journal-long",
                         "entry-draft-journal-long", "entry-new-money-out", "entry-new-transfer",
                         "document-invoice-long", "document-bill-new", "payment-invoice", "payment-bill",
                         "tax-payment", "tax-filing", "bank-account-edit", "bank-account-new", "import-file",
                         "import-columns", "import-review", "account", "contact", "tax-code", "void-entry",
                         "statement", "goal-new", "goal-edit", "budget-new", "adjustment", "holding-edit",
                         "holding-new", "trade-edit", "trade-buy", "prices", "investment-settings", "company-value",
                         "export-report", "export-pack", "export-insight", "brand-new", "brand-edit",
                         "new-workspace", "ai-provider-pick", "ai-provider-local", "rename-group", "proposal",
                         "pending", "due-preview"}));
}

// Books without foreign money entries but with a foreign-currency bank get the built draft.
TEST(FormsFitTest, WithoutAForeignEntryTheBuiltDraftStandsIn) {
    Workspace books = SampleData::demo();
    std::vector<JournalEntry> kept;
    for (const JournalEntry& entry : books.entries) {
        // An entry that cannot be read as a simple transaction gives no value here and is kept.
        const std::optional<SimpleTransaction> simple = SimpleTransaction::fromEntry(entry, books);
        // Transfers and journals stay even in a foreign currency. With USD as the reporting
        // currency, a EUR payment would be dropped and a EUR transfer kept.
        const bool foreignMoney = simple && simple->kind != TransactionKind::transfer &&
                                  simple->kind != TransactionKind::journal && simple->currency != books.reporting;
        if (!foreignMoney) kept.push_back(entry);
    }
    // The list is replaced after the loop, since the loop walks the old one and fromEntry reads
    // the same books.
    books.entries = RecordList<JournalEntry>(std::move(kept));
    const Snapshot::FormsFitRecords records = Snapshot::formsFitRecords(books, SampleData::demoToday());
    ASSERT_TRUE(records.foreignMoney);
    EXPECT_EQ(records.foreignMoney->number, "JE-9001");
    EXPECT_EQ(records.foreignMoney->status, EntryStatus::draft);
    EXPECT_EQ(records.foreignMoney->date, SampleData::demoToday().addingDays(-3));
    // The draft lives in the records alone: building it must not add an entry to the books it was
    // built from.
    EXPECT_FALSE(std::any_of(books.entries.begin(), books.entries.end(),
                             [](const JournalEntry& entry) { return entry.number == "JE-9001"; }));
}

// A form that shows all it holds gets one shot; one whose list runs on gets its end shot too.
TEST(FormsFitTest, TheMeasurementTellsAFittingFormFromOneThatScrolls) {
    // An empty command line keeps options from elsewhere out of the measurement.
    const SnapshotCommandLine commandLine({});
    const Workspace books = SampleData::demo();
    const Snapshot::FormsFitRecords records = Snapshot::formsFitRecords(books, SampleData::demoToday());
    const std::unique_ptr<AppStore> main = Snapshot::store(books);
    const std::vector<Snapshot::FittedForm> forms = Snapshot::formsFitList(*main, *main, std::nullopt, records);
    const auto form = [&forms](std::string_view name) {
        // The search result is used without a check for the end, so the rows below may name only
        // forms that are in the list.
        return std::find_if(forms.begin(), forms.end(), [name](const auto& f) { return f.name == name; })->form;
    };
    const struct {
        const char* name;
        double height;
        bool endShot;
    } rows[] = {{"void-entry", 900, false}, {"export-pack", 540, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A folder for each row, so the check for an end shot cannot see the other row's files.
        const TempFolder out;
        const CapturedLines output;
        Snapshot::formFit(row.name, form(row.name), out.path(), row.height);
        const std::vector<std::string> lines = output.lines();
        // One shot prints two lines, the second being the report; an end shot adds a third. The
        // message tests for an empty list because back() needs at least one line.
        ASSERT_EQ(lines.size(), row.endShot ? 3u : 2u) << (lines.empty() ? "" : lines.back());
        EXPECT_EQ(std::filesystem::exists(out / (std::string(row.name) + "-end.png")), row.endShot);
        const std::string report = lines[1];
        // The report gives the visible room and the full content as “content room/content”, and 8
        // is the length of “content ” with its space. From “content 820/1310” this leaves
        // “820/1310”, split at the slash into 820 and 1310. stoi stops at the first character that
        // is no digit, so text after the second number does no harm.
        const std::string rooms = report.substr(report.find("content ") + 8);
        const std::size_t slash = rooms.find('/');
        ASSERT_NE(slash, std::string::npos) << report;
        const int room = std::stoi(rooms.substr(0, slash));
        const int content = std::stoi(rooms.substr(slash + 1));
        // One unit of difference is put down to rounding: with a room of 820, content of 821 still
        // fits and 822 needs the end shot.
        EXPECT_EQ(content > room + 1, row.endShot) << report;
    }
}

// "--only" keeps the forms whose name holds the text, at every fit height of the window and
// nothing more: each height's shot and its report line.
TEST(FormsFitTest, OnlyTheNamedFormsAreFittedAtEachHeight) {
    const TempFolder out;
    // A window 540 high gives the fit heights 600 and 540, so one matching form makes two shots,
    // the taller first.
    const SnapshotCommandLine commandLine(
        {"--snapshot", out.path().string(), "--states", "forms-fit", "--only", "budget-new", "--size", "1280x540"});
    const CapturedLines output;
    ASSERT_EQ(Snapshot::run(out.path()), 0);
    const std::vector<std::string> lines = output.lines();
    EXPECT_EQ(wroteLines(lines), (std::vector<std::string>{"600-budget-new.png", "540-budget-new.png"}));
    // Each shot prints its “wrote” line and then its report, which puts the reports at 1 and 3.
    // The width is 460 at both heights; the height after the × is left open.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(lines[1].starts_with("  600-budget-new: 460×")) << lines[1];
    EXPECT_TRUE(lines[3].starts_with("  540-budget-new: 460×")) << lines[3];
}

// The default run's guided setup: every stage in the window, and the opening screen alone at
// the window's size after the ready stage.
TEST(SetupStatesTest, TheStagesEndWithTheOpeningScreenAtTheWindowsSize) {
    const TempFolder out;
    const SnapshotCommandLine commandLine({"--snapshot", out.path().string(), "--size", "1280x800"});
    const CapturedLines output;
    Snapshot::renderSetupShots(out.path());
    const std::vector<std::string> wrote = wroteLines(output.lines());
    const auto ready = std::find(wrote.begin(), wrote.end(), "setup-ready.png");
    // Both assertions must hold before the next element is read: the ready stage is there, and it
    // is not the last picture written.
    ASSERT_NE(ready, wrote.end());
    ASSERT_NE(ready + 1, wrote.end());
    EXPECT_EQ(*(ready + 1), "launch.png");
    const QImage launch = test::readPicture(out / "launch.png");
    // 1280×800 points at two pixels per point.
    EXPECT_EQ(launch.size(), QSize(2560, 1600));
    EXPECT_FALSE(test::isBlank(launch));
}

TEST(SharedDatesTest, AClickPointIsTwoNumbersAroundACommaElseNone) {
    // The text is split at commas, parts that are empty or not numbers drop out, and exactly two
    // usable numbers must remain. “x,200,380” loses the x and gives a point, while “1,2,3” has one
    // too many. In “200, 380” the space spoils the second number, which leaves one. Exponents are
    // read, so 1e2 is 100, but nan, inf and values as large as 1e9 or -20000 give no point.
    const struct {
        const char* text;
        std::optional<QPointF> point;
    } rows[] = {{"200,380", QPointF(200, 380)},  {"x,200,380", QPointF(200, 380)}, {"170,,370", QPointF(170, 370)},
                {",170,370,", QPointF(170, 370)}, {"a,150,420", QPointF(150, 420)}, {"-4.5,1e2", QPointF(-4.5, 100)},
                {"200, 380", std::nullopt},       {"200", std::nullopt},           {"1,2,3", std::nullopt},
                {"", std::nullopt},               {"nan,10", std::nullopt},        {"10,inf", std::nullopt},
                {"10,1e9", std::nullopt},         {"-20000,5", std::nullopt}};
    for (const auto& row : rows) EXPECT_EQ(Snapshot::SharedDatesPoints::parse(row.text), row.point) << row.text;

    {
        // The variable is set for this block alone, so the read after it must find none; a value
        // remembered from the first read would show up there.
        const test::ScopedEnvironment moved("SD_PICK", "12,34");
        EXPECT_EQ(Snapshot::SharedDatesPoints::point("SD_PICK"), QPointF(12, 34));
    }
    // Read afresh at each use.
    EXPECT_EQ(Snapshot::SharedDatesPoints::point("SD_PICK"), std::nullopt);
}

} // namespace
} // namespace kelvo

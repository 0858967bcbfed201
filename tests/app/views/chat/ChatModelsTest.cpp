// The plain view models of the chat panel: step texts and reply parts, the composer's mention
// and send rules, the card buttons' rows, the usage bar and the menu of earlier chats.
#include <QDateTime>
#include <QSize>

#include <gtest/gtest.h>

#include "app/ai/AIKeyring.h"
#include "app/l10n/L10n.h"
#include "app/l10n/MomentText.h"
#include "app/l10n/Tr.h"
#include "app/views/chat/model/CardLayout.h"
#include "app/views/chat/model/CardModels.h"
#include "app/views/chat/model/ComposerModel.h"
#include "app/views/chat/model/HistoryModel.h"
#include "app/views/chat/model/LimitModel.h"
#include "app/views/chat/model/MessageModel.h"
#include "app/views/chat/model/PanelModel.h"
#include "core/books/StarterBooks.h"
#include "core/money/Format.h"
#include "app/views/chat/model/PickerModel.h"
#include "core/platform/Clock.h"
#include "core/preferences/Preferences.h"
#include "core/provider/AICatalog.h"
#include "core/samples/SampleData.h"
#include "app/store/AccountIndex.h"
#include "support/ScopedLanguage.h"
#include "support/TempFolder.h"
#include "support/SavedProvider.h"
#include "support/DocumentRecords.h"

namespace kelvo {
namespace {

// The tool's name doubles as the step's id, so two steps made for the same tool would share an id.
// Give each step in a list a tool name of its own.
ChatStep step(std::string tool, bool done, bool failed = false) {
    ChatStep made;
    // The id copies the name before the next line moves it away. With the two lines swapped, the
    // id would be read from a string already moved from.
    made.id = tool;
    made.tool = std::move(tool);
    made.done = done;
    // The field is written only for a failure, so a step that did not fail keeps what a fresh
    // ChatStep holds.
    if (failed) made.failed = true;
    return made;
}

// The line over the messages names the period the page shows, the books' month without one.
TEST(ChatPanelModel, TheContextLineNamesThePeriodOfThePage) {
    // Today lies in December 2026 and both explicit ranges end in December 2025, so a line that
    // took its year from today instead of the shown range would fail.
    const LocalDate today = LocalDate::fromISO("2026-12-28");
    struct Case {
        std::optional<DateRange> shown;
        const char* line;
    };
    // Without a range the month comes from today. A range that covers exactly one month is named
    // by that month, and a longer one is written with its days, the year once at the end, and thin
    // spaces around the dash.
    for (const Case& c : {
             Case{std::nullopt, "Sees: Transactions · December 2026"},
             Case{DateRange{LocalDate::fromISO("2025-12-01"), LocalDate::fromISO("2025-12-31")},
                  "Sees: Transactions · December 2025"},
             Case{DateRange{LocalDate::fromISO("2025-10-01"), LocalDate::fromISO("2025-12-31")},
                  "Sees: Transactions · Oct 1\u2009–\u2009Dec 31, 2025"}, // as the period pickers write it
         }) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(PanelModel::contextLine(Screen::transactions, c.shown, today).toStdString(), c.line);
    }
}

// The welcome line says where the books' figures go: nowhere from this computer, to a provider
// with the user's key, or to a server reached without one.
TEST(ChatPanelModel, TheWelcomeLineNamesTheKeyOnlyWhereThereIsOne) {
    struct Case {
        AIProviderKind kind;
        std::string name;
        std::string baseURL;
        std::string keyHint;
        const char* line;
    };
    for (const Case& c : {
             Case{AIProviderKind::anthropic, "Anthropic", "https://api.anthropic.com", "a1b2",
                  "Uses Model with your Anthropic key. What it reads from these books is sent to Anthropic."},
             Case{AIProviderKind::local, "Ollama", "http://localhost:11434", "",
                  "Runs Model on this computer. Nothing leaves it."},
             Case{AIProviderKind::custom, "Ollama", "http://192.168.1.20:11434", "",
                  "Uses Model through Ollama. What it reads from these books is sent there."},
         }) {
        SCOPED_TRACE(c.line);
        // No key is stored anywhere in this test. The last argument, the key hint, is what marks a
        // provider as having one.
        const AIProvider provider(Uuid::random(), c.kind, c.name, c.baseURL, {}, std::nullopt, c.keyHint);
        AIModel model;
        model.id = "model";
        model.title = "Model";
        EXPECT_EQ(PanelModel::welcomeLine(AgentBackend::api, AIProviderStore::Selection{provider, model}),
                  QString::fromUtf8(c.line));
    }
}

// The model menu's heading of a provider says "your key" only where the user gave one: a local
// server is free, and a server reached without a key is named alone.
TEST(ChatPickerModel, AProvidersHeadingNamesTheKeyOnlyWhereThereIsOne) {
    struct Case {
        AIProviderKind kind;
        std::string baseURL;
        std::string keyHint;
        const char* heading;
    };
    // All three providers are called Ollama, even the one of the Anthropic kind, so the difference
    // between the headings can't come from the name.
    for (const Case& c : {
             Case{AIProviderKind::anthropic, "https://api.anthropic.com", "a1b2", "Ollama · your key"},
             Case{AIProviderKind::local, "http://localhost:11434", "", "Ollama · free"},
             Case{AIProviderKind::custom, "http://192.168.1.20:11434", "", "Ollama"},
         }) {
        SCOPED_TRACE(c.heading);
        const AIProvider provider(Uuid::random(), c.kind, std::string("Ollama"), c.baseURL, {}, std::nullopt, c.keyHint);
        AIModel model;
        model.id = "model";
        model.title = "Model";
        // The lambda answers false for every agent backend, so the result does not depend on what
        // is installed on the machine running the test. The last argument holds one provider with
        // its one model.
        const std::vector<Pickers::MenuItem> items =
            Pickers::modelMenu(AgentBackend::api, "", [](AgentBackend) { return false; }, {{provider, {model}}});
        std::vector<std::string> sections;
        for (const Pickers::MenuItem& item : items)
            if (item.kind == Pickers::MenuItem::Kind::section) sections.push_back(item.title.toStdString());
        // The heading only has to be among the section titles, so other sections in the menu don't
        // break the test. The whole title is compared, though: "Ollama · free" would not pass for
        // the plain "Ollama" of the last case.
        EXPECT_NE(std::find(sections.begin(), sections.end(), std::string(c.heading)), sections.end());
    }
}

TEST(ChatMessageModel, DurationsAndStepTitles) {
    // Below a minute the seconds are rounded: 4.4 gives 4s and 4.5 gives 5s. From a minute on the
    // fraction is dropped instead, so 125.9 reads 2m 5s and not 2m 6s. A full minute keeps its
    // zero seconds.
    const std::pair<double, const char*> durations[] = {{0, "0s"},     {4.4, "4s"},     {4.5, "5s"},
                                                        {59.4, "59s"}, {60, "1m 0s"},  {125.9, "2m 5s"}};
    for (const auto& [value, text] : durations) EXPECT_EQ(MessageModel::seconds(value), QString::fromUtf8(text)) << value;

    EXPECT_EQ(MessageModel::stepTitle("get_forecast", false), QStringLiteral("Reading the forecast"));
    // The flag says whether the step is done, and it picks the tense: "Reading" while the tool
    // runs, "Read" afterwards.
    EXPECT_EQ(MessageModel::stepTitle("get_forecast", true), QStringLiteral("Read the forecast"));
    // Tools this build does not know read as their names.
    EXPECT_EQ(MessageModel::stepTitle("sync_bank_feeds", true), QStringLiteral("Sync bank feeds"));
    // Qt treats a null and an empty QString as equal, so this checks that there is no text, not
    // which of the two comes back.
    EXPECT_EQ(MessageModel::stepTitle("", true), QString());
    // A tool without step texts shows its title, not its name.
    EXPECT_EQ(MessageModel::stepTitle("credit_document", false), QStringLiteral("Credit an invoice or bill"));
    // The step is marked done as well as failed, yet the row uses the running form "Recording a
    // trade" after "Couldn’t finish:". Failure therefore has to be looked at before done, or the
    // row would claim the trade was recorded.
    EXPECT_EQ(MessageModel::stepRowTitle(step("record_trade", true, true)), QStringLiteral("Couldn’t finish: Recording a trade"));
}

// What a message's buttons are called by beside their action: its first line of words, without
// the markup a reply is written in, cut at a word's end with an ellipsis where it runs long.
TEST(ChatMessageModel, AMessagesButtonsAreCalledByItsOpeningWords) {
    // The two long rows show a limit of 40 characters. The word without spaces is cut right after
    // its 40th. In the sentence the 40th falls inside "account", so the cut goes back to the end
    // of "by", at 36. Blank lines before the first words are skipped, and a run of spaces becomes
    // one.
    const std::pair<const char*, const char*> messages[] = {
        {"What did we spend on software?", "What did we spend on software?"},
        {"**$1,240.00** in November.", "$1,240.00 in November."},
        {"\n\n## Cash this month\nUp 4%.", "Cash this month"},
        {"- Rent is the largest cost", "Rent is the largest cost"},
        {"> A quote   with  spaces", "A quote with spaces"},
        {"The figures of the month, account by account, with what changed",
         "The figures of the month, account by…"},
        {"Supercalifragilisticexpialidociousnessandmoreofit", "Supercalifragilisticexpialidociousnessan…"},
        {"", ""},
    };
    for (const auto& [text, opening] : messages)
        EXPECT_EQ(MessageModel::opening(text), QString::fromUtf8(opening)) << text;
}

// In Arabic a duration reads in Arabic-Indic digits with the language's own units, and a
// pending change's card title is worded from its tool and subject, not its English summary.
TEST(ChatMessageModel, DurationsAndPendingTitlesInTheInterfaceLanguage) {
    {
        // The language is shared state, changed only for the life of this object. The English
        // checks after the closing brace rely on its destructor having put the earlier language
        // back.
        const test::ScopedLanguage inArabic(AppLanguage::ar);
        EXPECT_EQ(MessageModel::seconds(4), QStringLiteral("4ث"));
        EXPECT_EQ(MessageModel::seconds(125.9), QStringLiteral("2د 5ث"));
        // The subject sits in an isolate, inside the translation's own quotation marks.
        EXPECT_EQ(Cards::pendingSubjectTitle("void_document", {"BILL-0002"}),
                  QStringLiteral("إلغاء \u2068BILL-0002\u2069"));
        EXPECT_EQ(Cards::pendingSubjectTitle("save_contact", {"Northwind Traders 1"}),
                  QStringLiteral("حفظ جهة الاتصال «\u2068Northwind Traders 1\u2069»"));
    }
    // The same call as in the Arabic block now gives English words. A document or entry number
    // stands bare, while a contact's name is put in quotation marks.
    EXPECT_EQ(Cards::pendingSubjectTitle("post_entry", {"JE-0124"}), QStringLiteral("Post JE-0124"));
    EXPECT_EQ(Cards::pendingSubjectTitle("save_contact", {"Northwind Traders 1"}),
              QStringLiteral("Save the contact “Northwind Traders 1”"));
    // Tools whose subject the card can't tell keep the change's own summary.
    EXPECT_EQ(Cards::pendingSubjectTitle("save_budget", {"500"}), std::nullopt);
    // The answer is nullopt and not an empty string, so a caller can tell "no title from here"
    // from a real title and fall back to the summary.
    EXPECT_EQ(Cards::pendingSubjectTitle("record_payment", {"100", "INV-0001"}), std::nullopt);
}

// A failed step's row says why in the window's words, never naming a tool by its internal name.
TEST(ChatMessageModel, StepFailuresInTheWindowsWords) {
    // This local step hides the helper of the same name at the top. Here the error text and the
    // failed flag vary, while the tool stays the same in each row.
    const auto step = [](std::optional<std::string> error, bool failed = true) {
        ChatStep made;
        made.tool = "record_transactions";
        made.done = true;
        if (failed) made.failed = true;
        made.error = std::move(error);
        return made;
    };
    struct Row {
        const char* name;
        ChatStep step;
        std::optional<QString> sentence;
    };
    // Each error is reworded in its own way. The first loses its "Transaction 1:" prefix and gets
    // a written-out date, the gate's "The user can" becomes "You can" and the app's name goes from
    // the path, and search_entries becomes the tool's title in quotes. The last row has an error
    // text but no failed flag, and so gives no sentence.
    const std::vector<Row> rows{
        {"closed period", step("Transaction 1: 2026-10-30 is in a closed period."),
         QStringLiteral("Oct 30, 2026 is in a closed period (closed through Oct 31, 2026). Ask for a date after it, or "
                        "reopen the period in Settings.")},
        {"gate", step("Codex isn't allowed to change this part of the books. The user can allow it in Kelvo \u2192 "
                      "Settings \u2192 AI agents."),
         QStringLiteral("Codex isn’t allowed to change this part of the books. You can allow it in Settings → AI agents.")},
        {"tool named", step("No entry JE-9 \u2014 use search_entries to find its number."),
         QStringLiteral("No entry JE-9 — use “Search entries” to find its number.")},
        {"no error", step(std::nullopt), std::nullopt},
        {"not failed", step("No entry JE-9.", false), std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The closed-through date goes in with every row, but only the closed-period sentence may
        // mention it. The gate and tool rows would show it if it leaked into other errors.
        const std::optional<ToolFailureText> failure = MessageModel::stepFailure(row.step, LocalDate(2026, 10, 31));
        // The assert leaves the test on a mismatch, so the row's sentence is dereferenced below
        // only when it has a value.
        ASSERT_EQ(failure.has_value(), row.sentence.has_value());
        if (failure) {
            EXPECT_EQ(failure->sentence, *row.sentence);
        }
    }
}

TEST(ChatMessageModel, SummaryAndFacts) {
    ChatMessage reply = ChatMessage::make(ChatMessage::Role::assistant, "Done.");
    reply.seconds = 4;
    // One tool takes the singular, and with no failures the "failed" part is left out altogether
    // instead of reading "0 failed". The steps are passed beside the message, not read from it.
    EXPECT_EQ(MessageModel::summary(reply, {step("list_accounts", true)}), QStringLiteral("Used 1 tool · 4s"));
    // Failed steps count among the tools used as well: three steps with two failures read "3 tools
    // · 2 failed", not "1 tool".
    EXPECT_EQ(MessageModel::summary(reply, {step("a", true), step("b", true, true), step("c", true, true)}),
              QStringLiteral("Used 3 tools · 2 failed · 4s"));
    reply.thinking = "Let me see";
    // Thinking is a part of its own. Here it stands first because there are no steps; in the
    // Arabic check below, with one step, it comes after the tool count.
    EXPECT_EQ(MessageModel::summary(reply, {}), QStringLiteral("Thought it through · 4s"));

    // A fresh message has no model, time or cost to show, and the result is then nullopt and not
    // an empty line.
    EXPECT_EQ(MessageModel::meta(ChatMessage::make(ChatMessage::Role::assistant, "x")), std::nullopt);
    reply.model = "Claude Code";
    reply.cost = 0.004;
    // The small cost keeps its third decimal. With two it would read US$0.00, as if the reply had
    // been free.
    EXPECT_EQ(MessageModel::meta(reply), QStringLiteral("Claude Code · 4s · US$0.004"));
    reply.cost = 0;
    // A cost of zero drops its part together with the separator before it.
    EXPECT_EQ(MessageModel::meta(reply), QStringLiteral("Claude Code · 4s"));
    // In Arabic the line starts right to left, the model's name and the cost each kept whole.
    reply.cost = 0.004;
    {
        const test::ScopedLanguage inArabic(AppLanguage::ar);
        const std::optional<QString> arabic = MessageModel::meta(reply);
        // The expected pieces are fetched while Arabic is in force, because seconds and tr answer
        // in the current language. Fetched after the block, they would be English.
        const QString arabicSeconds = MessageModel::seconds(4);
        const QString arabicSummary = MessageModel::summary(reply, {step("list_accounts", true)});
        const QString oneTool = tr("Used 1 tool");
        const QString thought = tr("Thought it through");
        ASSERT_TRUE(arabic);
        // Every part in its own isolate, so the Latin name, the digits and the cost each keep
        // their order and their places in the right-to-left line.
        const QString dot = QStringLiteral("\u2002·\u2002");
        // The line opens with U+200F, the right-to-left mark. The name and the time each start
        // with U+2068, which takes the direction from the text inside, while the cost starts with
        // U+2066, which fixes it left to right. U+2069 closes each one, and the dots with their en
        // spaces stay outside.
        EXPECT_EQ(*arabic, QStringLiteral("\u200F\u2068Claude Code\u2069") + dot + QChar(0x2068) + arabicSeconds +
                               QChar(0x2069) + dot + QStringLiteral("\u2066US$0.004\u2069"))
            << arabic->toStdString();
        // Unlike the line above, the summary has no leading right-to-left mark. The thinking text
        // set earlier is still on the reply, which is why a third part stands between the tool
        // count and the time.
        EXPECT_EQ(arabicSummary, QChar(0x2068) + oneTool + QChar(0x2069) + dot + QChar(0x2068) + thought +
                                     QChar(0x2069) + dot + QChar(0x2068) + arabicSeconds + QChar(0x2069))
            << arabicSummary.toStdString();
    }

    // An older message without steps shows one done step per tool it used.
    ChatMessage older = ChatMessage::make(ChatMessage::Role::assistant, "Old");
    // Only the tool names are filled in here, with no stored steps, so the list has to be made up
    // from the names.
    older.tools = {"get_overview", "list_documents"};
    const std::vector<ChatStep> shown = MessageModel::steps(older);
    ASSERT_EQ(shown.size(), 2u);
    // The made-up id is the tool's position in the list, "1" for the second, and not its name. A
    // message that used one tool twice thus still gets two different ids.
    EXPECT_EQ(shown[1].id, "1");
    EXPECT_TRUE(shown[1].done);
}

TEST(ChatMessageModel, ReplyParts) {
    ChatMessage empty = ChatMessage::make(ChatMessage::Role::assistant, "");
    // Nothing arrived yet: only "Thinking…".
    const MessageModel::Reply waiting = MessageModel::reply(empty, {}, true, true, true, false, false);
    EXPECT_TRUE(waiting.waiting);
    EXPECT_FALSE(waiting.cards);
    EXPECT_FALSE(waiting.actions);

    // A step still open keeps the box open, with no header, even after the text came.
    ChatMessage working = ChatMessage::make(ChatMessage::Role::assistant, "Next quarter");
    // The first step is done and the second is not. That one open step is enough to keep the whole
    // reply active.
    const std::vector<ChatStep> open = {step("get_forecast", true), step("list_upcoming", false)};
    const MessageModel::Reply streaming = MessageModel::reply(working, open, true, true, true, false, false);
    EXPECT_FALSE(streaming.waiting);
    // The box and the text are expected together: words that have already arrived must not close
    // the box while a step is still running.
    EXPECT_TRUE(streaming.active && streaming.box && streaming.text);

    // Stopped with nothing written: "Try again" on the last message only while nothing runs.
    ChatMessage stopped = ChatMessage::make(ChatMessage::Role::assistant, "");
    stopped.stopped = true;
    // This flag records that something was changed before the stop. It is set along with stopped
    // so that the last check below can follow it.
    stopped.changedBeforeStop = true;
    // These calls differ in the second and third of the five flags. Going by the results, the
    // second says this is the last message and the third that something is running. The retry
    // needs the second true and the third false.
    EXPECT_TRUE(MessageModel::reply(stopped, {}, false, true, false, false, false).stoppedRetry);
    EXPECT_FALSE(MessageModel::reply(stopped, {}, false, true, true, false, false).stoppedRetry);
    EXPECT_FALSE(MessageModel::reply(stopped, {}, false, false, false, false, false).stoppedRetry);
    // The note about changes does not depend on the retry: it stays on a message that is no longer
    // the last, where "Try again" is not offered.
    EXPECT_TRUE(MessageModel::reply(stopped, {}, false, false, false, false, false).changedBeforeStop);
}

TEST(ChatComposerModel, Mentions) {
    // An @ opens a mention at the very start of the text or after a plain space. A letter before
    // it, as in a mail address, or a tab does not count. The query runs to the end of the text in
    // lower case, and a space after it ends the mention. A bare @ gives an empty query, which is
    // different from no query.
    const std::pair<const char*, std::optional<QString>> queries[] = {
        {"@", QString()},          {"pay @Mer", QStringLiteral("mer")}, {"pay @Mer ", std::nullopt},
        {"mail a@b.c", std::nullopt}, {"", std::nullopt},                 {"tab\t@x", std::nullopt},
    };
    for (const auto& [input, query] : queries) EXPECT_EQ(Composer::mentionQuery(QString::fromUtf8(input)), query) << input;

    // The two lists run side by side: lowered[i] must be the lower-case form of texts[i]. The
    // search compares with the lowered list and hands back the text as written, so adding to one
    // list without the other would break the pairing.
    Composer::Candidates candidates;
    // QString::arg replaces both marks, so i = 3 gives "103 · Bank 3".
    for (int i = 0; i < 9; ++i) candidates.texts.push_back(QStringLiteral("10%1 · Bank %1").arg(i));
    candidates.texts.push_back(QStringLiteral("Mercury Labs"));
    for (const QString& text : candidates.texts) candidates.lowered.push_back(text.toLower());
    // An empty query matches all ten candidates, so it is the limit that sets the size. If
    // mentionLimit were raised above ten, this check would need more candidates.
    EXPECT_EQ(Composer::matches(candidates, QString()).size(), Composer::mentionLimit);
    EXPECT_EQ(Composer::matches(candidates, QStringLiteral("merc")), (std::vector<QString>{QStringLiteral("Mercury Labs")}));
    EXPECT_TRUE(Composer::matches(candidates, QStringLiteral("zzz")).empty());

    // The text from the @ on is replaced and what stands before it is kept, double space included.
    // The space added at the end closes the mention, as "pay @Mer " does above, so the list
    // doesn't open again right after a pick.
    EXPECT_EQ(Composer::pick(QStringLiteral("pay  @mer"), QStringLiteral("Mercury Labs")), QStringLiteral("pay  @Mercury Labs "));
    EXPECT_EQ(Composer::pick(QStringLiteral("@"), QStringLiteral("1010 · Bank")), QStringLiteral("@1010 · Bank "));
    EXPECT_EQ(Composer::mentionButton(QString()), QStringLiteral("@"));
    EXPECT_EQ(Composer::mentionButton(QStringLiteral("pay ")), QStringLiteral("pay @"));
    // A space is put in only where the text doesn't already end in one. Without it the @ would
    // follow a letter and open no mention.
    EXPECT_EQ(Composer::mentionButton(QStringLiteral("pay")), QStringLiteral("pay @"));
}

TEST(ChatComposerModel, SendRulesAndSlots) {
    EXPECT_FALSE(Composer::canSend(QStringLiteral(" \t "), false));
    // Blank text alone can't be sent, but an attached file makes it sendable. The question below
    // then supplies the words.
    EXPECT_TRUE(Composer::canSend(QStringLiteral(" \t "), true));
    EXPECT_TRUE(Composer::canSend(QStringLiteral("hi"), false));
    // Text that is only spaces counts as none and gets the stock sentence. Real text goes out as
    // typed, with its outer spaces kept.
    EXPECT_EQ(Composer::question(QStringLiteral("  "), true), QStringLiteral("Look at the attached files."));
    EXPECT_EQ(Composer::question(QStringLiteral(" hi "), true), QStringLiteral(" hi "));

    // The ending is compared without regard to letter case and the folder is ignored, so
    // "a/Receipt.PDF" counts as a PDF. An ending without a symbol of its own, here jpeg, falls
    // back to the plain document.
    EXPECT_EQ(Composer::attachmentSymbol("a/Receipt.PDF"), QStringLiteral("doc.text"));
    EXPECT_EQ(Composer::attachmentSymbol("bank.csv"), QStringLiteral("tablecells"));
    EXPECT_EQ(Composer::attachmentSymbol("photo.jpeg"), QStringLiteral("doc"));

    // An open mention wins whatever the flags say: here the second argument is false and the third
    // true, which gives plain text nothing. Suggestions need the second true and the third false.
    EXPECT_EQ(Composer::slot(QStringLiteral("@me"), false, true), Composer::Slot::mentions);
    EXPECT_EQ(Composer::slot(QStringLiteral("hi"), true, false), Composer::Slot::suggestions);
    EXPECT_EQ(Composer::slot(QStringLiteral("hi"), true, true), Composer::Slot::nothing);
    EXPECT_EQ(Composer::slot(QString(), false, false), Composer::Slot::nothing);
    // Two chips at most, the first two in the order given.
    EXPECT_EQ(Composer::chips({"a", "b", "c"}), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(Composer::chips({}).empty());
}

// An entry card's lines read as amounts do everywhere else, grouped in thousands: "8,320.00",
// never the editable "8320.00".
TEST(ChatEntryCard, LineAmountsAreGroupedInThousands) {
    const Workspace demo = SampleData::demo();
    const Cards::BooksIndex index(demo);
    const AccountIndex accounts(demo.accounts);
    const Cards::Context context{index, accounts, SampleData::demoToday()};
    // The entry is looked up by its number in the sample books. If the sample data is renumbered,
    // the assert below stops the test before the pointer is used.
    const JournalEntry* payout = index.entryNumbered("JE-0115");
    ASSERT_NE(payout, nullptr);
    const Cards::Card card = Cards::entryCard(context, ChatMessage{}, payout->id, false);
    std::vector<std::string> amounts;
    // A piece is a variant, and get_if skips those of other kinds, so the card may gain titles or
    // notes without breaking this test.
    for (const Cards::Piece& piece : card.pieces)
        if (const auto* lines = std::get_if<Cards::EntryLines>(&piece))
            for (const Cards::EntryLines::Line& line : lines->lines) amounts.push_back(line.amount.toStdString());
    // Two lines with the same amount: the two sides of one balanced entry.
    EXPECT_EQ(amounts, (std::vector<std::string>{"8,320.00", "8,320.00"}));
}

// The overdue card lists the three documents late the longest, oldest first and in the books'
// order on a tie, and counts and totals all of them; paid, draft and void ones never count.
TEST(ChatOverdueCard, ShowsTheOldestThreeAndCountsEveryOverdueDocument) {
    Workspace books = SampleData::demo();
    const LocalDate today(2026, 6, 30);
    const Account income = test::makeAccount("4999", "Work", AccountType::income);
    books.accounts.append(income);
    // The sample's own documents are cleared, so the count and the total come only from the
    // invoices added below.
    books.documents = {};
    // Each invoice is issued 30 days before it falls due and is worth 100, so the due date and the
    // status are what set them apart.
    const auto invoice = [&](const char* number, LocalDate due, DocumentStatus status = DocumentStatus::issued) {
        BusinessDocument made = test::oneLineDocument(DocumentKind::invoice, number, "100", income, books.reporting);
        made.issueDate = due.addingDays(-30);
        made.dueDate = due;
        made.status = status;
        books.documents.append(made);
    };
    // INV-0101 and INV-0104 fall due on the same day and compete for the third place. INV-0101
    // takes it because it is added first, so the order of these calls matters.
    invoice("INV-0101", LocalDate(2026, 6, 20));
    invoice("INV-0102", LocalDate(2026, 5, 1));
    invoice("INV-0103", LocalDate(2026, 6, 29));
    invoice("INV-0104", LocalDate(2026, 6, 20));
    invoice("INV-0105", LocalDate(2026, 6, 10));
    // The draft and the voided invoice have the earliest due date of all. If either were counted,
    // it would head the list and not just raise the number.
    invoice("INV-0106", LocalDate(2026, 4, 1), DocumentStatus::draft);
    invoice("INV-0107", LocalDate(2026, 4, 1), DocumentStatus::voided);
    // Due after today, so not overdue although it is issued. That leaves five: INV-0101 to
    // INV-0105.
    invoice("INV-0108", LocalDate(2026, 7, 10));
    const Cards::BooksIndex index(books);
    const AccountIndex accounts(books.accounts);
    const Cards::Context context{index, accounts, today};

    const Cards::Card card = Cards::overdueCard(context, DocumentKind::invoice);
    EXPECT_EQ(card.state, QStringLiteral("Overdue invoices · 5"));
    // front() on an empty vector is undefined, so emptiness is tested first, and the null pointer
    // then fails the assert below.
    const auto* table = card.pieces.empty() ? nullptr : std::get_if<Cards::OverdueTable>(&card.pieces.front());
    ASSERT_NE(table, nullptr);
    std::vector<std::string> shown;
    for (const Cards::OverdueTable::Row& row : table->rows)
        shown.push_back(row.number.toStdString() + " " + row.late.toStdString());
    // Counted from June 30: May 1 is 60 days back, June 10 is 20 and June 20 is 10. INV-0103, one
    // day late, and INV-0104, which loses the tie, are left out of the rows but not out of the
    // count.
    EXPECT_EQ(shown, (std::vector<std::string>{"INV-0102 60 d late", "INV-0105 20 d late", "INV-0101 10 d late"}));
    EXPECT_EQ(table->count, QStringLiteral("5 invoices"));
    // The total covers all five invoices at 100 each, not the 300 of the three rows shown.
    EXPECT_EQ(table->total, QStringLiteral("$500.00"));
    EXPECT_EQ(table->shown, QStringLiteral("3 of 5 shown · oldest first"));

    const Cards::Card bills = Cards::overdueCard(context, DocumentKind::bill);
    EXPECT_EQ(bills.state, QStringLiteral("Overdue bills · 0"));
    // With nothing overdue the card holds a single note in place of the table, and it keeps its
    // button.
    ASSERT_EQ(bills.pieces.size(), 1u);
    const auto* none = std::get_if<Cards::Note>(&bills.pieces.front());
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->text, QStringLiteral("No bill is overdue now."));
    ASSERT_EQ(bills.buttons.size(), 1u);
    // The title is a plain C string, so the characters have to be compared. EXPECT_EQ would
    // compare the two pointers.
    EXPECT_STREQ(bills.buttons.front().title, "Open in Bills");
}

// An issued document's card says how late it is (a day at least, counted from its due date),
// or when it falls due; a document without a contact names the missing side.
TEST(ChatDocumentCard, TheBadgeSaysHowLateAndTheTitleNamesAMissingContact) {
    Workspace books = SampleData::demo();
    const LocalDate today(2026, 6, 30);
    const Account income = test::makeAccount("4999", "Work", AccountType::income);
    books.accounts.append(income);
    // The document's id is handed back, because the cards below are asked for by id. The sample's
    // other documents can therefore stay in the books.
    const auto issued = [&](DocumentKind kind, const char* number, LocalDate due) {
        BusinessDocument made = test::oneLineDocument(kind, number, "100", income, books.reporting);
        made.issueDate = LocalDate(2026, 5, 1);
        made.dueDate = due;
        books.documents.append(made);
        return made.id;
    };
    // One day past due is the smallest lateness tested, and it must read "1 d late" and not 0.
    const Uuid yesterday = issued(DocumentKind::invoice, "INV-0901", today.addingDays(-1));
    const Uuid tenDays = issued(DocumentKind::invoice, "INV-0902", today.addingDays(-10));
    const Uuid ahead = issued(DocumentKind::invoice, "INV-0903", LocalDate(2026, 7, 15));
    const Uuid bill = issued(DocumentKind::bill, "B-0901", LocalDate(2026, 7, 15));
    const Cards::BooksIndex index(books);
    const AccountIndex accounts(books.accounts);
    const Cards::Context context{index, accounts, today};
    // The card is built anew at each call, from the context made after all four documents were
    // added.
    const auto card = [&](const Uuid& id) { return Cards::documentCard(context, ChatMessage{}, id, false); };

    // A date still ahead is shown as month and day, without the year.
    const std::pair<Uuid, QString> badges[] = {
        {yesterday, QStringLiteral("1 d late")}, {tenDays, QStringLiteral("10 d late")}, {ahead, QStringLiteral("Due Jul 15")}};
    for (const auto& [id, badge] : badges) EXPECT_EQ(card(id).badge, badge);

    // A card whose first piece is not a title gives an empty string, so the comparison fails with
    // a readable message instead of a null pointer being read.
    const auto titleOf = [](const Cards::Card& shown) {
        const auto* title = shown.pieces.empty() ? nullptr : std::get_if<Cards::Title>(&shown.pieces.front());
        return title ? title->title : QString();
    };
    // The missing side depends on the kind of document: a bill lacks its vendor, an invoice its
    // customer.
    EXPECT_EQ(titleOf(card(bill)), QStringLiteral("No vendor"));
    EXPECT_EQ(titleOf(card(ahead)), QStringLiteral("No customer"));
}

// A failed step's error naming a day in a closed period is said with that day and the books'
// closed-through date; the first day " is in a closed period" follows is the one named, and a
// day that is no calendar day leaves the error as written.
TEST(ChatFailureCard, AClosedPeriodErrorNamesTheDayAndTheClosedThroughDate) {
    // Without a closed-through date the named day stands in for it, which is why March 31 appears
    // twice in the second case. In the third, 2024-01-05 is passed over because the phrase does
    // not directly follow it. February 2024 has 29 days, so 2024-02-30 is no date and the error
    // comes back unchanged.
    const struct {
        const char* error;
        std::optional<LocalDate> through;
        const char* said;
    } cases[] = {
        {"2024-03-31 is in a closed period.", LocalDate(2024, 6, 30),
         "Mar 31, 2024 is in a closed period (closed through Jun 30, 2024). Ask for a date after it, or reopen the "
         "period in Settings."},
        {"2024-03-31 is in a closed period.", std::nullopt,
         "Mar 31, 2024 is in a closed period (closed through Mar 31, 2024). Ask for a date after it, or reopen the "
         "period in Settings."},
        {"From 2024-01-05 to 2024-02-10 is in a closed period", LocalDate(2024, 6, 30),
         "Feb 10, 2024 is in a closed period (closed through Jun 30, 2024). Ask for a date after it, or reopen the "
         "period in Settings."},
        {"2024-02-30 is in a closed period.", LocalDate(2024, 6, 30), "2024-02-30 is in a closed period."},
        {"Unknown account 9999.", LocalDate(2024, 6, 30), "Unknown account 9999."},
    };
    for (const auto& c : cases) EXPECT_EQ(Cards::readable(c.error, c.through).sentence, QString(c.said)) << c.error;
}

// The profit-and-loss card names a whole month as a month and any other period as a range; a
// header row of short names shows only beside two periods or more.
TEST(ChatProfitLossCard, NamesItsPeriodsAndShowsHeadersOnlyForSeveral) {
    // The books are empty, so each figure is $0.00 and the test is about names and headers alone.
    const Workspace books = emptyBooks("Shop", CurrencyCode::usd());
    const Cards::BooksIndex index(books);
    const AccountIndex accounts(books.accounts);
    const Cards::Context context{index, accounts, LocalDate(2025, 6, 30)};
    const ChatPeriod march{LocalDate(2025, 3, 1), LocalDate(2025, 3, 31)};
    const ChatPeriod quarter{LocalDate(2025, 1, 1), LocalDate(2025, 3, 31)};
    const ChatPeriod april{LocalDate(2025, 4, 1), LocalDate(2025, 4, 30)};
    // A card without pieces gives an empty table. A first piece of another kind makes std::get
    // throw, which gtest reports as a failure of the test.
    const auto tableOf = [](const Cards::Card& card) {
        return card.pieces.empty() ? Cards::ProfitTable{} : std::get<Cards::ProfitTable>(card.pieces.front());
    };

    const Cards::Card one = Cards::profitLossCard(context, {march});
    EXPECT_EQ(one.state, QStringLiteral("Profit and loss · March 2025"));
    EXPECT_TRUE(tableOf(one).headers.empty());
    // The size is asserted before rows[2] is read. Net income is the last of the three rows, and
    // each row holds one figure per period.
    ASSERT_EQ(tableOf(one).rows.size(), 3u);
    EXPECT_EQ(tableOf(one).rows[2].label, QStringLiteral("Net income"));
    EXPECT_EQ(tableOf(one).rows[2].figures, (std::vector<QString>{QStringLiteral("$0.00")}));

    const QString ranged = Cards::profitLossCard(context, {quarter}).state;
    // The quarter ends on the same day as March, so a title made from the end date alone would
    // wrongly say "March 2025".
    EXPECT_FALSE(ranged.contains(QStringLiteral("March 2025"))) << ranged.toStdString();
    EXPECT_TRUE(ranged.startsWith(QStringLiteral("Profit and loss · Jan"))) << ranged.toStdString();

    const Cards::Card two = Cards::profitLossCard(context, {march, april});
    // With two periods the title still names only the first. The headers carry both, in the short
    // form "Mar 2025".
    EXPECT_EQ(two.state, QStringLiteral("Profit and loss · March 2025"));
    EXPECT_EQ(tableOf(two).headers, (std::vector<QString>{QStringLiteral("Mar 2025"), QStringLiteral("Apr 2025")}));
}

TEST(ChatCardLayout, ButtonsFlowIntoRows) {
    using CardLayout::Row;
    // The widths with gaps of 6 come to 80 + 6 + 70 + 6 + 100 = 262, which fits into 300 as one
    // row. A Row holds the buttons' indices, the height of its tallest button, here 30, and the
    // trailing flag.
    const std::vector<QSize> sizes = {{80, 28}, {70, 28}, {100, 30}};
    EXPECT_EQ(CardLayout::rows(sizes, 300, 6, true), (std::vector<Row>{Row{{0, 1, 2}, 30, true}}));
    // At 160 the first two take 156, and a third would need 262, so it starts a new row. Each row
    // has its own height, 28 and then 30.
    EXPECT_EQ(CardLayout::rows(sizes, 160, 6, false), (std::vector<Row>{Row{{0, 1}, 28, false}, Row{{2}, 30, false}}));
    // A button wider than the card has a row of its own.
    EXPECT_EQ(CardLayout::rows({{50, 28}, {400, 28}, {50, 28}}, 200, 6, false),
              (std::vector<Row>{Row{{0}, 28, false}, Row{{1}, 28, false}, Row{{2}, 28, false}}));
    EXPECT_TRUE(CardLayout::rows({}, 200, 6, true).empty());
    // The width is the one offered, 160, and not the 156 the widest row needs. The height adds
    // both rows and the gap between them: 64.
    EXPECT_EQ(CardLayout::size(sizes, 160, 6, false), QSize(160, 28 + 6 + 30));
    // The trailing row's last button sits against the right edge.
    const std::vector<QPoint> at = CardLayout::place(sizes, 300, 6, true);
    // Even in a trailing row the first button stays at the left edge. The 38 pixels left over from
    // 300 go in somewhere before the last button, not ahead of the first.
    EXPECT_EQ(at[0], QPoint(0, 0));
    // 300 less the button's own 100 gives 200. Simply following the others, it would start at 162.
    EXPECT_EQ(at[2].x(), 200);

    // No amount at all stacks, and so does a very long one; an amount of ordinary length does not.
    EXPECT_TRUE(CardLayout::stacks(std::nullopt));
    EXPECT_FALSE(CardLayout::stacks(QStringLiteral("$1,800.00")));
    EXPECT_TRUE(CardLayout::stacks(QStringLiteral("Rp1,250,000,000,000")));
}

TEST(ChatLimitModel, UsageBar) {
    // The warning colour starts at exactly 0.8, so the limit itself belongs to the warning side.
    EXPECT_EQ(LimitCardModel::barRole(0.79), ColorRole::chartLine);
    EXPECT_EQ(LimitCardModel::barRole(0.8), ColorRole::warning);
    EXPECT_DOUBLE_EQ(LimitCardModel::fillWidth(0.5, 200), 100);
    // An empty bar still shows 2 pixels, and the width never goes past the track: a share of 3
    // fills 200, and a negative one falls back to 2.
    EXPECT_DOUBLE_EQ(LimitCardModel::fillWidth(0, 200), 2);
    EXPECT_DOUBLE_EQ(LimitCardModel::fillWidth(3, 200), 200);
    EXPECT_DOUBLE_EQ(LimitCardModel::fillWidth(-1, 200), 2);
}

// Two keys with monthly limits; the first is used up.
struct LimitedKeys {
    // Members are set up in the order they are declared, and the store takes the preferences, a
    // path in the folder and the keyring. Those must stay above it. They are also destroyed in
    // reverse, so the folder goes last.
    test::TempFolder folder;
    Preferences preferences{folder / "preferences.json"};
    MemoryKeyring keyring;
    AIProviderStore providers{preferences, folder / "data", keyring};
    AIProvider anthropic{Uuid::random(), AIProviderKind::anthropic, std::nullopt, std::nullopt,
                         AICatalog::defaults(AIProviderKind::anthropic), 20, "…abcd"};
    AIProvider openai{Uuid::random(), AIProviderKind::openai, std::nullopt, std::nullopt,
                      AICatalog::defaults(AIProviderKind::openai), 50, "…wxyz"};
    // The time is read once, so the spending and the cards asked for later share the same moment
    // and can't land in two different months.
    double now = Clock::now();

    // ASSERT macros can't be used in a constructor, so a failed save is reported and the setup
    // carries on. nullopt means that the save had no error.
    LimitedKeys() {
        EXPECT_EQ(test::saveProvider(providers, anthropic, "sk-a"), std::nullopt);
        EXPECT_EQ(test::saveProvider(providers, openai, "sk-o"), std::nullopt);
        // 25 against a limit of 20 puts the first key over, while the second has used nothing of
        // its 50.
        spend(anthropic, 25);
    }
    void spend(const AIProvider& provider, double dollars) {
        AIUsageRecord record;
        record.date = now;
        // The provider's id, written as text, is what ties the spending to its key. Any other
        // source would leave that key's limit untouched.
        record.source = provider.id.toString();
        record.cost = dollars;
        record.messages = 1;
        providers.record(record);
    }
};

TEST(ChatLimitModel, TheCardOffersAnotherKeyThenAnAppThenNothing) {
    LimitedKeys f;
    // These two stand in for the search for agent programs, so the test does not depend on what is
    // installed: one finds none, the other only Claude Code.
    const auto none = [](AgentBackend) { return false; };
    const auto claude = [](AgentBackend backend) { return backend == AgentBackend::claudeCode; };
    // The third argument says whether a reply was already under way. False gives "Nothing was
    // sent"; true, further down, gives the sentence about the reply that stopped.
    const std::optional<LimitCardModel::Card> card = LimitCardModel::card(f.providers, f.anthropic.id, false, f.now, none);
    ASSERT_TRUE(card.has_value());
    EXPECT_EQ(card->title, QStringLiteral("Anthropic’s monthly limit reached"));
    EXPECT_EQ(card->explanation, QStringLiteral("This key has used US$25.00 of its US$20.00 limit this month. Nothing was "
                                                "sent, and nothing in your books changed."));
    // 25 of 20 would be 1.25, but the share stops at 1, while the explanation still gives the real
    // amounts.
    EXPECT_DOUBLE_EQ(card->used, 1);
    ASSERT_TRUE(card->change.has_value());
    EXPECT_EQ(card->change->title, QStringLiteral("Use OpenAI instead"));
    // A switch to another key stays on the API and names a model to use. A switch to an agent
    // program, checked below, carries no model.
    EXPECT_EQ(card->change->backend, AgentBackend::api);
    EXPECT_TRUE(card->change->model.has_value());

    // The other key used up too: an agent program found on this computer, else no switch.
    f.spend(f.openai, 50);
    const std::optional<LimitCardModel::Card> app = LimitCardModel::card(f.providers, f.anthropic.id, true, f.now, claude);
    ASSERT_TRUE(app && app->change);
    EXPECT_EQ(app->change->backend, AgentBackend::claudeCode);
    EXPECT_EQ(app->change->model, std::nullopt);
    EXPECT_TRUE(app->explanation.endsWith(QStringLiteral("The reply stopped before its next step.")));
    // The card still appears when there is nothing to switch to; only its change is missing. An id
    // that belongs to no saved key gives no card at all.
    EXPECT_FALSE(LimitCardModel::card(f.providers, f.anthropic.id, false, f.now, none)->change.has_value());
    EXPECT_EQ(LimitCardModel::card(f.providers, Uuid::random(), false, f.now, none), std::nullopt);
}

TEST(ChatHistoryMenu, GroupsFiltersAndFooter) {
    // Noon today here, in seconds since 2001.
    const QDateTime noon(QDate::currentDate(), QTime(12, 0));
    // Qt counts from 1970, and 978,307,200 is the number of seconds from then to the start of
    // 2001. Noon is taken so that going back 86,400 seconds lands on yesterday whatever the hour
    // of the run, even where the clocks changed by an hour in between.
    const double now = static_cast<double>(noon.toSecsSinceEpoch() - 978'307'200);
    // Each question is followed by an answer, so a thread holds twice as many messages as its
    // questions argument says.
    const auto thread = [&](const char* title, double daysAgo, int questions) {
        ChatThread made;
        made.id = Uuid::random();
        made.title = title;
        made.updated = now - daysAgo * 86'400;
        for (int i = 0; i < questions; ++i) {
            made.messages.push_back(ChatMessage::make(ChatMessage::Role::user, "q"));
            made.messages.push_back(ChatMessage::make(ChatMessage::Role::assistant, "a"));
        }
        return made;
    };
    const std::vector<ChatThread> threads = {thread("Stripe payouts", 0, 2), thread("November close", 1, 1),
                                             thread("Stripe fees", 40, 3)};
    const HistoryMenu::Menu all = HistoryMenu::menu(threads, QString(), threads[1].id, now, 30);
    ASSERT_EQ(all.groups.size(), 3u);
    EXPECT_STREQ(all.groups[0].title, "Today");
    EXPECT_STREQ(all.groups[2].title, "Earlier");
    EXPECT_TRUE(all.groups[1].rows[0].isCurrent);
    // Only the user's questions are counted: this thread holds four messages, two questions and
    // two answers, and reads "2 messages".
    EXPECT_TRUE(all.groups[0].rows[0].subtitle.endsWith(QStringLiteral(" · 2 messages")));
    // The time is written as every list writes a moment's time of day.
    EXPECT_TRUE(all.groups[0].rows[0].subtitle.startsWith(MomentText::timeOfDay(threads[0].updated) + QStringLiteral(" · ")));
    EXPECT_TRUE(all.groups[1].rows[0].subtitle.startsWith(MomentText::timeOfDay(threads[1].updated) + QStringLiteral(" · ")));
    // The thread from 40 days ago is still listed although the last argument is 30. The menu only
    // puts that number into words and does not drop old chats itself.
    EXPECT_EQ(all.footer, QStringLiteral("Kept 30 days on this computer · change in Settings"));
    EXPECT_TRUE(all.empty.isEmpty());

    // The search looks in titles, in any letter case; groups left empty go.
    const HistoryMenu::Menu stripe = HistoryMenu::menu(threads, QStringLiteral("STRIPE"), Uuid::random(), now, 0);
    // The only thread from yesterday does not match, so its group goes, and "Earlier" moves from
    // the third place to the second.
    ASSERT_EQ(stripe.groups.size(), 2u);
    EXPECT_STREQ(stripe.groups[1].title, "Earlier");
    // A limit of 0 days means that chats are kept until cleared, not that none are kept.
    EXPECT_EQ(stripe.footer, QStringLiteral("Kept on this computer until you clear them"));

    // The empty text depends on the reason: a search that finds nothing says so, while having no
    // chats at all, as in the next check, explains what the list is for.
    EXPECT_EQ(HistoryMenu::menu(threads, QStringLiteral("payroll"), Uuid::random(), now, 30).empty,
              QStringLiteral("No chat matches."));
    EXPECT_EQ(HistoryMenu::menu({}, QString(), Uuid::random(), now, 30).empty,
              QStringLiteral("Chats you have here are kept for these books."));
}

} // namespace
} // namespace kelvo

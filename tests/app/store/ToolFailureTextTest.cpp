/*
 * Checks the words a person at the window gets when an agent's tool call fails, as opposed to the
 * English the agent reads. ToolFailureText::of is given a typed ToolRefusal, a ToolError or bare
 * English text, and the tests compare the sentence and the optional English detail it returns.
 * Typed refusals are worded from their case, subject and count, while bare text has to be
 * recognised or have its internal tool names swapped for titles. Those titles come from
 * ToolTitles, which the last test checks by itself. Where another language is needed, a
 * ScopedLanguage is in force while the text is made.
 */
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <tuple>

#include "app/l10n/L10n.h"
#include "app/store/ToolFailureText.h"
#include "app/store/ToolTitles.h"
#include "core/agent/AgentToolbox.h"
#include "core/books/WorkspaceError.h"
#include "core/mcp/ChatMode.h"
#include "core/worktools/ToolRefusal.h"
#include "support/ScopedLanguage.h"

namespace kelvo {
namespace {

using C = ToolRefusal::Case;

// Whether `text` holds a word with an underscore: a tool's internal name.
bool namesATool(const QString& text) {
    // Splitting at everything except ASCII letters, digits and underscores frees a name from its
    // punctuation: "(credit_document)." yields "credit_document". Arabic letters and curly quotes
    // count as separators too, so only Latin words are left to look at.
    for (const QString& word : text.split(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]+")), Qt::SkipEmptyParts))
        if (word.contains(u'_')) return true;
    return false;
}

TEST(ToolFailureTextTest, EachRefusalHasTheWindowsOwnSentence) {
    struct Row {
        C refusal;
        // What the sentence is about: an agent, a document number or a currency code. It is empty
        // where the refusal has nothing to name.
        const char* subject;
        const char* sentence;
    };
    // notIssued stands here twice because its sentence depends on the subject: with "INV-7" the
    // number is named, with an empty subject the sentence speaks of "the draft". brandInUse has a
    // test of its own below, since its wording also needs a count.
    const std::vector<Row> rows{
        {C::agentOff, "Codex", "Codex is turned off for these books. You can turn it on in Settings → AI agents."},
        {C::areaNotAllowed, "Codex",
         "Codex isn’t allowed to change this part of the books. You can allow it in Settings → AI agents."},
        {C::noLongerWaiting, "", "That change is no longer waiting."},
        {C::unreadableRequest, "",
         "The stored request of this change can’t be read, so it wasn’t carried out. Decline it and ask for it again."},
        {C::notIssued, "INV-7", "INV-7 isn’t issued. Delete the draft instead."},
        {C::notIssued, "", "The draft isn’t issued. Delete it instead."},
        {C::quoteNotVoided, "Q-0001", "Q-0001 is a quote, which never counts in the books, so there is nothing to void."},
        {C::hasPayments, "INV-7", "INV-7 has payments. Credit it instead, or remove its payments first."},
        {C::hasCredits, "INV-7", "INV-7 has credit notes. Void them first."},
        {C::entryPosted, "JE-1051",
         "JE-1051 is posted. Move it to another account or void it and record a new one; you can also edit it in "
         "Transactions."},
        {C::documentIssued, "INV-7", "INV-7 is issued, so it can’t be changed. Void it and draft a new one."},
        {C::noRate, "GBP", "There’s no GBP exchange rate. Add one in Settings → Currencies."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.sentence);
        // The English the agent reads is not what the window shows.
        const ToolFailureText text = ToolFailureText::of(ToolRefusal(row.refusal, row.subject, "for the agent (no_tool)"));
        // The expected texts hold curly apostrophes and arrows, so they are decoded as UTF-8
        // before comparing.
        EXPECT_EQ(text.sentence, QString::fromUtf8(row.sentence));
        // A refusal with a known case is fully worded by its sentence, so no English is kept
        // beside it.
        EXPECT_EQ(text.detail, std::nullopt);
    }
}

// A brand in use is refused in the window's own words, its count agreeing with what it counts
// in each language.
TEST(ToolFailureTextTest, ABrandInUseIsCountedInTheInterfaceLanguage) {
    struct Row {
        AppLanguage language;
        std::int64_t count;
        const char* sentence;
    };
    // The count changes more than the noun: 1 gives "1 invoice" and "how it prints", 3 gives "3
    // invoices" and "how they print". The German singular has no digit at all, so a number put
    // into one fixed pattern would fail here.
    const std::vector<Row> rows{
        {AppLanguage::en, 1,
         "Gym has 1 invoice, quote or repeating invoice. Deleting it would change how it prints, so only you can "
         "delete it, in Settings → Brands."},
        {AppLanguage::en, 3,
         "Gym has 3 invoices, quotes or repeating invoices. Deleting it would change how they print, so only you can "
         "delete it, in Settings → Brands."},
        {AppLanguage::de, 1,
         "Gym wird in einer Rechnung, einem Angebot oder einer wiederkehrenden Rechnung verwendet. Das Löschen würde "
         "ändern, wie dieses Dokument gedruckt wird, deshalb können nur Sie selbst die Marke löschen, unter "
         "Einstellungen → Marken."},
        {AppLanguage::fr, 2,
         "Gym figure sur 2 factures, devis ou factures récurrentes. La supprimer changerait leur impression, elle ne "
         "peut donc être supprimée que par vous, dans Réglages → Marques."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.sentence);
        // Must stand before the call to of(), because the sentence comes back as finished text in
        // the language of that moment.
        const test::ScopedLanguage inLanguage(row.language, test::ScopedLanguage::textsOnly);
        const ToolFailureText text =
            ToolFailureText::of(ToolRefusal(C::brandInUse, "Gym", "for the agent (no_tool)", row.count));
        EXPECT_EQ(text.sentence, QString::fromUtf8(row.sentence));
        EXPECT_EQ(text.detail, std::nullopt);
    }
}

TEST(ToolFailureTextTest, TextsKnownOnlyAsEnglishAndOtherErrors) {
    struct Row {
        const char* name;
        // A std::string, not a literal pointer, because several rows join a prefix to a message
        // made at run time.
        std::string english;
        const char* sentence;
    };
    // In the first four rows the text behind "Error: " or "Tool failed: " is a refusal the window
    // knows, so the prefix goes and the window's sentence takes its place. The last two rows match
    // no such refusal: their wording stays and only known tool names change. search_entries
    // becomes “Search entries”, while some_word has no title and is left alone despite its
    // underscore.
    const std::vector<Row> rows{
        {"gate refusal passed on", "Error: " + ToolRefusal::gate("Codex", false).message(),
         "Codex isn’t allowed to change this part of the books. You can allow it in Settings → AI agents."},
        {"ask only", "Tool failed: " + std::string(askOnlyRefusal),
         "The chat is in Ask only mode, so it can read the books but not change them. Switch the mode to let it make "
         "this change."},
        {"books that can only be read here", "Error: " + std::string(WorkspaceError::readOnly("/srv/Shop.kelvo").what()),
         "The books file “/srv/Shop.kelvo” can only be read here: Kelvo may not write in its folder (a read-only "
         "disk or share, or a folder without write permission), so changes to these books can’t be saved. To change "
         "them, copy the file to a folder you can write to and open the copy."},
        {"books whose file is marked read-only",
         "Error: " + std::string(WorkspaceError::readOnly("/srv/Shop.kelvo", WorkspaceError::ReadOnlyCause::file).what()),
         "The books file “/srv/Shop.kelvo” can only be read here: the file is marked read-only, so changes to these "
         "books can’t be saved. To change them, allow writing to the file, or copy it to a folder you can write to and "
         "open the copy."},
        {"tool names become titles", "INV-7 has payments. Credit it instead (credit_document), or remove the payments first "
                                     "(remove_payment).",
         "INV-7 has payments. Credit it instead (“Credit an invoice or bill”), or remove the payments first (“Remove a "
         "payment”)."},
        {"other words stay", "No entry JE-9 — use search_entries, not some_word.",
         "No entry JE-9 — use “Search entries”, not some_word."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ToolFailureText text = ToolFailureText::of(row.english);
        EXPECT_EQ(text.sentence, QString::fromUtf8(row.sentence));
        EXPECT_EQ(text.detail, std::nullopt) << "an English interface shows the sentence alone";
    }
    // A ToolError passed as an object gets the same replacement as a plain string.
    EXPECT_EQ(ToolFailureText::of(ToolError("use search_entries")).sentence, QStringLiteral("use “Search entries”"));
}

TEST(ToolFailureTextTest, AnotherLanguageGetsItsOwnSentenceAndTheEnglishAsSecondary) {
    // The lambda keeps Arabic in force only while the three texts are made. The checks below,
    // calls to joined() included, run after that scope has ended.
    const auto [general, refusal, gate] = [] {
        const test::ScopedLanguage inArabic(AppLanguage::ar, test::ScopedLanguage::textsOnly);
        // Three ways in: an error known only by its English, a refusal with its case, and a
        // refusal reduced to its message.
        return std::tuple<ToolFailureText, ToolFailureText, ToolFailureText>{
            ToolFailureText::of(ToolError("INV-7 has payments. Credit it instead (credit_document).")),
            ToolFailureText::of(ToolRefusal(C::hasPayments, "INV-7", "(credit_document)")),
            ToolFailureText::of(ToolRefusal::gate("Codex", true).message())};
    }();

    // The sentence here only introduces the English that follows, and it must not be the
    // untranslated introduction.
    EXPECT_NE(general.sentence, QStringLiteral("The tool’s reason, in English:"));
    // The detail stays English, yet its tool name has already become a title.
    EXPECT_EQ(general.detail, QStringLiteral("INV-7 has payments. Credit it instead (“Credit an invoice or bill”)."));
    // Advice comes before a sentence that introduces the English, after any other.
    const QString mark(QChar(0x200E));
    // With a detail, the parts are the advice, the introduction, a line break and the English. The
    // left-to-right mark U+200E on both sides keeps the English and its punctuation in order
    // within right-to-left text.
    EXPECT_EQ(general.joined(QStringLiteral("Decline it.")),
              QStringLiteral("Decline it. ") + general.sentence + u'\n' + mark + *general.detail + mark);
    // Without a detail the advice simply follows the sentence.
    EXPECT_EQ(refusal.joined(QStringLiteral("Decline it.")), refusal.sentence + QStringLiteral(" Decline it."));
    for (const ToolFailureText& text : {general, refusal, gate}) {
        SCOPED_TRACE(text.joined().toStdString());
        EXPECT_FALSE(namesATool(text.joined()));
    }
    EXPECT_TRUE(refusal.sentence.contains(QStringLiteral("INV-7")));
    EXPECT_EQ(refusal.detail, std::nullopt);
    // The agent's name has to be recovered from the message, as no subject was passed along with
    // it.
    EXPECT_TRUE(gate.sentence.contains(QStringLiteral("Codex")));
    EXPECT_FALSE(gate.sentence.contains(QStringLiteral("turned off")));

    // The chat's agent told the books can only be read here: the window's sentence alone.
    const test::ScopedLanguage inGerman(AppLanguage::de, test::ScopedLanguage::textsOnly);
    // The message comes without an "Error: " prefix this time, so recognising it must not depend
    // on one.
    const ToolFailureText onlyRead = ToolFailureText::of(WorkspaceError::readOnly("/srv/Shop.kelvo").what());
    EXPECT_TRUE(onlyRead.sentence.startsWith(QStringLiteral("Die Buchhaltungsdatei „"))) << onlyRead.sentence.toStdString();
    EXPECT_TRUE(onlyRead.sentence.contains(QStringLiteral("/srv/Shop.kelvo"))) << onlyRead.sentence.toStdString();
    EXPECT_EQ(onlyRead.detail, std::nullopt);
}

TEST(ToolTitlesTest, EveryToolHasATitle) {
    // These two names are added by hand, so they are checked whatever specs() lists.
    std::vector<std::string> names{"list_workspaces", "create_workspace"};
    for (const ToolSpec& spec : AgentToolbox::specs()) names.push_back(spec.name);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const char* key = ToolTitles::key(name);
        ASSERT_NE(key, nullptr);
        EXPECT_FALSE(QString::fromUtf8(key).contains(u'_'));
        // In English the key is itself the title, which is why the key may not hold an underscore.
        EXPECT_EQ(ToolTitles::title(name), QString::fromUtf8(key));
    }
    // An unknown name has no key, but title() still gives readable words: underscores become
    // spaces and the first letter a capital. The name used here must stay one that no tool has.
    EXPECT_EQ(ToolTitles::key("sync_bank_feeds"), nullptr);
    EXPECT_EQ(ToolTitles::title("sync_bank_feeds"), QStringLiteral("Sync bank feeds"));
}

} // namespace
} // namespace kelvo

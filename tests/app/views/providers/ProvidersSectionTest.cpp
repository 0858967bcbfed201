/*
 * Feeds hand-built providers, usage logs, agent limits and change histories to the functions that
 * work out the providers section, and compares the plain values they return, with no widget
 * involved. rows() gives the list of providers, while usage() gives the month's tiles and table;
 * both take the current time as an argument, so the results do not depend on the clock. Records
 * count towards a provider through its id written as text. Tests of Arabic or German text hold a
 * ScopedLanguage while the values are computed, since the wording is settled at that moment and
 * not when it is compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/views/providers/model/ProviderSheet.h"
#include "app/views/providers/model/ProvidersSection.h"
#include "core/money/Format.h"
#include "core/provider/AIUsage.h"
#include "support/ScopedLanguage.h"

namespace kelvo {
namespace {

// A day in March 2026, in seconds since 2001-01-01 UTC.
constexpr double march = 796'000'000;

// Handed to usage() as its month namer. It ignores the time and the language, so no expectation
// depends on how a date is written.
QString month(double) { return QStringLiteral("March"); }

// Each call draws a new random id, so a test that ties a record or a row to the provider has to
// keep the returned object and not call this twice.
AIProvider openai() {
    return AIProvider(Uuid::random(), AIProviderKind::openai, std::nullopt, std::nullopt, {}, std::nullopt, "abcd");
}

TEST(ProvidersSectionTest, OnlyAProviderWhoseCheckDidNotFailIsShownConnected) {
    AIProvider failing = openai();
    failing.checkFailed = true;
    const AIProvider fine = openai();
    // The predicate answers for agent backends, not for the providers passed in; returning true
    // for each of them must not affect the two rows looked up below.
    const std::vector<ProvidersSection::Row> shown =
        ProvidersSection::rows({failing, fine}, AIUsageLog{}, march, [](AgentBackend) { return true; });
    // Finds a row by the name built from the provider's id, so the test relies on neither the
    // order of the rows nor their number. The iterator points into `shown`, which has to outlive
    // it.
    const auto rowOf = [&](const AIProvider& provider) {
        return std::find_if(shown.begin(), shown.end(), [&](const ProvidersSection::Row& row) {
            return row.name == "provider-" + provider.id.toString();
        });
    };
    // Both lookups are asserted before they are dereferenced, because reading through end() would
    // be undefined.
    ASSERT_NE(rowOf(failing), shown.end());
    ASSERT_NE(rowOf(fine), shown.end());
    EXPECT_TRUE(rowOf(failing)->checkFailed);
    EXPECT_FALSE(rowOf(fine)->checkFailed);
}

TEST(ProvidersSectionTest, AnEmptyMonthSaysSoUnderTheTableHeader) {
    const ProvidersSection::Usage none = ProvidersSection::usage({}, AIUsageLog{}, {}, {}, march, month);
    EXPECT_TRUE(none.rows.empty());
    EXPECT_FALSE(none.emptyNote.isEmpty());

    // The same empty log, but one provider: it gets a row although it was not used, and the note
    // goes away. The note therefore follows the lack of rows, not the lack of spending.
    const ProvidersSection::Usage one = ProvidersSection::usage({openai()}, AIUsageLog{}, {}, {}, march, month);
    EXPECT_EQ(one.rows.size(), 1U);
    EXPECT_TRUE(one.emptyNote.isEmpty());
}

TEST(ProvidersSectionTest, CountsAndMoneyTakeTheNumberStylesDigits) {
    const AIProvider provider = openai();
    AIUsageLog log;
    AIUsageRecord record;
    record.date = march;
    // This text is the link between a record and its provider; the date above equals the time
    // given to usage(), which puts the record in the month being summed.
    record.source = provider.id.toString();
    record.model = "gpt-test";
    record.cost = 12.5;
    record.messages = 12;
    log.add(record);

    // The lambda limits the Arabic setting to this one computation: the scoped object is destroyed
    // on return, before any check below can end the test early.
    const ProvidersSection::Usage arabic = [&] {
        const test::ScopedLanguage inArabic(AppLanguage::ar);
        return ProvidersSection::usage({provider}, log, {}, {}, march, month);
    }();

    ASSERT_EQ(arabic.tiles.size(), 4U);
    EXPECT_EQ(arabic.tiles[1].value, QStringLiteral("12"));
    // The cost of 12.5 is written with two decimals. Looking for the digits alone leaves the
    // currency sign and its place open.
    EXPECT_TRUE(arabic.tiles[0].value.contains(QStringLiteral("12.50"))) << arabic.tiles[0].value.toStdString();
    EXPECT_EQ(ProvidersSection::usage({provider}, log, {}, {}, march, month).tiles[1].value, QStringLiteral("12"));
}

// A provider's usage bar turns to warning from 0.8 of its monthly limit, in its row and in the
// usage table, as every spending bar does.
TEST(ProvidersSectionTest, TheUsageBarWarnsFromEightyPercentOfTheLimit) {
    // Against the limit of 10 set below, the costs give 0.5, 0.8 and 1.25 of it. The middle case
    // pins the threshold as inclusive, and the last shows that going over the limit keeps the
    // warning colour.
    for (const auto& [cost, role] : {std::pair{5.0, ColorRole::chartLine}, std::pair{8.0, ColorRole::warning},
                                     std::pair{12.5, ColorRole::warning}}) {
        SCOPED_TRACE(cost);
        AIProvider provider = openai();
        provider.monthlyLimit = 10;
        AIUsageLog log;
        AIUsageRecord record;
        record.date = march;
        record.source = provider.id.toString();
        record.model = "gpt-test";
        record.cost = cost;
        record.messages = 3;
        log.add(record);
        const std::vector<ProvidersSection::Row> rows =
            ProvidersSection::rows({provider}, log, march, [](AgentBackend) { return false; });
        // The provider has a limit and spending, so its row carries a `used` share; the search
        // picks the row by that.
        const auto row = std::find_if(rows.begin(), rows.end(), [](const auto& each) { return each.used.has_value(); });
        ASSERT_NE(row, rows.end());
        EXPECT_EQ(row->bar, role);
        // The same provider and log go through the table's path as well, so the two bars cannot
        // drift apart unnoticed.
        const ProvidersSection::Usage usage = ProvidersSection::usage({provider}, log, {}, {}, march, month);
        ASSERT_EQ(usage.rows.size(), 1U);
        EXPECT_EQ(usage.rows[0].bar, role);
    }
}

// The month column's words and figures apart: the view sets each figure in the number font.
TEST(ProvidersSectionTest, TheMonthColumnMarksItsFiguresAmongItsWords) {
    // None of the three providers has a name of its own, so the titles expected below come from
    // their kinds, such as "Ollama" for the local one.
    const AIProvider local(Uuid::random(), AIProviderKind::local, std::nullopt, std::nullopt, {}, std::nullopt, "");
    const AIProvider limited(Uuid::random(), AIProviderKind::openai, std::nullopt, std::nullopt, {}, 50.0, "abcd");
    const AIProvider open(Uuid::random(), AIProviderKind::anthropic, std::nullopt, std::nullopt, {}, std::nullopt, "efgh");
    AIUsageLog log;
    // The pairs hold pointers, so the ids written to the log are those of the very objects passed
    // to usage(). The local provider gets no record and still has a row, reading "Free".
    for (const auto& [provider, cost] : {std::pair{&limited, 12.5}, std::pair{&open, 2.0}}) {
        AIUsageRecord record;
        record.date = march;
        record.source = provider->id.toString();
        record.model = "m";
        record.cost = cost;
        record.messages = 1;
        log.add(record);
    }
    // The fourth row comes from this entry alone, with no provider behind it: the fraction 0.42 is
    // shown as "42%".
    const AgentLimits limits{{"claudeCode", {AgentLimit{"seven_day", "Weekly", 0.42, std::nullopt}}}};
    const ProvidersSection::Usage usage =
        ProvidersSection::usage({local, limited, open}, log, {}, limits, march, month);
    const struct {
        const char* title;
        const char* text;
        std::vector<QString> figures;
    } cases[] = {
        {"Ollama", "Free", {}},
        {"OpenAI", "US$12.50 of US$50.00", {"US$12.50", "US$50.00"}},
        {"Anthropic", "US$2.00", {"US$2.00"}},
        {"Claude Code", "42% of weekly limit", {"42%"}},
    };
    for (const auto& c : cases) {
        const auto row = std::find_if(usage.rows.begin(), usage.rows.end(),
                                      [&c](const auto& shown) { return shown.title == QString::fromUtf8(c.title); });
        ASSERT_NE(row, usage.rows.end()) << c.title;
        EXPECT_EQ(row->amount.text, QString::fromUtf8(c.text)) << c.title;
        std::vector<QString> figures;
        // Each span is a start and a length within the text. In "US$12.50 of US$50.00" the figures
        // are (0, 8) and (12, 8), leaving " of " outside both.
        for (const auto& [start, length] : row->amount.figures) figures.push_back(row->amount.text.mid(start, length));
        EXPECT_EQ(figures, c.figures) << c.title;
    }
    // A figure the text does not hold after the one before stays unmarked.
    EXPECT_TRUE(ProvidersSection::figured(QStringLiteral("1 of 2"), {QStringLiteral("2"), QStringLiteral("1")}).figures ==
                (std::vector<std::pair<qsizetype, qsizetype>>{{5, 1}}));
}

// In Arabic a key row's line starts right to left and its masked key reads dots first, as
// one piece, whatever the words around it.
TEST(ProvidersSectionTest, AKeyRowsLineKeepsItsPiecesInOrderInArabic) {
    AIModel model{"m",          "Claude Opus", std::nullopt, std::nullopt, std::nullopt,
                  std::nullopt, false,         std::nullopt, std::nullopt, std::nullopt};
    const AIProvider provider(Uuid::random(), AIProviderKind::anthropic, std::nullopt, std::nullopt, {model},
                              std::nullopt, "KIRA");
    // Recomputes the rows on each call, so the line is worded in the language in force at that
    // moment. With no matching row it returns an empty string, which fails the comparisons below.
    const auto detailOf = [&provider] {
        for (const ProvidersSection::Row& row :
             ProvidersSection::rows({provider}, AIUsageLog{}, march, [](AgentBackend) { return true; }))
            if (row.name == "provider-" + provider.id.toString()) return row.detail;
        return QString();
    };
    // The English line holds plain spaces and no direction marks, and it shows the model's name,
    // not its id "m".
    EXPECT_EQ(detailOf(), QStringLiteral("Key ••••KIRA · Claude Opus"));
    const QString arabic = [&] {
        const test::ScopedLanguage inArabic(AppLanguage::ar);
        return detailOf();
    }();
    // U+2066 opens a left-to-right isolate and U+2069 closes it. Without them the dots, which have
    // no direction of their own, could be displayed on the other side of the letters.
    EXPECT_TRUE(arabic.contains(QStringLiteral("\u2066••••KIRA\u2069"))) << arabic.toStdString();
    // The model's name sits in a U+2068 isolate, which takes its direction from its first strong
    // letter, so a Latin name stays in one piece. The separator is a middle dot between two en
    // spaces.
    EXPECT_TRUE(arabic.endsWith(QStringLiteral("\u2002·\u2002\u2068Claude Opus\u2069"))) << arabic.toStdString();
}

// A key row with an address keeps its parts, so a short line can shorten the address alone and
// still show the key and the models whole, in each direction.
TEST(ProvidersSectionTest, AKeyRowsAddressCanBeShortenedAlone) {
    AIModel model{"m",          "Kirana Large", std::nullopt, std::nullopt, std::nullopt,
                  std::nullopt, false,          std::nullopt, std::nullopt, std::nullopt};
    const AIProvider provider(Uuid::random(), AIProviderKind::custom, "Kirana", "https://llm.kirana.example/v1", {model},
                              std::nullopt, "KIRA");
    for (const char* language : {"ar", "en", "de"}) {
        const AppLanguage use = std::string_view(language) == "ar"   ? AppLanguage::ar
                                : std::string_view(language) == "de" ? AppLanguage::de
                                                                     : AppLanguage::en;
        const test::ScopedLanguage inLanguage(use, language);
        // A copy, because the vector returned by rows() lives only as long as the loop.
        std::optional<ProvidersSection::Row> found;
        for (const ProvidersSection::Row& row :
             ProvidersSection::rows({provider}, AIUsageLog{}, march, [](AgentBackend) { return true; }))
            if (row.name == "provider-" + provider.id.toString()) found = row;
        ASSERT_TRUE(found && found->keyDetail) << language;
        const ProvidersSection::Row::KeyDetail& detail = *found->keyDetail;
        EXPECT_EQ(detail.host, QStringLiteral("llm.kirana.example")) << language;
        // Putting the full host back must rebuild the row's own line exactly, so the parts and the
        // whole cannot disagree.
        EXPECT_EQ(detail.shown(detail.host), found->detail) << language;
        const QString shortened = detail.shown(QStringLiteral("llm…example"));
        EXPECT_TRUE(shortened.contains(QStringLiteral("llm…example"))) << language;
        // The search is case-sensitive, so neither "KIRA" nor "Kirana Large" can match it; a hit
        // would mean the full host was still in the line.
        EXPECT_FALSE(shortened.contains(QStringLiteral("kirana.example"))) << language;
        EXPECT_TRUE(shortened.contains(QStringLiteral("••••KIRA"))) << language;
        EXPECT_TRUE(shortened.contains(QStringLiteral("Kirana Large"))) << language;
    }
}

TEST(ProvidersSectionTest, TheSheetsSavedKeyReadsDotsFirstInArabic) {
    // Kept as a lambda so that tr() runs again under each language. The key hint is passed twice:
    // once to fill the sentence, and once to tell withMaskedKey which piece to keep together.
    const auto saved = [] {
        return ProviderSheet::withMaskedKey(tr("Saved · ••••%@ (paste to replace)", "KIRA"), "KIRA");
    };
    EXPECT_EQ(saved(), QStringLiteral("Saved · ••••KIRA (paste to replace)"));
    const QString arabic = [&] {
        const test::ScopedLanguage inArabic(AppLanguage::ar);
        return saved();
    }();
    EXPECT_TRUE(arabic.contains(QStringLiteral("\u2066••••KIRA\u2069"))) << arabic.toStdString();
}


// An agent's change undone and redone since counts in effect, however the books saved its
// links: the tile reads the history as the activity log does.
TEST(ProvidersSectionTest, AnAgentsChangeRedoneSinceIsNotCountedUndone) {
    RecordList<ChangeSet> history;
    ChangeSet change = ChangeSet::make(Uuid::random(), march, ChangeAuthor::agent("Codex", "mcp"), {}, {});
    // The last argument names the change set being undone. The redo is itself an undo of this one,
    // which makes the chain change, undo, redo.
    const ChangeSet undo = ChangeSet::make(Uuid::random(), march + 60, ChangeAuthor::user(), {}, {}, {}, {}, change.id);
    const ChangeSet redo = ChangeSet::make(Uuid::random(), march + 120, ChangeAuthor::user(), {}, {}, {}, {}, undo.id);
    change.undoneBy = undo.id; // the link an older save left after the redo
    history.append(change);
    history.append(undo);
    history.append(redo);

    const ProvidersSection::Usage redone = ProvidersSection::usage({}, AIUsageLog{}, history, {}, march, month);
    ASSERT_EQ(redone.tiles.size(), 4U);
    // Three change sets are in the history but the count is 1: the undo and the redo are the
    // user's, and the tile counts the agent's.
    EXPECT_EQ(redone.tiles[2].value, QStringLiteral("1"));
    EXPECT_EQ(redone.tiles[2].note, QStringLiteral("0 undone"));

    // Index 2 is the redo. With it gone nothing cancels the undo, so the same change now counts as
    // undone.
    history.erase(2);
    EXPECT_EQ(ProvidersSection::usage({}, AIUsageLog{}, history, {}, march, month).tiles[2].note,
              QStringLiteral("1 undone"));
}

} // namespace
} // namespace kelvo

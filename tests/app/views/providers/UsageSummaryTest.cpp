/*
 * Checks the month's usage summary on two points: when the note for an empty table appears, and
 * how counts and money are written under Arabic and English. Providers and records are built in
 * memory and passed to usage() with a fixed time.
 */
#include <gtest/gtest.h>

#include "app/l10n/L10n.h"
#include "app/views/providers/model/ProvidersSection.h"
#include "core/money/Format.h"
#include "core/provider/AIUsage.h"

namespace kelvo {
namespace {

// A day in March 2026, in seconds since 2001-01-01 UTC.
constexpr double march = 796'000'000;

QString month(double) { return QStringLiteral("March"); }

AIProvider openai() {
    return AIProvider(Uuid::random(), AIProviderKind::openai, std::nullopt, std::nullopt, {}, std::nullopt, "abcd");
}

TEST(UsageSummaryTest, AnEmptyMonthSaysSoUnderTheTableHeader) {
    const ProvidersSection::Usage none = ProvidersSection::usage({}, AIUsageLog{}, {}, {}, march, month);
    EXPECT_TRUE(none.rows.empty());
    EXPECT_FALSE(none.emptyNote.isEmpty());

    // An unused provider still gets a row, so the note depends on the rows and not on the log.
    const ProvidersSection::Usage one = ProvidersSection::usage({openai()}, AIUsageLog{}, {}, {}, march, month);
    EXPECT_EQ(one.rows.size(), 1U);
    EXPECT_TRUE(one.emptyNote.isEmpty());
}

TEST(UsageSummaryTest, CountsTakeTheInterfaceDigitsAndMoneyKeepsLatinDigits) {
    const AIProvider provider = openai();
    AIUsageLog log;
    AIUsageRecord record;
    record.date = march;
    record.source = provider.id.toString();
    record.model = "gpt-test";
    record.cost = 12.5;
    record.messages = 12;
    log.add(record);

    L10n::use(AppLanguage::ar);
    Format::setLanguage("ar");
    const ProvidersSection::Usage arabic = ProvidersSection::usage({provider}, log, {}, {}, march, month);
    // Both settings are shared by the whole process, and nothing here resets them by itself. They
    // go back to English before the first check, because a failing ASSERT returns at once and
    // would leave Arabic on for later tests.
    L10n::use(AppLanguage::en);
    Format::setLanguage("en");

    ASSERT_EQ(arabic.tiles.size(), 4U);
    EXPECT_EQ(arabic.tiles[1].value, QStringLiteral("١٢"));
    EXPECT_TRUE(arabic.tiles[0].value.contains(QStringLiteral("12.50"))) << arabic.tiles[0].value.toStdString();
    EXPECT_EQ(ProvidersSection::usage({provider}, log, {}, {}, march, month).tiles[1].value, QStringLiteral("12"));
}

} // namespace
} // namespace kelvo

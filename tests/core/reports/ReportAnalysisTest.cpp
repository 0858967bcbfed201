/*
 * Checks the text work around a drafted analysis: building the prompt, reading the reply into a
 * note, and finding amounts in a text that the report doesn't hold. The reply may carry chatter,
 * code fences and values of the wrong type, so the parsing tests fix what is kept, dropped or
 * refused. The number tests cover the separators, suffixes and digits in which amounts may be
 * written.
 */
#include <gtest/gtest.h>

#include "core/platform/Clock.h"
#include "core/reports/ReportAnalysis.h"
#include "support/ReportBooksSupport.h"

namespace kelvo {
namespace {

using test::dec;

TEST(ReportAnalysisTest, FigureCheckFlagsOnlyUnknownAmounts) {
    const std::unordered_set<Decimal> figures{dec("1234.56"), dec("98000")};
    // 1,234.56 matches exactly, 98k reads as 98000, and 1,240 passes as a rounding of 1234.56.
    // Percentages, the plain year 2024 and the 42 are not flagged, but 2,024 with a separator is
    // read as an amount.
    const std::string text = "Revenue rose to 1,234.56, about 98k, near 1,240; 2,000 more; up 120% and 130 % since "
                             "2024; 42 days; 2,024 units";
    EXPECT_EQ(ReportAnalysis::unknownFigures(text, figures), (std::vector<std::string>{"2,000", "2,024"}));
    // Brackets and the minus sign are not part of the reported text, a repeated amount is listed
    // again, and the Arabic percent sign counts as a percent sign.
    EXPECT_EQ(ReportAnalysis::unknownFigures("(2,500) and -2,500 again, 300٪", figures),
              (std::vector<std::string>{"2,500", "2,500"}));
    EXPECT_TRUE(ReportAnalysis::unknownFigures("", figures).empty());
}

TEST(ReportAnalysisTest, NumbersAreReadWhateverTheirGrouping) {
    // A lone separator followed by three digits groups thousands, so "1.234" is 1234, while "1,5"
    // is 1.5. The count of decimals is that of the expanded value: "2.5k" is 2500 with none.
    const struct {
        const char* text;
        const char* value;
        int decimals;
    } cases[] = {{"1,234.56", "1234.56", 2}, {"1.234,5", "1234.5", 1},    {"12 345", "12345", 0},
                 {"1,5", "1.5", 1},          {"1.234", "1234", 0},        {"2.5k", "2500", 0},
                 {"3M", "3000000", 0},       {"1’234’567", "1234567", 0}, {"١٢٣", "123", 0}};
    for (const auto& c : cases) {
        const auto read = ReportAnalysis::number(c.text);
        // Stops here on a failed read, because the lines below dereference the result.
        ASSERT_TRUE(read) << c.text;
        EXPECT_EQ(read->first, dec(c.value)) << c.text;
        EXPECT_EQ(read->second, c.decimals) << c.text;
    }
    EXPECT_FALSE(ReportAnalysis::number("k"));
}

TEST(ReportAnalysisTest, ReplyIsReadFromItsOuterBraces) {
    const FixedClock clock(800000000);
    // Text outside the outer braces is ignored and strings are trimmed. Of the seven changes, the
    // text and the three numbers stay, while true, null and the blank string are dropped. A watch
    // value that isn't a list gives an empty one.
    const auto note = ReportAnalysis::parse(
        "Here you go:\n```json\n{\"summary\": \"  Sales rose. \\n\", \"changes\": [\" More orders \", 12, 1.5, true, "
        "null, \"\", 123456789012345678901234], \"next_steps\": [\"Call the bank\"], \"watch\": \"not a list\"}\n```",
        ReportKind::cashFlow, "cashFlow|key", "Assistant");
    ASSERT_TRUE(note);
    EXPECT_EQ(note->summary, "Sales rose.");
    ASSERT_EQ(note->changes.size(), 4U);
    EXPECT_EQ(std::vector<std::string>(note->changes.begin(), note->changes.begin() + 3),
              (std::vector<std::string>{"More orders", "12", "1.5"}));
    // A whole number beyond 64 bits is written out in plain digits (as near as a double holds it).
    EXPECT_TRUE(note->changes[3].starts_with("1234567890123456")) << note->changes[3];
    // The number sent has 24 digits, so this length rules out an exponent or a decimal part.
    EXPECT_EQ(note->changes[3].size(), 24U);
    EXPECT_TRUE(note->watch.empty());
    EXPECT_EQ(note->nextSteps, std::vector<std::string>{"Call the bank"});
    EXPECT_EQ(note->kind, ReportKind::cashFlow);
    EXPECT_EQ(note->key, "cashFlow|key");
    EXPECT_EQ(note->drafter, "Assistant");
    EXPECT_EQ(note->created, 800000000);
    EXPECT_FALSE(note->edited);
    EXPECT_TRUE(note->includeInExport);
}

TEST(ReportAnalysisTest, RepliesWithoutAUsableSummaryGiveNoNote) {
    // In the third reply the outer braces run from "{word}" to the end, which is not valid JSON,
    // even though a good object follows. The last three are valid JSON, but the summary is blank,
    // not text, or absent.
    for (const char* reply : {"no json here", "} backwards {", "The {word} then {\"summary\": \"x\"}",
                              "{\"summary\": \"   \"}", "{\"summary\": 5}", "{\"changes\": []}"}) {
        EXPECT_FALSE(ReportAnalysis::parse(reply, ReportKind::profitAndLoss, "k", "d")) << reply;
    }
}

TEST(ReportAnalysisTest, PromptIsAssembledPieceByPiece) {
    const std::string withoutNotes =
        ReportAnalysis::prompt("Acme", "Profit and Loss", "March 2024", CurrencyCode::usd(), "TABLE", {}, "English");
    // The empty list of notes leaves its own blank line before the table, hence three line breaks
    // here.
    EXPECT_NE(withoutNotes.find("Business: Acme\nReport: Profit and Loss, March 2024. Amounts in USD.\n\n\nTABLE\n\n"
                                "Rules:\n- Use only figures"),
              std::string::npos);
    // The reply format must name the same keys that parsing reads, among them "next_steps".
    EXPECT_TRUE(withoutNotes.ends_with(
        "- Write in English.\n\nReply with only this JSON, no other text:\n{\"summary\": \"one or two sentences\", "
        "\"changes\": [\"up to 3 short points\"], \"watch\": [\"up to 3 short points\"], \"next_steps\": [\"up to 2 "
        "short points\"]}"));
    const std::string withNotes = ReportAnalysis::prompt("Acme", "Balance Sheet", "as of 31 March 2024",
                                                         CurrencyCode::eur(), "T", {"One", "Two"}, "German");
    EXPECT_NE(withNotes.find("Amounts in EUR.\nNote: One\nNote: Two\n\nT\n\nRules:"), std::string::npos);
    EXPECT_NE(withNotes.find("Don't estimate"), std::string::npos);
}

} // namespace
} // namespace kelvo

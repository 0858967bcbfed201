// The inline rules of reply text, the links that may open, the amount columns of reply tables,
// the direction a reply's tables run in and the writing caret.
#include <QUrl>

#include <gtest/gtest.h>

#include "app/views/chat/model/ReplyTextModel.h"

namespace kelvo {
namespace {

using TextRun = ReplyTextModel::Run;

// The positions after the text in a run are, in order: strong, emphasis, struck through, code and
// the link's address. The cases below that need the later ones spell out the earlier flags as
// false.
TextRun plain(const char* text) { return TextRun{QString::fromUtf8(text)}; }
TextRun strong(const char* text) { return TextRun{QString::fromUtf8(text), true}; }
TextRun emphasis(const char* text) { return TextRun{QString::fromUtf8(text), false, true}; }

TEST(ReplyTextModel, InlineRunsFollowTheReplyRulesOnly) {
    struct Case {
        const char* text;
        std::vector<TextRun> runs;
    };
    // Both spellings of bold and of emphasis are covered. A backslash before a star is dropped and
    // the star stays as text, and an empty reply gives no runs at all rather than one empty run.
    const Case cases[] = {
        {"**revenue $57,814.67** up", {strong("revenue $57,814.67"), plain(" up")}},
        {"__bold__ and *it* and _it_", {strong("bold"), plain(" and "), emphasis("it"), plain(" and "), emphasis("it")}},
        {"~~gone~~", {TextRun{"gone", false, false, true}}},
        {"run `get_overview` now", {plain("run "), TextRun{"get_overview", false, false, false, true}, plain(" now")}},
        {"see [the docs](https://example.com/a)", {plain("see "), TextRun{"the docs", false, false, false, false, "https://example.com/a"}}},
        // Markers that open nothing stay as text.
        {"2 * 3 = 6, ** alone, a_b_c", {plain("2 * 3 = 6, ** alone, a_b_c")}},
        {"**not closed", {plain("**not closed")}},
        {R"(\*kept\* stars)", {plain("*kept* stars")}},
        // Markup of the platform's rich text is text like any other.
        {"<b>bold</b> <a href=\"file:///etc\">x</a> &amp;", {plain("<b>bold</b> <a href=\"file:///etc\">x</a> &amp;")}},
        {"line one\nline two", {plain("line one\nline two")}},
        {"", {}},
    };
    for (const Case& c : cases) {
        // Whole lists of runs are compared, so plain text split into two neighbouring runs would
        // fail here even though it reads the same. A line break stays inside its run for the same
        // reason.
        EXPECT_EQ(ReplyTextModel::inlineRuns(QString::fromUtf8(c.text)), c.runs) << c.text;
    }
    // The markers and the link's address are dropped, while the spaces between the runs are kept:
    // the runs a, space, b, space, c join to "a b c".
    EXPECT_EQ(ReplyTextModel::plainText(ReplyTextModel::inlineRuns(QStringLiteral("**a** [b](http://x.y) `c`"))),
              QStringLiteral("a b c"));
}

TEST(ReplyTextModel, OnlyWebAddressesWithAHostOpen) {
    const std::pair<const char*, bool> cases[] = {
        {"https://example.com/path?q=1", true}, {"HTTP://example.com", true},  {"http:///nohost", false},
        {"file:///etc/passwd", false},          {"javascript:alert(1)", false}, {"mailto:a@b.c", false},
        {"kelvo://open", false},                {"relative/path", false},       {"", false},
    };
    for (const auto& [address, opens] : cases)
        EXPECT_EQ(ReplyTextModel::opensLink(QUrl(QString::fromUtf8(address))), opens) << address;
}

TEST(ReplyTextModel, AmountCellsAndColumns) {
    // Bold marks and outer spaces do not hide an amount. A dash or an empty cell counts as one
    // too, so a gap in a column of figures does not turn it into text. Short words before a figure
    // pass, as in "EUR 12" and "Nov 2026", but "Invoice 12" does not.
    const std::pair<const char*, bool> cells[] = {
        {"$57,814.67", true}, {" **+100%** ", true}, {"—", true},     {"-", true},        {"", true},
        {"SGD 8,072.40", true}, {"Nov 2026", true},  {"Software", false}, {"Q3 revenue", false}, {"n/a", false},
        {"EUR 12", true},       {"Invoice 12", false}, {"**1,200.00**", true},
    };
    for (const auto& [cell, amount] : cells) EXPECT_EQ(ReplyTextModel::isAmount(QString::fromUtf8(cell)), amount) << cell;

    ChatBlock table;
    table.kind = ChatBlock::Kind::table;
    table.header = {"Account", "Oct", "Note"};
    // The middle column holds $445.00, $2,350.00 and a dash, which all pass as amounts. The last
    // one holds "two seats" and "same", and the Contractors row has no cell there.
    table.rows = {{"Software", "$445.00", "two seats"}, {"Contractors", "$2,350.00"}, {"Rent", "—", "same"}};
    EXPECT_EQ(ReplyTextModel::columns(table), 3u);
    // The first column never counts; a short row does not decide a column it lacks.
    EXPECT_EQ(ReplyTextModel::amountColumns(table), (std::vector<bool>{false, true, false}));
}

// The first letter that has a direction decides, wherever it stands; figures, markup, link
// addresses, code and isolated names do not.
TEST(ReplyTextModel, AReplyReadsInTheDirectionOfItsFirstStrongLetter) {
    // The rows are paired with headers or text of the other direction, so a case shows which part
    // decided.
    const std::vector<std::string> englishRow{"Rent", "1,200.00"};
    const std::vector<std::string> arabicRow{"الإيجار", "1,200.00"};
    struct Case {
        const char* name;
        std::vector<ChatBlock> blocks;
        // Empty when no letter has a direction, which is a different answer from false, left to
        // right.
        std::optional<bool> rightToLeft;
    };
    // In the isolated name case, U+2068 and U+2069 enclose the Latin name, so its letters are
    // passed over and the Arabic word after it decides. The header "#", "2026" has no letters, so
    // "Rent" in the first row decides.
    const Case cases[] = {
        {"English text before a table", {ChatBlock::paragraph("Your costs:"), ChatBlock::table({"الحساب", "المبلغ"}, {arabicRow})}, false},
        {"Arabic text before a table", {ChatBlock::paragraph("مصاريفك:"), ChatBlock::table({"Account", "Amount"}, {englishRow})}, true},
        {"a table alone, by its header", {ChatBlock::table({"الحساب", "المبلغ"}, {englishRow})}, true},
        {"a header of figures, then the rows", {ChatBlock::table({"#", "2026"}, {englishRow})}, false},
        {"figures and bold marks, then a list", {ChatBlock::paragraph("**1,200.00**"), ChatBlock::bullets({"إيجار"})}, true},
        {"a link's address", {ChatBlock::paragraph("[التقرير](https://example.com/report)")}, true},
        {"code first", {ChatBlock::code("SELECT 1"), ChatBlock::paragraph("مصاريفك")}, true},
        {"an isolated name first", {ChatBlock::paragraph("\u2068Kirana Coffee\u2069 دفعت")}, true},
        {"figures only", {ChatBlock::paragraph("1,200.00 — 3%")}, std::nullopt},
        {"nothing", {}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ReplyTextModel::readsRightToLeft(c.blocks), c.rightToLeft) << c.name;
}

TEST(ReplyTextModel, CaretFollowsTheLastBlock) {
    using ReplyTextModel::Caret;
    // The blocks carry a kind and no text, as the kind and place of the last block are what the
    // caret is tested on.
    ChatBlock paragraph;
    paragraph.kind = ChatBlock::Kind::paragraph;
    ChatBlock table;
    table.kind = ChatBlock::Kind::table;
    EXPECT_EQ(ReplyTextModel::caret({}, true), (Caret{std::nullopt, true}));
    // The index counts from zero over all blocks, so the paragraph after the table is 1.
    EXPECT_EQ(ReplyTextModel::caret({table, paragraph}, true), (Caret{1, false}));
    // An earlier paragraph does not take the caret once a table follows it; the result is the same
    // as for a reply without blocks.
    EXPECT_EQ(ReplyTextModel::caret({paragraph, table}, true), (Caret{std::nullopt, true}));
    EXPECT_EQ(ReplyTextModel::caret({paragraph}, false), Caret{});
}

} // namespace
} // namespace kelvo

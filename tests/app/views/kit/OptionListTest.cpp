#include <gtest/gtest.h>

#include "app/views/kit/model/OptionList.h"
#include "app/views/kit/model/TypeAhead.h"

namespace kelvo {
namespace {

using OptionListModel::Row;

// Fixed advances: every byte the same width, whatever the size.
class FixedMeasurer final : public TextMeasurer {
public:
    explicit FixedMeasurer(double advance) : advance_(advance) {}
    [[nodiscard]] double width(std::string_view text, double) const override {
        return advance_ * static_cast<double>(text.size());
    }
    [[nodiscard]] double amountWidth(std::string_view text, double pixels) const override {
        return width(text, pixels);
    }

private:
    double advance_;
};

AnyOption option(int value, std::string label, std::optional<std::string> section = std::nullopt) {
    AnyOption o;
    o.value = value;
    o.label = std::move(label);
    o.section = std::move(section);
    return o;
}

std::vector<std::size_t> shown(const std::vector<AnyOption>& options, std::string_view query) {
    std::vector<std::size_t> indexes;
    for (const Row& row : OptionListModel::rows(options, query)) indexes.push_back(row.option);
    return indexes;
}

TEST(OptionListModelTest, FilteringFoldsCaseKeepsAccentsAndSearchesTheNamedFields) {
    AnyOption euro = option(1, "Euro");
    euro.code = "EUR";
    euro.detail = "€";
    euro.keywords = {"Germany", "Österreich"};
    euro.subtitle = "Single currency";
    euro.fieldLabel = "EUR · Euro";
    euro.section = "Common";
    const std::vector<AnyOption> options = {euro, option(2, "café"), option(3, "Cafe au lait"), option(4, "Straße")};
    const struct {
        const char* query;
        std::vector<std::size_t> expected;
    } cases[] = {
        {"", {0, 1, 2, 3}},  {"CAF", {1, 2}}, // capitals find lower case
        {"cafe", {2}},                        // an accent is not folded away
        {"café", {1}},       {"eur", {0}},    // the code (and the label)
        {"€", {0}},                           // the detail
        {"germ", {0}},                        // a keyword
        {"österreich", {0}},                  // a keyword, case folded
        {"STRASSE", {3}},                     // full case folding: ß folds to ss
        {"single", {}},                       // the subtitle is not searched
        {"EUR · ", {}},                       // nor the field label
        {"Common", {}},                       // nor the section
        {" cafe", {}},                        // the query is not trimmed
        {"zzz", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(shown(options, c.query), c.expected) << c.query;
}

TEST(OptionListModelTest, KeywordHintOnlyWhenNeitherLabelNorCodeMatched) {
    AnyOption euro = option(1, "Euro");
    euro.code = "EUR";
    euro.detail = "Germany money";
    euro.keywords = {"France", "Germany", "Germany East"};
    const std::vector<AnyOption> options = {euro};
    const struct {
        const char* query;
        std::optional<std::string> hint;
    } cases[] = {
        {"", std::nullopt},
        {"ger", "Germany"},   // the first keyword that matched; a detail match does not suppress it
        {"eu", std::nullopt}, // the label matched
        {"EUR", std::nullopt},
        {"fra", "France"},
    };
    for (const auto& c : cases) {
        const auto rows = OptionListModel::rows(options, c.query);
        ASSERT_EQ(rows.size(), 1u) << c.query;
        EXPECT_EQ(rows[0].keywordHint, c.hint) << c.query;
    }
}

TEST(OptionListModelTest, HeadersStandWhereTheSectionChangesAndPadTheFirstLess) {
    const std::vector<AnyOption> options = {option(1, "one", "A"),  option(2, "two", "A"), option(3, "three", "B"),
                                            option(4, "four", "A"), option(5, "five"),     option(6, "six", "A")};
    const auto all = OptionListModel::rows(options, "");
    ASSERT_EQ(all.size(), 6u);
    const std::optional<std::string> headers[] = {"A", std::nullopt, "B", "A", std::nullopt, "A"};
    for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i].header, headers[i]) << i;
    EXPECT_EQ(all[0].headerTop, 2);
    EXPECT_EQ(all[2].headerTop, 8);

    // Filtered to the second A and the B: a header above each, the first padded 2.
    const auto filtered = OptionListModel::rows(options, "t");
    ASSERT_EQ(filtered.size(), 2u);
    EXPECT_EQ(filtered[0], (Row{1, "A", 2, std::nullopt}));
    EXPECT_EQ(filtered[1], (Row{2, "B", 8, std::nullopt}));
    EXPECT_TRUE(OptionListModel::rows(options, "nothing").empty());
}

// A typed query lists first what the user most likely means: a label or code that begins with
// it, then a word that begins with it, then the rest, each in list order; Return then picks the
// first row.
TEST(OptionListModelTest, QueriesRankLabelsAndCodesThatBeginWithThemFirst) {
    const struct {
        const char* query;
        std::vector<std::size_t> order;
    } cases[] = {
        {"40", {2, 3, 0}},           // 4000 and 4010 before 1640
        {"dep", {0, 4}},             // "Term deposits": a word; "Undeposited": inside one
        {"s", {1, 2, 3, 0, 4}},      // "Sales tax"; the words "services", "sales"; then the rest
        {"", {0, 1, 2, 3, 4}},
    };
    const std::vector<AnyOption> options = {option(0, "1640 · Term deposits", "Assets"), option(1, "Sales tax", "Liabilities"),
                                            option(2, "4000 · Design services", "Income"),
                                            option(3, "4010 · Product sales", "Income"),
                                            option(4, "1250 · Undeposited funds", "Assets")};
    for (const auto& c : cases) EXPECT_EQ(shown(options, c.query), c.order) << c.query;
}

TEST(OptionListModelTest, SearchBarFromElevenOptions) {
    EXPECT_FALSE(OptionListModel::showsSearch(0));
    EXPECT_FALSE(OptionListModel::showsSearch(10));
    EXPECT_TRUE(OptionListModel::showsSearch(11));
}

TEST(OptionListModelTest, ShownTextIsTheFirstMatchingOptionsFieldLabelOrLabel) {
    AnyOption first = option(7, "US Dollar");
    first.fieldLabel = "USD";
    AnyOption second = option(7, "Duplicate");
    const std::vector<AnyOption> options = {option(1, "Euro"), first, second};
    EXPECT_EQ(OptionListModel::shownText(options, 7), "USD");
    EXPECT_EQ(OptionListModel::shownText(options, 1), "Euro");
    EXPECT_EQ(OptionListModel::shownText(options, 99), std::nullopt);
    EXPECT_EQ(OptionListModel::current(options, 7), 1u);
}

TEST(OptionListModelTest, HugWidthAddsTheAllowanceAndRoundsUpWithinTheCap) {
    const struct {
        const char* text;
        double advance;
        double cap;
        bool symbol;
        double expected;
    } cases[] = {
        {"", 10, 200, false, 54},
        {"", 10, 40, false, 40},
        {"", 10, 200, true, 75},
        {"abcdefghij", 8.03, 200, false, 54 + 81 + 2}, // 80.3 rounds up to 81
        {"abcdefghij", 8.03, 200, true, 75 + 81 + 2},
        {"abcdefghij", 30, 200, false, 200},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(OptionListModel::hugWidth(c.text, c.cap, c.symbol, FixedMeasurer(c.advance)), c.expected)
            << c.text;
}

TEST(OptionListModelTest, DetailsOfFiguresAndCodesKeepTheAmountFaceAndWordsTakeTheTextFace) {
    const struct {
        const char* detail;
        bool figures;
    } cases[] = {
        {"$1,234.56", true},
        {"USD · EUR · IDR", true},
        {"CA$", true},
        {"12.5%", true},
        {"\u0661\u0662\u066B\u0665\u066A", true}, // Arabic digits and percent sign
        {"-€40.00", true},
        {"4.2 months", false},
        {"$300 / mo", false},
        {"Balance $40.00", false},
        {"\u0664\u066B\u0662 \u0623\u0634\u0647\u0631", false}, // "4.2 months" in Arabic
        {"12 Tage", false},
        {"kr", false},
    };
    for (const auto& c : cases) EXPECT_EQ(OptionListModel::detailIsFigures(c.detail), c.figures) << c.detail;
}

// Letters typed in a row mark the first title that begins with all of them, ignoring case and
// accents, a coded title by its code or by its name after it; a pause longer than the typing pause starts the text anew, and a key within it goes
// on with the text (a Space between words).
TEST(TypeAheadTest, LettersTypedInARowMarkTheFirstTitleThatBeginsWithThem) {
    const std::vector<std::string> titles = {"Acme Robotics", "Birch & Co", "Acorn Studio", "École Verte",
                                             "Kestrel Media", "Kestrel Mining", "1010 · Mercury Checking",
                                             "1020 · Wise"};
    const auto first = [&titles](std::string_view typed) {
        return TypeAhead::firstBeginning(titles.size(), [&titles](std::size_t i) { return titles[i]; }, typed);
    };
    const struct {
        const char* typed;
        std::optional<std::size_t> marks;
    } cases[] = {
        {"a", 0}, {"ACO", 2}, {"ecole", 3}, {"É", 3}, {"kestrel mi", 5}, {"robotics", std::nullopt},
        {"acmx", std::nullopt}, {"", std::nullopt}, {"102", 7}, {"wise", 7}, {"Merc", 6}, {"checking", std::nullopt},
        {"· wise", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(first(c.typed), c.marks) << c.typed;

    TypeAhead typed;
    EXPECT_FALSE(typed.goesOn(0)) << "nothing typed yet";
    EXPECT_EQ(typed.add("k", 1000), "k");
    EXPECT_TRUE(typed.goesOn(1000 + TypeAhead::pauseMs));
    EXPECT_EQ(typed.add("e", 1000 + TypeAhead::pauseMs), "ke");
    EXPECT_EQ(typed.add(" ", 1500 + TypeAhead::pauseMs), "ke ");
    EXPECT_FALSE(typed.goesOn(1501 + 2 * TypeAhead::pauseMs));
    EXPECT_EQ(typed.add("b", 1501 + 2 * TypeAhead::pauseMs), "b") << "a pause starts the text anew";

    const struct {
        QString text;
        Qt::KeyboardModifiers modifiers;
        bool types;
    } keys[] = {
        {QStringLiteral("a"), Qt::NoModifier, true},       {QStringLiteral("A"), Qt::ShiftModifier, true},
        {QStringLiteral(" "), Qt::NoModifier, true},       {QStringLiteral("é"), Qt::NoModifier, true},
        {QStringLiteral("a"), Qt::ControlModifier, false}, {QStringLiteral("a"), Qt::AltModifier, false},
        {QStringLiteral("\t"), Qt::NoModifier, false},     {QStringLiteral("\r"), Qt::NoModifier, false},
        {QString(QChar(0x1b)), Qt::NoModifier, false},     {QString(), Qt::NoModifier, false},
    };
    for (const auto& key : keys) EXPECT_EQ(TypeAhead::types(key.text, key.modifiers), key.types) << key.text.toStdString();
}

} // namespace
} // namespace kelvo

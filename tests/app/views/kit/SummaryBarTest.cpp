#include <QApplication>

#include <gtest/gtest.h>

#include "KitTestSupport.h"
#include "app/views/kit/lists/SummaryBar.h"
#include "core/money/Format.h"
#include "support/ScopedFormatLanguage.h"

namespace kelvo {
namespace {

using namespace SummaryBarModel;

Decimal dec(const char* text) { return *Decimal::parse(text); }

// Every byte 7 pixels wide.
class FixedMeasurer final : public TextMeasurer {
public:
    [[nodiscard]] double width(std::string_view text, double) const override {
        return 7.0 * static_cast<double>(text.size());
    }
    [[nodiscard]] double amountWidth(std::string_view text, double) const override {
        return 7.0 * static_cast<double>(text.size());
    }
};

std::string same(std::string_view key) { return std::string(key); }

SummaryFigure money(const char* label, const char* shortLabel, const char* amount, ListTone tone) {
    SummaryFigure figure;
    figure.label = label;
    if (shortLabel != nullptr) figure.shortLabel = shortLabel;
    figure.amount = dec(amount);
    figure.tone = tone;
    return figure;
}

class SummaryBarModelTest : public ::testing::Test {
protected:
    // Dates and numbers in English for each test; the language found comes back after it.
    const test::ScopedFormatLanguage english{"en"};
    void SetUp() override { Format::setNumberLocale(Locale("en_US"), false); }
};

TEST_F(SummaryBarModelTest, TonesColourByToneNotSignExceptNet) {
    const struct {
        ListTone tone;
        const char* amount;
        ColorRole expected;
    } cases[] = {
        {ListTone::neutral, "5", ColorRole::textPrimary}, {ListTone::moneyIn, "-50", ColorRole::positive},
        {ListTone::moneyOut, "-50", ColorRole::negative}, {ListTone::warning, "3", ColorRole::warning},
        {ListTone::net, "1250", ColorRole::positive},     {ListTone::net, "-1250", ColorRole::negative},
        {ListTone::net, "0", ColorRole::textPrimary},     {ListTone::moneyOut, "0", ColorRole::textPrimary},
    };
    for (const auto& c : cases) EXPECT_EQ(toneColor(c.tone, dec(c.amount)), c.expected) << enumName(c.tone) << c.amount;
}

TEST_F(SummaryBarModelTest, FigureViewsSignNetAmountsAndRestoreTheFullFormInHelp) {
    SummaryFigure net = money("Net", "Net", "1250", ListTone::net);
    net.prefix = "≈";
    const FigureView full = figureView(net, CurrencyCode::usd(), false, false, same);
    EXPECT_EQ(full, (FigureView{"Net", "≈", "+$1,250.00", ColorRole::positive, false, ""}));
    const FigureView compact = figureView(net, CurrencyCode::usd(), true, true, same);
    EXPECT_EQ(compact.prefix, "");
    EXPECT_EQ(compact.help, "Net ≈+$1,250.00");
    EXPECT_NE(compact.value, full.value);

    SummaryFigure forced = money("Net", nullptr, "-10", ListTone::net);
    forced.amountColor = ColorRole::info;
    EXPECT_EQ(figureView(forced, CurrencyCode::usd(), false, false, same).valueColor, ColorRole::info);

    const FigureView verdict =
        figureView(SummaryFigure::verdict("On track", ColorRole::positive), CurrencyCode::usd(), false, false, same);
    EXPECT_EQ(verdict, (FigureView{std::nullopt, "", "On track", ColorRole::positive, true, ""}));
    // Without a short label the full one stays.
    EXPECT_EQ(figureView(money("Late", nullptr, "5", ListTone::warning), CurrencyCode::usd(), true, true, same).label,
              "Late");
}

// A key goes through the tables, in the label and in the help of a shortened bar; a label
// already in the interface language is shown as given, even where it is also a key.
TEST_F(SummaryBarModelTest, LabelsGivenAsShownSkipTheTables) {
    const Translate marked = [](std::string_view key) { return "<" + std::string(key) + ">"; };
    const struct {
        SummaryLabel label;
        std::optional<std::string> shortLabel;
        bool shortened;
        std::string shown;
        std::string help;
    } cases[] = {
        {"Taxes", std::nullopt, false, "<Taxes>", ""},
        {SummaryLabel::asGiven("Taxes"), std::nullopt, false, "Taxes", ""},
        {SummaryLabel::asGiven("الضرائب"), std::nullopt, true, "الضرائب", "الضرائب $5.00"},
        {SummaryLabel::asGiven("Studio gear"), std::nullopt, true, "Studio gear", "Studio gear $5.00"},
        {"Money in", std::string("In"), true, "<In>", "<Money in> $5.00"},
        // A short form is always a key; the full label keeps its own kind in the help.
        {SummaryLabel::asGiven("Taxes"), std::string("Tax"), true, "<Tax>", "Taxes $5.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        SummaryFigure figure;
        figure.label = c.label;
        figure.shortLabel = c.shortLabel;
        figure.amount = dec("5");
        const FigureView view = figureView(figure, CurrencyCode::usd(), c.shortened, c.shortened, marked);
        EXPECT_EQ(view.label, c.shown);
        EXPECT_EQ(view.help, c.help);
    }
    // The same text as a key and as given are two labels, so a model's test tells them apart.
    EXPECT_NE(SummaryLabel("Taxes"), SummaryLabel::asGiven("Taxes"));
    EXPECT_EQ(SummaryLabel(std::string("Taxes")), SummaryLabel("Taxes"));
}

TEST_F(SummaryBarModelTest, FullAmountsOnlyFrom800AndFewerFiguresAsRoomShrinks) {
    EXPECT_EQ(arrangements(799, 3).front(), (Arrangement{3, true, false, 20}));
    EXPECT_EQ(arrangements(800, 3).front(), (Arrangement{3, false, false, 24}));
    const std::vector<Arrangement> two = arrangements(900, 2);
    EXPECT_EQ(two[3].count, 1u); // all but the last
    EXPECT_EQ(two[5].count, 1u);

    const std::vector<SummaryFigure> figures = {money("Customers owe you", "Owed", "12500", ListTone::moneyIn),
                                                money("Late", nullptr, "300", ListTone::warning),
                                                money("You owe vendors", "Owing", "4000", ListTone::moneyOut)};
    const FixedMeasurer measurer;
    const struct {
        double contentWidth;
        double available;
        Arrangement expected;
    } cases[] = {
        {1200, 2000, {3, false, false, 24}},
        {799, 2000, {3, true, false, 20}}, // room to spare, still compact below
                                           // 800
        {1200, 330, {3, true, true, 20}},
        {1200, 200, {2, true, true, 20}},
        {1200, 100, {1, true, true, 20}},
        {1200, 10, {1, true, true, 20}}, // nothing fits: the last arrangement
    };
    for (const auto& c : cases) {
        const Choice choice = choose(figures, CurrencyCode::usd(), c.contentWidth, c.available, measurer, same);
        EXPECT_EQ(choice.arrangement, c.expected) << c.contentWidth << ' ' << c.available;
        EXPECT_EQ(choice.views.size(), c.expected.count);
    }
    EXPECT_TRUE(choose({}, CurrencyCode::usd(), 1200, 500, measurer, same).views.empty());
}

// Figures that add up to what the bar checks are never fewer while they can stand in the row:
// the shortest forms are kept, closer together, then the trailing text and then the badge give
// their room to them; figures too long even for the whole row are left out from the last, the
// badge with them.
TEST_F(SummaryBarModelTest, EveryFigureKeepsThemAllAndTheTrailingTextAndBadgeMakeWay) {
    EXPECT_EQ(arrangements(1200, 4, true).size(), 4u);
    EXPECT_EQ(arrangements(799, 4, true).size(), 3u);
    EXPECT_EQ(arrangements(799, 4, true).back(), (Arrangement{4, true, true, 14}));
    for (const Arrangement& arrangement : arrangements(700, 4, true)) EXPECT_EQ(arrangement.count, 4u);

    const std::vector<SummaryFigure> figures = {money("Customers owe you", "Owed", "12500", ListTone::moneyIn),
                                                money("Late", nullptr, "300", ListTone::warning),
                                                money("You owe vendors", "Owing", "4000", ListTone::moneyOut)};
    const FixedMeasurer measurer;
    std::vector<FigureView> shortForms;
    for (const SummaryFigure& figure : figures)
        shortForms.push_back(figureView(figure, CurrencyCode::usd(), true, true, same));
    const double shortest = arrangementWidth(shortForms, {3, true, true, 20}, measurer);
    const struct {
        const char* name;
        double available;
        double trailingRoom;
        double badgeRoom;
        std::size_t count;
        double spacing;
        bool showsTrailing;
        bool showsBadge;
    } cases[] = {
        {"room beside the trailing text", shortest, 80, 60, 3, 20, true, true},
        {"room with the figures closer", shortest - 12, 80, 60, 3, 14, true, true},
        {"room once the trailing text makes way", shortest - 40, 80, 60, 3, 20, false, true},
        {"room once the badge makes way too", shortest - 120, 80, 60, 3, 20, false, false},
        {"no trailing text to make way", shortest - 40, 0, 60, 3, 20, true, false},
        {"no room even then", 10, 80, 60, 1, 20, false, false},
    };
    for (const auto& c : cases) {
        const Choice choice =
            choose(figures, CurrencyCode::usd(), 1200, c.available, measurer, same, true, c.trailingRoom, c.badgeRoom);
        EXPECT_EQ(choice.views.size(), c.count) << c.name;
        if (c.count == 3) EXPECT_EQ(choice.arrangement, (Arrangement{3, true, true, c.spacing})) << c.name;
        EXPECT_EQ(choice.showsTrailing, c.showsTrailing) << c.name;
        EXPECT_EQ(choice.showsBadge, c.showsBadge) << c.name;
    }
    // Without the flag the trailing text and the badge stay and figures go.
    const Choice fewer = choose(figures, CurrencyCode::usd(), 1200, shortest - 40, measurer, same, false, 80, 60);
    EXPECT_LT(fewer.views.size(), 3u);
    EXPECT_TRUE(fewer.showsTrailing);
    EXPECT_TRUE(fewer.showsBadge);
}

TEST_F(SummaryBarModelTest, BarGrabShowsItsBackgroundAndToneColours) {
    ListSummaryBar bar;
    bar.setProps({{money("Net", nullptr, "-1250", ListTone::net)},
                  CurrencyCode::usd(),
                  QStringLiteral("12 shown"),
                  ListSummaryBar::Badge{QStringLiteral("Late"), QStringLiteral("exclamationmark.triangle"),
                                        ColorRole::warning, QStringLiteral("Some are late")},
                  1000});
    bar.resize(900, 40);
    bar.show();
    EXPECT_EQ(bar.choice().arrangement, (Arrangement{1, false, false, 24}));
    for (Appearance appearance : test::appearances) {
        const QImage image = test::grabIn(&bar, appearance);
        EXPECT_TRUE(test::pixelIs(image, QPoint(450, 5), Theme::color(ColorRole::bgSidebar)));
        EXPECT_TRUE(test::pixelIs(image, QPoint(450, 0), test::over(ColorRole::border, ColorRole::bgSidebar), 20));
        // Some pixel of the amount is in the negative colour.
        const QRect figure = bar.figureRect(0);
        bool negative = false;
        for (int x = figure.left(); x <= figure.right() && !negative; ++x)
            for (int y = 12; y < 28 && !negative; ++y)
                negative = test::pixelIs(image, QPoint(x, y), Theme::color(ColorRole::negative), 30);
        EXPECT_TRUE(negative);
    }
    bar.resize(300, 40);
    EXPECT_TRUE(bar.choice().arrangement.shortAmounts);
}

} // namespace
} // namespace kelvo

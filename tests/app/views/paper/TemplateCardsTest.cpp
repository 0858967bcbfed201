#include <gtest/gtest.h>
#include <set>

#include "app/views/paper/model/TemplateCards.h"

namespace kelvo::template_cards_test {
namespace {

using namespace TemplateCards;

TEST(TemplateCardsTest, CardsStandCloserWhenCompactOrNarrow) {
    const struct {
        bool compact;
        double width;
        int spacing;
    } cases[] = {
        {true, 50, 6}, {true, 200, 6}, {false, 133, 8}, {false, 133.9, 8}, {false, 134, 10}, {false, 180, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width));
        EXPECT_EQ(spacing(c.compact, c.width), c.spacing);
    }
}

TEST(TemplateCardsTest, ThePickedAccentWinsOverTheLogoColour) {
    EXPECT_EQ(shownAccent(std::string("#E8684A"), std::string("#2BB3B1")), std::string("#E8684A"));
    EXPECT_EQ(shownAccent(std::nullopt, std::string("#2BB3B1")), std::string("#2BB3B1"));
    EXPECT_EQ(shownAccent(std::nullopt, std::nullopt), std::nullopt);
}

TEST(TemplateCardsTest, EveryTemplateHasItsOwnTitleAndDescription) {
    const InvoiceTemplate all[] = {InvoiceTemplate::classic, InvoiceTemplate::bold, InvoiceTemplate::minimal,
                                   InvoiceTemplate::modern, InvoiceTemplate::formal};
    std::set<std::string> titles;
    std::set<std::string> descriptions;
    for (const InvoiceTemplate design : all) {
        titles.insert(title(design));
        descriptions.insert(description(design));
    }
    EXPECT_EQ(titles.size(), 5U);
    EXPECT_EQ(descriptions.size(), 5U);
    EXPECT_STREQ(description(InvoiceTemplate::formal), "Boxed, amount in words");
}

} // namespace
} // namespace kelvo::template_cards_test

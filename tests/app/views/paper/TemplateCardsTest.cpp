/*
 * Checks the model behind the template cards: their spacing, accent, wording and the data their
 * thumbnails are drawn from. The thumbnails are compared as values: two equal results mean the
 * cards need no redrawing, so whatever a card prints has to take part in that comparison and
 * nothing else may.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "app/views/kit/model/TemplateName.h"
#include "app/views/paper/model/TemplateCards.h"
#include "core/books/WorkspaceCore.h"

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
    // The templates are listed by hand, so a new one has to be added here and to both counts
    // below.
    const InvoiceTemplate all[] = {InvoiceTemplate::classic, InvoiceTemplate::bold, InvoiceTemplate::minimal,
                                   InvoiceTemplate::modern, InvoiceTemplate::formal};
    // A set drops duplicates, so two templates sharing a title would leave four entries.
    // Descriptions are held as std::string so that their text is compared, not the address of a C
    // string.
    std::set<QString> titles;
    std::set<std::string> descriptions;
    for (const InvoiceTemplate design : all) {
        titles.insert(templateName(design));
        descriptions.insert(description(design));
    }
    EXPECT_EQ(titles.size(), 5U);
    EXPECT_EQ(descriptions.size(), 5U);
    EXPECT_STREQ(description(InvoiceTemplate::formal), "Boxed, amount in words");
}

// The cards are drawn again only when something they print changes: a change elsewhere in the
// books leaves them as they are.
TEST(TemplateCardsTest, ThumbnailsChangeOnlyWithWhatTheyPrint) {
    const LocalDate today(2026, 3, 12);
    Contact customer;
    customer.id = Uuid::random();
    customer.name = "Acme";
    Workspace books;
    books.name = "Studio";
    books.contacts.append(customer);
    BusinessDocument invoice;
    invoice.id = Uuid::random();
    invoice.kind = DocumentKind::invoice;
    invoice.number = "INV-0007";
    invoice.issueDate = LocalDate(2026, 3, 1);
    invoice.contactID = customer.id;
    books.documents.append(invoice);
    // Everything but the books and the width is held fixed, so a difference between two results
    // comes from one of those.
    const auto shown = [&](const Workspace& b, double width = 50) {
        return thumbnails(b, std::nullopt, std::nullopt, PaperSize::a4, width, today);
    };
    const Thumbnails before = shown(books);
    const struct {
        const char* name;
        std::function<void(Workspace&)> change;
        bool redrawn;
    } cases[] = {
        {"nothing", [](Workspace&) {}, false},
        {"books closed", [](Workspace& b) { b.closedThrough = LocalDate(2025, 12, 31); }, false},
        {"another contact",
         [](Workspace& b) {
             // No invoice names this contact, so it is not the customer the cards show.
             Contact other;
             other.id = Uuid::random();
             other.name = "Other";
             b.contacts.append(other);
         },
         false},
        {"business name", [](Workspace& b) { b.name = "Studio North"; }, true},
        {"address", [](Workspace& b) { b.profile.address = "1 Quay"; }, true},
        {"customer renamed",
         [&](Workspace& b) {
             Contact renamed = customer;
             renamed.name = "Acme Ltd";
             b.contacts.replace(0, renamed);
         },
         true},
        {"newer invoice",
         [&](Workspace& b) {
             // The copy keeps the number and the customer; only its id and issue date differ.
             // March 10 is later than March 1 and not after today, March 12, so it takes over as
             // the latest invoice.
             BusinessDocument newer = invoice;
             newer.id = Uuid::random();
             newer.issueDate = LocalDate(2026, 3, 10);
             b.documents.append(newer);
         },
         true},
    };
    for (const auto& c : cases) {
        // Each case changes a fresh copy, so no change carries over into the next case.
        Workspace changed = books;
        c.change(changed);
        EXPECT_EQ(shown(changed) != before, c.redrawn) << c.name;
    }
    // With the books unchanged, a new width or a picked accent alone must also make the result
    // differ.
    EXPECT_NE(shown(books, 60), before);
    EXPECT_NE(thumbnails(books, std::string("#E8684A"), std::nullopt, PaperSize::a4, 50, today), before);
    EXPECT_EQ(before.latest->number, "INV-0007");
    EXPECT_EQ(before.customer->name, "Acme");
}

} // namespace
} // namespace kelvo::template_cards_test

/*
 * Checks how the contacts page turns contacts and their summaries into sections, totals and row
 * texts. The fixture keeps the summaries in a map by contact id beside the shop's books, and each
 * build combines both with the filters. A test therefore stores a changed contact, or writes its
 * summary into the map, before it builds the list. Texts that depend on language are made while a
 * ScopedLanguage is alive and compared after it has ended.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/l10n/AppLanguage.h"
#include "app/l10n/L10n.h"
#include "app/views/contacts/model/ContactsPage.h"
#include "core/analytics/AnalyticsBooks.h"
#include "core/money/Format.h"
#include "support/ScopedLanguage.h"
#include "views/contacts/ContactsTestBooks.h"

namespace kelvo::contacts_page_test {
namespace {

using namespace test;

// Fills in the two open balances and leaves the rest of the summary at its defaults, so tests that
// need an overdue amount or a last activity set it afterwards in the map.
ContactSummary owing(const char* receivable, const char* payable = "0") {
    ContactSummary summary;
    summary.receivable = dec(receivable);
    summary.payable = dec(payable);
    return summary;
}

// The names of a section's rows with their amounts, as "name amount".
std::vector<std::string> rows(const ContactsPage::Section& section) {
    std::vector<std::string> shown;
    for (const ContactsPage::Row& row : section.rows) shown.push_back(row.contact->name + " " + row.amount.toString());
    return shown;
}

class ContactsPageTest : public ::testing::Test {
protected:
    ContactsPageTest() {
        // The shop's own customer is left out, so every test names all its contacts.
        shop.books.contacts = {};
    }
    // The summary is recorded under the id the shop gave the contact. The contact comes back by
    // reference, and tests that change it further pass it to shop.store before building.
    Contact& add(const std::string& name, Contact::Kind kind, ContactSummary summary) {
        Contact& contact = shop.add(name, kind);
        summaries[contact.id] = summary;
        return contact;
    }
    // The filters are the tab, the search text and the switch for open balances, in this order.
    // The default ones show both sections without a search.
    ContactsPage::List build(const ContactsFilters& filters = {}) {
        return ContactsPage::build(shop.books, summaries, filters);
    }

    ContactsShop shop;
    ContactSummaries summaries;
};

// Each section shows its own side of the same contact: Marlow stands with 100 among the customers
// and 40 among the vendors. That makes three rows but two contacts, and the count line goes by
// contacts.
TEST_F(ContactsPageTest, ContactOfBothKindsStandsInBothSectionsAndCountsOnce) {
    add("Marlow", Contact::Kind::both, owing("100", "40"));
    add("Zed Vendor", Contact::Kind::vendor, owing("0", "5"));
    const ContactsPage::List all = build();
    ASSERT_EQ(all.sections.size(), 2u);
    EXPECT_EQ(rows(all.sections[0]), (std::vector<std::string>{"Marlow 100"}));
    EXPECT_EQ(rows(all.sections[1]), (std::vector<std::string>{"Marlow 40", "Zed Vendor 5"}));
    EXPECT_EQ(all.visible.size(), 2u);
    EXPECT_EQ(ContactsPage::countLine(all.visible.size(), all.tabTotal), QStringLiteral("2 contacts"));

    // The Customers tab leaves out the vendor section altogether instead of keeping it empty.
    const ContactsPage::List customers = build({"Customers", "", false});
    ASSERT_EQ(customers.sections.size(), 1u);
    EXPECT_EQ(rows(customers.sections[0]), (std::vector<std::string>{"Marlow 100"}));
}

// A receivable other than zero brings a vendor in among the customers, so the one at -10 is listed
// too. The open filter asks for more than zero and keeps just the 25.
TEST_F(ContactsPageTest, VendorOwingARefundIsAmongTheCustomersWhileItsReceivableIsAboveZero) {
    add("Refunder", Contact::Kind::vendor, owing("25"));
    add("Overpaid", Contact::Kind::vendor, owing("-10"));
    const ContactsPage::List all = build();
    EXPECT_EQ(rows(all.sections[0]), (std::vector<std::string>{"Refunder 25", "Overpaid -10"}));
    const ContactsPage::List open = build({"All", "", true});
    EXPECT_EQ(rows(open.sections[0]), (std::vector<std::string>{"Refunder 25"}));
    // A vendor whose payable is zero still stands among the vendors without the filter.
    EXPECT_EQ(rows(all.sections[1]), (std::vector<std::string>{"Overpaid 0", "Refunder 0"}));
    // Filtering empties the vendor section but does not remove it, so the sections keep their
    // positions.
    EXPECT_TRUE(open.sections[1].rows.empty());
}

// Equal amounts fall back to the name by code points, which puts the capital B of "Bravo" before
// the small a of "alpha". A balance below zero sorts after zero.
TEST_F(ContactsPageTest, RowsSortByAmountThenNameByCodePointsThenBooksOrder) {
    add("alpha", Contact::Kind::customer, owing("50"));
    add("Bravo", Contact::Kind::customer, owing("50"));
    add("Charlie", Contact::Kind::customer, owing("0"));
    add("Delta", Contact::Kind::customer, owing("-20"));
    add("Echo", Contact::Kind::customer, owing("70"));
    EXPECT_EQ(rows(build().sections[0]),
              (std::vector<std::string>{"Echo 70", "Bravo 50", "alpha 50", "Charlie 0", "Delta -20"}));
}

// The totals do not follow the tab: 100 and 30 make 130 in each of the four, and the 30 overdue
// belongs to the archived contact. Only the rows and the count change with the tab.
TEST_F(ContactsPageTest, ArchivedContactsShowOnlyInTheirTabButCountInTheTotals) {
    add("Active", Contact::Kind::customer, owing("100"));
    Contact& gone = add("Gone", Contact::Kind::customer, owing("30", "0"));
    gone.isArchived = true;
    shop.store(gone);
    summaries[gone.id].overdueReceivable = dec("30");
    for (const char* tab : {"All", "Customers", "Vendors", "Archived"}) {
        const ContactsPage::List list = build({tab, "", false});
        EXPECT_EQ(list.receivable, dec("130")) << tab;
        EXPECT_EQ(list.overdueReceivable, dec("30")) << tab;
    }
    EXPECT_EQ(rows(build().sections[0]), (std::vector<std::string>{"Active 100"}));
    // The count line takes its total from the tab as well, so the active contact does not turn it
    // into "1 of 2".
    const ContactsPage::List archived = build({"Archived", "", false});
    EXPECT_EQ(rows(archived.sections[0]), (std::vector<std::string>{"Gone 30"}));
    EXPECT_EQ(ContactsPage::countLine(archived.visible.size(), archived.tabTotal), QStringLiteral("1 contact"));
}

TEST_F(ContactsPageTest, FiguresAreTheTotalsAndTheirNet) {
    add("Owes", Contact::Kind::customer, owing("120"));
    add("Owed", Contact::Kind::vendor, owing("0", "45"));
    // The last figure is what customers owe less what is owed to vendors: 120 - 45 = 75. Amounts
    // are optional, which is why they are dereferenced here.
    const std::vector<SummaryFigure> figures = ContactsPage::figures(build());
    ASSERT_EQ(figures.size(), 4u);
    EXPECT_EQ(figures[0].label, "Customers owe you");
    EXPECT_EQ(*figures[0].amount, dec("120"));
    EXPECT_EQ(figures[1].tone, ListTone::warning);
    EXPECT_EQ(*figures[2].amount, dec("45"));
    EXPECT_EQ(*figures[3].amount, dec("75"));
    EXPECT_EQ(figures[3].tone, ListTone::net);
}

TEST_F(ContactsPageTest, EmptyAndNoResultsStatesFollowTheBooksTheTabAndTheSearch) {
    // Books without contacts say so, whatever is typed.
    ContactsPage::List none = build({"All", "acme", false});
    EXPECT_EQ(none.content, ContactsPage::Content::empty);
    EXPECT_STREQ(ContactsPage::emptyTexts(none).title, "No contacts yet");

    add("Acme", Contact::Kind::customer, owing("0"));
    // Spaces and the tab character around the search text are dropped before matching, and the
    // list carries the trimmed text on for the page to show.
    const ContactsPage::List noMatch = build({"All", "  zzz\t", false});
    EXPECT_EQ(noMatch.content, ContactsPage::Content::noResults);
    EXPECT_EQ(noMatch.trimmedQuery, "zzz");
    // The message comes only when something besides the search narrows the list, such as the open
    // filter or a tab other than All.
    EXPECT_FALSE(ContactsPage::noResultsMessage({"All", "zzz", false}));
    EXPECT_TRUE(ContactsPage::noResultsMessage({"All", "zzz", true}));
    EXPECT_TRUE(ContactsPage::noResultsMessage({"Vendors", "zzz", false}));

    // A blank search is no search: an empty tab then says "Nothing matches".
    const ContactsPage::List blank = build({"Archived", "   ", false});
    EXPECT_EQ(blank.content, ContactsPage::Content::empty);
    EXPECT_STREQ(ContactsPage::emptyTexts(blank).title, "Nothing matches");
    // The same blank search in All shows the list, as Acme is there. The empty state above came
    // from the Archived tab having no contacts.
    EXPECT_EQ(build({"All", " ", false}).content, ContactsPage::Content::list);
}

// Equal numbers use the short form, even for 0 of 0. As soon as they differ, both are shown.
TEST_F(ContactsPageTest, CountLineSaysHowManyOfTheTabShow) {
    EXPECT_EQ(ContactsPage::countLine(1, 1), QStringLiteral("1 contact"));
    EXPECT_EQ(ContactsPage::countLine(12, 12), QStringLiteral("12 contacts"));
    EXPECT_EQ(ContactsPage::countLine(3, 12), QStringLiteral("3 of 12 contacts"));
    EXPECT_EQ(ContactsPage::countLine(0, 0), QStringLiteral("0 contacts"));
    EXPECT_EQ(ContactsPage::countLine(0, 1), QStringLiteral("0 of 1 contact"));
    // The total after "of" picks the noun's form; the number style's digits fill both numbers.
    struct Case {
        AppLanguage language;
        std::size_t shown, total;
        const char* line;
    };
    // With a total of 2 the Arabic noun takes its dual form, which says the number by itself, so
    // no digit follows the word for "of". Totals of 5 and 12 each take a further form of the noun.
    const Case cases[] = {
        {AppLanguage::ar, 3, 12, "3 من 12 جهة اتصال"}, {AppLanguage::ar, 2, 5, "2 من 5 جهات اتصال"},
        {AppLanguage::ar, 1, 2, "1 من جهتي اتصال"},    {AppLanguage::fr, 0, 1, "0 sur 1 contact"},
        {AppLanguage::fr, 3, 12, "3 sur 12 contacts"},
    };
    for (const Case& c : cases) {
        // The lambda keeps the language switched for this one call, so it is restored before the
        // comparison and before the next case.
        const QString line = [&] {
            const test::ScopedLanguage inLanguage(c.language, c.language == AppLanguage::ar ? "ar" : "fr");
            return ContactsPage::countLine(c.shown, c.total);
        }();
        EXPECT_EQ(line.toStdString(), c.line);
    }
}

// The arguments are the selected id, the contacts visible before and those visible now. A
// selection is dropped when the set has changed and no longer holds it: going from both to onlyB
// clears a and keeps b.
TEST(ContactsSelection, ClearedOnlyWhenTheVisibleContactsChangeWithoutIt) {
    const Uuid a = id(1);
    const Uuid b = id(2);
    const std::unordered_set<Uuid> both{a, b};
    const std::unordered_set<Uuid> onlyB{b};
    // The first showing keeps a selection that is not shown (an archived contact opened in All).
    EXPECT_EQ(ContactsPage::keptSelection(a, std::nullopt, onlyB), a);
    // An unchanged set keeps it too.
    EXPECT_EQ(ContactsPage::keptSelection(a, onlyB, onlyB), a);
    EXPECT_EQ(ContactsPage::keptSelection(a, both, onlyB), std::nullopt);
    EXPECT_EQ(ContactsPage::keptSelection(b, both, onlyB), b);
    EXPECT_EQ(ContactsPage::room(false), (PageRoom{560, 560}));
    EXPECT_EQ(ContactsPage::room(true), (PageRoom{560, 960}));
}

TEST_F(ContactsPageTest, RowViewShowsTheFirstDetailTermsAndTheSectionFigure) {
    Contact& full = add("Full", Contact::Kind::customer, owing("0"));
    // There is no e-mail address, so the phone number becomes the detail, ahead of the address. It
    // is wrapped in a left-to-right isolate, which keeps its plus in front on a right-to-left
    // page.
    full.phone = "+1 555";
    full.address = "1 Road\nTown";
    full.paymentTermsDays = 30;
    shop.store(full);
    Contact& bare = add("Bare", Contact::Kind::customer, owing("12.5"));
    // The map is filled in before the list is built, so that the row carries the overdue count and
    // the last activity.
    summaries[bare.id].overdueCount = 2;
    summaries[bare.id].lastActivity = day("2026-03-02");
    const ContactsPage::List list = build();
    // Rows are looked up by name, since their order depends on the amounts. Bare's id is passed as
    // the selection, so Full must come out unselected, and the agent lookup answers with the same
    // name for any id.
    const auto view = [&](const std::string& name) {
        for (const ContactsPage::Row& row : list.sections[0].rows)
            if (row.contact->name == name)
                return ContactsPage::rowView(row, CurrencyCode::usd(), day("2026-12-31"), bare.id,
                                             [](const Uuid&) { return std::optional<std::string>("Claude Code"); });
        ADD_FAILURE() << name;
        return ContactsPage::RowView{};
    };
    const ContactsPage::RowView fullView = view("Full");
    EXPECT_EQ(fullView.detail, QStringLiteral("\u2066+1 555\u2069"));
    EXPECT_EQ(fullView.terms, QStringLiteral("30 days to pay"));
    // A balance of zero shows as a dash in the tertiary text colour, not as $0.00.
    EXPECT_EQ(fullView.amount, QStringLiteral("—"));
    EXPECT_EQ(fullView.amountRole, ColorRole::textTertiary);
    EXPECT_EQ(fullView.lastActivity, QStringLiteral("—"));
    EXPECT_FALSE(fullView.selected);
    EXPECT_EQ(fullView.agent, QStringLiteral("Claude Code"));
    const ContactsPage::RowView bareView = view("Bare");
    EXPECT_EQ(bareView.detail, QStringLiteral("No email or phone yet"));
    EXPECT_EQ(bareView.terms, QStringLiteral("—"));
    EXPECT_EQ(bareView.amount, QStringLiteral("$12.50"));
    EXPECT_EQ(bareView.overdue, QStringLiteral("2 overdue"));
    EXPECT_EQ(bareView.lastActivity, QStringLiteral("Mar 2"));
    // A last activity in an earlier year than today's names its year.
    summaries[bare.id].lastActivity = day("2025-12-12");
    const ContactsPage::List lastYear = build();
    for (const ContactsPage::Row& row : lastYear.sections[0].rows)
        if (row.contact->name == "Bare")
            EXPECT_EQ(ContactsPage::rowView(row, CurrencyCode::usd(), day("2026-12-31"), bare.id, [](const Uuid&) {
                          return std::optional<std::string>();
                      }).lastActivity,
                      QStringLiteral("Dec 12, 2025"));
    summaries[bare.id].lastActivity = day("2026-03-02");
    EXPECT_TRUE(bareView.selected);
    // The overdue count agrees with its number as the language counts.
    struct Case {
        AppLanguage language;
        const char* format;
        int count;
        const char* overdue;
    };
    // Arabic says one and two in words without a digit and puts the digit back at 5. Spanish and
    // English keep the digit, and Spanish changes the ending of the word.
    const Case cases[] = {{AppLanguage::ar, "ar", 1, "واحدة متأخرة"}, {AppLanguage::ar, "ar", 2, "اثنتان متأخرتان"},
                          {AppLanguage::ar, "ar", 5, "5 متأخرة"},     {AppLanguage::en, "en", 1, "1 overdue"},
                          {AppLanguage::es, "es", 1, "1 vencida"},    {AppLanguage::es, "es", 3, "3 vencidas"}};
    for (const Case& c : cases) {
        // The count is written into the map and the list built again for each case. The language
        // is switched only after that, as the wording is chosen in rowView.
        summaries[bare.id].overdueCount = c.count;
        const ContactsPage::List counted = build();
        const test::ScopedLanguage inLanguage(c.language, c.format);
        std::optional<QString> shown;
        for (const ContactsPage::Row& row : counted.sections[0].rows)
            if (row.contact->name == "Bare")
                shown = ContactsPage::rowView(row, CurrencyCode::usd(), day("2026-12-31"), bare.id, [](const Uuid&) {
                            return std::optional<std::string>();
                        }).overdue;
        // A missing row leaves the value empty, and the comparison then fails with an empty string
        // instead of reading an absent one.
        EXPECT_EQ(shown.value_or(QString()).toStdString(), c.overdue);
    }
}

// Matching ignores case, so "acm" finds Acme. The phone is also compared by its digits alone: "+1
// (415) 555-0192" holds 5550192 once the brackets, spaces and hyphen are left out.
TEST_F(ContactsPageTest, SearchMatchesNamesDetailsAndPhoneDigits) {
    Contact& phone = add("Studio", Contact::Kind::customer, owing("0"));
    phone.phone = "+1 (415) 555-0192";
    shop.store(phone);
    add("Acme", Contact::Kind::customer, owing("0"));
    const auto names = [&](const char* query) { return rows(build({"All", query, false}).sections[0]); };
    EXPECT_EQ(names("acm"), (std::vector<std::string>{"Acme 0"}));
    EXPECT_EQ(names("5550192"), (std::vector<std::string>{"Studio 0"}));
}

} // namespace
} // namespace kelvo::contacts_page_test

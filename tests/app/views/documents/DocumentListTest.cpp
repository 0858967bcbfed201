#include <gtest/gtest.h>

#include <QUrl>
#include <QUrlQuery>

#include "app/views/documents/model/DocumentActions.h"
#include "app/views/documents/model/DocumentRows.h"
#include "app/views/documents/model/DocumentsPageModel.h"
#include "core/documents/DocumentVoiding.h"
#include "core/records/Contact.h"
#include "views/documents/DocumentsTestSupport.h"

namespace kelvo::document_list_test {
namespace {

using namespace test;

std::vector<QString> titles(const std::vector<DocumentGroup>& groups) {
    std::vector<QString> result;
    for (const DocumentGroup& group : groups) result.push_back(group.title);
    return result;
}

/// A shop of five invoices as of 2026-03-20: one overdue, one due in 3 days, one later, one
/// paid and one draft.
struct ListShop : DocumentsShop {
    Uuid overdue, soon, later, paid, draft;
    LocalDate today = day("2026-03-20");
    ListShop() : DocumentsShop("2026-03-20") {
        overdue = issued({{"Audit", "1", "100"}}, "2026-02-01");
        soon = issued({{"Design", "1", "200"}}, "2026-02-21");
        later = issued({{"Print", "1", "300"}}, "2026-03-15");
        paid = issued({{"Logo", "1", "50"}}, "2026-03-01");
        pay(paid, "50", "2026-03-12");
        draft = stored({{"Draft work", "1", "70"}}, "2026-03-18");
    }
};

TEST(DocumentListTest, TheUnpaidTabGroupsByWhenMoneyIsDue) {
    ListShop shop;
    DocumentsList list(DocumentKind::invoice);
    list.update(shop.books, shop.today, DocumentsFilters{});
    EXPECT_EQ(titles(list.groups()),
              (std::vector<QString>{"Overdue", "Due in 7 days", "Later", "Drafts"}));
    const std::vector<Uuid> expected = {shop.overdue, shop.soon, shop.later, shop.draft};
    EXPECT_EQ(list.order(), expected) << "the paid invoice is not on this tab";

    const DocumentsPageModel::Summary summary = DocumentsPageModel::summary(
        shop.books, DocumentKind::invoice, "Unpaid", list.documents(), list.groups(), shop.today);
    ASSERT_GE(summary.figures.size(), 4U);
    EXPECT_EQ(summary.figures[0].label, "To collect");
    EXPECT_EQ(summary.figures[0].amount, dec("600.00"));
    EXPECT_EQ(summary.figures[1].amount, dec("100.00"));
    EXPECT_EQ(summary.figures[2].amount, dec("200.00"));
    EXPECT_EQ(summary.figures[3].amount, dec("50.00")) << "paid in the last 30 days";
    EXPECT_EQ(summary.trailing, "3 open · 1 draft");
}

TEST(DocumentListTest, SearchNarrowsTheRowsWithoutBuildingTheListAgain) {
    ListShop shop;
    DocumentsList list(DocumentKind::invoice);
    DocumentsFilters filters;
    list.update(shop.books, shop.today, filters);
    ASSERT_EQ(list.builds(), 1);
    const std::string number = shop.document(shop.soon).number;
    for (std::size_t typed = 1; typed <= number.size(); ++typed) {
        filters.query = number.substr(0, typed);
        list.update(shop.books, shop.today, filters);
    }
    EXPECT_EQ(list.builds(), 1);
    EXPECT_EQ(list.order(), std::vector<Uuid>{shop.soon});
    EXPECT_EQ(titles(list.groups()), std::vector<QString>{"Due in 7 days"});

    // The contact's name matches too, and clearing the search shows every row again.
    filters.query = "  acme ";
    list.update(shop.books, shop.today, filters);
    EXPECT_EQ(list.order().size(), 4U);
    filters.query.clear();
    list.update(shop.books, shop.today, filters);
    EXPECT_EQ(list.order().size(), 4U);
    EXPECT_EQ(list.builds(), 1);

    // Changed books, another day or another tab build it again.
    shop.pay(shop.overdue, "100", "2026-03-19");
    list.update(shop.books, shop.today, filters);
    EXPECT_EQ(list.builds(), 2);
    EXPECT_EQ(list.order().size(), 3U);
    list.update(shop.books, shop.today.addingDays(1), filters);
    filters.tab = "Paid";
    list.update(shop.books, shop.today.addingDays(1), filters);
    EXPECT_EQ(list.builds(), 4);
}

TEST(DocumentListTest, TheEmptyStateTellsASearchFromEmptyBooks) {
    DocumentsShop empty;
    const DocumentsPageModel::EmptyState none =
        DocumentsPageModel::emptyState(empty.books, DocumentKind::invoice, DocumentsFilters{});
    EXPECT_EQ(none.title, "No invoices yet");
    EXPECT_EQ(none.action, DocumentsPageModel::EmptyState::Action::newDocument);

    ListShop shop;
    DocumentsFilters search;
    search.query = "zzz";
    const DocumentsPageModel::EmptyState missing =
        DocumentsPageModel::emptyState(shop.books, DocumentKind::invoice, search);
    EXPECT_TRUE(missing.noResults);
    EXPECT_EQ(missing.action, DocumentsPageModel::EmptyState::Action::clearSearch);
}

TEST(DocumentListTest, StatesReadFromTheEngineFigures) {
    ListShop shop;
    const Uuid partPaid = shop.issued({{"Part", "1", "100"}}, "2026-03-19");
    shop.pay(partPaid, "30", "2026-03-19");
    const Uuid voided = shop.issued({{"Void", "1", "10"}}, "2026-03-19");
    voidDocument(shop.books, voided);
    const std::vector<std::pair<Uuid, const char*>> cases = {
        {shop.overdue, "Overdue"}, {shop.later, "Sent"},  {shop.paid, "Paid"},
        {shop.draft, "Draft"},     {partPaid, "Part paid"}, {voided, "Void"},
    };
    for (const auto& [id, title] : cases)
        EXPECT_EQ(DocumentActions::documentState(shop.books, shop.document(id), shop.today).title, title);
}

TEST(DocumentListTest, RowsNameTheContactAndTheirState) {
    ListShop shop;
    DocumentsList list(DocumentKind::invoice);
    list.update(shop.books, shop.today, DocumentsFilters{});
    RowInputs inputs;
    inputs.books = &shop.books;
    inputs.today = shop.today;
    inputs.codes = {shop.vat};
    inputs.contactName = [&](const Uuid& id) -> std::optional<std::string> {
        return id == shop.customer.id ? std::optional<std::string>(shop.customer.name) : std::nullopt;
    };
    const DocumentGroup& overdue = list.groups().front();
    ASSERT_FALSE(overdue.rows.empty());
    const DocumentRowView row = DocumentRows::row(*overdue.rows.front().document(), inputs);
    EXPECT_EQ(row.title, "Acme");
    EXPECT_EQ(row.amount, "$100.00");
    ASSERT_FALSE(row.badges.empty());
    EXPECT_EQ(row.badges.front().text, "17 days late");
}

TEST(DocumentListTest, TheReminderAddressCannotBeTurnedIntoOtherHeaders) {
    ListShop shop;
    // An address that would add recipients or headers to the link makes no link at all.
    Contact sly = shop.customer;
    sly.email = "billing@acme.example?cc=boss@elsewhere.example&bcc=x@y.example";
    sly.name = "Acme & Co";
    shop.books.contacts.replace(0, sly);
    EXPECT_FALSE(DocumentActions::reminderAddress(shop.books, shop.document(shop.overdue), shop.today));

    Contact plain = sly;
    plain.email = "billing@acme.example";
    shop.books.contacts.replace(0, plain);
    shop.books.name = "Shop\r\nBcc: spy@example.com";
    const std::optional<std::string> address =
        DocumentActions::reminderAddress(shop.books, shop.document(shop.overdue), shop.today);
    ASSERT_TRUE(address);
    const QUrl url(QString::fromStdString(*address));
    EXPECT_EQ(url.scheme(), "mailto");
    EXPECT_EQ(url.path(), "billing@acme.example");
    const QUrlQuery query(url);
    const QList<std::pair<QString, QString>> items = query.queryItems(QUrl::FullyDecoded);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].first, "subject");
    EXPECT_EQ(items[1].first, "body");
    EXPECT_TRUE(items[0].second.startsWith("Reminder: " + QString::fromStdString(shop.document(shop.overdue).number)));
    EXPECT_TRUE(items[1].second.contains("was due on")) << items[1].second.toStdString();
    EXPECT_TRUE(items[1].second.endsWith("Shop\r\nBcc: spy@example.com")) << "kept as text of the body";

    Contact silent = sly;
    silent.email = "";
    shop.books.contacts.replace(0, silent);
    EXPECT_FALSE(DocumentActions::reminderAddress(shop.books, shop.document(shop.overdue), shop.today));
}

} // namespace
} // namespace kelvo::document_list_test

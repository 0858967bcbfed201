#include <gtest/gtest.h>

#include <map>

#include <QUrl>
#include <QUrlQuery>

#include "app/views/documents/model/DocumentActions.h"
#include "app/views/documents/model/DocumentGroups.h"
#include "app/views/documents/model/DocumentRows.h"
#include "app/views/documents/model/DocumentsPageModel.h"
#include "core/documents/DocumentVoiding.h"
#include "core/documents/QuotesAndCredits.h"
#include "core/records/Contact.h"
#include "support/RecurringBooks.h"
#include "support/ScopedLanguage.h"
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

// The list's rows are shared with the books' kept unpaid lists, which an edit carries over by
// the edited document's rows alone: each edit below shows at the next update, in the rows, the
// groups, the summary and the search, and the state before the edits still lists as it did.
// The count of unpaid documents says who has yet to pay: in Japanese what customers have yet to
// pay is 未回収 and what is yet to be paid to suppliers 未払, where English says "open" of both.
TEST(DocumentListTest, TheUnpaidCountSaysWhoHasYetToPay) {
    ListShop shop;
    (void)shop.issued({{"Paper", "1", "40"}}, "2026-03-01", DocumentKind::bill);
    const auto trailing = [&](DocumentKind kind) {
        DocumentsList list(kind);
        list.update(shop.books, shop.today, DocumentsFilters{});
        return DocumentsPageModel::summary(shop.books, kind, "Unpaid", list.documents(), list.groups(), shop.today)
            .trailing;
    };
    const struct {
        AppLanguage language;
        const char* invoices;
        const char* bills;
    } cases[] = {
        {AppLanguage::en, "3 open · 1 draft", "1 open"},
        {AppLanguage::ja, "未回収 3 件 · 下書き 1 件", "未払い 1 件"},
    };
    for (const auto& c : cases) {
        const test::ScopedLanguage inLanguage(c.language);
        EXPECT_EQ(trailing(DocumentKind::invoice), QString::fromUtf8(c.invoices));
        EXPECT_EQ(trailing(DocumentKind::bill), QString::fromUtf8(c.bills));
    }
}

TEST(DocumentListTest, EachEditShowsAtTheNextUpdateAndTheStateBeforeKeepsItsRows) {
    ListShop shop;
    const Uuid bill = shop.issued({{"Paper", "1", "40"}}, "2026-03-01", DocumentKind::bill);
    const Workspace before = shop.books;
    DocumentsList list(DocumentKind::invoice);
    DocumentsFilters filters;
    const auto update = [&](const Workspace& books) {
        list.update(books, shop.today, filters);
        return DocumentsPageModel::summary(books, DocumentKind::invoice, filters.tab, list.documents(), list.groups(),
                                           shop.today);
    };
    DocumentsPageModel::Summary summary = update(shop.books);
    EXPECT_EQ(list.order(), (std::vector<Uuid>{shop.overdue, shop.soon, shop.later, shop.draft}))
        << "the bill is on the bills page";
    EXPECT_EQ(summary.figures[0].amount, dec("600.00"));

    // Issued, the draft leaves the drafts for the later rows.
    issue(shop.books, shop.draft);
    summary = update(shop.books);
    EXPECT_EQ(titles(list.groups()), (std::vector<QString>{"Overdue", "Due in 7 days", "Later"}));
    EXPECT_EQ(list.order(), (std::vector<Uuid>{shop.overdue, shop.soon, shop.later, shop.draft}));
    EXPECT_EQ(list.groups().back().rows.back().document()->document.status, DocumentStatus::issued);
    EXPECT_EQ(summary.figures[0].amount, dec("670.00"));
    EXPECT_EQ(summary.trailing, "4 open");

    // Paid in part, its row says what is left; paid in full, the unpaid list drops it.
    shop.pay(shop.draft, "20", "2026-03-20");
    summary = update(shop.books);
    EXPECT_EQ(list.groups().back().rows.back().document()->amount, dec("50.00"));
    EXPECT_EQ(summary.figures[0].amount, dec("650.00"));
    EXPECT_EQ(summary.figures[3].amount, dec("70.00")) << "paid in the last 30 days";
    shop.pay(shop.draft, "50", "2026-03-20");
    summary = update(shop.books);
    EXPECT_EQ(list.order(), (std::vector<Uuid>{shop.overdue, shop.soon, shop.later}));
    EXPECT_EQ(summary.figures[0].amount, dec("600.00"));
    EXPECT_EQ(summary.trailing, "3 open");
    filters.tab = "All";
    summary = update(shop.books);
    EXPECT_EQ(summary.figures[2].label, "Outstanding");
    EXPECT_EQ(summary.figures[2].amount, dec("600.00")) << "the paid invoice owes nothing, the bill is not counted";
    filters.tab = "Drafts";
    update(shop.books);
    EXPECT_TRUE(list.groups().empty());

    // A renamed customer: the search finds the new name and the row shows it.
    Contact renamed = shop.customer;
    renamed.name = "Zenith Works";
    for (std::size_t at = 0; at < shop.books.contacts.size(); ++at)
        if (shop.books.contacts[at].id == renamed.id) shop.books.contacts.replace(at, renamed);
    filters.tab = "Unpaid";
    filters.query = "zenith";
    update(shop.books);
    EXPECT_EQ(list.order(), (std::vector<Uuid>{shop.overdue, shop.soon, shop.later}));
    filters.query = "acme";
    update(shop.books);
    EXPECT_TRUE(list.order().empty()) << "the old name finds nothing";
    filters.query.clear();
    update(shop.books);
    RowInputs inputs;
    inputs.books = &shop.books;
    inputs.today = shop.today;
    inputs.codes = {shop.vat};
    inputs.contactName = [&](const Uuid& id) -> std::optional<std::string> {
        for (const Contact& contact : shop.books.contacts)
            if (contact.id == id) return contact.name;
        return std::nullopt;
    };
    EXPECT_EQ(DocumentRows::row(*list.groups().front().rows.front().document(), inputs).title, "Zenith Works");

    // The books before the edits list as they did: the draft among the drafts, unpaid.
    summary = update(before);
    EXPECT_EQ(list.order(), (std::vector<Uuid>{shop.overdue, shop.soon, shop.later, shop.draft}));
    EXPECT_EQ(list.groups().back().rows.front().document()->document.status, DocumentStatus::draft);
    EXPECT_EQ(summary.figures[0].amount, dec("600.00"));
    EXPECT_EQ(summary.trailing, "3 open · 1 draft");

    // The bills page lists the bill alone.
    DocumentsList bills(DocumentKind::bill);
    bills.update(shop.books, shop.today, DocumentsFilters{});
    EXPECT_EQ(bills.order(), std::vector<Uuid>{bill});
}

// After an edit of the documents alone the list carries the rows of the documents not edited
// over and makes those of the edited ones again: after each edit below it shows what a list made
// afresh from the same books shows, on the invoices page and on the bills page.
TEST(DocumentListTest, AListFollowingEachEditShowsWhatAListMadeAfreshShows) {
    ListShop shop;
    const Uuid bill = shop.issued({{"Paper", "1", "40"}}, "2026-03-01", DocumentKind::bill);
    BusinessDocument planned = shop.Shop::draft({{"Retainer", "1", "90"}}, "2026-02-01");
    planned.plan = PaymentPlan{PlanBilling::upFront,
                               {PaymentTerm{Uuid::random(), day("2026-03-01"), dec("30")},
                                PaymentTerm{Uuid::random(), day("2026-03-25"), dec("30")},
                                PaymentTerm{Uuid::random(), day("2026-04-20"), dec("30")}}};
    saveDocument(shop.books, planned);
    issue(shop.books, planned.id);
    DocumentsList invoices(DocumentKind::invoice);
    DocumentsList bills(DocumentKind::bill);
    const auto shown = [](const DocumentsList& list) {
        std::vector<std::string> lines;
        for (const DocumentGroup& group : list.groups()) {
            lines.push_back(group.title.toStdString() + " " + group.total.value_or(QString()).toStdString());
            for (const GroupRow& row : group.rows)
                if (const DocumentListRow* document = row.document())
                    lines.push_back(document->id() + " " + document->amount.toString() + " " +
                                    row.reporting.toString());
        }
        return lines;
    };
    const auto followsAs = [&](const char* step) {
        for (DocumentsList* list : {&invoices, &bills}) {
            const DocumentKind kind = list == &invoices ? DocumentKind::invoice : DocumentKind::bill;
            list->update(shop.books, shop.today, DocumentsFilters{});
            DocumentsList fresh(kind);
            fresh.update(shop.books, shop.today, DocumentsFilters{});
            EXPECT_EQ(shown(*list), shown(fresh)) << step;
            EXPECT_EQ(list->order(), fresh.order()) << step;
            EXPECT_EQ(list->documents(), fresh.documents()) << step;
            // The summary from the money received lately as the list keeps it, and as worked out.
            const auto summary = [&](const DocumentsList& from, std::optional<Decimal> paid) {
                const DocumentsPageModel::Summary made = DocumentsPageModel::summary(
                    shop.books, kind, "Unpaid", from.documents(), from.groups(), shop.today, paid);
                std::vector<std::string> texts{made.trailing.toStdString()};
                for (const SummaryFigure& figure : made.figures)
                    texts.push_back(figure.amount.value_or(Decimal()).toString());
                return texts;
            };
            EXPECT_EQ(summary(*list, list->paidLast30Days()), summary(fresh, std::nullopt)) << step;
        }
    };
    followsAs("at first");
    ASSERT_EQ(invoices.groups().size(), 4U);
    EXPECT_EQ(invoices.order().size(), 5U) << "the planned invoice once, for its three terms";
    const Uuid added = shop.issued({{"Extra", "1", "80"}}, "2026-03-10");
    followsAs("an invoice issued");
    shop.pay(planned.id, "30", "2026-03-15");
    followsAs("a term paid");
    shop.pay(shop.soon, "200", "2026-03-20");
    followsAs("an invoice paid");
    shop.pay(shop.overdue, "30", "2026-03-20");
    followsAs("an invoice part paid");
    issue(shop.books, shop.draft);
    followsAs("the draft issued");
    voidDocument(shop.books, shop.later);
    followsAs("an invoice voided");
    shop.pay(added, "80", "2026-03-20");
    followsAs("an invoice paid in full");
    const BusinessDocument credit = newCreditNote(shop.books, added, shop.today);
    saveDocument(shop.books, credit);
    issue(shop.books, credit.id);
    followsAs("the paid invoice credited: a refund due");
    ASSERT_FALSE(invoices.groups().empty());
    EXPECT_EQ(invoices.groups().front().title, "Refund due");
    shop.pay(bill, "40", "2026-03-20");
    followsAs("the bill paid");
    EXPECT_TRUE(bills.groups().empty());
    // A document replaced in the list itself, past the documents' index: the books' unpaid rows
    // are placed afresh for the new state, and the list is made again from them.
    BusinessDocument noted = shop.document(shop.overdue);
    noted.memo = "Audit, March";
    for (std::size_t at = 0; at < shop.books.documents.size(); ++at)
        if (shop.books.documents[at].id == noted.id) shop.books.documents.replace(at, noted);
    followsAs("a document replaced past the index");
    EXPECT_EQ(invoices.groups()[1].rows.front().document()->document.memo, "Audit, March");
}

// An edit while a search is typed: the edited document is searched in its new texts, every
// other one as it was.
TEST(DocumentListTest, ASearchFindsAnEditedDocumentByItsNewTexts) {
    ListShop shop;
    DocumentsList list(DocumentKind::invoice);
    DocumentsFilters filters;
    filters.query = "retainer";
    list.update(shop.books, shop.today, filters);
    EXPECT_TRUE(list.order().empty());
    BusinessDocument renamed = shop.document(shop.draft);
    renamed.memo = "Retainer, March";
    saveDocument(shop.books, renamed);
    list.update(shop.books, shop.today, filters);
    EXPECT_EQ(list.order(), std::vector<Uuid>{shop.draft});
    renamed.memo = "Draft work";
    saveDocument(shop.books, renamed);
    list.update(shop.books, shop.today, filters);
    EXPECT_TRUE(list.order().empty()) << "the old memo finds nothing";
    filters.query = "design";
    list.update(shop.books, shop.today, filters);
    EXPECT_EQ(list.order(), std::vector<Uuid>{shop.soon});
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

// A row says the words it paints in the order they are read: its date and number down the
// leading column, the contact, its state's badge and the agent that made it, the second line,
// then the amount and the amount under it, each as the row shows it.
TEST(DocumentListTest, ARowSaysItsDateNumberStateAndAmountsAsShown) {
    ListShop shop;
    const Uuid partPaid = shop.issued({{"Part", "1", "100"}}, "2026-03-19");
    shop.pay(partPaid, "30", "2026-03-19");
    DocumentsList list(DocumentKind::invoice);
    list.update(shop.books, shop.today, DocumentsFilters{});
    RowInputs inputs;
    inputs.books = &shop.books;
    inputs.today = shop.today;
    inputs.codes = {shop.vat};
    inputs.contactName = [&](const Uuid& id) -> std::optional<std::string> {
        return id == shop.customer.id ? std::optional<std::string>(shop.customer.name) : std::nullopt;
    };
    inputs.agentName = [&](const Uuid& id) -> std::optional<std::string> {
        return id == shop.overdue ? std::optional<std::string>("Claude") : std::nullopt;
    };
    std::map<Uuid, QString> spoken;
    for (const DocumentGroup& group : list.groups())
        for (const GroupRow& row : group.rows)
            if (const DocumentListRow* document = row.document())
                spoken[document->document.id] = DocumentRows::spokenText(DocumentRows::row(*document, inputs));
    const std::string overdue = shop.document(shop.overdue).number;
    const std::string part = shop.document(partPaid).number;
    // On the Unpaid tab the date column shows when the money is due.
    EXPECT_EQ(spoken[shop.overdue].toStdString(),
              "Mar 3, " + overdue + ", Acme, 17 days late, Made by Claude, Audit, $100.00");
    EXPECT_EQ(spoken[partPaid].toStdString(), "Apr 18, " + part + ", Acme, Part paid, in 29 days, $70.00, of $100.00");
}

TEST(DocumentListTest, TheReminderAddressCannotBeTurnedIntoOtherHeaders) {
    ListShop shop;
    // An address that would add recipients or headers to the link makes no link at all.
    Contact sly = shop.customer;
    sly.email = "billing@acme.example?cc=boss@elsewhere.example&bcc=x@y.example";
    sly.name = "Acme & Co";
    shop.books.contacts.replace(0, sly);
    EXPECT_FALSE(DocumentActions::reminderMessage(shop.books, shop.document(shop.overdue), shop.today));

    Contact plain = sly;
    plain.email = "billing@acme.example";
    shop.books.contacts.replace(0, plain);
    shop.books.name = "Shop\r\nBcc: spy@example.com";
    const std::optional<MailMessage> reminder =
        DocumentActions::reminderMessage(shop.books, shop.document(shop.overdue), shop.today);
    ASSERT_TRUE(reminder);
    const std::optional<std::string> address = mailtoLink(*reminder);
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
    EXPECT_FALSE(DocumentActions::reminderMessage(shop.books, shop.document(shop.overdue), shop.today));
}


// The Bills page's repeating-bills group as of 2026-03-20: the next run of each active
// repeating bill from tomorrow through 30 days on, in date order (the books' order on a tie),
// each at its amount in the reporting currency (the item's own amount where it holds no rate);
// the footer names the month's other repeating payments that go out to an expense.
TEST(DocumentGroupsTest, TheRepeatingBillsGroupListsTheNextThirtyDays) {
    DocumentsShop shop("2026-03-20");
    const LocalDate today = day("2026-03-20");
    const auto bill = [&](const char* name, std::int64_t dayOfMonth, const char* amount = "100",
                          CurrencyCode currency = CurrencyCode::usd(), const char* rate = "1") {
        RecurringItem item = recurringItem(shop, name, frequency::Monthly{dayOfMonth}, "2026-01-01");
        item.amount = Money(dec(amount), std::move(currency));
        item.rate = dec(rate);
        item.invoice = RepeatingInvoice{};
        item.invoice->kind = DocumentKind::bill;
        shop.books.recurring.append(item);
        return item.id;
    };
    const auto names = [](const DocumentGroup& group) {
        std::vector<std::string> result;
        for (const GroupRow& row : group.rows)
            result.push_back(row.repeating()->item.name + "@" + row.repeating()->date.toString());
        return result;
    };
    EXPECT_FALSE(DocumentGroups::repeatingGroup(shop.books, today)) << "no repeating item at all";

    (void)bill("Runs today", 20); // today's run is not shown, and the next is past the 30 days
    (void)bill("Rent", 5);
    (void)bill("Euro hosting", 25, "100", CurrencyCode("EUR"), "0.8");
    (void)bill("Yen tools", 25, "100", CurrencyCode("JPY"), "0");
    const Uuid paused = bill("Paused", 1);
    shop.books.recurring.replace(shop.books.recurring.size() - 1, [&] {
        RecurringItem item = storedItem(shop.books, paused);
        item.isPaused = true;
        return item;
    }());
    std::optional<DocumentGroup> group = DocumentGroups::repeatingGroup(shop.books, today);
    ASSERT_TRUE(group);
    EXPECT_EQ(names(*group), (std::vector<std::string>{"Euro hosting@2026-03-25", "Yen tools@2026-03-25",
                                                       "Rent@2026-04-05"}));
    std::vector<std::string> amounts;
    for (const GroupRow& row : group->rows) amounts.push_back(row.reporting.toString());
    EXPECT_EQ(amounts, (std::vector<std::string>{"125", "100", "100"}));
    EXPECT_EQ(group->total, QStringLiteral("$325.00"));
    EXPECT_FALSE(group->footer) << "no other outgoing repeating item";

    // Payroll to an expense counts in the footer; a transfer to an asset and an income do not.
    RecurringItem payroll = recurringItem(shop, "Payroll", frequency::Monthly{28}, "2026-01-01");
    payroll.amount = Money(dec("1200"), CurrencyCode::usd());
    shop.books.recurring.append(payroll);
    shop.books.recurring.append(recurringItem(shop, "Savings", frequency::Monthly{28}, "2026-01-01",
                                              "Accounts Receivable", "Bank account"));
    shop.books.recurring.append(recurringItem(shop, "Retainer", frequency::Monthly{28}, "2026-01-01",
                                              "Bank account", "Sales"));
    group = DocumentGroups::repeatingGroup(shop.books, today);
    ASSERT_TRUE(group && group->footer);
    EXPECT_TRUE(group->footer->text.contains(QStringLiteral("$1,200.00 a month"))) << group->footer->text.toStdString();
}

} // namespace
} // namespace kelvo::document_list_test

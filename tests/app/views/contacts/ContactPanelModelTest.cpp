/*
 * Checks what the contact panel shows about one contact, from its recent activity to the texts and
 * buttons around it. The activity tests fill a shop with documents, payments and entries and pass
 * the books on with a function that tells how an entry moved bank money; the model combines both
 * into rows. Later tests hand the model a contact or a summary directly and need no books. Rows
 * are compared as joined strings, so one comparison covers their order, wording, amount and sign.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/l10n/AppLanguage.h"
#include "app/l10n/L10n.h"
#include "app/views/contacts/model/ContactPanelModel.h"
#include "core/ledger/Ledger.h"
#include "core/money/Format.h"
#include "support/ScopedLanguage.h"
#include "views/contacts/ContactsTestBooks.h"

namespace kelvo::contact_panel_model_test {
namespace {

using namespace test;
using ContactPanelModel::Activity;

// The entry's effect on the bank account, as the store gives it.
ContactPanelModel::CashEffect cashOf(const Workspace& books) {
    // The returned function holds the books by reference, so they must outlive it. An empty result
    // means that no line touched a bank account, which differs from zero, where bank lines cancel
    // each other.
    return [&books](const JournalEntry& entry) -> std::optional<Decimal> {
        std::optional<Decimal> sum;
        for (const JournalLine& line : entry.lines) {
            for (const Account& account : books.accounts) {
                // Being marked as a bank account is not enough: the account must also be an asset,
                // so a liability marked that way does not count as cash.
                if (account.id != line.accountID || !account.isBank || account.type != AccountType::asset) continue;
                // Debits raise an asset and credits lower it, so 40 debited to the bank gives 40
                // and 15 credited gives -15. The sum starts at the first matching line and stays
                // empty without one.
                sum = sum.value_or(Decimal()) + line.debit - line.credit;
            }
        }
        return sum;
    };
}

// Writes a row as "title | amount", with a trailing " +" when the row is flagged positive. That
// flag is separate from the plus inside the amount, so "+$100.00 +" checks both.
std::vector<std::string> titles(const std::vector<Activity>& rows) {
    std::vector<std::string> shown;
    for (const Activity& row : rows)
        shown.push_back(row.title.toStdString() + " | " + row.amount.toStdString() + (row.positive ? " +" : ""));
    return shown;
}

class ContactPanelModelTest : public ::testing::Test {
protected:
    std::vector<Activity> activity(const Contact& contact) {
        // The cash function is made anew for each call from the fixture's own books, which outlive
        // the call.
        return ContactPanelModel::activity(shop.books, contact, cashOf(shop.books), false);
    }
    ContactsShop shop;
};

// Issuing the invoice and receiving the payment each post an entry to the ledger as well. Listing
// those entries too would show the same 100 twice, so just the two rows that stand for them
// remain.
TEST_F(ContactPanelModelTest, DocumentsAndPaymentsStandForTheirEntriesNewestFirst) {
    const Contact& customer = shop.customer;
    const Uuid draft = shop.document(customer.id, "70", "2026-01-02", DocumentKind::invoice, true);
    (void)draft;
    const Uuid invoice = shop.document(customer.id, "100", "2026-03-03");
    shop.pay(invoice, "100", "2026-03-05");
    std::vector<Activity> rows = activity(customer);
    // The draft gives no row; the entries that posted the invoice and the payment give none.
    EXPECT_EQ(titles(rows), (std::vector<std::string>{"Payment received · " + shop.document(invoice).number + " | +$100.00 +",
                                                     shop.document(invoice).number + " issued | $100.00"}));
    // A payment has its own row but leads to the invoice it paid: the target is the invoice's id,
    // not the payment's.
    EXPECT_TRUE(rows[0].isDocument);
    EXPECT_EQ(rows[0].target, invoice);
}

// The contact is a vendor throughout, yet money received on its invoice counts as incoming. The
// kind of document decides: paying a bill is money out, payment of an invoice is money in, and
// refunding it is money out again. The issued and entered rows have no sign.
TEST_F(ContactPanelModelTest, BillPaymentsAndRefundsTakeTheirSignFromTheDocument) {
    Contact& vendor = shop.add("Vendor", Contact::Kind::vendor);
    const Uuid bill = shop.document(vendor.id, "80", "2026-03-01", DocumentKind::bill);
    shop.pay(bill, "80", "2026-03-02");
    const Uuid invoice = shop.document(vendor.id, "30", "2026-03-03");
    shop.pay(invoice, "30", "2026-03-04");
    shop.refundRow(invoice, "30", "2026-03-06");
    const std::vector<Activity> rows = activity(vendor);
    const std::string billNumber = shop.document(bill).number;
    const std::string invoiceNumber = shop.document(invoice).number;
    // The minus in these amounts is U+2212, not the keyboard hyphen, so a row written with a plain
    // hyphen would not compare equal.
    EXPECT_EQ(titles(rows), (std::vector<std::string>{"Refund paid · " + invoiceNumber + " | −$30.00",
                                                     "Payment received · " + invoiceNumber + " | +$30.00 +",
                                                     invoiceNumber + " issued | $30.00",
                                                     "Payment made · " + billNumber + " | −$80.00",
                                                     billNumber + " entered | $80.00"}));
}

TEST_F(ContactPanelModelTest, EntriesNamingTheContactShowTheirCashOrTheirSize) {
    const Contact& customer = shop.customer;
    // The first account is debited and the second credited. The bank therefore gains 40 here and
    // loses 15 in the next entry, while the third entry has no bank line and shows its size, 9,
    // without a sign.
    shop.entry(customer.id, "2026-03-01", "Bank account", "Sales", "40");
    shop.entry(customer.id, "2026-03-02", "Software", "Bank account", "15", true);
    shop.entry(customer.id, "2026-03-03", "Software", "Sales", "9");
    // The draft and the void entry are the newest of the five, so they would stand first if either
    // were let through.
    shop.entry(customer.id, "2026-03-04", "Software", "Sales", "5", false, EntryStatus::draft);
    shop.entry(customer.id, "2026-03-04", "Software", "Sales", "6", false, EntryStatus::void_);
    EXPECT_EQ(titles(activity(customer)), (std::vector<std::string>{"Entry Software | $9.00",
                                                                    "Entry Software | −$15.00",
                                                                    "Entry Bank account | +$40.00 +"}));
}

// Seven entries, an invoice and a payment make nine candidates for six rows. Three of them fall on
// February 7 and fill the first rows in the order document, payment, entry. February 6, 5 and 4
// follow. Sorting by date must leave equal dates in the order they were gathered.
TEST_F(ContactPanelModelTest, OnlyTheSixNewestShowAndOneDayKeepsTheGatheringOrder) {
    const Contact& customer = shop.customer;
    for (int d = 1; d <= 7; ++d) shop.entry(customer.id, ("2026-02-0" + std::to_string(d)).c_str(), "Software", "Sales", "1");
    const Uuid invoice = shop.document(customer.id, "10", "2026-02-07");
    shop.pay(invoice, "10", "2026-02-07");
    const std::vector<Activity> rows = activity(customer);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].title.toStdString(), shop.document(invoice).number + " issued");
    EXPECT_EQ(rows[1].title.toStdString(), "Payment received · " + shop.document(invoice).number);
    EXPECT_EQ(rows[2].date, day("2026-02-07"));
    EXPECT_EQ(rows[5].date, day("2026-02-04"));
}

// The start date is the earliest one found among the contact's documents and entries, and drafts
// and void entries count towards it.
TEST_F(ContactPanelModelTest, SinceCountsDraftsAndEntriesOfTheContactButNotItsLines) {
    Contact& quiet = shop.add("Quiet");
    EXPECT_FALSE(ContactPanelModel::since(shop.books, quiet));
    // The last argument puts the contact on the entry's lines instead of on the entry itself. Such
    // an entry gives no start date, although it is the earliest of all here.
    shop.entry(quiet.id, "2025-05-01", "Software", "Sales", "1", true);
    EXPECT_FALSE(ContactPanelModel::since(shop.books, quiet));
    shop.entry(quiet.id, "2025-08-01", "Software", "Sales", "1", false, EntryStatus::void_);
    // The draft of September counts but is later than the void entry of August 1, so August
    // remains the answer.
    shop.document(quiet.id, "5", "2025-09-01", DocumentKind::invoice, true);
    EXPECT_EQ(ContactPanelModel::since(shop.books, quiet), day("2025-08-01"));
    EXPECT_EQ(ContactPanelModel::sinceText(Contact::Kind::vendor, day("2025-08-01")), QStringLiteral("Vendor since August 2025"));
    EXPECT_EQ(ContactPanelModel::sinceText(Contact::Kind::both, day("2025-08-01")),
              QStringLiteral("Customer since August 2025"));
}

TEST_F(ContactPanelModelTest, UsualAccountHasTheMostLinesDraftsIncludedTiesToTheFirstMet) {
    Contact& buyer = shop.add("Buyer");
    // A contact without document lines has no usual account, and the result is empty.
    EXPECT_FALSE(ContactPanelModel::usualAccount(shop.books, buyer));
    const Uuid sales = shop.account("Sales").id;
    const Uuid software = shop.account("Software").id;
    // One line each for Software and Sales is a tie, and Software wins because its line is met
    // first. The third document gives Sales 2 lines to 1, even though it is a draft.
    shop.document(buyer.id, "1", "2026-01-01", DocumentKind::invoice, true, software);
    shop.document(buyer.id, "1", "2026-01-02", DocumentKind::invoice, false, sales);
    EXPECT_EQ(ContactPanelModel::usualAccount(shop.books, buyer), software);
    shop.document(buyer.id, "1", "2026-01-03", DocumentKind::invoice, true, sales);
    EXPECT_EQ(ContactPanelModel::usualAccount(shop.books, buyer), sales);
}

// The side shown depends on where money is open, not just on the contact's kind. A vendor who owes
// 30 gets the invoice figures, and a customer who is owed 8 gets the bill figures.
TEST(ContactPanelStats, SideFollowsTheSummaryAndBothGetsTwoRows) {
    ContactSummary vendorOwing;
    vendorOwing.receivable = Decimal(30);
    const auto vendor = ContactPanelModel::stats(vendorOwing, Contact::Kind::vendor, CurrencyCode::usd());
    ASSERT_EQ(vendor.size(), 1u);
    EXPECT_STREQ(vendor[0][0].title, "Open balance");
    EXPECT_EQ(vendor[0][0].value, QStringLiteral("$30.00"));
    EXPECT_STREQ(vendor[0][1].title, "Invoiced this year");
    // No average number of days is set in this summary, and the missing value shows as a dash, not
    // as 0.
    EXPECT_EQ(vendor[0][2].value, QStringLiteral("—"));

    ContactSummary customerOwed;
    customerOwed.payable = Decimal(8);
    customerOwed.averageDaysToPay = Decimal(12);
    const auto customer = ContactPanelModel::stats(customerOwed, Contact::Kind::customer, CurrencyCode::usd());
    EXPECT_STREQ(customer[0][1].title, "Billed this year");
    EXPECT_EQ(customer[0][2].value, QStringLiteral("12"));

    // A contact of both kinds gets a row for each side even when nothing is open. The last cell of
    // the second row stays without a title.
    const auto both = ContactPanelModel::stats(ContactSummary{}, Contact::Kind::both, CurrencyCode::usd());
    ASSERT_EQ(both.size(), 2u);
    EXPECT_STREQ(both[0][0].title, "Owes you");
    EXPECT_STREQ(both[1][2].title, "");
}

TEST(ContactPanelFacts, TermsAlwaysShowAndDetailsOnlyWhenSet) {
    Contact contact(id(1), "Acme", Contact::Kind::customer);
    std::vector<ContactPanelModel::Fact> facts = ContactPanelModel::facts(contact, std::nullopt);
    ASSERT_EQ(facts.size(), 1u);
    EXPECT_EQ(facts[0].value, QStringLiteral("Not set"));
    // Zero is a real term and must not be taken for a missing one: it reads "0 days to pay", while
    // a contact without terms reads "Not set".
    contact.paymentTermsDays = 0;
    contact.email = "a@b.example";
    contact.currency = CurrencyCode::eur();
    facts = ContactPanelModel::facts(contact, QStringLiteral("4000 · Sales"));
    std::vector<std::string> labels;
    for (const auto& fact : facts) labels.push_back(fact.label);
    // Facts that are not set leave no gap, so positions move: Terms stands first on the bare
    // contact and second once there is an e-mail address.
    EXPECT_EQ(labels, (std::vector<std::string>{"Email", "Terms", "Usual account", "Currency"}));
    EXPECT_TRUE(facts[0].isEmail);
    EXPECT_EQ(facts[1].value, QStringLiteral("0 days to pay"));
    EXPECT_EQ(facts[3].value, QStringLiteral("EUR"));
}

TEST(ContactPanelArchive, QuestionNamesWhatIsStillOwedBeforeTheFixedSentence) {
    const Contact contact(id(1), "Acme", Contact::Kind::both);
    ContactSummary summary;
    const QString fixed = QStringLiteral(
        "Archived contacts leave the lists and pickers. Their history stays in the books, and Restore brings them back.");
    // With nothing owed on either side the message is the fixed sentence alone. Each open side
    // then adds its own sentence in front, what they owe before what is owed to them.
    EXPECT_EQ(ContactPanelModel::archiveQuestion(contact, summary, CurrencyCode::usd()).message, fixed);
    summary.receivable = Decimal(10);
    summary.payable = Decimal(4);
    const ContactPanelModel::ArchiveQuestion question =
        ContactPanelModel::archiveQuestion(contact, summary, CurrencyCode::usd());
    EXPECT_EQ(question.title, QStringLiteral("Archive Acme?"));
    EXPECT_EQ(question.message, QStringLiteral("They still owe you $10.00. You still owe them $4.00. ") + fixed);
}

TEST(ContactPanelRightToLeft, DaysReadInTheLanguagesDigitsAndTheNameKeepsItsOrder) {
    const Contact contact(id(1), "Acme Robotics", Contact::Kind::customer);
    // An average may have a fraction, but the panel shows whole days: 37.6 is rounded to 38, not
    // cut to 37.
    const std::optional<Decimal> days = *Decimal::parse("37.6");
    EXPECT_EQ(ContactPanelModel::daysToPay(days), QStringLiteral("38"));
    EXPECT_EQ(ContactPanelModel::daysToPay(std::nullopt), QStringLiteral("—"));
    // The language holds until this object goes out of scope, so the English values have to be
    // checked before it is made.
    const test::ScopedLanguage inArabic(AppLanguage::ar);
    const QString arabicDays = ContactPanelModel::daysToPay(days);
    const QString title = ContactPanelModel::archiveQuestion(contact, ContactSummary{}, CurrencyCode::usd()).title;
    EXPECT_EQ(arabicDays, QStringLiteral("38"));
    EXPECT_TRUE(title.contains(QStringLiteral("\u2068Acme Robotics\u2069"))) << title.toStdString();
}

TEST(ContactPanelFooter, FirstFormThatFitsElseTheMostCompact) {
    const auto width = [](ContactPanelModel::FooterForm form) {
        // The full footer is 300 wide, a compact edit button brings it to 240, and both compact
        // buttons to 170. A room of 300 takes the full form exactly, 250 takes the one of 240, and
        // 100 is too narrow for all of them and still gets the most compact.
        return 300.0 - (form.compactEdit ? 60 : 0) - (form.compactBill ? 70 : 0);
    };
    EXPECT_EQ(ContactPanelModel::fittingFooter(300, width), (ContactPanelModel::FooterForm{false, false}));
    EXPECT_EQ(ContactPanelModel::fittingFooter(250, width), (ContactPanelModel::FooterForm{true, false}));
    EXPECT_EQ(ContactPanelModel::fittingFooter(100, width), (ContactPanelModel::FooterForm{true, true}));
}

} // namespace
} // namespace kelvo::contact_panel_model_test

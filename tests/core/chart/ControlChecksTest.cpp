#include <gtest/gtest.h>

#include "core/books/EditError.h"
#include "core/chart/ControlChecks.h"
#include "core/json/JsonCoding.h"
#include "support/DocumentRecords.h"
#include "support/ServicesBooks.h"

namespace kelvo {
namespace {

using namespace test;

Account plainAccount(AccountType type, bool isBank = false, bool isArchived = false) {
    return makeAccount("9999", "Test", type, isBank, isArchived);
}

TEST(ControlChecksTest, ArchivedAccountIsNeverCandidateAndIsRefusedForEveryRole) {
    Workspace books = servicesBooks();
    Account archived = withCode(books, "6900");
    archived.isArchived = true;
    replaceAccount(books, archived);
    const Workspace before = books;
    for (AccountRole role : accountRoles) {
        const auto candidates = kelvo::candidates(books, role);
        EXPECT_TRUE(
            std::none_of(candidates.begin(), candidates.end(), [&](const Account& a) { return a.id == archived.id; }));
        try {
            setControlAccount(books, role, archived.id);
            ADD_FAILURE() << enumName(role);
        } catch (const EditError& error) {
            EXPECT_EQ(error, EditError::notEligible("Other expenses", role));
            EXPECT_EQ(std::string(error.what()),
                      "Other expenses can\u2019t be " + std::string(rolePurpose(role)) + ".");
        }
        EXPECT_EQ(books, before);
    }
}

TEST(ControlChecksTest, ChoosingAnAccountSetsOnlyItsRole) {
    Workspace books = servicesBooks();
    books.controlAccounts.reset();
    const Account& payable = withCode(books, "2300");
    setControlAccount(books, AccountRole::payable, payable.id);
    ASSERT_TRUE(books.controlAccounts);
    EXPECT_EQ(encodeJson(*books.controlAccounts), R"({"payable":")" + payable.id.toString() + R"("})");
    EXPECT_EQ(accountRole(books, payable.id), AccountRole::payable);

    const Workspace before = books;
    setControlAccount(books, AccountRole::receivable, Uuid::random()); // no such account
    EXPECT_EQ(books, before);
    EXPECT_THROW(setControlAccount(books, AccountRole::onlyBank, withCode(books, "1010").id), EditError);
    EXPECT_THROW(setControlAccount(books, AccountRole::receivable, withCode(books, "1010").id), EditError);
    EXPECT_EQ(books, before);
}

TEST(ControlChecksTest, RoleFallsBackToNamesAndFindsTheOnlyBank) {
    Workspace books = servicesBooks();
    books.controlAccounts.reset();
    EXPECT_EQ(accountRole(books, withCode(books, "1200").id), AccountRole::receivable); // "Accounts Receivable"
    EXPECT_EQ(accountRole(books, withCode(books, "2000").id), AccountRole::payable);
    EXPECT_EQ(accountRole(books, withCode(books, "7900").id), AccountRole::exchange); // name has "exchange"
    // 1010 and 1100 are both asset bank accounts: neither is the only one.
    EXPECT_EQ(accountRole(books, withCode(books, "1010").id), std::nullopt);
    Account cash = withCode(books, "1100");
    cash.isArchived = true;
    replaceAccount(books, cash);
    EXPECT_EQ(accountRole(books, withCode(books, "1010").id), AccountRole::onlyBank);
    EXPECT_EQ(accountRole(books, withCode(books, "6100").id), std::nullopt);
    EXPECT_EQ(accountRole(books, Uuid::random()), std::nullopt);
}

/// An issued invoice of `amount` on one line to 4000, in `currency` at `rate`.
BusinessDocument invoice(const Workspace& books, const char* number, const char* issued, const char* amount,
                         CurrencyCode currency = CurrencyCode::usd(), const char* rate = "1") {
    BusinessDocument document =
        oneLineDocument(DocumentKind::invoice, number, amount, withCode(books, "4000"), std::move(currency));
    document.issueDate = day(issued);
    document.dueDate = day(issued);
    document.rate = dec(rate);
    return document;
}

/// Posts `document` (receivable against sales) and links the entry to it.
void postInvoice(Workspace& books, BusinessDocument& document, const char* amount) {
    const std::string negated = "-" + std::string(amount);
    const JournalEntry posting = add(books, document.issueDate.toString().c_str(),
                                     {line(withCode(books, "1200"), amount, CurrencyCode::usd(), document.number),
                                      line(withCode(books, "4000"), negated.c_str())});
    document.entryID = posting.id;
}

TEST(ControlChecksTest, PostedInvoicesMatchTheLedger) {
    Workspace books = servicesBooks();
    BusinessDocument first = invoice(books, "INV-0001", "2024-02-01", "100.00");
    postInvoice(books, first, "100.00");
    BusinessDocument second = invoice(books, "INV-0002", "2024-02-10", "40.00");
    postInvoice(books, second, "40.00");
    books.documents.append(first);
    books.documents.append(second);

    const auto check = controlCheck(books, DocumentKind::invoice, day("2024-03-01"));
    ASSERT_TRUE(check);
    EXPECT_EQ(check->account.code, "1200");
    EXPECT_EQ(check->ledger, dec("140"));
    EXPECT_EQ(check->openDocuments, dec("140"));
    EXPECT_TRUE(check->difference().isZero());
    EXPECT_TRUE(check->unlinked.empty());
    EXPECT_EQ(check->accountNames(), "1200 \u00B7 Accounts Receivable");
    EXPECT_EQ(controlCheck(books, withCode(books, "1200"), day("2024-03-01")), check);
    EXPECT_EQ(controlCheck(books, withCode(books, "6100"), day("2024-03-01")), std::nullopt);
}

TEST(ControlChecksTest, EntriesOutsideDocumentsShowAsTheDifference) {
    Workspace books = servicesBooks();
    books.profile.openingDate = day("2024-01-01");
    const Account& receivable = withCode(books, "1200");
    const Account& equity = withCode(books, "3000");
    transfer(books, "2024-01-01", receivable, equity, "10.00"); // opening balance: never unlinked
    const JournalEntry stray = transfer(books, "2024-01-02", receivable, equity, "30.00");
    transfer(books, "2024-01-03", receivable, equity, "5.00", EntryStatus::draft);

    BusinessDocument paid = invoice(books, "INV-0003", "2024-01-05", "50.00");
    postInvoice(books, paid, "50.00");
    const JournalEntry payment = transfer(books, "2024-01-06", withCode(books, "1010"), receivable, "50.00");
    paid.payments.push_back(
        Payment{Uuid::random(), day("2024-01-06"), dec("50.00"), Decimal(1), withCode(books, "1010").id, payment.id});
    books.documents.append(paid);

    const auto check = controlCheck(books, DocumentKind::invoice, day("2024-01-31"));
    ASSERT_TRUE(check);
    EXPECT_EQ(check->ledger, dec("40"));
    EXPECT_TRUE(check->openDocuments.isZero()); // paid in full
    EXPECT_EQ(check->difference(), dec("40"));
    ASSERT_EQ(check->unlinked.size(), 1u);
    EXPECT_EQ(check->unlinked[0].id, stray.id);
}

TEST(ControlChecksTest, OpenDocumentsOnTheDay) {
    struct Row {
        const char* name;
        const char* currency;
        const char* rate;
        const char* issued;
        DocumentStatus status;
        const char* open;
    };
    const Row rows[] = {
        {"reporting currency", "USD", "1", "2024-01-10", DocumentStatus::issued, "100"},
        {"foreign at 0.8", "EUR", "0.8", "2024-01-10", DocumentStatus::issued, "125"},
        {"foreign at 0.3 rounds", "EUR", "0.3", "2024-01-10", DocumentStatus::issued, "333.33"},
        {"foreign at rate 0", "EUR", "0", "2024-01-10", DocumentStatus::issued, "100"},
        {"issued after the day", "USD", "1", "2024-02-01", DocumentStatus::issued, "0"},
        {"draft", "USD", "1", "2024-01-10", DocumentStatus::draft, "0"},
        {"void", "USD", "1", "2024-01-10", DocumentStatus::voided, "0"},
    };
    for (const Row& row : rows) {
        Workspace books = servicesBooks();
        BusinessDocument document = invoice(books, "INV-0009", row.issued, "100", CurrencyCode(row.currency), row.rate);
        document.status = row.status;
        books.documents.append(document);
        const auto check = controlCheck(books, DocumentKind::invoice, day("2024-01-31"));
        ASSERT_TRUE(check) << row.name;
        EXPECT_EQ(check->openDocuments, dec(row.open)) << row.name;
        EXPECT_EQ(check->difference(), -dec(row.open)) << row.name;
    }
}

TEST(ControlChecksTest, BillsCheckThePayablesAccounts) {
    Workspace books = servicesBooks();
    EXPECT_FALSE(controlCheck(books, withCode(books, "2000"), day("2024-01-31"))->unlinked.size());
    const auto check = controlCheck(books, withCode(books, "2000"), day("2024-01-31"));
    ASSERT_TRUE(check);
    EXPECT_EQ(check->kind, DocumentKind::bill);
    books.controlAccounts.reset();
    books.accounts.eraseIf([](const Account& a) { return a.type == AccountType::liability; });
    EXPECT_EQ(controlCheck(books, DocumentKind::bill, day("2024-01-31")), std::nullopt);
}

TEST(ControlChecksTest, KindCheckCoversEveryReceivableAccountInUse) {
    Workspace books = servicesBooks();
    Account second;
    second.id = Uuid::random();
    second.code = "1150";
    second.name = "Receivable B";
    second.type = AccountType::asset;
    books.accounts.append(second);

    BusinessDocument onFirst = invoice(books, "INV-0001", "2024-02-01", "100.00");
    postInvoice(books, onFirst, "100.00");
    BusinessDocument onSecond = invoice(books, "INV-0002", "2024-02-01", "60.00");
    onSecond.entryID = add(books, "2024-02-01",
                           {line(second, "60.00", CurrencyCode::usd(), std::string("INV-0002 \u00B7 Acme")),
                            line(withCode(books, "4000"), "-60.00")})
                           .id;
    BusinessDocument voided = invoice(books, "INV-0003", "2024-02-01", "7.00");
    voided.status = DocumentStatus::voided;
    books.documents.append(onFirst);
    books.documents.append(onSecond);
    books.documents.append(voided);

    const auto accounts = controlAccounts(books, DocumentKind::invoice);
    ASSERT_EQ(accounts.size(), 2u);
    EXPECT_EQ(accounts[0].code, "1200"); // the chosen account first, though its code sorts later
    EXPECT_EQ(accounts[1].code, "1150");

    const auto all = controlCheck(books, DocumentKind::invoice, day("2024-02-28"));
    ASSERT_TRUE(all);
    EXPECT_EQ(all->ledger, dec("160"));
    EXPECT_EQ(all->openDocuments, dec("160"));
    EXPECT_EQ(all->accountNames(), "1200 \u00B7 Accounts Receivable + 1150 \u00B7 Receivable B");

    const auto one = controlCheck(books, second, day("2024-02-28"));
    ASSERT_TRUE(one);
    EXPECT_EQ(one->ledger, dec("60"));
    EXPECT_EQ(one->openDocuments, dec("60"));
    EXPECT_EQ(one->accounts, std::vector<Account>{second});
}

TEST(ControlChecksTest, NamesAndDifference) {
    ControlCheck check;
    check.account = plainAccount(AccountType::asset);
    check.ledger = dec("500");
    check.openDocuments = dec("450");
    EXPECT_EQ(check.difference(), dec("50"));
    EXPECT_EQ(check.accountNames(), "9999 \u00B7 Test");
    Account second = plainAccount(AccountType::asset);
    second.code = "1210";
    second.name = "Receivable B";
    check.accounts = {check.account, second};
    EXPECT_EQ(check.accountNames(), "9999 \u00B7 Test + 1210 \u00B7 Receivable B");
}

} // namespace
} // namespace kelvo

/*
 * Checks which accounts serve as control accounts and whether their ledger balance agrees with the
 * documents open on a day. Most tests start from the services books, add documents, often posted
 * and linked through entryID, and read the ledger, the open amount, their difference and the
 * unlinked entries from controlCheck. Later tests spread the documents of one kind over several
 * accounts and compare controlAccounts with a plain walk over the documents after each of a series
 * of edits.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string_view>

#include "core/books/EditError.h"
#include "core/chart/ControlChecks.h"
#include "core/json/JsonCoding.h"
#include "core/ledger/ControlAccountLookup.h"
#include "core/ledger/JournalIndex.h"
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
    // The account above is a changed copy; the books see the archiving only once it is put back.
    replaceAccount(books, archived);
    const Workspace before = books;
    for (AccountRole role : accountRoles) {
        // The qualified name is needed because the variable being declared has the same name and
        // would hide the function.
        const auto candidates = kelvo::candidates(books, role);
        EXPECT_TRUE(
            std::none_of(candidates.begin(), candidates.end(), [&](const Account& a) { return a.id == archived.id; }));
        try {
            setControlAccount(books, role, archived.id);
            // Reached only if nothing was thrown. It records the failure and lets the loop go on
            // to the next role.
            ADD_FAILURE() << enumName(role);
        } catch (const EditError& error) {
            EXPECT_EQ(error, EditError::notEligible("Other expenses", role));
            EXPECT_EQ(std::string(error.what()),
                      "Other expenses can\u2019t be " + std::string(rolePurpose(role)) + ".");
        }
        // A refused choice must leave the books as they were.
        EXPECT_EQ(books, before);
    }
}

TEST(ControlChecksTest, ChoosingAnAccountSetsOnlyItsRole) {
    Workspace books = servicesBooks();
    // Starts from no choice at all, so setting one role also has to create the record that holds
    // it.
    books.controlAccounts.reset();
    const Account& payable = withCode(books, "2300");
    setControlAccount(books, AccountRole::payable, payable.id);
    ASSERT_TRUE(books.controlAccounts);
    // Comparing the whole text shows that payable is the only role written; roles without a choice
    // are left out, not written as null.
    EXPECT_EQ(encodeJson(*books.controlAccounts), R"({"payable":")" + payable.id.toString() + R"("})");
    EXPECT_EQ(accountRole(books, payable.id), AccountRole::payable);

    const Workspace before = books;
    // An id that matches no account is ignored without an error, whereas an account that exists
    // but does not fit its role throws, as below.
    setControlAccount(books, AccountRole::receivable, Uuid::random()); // no such account
    EXPECT_EQ(books, before);
    // 1010 is a bank account, but the only-bank role still can't be set by hand; it is worked out
    // from the accounts, as the next test shows.
    EXPECT_THROW(setControlAccount(books, AccountRole::onlyBank, withCode(books, "1010").id), EditError);
    EXPECT_THROW(setControlAccount(books, AccountRole::receivable, withCode(books, "1010").id), EditError);
    EXPECT_EQ(books, before);
}

TEST(ControlChecksTest, RoleFallsBackToNamesAndFindsTheOnlyBank) {
    Workspace books = servicesBooks();
    // Without chosen accounts, roles can come only from the names, types and flags of the
    // accounts.
    books.controlAccounts.reset();
    EXPECT_EQ(accountRole(books, withCode(books, "1200").id), AccountRole::receivable); // "Accounts Receivable"
    EXPECT_EQ(accountRole(books, withCode(books, "2000").id), AccountRole::payable);
    EXPECT_EQ(accountRole(books, withCode(books, "7900").id), AccountRole::exchange); // name has "exchange"
    // 1010 and 1100 are both asset bank accounts: neither is the only one.
    EXPECT_EQ(accountRole(books, withCode(books, "1010").id), std::nullopt);
    Account cash = withCode(books, "1100");
    cash.isArchived = true;
    // Archived accounts don't count as banks in use, so 1010 is now the only one.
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
    // Lines carry signed amounts that must sum to zero, such as "100.00" on 1200 and "-100.00" on
    // 4000. The amount passed in must therefore have no sign of its own.
    const std::string negated = "-" + std::string(amount);
    const JournalEntry posting = add(books, document.issueDate.toString().c_str(),
                                     {line(withCode(books, "1200"), amount, CurrencyCode::usd(), document.number),
                                      line(withCode(books, "4000"), negated.c_str())});
    // Sets the link on the caller's object; the tests append the document to the books after this
    // call.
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
    // Both sides come to 100 + 40 = 140: the ledger from the posted lines on 1200, the open amount
    // from the two unpaid invoices.
    EXPECT_EQ(check->ledger, dec("140"));
    EXPECT_EQ(check->openDocuments, dec("140"));
    EXPECT_TRUE(check->difference().isZero());
    EXPECT_TRUE(check->unlinked.empty());
    EXPECT_EQ(check->accountNames(), "1200 \u00B7 Accounts Receivable");
    // 1200 is the only receivables account in use here, so asking by account gives the same check
    // as asking by kind. 6100 is no control account and gives none.
    EXPECT_EQ(controlCheck(books, withCode(books, "1200"), day("2024-03-01")), check);
    EXPECT_EQ(controlCheck(books, withCode(books, "6100"), day("2024-03-01")), std::nullopt);
}

TEST(ControlChecksTest, EntriesOutsideDocumentsShowAsTheDifference) {
    Workspace books = servicesBooks();
    // Makes the entry of 1 January an opening balance: it counts in the ledger but needs no
    // document behind it.
    books.profile.openingDate = day("2024-01-01");
    const Account& receivable = withCode(books, "1200");
    const Account& equity = withCode(books, "3000");
    transfer(books, "2024-01-01", receivable, equity, "10.00"); // opening balance: never unlinked
    const JournalEntry stray = transfer(books, "2024-01-02", receivable, equity, "30.00");
    transfer(books, "2024-01-03", receivable, equity, "5.00", EntryStatus::draft);

    BusinessDocument paid = invoice(books, "INV-0003", "2024-01-05", "50.00");
    postInvoice(books, paid, "50.00");
    const JournalEntry payment = transfer(books, "2024-01-06", withCode(books, "1010"), receivable, "50.00");
    // The payment carries the id of its entry. That link keeps the entry out of the unlinked list,
    // while the amount closes the invoice.
    paid.payments.push_back(
        Payment{Uuid::random(), day("2024-01-06"), dec("50.00"), Decimal(1), withCode(books, "1010").id, payment.id});
    books.documents.append(paid);

    const auto check = controlCheck(books, DocumentKind::invoice, day("2024-01-31"));
    ASSERT_TRUE(check);
    // The opening 10 and the stray 30 make 40. The invoice adds 50 and its payment takes 50 away,
    // and the draft of 5 does not count.
    EXPECT_EQ(check->ledger, dec("40"));
    EXPECT_TRUE(check->openDocuments.isZero()); // paid in full
    EXPECT_EQ(check->difference(), dec("40"));
    // Only the stray entry is left: the opening balance and the draft are passed over, and the
    // other two belong to the invoice.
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
    // A foreign amount is divided by its rate and rounded to cents: 100 / 0.8 = 125 and 100 / 0.3
    // = 333.33. A rate of 0 can't divide, so the amount stays 100.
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
        // The document is never posted, so the ledger is 0 and the difference is 0 less the open
        // amount, for example -125 in the second row.
        EXPECT_EQ(check->difference(), -dec(row.open)) << row.name;
    }
}

TEST(ControlChecksTest, BillsCheckThePayablesAccounts) {
    Workspace books = servicesBooks();
    EXPECT_FALSE(controlCheck(books, withCode(books, "2000"), day("2024-01-31"))->unlinked.size());
    const auto check = controlCheck(books, withCode(books, "2000"), day("2024-01-31"));
    ASSERT_TRUE(check);
    // The kind is worked out from the account: 2000 serves payables, so its documents are bills.
    EXPECT_EQ(check->kind, DocumentKind::bill);
    books.controlAccounts.reset();
    // With no chosen account and no liability left to find by name, there is no payables account
    // to check and so no result.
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
    // Posted on 1150, not on the chosen 1200. The account of a document is the one its posting
    // names, so this invoice brings a second account into use.
    onSecond.entryID = add(books, "2024-02-01",
                           {line(second, "60.00", CurrencyCode::usd(), std::string("INV-0002 \u00B7 Acme")),
                            line(withCode(books, "4000"), "-60.00")})
                           .id;
    // Its 7.00 must show up in no figure below.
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
    // 100 on 1200 and 60 on 1150; the check by kind sums over both accounts.
    EXPECT_EQ(all->ledger, dec("160"));
    EXPECT_EQ(all->openDocuments, dec("160"));
    EXPECT_EQ(all->accountNames(), "1200 \u00B7 Accounts Receivable + 1150 \u00B7 Receivable B");

    const auto one = controlCheck(books, second, day("2024-02-28"));
    ASSERT_TRUE(one);
    // Asked for one account, the check narrows both sides: the ledger to the lines on 1150 and the
    // open documents to the invoice posted there.
    EXPECT_EQ(one->ledger, dec("60"));
    EXPECT_EQ(one->openDocuments, dec("60"));
    EXPECT_EQ(one->accounts, std::vector<Account>{second});
}

/// The control accounts of `kind` in use as a walk over the documents finds them: the named
/// account, then those the documents' control lines give, by code and within a code in the
/// order the documents first use them.
std::vector<Account> walkedControlAccounts(const Workspace& books, DocumentKind kind) {
    const ControlAccountLookup lookup(controlView(books));
    const Account* named = kind == DocumentKind::invoice ? lookup.byName(AccountType::asset, "Receivable")
                                                         : lookup.byName(AccountType::liability, "Payable");
    std::vector<Account> listed;
    // The named account goes in first and stays out of the sort below, so it leads whatever its
    // code.
    if (named) listed.push_back(*named);
    std::vector<Account> used;
    for (const BusinessDocument& document : books.documents) {
        if (document.kind != kind || document.status == DocumentStatus::voided) continue;
        const Account* account = lookup.controlAccount(document);
        const auto same = [&](const Account& each) { return account && each.id == account->id; };
        // Leaves out documents without a control account and accounts already listed, so each
        // account appears once, at the place of its first use.
        if (account && std::none_of(listed.begin(), listed.end(), same) &&
            std::none_of(used.begin(), used.end(), same)) {
            used.push_back(*account);
        }
    }
    // Must be stable: two accounts can share a code, as 1150 does in the next test, and then the
    // order of first use decides. A plain sort could swap them.
    std::stable_sort(used.begin(), used.end(), [](const Account& a, const Account& b) { return a.code < b.code; });
    listed.insert(listed.end(), used.begin(), used.end());
    return listed;
}

TEST(ControlChecksTest, AccountsInUseFollowTheBooksAcrossEdits) {
    Workspace books = servicesBooks();
    const auto receivableAccount = [&](const char* code, const char* name) {
        Account account = makeAccount(code, name, AccountType::asset);
        books.accounts.append(account);
        return account;
    };
    const Account second = receivableAccount("1150", "Receivable B");
    // Has the same code as the second account on purpose, so that only the order of first use can
    // tell the two apart.
    const Account third = receivableAccount("1150", "Receivable C");
    // Posts an invoice of 10.00 on the given account and returns it linked but not yet in the
    // books, so that a step can choose where it goes.
    const auto postedOn = [&](const Account& control, const char* number) {
        BusinessDocument document = invoice(books, number, "2024-02-01", "10.00");
        document.entryID = add(books, "2024-02-01",
                               {line(control, "10.00", CurrencyCode::usd(), std::string(number)),
                                line(withCode(books, "4000"), "-10.00")})
                               .id;
        return document;
    };
    // Finds the position afresh on each call, because inserting a document at the front shifts the
    // others. An unknown number throws instead of giving a position that could be used by mistake.
    const auto at = [&](const char* number) {
        for (std::size_t i = 0; i < books.documents.size(); ++i) {
            if (books.documents[i].number == number) return i;
        }
        throw std::logic_error(number);
    };
    books.documents.append(postedOn(withCode(books, "1200"), "INV-0001"));
    books.documents.append(postedOn(second, "INV-0002"));

    struct Step {
        const char* what;
        std::function<void()> edit;
    };
    // The steps run in order on the same books, so each builds on those before it. After the
    // third, for example, both INV-0001 and INV-0003 are posted on Receivable C, which a later
    // step turns into a liability.
    const Step steps[] = {
        {"as posted", [] {}},
        {"a document on another account of the same code, ahead of the others",
         [&] { books.documents.insert(0, postedOn(third, "INV-0003")); }},
        {"a posting's control line moved",
         [&] {
             const JournalEntry& posting =
                 *JournalIndex::firstWithID(books.entries, *books.documents[at("INV-0001")].entryID);
             // The entry is changed as a copy and put back through JournalIndex at its own
             // position, so its id stays the same and the invoice remains linked to it.
             JournalEntry moved = posting;
             moved.lines[0].accountID = third.id;
             JournalIndex::replace(books.entries, *JournalIndex::firstPosition(books.entries, moved.id), moved);
         }},
        {"an account used archived",
         [&] {
             // Works on a copy, so the account captured here keeps its first state; the last step
             // posts on it again although the books hold it as archived.
             Account archived = second;
             archived.isArchived = true;
             replaceAccount(books, archived);
         }},
        {"an account used retyped",
         [&] {
             Account retyped = third;
             retyped.type = AccountType::liability;
             replaceAccount(books, retyped);
         }},
        {"a document voided",
         [&] {
             BusinessDocument voided = books.documents[at("INV-0002")];
             voided.status = DocumentStatus::voided;
             books.documents.replace(at("INV-0002"), voided);
         }},
        {"no account chosen", [&] { books.controlAccounts.reset(); }},
        {"a new document", [&] { books.documents.append(postedOn(second, "INV-0004")); }},
    };
    for (const Step& step : steps) {
        step.edit();
        for (const DocumentKind kind : {DocumentKind::invoice, DocumentKind::bill}) {
            // Both kinds are compared after every step, so a list kept from before an edit, or a
            // change to invoices that leaked into bills, would show up at once.
            EXPECT_EQ(controlAccounts(books, kind), walkedControlAccounts(books, kind)) << step.what;
        }
        // The step is recognised by how its text begins, so keep that wording in step with the
        // list above; otherwise these checks are skipped.
        if (std::string_view(step.what).starts_with("a document on another")) {
            const auto accounts = controlAccounts(books, DocumentKind::invoice);
            // The chosen 1200 comes first, then the two accounts with code 1150. INV-0003 now
            // stands ahead of INV-0002, so Receivable C comes before Receivable B.
            ASSERT_EQ(accounts.size(), 3u);
            EXPECT_EQ(accounts[1].id, third.id) << "first used, though its id may sort later";
            EXPECT_EQ(accounts[2].id, second.id);
        }
    }
}

TEST(ControlChecksTest, NamesAndDifference) {
    // Filled in by hand without any books, since the difference and the names depend only on these
    // fields.
    ControlCheck check;
    check.account = plainAccount(AccountType::asset);
    check.ledger = dec("500");
    check.openDocuments = dec("450");
    // The ledger less the open documents: 500 - 450 = 50, positive when the ledger holds more.
    EXPECT_EQ(check.difference(), dec("50"));
    // The list of accounts is still empty, so the name comes from the single account.
    EXPECT_EQ(check.accountNames(), "9999 \u00B7 Test");
    Account second = plainAccount(AccountType::asset);
    second.code = "1210";
    second.name = "Receivable B";
    // Once the list is filled, the names come from it alone. The first account therefore has to be
    // in it too, and it still appears only once in the text.
    check.accounts = {check.account, second};
    EXPECT_EQ(check.accountNames(), "9999 \u00B7 Test + 1210 \u00B7 Receivable B");
}

} // namespace
} // namespace kelvo

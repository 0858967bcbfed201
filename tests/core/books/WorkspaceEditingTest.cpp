/*
 * Checks the operations that edit a workspace: saving and deleting accounts, contacts, tax codes
 * and recurring items, deleting drafts and choosing entry numbers. Refusals are caught as
 * EditError, and many tests then compare the books with a copy taken before, since a refused
 * change must leave nothing behind. Some tests change the lists directly or work on copies of the
 * books, so that an answer kept from an earlier state would come out wrong.
 */
#include "core/books/WorkspaceEditing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/books/EntryEditing.h"
#include "core/books/SetupChecklist.h"
#include "core/books/WorkspaceFile.h"
#include "support/EditingBooks.h"
#include "support/TempFolder.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using test::dec;
using test::EditingBooks;
using test::makeAccount;

// Runs f and hands back the EditError it throws, so a test can check both its value and its text.
// Exceptions of other types pass through and fail the test with their own message.
template <typename F>
EditError editError(F&& f) {
    try {
        f();
    } catch (const EditError& error) {
        return error;
    }
    ADD_FAILURE() << "nothing thrown";
    // There is no error to return at this point, so throwing is the way out; the failure recorded
    // above already says why.
    throw std::logic_error("nothing thrown");
}

// Inheriting from the sample books lets tests name members such as books, bank and sales directly.
// GoogleTest builds a new fixture for each test, so edits do not carry over.
class WorkspaceEditingTest : public ::testing::Test, protected EditingBooks {};

// MARK: Accounts

TEST_F(WorkspaceEditingTest, AccountCodesMustBeUniqueExceptForTheAccountItself) {
    // A copy keeps the stored id, so its code 4000 is compared with the other accounts and not
    // with itself.
    Account renamed = sales;
    renamed.name = "Revenue";
    save(books, renamed);
    EXPECT_EQ(books.accounts[4].name, "Revenue");

    const Workspace before = books;
    Account clash = makeAccount("4000", "Other sales", AccountType::income);
    const EditError error = editError([&] { save(books, clash); });
    EXPECT_EQ(error, EditError::duplicateAccountCode("4000"));
    EXPECT_STREQ(error.what(), "Account code 4000 is already used.");
    EXPECT_EQ(books, before);

    // An empty code is a code like any other: the first account without one is stored, and the
    // second clashes with it.
    save(books, makeAccount("", "No code", AccountType::expense));
    EXPECT_EQ(editError([&] { save(books, makeAccount("", "Also none", AccountType::expense)); }),
              EditError::duplicateAccountCode(""));
}

TEST_F(WorkspaceEditingTest, TheReceivableAccountMayBeRenamedButKeepsItsJob) {
    Account renamed = receivable;
    renamed.name = "Debtors Receivable";
    save(books, renamed);

    // Each change alone would make the account unfit for invoices to post to. Every round starts
    // again from the renamed copy, so the changes do not add up.
    const std::pair<const char*, std::function<void(Account&)>> refused[] = {
        {"archived", [](Account& a) { a.isArchived = true; }},
        {"liability", [](Account& a) { a.type = AccountType::liability; }},
        {"bank", [](Account& a) { a.isBank = true; }},
    };
    for (const auto& [name, change] : refused) {
        SCOPED_TRACE(name);
        Account edited = renamed;
        change(edited);
        const Workspace before = books;
        const EditError error = editError([&] { save(books, edited); });
        // The message carries the account's present name, not the one it had when the role was
        // given.
        EXPECT_EQ(error, EditError::accountRequired("Debtors Receivable", AccountRole::receivable));
        EXPECT_STREQ(error.what(), "Debtors Receivable is the receivables account invoices post to, so it can\u2019t "
                                   "be deleted, archived or changed to another type. Choose another account for this "
                                   "job in its account form first.");
        EXPECT_EQ(books, before);
    }
}

TEST_F(WorkspaceEditingTest, TheOnlyBankAccountStaysUntilAnotherExists) {
    Account archived = bank;
    archived.isArchived = true;
    Account notBank = bank;
    notBank.isBank = false;
    // Archiving and clearing the bank flag are refused alike, since either would leave the books
    // without a usable bank account.
    for (const Account& edited : {archived, notBank}) {
        const EditError error = editError([&] { save(books, edited); });
        EXPECT_EQ(error, EditError::accountRequired("Bank", AccountRole::onlyBank));
        EXPECT_STREQ(error.what(), "Bank is your only bank account, so it can\u2019t be deleted, archived or changed "
                                   "to another type. Add another bank account first.");
    }
    EXPECT_EQ(editError([&] { deleteAccount(books, bank.id); }),
              EditError::accountRequired("Bank", AccountRole::onlyBank));
    // Once 1010 is a second bank account, the very edit refused in the loop above goes through.
    save(books, makeAccount("1010", "Savings", AccountType::asset, true));
    save(books, archived);
    EXPECT_TRUE(books.accounts[0].isArchived);
}

TEST_F(WorkspaceEditingTest, SavingABankAccountMarksTheBankStepDoneWithoutAnAuthor) {
    // The step starts out as not needed, marked under a name. Saving a bank account then has to
    // clear that state and leave no name behind, not just add the done mark.
    markNotNeeded(books, SetupStep::bankAccounts, std::string("Helper"));
    save(books, bank);
    EXPECT_TRUE(books.setup.markedDone.contains(SetupStep::bankAccounts));
    EXPECT_FALSE(books.setup.notNeeded.contains(SetupStep::bankAccounts));
    EXPECT_FALSE(books.setup.doneBy.contains(SetupStep::bankAccounts));
}

TEST_F(WorkspaceEditingTest, TheChartIsOrderedByCodeAsText) {
    books.accounts = {};
    // Text is compared character by character, so 1000 comes before 200 and 200 before 30; by
    // number the order would be 30, 200, 1000.
    for (const char* code : {"200", "1000", "30"}) save(books, makeAccount(code, code, AccountType::expense));
    std::vector<std::string> codes;
    for (const Account& a : books.accounts) codes.push_back(a.code);
    EXPECT_EQ(codes, (std::vector<std::string>{"1000", "200", "30"}));
}

TEST_F(WorkspaceEditingTest, AccountsInUseOrHoldingARoleCannotBeDeleted) {
    Account spare = makeAccount("6000", "Supplies", AccountType::expense);
    Account rent = makeAccount("6100", "Rent", AccountType::expense);
    Account unused = makeAccount("6200", "Unused", AccountType::expense);
    for (const Account& a : {spare, rent, unused}) save(books, a);
    // The two accounts are in use in different ways: spare only through a draft, rent only through
    // a recurring item that has no entry yet. Both count, and both give the same error.
    store(entry("JE-0001", "2025-03-01", spare, bank, "5", EntryStatus::draft));
    RecurringItem item;
    item.id = Uuid::random();
    item.debitAccountID = rent.id;
    item.creditAccountID = bank.id;
    save(books, item);
    const Workspace before = books;
    for (const Account& used : {spare, rent}) {
        const EditError error = editError([&] { deleteAccount(books, used.id); });
        EXPECT_EQ(error, EditError::accountInUse(used.name));
        EXPECT_EQ(std::string(error.what()), used.name + " has entries, so it can be archived but not deleted.");
    }
    // Neither of these accounts is used by an entry here; the role alone blocks deletion, with an
    // error of its own.
    EXPECT_EQ(editError([&] { deleteAccount(books, receivable.id); }),
              EditError::accountRequired("Accounts Receivable", AccountRole::receivable));
    EXPECT_EQ(editError([&] { deleteAccount(books, fx.id); }),
              EditError::accountRequired("FX Gain/Loss", AccountRole::exchange));
    EXPECT_EQ(books, before);
    deleteAccount(books, unused.id);
    // An unknown id is passed over without an error, so the count below drops by one and not two.
    deleteAccount(books, Uuid::random());
    EXPECT_EQ(books.accounts.size(), before.accounts.size() - 1);
}

// MARK: Drafts, contacts, tax codes, recurring items

TEST_F(WorkspaceEditingTest, OnlyDraftsCanBeDeleted) {
    JournalEntry draft = store(entry("JE-0001", "2025-03-01", bank, sales, "5", EntryStatus::draft));
    // A voided entry is locked just like a posted one, and the message below calls it posted.
    JournalEntry voided = entry("JE-0002", "2025-03-01", bank, sales, "5", EntryStatus::void_);
    voided.voidNote = "";
    store(voided);
    const Workspace before = books;
    const EditError error = editError([&] { deleteDraft(books, voided.id); });
    EXPECT_STREQ(error.what(), "JE-0002 is posted. Posted entries can\u2019t be edited or deleted.");
    // Deleting an unknown draft changes nothing and throws nothing, as the comparison after it
    // shows.
    deleteDraft(books, Uuid::random());
    EXPECT_EQ(books, before);
    deleteDraft(books, draft.id);
    ASSERT_EQ(books.entries.size(), 1u);
    EXPECT_EQ(books.entries[0].id, voided.id);
}

TEST_F(WorkspaceEditingTest, ContactsKeepTermsOfZeroOrMoreAndSortByNameIgnoringCase) {
    Contact late(Uuid::random(), "bob", Contact::Kind::customer);
    // Negative terms are stored as 0, not refused. A contact without terms keeps them unset, which
    // is not the same as 0.
    late.paymentTermsDays = -5;
    save(books, late);
    save(books, Contact(Uuid::random(), "Carol", Contact::Kind::vendor));
    save(books, Contact(Uuid::random(), "alice", Contact::Kind::both));
    std::vector<std::string> names;
    for (const Contact& c : books.contacts) names.push_back(c.name);
    // A plain byte comparison would put "Carol" first, because capitals come before small letters.
    EXPECT_EQ(names, (std::vector<std::string>{"alice", "bob", "Carol"}));
    EXPECT_EQ(books.contacts[1].paymentTermsDays, 0);
    EXPECT_FALSE(books.contacts[0].paymentTermsDays.has_value());
}

// A save moves only the saved contact, yet the list must come out as a stable sort of the
// whole would leave it, also when it was out of order before (merged or undone books).
TEST_F(WorkspaceEditingTest, SavingAContactLeavesTheListAsAStableSortByName) {
    const auto named = [](const char* name) { return Contact(Uuid::random(), name, Contact::Kind::customer); };
    // Adds the email to the name, as contacts called Ann, ann and ANN are equal to the sort and
    // their order could otherwise be misread.
    const auto names = [](const Workspace& b) {
        std::vector<std::string> result;
        for (const Contact& c : b.contacts) result.push_back(c.name + (c.email ? "/" + *c.email : ""));
        return result;
    };
    Contact first = named("Ann");
    first.email = "1";
    Contact second = named("ann");
    second.email = "2";
    Contact third = named("ANN");
    third.email = "3";

    // Set directly and out of order. Putting bob in at one fitting place would leave Dan at the
    // front, so the whole list has to be sorted.
    books.contacts = {named("Dan"), named("alice"), named("Carol")};
    save(books, named("bob"));
    EXPECT_EQ(names(books), (std::vector<std::string>{"alice", "bob", "Carol", "Dan"})) << "out of order: sorted whole";

    books.contacts = {first, second, third};
    // The name stays the same, so the contact must keep the middle place; taking it out and adding
    // it again behind its equals would give 1, 3, 2.
    Contact changed = second;
    changed.kind = Contact::Kind::vendor;
    save(books, changed);
    EXPECT_EQ(names(books), (std::vector<std::string>{"Ann/1", "ann/2", "ANN/3"})) << "equal names keep their places";
    save(books, named("aNN"));
    EXPECT_EQ(names(books).back(), "aNN") << "a new equal name comes after the others";
    // A changed name does move the contact: first to the end as Zed, then to the front as Aaron.
    Contact renamed = first;
    renamed.name = "Zed";
    save(books, renamed);
    EXPECT_EQ(names(books), (std::vector<std::string>{"ann/2", "ANN/3", "aNN", "Zed/1"}));
    renamed.name = "Aaron";
    save(books, renamed);
    EXPECT_EQ(names(books).front(), "Aaron/1");
}

// Random saves of new, renamed and unchanged contacts, on copies of the books kept alive and
// mixed with changes made to the list directly (which leave it out of order), always leave the
// list as a stable sort by name of the list with the saved contact stored in it: an order known
// from an earlier save is never trusted for a list changed since.
TEST_F(WorkspaceEditingTest, ContactsSavedInAnyRunComeOutAsAStableSortOfTheList) {
    // A fixed seed makes the same picks in every run, so a failing step number can be reproduced,
    // although the ids differ.
    std::mt19937 random(17);
    // Several names differ only in letter case, so equal names come up often and the stable order
    // is really put to the test.
    const std::vector<std::string> pool{"ann", "Ann", "bob", "Carol", "carol", "dan", "Eve", "zed", "Zed", "mia"};
    const auto name = [&] { return pool[random() % pool.size()]; };
    // Names of letters alone compare as their lower-case forms do under any collation.
    const auto lower = [](std::string text) {
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    // Pairs each name with its id, because two contacts of the same name could change places
    // unnoticed if names alone were compared.
    const auto ids = [](const RecordList<Contact>& list) {
        std::vector<std::pair<std::string, Uuid>> result;
        for (const Contact& contact : list) result.emplace_back(contact.name, contact.id);
        return result;
    };
    std::vector<Workspace> states{books};
    for (int step = 0; step < 300; ++step) {
        // About one step in four goes back to a randomly chosen state, the rest continue from the
        // newest. Working on a copy keeps the earlier states alive and unchanged.
        Workspace edited = states[random() % 4 == 0 ? random() % states.size() : states.size() - 1];
        const std::size_t size = edited.contacts.size();
        // 0 saves a new contact, 1 a renamed one and 2 an unchanged one; 3 replaces and 4 erases
        // directly in the list. When the list is too short for 3 or 4 the step saves instead: a
        // new contact if it is empty, otherwise a stored one as it is.
        const int pick = static_cast<int>(random() % 5);
        if (pick == 3 && size > 0) {
            Contact renamed = edited.contacts[random() % size];
            renamed.name = name();
            // The contact and the slot are drawn separately, so one id may end up in the list
            // twice. A later save of that id is then expected to replace the first of them.
            edited.contacts.replace(random() % size, std::move(renamed));
        } else if (pick == 4 && size > 1) {
            edited.contacts.erase(random() % size);
        } else {
            Contact saved = pick == 0 || size == 0 ? Contact(Uuid::random(), name(), Contact::Kind::customer)
                                                   : edited.contacts[random() % size];
            if (pick == 1) saved.name = name();
            // Builds the expected list independently of save(): replace in place or append, then
            // sort stably. A new contact therefore ends up behind those with an equal name.
            std::vector<Contact> expected = edited.contacts.toVector();
            const auto stored = std::find_if(expected.begin(), expected.end(),
                                             [&](const Contact& contact) { return contact.id == saved.id; });
            if (stored != expected.end()) {
                *stored = saved;
            } else {
                expected.push_back(saved);
            }
            std::stable_sort(expected.begin(), expected.end(),
                             [&](const Contact& a, const Contact& b) { return lower(a.name) < lower(b.name); });
            save(edited, saved);
            ASSERT_EQ(ids(edited.contacts), ids(RecordList<Contact>(expected))) << "step " << step;
        }
        // States changed directly are kept as well, so later steps save into lists that are out of
        // order.
        states.push_back(std::move(edited));
    }
}

TEST_F(WorkspaceEditingTest, SavingATaxCodeMarksItsStepAndReplacesById) {
    TaxCode code;
    code.id = Uuid::random();
    code.name = "VAT";
    // The second save has the same id and the same empty code; it replaces the first and does not
    // clash with it.
    save(books, code);
    code.name = "VAT 20";
    save(books, code);
    ASSERT_EQ(books.taxCodes.size(), 1u);
    EXPECT_EQ(books.taxCodes[0].name, "VAT 20");
    EXPECT_TRUE(books.setup.markedDone.contains(SetupStep::taxCodes));
}

// Codes are unique, letter case aside, and a rate lies in 0 to 100 %; what stored books already
// hold is kept, and such a code can still be edited in its other fields.
TEST_F(WorkspaceEditingTest, TaxCodesAreUniqueIgnoringCaseWithRatesFrom0To100Percent) {
    // Every call makes a new id, so code("SALES", ...) is a second tax code and not an edit of the
    // stored one.
    const auto code = [](const char* text, const char* rate) {
        TaxCode made;
        made.id = Uuid::random();
        made.code = text;
        made.name = text;
        made.rate = dec(rate);
        return made;
    };
    const TaxCode stored = code("SALES", "0.2");
    struct Case {
        const char* name;
        TaxCode saved;
        std::optional<EditError::Case> refused;
    };
    // These three copies keep the stored id. Its own code is no clash for them, even in other
    // letters, but raising the rate from 0.2 to 1.5 is still refused.
    TaxCode renamed = stored;
    renamed.name = "Sales tax";
    TaxCode recased = stored;
    recased.code = "Sales";
    TaxCode overRate = stored;
    overRate.rate = dec("1.5");
    // Both ends of the range are allowed: 0 and 1 pass, while 1.0001 and -0.05 are refused. Codes
    // are compared without letter case or blanks around them, so " Sales " meets SALES.
    const Case cases[] = {
        {"another code", code("VAT", "0.2"), std::nullopt},
        {"the same code", code("SALES", "0.1"), EditError::Case::duplicateTaxCode},
        {"in other letters", code("sales", "0.1"), EditError::Case::duplicateTaxCode},
        {"with blanks around", code(" Sales ", "0.1"), EditError::Case::duplicateTaxCode},
        {"the code itself renamed", renamed, std::nullopt},
        {"the code itself in other letters", recased, std::nullopt},
        {"rate 0", code("ZERO", "0"), std::nullopt},
        {"rate 100 %", code("ALL", "1"), std::nullopt},
        {"rate just over 100 %", code("OVER", "1.0001"), EditError::Case::taxRateOutOfRange},
        {"rate 150 %", overRate, EditError::Case::taxRateOutOfRange},
        {"a negative rate", code("NEG", "-0.05"), EditError::Case::taxRateOutOfRange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset for every case, otherwise a code accepted earlier would stay in the list and could
        // affect the next one.
        books.taxCodes = {stored};
        const Workspace before = books;
        // Asks for the refusal without saving. It must agree with save(), which is tried next: the
        // same case as an exception, or no exception at all.
        const std::optional<EditError> refusal = taxCodeRefusal(books, c.saved);
        EXPECT_EQ(refusal ? std::optional(refusal->errorCase()) : std::nullopt, c.refused);
        if (c.refused) {
            const EditError error = editError([&] { save(books, c.saved); });
            EXPECT_EQ(error.errorCase(), *c.refused);
            EXPECT_TRUE(books == before);
        } else {
            save(books, c.saved);
        }
    }
    EXPECT_STREQ(EditError::duplicateTaxCode("SALES").what(), "Tax code SALES is already used.");
    EXPECT_STREQ(EditError::taxRateOutOfRange("X").what(), "A tax rate must be between 0 and 100 percent.");

    // Books saved with two codes "SALES" and a rate of 150 % open with them, and both stay
    // editable.
    TaxCode twin = code("sales", "1.5");
    books.taxCodes = {stored, twin};
    const test::TempFolder folder;
    WorkspaceFile(folder.path() / "Old.kelvo").save(books);
    // Loads through a second WorkspaceFile object, so the codes compared are those read back from
    // disk.
    EXPECT_EQ(WorkspaceFile(folder.path() / "Old.kelvo").load().taxCodes.toVector(), books.taxCodes.toVector());
    // Only the name differs from what is stored. The shared code and the rate of 1.5 were there
    // before, so neither is a reason to refuse.
    twin.name = "Old sales tax";
    save(books, twin);
    TaxCode first = stored;
    // The rate does change here and is in range; the code it shares with the twin is unchanged and
    // so does not stand in the way.
    first.rate = dec("0.25");
    save(books, first);
    ASSERT_EQ(books.taxCodes.size(), 2u);
    EXPECT_EQ(books.taxCodes[1].name, "Old sales tax");
    EXPECT_EQ(books.taxCodes[1].rate, dec("1.5"));
    EXPECT_EQ(books.taxCodes[0].rate, dec("0.25"));
}

TEST_F(WorkspaceEditingTest, CurrenciesInUseStartWithTheReportingCurrency) {
    books.reporting = CurrencyCode::eur();
    Account account = makeAccount("1200", "Wise", AccountType::asset, true);
    // USD is listed before EUR on purpose, to show that the reporting currency is moved to the
    // front.
    account.currencies = {CurrencyCode::usd(), CurrencyCode::eur()};
    save(books, account);
    // The reporting currency was changed above, so the rate table is made anew on EUR before rates
    // are set.
    books.rates = RateTable(CurrencyCode::eur(), {});
    books.rates.set(ExchangeRate{CurrencyCode("GBP"), LocalDate::fromISO("2025-01-01"), dec("0.8")});
    books.rates.set(ExchangeRate{CurrencyCode::usd(), LocalDate::fromISO("2025-01-01"), dec("1.1")});
    // USD occurs in both the account and the rates but is listed once; GBP is known from a rate
    // alone and still counts.
    EXPECT_EQ(currenciesInUse(books),
              (std::vector<CurrencyCode>{CurrencyCode::eur(), CurrencyCode::usd(), CurrencyCode("GBP")}));
}

TEST_F(WorkspaceEditingTest, RecentAmountsOfAnItemAreItsNewestPostedDebits) {
    RecurringItem item;
    item.id = Uuid::random();
    item.debitAccountID = fx.id;
    item.creditAccountID = bank.id;
    save(books, item);
    // Recorded out of date order. Newest goes by entry date, so a limit of 2 gives 30 from March
    // and then 20 from February, although 20 was recorded last.
    const std::pair<const char*, const char*> runs[] = {
        {"2025-01-01", "10"}, {"2025-03-01", "30"}, {"2025-02-01", "20"}};
    std::vector<Uuid> ids;
    for (const auto& [date, amount] : runs) {
        JournalEntry e = entry("R", date, fx, bank, amount);
        // The source ties the entry to the item; the accounts alone would also fit an entry made
        // by hand.
        e.source = EntrySource::recurring(item.id);
        record(books, e);
        ids.push_back(e.id);
    }
    EXPECT_TRUE(recentAmounts(books, item, 0).empty());
    EXPECT_EQ(recentAmounts(books, item, 2), (std::vector<Decimal>{dec("30"), dec("20")}));
    // Voided entries stay in the journal but no longer count, so even a limit of 5 finds nothing.
    for (const Uuid& id : ids) voidEntry(books, id);
    EXPECT_TRUE(recentAmounts(books, item, 5).empty());
    // Entries that came from the item do not prevent its deletion, unlike an account in use.
    deleteRecurring(books, item.id);
    EXPECT_TRUE(books.recurring.empty());
}

// MARK: Entry numbers

TEST_F(WorkspaceEditingTest, EntryNumbersFollowTheSeriesAndTheHighestUsed) {
    struct Case {
        const char* name;
        std::vector<const char*> used;
        std::int64_t next;
        bool yearly;
        const char* expectedNext;
        std::optional<std::string> expectedLast;
    };
    // The next number is the higher of the series' own counter and the highest used plus one:
    // JE-0007 gives 8 with the counter at 1, but 20 with it at 20. JE-12a and INV-0100 do not
    // belong to the series. Yearly numbers count within the year, so the restart ignores both
    // JE-0007 and the counter of 20. Four digits are the least width, not a limit.
    const Case cases[] = {
        {"new books", {}, 1, false, "JE-0001", std::nullopt},
        {"highest used", {"JE-0007", "JE-12a", "INV-0100"}, 1, false, "JE-0008", "JE-0007"},
        {"series ahead", {"JE-0007"}, 20, false, "JE-0020", "JE-0007"},
        {"yearly restart", {"JE-0007"}, 20, true, "JE-2025-0001", std::nullopt},
        {"yearly used", {"JE-2025-0041", "JE-2024-0099"}, 1, true, "JE-2025-0042", "JE-2025-0041"},
        {"wide number", {"JE-123456"}, 1, false, "JE-123457", "JE-123456"},
        // The series counts its own letters; a number in other letters is passed over, never
        // made again.
        {"another case ahead", {"JE-0004", "je-0099"}, 1, false, "JE-0005", "JE-0004"},
        {"another case next", {"JE-0004", "je-0005", "Je-0006"}, 1, false, "JE-0007", "JE-0004"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh books per case, because numbers used in one case would raise the highest number in
        // the next.
        EditingBooks fresh;
        for (const char* number : c.used) fresh.store(entry(number, "2025-01-01", fresh.bank, fresh.sales));
        fresh.books.numbering.entries.next = c.next;
        fresh.books.numbering.yearly = c.yearly;
        // The date decides the yearly series: in 2025, JE-2024-0099 is ignored and JE-2025-0041
        // leads to 0042.
        const LocalDate on = LocalDate::fromISO("2025-06-01");
        EXPECT_EQ(nextEntryNumber(fresh.books, on), c.expectedNext);
        EXPECT_EQ(nextEntryNumber(fresh.books, on), c.expectedNext); // not reserved
        // The last number considers the series' own letters alone. With JE-0004, je-0005 and
        // Je-0006 used, the next skips to 0007 while the last remains JE-0004.
        EXPECT_EQ(lastEntryNumber(fresh.books, on), c.expectedLast);
    }
}

TEST_F(WorkspaceEditingTest, NumberingFollowsEveryChangeOfTheJournal) {
    const LocalDate on = LocalDate::fromISO("2025-06-01");
    for (int i = 0; i < 5; ++i) {
        // Asking does not reserve a number, recording does, so the five rounds use JE-0001 to
        // JE-0005.
        record(books, entry(nextEntryNumber(books, on).c_str(), "2025-06-01", bank, sales));
    }
    EXPECT_EQ(nextEntryNumber(books, on), "JE-0006");
    Workspace copy = books;
    // The jump to 0050 happens in the copy. The original must still answer 0006, so a highest
    // number worked out for one workspace may not leak into the other.
    record(copy, entry("JE-0050", "2025-06-01", bank, sales));
    EXPECT_EQ(nextEntryNumber(copy, on), "JE-0051");
    EXPECT_EQ(nextEntryNumber(books, on), "JE-0006");
    books.entries.erase(books.entries.size() - 1); // outside the editing operations
    // With JE-0005 gone the highest is JE-0004 again, which shows that the answer follows the
    // journal as it stands, even after a direct change.
    EXPECT_EQ(nextEntryNumber(books, on), "JE-0005");
}

} // namespace
} // namespace kelvo

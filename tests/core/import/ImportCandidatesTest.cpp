/*
 * Checks what importCandidates proposes for bank statement lines: an account and contact with the
 * reason for them, a duplicate entry, and whether the line falls in a closed period. The fixture
 * builds small books with two bank accounts and four category accounts, and its helpers add
 * contacts, rules and past entries. A test fills the books first and then passes statement lines
 * to candidates(), because the books as they stand at that moment decide the answer. The tests
 * also fix the order of precedence: a rule's account first, then history, then the usual category
 * of a contact named in the text.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/import/ImportCandidates.h"
#include "core/records/Contact.h"
#include "core/records/ImportRule.h"
#include "support/WorkspaceBooks.h"

namespace kelvo {
namespace {

using namespace test;

class ImportCandidatesTest : public ::testing::Test {
protected:
    // Must stay declared above the accounts: members are initialized in declaration order, and the
    // account initializers call into it.
    WorkspaceBooks b;
    Account bank = b.account("1000", "Bank", AccountType::asset, true);
    Account savings = b.account("1010", "Savings", AccountType::asset, true);
    Account sales = b.account("4000", "Sales", AccountType::income);
    Account food = b.account("6000", "Food", AccountType::expense);
    Account travel = b.account("6100", "Travel", AccountType::expense);
    Account office = b.account("6200", "Office", AccountType::expense);

    Uuid contact(const char* name, bool archived = false) {
        Contact c;
        c.id = Uuid::random();
        c.name = name;
        c.isArchived = archived;
        b.books.contacts.append(c);
        return c.id;
    }
    // The text is stored as given, untrimmed, so a test can show that matching copes with spaces
    // around it.
    Uuid addRule(const char* text, const Account& account, std::optional<Uuid> contactID = std::nullopt) {
        ImportRule r{Uuid::random(), text, account.id, contactID, 0};
        b.books.importRules.append(r);
        return r.id;
    }
    // Books money out of the bank with the counter account as first line. The memo is set on a
    // local copy, so the loop finds the stored entry by id and writes the copy back; without that
    // step the books would never hold the memo and history would have no words to learn from.
    JournalEntry taught(const char* date, const char* memo, const Account& counter, const char* amount = "10",
                        EntryStatus status = EntryStatus::posted) {
        JournalEntry entry = b.post(date, {{counter, amount, "0"}, {bank, "0", amount}}, status);
        entry.memo = memo;
        for (std::size_t i = 0; i < b.books.entries.size(); ++i) {
            if (b.books.entries[i].id == entry.id) b.books.entries.replace(i, entry);
        }
        return entry;
    }
    static BankLine line(int row, const char* date, const char* text, const char* amount) {
        return BankLine{row, day(date), text, dec(amount), std::nullopt};
    }
    // The tests read results by index, so result i has to answer line i. The bank account is fixed
    // here, which makes every other account, savings included, a counter account.
    std::vector<ImportCandidate> candidates(const std::vector<BankLine>& lines) {
        return importCandidates(b.books, lines, bank.id);
    }
};

// "BLUE BEAN OSLO" fits both the rule " bean " and the contact "Blue Bean". The rule's own contact
// is kept; the named contact fills in only when the rule carries none.
TEST_F(ImportCandidatesTest, ARuleWinsAndItsContactStandsOverANamedOne) {
    const Uuid rulesContact = contact("Rule Person");
    const Uuid named = contact("Blue Bean");
    const Uuid withContact = addRule(" bean ", food, rulesContact);
    const auto result = candidates({line(2, "2024-03-01", "BLUE BEAN OSLO", "-4")});
    EXPECT_EQ(result[0].suggestion,
              (ImportSuggestion{food.id, rulesContact, ImportSuggestion::Reason::fromRule(withContact)}));
    (void)named;

    // The first rule would match this text too, so it is cleared to leave "blue" as the sole rule.
    b.books.importRules = {};
    const Uuid withoutContact = addRule("blue", travel);
    EXPECT_EQ(candidates({line(2, "2024-03-01", "BLUE BEAN OSLO", "-4")})[0].suggestion,
              (ImportSuggestion{travel.id, named, ImportSuggestion::Reason::fromRule(withoutContact)}));
}

// The key is the first two key words in order. "blue bean" has one food entry and two travel
// entries, so travel wins with a count of 2. "BEAN BLUE" is a different key, and "BEAN" alone
// matches neither.
TEST_F(ImportCandidatesTest, HistoryCountsTheFirstCounterLineByTheFirstTwoKeyWords) {
    taught("2024-01-01", "POS 11 BLUE BEAN AIRPORT", food);
    taught("2024-01-02", "BLUE BEAN 12", travel);
    taught("2024-01-03", "BLUE BEAN CITY", travel);
    taught("2024-01-04", "BEAN BLUE", office);
    taught("2024-01-05", "POS 4411", office);                            // no key words
    taught("2024-01-06", "BLUE BEAN", office, "10", EntryStatus::draft); // drafts teach nothing
    // A transfer to the other bank account teaches that account.
    JournalEntry transfer = b.post("2024-01-07", {{savings, "5", "0"}, {bank, "0", "5"}});
    transfer.memo = "Savings top";
    // Replaces the last stored entry, which is the transfer as long as nothing is posted in
    // between.
    b.books.entries.replace(b.books.entries.size() - 1, transfer);

    const auto result =
        candidates({line(2, "2024-03-01", "blue bean 99", "-4"), line(3, "2024-03-01", "BEAN", "-4"),
                    line(4, "2024-03-01", "savings top up", "-5"), line(5, "2024-03-01", "4411", "-1")});
    EXPECT_EQ(result[0].suggestion,
              (ImportSuggestion{travel.id, std::nullopt, ImportSuggestion::Reason::fromHistory(2)}));
    EXPECT_EQ(result[1].suggestion, ImportSuggestion{});
    EXPECT_EQ(result[2].suggestion.accountID, savings.id);
    EXPECT_EQ(result[3].suggestion, ImportSuggestion{});
}

// The sign of the line picks the category: -4 takes office from Acme's payment, 4 takes sales from
// its receipt. For "Paper store ACME" history supplies food, yet Acme still becomes the contact.
// Neither the archived "Old Shop" nor the two-letter "Zo" is picked up from the text.
TEST_F(ImportCandidatesTest, ANamedContactGivesItsUsualCategoryUnlessHistoryGaveOne) {
    const Uuid acme = contact("Acme");
    contact("Old Shop", true);
    contact("Zo");
    b.post("2024-01-10", {{office, "3", "0"}, {bank, "0", "3"}}, EntryStatus::posted, acme);
    b.post("2024-01-11", {{bank, "3", "0"}, {sales, "0", "3"}}, EntryStatus::posted, acme);
    taught("2024-01-12", "Paper store", food);

    const auto result =
        candidates({line(2, "2024-03-01", "ACME Ltd", "-4"), line(3, "2024-03-01", "acme", "4"),
                    line(4, "2024-03-01", "Paper store ACME", "-4"), line(5, "2024-03-01", "OLD SHOP ZO", "-4")});
    EXPECT_EQ(result[0].suggestion, (ImportSuggestion{office.id, acme, ImportSuggestion::Reason::fromContact()}));
    EXPECT_EQ(result[1].suggestion.accountID, sales.id);
    EXPECT_EQ(result[2].suggestion, (ImportSuggestion{food.id, acme, ImportSuggestion::Reason::fromHistory(1)}));
    EXPECT_EQ(result[3].suggestion, ImportSuggestion{});
}

// A line repeats an entry posted or saved as a draft (a statement imported before while imports
// are saved as drafts): posted ones first, each entry one line only; a void one counts nowhere.
TEST_F(ImportCandidatesTest, AnEntryWithinThreeDaysPostedOrDraftIsTheDuplicateOfOneLineOnly) {
    // Stored ahead of the posted twin with equal date and amounts, so the first line taking the
    // posted one shows that status outranks storage order.
    const JournalEntry draft = b.post("2024-03-05", {{food, "45.50", "0"}, {bank, "0", "45.50"}}, EntryStatus::draft);
    const JournalEntry paid = b.post("2024-03-05", {{food, "45.50", "0"}, {bank, "0", "45.50"}});
    b.post("2024-03-05", {{food, "45.50", "0"}, {bank, "0", "45.50"}}, EntryStatus::void_);
    const JournalEntry far = b.post("2024-03-01", {{bank, "7", "0"}, {sales, "0", "7"}});
    const JournalEntry near = b.post("2024-03-02", {{bank, "7", "0"}, {sales, "0", "7"}});

    // 8 March is exactly three days after 5 March, so the limit itself still counts. The third
    // lunch finds both entries taken.
    const auto result = candidates({line(2, "2024-03-08", "Lunch", "-45.5"), line(3, "2024-03-08", "Lunch", "-45.5"),
                                    line(4, "2024-03-08", "Lunch", "-45.5"), line(5, "2024-03-05", "Pay", "7"),
                                    line(6, "2024-03-05", "Pay", "7")});
    EXPECT_EQ(result[0].duplicateOf, paid.id);
    EXPECT_EQ(result[1].duplicateOf, draft.id);
    EXPECT_EQ(result[2].duplicateOf, std::nullopt);
    // The entry of 1 March is 4 days off; the one of 2 March is 3.
    EXPECT_EQ(result[3].duplicateOf, near.id);
    EXPECT_EQ(result[4].duplicateOf, std::nullopt);
    (void)far;
}

// The closing date itself is closed and the next day is open; with no date set nothing is closed.
TEST_F(ImportCandidatesTest, TheClosedPeriodEndsOnTheClosedThroughDate) {
    EXPECT_FALSE(candidates({line(2, "2024-01-31", "x", "1")})[0].inClosedPeriod);
    b.books.closedThrough = day("2024-01-31");
    const auto result = candidates({line(2, "2024-01-31", "x", "1"), line(3, "2024-02-01", "x", "1")});
    EXPECT_TRUE(result[0].inClosedPeriod);
    EXPECT_FALSE(result[1].inClosedPeriod);
    EXPECT_TRUE(candidates({}).empty());
}

} // namespace
} // namespace kelvo

/*
 * Checks what the stored records tell about money accounts: their kind and group, how far they are
 * reconciled, their last import, card spending, a month's revaluation and agreement with a bank
 * statement. The fixture builds its five accounts anew for each test, and a test adds entries or
 * records of its own before asking. Which entries count depends on account, date and, in several
 * lookups, status; lookups that find nothing suitable answer with no value.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/banking/BankAccounts.h"
#include "core/records/Reconciliation.h"
#include "support/WorkspaceBooks.h"

namespace kelvo {
namespace {

using namespace test;

class BankAccountsTest : public ::testing::Test {
protected:
    // Must stay first: members are initialised in the order declared, and the accounts below are
    // created through it. That order also makes the card the second account, which replace(1,
    // visa) relies on.
    WorkspaceBooks b;
    Account bank = b.account("1000", "Bank", AccountType::asset, true, "Cash and bank");
    Account card = b.account("2100", "Visa", AccountType::liability, true);
    Account rent = b.account("6000", "Rent", AccountType::expense);
    Account office = b.account("6100", "Office", AccountType::expense);
    Account fx = b.account("4900", "Exchange gains", AccountType::income);
};

TEST_F(BankAccountsTest, KindFollowsTypeAndCashWords) {
    // Type decides first: a liability is a card whatever its name. For assets a bank word beats a
    // cash word, and a name with neither is a bank account. Kasse counts as a whole word, not as
    // the tail of a longer one, and Kas means cash only with Kecil beside it.
    const struct {
        const char* name;
        AccountType type;
        MoneyAccountKind expected;
    } cases[] = {
        {"Petty Cash", AccountType::asset, MoneyAccountKind::cash},
        {"Cash at Bank", AccountType::asset, MoneyAccountKind::bank},
        {"Caisse de la Banque", AccountType::asset, MoneyAccountKind::bank},
        {"Cash advance", AccountType::liability, MoneyAccountKind::card},
        {"Kas", AccountType::asset, MoneyAccountKind::bank},
        {"Kas Kecil", AccountType::asset, MoneyAccountKind::cash},
        {"BARGELD", AccountType::asset, MoneyAccountKind::cash},
        {"現金", AccountType::asset, MoneyAccountKind::cash},
        {"Kasse", AccountType::asset, MoneyAccountKind::cash},
        {"Sparkasse Girokonto", AccountType::asset, MoneyAccountKind::bank},
        {"Caixa", AccountType::asset, MoneyAccountKind::cash},
        {"Caixa Econômica Federal", AccountType::asset, MoneyAccountKind::bank},
        {"库存现金", AccountType::asset, MoneyAccountKind::cash},
        {"现金存入银行", AccountType::asset, MoneyAccountKind::bank},
        {"النقد في الصندوق", AccountType::asset, MoneyAccountKind::cash},
        {"حساب بنكي", AccountType::asset, MoneyAccountKind::bank},
        {"Checking", AccountType::asset, MoneyAccountKind::bank},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Account account;
        account.name = c.name;
        account.type = c.type;
        EXPECT_EQ(moneyAccountKind(account), c.expected);
    }
    EXPECT_EQ(enumFromName<MoneyAccountKind>("card"), MoneyAccountKind::card);
    // Names are matched by exact case, so Card gives no value.
    EXPECT_EQ(enumFromName<MoneyAccountKind>("Card"), std::nullopt);
    EXPECT_EQ(moneyAccountKindTitle(MoneyAccountKind::cash), "Cash");
    EXPECT_EQ(symbol(MoneyAccountKind::card), "creditcard");
}

TEST_F(BankAccountsTest, AppliedKindFilesTheAccountUnderASuitableGroup) {
    // Card: the asset group is dropped; no active card has a group, so the existing liability
    // group spelled differently is taken in its stored spelling.
    b.account("2200", "Old card", AccountType::liability, true, "Archived cards", true);
    b.account("2300", "Loans", AccountType::liability, false, "credit Cards");
    Account moved = applied(MoneyAccountKind::card, bank, b.books);
    EXPECT_EQ(moved.type, AccountType::liability);
    EXPECT_TRUE(moved.isBank);
    EXPECT_EQ(moved.group, "credit Cards");
    EXPECT_EQ(moved.name, bank.name);

    // An active card account with a group lends it.
    Account visa = card;
    visa.group = "Cards";
    b.books.accounts.replace(1, visa);
    EXPECT_EQ(applied(MoneyAccountKind::card, bank, b.books).group, "Cards");

    // The same type keeps its group; nothing suitable gives the default group.
    EXPECT_EQ(applied(MoneyAccountKind::cash, bank, b.books).group, "Cash and bank");
    // With no accounts to borrow a group from, the default names apply, and Credit cards appears
    // in its own spelling.
    const WorkspaceBooks empty;
    Account plain = rent;
    EXPECT_EQ(applied(MoneyAccountKind::cash, plain, empty.books).group, "Cash and bank");
    EXPECT_EQ(applied(MoneyAccountKind::card, plain, empty.books).group, "Credit cards");
}

TEST_F(BankAccountsTest, ReconciliationImportAndLastEntryDates) {
    auto reconciliation = [&](const char* date, bool finished) {
        Reconciliation r;
        r.id = Uuid::random();
        r.accountID = bank.id;
        r.statementDate = day(date);
        if (finished) r.completedOn = day(date);
        b.books.reconciliations.append(r);
    };
    EXPECT_EQ(reconciledThrough(b.books, bank.id), std::nullopt);
    reconciliation("2024-01-31", true);
    reconciliation("2024-02-29", true);
    // Not completed, so it does not move the date past 29 February.
    reconciliation("2024-03-31", false);
    EXPECT_EQ(reconciledThrough(b.books, bank.id), day("2024-02-29"));

    b.post("2024-02-10", {{rent, "5", "0"}, {bank, "0", "5"}}, EntryStatus::posted, std::nullopt,
           EntrySource::imported("b.csv"));
    b.post("2024-02-12", {{rent, "5", "0"}, {bank, "0", "5"}}, EntryStatus::draft, std::nullopt,
           EntrySource::imported("a.csv"));
    b.post("2024-02-12", {{rent, "5", "0"}, {bank, "0", "5"}}, EntryStatus::posted, std::nullopt,
           EntrySource::imported("a.csv"));
    b.post("2024-02-12", {{rent, "5", "0"}, {bank, "0", "5"}}, EntryStatus::posted, std::nullopt,
           EntrySource::imported("b.csv"));
    b.post("2024-03-20", {{rent, "5", "0"}, {bank, "0", "5"}}, EntryStatus::void_, std::nullopt,
           EntrySource::imported("c.csv"));
    b.post("2024-03-25", {{rent, "5", "0"}, {bank, "0", "5"}}, EntryStatus::draft);
    b.post("2024-03-21", {{rent, "5", "0"}, {card, "0", "5"}}, EntryStatus::posted, std::nullopt,
           EntrySource::imported("d.csv"));
    // The void entry of 20 March is passed over, as is that of 21 March, which touches the card
    // and not the bank. Although a.csv also reaches 12 February, b.csv is the answer, its entries
    // of the 10th and 12th making the count of 2.
    EXPECT_EQ(lastImport(b.books, bank.id), (StatementImportFacts{"b.csv", day("2024-02-12"), 2}));
    EXPECT_EQ(lastImport(b.books, office.id), std::nullopt);
    // Neither the void entry of 20 March nor the draft of 25 March counts here.
    EXPECT_EQ(lastEntryDate(b.books, bank.id), day("2024-02-12"));
    EXPECT_EQ(lastEntryDate(b.books, office.id), std::nullopt);
}

TEST_F(BankAccountsTest, CardSpendingSinceTheLastPayment) {
    const LocalDate asOf = day("2024-03-31");
    b.post("2024-01-05", {{rent, "30", "0"}, {card, "0", "30"}});
    b.post("2024-01-07", {{office, "12.50", "0"}, {card, "0", "12.50"}});
    // No payment yet, so spending runs from the beginning: 30 + 12.50 = 42.50 over two entries.
    EXPECT_EQ(cardSpending(b.books, card.id, asOf), (CardSpending{std::nullopt, dec("42.50"), 2}));

    b.post("2024-02-01", {{card, "42.50", "0"}, {bank, "0", "42.50"}});
    b.post("2024-02-01", {{rent, "9", "0"}, {card, "0", "9"}}); // on the payment day
    b.post("2024-02-10", {{office, "20", "0"}, {card, "0", "20"}});
    b.post("2024-02-11",
           {{card, "4", "0"}, {office, "0", "4"}, {rent, "6", "0"}, {card, "0", "6"}}); // refund and charge
    // This draft, and the charge below it dated after 31 March, stay out of the figures.
    b.post("2024-02-12", {{rent, "99", "0"}, {card, "0", "99"}}, EntryStatus::draft);
    b.post("2024-04-02", {{rent, "99", "0"}, {card, "0", "99"}});
    // The entry of 11 February both debits and charges the card: it is the last payment date.
    EXPECT_EQ(cardSpending(b.books, card.id, asOf), (CardSpending{day("2024-02-11"), dec("0"), 0}));
    // As of 10 February the last payment is that of the 1st. Charges count from the day after, so
    // the 9 charged on the payment day is left out and only the 20 remains.
    EXPECT_EQ(cardSpending(b.books, card.id, day("2024-02-10")), (CardSpending{day("2024-02-01"), dec("20"), 1}));
}

TEST_F(BankAccountsTest, RevaluationEntryOfTheMonth) {
    JournalEntry first = b.post("2024-03-31", {{bank, "0", "0"}, {fx, "0", "1"}});
    // Debit and credit are both zero on the bank line, so the value adjustment is what marks a
    // revaluation of that account. The exchange gains line has none, and asking for that account
    // finds nothing.
    first.lines[0].valueAdjustment = dec("1");
    JournalEntry second = first;
    second.id = Uuid::random();
    JournalEntry earlier = first;
    earlier.id = Uuid::random();
    earlier.date = day("2024-03-15");
    JournalEntry draft = first;
    draft.id = Uuid::random();
    draft.status = EntryStatus::draft;
    // The list is rebuilt because the changes were made to copies of the posted entry. For March
    // the lookup takes the 31st over the 15th, and of the entries on the 31st the one stored
    // first.
    b.books.entries = RecordList<JournalEntry>{earlier, first, second, draft};
    EXPECT_EQ(revaluationEntry(b.books, bank.id, day("2024-03-01")), first);
    EXPECT_EQ(revaluationEntry(b.books, fx.id, day("2024-03-01")), std::nullopt);
    EXPECT_EQ(revaluationEntry(b.books, bank.id, day("2023-03-31")), std::nullopt);
}

TEST_F(BankAccountsTest, StatementClosingBalanceAgainstTheBooks) {
    b.post("2024-03-01", {{bank, "100", "0"}, {fx, "0", "100"}});
    b.post("2024-03-05", {{rent, "30", "0"}, {bank, "0", "30"}});
    b.post("2024-03-09", {{rent, "30", "0"}, {bank, "0", "30"}});
    const std::vector<BankLine> lines = {
        {0, day("2024-03-01"), "In", dec("100"), dec("100")},
        {2, day("2024-03-05"), "Rent", dec("-30"), dec("71")},
        {1, day("2024-03-05"), "Rent", dec("-30"), dec("69")},
        {3, day("2024-03-08"), "Fee", dec("-1"), std::nullopt},
    };
    // The check takes the latest day with a balance: the fee of 8 March has none, and of the two
    // lines on 5 March the one numbered 2 gives 71. The books hold 100 - 30 = 70 by then, since
    // the second rent entry is dated the 9th.
    const auto check = statementBalanceCheck(b.books, lines, bank.id);
    ASSERT_TRUE(check);
    EXPECT_EQ(*check, (StatementBalanceCheck{day("2024-03-05"), dec("71"), dec("70")}));
    EXPECT_FALSE(check->matches());
    // The fee line alone has no balance to compare.
    EXPECT_EQ(statementBalanceCheck(b.books, std::span(lines).last(1), bank.id), std::nullopt);
    EXPECT_EQ(statementBalanceCheck(b.books, lines, Uuid::random()), std::nullopt);

    // An account in another currency is compared in its own amounts.
    Account euros = b.account("1010", "Euro account", AccountType::asset, true);
    euros.currencies = {CurrencyCode::eur()};
    b.books.accounts.replace(b.books.accounts.size() - 1, euros);
    // At 0.9 the 50 euros are worth 55.56 dollars, but the statement is compared with the 50. The
    // trailing zeros in 50.00 make no difference.
    b.post("2024-03-02", {{euros, "50", "0", CurrencyCode::eur(), "0.9"}, {fx, "0", "55.56"}});
    const std::vector<BankLine> euroLines = {{0, day("2024-03-02"), "In", dec("50"), dec("50.00")}};
    EXPECT_TRUE(statementBalanceCheck(b.books, euroLines, euros.id)->matches());
}

} // namespace
} // namespace kelvo

/*
 * Checks which rows the command palette gives for a typed query, in what order and how many per
 * section, without opening a window. The fixture fills a small Workspace, its matches helper
 * indexes that in a PaletteBooks and passes the query to paletteMatches, and ids then picks the
 * rows of one section in their listed order. The last tests leave the rows aside and check the key
 * handling and when an index has gone stale. A test that needs more records appends them to the
 * books before it calls matches.
 */
#include <gtest/gtest.h>

#include "app/l10n/L10n.h"
#include "app/views/shell/model/PaletteCommands.h"
#include "core/help/HelpLibrary.h"
#include "core/money/Format.h"
#include "support/JournalRecords.h"
#include "support/ScopedLanguage.h"

namespace kelvo {
namespace {

using test::makeAccount;
using test::makeEntry;

// The id is random, so tests find contacts by name or title and never by a fixed id.
Contact contact(const char* name, Contact::Kind kind, bool archived = false) {
    Contact c;
    c.id = Uuid::random();
    c.name = name;
    c.kind = kind;
    c.isArchived = archived;
    return c;
}

// GoogleTest makes a new fixture object for each test, so what one test appends to the books does
// not reach the next. The two accounts are kept as members because entries, holdings and expected
// ids refer to them.
struct PaletteTest : ::testing::Test {
    Workspace books;
    Account bank = makeAccount("1000", "Checking", AccountType::asset, true);
    Account sales = makeAccount("4000", "Sales", AccountType::income);

    // The records are picked for their edges: an archived account and an archived contact that
    // both match "rent", an entry without a memo, and a document without a contact. The two
    // entries bring Checking to 100 + 50 = 150.
    PaletteTest() {
        books.name = "Acme";
        books.reporting = CurrencyCode::usd();
        books.accounts.append(bank);
        books.accounts.append(sales);
        books.accounts.append(makeAccount("6100", "Rent", AccountType::expense, false, true));
        books.contacts.append(contact("Northwind", Contact::Kind::customer));
        books.contacts.append(contact("Rentals Ltd", Contact::Kind::vendor, true));
        books.entries.append(makeEntry("2026-01-05", {test::line(bank, "100"), test::line(sales, "-100")}, "1", "Rent deposit"));
        books.entries.append(makeEntry("2026-02-05", {test::line(bank, "50"), test::line(sales, "-50")}, "2", ""));
        BusinessDocument noContact;
        noContact.id = Uuid::random();
        noContact.number = "INV-9";
        noContact.currency = CurrencyCode::usd();
        books.documents.append(noContact);
    }

    // The index is built anew on each call, so it holds whatever the test has appended so far. A
    // day left unset becomes 1 March 2026, after both entries of the fixture, so that results do
    // not hang on the real date.
    std::vector<PaletteCommand> matches(const QString& query, PaletteInputs inputs = {}) {
        if (inputs.today == LocalDate()) inputs.today = LocalDate(2026, 3, 1);
        PaletteBooks index(books, inputs.today);
        return paletteMatches(query, inputs, index, HelpLibrary::shared());
    }
};

std::vector<std::string> ids(const std::vector<PaletteCommand>& rows, std::string_view section) {
    std::vector<std::string> found;
    for (const PaletteCommand& row : rows) {
        if (row.section == section) found.push_back(row.id);
    }
    return found;
}

// Overview is on the back stack twice but listed once, newest first, which leaves two recent rows.
// With six actions and 25 screens that makes the 33 rows, so no other section, the question
// included, has a row. A query of blanks alone counts as empty.
TEST_F(PaletteTest, AnEmptyQueryListsRecentScreensSixActionsAndEveryScreen) {
    PaletteInputs inputs;
    inputs.screen = Screen::taxes;
    inputs.backStack = {Screen::overview, Screen::banking, Screen::overview};
    for (const char* query : {"", "  \t "}) {
        SCOPED_TRACE(query);
        const auto rows = matches(QString::fromUtf8(query), inputs);
        EXPECT_EQ(ids(rows, "Recent"), (std::vector<std::string>{"recent-overview", "recent-banking"}));
        EXPECT_EQ(ids(rows, "Actions"), (std::vector<std::string>{"ask", "new-transaction", "new-invoice", "new-bill",
                                                                  "new-recurring", "new-account"}));
        EXPECT_EQ(ids(rows, "Go to").size(), 25U);
        EXPECT_EQ(rows.size(), 33U);
    }
}

TEST_F(PaletteTest, RecentScreensStopAtFour) {
    PaletteInputs inputs;
    inputs.screen = Screen::taxes;
    // The stack is read from its end. Taxes is skipped as the screen already shown, the next four
    // are listed, and goals, the oldest, falls outside the limit.
    inputs.backStack = {Screen::goals, Screen::bills, Screen::calendar, Screen::invoices, Screen::overview,
                        Screen::taxes};
    EXPECT_EQ(ids(matches(QString(), inputs), "Recent"),
              (std::vector<std::string>{"recent-overview", "recent-invoices", "recent-calendar", "recent-bills"}));
}

TEST_F(PaletteTest, ActionsStopAtSixAndTheQuestionFollowsThem) {
    for (const char* query : {"new", "NEW"}) {
        SCOPED_TRACE(query);
        const auto rows = matches(QString::fromUtf8(query));
        // The letter case of the query makes no difference, and the sixth action is the last even
        // though the question still follows in its own section.
        EXPECT_EQ(ids(rows, "Actions"),
                  (std::vector<std::string>{"new-transaction", "new-invoice", "new-bill", "new-recurring",
                                            "new-account", "new-contact"}));
        EXPECT_EQ(ids(rows, "Ask AI"), std::vector<std::string>{"ask-query"});
    }
    // The question shown as typed.
    for (const PaletteCommand& row : matches(QStringLiteral(" import ")))
        if (row.id == "ask-query") EXPECT_EQ(row.title.toStdString(), "Ask agent: “ import ”");
}

// A command or a page is found by the words of its title in any order, each anywhere in it, a
// closing ellipsis typed as three dots or left out; a record by the words of its texts together.
TEST_F(PaletteTest, EveryWordTypedFindsTheRowWhateverTheirOrder) {
    // front() needs at least one row; a query with words in it gives at least the question, as the
    // "import cheese" case shows.
    const auto first = [this](const char* query) { return matches(QString::fromUtf8(query)).front().id; };
    // The spellings differ in word order, in the closing ellipsis, in letter case with doubled
    // blanks and a tab, and in a last word cut short ("state" for "statement").
    for (const char* query : {"import statement", "statement import", "Import bank statement…",
                              "import bank statement...", "IMPORT  BANK\tstatement", "bank state"}) {
        SCOPED_TRACE(query);
        EXPECT_EQ(first(query), "import-statement");
    }
    EXPECT_EQ(first("copy export"), "export");
    EXPECT_EQ(first("trades broker"), "import-trades");
    EXPECT_EQ(first("ledger general"), "go-generalLedger");
    EXPECT_EQ(first("balance trial"), "go-trialBalance");
    // A word no title holds finds nothing but the question.
    EXPECT_EQ(first("import cheese"), "ask-query");
    // The code and the name are separate fields of the account, yet one word from each finds it.
    EXPECT_EQ(ids(matches(QStringLiteral("1000 checking")), "Accounts & contacts"),
              std::vector<std::string>{"acc-" + bank.id.toString()});
    EXPECT_EQ(ids(matches(QStringLiteral("deposit rent")), "Entries").size(), 1U);
}

// The question for the agent comes after every command and page the words find, so that Return
// on a page's name opens the page: first only when nothing else was found. A command or page
// typed by its whole title comes first, the pages before the actions when one of them is.
TEST_F(PaletteTest, WhatTheWordsNameComesBeforeTheQuestion) {
    // Rows of records are left out, so that a matching account or entry in the fixture cannot
    // disturb the order being compared.
    const auto order = [this](const char* query) {
        std::vector<std::string> found;
        for (const PaletteCommand& row : matches(QString::fromUtf8(query)))
            if (row.section == "Actions" || row.section == "Go to" || row.section == "Ask AI") found.push_back(row.id);
        return found;
    };
    EXPECT_EQ(order("banking"), (std::vector<std::string>{"go-banking", "ask-query"}));
    // A part of a title gives the usual order, actions before pages.
    EXPECT_EQ(order("ban"), (std::vector<std::string>{"import-statement", "go-banking", "ask-query"}));
    // This is the whole title of the page but only a part of the action's, so the page moves ahead
    // of the action.
    EXPECT_EQ(order("Recurring"), (std::vector<std::string>{"go-recurring", "new-recurring", "ask-query"}));
    EXPECT_EQ(order("new recurring"), (std::vector<std::string>{"new-recurring", "ask-query"}));
    EXPECT_EQ(order("what is my cash"), std::vector<std::string>{"ask-query"});
    EXPECT_EQ(order("Taxes"), (std::vector<std::string>{"go-taxes", "ask-query"}));
}

// In Arabic the typed question is one isolate inside the sentence's own quotation marks, so a
// Latin question ending in a figure and a mark reads in its order; English shows it as typed.
TEST_F(PaletteTest, InArabicTheQuestionSitsIsolatedInsideTheQuotationMarks) {
    // If there is no question row the empty string comes back, which fails both checks below.
    const auto askTitle = [this](const QString& query) {
        for (const PaletteCommand& row : matches(query))
            if (row.id == "ask-query") return row.title;
        return QString();
    };
    // The lambda is called on the spot so that the Arabic setting ends with it; the last check
    // needs English again.
    const QString arabic = [&] {
        const test::ScopedLanguage inArabic(AppLanguage::ar);
        return askTitle(QStringLiteral("invoice 12?"));
    }();
    EXPECT_TRUE(arabic.endsWith(QStringLiteral("«\u2068invoice 12?\u2069»"))) << arabic.toStdString();
    EXPECT_EQ(askTitle(QStringLiteral("invoice 12?")), QStringLiteral("Ask agent: “invoice 12?”"));
}

TEST_F(PaletteTest, ScreensAreFoundByTitleAndStopAtFour) {
    // The row's id comes from the screen's name, agents, while the search goes by the title shown,
    // so the two need not share a word.
    EXPECT_EQ(ids(matches(QStringLiteral("activity")), "Go to"), std::vector<std::string>{"go-agents"});
    // "a" is in many titles: the first four in screen order.
    EXPECT_EQ(ids(matches(QStringLiteral("a")), "Go to"),
              (std::vector<std::string>{"go-calendar", "go-analytics", "go-planner", "go-goals"}));
}

TEST_F(PaletteTest, AccountsComeBeforeContactsAndArchivedAccountsNever) {
    // Three records match "rent": the archived account, the archived contact and the memo "Rent
    // deposit".
    const auto rows = matches(QStringLiteral("rent"));
    // "Rent" is archived and hidden; the archived contact is listed; the entry's memo matches.
    EXPECT_EQ(ids(rows, "Accounts & contacts").size(), 1U);
    // Entries come after accounts and contacts, so the matching entry is the very last row.
    EXPECT_EQ(rows[rows.size() - 1].section, "Entries");
    for (const PaletteCommand& row : rows) {
        if (row.section == "Accounts & contacts") {
            EXPECT_EQ(row.title.toStdString(), "Rentals Ltd");
        }
    }
}

// Accounts and contacts share one limit of six and accounts are taken first. Seven new accounts
// and the contact Northwind match "north", so the limit is used up before the contact's turn.
TEST_F(PaletteTest, SixMatchingAccountsLeaveNoRoomForContacts) {
    for (int i = 0; i < 7; ++i) {
        books.accounts.append(makeAccount(std::to_string(7000 + i).c_str(), "North expense", AccountType::expense));
    }
    const auto rows = matches(QStringLiteral("north"));
    const auto found = ids(rows, "Accounts & contacts");
    ASSERT_EQ(found.size(), 6U);
    for (const std::string& id : found) EXPECT_TRUE(id.starts_with("acc-"));
}

TEST_F(PaletteTest, AccountsShowTheirBalanceAndOpenTheirLedger) {
    const auto rows = matches(QStringLiteral("checking"));
    // The row is searched for by its prefix because other sections may put rows before it.
    const auto it = std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r.id.starts_with("acc-"); });
    ASSERT_NE(it, rows.end());
    EXPECT_EQ(it->title.toStdString(), "1000 · Checking");
    // The balance is the sum of the account's lines, 100 + 50, written in the currency of the
    // books.
    EXPECT_EQ(it->detail.toStdString(), "$150.00");
    // Opening the ledger takes both values: the screen to go to and the account to show on it.
    EXPECT_EQ(it->action.ledgerAccountID, bank.id);
    EXPECT_EQ(it->action.screen, Screen::generalLedger);
}

// The separator stays when the text after it is missing, so a title ends in " · " and is not cut
// back to the bare number.
TEST_F(PaletteTest, DocumentsWithoutAContactAndEntriesWithoutAMemoEndInTheSeparator) {
    auto rows = matches(QStringLiteral("inv-9"));
    ASSERT_EQ(ids(rows, "Invoices & bills").size(), 1U);
    for (const PaletteCommand& row : rows) {
        if (row.section == "Invoices & bills") {
            EXPECT_TRUE(row.title.endsWith(QStringLiteral(" · ")));
        }
    }
    rows = matches(QStringLiteral("2"));
    std::vector<std::string> entries;
    for (const PaletteCommand& row : rows) {
        if (row.section == "Entries") entries.push_back(row.title.toStdString());
    }
    ASSERT_FALSE(entries.empty());
    // Only the first is compared, since "2" might match more than one entry; the one stored last,
    // whose number is 2, leads the list.
    EXPECT_EQ(entries.front(), "2 · ");
}

// Entry 2 has no memo and so does not match, which leaves the new entry 3 ahead of entry 1. One
// character of the title is enough here because these numbers have a single digit.
TEST_F(PaletteTest, EntriesAreListedLastStoredFirst) {
    books.entries.append(makeEntry("2026-02-06", {test::line(bank, "1"), test::line(sales, "-1")}, "3", "Rent deposit"));
    const auto rows = matches(QStringLiteral("deposit"));
    std::vector<std::string> numbers;
    for (const PaletteCommand& row : rows) {
        if (row.section == "Entries") numbers.push_back(row.title.toStdString().substr(0, 1));
    }
    EXPECT_EQ(numbers, (std::vector<std::string>{"3", "1"}));
}

// Four holdings match but only three are used, two rows each, which gives the six. The rows of one
// holding stay together, so index 4 is the first row of the third holding.
TEST_F(PaletteTest, HoldingsGiveTwoRowsEachForTheFirstThree) {
    for (const char* name : {"Fund A", "Fund B", "Fund C", "Fund D"}) {
        Holding holding;
        holding.id = Uuid::random();
        holding.name = name;
        holding.type = InvestmentType::funds;
        holding.currency = CurrencyCode::usd();
        holding.accountID = bank.id;
        holding.heldAt = "Broker";
        books.holdings.append(holding);
    }
    const auto rows = matches(QStringLiteral("fund"));
    const auto found = ids(rows, "Investments");
    ASSERT_EQ(found.size(), 6U);
    // The trade prefix itself begins with "hold-", so the first row has to be checked against
    // both.
    EXPECT_TRUE(found[0].starts_with("hold-") && !found[0].starts_with("hold-trade-"));
    EXPECT_TRUE(found[1].starts_with("hold-trade-"));
    EXPECT_EQ(found[4], "hold-" + books.holdings[2].id.toString());
}

TEST_F(PaletteTest, KeysMoveWithinTheListAndReturnFallsBackToAsking) {
    // Moving stops at either end and does not wrap: 4 is the last index of five rows and stays 4.
    // In an empty list the index stays 0 and does not become -1.
    EXPECT_EQ(paletteIndexDown(4, 5), 4);
    EXPECT_EQ(paletteIndexDown(0, 0), 0);
    EXPECT_EQ(paletteIndexDown(1, 5), 2);
    EXPECT_EQ(paletteIndexUp(0), 0);
    EXPECT_EQ(paletteIndexUp(3), 2);
    // Index 0 lies within three rows, so the row runs even with an empty query. Index 5 lies
    // outside them, so the text is asked instead, unless it is blank, when nothing happens.
    EXPECT_EQ(paletteReturn(0, 3, QString()), PaletteReturn::runRow);
    EXPECT_EQ(paletteReturn(5, 3, QStringLiteral("cash")), PaletteReturn::ask);
    EXPECT_EQ(paletteReturn(5, 3, QStringLiteral("  ")), PaletteReturn::nothing);
    EXPECT_TRUE(paletteTabAsks(QStringLiteral("what is my cash")));
    EXPECT_FALSE(paletteTabAsks(QStringLiteral(" \t")));
}

// An index answers for the books and the day it was built from; a new contact or the next day each
// make it stale. The change is made in a copy, so the books behind the index stay as they were.
TEST_F(PaletteTest, TheIndexIsForOneStateOfTheBooks) {
    PaletteBooks index(books, LocalDate(2026, 3, 1));
    EXPECT_TRUE(index.isFor(books, LocalDate(2026, 3, 1)));
    EXPECT_FALSE(index.isFor(books, LocalDate(2026, 3, 2)));
    Workspace changed = books;
    changed.contacts.append(contact("New", Contact::Kind::customer));
    EXPECT_FALSE(index.isFor(changed, LocalDate(2026, 3, 1)));
}

} // namespace
} // namespace kelvo

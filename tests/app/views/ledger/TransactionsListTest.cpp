/*
 * Tests the model behind the transactions list, from the books to the visible rows, the summary
 * figures and the week headings, without opening a window. listed() chains the steps: inPeriod
 * picks entries from the books, sorted puts the newest first, and shown narrows them with the
 * filters. weeks and TransactionsSummary work on entries that the cases hand them directly.
 * Posting order numbers the five entries of a Shop from 1 to 5, so an expected list such as 5, 4,
 * 3 reads as newest first.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/l10n/AppLanguage.h"
#include "app/l10n/L10n.h"
#include "app/store/AccountIndex.h"
#include "app/views/kit/model/GroupHeader.h"
#include "app/views/ledger/model/LedgerModel.h"
#include "app/views/ledger/model/TransactionsList.h"
#include "app/views/ledger/model/TransactionsSummary.h"
#include "core/money/Format.h"
#include "core/preferences/Preferences.h"
#include "support/ScopedLanguage.h"
#include "support/ScopedNumberLocale.h"
#include "support/TempFolder.h"
#include "support/WorkspaceBooks.h"

namespace kelvo::transactions_list_test {
namespace {

using namespace test;
using TransactionsList::Entry;
using TransactionsList::Filters;

// Books with a bank, a card, rent and sales: a sale into the bank, rent paid from it, a
// transfer between two banks, a card purchase and a plain journal.
struct Shop {
    // Members are initialised in the order they stand: b has to come before the accounts made
    // through it, and those before the entries that name them. An entry put between two others
    // would shift the numbers the tests expect.
    WorkspaceBooks b;
    Account bank = b.account("1000", "Bank", AccountType::asset, true);
    Account savings = b.account("1010", "Savings", AccountType::asset, true);
    Account card = b.account("2200", "Card", AccountType::liability, true);
    Account rent = b.account("6100", "Rent", AccountType::expense);
    Account sales = b.account("4000", "Sales", AccountType::income);
    JournalEntry sale = b.post("2025-03-03", {{bank, "50", "0"}, {sales, "0", "50"}});
    JournalEntry paid = b.post("2025-03-04", {{rent, "40", "0"}, {bank, "0", "40"}});
    JournalEntry transfer = b.post("2025-03-05", {{savings, "10", "0"}, {bank, "0", "10"}});
    JournalEntry cardBuy = b.post("2025-03-06", {{rent, "5", "0"}, {card, "0", "5"}});
    JournalEntry journal = b.post("2025-03-07", {{rent, "7", "0"}, {sales, "0", "7"}});
};

// Today is 20 March 2025 in these tests, whatever the real date. The default Filters therefore
// cover March and leave February out, and the shop's entries of 3 to 7 March show without setting
// a period.
const ListPeriod::BooksDates march{day("2025-03-20"), 1, 2, day("2025-01-01")};

std::vector<std::string> numbers(const std::vector<Entry>& entries) {
    std::vector<std::string> result;
    for (const Entry& entry : entries) result.push_back(entry->number);
    return result;
}

// The index and the names are built again on each call, so a test can change the books between two
// calls and the next list takes the change in.
std::vector<std::string> listed(const Shop& shop, const Filters& filters) {
    const AccountIndex index(shop.b.books.accounts);
    const LedgerNames names(shop.b.books);
    return numbers(TransactionsList::shown(
        TransactionsList::sorted(TransactionsList::inPeriod(shop.b.books, filters, march)), filters, index, names));
}

// The cash tabs go by the net change of the bank accounts. Entry 1 brings 50 in and entry 2 takes
// 40 out. Entry 3 adds 10 to one bank and takes 10 from the other, a net of zero, so only the full
// list has it. Entries 4 and 5 touch no bank account, which makes the card purchase a journal too.
TEST(TransactionsListTest, TabsSortCashByItsEffect) {
    Shop shop;
    Filters filters;
    struct Case {
        const char* tab;
        std::vector<std::string> numbers;
    };
    // Other is not a known tab: it lists the same entries as All, so the unknown name filters
    // nothing.
    for (const Case& c : {Case{"All", {"5", "4", "3", "2", "1"}}, Case{"Money in", {"1"}}, Case{"Money out", {"2"}},
                          Case{"Journals", {"5", "4"}}, Case{"Other", {"5", "4", "3", "2", "1"}}}) {
        SCOPED_TRACE(c.tab);
        filters.tab = c.tab;
        EXPECT_EQ(listed(shop, filters), c.numbers);
    }
    EXPECT_EQ(TransactionsList::initialTab("Manual journals"), "Journals");
}

TEST(TransactionsListTest, BaseListKeepsTheOpeningDateVoidsPeriodAndAccount) {
    Shop shop;
    shop.b.books.profile.openingDate = day("2025-03-03");
    JournalEntry voided = shop.b.post("2025-03-10", {{shop.bank, "1", "0"}, {shop.sales, "0", "1"}}, EntryStatus::void_);
    shop.b.post("2025-02-10", {{shop.bank, "1", "0"}, {shop.sales, "0", "1"}});
    Filters filters;
    // The entry on the opening date and the void one are left out; February is outside.
    EXPECT_EQ(listed(shop, filters), (std::vector<std::string>{"5", "4", "3", "2"}));
    filters.showVoided = true;
    EXPECT_EQ(listed(shop, filters).front(), voided.number);
    // showVoided is still on, yet the void entry stays out, because its lines touch the bank and
    // sales but not the card.
    filters.accountID = shop.card.id;
    EXPECT_EQ(listed(shop, filters), (std::vector<std::string>{"4"}));
    // A search looks through every date, in memo, number and contact, trimmed, any case.
    filters = {};
    filters.query = "  ENTRY 5 ";
    EXPECT_EQ(listed(shop, filters), (std::vector<std::string>{"5"}));
    // Seven entries are in the books by now. Entry 1 on the opening date, the February entry
    // before it and the void one stay out even for all time, which leaves 2, 3, 4 and 5.
    filters.period = PeriodChoice::ofPreset(DatePreset::allTime);
    filters.query = "";
    EXPECT_EQ(listed(shop, filters).size(), 4U);
}

// Within a day the order is descending by the number's text. Zero-padded numbers come out as by
// value, 0010 before 0009, but 9 comes before 10, because the character 9 is greater than 1. Each
// pair goes in reversed, so a sort that did nothing would fail.
TEST(TransactionsListTest, NumbersSortAsTextWithinADay) {
    WorkspaceBooks b;
    const Account bank = b.account("1000", "Bank", AccountType::asset, true);
    const Account sales = b.account("4000", "Sales", AccountType::income);
    const auto entry = [&](const char* number) {
        JournalEntry made = makeEntry("2025-03-03", {line(bank, "1", "0"), line(sales, "0", "1")}, number, "x");
        return std::make_shared<const JournalEntry>(made);
    };
    EXPECT_EQ(numbers(TransactionsList::sorted({entry("0009"), entry("0010")})), (std::vector<std::string>{"0010", "0009"}));
    EXPECT_EQ(numbers(TransactionsList::sorted({entry("10"), entry("9")})), (std::vector<std::string>{"9", "10"}));
}

// The second argument of weeks is the first weekday, 1 for Sunday and 2 for Monday. From Monday, 4
// and 9 March share the week of 3 March. From Sunday, 9 March opens its own week and 4 March falls
// into that of 2 March, listed after it.
TEST(TransactionsListTest, WeeksStartOnTheChosenWeekday) {
    WorkspaceBooks b;
    const Account bank = b.account("1000", "Bank", AccountType::asset, true);
    const Account sales = b.account("4000", "Sales", AccountType::income);
    b.post("2025-03-09", {{bank, "1", "0"}, {sales, "0", "1"}}); // a Sunday
    b.post("2025-03-04", {{bank, "1", "0"}, {sales, "0", "1"}});
    const std::vector<Entry> all = TransactionsList::sorted({b.books.entries.element(0), b.books.entries.element(1)});
    const std::vector<TransactionsList::Week> monday = TransactionsList::weeks(all, 2);
    ASSERT_EQ(monday.size(), 1U);
    EXPECT_EQ(monday[0].start, day("2025-03-03"));
    const std::vector<TransactionsList::Week> sunday = TransactionsList::weeks(all, 1);
    ASSERT_EQ(sunday.size(), 2U);
    EXPECT_EQ(sunday[0].start, day("2025-03-09"));
    EXPECT_EQ(sunday[1].start, day("2025-03-02"));
}

// periodFor gives the month to switch to when a selected entry lies outside the period, or nothing
// when the period can stay. 20 November 2024 needs its own month, 3 March does not. A search and
// all time already reach past the month, so they stay as they are.
TEST(TransactionsListTest, PeriodFollowsTheSelectedEntryUnlessSearching) {
    Shop shop;
    Filters filters;
    JournalEntry old = shop.b.post("2024-11-20", {{shop.bank, "1", "0"}, {shop.sales, "0", "1"}});
    const Workspace& books = shop.b.books;
    EXPECT_EQ(TransactionsList::periodFor(books, old, filters, march), PeriodChoice::ofMonth(day("2024-11-01")));
    EXPECT_FALSE(TransactionsList::periodFor(books, shop.sale, filters, march));
    filters.query = "x";
    EXPECT_FALSE(TransactionsList::periodFor(books, old, filters, march));
    filters.query = "";
    filters.period = PeriodChoice::ofPreset(DatePreset::allTime);
    EXPECT_FALSE(TransactionsList::periodFor(books, old, filters, march));
}

TEST(TransactionsListTest, AnEntryNoMonthListsLeavesThePeriodAlone) {
    // Books that start on 1 December: the opening balances of 30 November and an entry an
    // agent dated in October are never listed, so selecting one keeps the period where it is
    // rather than opening an empty month; the day after the opening date still moves it.
    Shop shop;
    shop.b.books.profile.openingDate = day("2024-11-30");
    const JournalEntry opening = shop.b.post("2024-11-30", {{shop.bank, "9", "0"}, {shop.sales, "0", "9"}});
    const JournalEntry early = shop.b.post("2024-10-05", {{shop.bank, "1", "0"}, {shop.sales, "0", "1"}});
    const JournalEntry first = shop.b.post("2024-12-01", {{shop.bank, "1", "0"}, {shop.sales, "0", "1"}});
    const Filters filters;
    EXPECT_FALSE(TransactionsList::periodFor(shop.b.books, opening, filters, march));
    EXPECT_FALSE(TransactionsList::periodFor(shop.b.books, early, filters, march));
    EXPECT_EQ(TransactionsList::periodFor(shop.b.books, first, filters, march), PeriodChoice::ofMonth(day("2024-12-01")));
}

// A period is closed when closedThrough reaches its last day: March ends on the closing date
// itself, April ends after it.
TEST(TransactionsListTest, ClosedPeriodAndOrigin) {
    Shop shop;
    shop.b.books.closedThrough = day("2025-03-31");
    EXPECT_TRUE(TransactionsList::wholePeriodClosed(shop.b.books, PeriodChoice::ofMonth(day("2025-03-01")), march));
    EXPECT_FALSE(TransactionsList::wholePeriodClosed(shop.b.books, PeriodChoice::ofMonth(day("2025-04-01")), march));
    // All time ends today (20 March): closed through the 31st covers it.
    EXPECT_TRUE(TransactionsList::wholePeriodClosed(shop.b.books, PeriodChoice::ofPreset(DatePreset::allTime), march));
    // Books with this opening date begin on 1 April, so March has no day that could list an entry.
    // It no longer counts as closed, although closedThrough still covers it.
    shop.b.books.profile.openingDate = day("2025-03-31");
    EXPECT_FALSE(TransactionsList::wholePeriodClosed(shop.b.books, PeriodChoice::ofMonth(day("2025-03-01")), march));

    // This origin shows only while the filters match its account and its month. The two are broken
    // one at a time below, so each is seen to end it alone.
    const TransactionsList::Origin origin{"from Analytics · What moved", shop.bank.id, day("2025-03-01")};
    Filters filters;
    filters.accountID = shop.bank.id;
    filters.period = PeriodChoice::ofMonth(day("2025-03-01"));
    EXPECT_TRUE(TransactionsList::originShows(origin, filters));
    filters.accountID.reset();
    EXPECT_FALSE(TransactionsList::originShows(origin, filters));
    filters.accountID = shop.bank.id;
    filters.period = PeriodChoice::ofMonth(day("2025-04-01"));
    EXPECT_FALSE(TransactionsList::originShows(origin, filters));
    const TransactionsList::Origin range{"Closing", std::nullopt, std::nullopt};
    filters = {};
    filters.period = PeriodChoice::custom(day("2025-01-01"), day("2025-03-31"));
    EXPECT_TRUE(TransactionsList::originShows(range, filters));
}

// Without a stored value void entries stay hidden.
TEST(TransactionsListTest, PreferencesGiveTheVoidedSetting) {
    TempFolder folder;
    Preferences preferences(folder.path() / "preferences.json");
    EXPECT_FALSE(TransactionsList::showsVoided(preferences));
    preferences.set(TransactionsList::showVoidedKey, JSONValue(true));
    EXPECT_TRUE(TransactionsList::showsVoided(preferences));
}

// The second argument picks the set of figures. With false they are money in, money out and the
// difference: 50, 40 and 10. With true the first is a count and the second the sum of debits, 50 +
// 40 + 10 + 5 + 7 = 112. The draft is one of the 6 counted, but its 99 is in none of these
// amounts.
TEST(TransactionsSummaryTest, FiguresCountOnlyPostedEntries) {
    Shop shop;
    shop.b.post("2025-03-08", {{shop.bank, "99", "0"}, {shop.sales, "0", "99"}}, EntryStatus::draft);
    const AccountIndex index(shop.b.books.accounts);
    std::vector<Entry> all;
    for (std::size_t i = 0; i < shop.b.books.entries.size(); ++i) all.push_back(shop.b.books.entries.element(i));
    std::vector<SummaryFigure> figures = TransactionsSummary::figures(all, false, index);
    ASSERT_EQ(figures.size(), 3U);
    EXPECT_EQ(figures[0].amount, dec("50"));
    EXPECT_EQ(figures[1].amount, dec("40")); // the transfer's zero adds to neither
    EXPECT_EQ(figures[2].amount, dec("10"));
    figures = TransactionsSummary::figures(all, true, index);
    EXPECT_EQ(figures[0].text, std::optional<std::string>("6"));
    EXPECT_EQ(figures[1].amount, dec("112"));
}

TEST(TransactionsSummaryTest, APartOfTheEntriesTakesThePluralFormOfTheWhole) {
    // The noun follows the whole: Arabic writes "of 33" with the singular accusative and "of 2"
    // with the dual, in Arabic-Indic digits.
    const struct {
        AppLanguage language;
        const char* format;
        std::size_t shown, base;
        QString expected;
    } cases[] = {
        {AppLanguage::en, "en", 4, 33, QStringLiteral("4 of 33 entries")},
        {AppLanguage::en, "en", 0, 1, QStringLiteral("0 of 1 entry")},
        {AppLanguage::de, "de", 4, 33, QStringLiteral("4 von 33 Buchungen")},
        {AppLanguage::ar, "ar", 4, 33, QStringLiteral("4 من 33 معاملةً")},
        {AppLanguage::ar, "ar", 1, 2, QStringLiteral("1 من معاملتين")},
        {AppLanguage::ar, "ar", 4, 10, QStringLiteral("4 من 10 معاملات")},
        // French counts the screen's operations, apart from an account's écritures.
        {AppLanguage::fr, "fr", 4, 33, QStringLiteral("4 opérations sur 33")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        const QString line = [&] {
            const test::ScopedLanguage inLanguage(c.language, c.format);
            return TransactionsSummary::countLine(c.shown, c.base, false, false);
        }();
        EXPECT_EQ(line, c.expected);
    }
}

// The first two arguments are the entries shown and the whole. The line names the whole only when
// the two differ; the fourth argument cuts 0 of 12 down to a bare 0. With the third set the line
// counts void entries and leaves the whole out, so 1 of 4 reads 1 voided entry.
TEST(TransactionsSummaryTest, CountLinesAndWeekHeaders) {
    EXPECT_EQ(TransactionsSummary::countLine(0, 0, false, false), "0 entries");
    EXPECT_EQ(TransactionsSummary::countLine(0, 12, false, false), "0 of 12 entries");
    EXPECT_EQ(TransactionsSummary::countLine(0, 12, false, true), "0");
    EXPECT_EQ(TransactionsSummary::countLine(1, 1, false, false), "1 entry");
    EXPECT_EQ(TransactionsSummary::countLine(3, 3, true, true), "3 voided entries");
    EXPECT_EQ(TransactionsSummary::countLine(1, 4, true, false), "1 voided entry");

    Shop shop;
    const AccountIndex index(shop.b.books.accounts);
    const auto& entries = shop.b.books.entries;
    // The rent took 40 and the sale brought 50, so cash rose by 10. With true in place of false
    // the total is the sum of debits, 50 + 40 = 90.
    TransactionsList::Week week{day("2025-03-03"), {entries.element(1), entries.element(0)}};
    TransactionsSummary::WeekHeader header = TransactionsSummary::weekHeader(week, false, index, CurrencyCode::usd());
    EXPECT_EQ(header.title, "Mar 3 – Mar 9");
    EXPECT_EQ(header.count, 2);
    EXPECT_EQ(header.total, QString("+$10.00"));
    EXPECT_EQ(header.totalColor, ColorRole::positive);
    header = TransactionsSummary::weekHeader(week, true, index, CurrencyCode::usd());
    EXPECT_EQ(header.total, QString("Dr $90.00"));

    WorkspaceBooks b;
    const Account bank = b.account("1000", "Bank", AccountType::asset, true);
    const Account sales = b.account("4000", "Sales", AccountType::income);
    // Neither a draft nor a void entry adds to the total, so it is $0.00 in the faint colour. The
    // void one still counts beside the draft, which makes 2.
    b.post("2025-12-30", {{bank, "1", "0"}, {sales, "0", "1"}}, EntryStatus::draft);
    b.post("2025-12-31", {{bank, "1", "0"}, {sales, "0", "1"}}, EntryStatus::void_);
    const AccountIndex other(b.books.accounts);
    TransactionsList::Week mixed{day("2025-12-29"), {b.books.entries.element(0), b.books.entries.element(1)}};
    header = TransactionsSummary::weekHeader(mixed, false, other, CurrencyCode::usd());
    EXPECT_EQ(header.title, "Dec 29 – Jan 4");
    EXPECT_EQ(header.count, 2);
    EXPECT_EQ(header.total, QString("$0.00"));
    EXPECT_EQ(header.totalColor, ColorRole::textTertiary);
    // With only void entries the count is 0, the total is absent rather than zero, and the note
    // says what the week holds.
    TransactionsList::Week voids{day("2025-12-29"), {b.books.entries.element(1)}};
    header = TransactionsSummary::weekHeader(voids, false, other, CurrencyCode::usd());
    EXPECT_EQ(header.count, 0);
    EXPECT_FALSE(header.total);
    EXPECT_EQ(header.note, QString("1 voided"));
}

// A row that shows amounts keeps to their digits: an Arabic interface writes the week's dates
// and count in the number style's digits, Latin ones beside Latin amounts.
TEST(TransactionsSummaryTest, AnArabicWeekHeaderWritesItsDatesAndCountInTheDigitsOfItsTotal) {
    const auto arabicIndic = [](const QString& text) {
        return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x0660 && c.unicode() <= 0x0669; });
    };
    const auto latin = [](const QString& text) {
        return std::any_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    Shop shop;
    const AccountIndex index(shop.b.books.accounts);
    const auto& entries = shop.b.books.entries;
    const TransactionsList::Week week{day("2025-03-03"), {entries.element(1), entries.element(0)}};
    const test::ScopedLanguage inArabic(AppLanguage::ar);
    for (const char* numbers : {"en_US", "ar_EG"}) {
        SCOPED_TRACE(numbers);
        const test::ScopedNumberLocale style{Locale(numbers), true};
        const TransactionsSummary::WeekHeader header = TransactionsSummary::weekHeader(week, false, index, CurrencyCode::usd());
        ASSERT_TRUE(header.total);
        // The total decides which digits are expected, so the check is that title and count agree
        // with it, whichever digits the number locale leads to.
        const bool latinTotal = !arabicIndic(*header.total);
        EXPECT_EQ(latin(*header.total), latinTotal);
        EXPECT_EQ(latin(header.title), latinTotal) << header.title.toStdString();
        EXPECT_EQ(arabicIndic(header.title), !latinTotal) << header.title.toStdString();
        const QString count = QString::fromStdString(GroupHeaderModel::countText(header.count).value_or(""));
        EXPECT_EQ(count, latinTotal ? QStringLiteral("2") : QStringLiteral("\u0662"));
    }
}

} // namespace
} // namespace kelvo::transactions_list_test

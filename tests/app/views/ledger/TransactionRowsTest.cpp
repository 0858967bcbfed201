/*
 * Checks how a journal entry becomes the display values of one ledger row: symbol, signed amount,
 * colour roles, accounts line, badges, closed mark and foreign amount. Each test owns a fresh Rows
 * fixture, posts entries into its books and hands them to Rows::row, which gathers the inputs and
 * calls the static TransactionRows::rowView. Those inputs are rebuilt from the books on every
 * call, so a setting such as closedThrough has to be in place before the row is asked for, not
 * before the entry is posted.
 */
#include <gtest/gtest.h>

#include "app/l10n/AppLanguage.h"
#include "app/l10n/L10n.h"
#include "app/store/AccountIndex.h"
#include "app/views/ledger/model/LedgerModel.h"
#include "app/views/ledger/model/TransactionRows.h"
#include "core/money/Format.h"
#include "support/ScopedLanguage.h"
#include "support/WorkspaceBooks.h"

namespace kelvo::transaction_rows_test {
namespace {

using namespace test;

struct Rows {
    // Must stay the first member: the account initializers below call b.account, and members are
    // initialized in declaration order.
    WorkspaceBooks b;
    Account bank = b.account("1000", "Bank", AccountType::asset, true);
    Account savings = b.account("1010", "Savings", AccountType::asset, true);
    Account card = b.account("2200", "Card", AccountType::liability, true);
    Account rent = b.account("6100", "Rent", AccountType::expense);
    Account fees = b.account("6200", "Fees", AccountType::expense);
    Account sales = b.account("4000", "Sales", AccountType::income);
    Account tax = b.account("2100", "Tax", AccountType::liability);

    // The defaults describe the plain case: not the journals view, a width above both layout
    // limits tested below (600 and 640), and empty callbacks, so no entry counts as edited and no
    // agent is supplied from outside the entry.
    TransactionRows::RowView row(const JournalEntry& entry, bool journals = false, double width = 800,
                                 std::function<bool(const Uuid&)> edited = {},
                                 std::function<std::optional<std::string>(const Uuid&)> agent = {}) {
        TransactionRows::Inputs in;
        in.accounts = std::make_shared<const AccountIndex>(b.books.accounts);
        in.names = std::make_shared<const LedgerNames>(b.books);
        in.reporting = b.books.reporting;
        in.closedThrough = b.books.closedThrough;
        in.wasEdited = std::move(edited);
        in.agentMark = std::move(agent);
        return TransactionRows::rowView(entry, journals, width, in);
    }
};

TEST(TransactionRowsTest, DirectionAndAmountFollowTheCashEffect) {
    Rows r;
    // Savings gains 10 and bank loses 10, so the net is $0.00. The row still reads as outgoing,
    // and its accounts line names only the receiving account.
    const TransactionRows::RowView transfer =
        r.row(r.b.post("2025-03-05", {{r.savings, "10", "0"}, {r.bank, "0", "10"}}));
    EXPECT_EQ(transfer.symbol, "arrow.up.right");
    EXPECT_EQ(transfer.symbolRole, ColorRole::textTertiary);
    EXPECT_EQ(transfer.amount, "$0.00");
    EXPECT_EQ(transfer.amountRole, ColorRole::negative);
    EXPECT_EQ(transfer.accounts, QString("1010 · Savings"));

    const TransactionRows::RowView sale = r.row(r.b.post("2025-03-05", {{r.bank, "50", "0"}, {r.sales, "0", "50"}}));
    EXPECT_EQ(sale.symbol, "arrow.down.left");
    EXPECT_EQ(sale.amount, "+$50.00");
    EXPECT_EQ(sale.amountRole, ColorRole::positive);

    // No bank line is involved, so there is no direction to show: the amount is the entry's 5
    // without a sign, in the neutral colour.
    const TransactionRows::RowView cardBuy = r.row(r.b.post("2025-03-05", {{r.rent, "5", "0"}, {r.card, "0", "5"}}));
    EXPECT_EQ(cardBuy.symbol, "book");
    EXPECT_EQ(cardBuy.amount, "$5.00");
    EXPECT_EQ(cardBuy.amountRole, ColorRole::textPrimary);
}

TEST(TransactionRowsTest, AccountsLineByTabAndShape) {
    Rows r;
    // The ordinary view leaves the bank line out and counts rent and fees, giving 2. The journals
    // view counts all three.
    const JournalEntry split =
        r.b.post("2025-03-05", {{r.rent, "30", "0"}, {r.fees, "20", "0"}, {r.bank, "0", "50"}});
    EXPECT_EQ(r.row(split).accounts, QString("2 accounts"));
    EXPECT_EQ(r.row(split, true).accounts, QString("3 accounts"));
    const JournalEntry deposit = r.b.post("2025-03-05", {{r.bank, "110", "0"}, {r.sales, "0", "100"}, {r.tax, "0", "10"}});
    EXPECT_EQ(r.row(deposit).accounts, QString("2 accounts"));
    // Rent appears on two lines but counts once, which leaves two accounts and so the
    // debit-to-credit pair instead of a count. With no bank line, both views agree.
    const JournalEntry journal =
        r.b.post("2025-03-05", {{r.rent, "3", "0"}, {r.rent, "4", "0"}, {r.sales, "0", "7"}});
    EXPECT_EQ(r.row(journal).accounts, QString("6100 · Rent \u2192 4000 · Sales"));
    EXPECT_EQ(r.row(journal, true).accounts, QString("6100 · Rent \u2192 4000 · Sales"));
    // An entry without lines must still give a usable row: no accounts text, the neutral symbol
    // and a zero amount.
    JournalEntry empty = makeEntry("2025-03-05", {}, "9", "");
    const TransactionRows::RowView nothing = r.row(empty);
    EXPECT_FALSE(nothing.accounts);
    EXPECT_EQ(nothing.symbol, "book");
    EXPECT_EQ(nothing.amount, "$0.00");
}

TEST(TransactionRowsTest, AJournalsTwoAccountsKeepTheirPiecesAndTheArrowFollowsTheReading) {
    Rows r;
    const JournalEntry journal = r.b.post("2025-03-05", {{r.rent, "7", "0"}, {r.sales, "0", "7"}});
    // U+2068 and U+2069 are the Unicode first strong isolate and its terminator. Wrapped around
    // each account, they keep its number and Latin name together inside a right-to-left line,
    // where the arrow also points left.
    const QString fsi = QString(QChar(0x2068));
    const QString pdi = QString(QChar(0x2069));
    const struct {
        AppLanguage language;
        const char* format;
        QString expected;
    } cases[] = {
        {AppLanguage::en, "en", QStringLiteral("6100 · Rent \u2192 4000 · Sales")},
        {AppLanguage::ja, "ja", QStringLiteral("6100 · Rent \u2192 4000 · Sales")},
        {AppLanguage::ar, "ar",
         fsi + QStringLiteral("6100 · Rent") + pdi + QStringLiteral(" \u2190 ") + fsi + QStringLiteral("4000 · Sales") + pdi},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        // The lambda limits the language scope to building the row, so it has ended before the
        // comparison runs.
        const std::optional<QString> accounts = [&] {
            const test::ScopedLanguage inLanguage(c.language, c.format);
            return r.row(journal, true).accounts;
        }();
        EXPECT_EQ(accounts, c.expected);
    }
}

TEST(TransactionRowsTest, BadgesMoveBelowOnNarrowRowsAndLongMemos) {
    Rows r;
    JournalEntry entry = r.b.post("2025-03-05", {{r.bank, "1", "0"}, {r.sales, "0", "1"}});
    entry.source = EntrySource::agent("Claude Code");
    struct Case {
        double width;
        int memo;
        bool below;
        bool compact;
    };
    // Each pair sits on either side of a limit. Width 599 moves the badges below even with a short
    // memo; at 600 a memo of 44 characters still fits beside them and 45 does not. The compact
    // agent form ends separately, at 640.
    for (const Case& c : {Case{599, 10, true, true}, Case{600, 44, false, true}, Case{600, 45, true, true},
                          Case{639, 10, false, true}, Case{640, 10, false, false}}) {
        SCOPED_TRACE(std::to_string(c.width) + " " + std::to_string(c.memo));
        entry.memo = std::string(static_cast<std::size_t>(c.memo), 'x');
        const TransactionRows::RowView row = r.row(entry, false, c.width);
        EXPECT_EQ(row.badgesBelow, c.below);
        EXPECT_EQ(row.compactAgent, c.compact);
        EXPECT_EQ(row.agent, QString("Claude Code"));
    }
    // An accented letter counts once.
    EXPECT_EQ(TransactionRows::characters(QString::fromUtf8("e\u0301te\u0301")), 3);
    // The change set's author wins over the source's agent.
    EXPECT_EQ(r.row(entry, false, 800, {}, [](const Uuid&) { return std::optional<std::string>("Codex"); }).agent,
              QString("Codex"));
}

TEST(TransactionRowsTest, StatusBadgesAndTheClosedMark) {
    Rows r;
    // The closing date is inclusive: an entry on the 5th is marked and one on the 6th is not. The
    // draft is dated the 1st, inside the closed period, and still gets no mark.
    r.b.books.closedThrough = day("2025-03-05");
    const JournalEntry onDay = r.b.post("2025-03-05", {{r.bank, "1", "0"}, {r.sales, "0", "1"}});
    const JournalEntry after = r.b.post("2025-03-06", {{r.bank, "1", "0"}, {r.sales, "0", "1"}});
    const JournalEntry draft = r.b.post("2025-03-01", {{r.bank, "1", "0"}, {r.sales, "0", "1"}}, EntryStatus::draft);
    const JournalEntry voided = r.b.post("2025-03-01", {{r.bank, "1", "0"}, {r.sales, "0", "1"}}, EntryStatus::void_);
    EXPECT_TRUE(r.row(onDay).closedMark);
    EXPECT_FALSE(r.row(after).closedMark);
    EXPECT_FALSE(r.row(after).hasBadges());
    EXPECT_FALSE(r.row(draft).closedMark);
    EXPECT_STREQ(r.row(draft).status->text, "Draft");
    const TransactionRows::RowView voidRow = r.row(voided);
    EXPECT_STREQ(voidRow.status->text, "Voided");
    EXPECT_TRUE(voidRow.voided);
    // The bank debit would otherwise make this amount positive; being voided overrides that
    // colour.
    EXPECT_EQ(voidRow.amountRole, ColorRole::textTertiary);
    // This is the same entry that had no badges above, so the Edited badge comes from the callback
    // alone.
    const TransactionRows::RowView edited = r.row(after, false, 800, [](const Uuid&) { return true; });
    EXPECT_STREQ(edited.status->text, "Edited");
    EXPECT_EQ(edited.status->symbol, QString("pencil"));
}

TEST(TransactionRowsTest, ForeignAmountIsTheFirstForeignLine) {
    Rows r;
    // Two lines carry a foreign currency, euro and then yen. The euro line is shown because it
    // comes first among them, although the plain bank line precedes it.
    const TransactionRows::RowView row = r.row(r.b.post(
        "2025-03-05", {{r.bank, "0", "125"}, {r.rent, "100", "0", CurrencyCode::eur(), "0.8"},
                       {r.fees, "0", "0", CurrencyCode("JPY"), "150"}, {r.fees, "25", "0"}}));
    EXPECT_EQ(row.foreign, QString("€100.00"));
    EXPECT_FALSE(r.row(r.b.post("2025-03-05", {{r.bank, "1", "0"}, {r.sales, "0", "1"}})).foreign);
}

} // namespace
} // namespace kelvo::transaction_rows_test

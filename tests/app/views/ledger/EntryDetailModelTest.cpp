/*
 * Checks the text and figures that the detail of a journal entry shows: its place in a list, title
 * and sub-line, facts, folded lines and amount columns. Apart from the stepping test, each test
 * fills its own WorkspaceBooks with accounts and only then builds the AccountIndex from them, as
 * the model finds an entry's accounts through that index. The title and the facts also take the
 * entry's cash effect, which the index works out from the entry. Expected texts are English except
 * where a scoped language is in force.
 */
#include <gtest/gtest.h>

#include "app/l10n/AppLanguage.h"
#include "app/l10n/L10n.h"
#include "app/store/AccountIndex.h"
#include "app/views/ledger/model/EntryDetailModel.h"
#include "app/views/ledger/model/LedgerModel.h"
#include "core/money/Format.h"
#include "support/FixedAdvances.h"
#include "support/ScopedLanguage.h"
#include "support/WorkspaceBooks.h"

namespace kelvo::entry_detail_test {
namespace {

using namespace test;
namespace Lines = EntryDetailModel::Lines;

TEST(EntryDetailModelTest, SteppingNeverWraps) {
    const Uuid a = Uuid::random();
    const Uuid b = Uuid::random();
    const Uuid c = Uuid::random();
    const std::vector<Uuid> list{a, b, c};
    // A position holds the place counted from 0, then the id before and the id after. At either
    // end the missing neighbour is nullopt, so stepping stops there.
    EXPECT_EQ(EntryDetailModel::position(a, list), (EntryDetailModel::Position{0, std::nullopt, b}));
    EXPECT_EQ(EntryDetailModel::position(b, list), (EntryDetailModel::Position{1, a, c}));
    EXPECT_EQ(EntryDetailModel::position(c, list), (EntryDetailModel::Position{2, b, std::nullopt}));
    // An id that is not in the list gives the default position, with no neighbours to step to.
    EXPECT_EQ(EntryDetailModel::position(Uuid::random(), list), EntryDetailModel::Position{});
    EXPECT_EQ(EntryDetailModel::position(a, {a}), (EntryDetailModel::Position{0, std::nullopt, std::nullopt}));
}

TEST(EntryDetailModelTest, TitleAndSubLine) {
    WorkspaceBooks b;
    const Account bank = b.account("1000", "Bank", AccountType::asset, true);
    const Account savings = b.account("1010", "Savings", AccountType::asset, true);
    const Account rent = b.account("6100", "Rent", AccountType::expense);
    const Account sales = b.account("4000", "Sales", AccountType::income);
    const AccountIndex index(b.books.accounts);
    const auto title = [&](const JournalEntry& entry) {
        return EntryDetailModel::title(entry, index.cashEffect(entry), CurrencyCode::usd());
    };
    // Neither account is a bank account, so there is no cash effect to show: the title falls back
    // to the entry's own 7.00 and the sub-line says why.
    const EntryDetailModel::Title journal = title(b.post("2025-03-01", {{rent, "7", "0"}, {sales, "0", "7"}}));
    EXPECT_EQ(journal.amount, "$7.00");
    EXPECT_EQ(journal.amountRole, ColorRole::textPrimary);
    EXPECT_EQ(journal.subLine, QString("Journal entry · moves money between accounts, no cash"));
    // Both accounts are bank accounts, so 7 in and 7 out leave a cash effect of zero. That differs
    // from having none: the title shows $0.00 rather than $7.00, and no sub-line.
    const EntryDetailModel::Title transfer = title(b.post("2025-03-01", {{savings, "7", "0"}, {bank, "0", "7"}}));
    EXPECT_EQ(transfer.amount, "$0.00");
    EXPECT_EQ(transfer.amountRole, ColorRole::negative);
    EXPECT_FALSE(transfer.subLine);
    // The rate counts euros per dollar, so 100 euros are 100 / 0.8 = 125 dollars, which balances
    // the credit.
    const JournalEntry foreignEntry =
        b.post("2025-03-01", {{rent, "100", "0", CurrencyCode::eur(), "0.8"}, {sales, "0", "125"}});
    const EntryDetailModel::Title foreign = title(foreignEntry);
    ASSERT_TRUE(foreign.subLine);
    // The rate as stored, euros per dollar, as the journal lines show it.
    EXPECT_EQ(foreign.subLine->toStdString(), "Includes €100.00 at 0.8 € per $");
    // Right to left, the amount and the rate's figure each read left to right as one piece
    // inside the sentence.
    const std::optional<QString> arabic = [&] {
        // The lambda keeps Arabic in force for this one call, so the checks further down read
        // English again.
        const test::ScopedLanguage inArabic(AppLanguage::ar);
        return EntryDetailModel::subLine(foreignEntry, index.cashEffect(foreignEntry), CurrencyCode::usd());
    }();
    ASSERT_TRUE(arabic);
    // U+2066 opens a left-to-right isolate and U+2069 closes it. Two of each means one pair around
    // the amount and one around the rate; an isolate left open would carry its direction into the
    // rest of the sentence.
    EXPECT_EQ(arabic->count(QChar(0x2066)), 2) << arabic->toStdString();
    EXPECT_EQ(arabic->count(QChar(0x2069)), 2) << arabic->toStdString();
    const EntryDetailModel::Title voided =
        title(b.post("2025-03-01", {{bank, "5", "0"}, {sales, "0", "5"}}, EntryStatus::void_));
    EXPECT_TRUE(voided.voided);
    // The entry does move cash, but its void status decides the colour.
    EXPECT_EQ(voided.amountRole, ColorRole::textTertiary);
    EXPECT_EQ(EntryDetailModel::lineCount(1), "1 line");
    EXPECT_EQ(EntryDetailModel::lineCount(0), "0 lines");
}

// Reduces the facts to their labels, so that one comparison covers both which facts are shown and
// their order.
std::vector<std::string> labels(const std::vector<EntryDetailModel::Fact>& facts) {
    std::vector<std::string> result;
    for (const auto& fact : facts) result.emplace_back(fact.label);
    return result;
}

TEST(EntryDetailModelTest, FactsByKindStatusAndSource) {
    WorkspaceBooks b;
    const Account bank = b.account("1000", "Bank", AccountType::asset, true);
    // Flagged like the bank account but a liability, so an entry on it has a bank account to show
    // and to reconcile without moving cash.
    const Account card = b.account("2200", "Card", AccountType::liability, true);
    const Account rent = b.account("6100", "Rent", AccountType::expense);
    const Account sales = b.account("4000", "Sales", AccountType::income);
    const AccountIndex index(b.books.accounts);
    const LedgerNames names(b.books);
    const auto facts = [&](const JournalEntry& entry) {
        return EntryDetailModel::facts(entry, b.books, index, names, index.cashEffect(entry));
    };
    const JournalEntry deposit = b.post("2025-03-01", {{bank, "5", "0"}, {sales, "0", "5"}});
    std::vector<EntryDetailModel::Fact> shown = facts(deposit);
    EXPECT_EQ(labels(shown), (std::vector<std::string>{"Date", "Type", "Contact", "Bank account", "Reconciled", "Source"}));
    // Values are read by position, and the positions move with the status: Source is sixth for
    // this deposit but fifth for the void entry, which has no Reconciled fact.
    EXPECT_EQ(shown[1].value, "Bank deposit");
    EXPECT_EQ(shown[2].value, "—");
    EXPECT_EQ(shown[4].value, "Not yet");
    EXPECT_EQ(shown[4].symbol, QString("circle.dashed"));
    EXPECT_EQ(shown[5].value, "Entered by hand");
    {
        // Not yet matched to a statement, which in Arabic is not the invoice's "not yet paid".
        const test::ScopedLanguage inArabic(AppLanguage::ar);
        EXPECT_EQ(facts(deposit)[4].value, QString::fromUtf8("ليس بعد"));
    }

    // A card payment: no cash effect, yet a bank account and its reconciliation.
    shown = facts(b.post("2025-03-01", {{rent, "5", "0"}, {card, "0", "5"}}));
    EXPECT_EQ(shown[1].value, "Journal entry");
    EXPECT_EQ(shown[3].value, "2200 · Card");
    EXPECT_EQ(labels(shown).size(), 6U);

    // A draft has a status and no reconciliation; a void entry neither.
    shown = facts(b.post("2025-03-01", {{bank, "5", "0"}, {sales, "0", "5"}}, EntryStatus::draft, std::nullopt,
                         EntrySource::agent("Claude Code")));
    EXPECT_EQ(labels(shown), (std::vector<std::string>{"Date", "Type", "Status", "Contact", "Bank account", "Source"}));
    EXPECT_EQ(shown[5].value, "Drafted by Claude"); // as the badge and the History rows name it
    shown = facts(b.post("2025-03-01", {{bank, "5", "0"}, {sales, "0", "5"}}, EntryStatus::void_, std::nullopt,
                         EntrySource::recurring(Uuid::random())));
    EXPECT_EQ(labels(shown), (std::vector<std::string>{"Date", "Type", "Contact", "Bank account", "Source"}));
    // The random id belongs to no recurring entry in the books, so a dash stands where its name
    // would be.
    EXPECT_EQ(shown[4].value, "Recurring · —");
}

TEST(EntryDetailModelTest, TheSourceKeepsANameFromOutsideInOnePieceInArabic) {
    WorkspaceBooks b;
    const Account bank = b.account("1000", "Bank", AccountType::asset, true);
    const Account sales = b.account("4000", "Sales", AccountType::income);
    const AccountIndex index(b.books.accounts);
    const LedgerNames names(b.books);
    const JournalEntry draft = b.post("2025-03-01", {{bank, "5", "0"}, {sales, "0", "5"}}, EntryStatus::draft, std::nullopt,
                                      EntrySource::agent("Claude Code · books"));
    // U+2068 opens an isolate that takes its direction from the first strongly directional
    // character inside, which suits a name that may be in either script; U+2069 closes it.
    const QString fsi = QString(QChar(0x2068));
    const QString pdi = QString(QChar(0x2069));
    // The English and Indonesian pieces contain no isolate marks, so they match only if the name
    // follows its space directly. The Arabic piece matches only with the marks tight around the
    // name.
    const struct {
        AppLanguage language;
        const char* format;
        QString piece;
    } cases[] = {
        {AppLanguage::en, "en", QStringLiteral("Drafted by Claude · books")},
        {AppLanguage::id, "id", QStringLiteral(" Claude · books")},
        {AppLanguage::ar, "ar", fsi + QStringLiteral("Claude · books") + pdi},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        const std::vector<EntryDetailModel::Fact> shown = [&] {
            const test::ScopedLanguage inLanguage(c.language, c.format);
            return EntryDetailModel::facts(draft, b.books, index, names, index.cashEffect(draft));
        }();
        // Stops the test before back() is called on an empty vector, which would be undefined.
        ASSERT_FALSE(shown.empty());
        EXPECT_TRUE(shown.back().value.contains(c.piece)) << shown.back().value.toStdString();
    }
}

JournalEntry longEntry(const Account& bank, const Account& rent, std::vector<const char*> amounts,
                       std::vector<bool> onBank) {
    std::vector<JournalLine> lines;
    // The two vectors run in parallel, so onBank needs at least as many items as amounts. Every
    // line is a debit; the entry does not balance and is made without b.post.
    for (std::size_t i = 0; i < amounts.size(); ++i) lines.push_back(line(onBank[i] ? bank : rent, amounts[i], "0"));
    return makeEntry("2025-03-01", std::move(lines), "1", "long");
}

TEST(EntryDetailModelTest, LongEntriesFoldToTellingLines) {
    WorkspaceBooks b;
    const Account bank = b.account("1000", "Bank", AccountType::asset, true);
    const Account rent = b.account("6100", "Rent", AccountType::expense);
    const AccountIndex index(b.books.accounts);
    const std::vector<bool> none(8, false);
    struct Case {
        const char* name;
        std::vector<const char*> amounts;
        std::vector<bool> onBank;
        std::vector<std::size_t> shown;
    };
    // Six lines are shown whole; from seven on, the first four stay, joined by the line with the
    // largest amount and by the bank lines. With 9 at place 6 of eight lines, 0 to 3 and 6 remain;
    // with 9 at place 0 nothing is added. Of two equal largest amounts, at 4 and 5, only the first
    // counts.
    for (const Case& c : {
             Case{"six lines", {"1", "1", "1", "1", "1", "1"}, std::vector<bool>(6, false), {0, 1, 2, 3, 4, 5}},
             Case{"largest seventh", {"1", "1", "1", "1", "1", "1", "9", "1"}, none, {0, 1, 2, 3, 6}},
             Case{"largest in head", {"9", "1", "1", "1", "1", "1", "1", "1"}, none, {0, 1, 2, 3}},
             Case{"bank fifth and sixth", {"1", "1", "1", "1", "1", "1", "1"},
                  {false, false, false, false, true, true, false}, {0, 1, 2, 3, 4, 5}},
             Case{"equal largest", {"1", "1", "1", "1", "5", "5", "1"}, std::vector<bool>(7, false), {0, 1, 2, 3, 4}},
         }) {
        SCOPED_TRACE(c.name);
        const JournalEntry entry = longEntry(bank, rent, c.amounts, c.onBank);
        // Only true followed by false folds the entry; the two combinations below give every line
        // back.
        EXPECT_EQ(Lines::shown(entry, index, true, false), c.shown);
        EXPECT_EQ(Lines::shown(entry, index, true, true).size(), c.amounts.size());
        EXPECT_EQ(Lines::shown(entry, index, false, false).size(), c.amounts.size());
    }
    EXPECT_EQ(Lines::foldLabel(false, 3), "Show 3 more lines");
    EXPECT_EQ(Lines::foldLabel(false, 1), "Show 1 more line");
    EXPECT_EQ(Lines::foldLabel(false, 0), "Show 0 more lines");
    EXPECT_EQ(Lines::foldLabel(true, 3), "Show fewer lines");
}

TEST(EntryDetailModelTest, ColumnWidthAndCells) {
    WorkspaceBooks b;
    const Account bank = b.account("1000", "Bank", AccountType::asset, true);
    const Account rent = b.account("6100", "Rent", AccountType::expense);
    const AccountIndex index(b.books.accounts);
    // Advances of 7 per amount character and 6 per heading character: "1,234,567.89" is 84 wide,
    // 5% more for the total's weight and 16 of gap; short amounts keep 64.
    const FixedAdvances advances;
    // The amount is 12 characters, so 12 * 7 = 84; with 5% more that is 88.2, and the gap of 16
    // makes 104.2, which takes 105 whole pixels.
    EXPECT_DOUBLE_EQ(Lines::columnWidth(makeEntry("2025-03-01", {line(rent, "1234567.89", "0"), line(bank, "0", "1234567.89")}, "1", ""), 2,
                                        advances),
                     105);
    // Here "5.00" would need only 28 * 1.05 + 16 = 45.4, so the minimum applies.
    EXPECT_DOUBLE_EQ(Lines::columnWidth(makeEntry("2025-03-01", {line(rent, "5", "0"), line(bank, "0", "5")}, "1", ""), 2, advances),
                     64);
    // At two decimals 0.004 rounds to zero, and a zero is left blank, as is the empty side of the
    // line.
    const EntryDetailModel::Lines::Row tiny = Lines::row(line(rent, "0.004", "0"), index, CurrencyCode::usd(), 2);
    EXPECT_EQ(tiny.debit, "");
    EXPECT_EQ(tiny.credit, "");
    const EntryDetailModel::Lines::Row credit = Lines::row(line(bank, "0", "12.5"), index, CurrencyCode::usd(), 2);
    EXPECT_EQ(credit.credit, "12.50");
    EXPECT_EQ(credit.account, "1000 · Bank");
    // This account was never added to the books, so the index does not know it; the row still
    // comes back, with a general word for the name.
    EXPECT_EQ(Lines::row(line(makeAccount("9", "Gone", AccountType::asset), "1", "0"), index, CurrencyCode::usd(), 2).account,
              "Unknown");
    // With no decimals 12.5 becomes 13: a half goes up here, not to the even 12.
    EXPECT_EQ(Lines::row(line(rent, "12.5", "0"), index, CurrencyCode::idr(), 0).debit, "13");
    EXPECT_TRUE(Lines::row(line(rent, "100", "0", CurrencyCode::eur(), "0.8"), index, CurrencyCode::usd(), 2)
                    .sub->startsWith("€100.00 at 0.8"));
}

} // namespace
} // namespace kelvo::entry_detail_test

/*
 * Checks what the panel of an account shows: its recent entries, its balances per currency, a
 * status line and the texts around its name. Several of the model functions take a list of entry
 * pointers and a closing date, so the tests post their entries first and collect the pointers
 * afterwards. Some calls are repeated under another interface language, where grammar, direction
 * marks and separators change but codes and amounts don't.
 */
#include <gtest/gtest.h>

#include "app/l10n/AppLanguage.h"
#include "app/l10n/L10n.h"
#include "app/views/chart/model/AccountPanelModel.h"
#include "app/views/chart/model/ChartRows.h"
#include "app/views/chart/model/PanelCards.h"
#include "core/money/Format.h"
#include "support/ScopedLanguage.h"
#include "support/WorkspaceBooks.h"

namespace kelvo::panel_cards_test {
namespace {

using namespace test;

// Points into books.entries, so the workspace has to outlive the result and entries have to be
// posted first. Rows returned by PanelCards::recent carry such a pointer on, which stays good
// after this temporary vector is gone.
std::vector<const JournalEntry*> pointers(const Workspace& books) {
    std::vector<const JournalEntry*> result;
    for (const JournalEntry& entry : books.entries) result.push_back(&entry);
    return result;
}

TEST(PanelCardsTest, RecentKeepsFivePostedEntriesNewestFirstByDateThenNumberAsText) {
    WorkspaceBooks b;
    const Account bank = b.account("1010", "Bank", AccountType::asset, true);
    const Account sales = b.account("4000", "Sales", AccountType::income);
    // All on one date, so the number alone decides the order. As text, descending, that is 9, 8,
    // 7, 6, 5, 4, 3, 2, 12, 11, 10, 1, and the first five end at 5.
    for (int i = 1; i <= 12; ++i) b.post("2026-01-05", {{bank, "10", "0"}, {sales, "0", "10"}});
    // Neither of these two may count: this one is a draft within the period, the next is posted
    // but dated after the closing day.
    b.post("2026-03-01", {{bank, "0", "5"}, {sales, "5", "0"}}, EntryStatus::draft);
    b.post("2027-01-01", {{bank, "1", "0"}, {sales, "0", "1"}});
    const PanelCards::Recent recent = PanelCards::recent(bank, pointers(b.books), LocalDate(2026, 12, 31));
    // The count covers all entries that qualify, not just the five rows kept.
    EXPECT_EQ(recent.count, 12);
    ASSERT_EQ(recent.rows.size(), 5U);
    // Numbers compare as text on one date: 9 before 8 before ... before 12, 11, 10.
    EXPECT_EQ(recent.rows[0].entry->number, "9");
    EXPECT_EQ(recent.rows[4].entry->number, "5");
    EXPECT_TRUE(recent.rows[0].moneyIn);
    // Income reads positive on the income account.
    const PanelCards::Recent income = PanelCards::recent(sales, pointers(b.books), LocalDate(2026, 12, 31));
    // A credit of 10 raises income, so the amount is +10, yet moneyIn stays false: a positive
    // amount alone doesn't mean that money came in.
    EXPECT_EQ(income.rows[0].amount, dec("10"));
    EXPECT_FALSE(income.rows[0].moneyIn);
    EXPECT_EQ(PanelCards::recent(bank, pointers(b.books), LocalDate(2025, 12, 31)).count, 0);
}

TEST(PanelCardsTest, RecentAmountsAreGroupedWithTheSignBeforeTheDigits) {
    struct Case {
        const char* amount;
        bool moneyIn;
        bool rightToLeft;
        const char* shown;
    };
    // The plus comes from moneyIn, not from the amount: 12 without it has no sign. A negative
    // amount takes the minus sign U+2212 rather than a hyphen, and right-to-left text wraps sign
    // and digits in an isolate so that the sign stays in front.
    for (const Case& c : std::vector<Case>{{"1234.5", true, false, "+1,234.50"},
                                           {"-1234.5", false, false, "\u22121,234.50"},
                                           {"0", false, false, "0.00"},
                                           {"12", false, false, "12.00"},
                                           {"5", true, true, "\u2068+5.00\u2069"}}) {
        SCOPED_TRACE(c.shown);
        PanelCards::RecentRow row;
        row.amount = dec(c.amount);
        row.moneyIn = c.moneyIn;
        EXPECT_EQ(PanelCards::amountText(row, 2, c.rightToLeft), QString::fromUtf8(c.shown));
    }
}

TEST(PanelCardsTest, CurrencyRowsConvertAtTheRateOrShowNone) {
    WorkspaceBooks b;
    Account wallet = b.account("1020", "Wallet", AccountType::asset, true);
    wallet.currencies = {CurrencyCode::usd(), CurrencyCode::eur(), CurrencyCode::sgd()};
    // `wallet` is a copy, so its currencies reach the books only through this; it sits at position
    // 0 as the first account created.
    b.books.accounts.replace(0, wallet);
    const Account sales = b.account("4000", "Sales", AccountType::income);
    // 90 EUR at 0.9 EUR per dollar is 100 USD, which balances the 100 credited to sales.
    b.post("2026-01-05", {{wallet, "90", "0", CurrencyCode::eur(), "0.9"}, {sales, "0", "100"}});
    b.books.rates.set(ExchangeRate{CurrencyCode::eur(), LocalDate(2026, 1, 1), dec("0.9")});
    const std::vector<PanelCards::CurrencyRow> rows = PanelCards::currencyRows(b.books, wallet, pointers(b.books), LocalDate(2026, 12, 31));
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_TRUE(rows[0].isReporting);
    EXPECT_EQ(rows[0].dot, ColorRole::chartLine);
    EXPECT_EQ(rows[1].native.amount, dec("90"));
    // 90 / 0.9 = 100, with the January rate still serving in December.
    EXPECT_EQ(rows[1].converted, dec("100"));
    EXPECT_EQ(rows[1].dot, ColorRole::warning);
    // No rate is stored for SGD, so both fields stay empty; a zero here would read as a real
    // value.
    EXPECT_FALSE(rows[2].rate);
    EXPECT_FALSE(rows[2].converted);
}

TEST(PanelCardsTest, StatusPerAccountKind) {
    WorkspaceBooks b;
    b.books.tax.fiscalYearStartMonth = 4;
    const Account bank = b.account("1010", "Bank", AccountType::asset, true);
    const Account sales = b.account("4000", "Sales", AccountType::income);
    const Account loan = b.account("2500", "Loan", AccountType::liability);
    const Account unused = b.account("6000", "Unused", AccountType::expense);
    b.post("2025-06-01", {{bank, "10", "0"}, {sales, "0", "10"}});
    b.post("2025-07-02", {{bank, "10", "0"}, {loan, "0", "10"}});
    // Captures the books by reference, so the change of fiscal year further down takes effect in
    // later calls.
    const auto status = [&](const Account& account, LocalDate asOf) {
        std::vector<const JournalEntry*> entries;
        for (const JournalEntry& entry : b.books.entries)
            for (const JournalLine& line : entry.lines)
                if (line.accountID == account.id) {
                    entries.push_back(&entry);
                    // An entry with several lines on the account is to be listed once.
                    break;
                }
        return AccountPanelModel::status(b.books, account, AccountPanelModel::activity(b.books, entries, asOf), asOf,
                                         std::nullopt)
            .text;
    };
    EXPECT_EQ(status(unused, LocalDate(2026, 1, 1)), QStringLiteral("No entries yet"));
    EXPECT_EQ(status(bank, LocalDate(2026, 1, 1)), QStringLiteral("Never reconciled · 2 entries"));
    EXPECT_EQ(status(loan, LocalDate(2026, 1, 1)), QStringLiteral("one entry · last Jul 2"));
    // An April fiscal year: the head names its start, and a year without entries says since when.
    EXPECT_EQ(status(sales, LocalDate(2026, 1, 1)), QStringLiteral("Earned since Apr 1, 2025 · one entry"));
    // On May 1, 2026 the fiscal year is a month old and holds nothing, so the last entry, of June
    // 1, 2025, supplies the month. In January the same entry still fell in the year begun on April
    // 1, 2025.
    EXPECT_EQ(status(sales, LocalDate(2026, 5, 1)), QStringLiteral("Earned since Apr 1, 2026 · nothing since June 2025"));

    // A calendar fiscal year names the year, in the number style's digits.
    b.books.tax.fiscalYearStartMonth = 1;
    EXPECT_EQ(status(sales, LocalDate(2025, 8, 1)), QStringLiteral("Earned in 2025 · one entry"));
    const QString arabic = [&] {
        const test::ScopedLanguage inArabic(AppLanguage::ar);
        return status(sales, LocalDate(2025, 8, 1));
    }();
    EXPECT_TRUE(arabic.contains(QString::fromUtf8("2025"))) << arabic.toStdString();
}

TEST(PanelCardsTest, AccountTextsKeepTheirPiecesInTheInterfaceLanguage) {
    // The code and name stay one piece inside a sentence, the breadcrumb's parts and a list's
    // items run in the reading direction, and counts take the language's plural forms. The
    // program's own group name reads in the interface language.
    WorkspaceBooks b;
    Account cash = b.account("1010", "Cash box", AccountType::asset, true, "Cash and bank");
    // Set on the copy alone: the functions called below take the account itself and not the
    // workspace.
    cash.isArchived = true;
    Account wallet = b.account("1020", "Wise", AccountType::asset, true);
    wallet.currencies = {CurrencyCode::usd(), CurrencyCode::eur()};
    // First-strong isolate, left-to-right isolate and their common closing mark. Names get the
    // first, which lets their own letters set the direction; currency codes get the second, which
    // fixes it.
    const QString fsi = QString(QChar(0x2068));
    const QString lri = QString(QChar(0x2066));
    const QString pdi = QString(QChar(0x2069));
    const QString gap = QStringLiteral("\u2002\u00B7\u2002");
    // `pair`, `breadcrumb` and `currencies` are whole texts, `two` and `many` are parts of the
    // notice. In Arabic the dual form says two entries without a digit, whereas 33 keeps its
    // digits.
    const struct {
        AppLanguage language;
        const char* format;
        QString pair, breadcrumb, currencies, two, many;
    } cases[] = {
        {AppLanguage::en, "en", QStringLiteral("1010 · Cash box"), QStringLiteral("1010 · Assets › Cash and bank"),
         QStringLiteral("USD EUR"), QStringLiteral("Its 2 entries and $5.00 still count in Cash and bank, Assets"),
         QStringLiteral("Its 33 entries and $5.00 still count in Cash and bank, Assets")},
        {AppLanguage::de, "de", QStringLiteral("1010 · Cash box"), QStringLiteral("1010 · Aktiva › Bank und Kasse"),
         QStringLiteral("USD EUR"),
         QStringLiteral("Seine 2 Buchungen und $5.00 zählen weiter in Bank und Kasse, Aktiva"),
         QStringLiteral("Seine 33 Buchungen und $5.00 zählen weiter in Bank und Kasse, Aktiva")},
        {AppLanguage::ar, "ar", fsi + QStringLiteral("1010 · Cash box") + pdi,
         fsi + QStringLiteral("1010") + pdi + gap + fsi + QStringLiteral("الأصول") + pdi + QStringLiteral(" \u2190 ") +
             fsi + QStringLiteral("النقد والبنوك") + pdi,
         lri + QStringLiteral("USD") + pdi + QStringLiteral(" ") + lri + QStringLiteral("EUR") + pdi,
         QStringLiteral("لا يزال قيداه و$5.00 محسوبة في ") + fsi + QStringLiteral("النقد والبنوك") + pdi +
             QStringLiteral("\u060C الأصول"),
         QStringLiteral("لا يزال 33 قيدًا له و$5.00 محسوبة في ") + fsi + QStringLiteral("النقد والبنوك") + pdi +
             QStringLiteral("\u060C الأصول")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        const test::ScopedLanguage inLanguage(c.language, c.format);
        const QString pair = AccountPanelModel::codeAndName(cash);
        const QString breadcrumb = AccountPanelModel::breadcrumb(cash);
        const QString currencies = ChartRows::currencyList(wallet);
        const QString two = AccountPanelModel::archivedNotice(cash, 2, QStringLiteral("$5.00"));
        const QString many = AccountPanelModel::archivedNotice(cash, 33, QStringLiteral("$5.00"));
        EXPECT_EQ(pair, c.pair);
        EXPECT_EQ(breadcrumb, c.breadcrumb);
        EXPECT_EQ(currencies, c.currencies);
        EXPECT_TRUE(two.contains(c.two)) << two.toStdString();
        EXPECT_TRUE(many.contains(c.many)) << many.toStdString();
    }
}

} // namespace
} // namespace kelvo::panel_cards_test

/*
 * Checks the per-currency balances that BankingBooks works out for an account: what is held in
 * each currency, what it is worth in the reporting currency, and what can't be converted for want
 * of a rate. Most tests post a few entries to small in-memory books, set rates where they need
 * them, and build a BankingBooks for one fixed day after the books have changed. Two tests hold
 * the figures against a second source, the analytics engine, and one of these also walks the
 * entries itself after a series of edits. The last tests cover the helpers that merge, colour and
 * write out amounts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/views/banking/model/BankHoldings.h"
#include "core/analytics/AnalyticsBooks.h"
#include "core/analytics/CurrencyPositions.h"
#include "core/ledger/Ledger.h"
#include "core/money/Format.h"
#include "core/records/Holding.h"
#include "support/FollowedEdits.h"
#include "support/ScopedFormatLanguage.h"
#include "support/WorkspaceBooks.h"

namespace kelvo::bank_holdings_test {
namespace {

using namespace test;

// The day the figures are asked for. Entries dated on it still count, and later ones don't count
// towards a balance.
const LocalDate today(2026, 12, 31);

// Books in euros with a wallet in euros and dollars and an income account.
struct WalletBooks {
    WorkspaceBooks b{CurrencyCode::eur()};
    Account wallet;
    Account sales;
    WalletBooks() {
        // The books and this member hold separate copies of the account. The currencies are set on
        // the copy, which then has to be put back with replace; index 0 is right because the
        // wallet is the first account made.
        wallet = b.account("1020", "Wallet", AccountType::asset, true);
        wallet.currencies = {CurrencyCode::eur(), CurrencyCode::usd()};
        b.books.accounts.replace(0, wallet);
        sales = b.account("4000", "Sales", AccountType::income);
        b.post("2026-03-01", {{wallet, "1234", "0"}, {sales, "0", "1234"}});
        // The rate is dollars for one euro: 500 / 1.1 = 454.545..., so the sales line takes 454.55
        // euros.
        b.post("2026-03-02", {{wallet, "500", "0", CurrencyCode::usd(), "1.1"}, {sales, "0", "454.55"}});
    }
    // Units of the currency for one unit of the reporting currency, so an amount is divided by it:
    // 500 dollars at 1.25 are worth 400 euros.
    void rate(const char* currency, const char* day, const char* units) {
        b.books.rates.set(ExchangeRate{CurrencyCode(currency), test::day(day), dec(units)});
    }
};

TEST(BankHoldingsTest, AForeignBalanceWithoutARateHasNoValueAndIsLeftOut) {
    WalletBooks w;
    const BankingBooks figures(w.b.books, today);
    const std::vector<BankHolding> holdings = figures.holdings(w.wallet);
    ASSERT_EQ(holdings.size(), 2u);
    // The fields are the currency, the amount held, its value and the rate used. The reporting
    // currency is its own value and needs no rate.
    EXPECT_EQ(holdings[0], (BankHolding{CurrencyCode::eur(), dec("1234"), dec("1234"), std::nullopt}));
    // The 1.1 on the posting is not a substitute for a rate in the books, so the value stays
    // absent instead of becoming 454.55.
    EXPECT_EQ(holdings[1], (BankHolding{CurrencyCode::usd(), dec("500"), std::nullopt, std::nullopt}));
    // The total leaves the dollars out without any sign of it, which is why notConverted reports
    // them separately.
    EXPECT_EQ(figures.value(w.wallet), dec("1234"));
    EXPECT_EQ(notConverted(holdings), (std::vector<CurrencyAmount>{{CurrencyCode::usd(), dec("500")}}));

    // A rate dated after today is not used either.
    w.rate("USD", "2027-01-01", "1.25");
    EXPECT_EQ(BankingBooks(w.b.books, today).holdings(w.wallet)[1].value, std::nullopt);

    // Both rates are now in the books. The one of December is used, as the one of January still
    // lies after today.
    w.rate("USD", "2026-12-01", "1.25");
    const std::vector<BankHolding> converted = BankingBooks(w.b.books, today).holdings(w.wallet);
    EXPECT_EQ(converted[1], (BankHolding{CurrencyCode::usd(), dec("500"), dec("400"), dec("1.25")}));
    EXPECT_TRUE(notConverted(converted).empty());
}

TEST(BankHoldingsTest, AForeignValueIsRoundedToTheReportingMinorUnitsHalfAwayFromZero) {
    struct Case {
        const char* native;
        const char* rate;
        CurrencyCode reporting;
        const char* value;
    };
    // The cases land exactly on a half: 0.05 / 2 = 0.025 gives 0.03, and -0.025 gives -0.03. The
    // yen has no minor units, so 5 / 2 = 2.5 gives 3. Rounding half to even would give 0.02 and 2,
    // and rounding half up would give -0.02 for the negative one.
    for (const Case& c : {Case{"0.05", "2", CurrencyCode::eur(), "0.03"}, Case{"-0.05", "2", CurrencyCode::eur(), "-0.03"},
                          Case{"5", "2", CurrencyCode("JPY"), "3"}}) {
        WorkspaceBooks b(c.reporting);
        Account wallet = b.account("1020", "Wallet", AccountType::asset, true);
        wallet.currencies = {CurrencyCode("CHF")};
        b.books.accounts.replace(0, wallet);
        const Account other = b.account("3000", "Capital", AccountType::equity);
        const Decimal native = dec(c.native);
        // Debits and credits are written without a sign, so a negative balance is posted as a
        // credit of its magnitude. The string needs a name because its c_str is used in the call
        // below.
        const std::string magnitude = native.magnitude().toString();
        // The other line is a plain 1 in both branches, as just the wallet's own lines enter its
        // holdings.
        if (native.isNegative())
            b.post("2026-01-01", {{wallet, "0", magnitude.c_str(), CurrencyCode("CHF"), c.rate}, {other, "1", "0"}});
        else
            b.post("2026-01-01", {{wallet, magnitude.c_str(), "0", CurrencyCode("CHF"), c.rate}, {other, "0", "1"}});
        b.books.rates.set(ExchangeRate{CurrencyCode("CHF"), day("2026-01-01"), dec(c.rate)});
        EXPECT_EQ(BankingBooks(b.books, today).holdings(wallet)[0].value, dec(c.value)) << c.native;
    }
}

TEST(BankHoldingsTest, CountsOnlyPostedEntriesThroughToday) {
    WalletBooks w;
    // The amounts differ so that a failure tells which entry slipped in: 1244 for the draft, 1254
    // for the void one and 1274 for the one after today.
    w.b.post("2026-12-01", {{w.wallet, "10", "0"}, {w.sales, "0", "10"}}, EntryStatus::draft);
    w.b.post("2026-12-01", {{w.wallet, "20", "0"}, {w.sales, "0", "20"}}, EntryStatus::void_);
    w.b.post("2027-01-02", {{w.wallet, "40", "0"}, {w.sales, "0", "40"}});
    EXPECT_EQ(BankingBooks(w.b.books, today).holdings(w.wallet)[0].native, dec("1234"));
}

TEST(BankHoldingsTest, ListedUnpostedOrNettedCurrenciesAreZeroWithAValueAndExtraOnesFollowInCodeOrder) {
    WorkspaceBooks b(CurrencyCode::eur());
    Account wallet = b.account("1020", "Wallet", AccountType::asset, true);
    // The euro is left out of the list on purpose, although it is the reporting currency and gets
    // a posting below.
    wallet.currencies = {CurrencyCode("GBP"), CurrencyCode::usd()};
    b.books.accounts.replace(0, wallet);
    const Account other = b.account("3000", "Capital", AccountType::equity);
    // In and out again on the next day: the dollars have postings, but a balance of zero.
    b.post("2026-01-01", {{wallet, "100", "0", CurrencyCode::usd(), "1"}, {other, "0", "100"}});
    b.post("2026-01-02", {{wallet, "0", "100", CurrencyCode::usd(), "1"}, {other, "100", "0"}});
    // Singapore dollars are posted before Swiss francs, so finding the francs first below shows
    // that the order comes from the code and not from the postings.
    b.post("2026-01-03", {{wallet, "7", "0", CurrencyCode::sgd(), "1"}, {other, "0", "7"}});
    b.post("2026-01-04", {{wallet, "9", "0", CurrencyCode("CHF"), "1"}, {other, "0", "9"}});
    b.post("2026-01-05", {{wallet, "5", "0"}, {other, "0", "5"}});
    b.books.rates.set(ExchangeRate{CurrencyCode("GBP"), day("2026-01-01"), dec("0.8")});
    const std::vector<BankHolding> holdings = BankingBooks(b.books, today).holdings(wallet);
    ASSERT_EQ(holdings.size(), 4u);
    // Listed but without postings: the pound still gets a row, and its rate is shown although
    // there is nothing to convert.
    EXPECT_EQ(holdings[0], (BankHolding{CurrencyCode("GBP"), dec("0"), dec("0"), dec("0.8")}));
    // Zero is worth zero at any rate, so a missing rate doesn't make the value absent here as it
    // does for a real balance.
    EXPECT_EQ(holdings[1], (BankHolding{CurrencyCode::usd(), dec("0"), dec("0"), std::nullopt}));
    EXPECT_EQ(holdings[2].currency, CurrencyCode("CHF"));
    EXPECT_EQ(holdings[3].currency, CurrencyCode::sgd());
    // The reporting currency is not listed, so its postings count nowhere.
    EXPECT_EQ(BankingBooks(b.books, today).value(wallet), dec("0"));
    // Francs and Singapore dollars have a balance and no rate. The dollars don't appear, since
    // their zero has a value.
    EXPECT_EQ(notConverted(holdings), (std::vector<CurrencyAmount>{{CurrencyCode("CHF"), dec("9")},
                                                                    {CurrencyCode::sgd(), dec("7")}}));
}

TEST(BankHoldingsTest, AnArchivedAccountKeepsOnlyItsReportingBalance) {
    WalletBooks w;
    Account archived = w.wallet;
    archived.isArchived = true;
    // The account is replaced in the books and also passed to holdings, so both agree that it is
    // archived.
    w.b.books.accounts.replace(0, archived);
    const std::vector<BankHolding> holdings = BankingBooks(w.b.books, today).holdings(archived);
    ASSERT_EQ(holdings.size(), 2u);
    EXPECT_EQ(holdings[0].native, dec("1234"));
    // The 500 dollars posted earlier are still in the entries, yet an archived account shows zero
    // for them, with no rate and nothing left to convert.
    EXPECT_EQ(holdings[1], (BankHolding{CurrencyCode::usd(), dec("0"), dec("0"), std::nullopt}));
}

TEST(BankHoldingsTest, ACardIsPositiveWhenOwedAndNegativeInCredit) {
    WorkspaceBooks b;
    Account card = b.account("2200", "Card", AccountType::liability, true);
    card.currencies = {CurrencyCode::usd()};
    b.books.accounts.replace(0, card);
    const Account bank = b.account("1010", "Bank", AccountType::asset, true);
    const Account costs = b.account("6000", "Costs", AccountType::expense);
    // A card is a liability, so its balance is credits less debits: 300 spent reads as 300 owed.
    b.post("2026-01-01", {{costs, "300", "0"}, {card, "0", "300"}});
    EXPECT_EQ(BankingBooks(b.books, today).holdings(card)[0].native, dec("300"));
    // Paying 350 against 300 owed leaves 300 - 350 = -50, a balance in the holder's favour.
    b.post("2026-01-02", {{card, "350", "0"}, {bank, "0", "350"}});
    EXPECT_EQ(BankingBooks(b.books, today).value(card), dec("-50"));
}

TEST(BankHoldingsTest, PositionsAgreeWithTheAnalyticsEngine) {
    WalletBooks w;
    w.rate("USD", "2026-06-01", "1.2");
    Account card = w.b.account("2200", "Card", AccountType::liability, true);
    // Pounds on a card that lists no currencies, and with no rate in the books, so the comparison
    // also covers a currency known from its postings alone.
    w.b.post("2026-04-01", {{w.sales, "90", "0"}, {card, "0", "100", CurrencyCode("GBP"), "1.11"}});
    w.b.post("2026-05-01", {{w.sales, "10", "0"}, {w.wallet, "0", "12.34", CurrencyCode::usd(), "1.3"}});
    const AnalyticsBooks analytics(w.b.books);
    std::vector<CurrencyPosition> expected = currencyPositions(analytics, today);
    const BankingBooks figures(w.b.books, today);
    std::vector<CurrencyPosition> actual;
    // Comparing the vectors also compares their order, so the positions are gathered account by
    // account in the order of the books.
    for (const Account& account : w.b.books.accounts) {
        for (CurrencyPosition& position : figures.positions(account)) actual.push_back(std::move(position));
    }
    EXPECT_EQ(actual, expected);
}

// Across edits of a table (entries added through and after today, in a currency seen only
// after today, voided, made a draft, moved over today either way, removed, the latest of the
// wallet removed; then one more and both undone), the figures of books whose totals followed
// the edit are those of the analytics engine and of a walk over the entries.
TEST(BankHoldingsTest, FiguresFollowingAnEditAreThoseOfAPlainWalk) {
    WalletBooks w;
    w.rate("USD", "2026-06-01", "1.2");
    w.rate("GBP", "2026-06-01", "0.8");
    // Entries fall on every second day from 1 November. With i = 30 the date is 31 December, which
    // is today, so 31 of them lie up to today and 9 after it. Those with i = 3, 10, 17 and so on
    // are drafts.
    for (int i = 0; i < 40; ++i) {
        const std::string date = LocalDate(2026, 11, 1).addingDays(i * 2).toString();
        const std::string amount = std::to_string(3 + i) + ".37";
        w.b.post(date.c_str(), {{w.wallet, amount.c_str(), "0", CurrencyCode::usd(), "1.3"}, {w.sales, "0", "10"}},
                 i % 7 == 3 ? EntryStatus::draft : EntryStatus::posted);
    }
    const auto entryOn = [&](const char* date, const char* amount, CurrencyCode currency) {
        return makeEntry(date, {line(w.wallet, amount, "0", currency, "1.1"), line(w.sales, "0", amount)}, "E", "e");
    };
    // Returns an edit that works on a copy and hands it back through replace, so that the list
    // itself takes part in the change. The index and the function are captured by value, as the
    // edit runs after this call has returned.
    const auto changed = [](std::size_t at, std::function<void(JournalEntry&)> change) {
        return [at, change](RecordList<JournalEntry>& entries) {
            JournalEntry entry = entries[at];
            change(entry);
            entries.replace(at, std::move(entry));
        };
    };
    // The edits cross the boundaries where a kept total could go wrong: today, the status, a
    // currency new to the account, and the loss of the latest entry, after which an earlier date
    // has to be found.
    const std::vector<JournalEdit> edits = {
        {"added through today", [&](auto& e) { e.append(entryOn("2026-12-30", "7.5", CurrencyCode::usd())); }},
        {"added after today", [&](auto& e) { e.append(entryOn("2027-02-01", "8.25", CurrencyCode::usd())); }},
        {"added after today in pounds", [&](auto& e) { e.append(entryOn("2027-03-01", "9", CurrencyCode("GBP"))); }},
        {"added in pounds", [&](auto& e) { e.insert(5, entryOn("2026-07-01", "9", CurrencyCode("GBP"))); }},
        {"voided", changed(4, [](JournalEntry& x) { x.status = EntryStatus::void_; })},
        {"made a draft", changed(6, [](JournalEntry& x) { x.status = EntryStatus::draft; })},
        {"moved after today", changed(3, [](JournalEntry& x) { x.date = LocalDate(2027, 5, 5); })},
        {"moved to today", changed(40, [](JournalEntry& x) { x.date = today; })},
        {"removed", [](auto& e) { e.erase(10); }},
        {"the latest removed", [](auto& e) { e.erase(e.size() - 1); }},
    };
    const auto plainWalk = [&](const RecordList<JournalEntry>& entries, const std::string& what) {
        // A copy of the books takes the entries it is given, so accounts and rates stay the same
        // from check to check and only the entries vary.
        Workspace books = w.b.books;
        books.entries = entries;
        const BankingBooks figures(books, today);
        std::vector<CurrencyPosition> positions;
        for (const Account& account : books.accounts)
            for (CurrencyPosition& position : figures.positions(account)) positions.push_back(std::move(position));
        // First the whole set of positions against the analytics engine; then, below, figures for
        // two accounts against sums made here from the entries.
        EXPECT_EQ(positions, currencyPositions(AnalyticsBooks(books), today)) << what;
        for (const Account* account : {&w.wallet, &w.sales}) {
            // A currency without postings is added by the lookup further down and reads as zero,
            // which is what nativeBalance has to return for it.
            std::map<CurrencyCode, Decimal> native;
            std::optional<LocalDate> latest;
            int live = 0;
            for (const JournalEntry& entry : entries) {
                // Set once however many lines of the entry touch the account, so an entry with two
                // such lines adds one to the count, while both lines add to the sum.
                bool on = false;
                for (const JournalLine& each : entry.lines) {
                    if (each.accountID != account->id) continue;
                    on = true;
                    if (entry.status == EntryStatus::posted && !(today < entry.date))
                        native[each.currency] += each.debit - each.credit;
                }
                // The three figures have different limits. The balance takes posted entries
                // through today, the live count takes drafts and later entries too and leaves out
                // void ones, and the latest date takes posted entries even after today.
                if (on && entry.status != EntryStatus::void_) ++live;
                if (on && entry.status == EntryStatus::posted && (!latest || *latest < entry.date)) latest = entry.date;
            }
            // The sums are debit less credit. naturalSign turns them to the side of the account's
            // type, so the wallet and the sales account can go through the same check.
            for (const CurrencyCode& currency : {CurrencyCode::eur(), CurrencyCode::usd(), CurrencyCode("GBP")})
                EXPECT_EQ(figures.nativeBalance(*account, currency), Ledger::naturalSign(account->type, native[currency]))
                    << what << " in " << currency.rawValue();
            EXPECT_EQ(figures.lastEntryDate(account->id), latest) << what;
            EXPECT_EQ(figures.liveEntryCount(account->id), live) << what;
        }
    };
    // The first argument gives the starting entries. The lambda before the last is the one more
    // edit, applied after the one under test, and plainWalk does the checking.
    checkAcrossEdits([&] { return w.b.books.entries; }, edits,
                     [&](auto& e) { e.append(entryOn("2026-12-31", "1", CurrencyCode::usd())); }, plainWalk);
}

TEST(BankHoldingsTest, NotConvertedMergesCurrenciesAcrossAccountsAndSortsByCode) {
    const std::vector<BankHolding> holdings = {
        {CurrencyCode::usd(), dec("100"), std::nullopt, std::nullopt},
        {CurrencyCode::usd(), dec("-100"), std::nullopt, std::nullopt},
        {CurrencyCode("JPY"), dec("5"), std::nullopt, std::nullopt},
        {CurrencyCode("CHF"), dec("2"), std::nullopt, std::nullopt},
        {CurrencyCode::eur(), dec("9"), dec("9"), std::nullopt},
    };
    // The two dollar rows add up to zero and are still listed, as the merge doesn't drop a sum of
    // zero. The euro row has a value and so is left out.
    EXPECT_EQ(notConverted(holdings), (std::vector<CurrencyAmount>{{CurrencyCode("CHF"), dec("2")},
                                                                    {CurrencyCode("JPY"), dec("5")},
                                                                    {CurrencyCode::usd(), dec("0")}}));
    EXPECT_TRUE(notConverted({}).empty());
}

TEST(BankHoldingsTest, ACurrencyKeepsItsColourByTheSumOfItsLetters) {
    // The reporting currency gets the chart's line colour whatever its letters are.
    EXPECT_EQ(holdingColor(CurrencyCode("JPY"), CurrencyCode("JPY")), ColorRole::chartLine);
    // USD is 85 + 83 + 68 = 236 and EUR is 69 + 85 + 82 = 236, so both get the same colour. GBP
    // adds up to 217 and JPY to 243, and they get others.
    EXPECT_EQ(holdingColor(CurrencyCode::usd(), CurrencyCode::eur()), ColorRole::positive);
    EXPECT_EQ(holdingColor(CurrencyCode::eur(), CurrencyCode::usd()), ColorRole::positive);
    EXPECT_EQ(holdingColor(CurrencyCode("GBP"), CurrencyCode::usd()), ColorRole::info);
    EXPECT_EQ(holdingColor(CurrencyCode("JPY"), CurrencyCode::usd()), ColorRole::warning);
}

TEST(BankHoldingsTest, AmountsTextWritesMagnitudesWithTheMinusBeforeTheDigits) {
    const std::vector<CurrencyAmount> amounts = {{CurrencyCode::usd(), dec("-12.5")}, {CurrencyCode("CHF"), dec("3")}};
    // The minus is the real minus sign, not a hyphen, and stands before the currency symbol. The
    // franc has no symbol here, so its code is used with a no-break space, which keeps it on one
    // line with its number.
    EXPECT_EQ(amountsText(amounts), QString::fromUtf8("−$12.50 + CHF\u00A03.00"));
    EXPECT_EQ(amountsText({}), QString());
    // Right to left the sign and the amount stay together, the sign in front.
    const QString arabic = [&] {
        // The language holds just inside the lambda, so the text is made in Arabic and the format
        // language is back to what it was before the check runs.
        const test::ScopedFormatLanguage formatsInArabic("ar");
        return amountsText(amounts);
    }();
    // U+2068 opens an isolate, which keeps the sign and digits together as one run inside
    // right-to-left text. The minus has to come right after it.
    EXPECT_TRUE(arabic.startsWith(QString::fromUtf8("\u2068−"))) << arabic.toStdString();
}

} // namespace
} // namespace kelvo::bank_holdings_test

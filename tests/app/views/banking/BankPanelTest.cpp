/*
 * Checks that the books of a money account turn into the right panel texts, colours and offered
 * actions. A test starts from its own PanelBooks, posts entries or sets rates through p.b, then
 * hands an account, usually with a new p.figures(), to the model functions and compares what they
 * return. The books are the state shared by the steps of one test: an entry or rate added early
 * still counts in the later checks, so expected amounts build on each other and the order of steps
 * matters.
 */
#include <gtest/gtest.h>

#include <utility>

#include "app/views/banking/model/AccountRows.h"
#include "app/views/banking/model/BankPanelModel.h"
#include "app/views/banking/model/BankingText.h"
#include "app/views/kit/model/BidiText.h"
#include "core/analytics/CurrencyPositions.h"
#include "core/money/Format.h"
#include "core/records/Reconciliation.h"
#include "support/ScopedFormatLanguage.h"
#include "support/WorkspaceBooks.h"

namespace kelvo::bank_panel_test {
namespace {

using namespace test;
using namespace BankPanelModel;

// The last day of a month and a year. The expected texts rest on it: "Dec 31" in the rate
// messages, "December" in the revaluation, and dates without a year when they fall in 2026.
const LocalDate today(2026, 12, 31);

// The order in which the constructor makes the accounts is part of the fixture: the exchange
// account comes sixth and has no member, so a test reaches it as accounts[5]. The single opening
// entry leaves Checking at $100.00 and the wallet and card without entries.
struct PanelBooks {
    WorkspaceBooks b;
    Account bank;
    Account wise;
    Account card;
    Account equity;
    Account costs;
    PanelBooks() {
        bank = money("1010", "Checking", AccountType::asset, {CurrencyCode::usd()});
        wise = money("1020", "Wise", AccountType::asset, {CurrencyCode::usd(), CurrencyCode::sgd(), CurrencyCode::idr()});
        card = money("2200", "Amex", AccountType::liability, {CurrencyCode::usd()});
        equity = b.account("3000", "Capital", AccountType::equity);
        costs = b.account("6000", "Costs", AccountType::expense);
        // Revaluation texts name this account as the place where the gain goes, so its code and
        // name appear word for word in the expected strings.
        b.account("7900", "Exchange gain/loss", AccountType::expense);
        b.post("2026-01-01", {{bank, "100", "0"}, {equity, "0", "100"}});
    }
    // Changes a local copy of the new account and then writes it back, since the books would
    // otherwise keep the account without these currencies. The index size() - 1 relies on the
    // account just made being the last in the list, so nothing may be added between the two steps.
    Account money(const char* code, const char* name, AccountType type, std::vector<CurrencyCode> currencies) {
        Account account = b.account(code, name, type, true);
        account.currencies = std::move(currencies);
        b.books.accounts.replace(b.books.accounts.size() - 1, account);
        return account;
    }
    // Builds a new view at each call. Call it again after changing the books instead of holding on
    // to an earlier result.
    BankingBooks figures() const { return BankingBooks(b.books, today); }
};

TEST(BankPanelTest, HeaderStepsThroughTheListOrder) {
    PanelBooks p;
    const std::vector<Uuid> order = {p.bank.id, p.wise.id, p.card.id};
    EXPECT_EQ(header(p.bank, order).previous, std::nullopt);
    EXPECT_EQ(header(p.bank, order).next, p.wise.id);
    EXPECT_EQ(header(p.card, order).next, std::nullopt);
    // With an empty order the account has no place in the list, so it has no neighbour on either
    // side, though it exists in the books.
    EXPECT_EQ(header(p.wise, {}).previous, std::nullopt);
    EXPECT_EQ(header(p.wise, {}).next, std::nullopt);
    EXPECT_EQ(header(p.card, order).codeAndKind, QString::fromUtf8("2200 · Card"));
}

TEST(BankPanelTest, OneCurrencyAccountShowsItsKindAndNoBalances) {
    PanelBooks p;
    const TitleBlock block = titleBlock(p.figures(), p.bank);
    EXPECT_EQ(block.total, QStringLiteral("$100.00"));
    EXPECT_EQ(block.status.symbol, QStringLiteral("building.columns"));
    EXPECT_EQ(block.status.text, QString::fromUtf8("Bank · USD · last entry Jan 1"));
    // An account in one currency gets no balances section at all, and with nothing left
    // unconverted there is no notice either.
    EXPECT_FALSE(balances(p.figures(), p.bank));
    EXPECT_FALSE(missingNotice(p.figures(), p.bank));
}

TEST(BankPanelTest, MissingRatesShowInTheTotalStatusRowsAndNotice) {
    PanelBooks p;
    // Rates count foreign units for one dollar: S$500 at 1.25 is $400, which matches the equity
    // line. This rate belongs to the entry alone. It doesn't serve to value the balance on Dec 31,
    // so the S$500.00 stays unconverted below.
    p.b.post("2026-02-01", {{p.wise, "500", "0", CurrencyCode::sgd(), "1.25"}, {p.equity, "0", "400"}});
    TitleBlock block = titleBlock(p.figures(), p.wise);
    EXPECT_EQ(block.total, QString::fromUtf8("$0.00 + S$500.00"));
    EXPECT_EQ(block.status.text, QString::fromUtf8("SGD has no rate for Dec 31, so it isn’t converted"));
    const std::optional<Balances> rows = balances(p.figures(), p.wise);
    ASSERT_TRUE(rows);
    // One row for each currency of the account, also for IDR, which has no entry yet. Index 1 is
    // SGD because the fixture lists it second.
    ASSERT_EQ(rows->rows.size(), 3u);
    EXPECT_EQ(rows->rows[1].trailing, QStringLiteral("not counted"));
    EXPECT_EQ(rows->rows[1].second, BalanceRow::Second::noRate);
    EXPECT_EQ(rows->rows[1].secondText, QStringLiteral("No rate for Dec 31"));
    std::optional<MissingNotice> notice = missingNotice(p.figures(), p.wise);
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->link, QString::fromUtf8("Set SGD rate…"));

    // 1000 rupiah at 10 is $100. A second currency without a rate turns the status into the
    // plural, names the codes as "IDR, SGD" although the account lists SGD first, and makes the
    // link speak of rates in general.
    p.b.post("2026-02-02", {{p.wise, "1000", "0", CurrencyCode::idr(), "10"}, {p.equity, "0", "100"}});
    block = titleBlock(p.figures(), p.wise);
    EXPECT_EQ(block.status.text, QString::fromUtf8("IDR, SGD have no rate for Dec 31, so they aren’t converted"));
    EXPECT_EQ(missingNotice(p.figures(), p.wise)->link, QString::fromUtf8("Set rates…"));

    // A rate dated Jan 1 still applies on Dec 31, as nothing newer replaces it. IDR is now rated
    // and only SGD is missing, so the notice says that IDR can be booked without waiting.
    p.b.books.rates.set(ExchangeRate{CurrencyCode::idr(), day("2026-01-01"), dec("10")});
    notice = missingNotice(p.figures(), p.wise);
    EXPECT_TRUE(notice->text.endsWith(QStringLiteral("IDR can still be booked on its own."))) << notice->text.toStdString();
}

TEST(BankPanelTest, ARateLineDatesTheRateInUseAndIgnoresRatesOfZeroOrLess) {
    PanelBooks p;
    p.b.post("2026-02-01", {{p.wise, "500", "0", CurrencyCode::sgd(), "1.25"}, {p.equity, "0", "400"}});
    p.b.books.rates.set(ExchangeRate{CurrencyCode::sgd(), day("2026-11-03"), dec("1.25")});
    p.b.books.rates.set(ExchangeRate{CurrencyCode::sgd(), day("2026-12-05"), dec("0")});
    // The date lookup passes over the zero rate and goes back to Nov 3. The balance row below
    // doesn't go back: for it, the zero ends the use of the November rate.
    EXPECT_EQ(rateDate(p.b.books, CurrencyCode::sgd(), today), day("2026-11-03"));
    const std::optional<Balances> rows = balances(p.figures(), p.wise);
    ASSERT_TRUE(rows);
    // The zero rate of Dec 5 is never used: no rate applies from then on.
    EXPECT_EQ(rows->rows[1].second, BalanceRow::Second::noRate);
    // A positive rate dated after the zero one makes the currency convertible again, and the row
    // shows the date of this rate.
    p.b.books.rates.set(ExchangeRate{CurrencyCode::sgd(), day("2026-12-06"), dec("1.25")});
    EXPECT_EQ(balances(p.figures(), p.wise)->rows[1].secondText, QString::fromUtf8("S$1.2500 = $1 · Dec 6"));
    // A currency for which no rate was set has no date.
    EXPECT_EQ(rateDate(p.b.books, CurrencyCode::idr(), today), std::nullopt);
}

TEST(BankPanelTest, ACardShowsWhatIsOwedAndSpentSinceItsLastPayment) {
    PanelBooks p;
    // A debit on the card is a payment. It falls in the year before today, which is why the
    // subtitle below spells out 2025. The $10 paid here and the $40 charged in March leave 40 - 10
    // = $30 owed, and that charge is the "1 entry" since the payment.
    p.b.post("2025-11-01", {{p.card, "10", "0"}, {p.bank, "0", "10"}});
    p.b.post("2026-03-01", {{p.costs, "40", "0"}, {p.card, "0", "40"}});
    CardBalance balance = cardBalance(p.figures(), p.card);
    ASSERT_EQ(balance.rows.size(), 2u);
    EXPECT_EQ(balance.rows[0].label, QStringLiteral("Owed on the card"));
    EXPECT_EQ(balance.rows[0].amount, QStringLiteral("$30.00"));
    EXPECT_EQ(balance.rows[1].subtitle, QString::fromUtf8("since Nov 1, 2025 · 1 entry"));
    EXPECT_EQ(titleBlock(p.figures(), p.card).total, QStringLiteral("$30.00"));
    EXPECT_EQ(titleBlock(p.figures(), p.card).totalWord, QStringLiteral("owed"));

    // Payments now come to 10 + 50 = $60 against $40 of charges, so the card is $20 in credit. The
    // amount stays without a sign; the label, the word beside the total and the colour tell which
    // way it goes.
    p.b.post("2026-04-01", {{p.card, "50", "0"}, {p.bank, "0", "50"}});
    balance = cardBalance(p.figures(), p.card);
    ASSERT_EQ(balance.rows.size(), 2u);
    EXPECT_EQ(balance.rows[0].label, QStringLiteral("In credit on the card"));
    EXPECT_EQ(balance.rows[0].amount, QStringLiteral("$20.00"));
    EXPECT_EQ(balance.rows[1].subtitle, QStringLiteral("Nothing to pay"));
    const TitleBlock block = titleBlock(p.figures(), p.card);
    EXPECT_EQ(block.total, QStringLiteral("$20.00"));
    EXPECT_EQ(block.totalWord, QStringLiteral("in credit"));
    EXPECT_EQ(block.totalColor, ColorRole::positive);
    EXPECT_TRUE(block.status.text.startsWith(QStringLiteral("In credit: you paid more than you spent")));
}

TEST(BankPanelTest, RevaluationOffersTheMonthsChangeThenShowsTheBookedEntry) {
    PanelBooks p;
    // S$1,250 at 1.25 goes on the books at $1,000.00, the value that a revaluation compares with.
    // Until a rate is set there is nothing to compare, so the kind is none.
    p.b.post("2026-02-01", {{p.wise, "1250", "0", CurrencyCode::sgd(), "1.25"}, {p.equity, "0", "1000"}});
    EXPECT_EQ(revaluation(p.figures(), p.wise).kind, Revaluation::Kind::none);
    // At a rate of 1 the same S$1,250 is worth $1,250, which is $250 more than the books say. That
    // difference is the gain offered.
    p.b.books.rates.set(ExchangeRate{CurrencyCode::sgd(), day("2026-12-01"), dec("1")});
    Revaluation open = revaluation(p.figures(), p.wise);
    ASSERT_EQ(open.kind, Revaluation::Kind::open);
    EXPECT_EQ(open.heading, QStringLiteral("December revaluation"));
    EXPECT_EQ(open.note, QStringLiteral("at Dec 31 rates"));
    ASSERT_EQ(open.rows.size(), 1u);
    EXPECT_EQ(open.rows[0].title, QString::fromUtf8("SGD · on the books at $1,000.00"));
    EXPECT_EQ(open.rows[0].amount, QStringLiteral("+$250.00"));
    EXPECT_EQ(open.button, QStringLiteral("Book revaluation"));
    EXPECT_EQ(open.summary, QString::fromUtf8("Net gain +$250.00 → 7900 · Exchange gain/loss"));
    EXPECT_FALSE(open.stacks);

    // Booking adds the entry to the books passed in, so the same question asked afterwards gets
    // the booked state in place of the offer.
    const std::optional<JournalEntry> entry = bookRevaluation(p.b.books, today, p.wise.id);
    ASSERT_TRUE(entry);
    const Revaluation booked = revaluation(p.figures(), p.wise);
    ASSERT_EQ(booked.kind, Revaluation::Kind::booked);
    // The number is read from the returned entry, so the test doesn't depend on how entries are
    // numbered.
    EXPECT_EQ(booked.badge, QString::fromUtf8("Booked · ") + QString::fromStdString(entry->number));
    EXPECT_EQ(booked.rows[0].title, QString::fromUtf8("SGD · revalued"));
    EXPECT_EQ(booked.footer, QString::fromUtf8("Booked +$250.00 to 7900 · Exchange gain/loss on Dec 31."));
    EXPECT_EQ(bookedToast(p.figures(), p.wise, *entry),
              QString::fromUtf8("Booked the December revaluation · ") + QString::fromStdString(entry->number) +
                  QString::fromUtf8(" · +$250.00"));
}

// One missing rate doesn't block the others. SGD has a rate and can be booked, while IDR is left
// out of the offer and named in the summary. Note and button then name SGD, where a complete set
// of rates gives the general wording.
TEST(BankPanelTest, WithARateMissingOnlyTheRatedCurrenciesAreOffered) {
    PanelBooks p;
    p.b.post("2026-02-01", {{p.wise, "1250", "0", CurrencyCode::sgd(), "1.25"}, {p.equity, "0", "1000"}});
    p.b.post("2026-02-02", {{p.wise, "1000", "0", CurrencyCode::idr(), "10"}, {p.equity, "0", "100"}});
    p.b.books.rates.set(ExchangeRate{CurrencyCode::sgd(), day("2026-12-01"), dec("1")});
    const Revaluation open = revaluation(p.figures(), p.wise);
    EXPECT_EQ(open.note, QStringLiteral("SGD only"));
    EXPECT_EQ(open.summary, QStringLiteral("IDR waits for a rate."));
    EXPECT_EQ(open.button, QStringLiteral("Book SGD revaluation"));
}

TEST(BankPanelTest, StatementsNameTheFinishedReconciliationAndTheLastImport) {
    PanelBooks p;
    EXPECT_EQ(statements(p.figures(), p.bank), (Statements{QStringLiteral("Never reconciled"),
                                                          QStringLiteral("No statement imported yet")}));
    p.b.post("2026-03-05", {{p.bank, "1", "0"}, {p.equity, "0", "1"}}, EntryStatus::posted, std::nullopt,
             EntrySource::imported("march.csv"));
    // A reconciliation without completedOn is still in progress. It must not count, even though
    // its statement date of Apr 30 is later than that of the finished one added below.
    Reconciliation open;
    open.id = Uuid::random();
    open.accountID = p.bank.id;
    open.currency = CurrencyCode::usd();
    open.statementDate = day("2026-04-30");
    p.b.books.reconciliations.append(open);
    EXPECT_EQ(statements(p.figures(), p.bank).reconciled, QStringLiteral("Never reconciled"));
    // The copy needs its own id to be a separate record. The text takes the statement date, Mar
    // 31, and not Apr 2, the day the work was completed.
    Reconciliation done = open;
    done.id = Uuid::random();
    done.statementDate = day("2026-03-31");
    done.completedOn = day("2026-04-02");
    p.b.books.reconciliations.append(done);
    EXPECT_EQ(statements(p.figures(), p.bank), (Statements{QStringLiteral("Reconciled through Mar 31"),
                                                          QString::fromUtf8("Last import Mar 5 · march.csv · 1 row")}));
}

// In MoreItems the first flag stands for archiving and the second for deleting. Checking may be
// archived but not deleted, because the opening entry uses it.
TEST(BankPanelTest, TheMoreMenuOffersArchiveAndDeleteOnlyToAFreeAccount) {
    PanelBooks p;
    // With two asset bank accounts neither is the only one; the exchange account holds its role.
    EXPECT_EQ(moreItems(p.figures(), p.bank), (MoreItems{true, false}));
    EXPECT_EQ(moreItems(p.figures(), p.wise), (MoreItems{true, true}));
    // Even a void entry refers to the account, so it rules out deleting. Archiving stays possible.
    p.b.post("2026-03-01", {{p.wise, "1", "0"}, {p.equity, "0", "1"}}, EntryStatus::void_);
    EXPECT_EQ(moreItems(p.figures(), p.wise), (MoreItems{true, false}));
    // The sixth account made by PanelBooks, the exchange account. Adding an account ahead of it in
    // that constructor would make this index pick another one.
    const Account fx = p.b.books.accounts[5];
    EXPECT_EQ(moreItems(p.figures(), fx), (MoreItems{false, false}));
}

TEST(BankPanelTest, RightToLeftLinesKeepEachPartInItsOwnIsolateBetweenWideDots) {
    PanelBooks p;
    p.b.post("2026-03-05", {{p.bank, "1", "0"}, {p.equity, "0", "1"}}, EntryStatus::posted, std::nullopt,
             EntrySource::imported("march.csv"));
    // Each line as the panel builds it, and the parts it is made of (a date in the interface's
    // own digits and month names).
    const auto lines = [&p] {
        const QString march5 = BankingText::date(day("2026-03-05"), "MMMd");
        return std::vector<std::pair<QString, QStringList>>{
            {header(p.card, {}).codeAndKind, {QStringLiteral("2200"), QStringLiteral("Card")}},
            {titleBlock(p.figures(), p.bank).status.text,
             {QStringLiteral("Bank"), QStringLiteral("USD"), AccountRows::lastEntryText(day("2026-03-05"))}},
            {statements(p.figures(), p.bank).lastImport,
             {QStringLiteral("Last import ") + march5, QStringLiteral("march.csv"), QStringLiteral("1 row")}},
        };
    };
    for (const auto& [line, parts] : lines()) EXPECT_EQ(line, parts.join(QString::fromUtf8(" · ")));
    // The guard keeps Arabic in force only inside this inner function. The lines and the separator
    // are both built before it ends, so they belong to the same language, and the rest of the test
    // runs in the former one.
    const auto [arabic, separator] = [&] {
        const test::ScopedFormatLanguage formatsInArabic("ar");
        return std::pair{lines(), BidiText::separator()};
    }();
    for (const auto& [line, parts] : arabic) {
        QStringList isolated;
        // Isolating part by part is the point: wrapping the joined line once would give another
        // string and fail the comparison.
        for (const QString& part : parts) isolated << BidiText::isolated(part);
        EXPECT_EQ(line, isolated.join(separator)) << line.toStdString();
    }
}

} // namespace
} // namespace kelvo::bank_panel_test

/*
 * Checks the logic behind the reconciliation page without drawing it: which account, currency and
 * date it opens with, what the header shows at a width, which statement lines pass a tab and a
 * search, and how an account's state is put into words. Most tests fill a small set of books,
 * derive a status or text from them and compare it with exact strings. Dates such as today are
 * passed in, so results do not depend on the clock. A status is a snapshot: after a change to the
 * books or the statement it has to be computed again.
 */
#include <gtest/gtest.h>

#include "ReconciliationTestSupport.h"
#include "app/l10n/L10n.h"
#include "app/views/reconciliation/model/AccountState.h"
#include "app/views/reconciliation/model/ReconciliationPage.h"
#include "app/views/reconciliation/model/ReconciliationText.h"
#include "app/views/reconciliation/model/StatementFilter.h"
#include "core/banking/ReconciliationStatement.h"
#include "core/money/Format.h"
#include "support/ScopedLanguage.h"

namespace kelvo::reconciliation_page_model_test {
namespace {

using namespace test;
using namespace ReconciliationPage;

TEST(ReconciliationPageModelTest, BanksBeforeCardsByCodeAsText) {
    WorkspaceBooks b;
    const Account bank1200 = b.account("1200", "B", AccountType::asset, true);
    const Account bank1010 = b.account("1010", "A", AccountType::asset, true);
    // The card has the lowest code of the accounts offered and still comes last, so the account
    // type must be compared before the code.
    const Account card = b.account("1000", "Card", AccountType::liability, true);
    const Account twin = b.account("1010", "A twin", AccountType::asset, true);
    // Archived accounts and those not marked for reconciling are left out, which leaves four of
    // the six.
    b.account("1005", "Archived", AccountType::asset, true, std::nullopt, true);
    b.account("1001", "Not marked", AccountType::asset);
    const std::vector<const Account*> offered = banks(b.books);
    ASSERT_EQ(offered.size(), 4u);
    // Two accounts share code 1010. They come out in the order they were added, which is also the
    // order of their names.
    EXPECT_EQ(offered[0]->id, bank1010.id);
    EXPECT_EQ(offered[1]->id, twin.id);
    EXPECT_EQ(offered[2]->id, bank1200.id);
    EXPECT_EQ(offered[3]->id, card.id);
    WorkspaceBooks codes;
    codes.account("1200", "x", AccountType::asset, true);
    codes.account("120", "y", AccountType::asset, true);
    codes.account("1010", "z", AccountType::asset, true);
    const std::vector<const Account*> text = banks(codes.books);
    // Read as numbers, 120 would come first. As text, "1010" does, since its second character 0 is
    // below 2, and "120" stands before "1200" because it is its beginning.
    EXPECT_EQ(text[0]->code, "1010");
    EXPECT_EQ(text[1]->code, "120");
    EXPECT_EQ(text[2]->code, "1200");
}

TEST(ReconciliationPageModelTest, TheChosenAccountFollowsThePickThenTheLedger) {
    ReconciliationBooks r;
    const std::vector<const Account*> offered = banks(r.books());
    // The second argument is the user's pick and the third is the ledger's account. Rent cannot be
    // reconciled, so asking for it falls back to the first account offered.
    EXPECT_EQ(chosen(offered, std::nullopt, std::nullopt)->id, r.bank.id);
    EXPECT_EQ(chosen(offered, std::nullopt, r.savings.id)->id, r.savings.id);
    EXPECT_EQ(chosen(offered, std::nullopt, r.rent.id)->id, r.bank.id);
    EXPECT_EQ(chosen(offered, r.card.id, r.savings.id)->id, r.card.id);
    // A pick no longer offered falls back to the first, not to the ledger's account.
    EXPECT_EQ(chosen(offered, Uuid::random(), r.savings.id)->id, r.bank.id);
    // With nothing offered the result is null, so a caller has to test it before using the
    // account.
    EXPECT_EQ(chosen({}, std::nullopt, std::nullopt), nullptr);
}

TEST(ReconciliationPageModelTest, CurrencyWhenThePageIsShown) {
    Account account;
    account.currencies = {CurrencyCode::eur(), CurrencyCode::usd()};
    // The current currency is kept whenever the account holds it, even though the euro is listed
    // first. Otherwise the account's first currency is taken, and an account that lists none gets
    // the third argument.
    EXPECT_EQ(syncedCurrency(account, CurrencyCode::usd(), CurrencyCode::sgd()), CurrencyCode::usd());
    account.currencies = {CurrencyCode::eur()};
    EXPECT_EQ(syncedCurrency(account, CurrencyCode::usd(), CurrencyCode::sgd()), CurrencyCode::eur());
    account.currencies = {};
    EXPECT_EQ(syncedCurrency(account, CurrencyCode::usd(), CurrencyCode::sgd()), CurrencyCode::sgd());
}

TEST(ReconciliationPageModelTest, TheProposedStatementDate) {
    const LocalDate today(2025, 3, 10);
    WorkspaceBooks b;
    // The proposal is the end of the month before today: Mar 10 gives Feb 28.
    EXPECT_EQ(proposedStatementDate(b.books, today), LocalDate(2025, 2, 28));
    b.books.profile.openingDate = LocalDate(2025, 2, 28);
    // Books opened on Feb 28 or later have nothing to reconcile up to that day, so the proposal
    // becomes today. The same day already counts as too late, which the Mar 1 case alone would not
    // show.
    EXPECT_EQ(proposedStatementDate(b.books, today), today);
    b.books.profile.openingDate = LocalDate(2025, 3, 1);
    EXPECT_EQ(proposedStatementDate(b.books, today), today);
    // The opening date is cleared first so that the closing date is tested by itself. Books closed
    // through Jan 31 leave February open, and the month end stands.
    b.books.profile.openingDate.reset();
    b.books.closedThrough = LocalDate(2025, 1, 31);
    EXPECT_EQ(proposedStatementDate(b.books, today), LocalDate(2025, 2, 28));
}

TEST(ReconciliationPageModelTest, TheStatementDateMovesPastTheLastStatement) {
    Reconciliation last;
    last.statementDate = LocalDate(2025, 2, 28);
    // A proposed date that is not after the last statement moves to the first month end that is.
    // The last statement's own day is already covered, so an equal date moves too, from Feb 28 to
    // Mar 31.
    EXPECT_EQ(movedStatementDate(LocalDate(2025, 2, 28), last), LocalDate(2025, 3, 31));
    last.statementDate = LocalDate(2025, 1, 31);
    EXPECT_EQ(movedStatementDate(LocalDate(2025, 2, 28), last), LocalDate(2025, 2, 28));
    last.statementDate = LocalDate(2025, 3, 31);
    EXPECT_EQ(movedStatementDate(LocalDate(2025, 2, 28), last), LocalDate(2025, 4, 30));
    last.statementDate = LocalDate(2025, 3, 15);
    // A last statement in mid-month moves the date to the end of that same month, Mar 31, not a
    // month further.
    EXPECT_EQ(movedStatementDate(LocalDate(2025, 2, 28), last), LocalDate(2025, 3, 31));
    last.statementDate = LocalDate(2025, 12, 31);
    // The step past December has to carry into the next year.
    EXPECT_EQ(movedStatementDate(LocalDate(2025, 11, 30), last), LocalDate(2026, 1, 31));
    EXPECT_EQ(movedStatementDate(LocalDate(2025, 2, 28), std::nullopt), LocalDate(2025, 2, 28));
}

TEST(ReconciliationPageModelTest, TheHeaderByWidth) {
    // Each limit is tried half a unit below and exactly on it, which shows that the limit itself
    // belongs to the wider layout.
    EXPECT_FALSE(header(699.5).showsTitle);
    EXPECT_TRUE(header(700).showsTitle);
    EXPECT_FALSE(header(759.5).saveButton);
    EXPECT_TRUE(header(760).saveButton);
    EXPECT_EQ(header(819.5).finishTitle, QStringLiteral("Finish"));
    EXPECT_EQ(header(820).finishTitle, QStringLiteral("Finish reconciliation"));
    EXPECT_TRUE(header(959.5).finishTitle);
    // From 960 on the header has no Finish title, and at the same width the page stops being
    // compact. The two limits have to move together.
    EXPECT_FALSE(header(960).finishTitle);
    EXPECT_TRUE(isCompact(959.5));
    EXPECT_FALSE(isCompact(960));
    // The extra parentheses keep the macro from reading the comma inside the braces as one between
    // its own arguments.
    EXPECT_EQ(room(true), (PageRoom{560, 960}));
    EXPECT_EQ(room(false), (PageRoom{560, 560}));
}

TEST(ReconciliationPageModelTest, ToggleFlipsSetsOrClears) {
    const Uuid a = Uuid::random();
    const Uuid b = Uuid::random();
    // Without a given state each line flips by itself: a was ticked and goes, b was not and comes.
    // With true or false the lines are set alike, whatever they were before, and clearing one that
    // is not ticked does nothing.
    EXPECT_EQ(toggled({a}, {a, b}, std::nullopt), (std::set<Uuid>{b}));
    EXPECT_EQ(toggled({a}, {a, b}, true), (std::set<Uuid>{a, b}));
    EXPECT_EQ(toggled({a}, {a, b}, false), (std::set<Uuid>{}));
    EXPECT_EQ(toggled({}, {b}, false), (std::set<Uuid>{}));
}

TEST(ReconciliationPageModelTest, FinishedStatementsLatestFirstEqualDatesInBooksOrder) {
    ReconciliationBooks r;
    Reconciliation a = r.open(r.bank, "2026-06-30", "1");
    Reconciliation b = r.open(r.bank, "2026-10-31", "2");
    // Two statements end on the same day, so a sort that does not keep equal items in place could
    // swap them. The fourth one stays unfinished and must not be listed.
    Reconciliation c = r.open(r.bank, "2026-10-31", "3");
    r.open(r.bank, "2026-11-30", "4");
    for (std::size_t i = 0; i < 3; ++i) {
        Reconciliation done = r.books().reconciliations[i];
        // The three get the same finishing day, so that day cannot decide the order; the statement
        // dates must.
        done.completedOn = LocalDate(2026, 11, 4);
        r.books().reconciliations.replace(i, done);
    }
    const std::vector<Reconciliation> list = finished(r.books(), r.bank.id, CurrencyCode::usd());
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].id, b.id);
    EXPECT_EQ(list[1].id, c.id);
    EXPECT_EQ(list[2].id, a.id);
}

// Books for the filter tests: six lines on one bank account, three in, two out and one of zero.
// One dates from October, before the statement's month, and 12.5 occurs with both signs. The lines
// are unticked.
struct Filtered {
    ReconciliationBooks r;
    Reconciliation rec;
    Filtered() {
        r.move("2026-10-20", r.bank, r.sales, "100", "Carried sale");
        r.move("2026-11-01", r.bank, r.rent, "-1234.5", "Rent for March");
        r.move("2026-11-05", r.bank, r.sales, "12.5", "Small sale");
        r.move("2026-11-06", r.bank, r.rent, "-12.5", "Small cost");
        r.move("2026-11-07", r.bank, r.sales, "0", "Nothing");
        JournalEntry numbered = r.move("2026-11-08", r.bank, r.sales, "40", "Numbered");
        numbered.number = "inv-12";
        // Replaces the last entry in the books, so this must directly follow the move that added
        // it. The number is set on a copy and would otherwise never reach the books.
        r.books().entries.replace(r.books().entries.size() - 1, numbered);
        rec = r.open(r.bank, "2026-11-30", "0");
    }
    ReconciliationStatus status() const { return reconciliationStatus(r.b.books, rec); }
};

TEST(ReconciliationPageModelTest, TabsKeepTheirLinesAndZeroOnlyUnderAll) {
    Filtered f;
    const ReconciliationStatus status = f.status();
    ASSERT_EQ(status.items.size(), 6u);
    const CurrencyCode usd = CurrencyCode::usd();
    EXPECT_EQ(StatementFilter::rows(status, "All", "", usd, std::nullopt).shown.size(), 6u);
    // In has 100, 12.5 and 40; Out has −1234.5 and −12.5. The zero line is in neither, so the two
    // add up to five while All shows six.
    EXPECT_EQ(StatementFilter::rows(status, "In", "", usd, std::nullopt).shown.size(), 3u);
    EXPECT_EQ(StatementFilter::rows(status, "Out", "", usd, std::nullopt).shown.size(), 2u);
    EXPECT_EQ(StatementFilter::rows(status, "Not ticked", "", usd, std::nullopt).shown.size(), 6u);
    // An unknown tab name filters nothing, rather than leaving the list empty.
    EXPECT_EQ(StatementFilter::rows(status, "Other", "", usd, std::nullopt).shown.size(), 6u);
    const std::map<QString, int> counts = StatementFilter::counts(status);
    // The counts are worked out apart from the rows and have to agree with them for every tab.
    EXPECT_EQ(counts.at("All"), 6);
    EXPECT_EQ(counts.at("In"), 3);
    EXPECT_EQ(counts.at("Out"), 2);
    EXPECT_EQ(counts.at("Not ticked"), 6);
}

TEST(ReconciliationPageModelTest, SearchLooksAtMemoNumberAndAmountWithoutSign) {
    Filtered f;
    const ReconciliationStatus status = f.status();
    const CurrencyCode usd = CurrencyCode::usd();
    // The query is trimmed before it goes in, as a search for bare blanks would otherwise be taken
    // literally.
    const auto found = [&](const char* query) {
        return StatementFilter::rows(status, "All", StatementFilter::trimmed(QString::fromUtf8(query)), usd, std::nullopt)
            .shown.size();
    };
    // The amount is found as it is shown, with grouping and two decimals, and also as a plain
    // number. "12.50" finds two lines because the sign is ignored.
    EXPECT_EQ(found("1,234.50"), 1u);
    EXPECT_EQ(found("1234.5"), 1u);
    EXPECT_EQ(found("RENT"), 1u);
    EXPECT_EQ(found("INV-12"), 1u);
    EXPECT_EQ(found("12.50"), 2u);
    EXPECT_EQ(found("   \t "), 6u);
    // The no-break space and the tab go, but a line feed stays. Qt's own QString::trimmed would
    // remove that as well, so it cannot simply take this function's place.
    EXPECT_EQ(StatementFilter::trimmed(QString::fromUtf8("\u00a0 rent\t")), QStringLiteral("rent"));
    EXPECT_EQ(StatementFilter::trimmed(QStringLiteral("rent\n")), QStringLiteral("rent\n"));
}

TEST(ReconciliationPageModelTest, CarriedLinesAreThoseBeforeTheStart) {
    Filtered f;
    const ReconciliationStatus status = f.status();
    const CurrencyCode usd = CurrencyCode::usd();
    // The entry dated on the start itself, Nov 1, belongs to the current lines; the one of Oct 20
    // is carried.
    const StatementFilter::Rows split = StatementFilter::rows(status, "All", "", usd, LocalDate(2026, 11, 1));
    ASSERT_EQ(split.carried.size(), 1u);
    // The rows hold positions in status.items, not lines, so they are good only for the status
    // they were made from.
    EXPECT_EQ(status.items[split.carried[0]].entry.memo, "Carried sale");
    EXPECT_EQ(split.current.size(), 5u);
    EXPECT_EQ(status.items[split.current[0]].entry.memo, "Rent for March");
    EXPECT_TRUE(StatementFilter::rows(status, "All", "", usd, std::nullopt).carried.empty());
}

TEST(ReconciliationPageModelTest, TabTitlesAndCompactBarByCardKind) {
    EXPECT_EQ(StatementFilter::title("In", false), QStringLiteral("Money in"));
    EXPECT_EQ(StatementFilter::title("Out", false), QStringLiteral("Money out"));
    // An amount above zero on a card adds to what is owed, so the tab called "In" shows charges
    // there.
    EXPECT_EQ(StatementFilter::title("In", true), QStringLiteral("Charges"));
    EXPECT_EQ(StatementFilter::title("Out", true), QStringLiteral("Payments"));
    EXPECT_EQ(StatementFilter::title("All", true), QStringLiteral("All"));
    ReconciliationStatus status;
    status.statementBalance = dec("10");
    std::vector<SummaryFigure> figures = StatementFilter::compactFigures(status, true);
    EXPECT_EQ(figures[1].label, "Owed on the statement");
    EXPECT_EQ(figures[2].label, "Ticked, owed");
    // The first figure is the difference, 10 − 0, and takes the warning colour until it is zero.
    // The zero balance below turns it positive even with nothing ticked.
    EXPECT_EQ(figures[0].amountColor, ColorRole::warning);
    status.statementBalance = Decimal();
    figures = StatementFilter::compactFigures(status, false);
    EXPECT_EQ(figures[1].label, "Statement balance");
    EXPECT_EQ(figures[2].label, "Ticked balance");
    EXPECT_EQ(figures[0].amountColor, ColorRole::positive);
    EXPECT_EQ(StatementFilter::tickedText(status), QStringLiteral("0 of 0 ticked"));
}

TEST(ReconciliationPageModelTest, AccountStatusInProgressDueOrReconciled) {
    ReconciliationBooks r;
    const LocalDate today(2025, 3, 10);
    const CurrencyCode usd = CurrencyCode::usd();
    // Four states are walked through on a fixed today of Mar 10, 2025, each step building on the
    // books left by the one before.
    EXPECT_EQ(AccountState::status(r.books(), r.bank, usd, today).text, QStringLiteral("Never reconciled"));
    Reconciliation january = r.open(r.bank, "2025-01-31", "0");
    january.completedOn = LocalDate(2025, 2, 2);
    r.books().reconciliations.replace(0, january);
    AccountState::Status due = AccountState::status(r.books(), r.bank, usd, today);
    // February has ended by Mar 10 and has no statement, so it is due. Once it is finished nothing
    // more is due, because March is still running.
    EXPECT_EQ(due.text, QStringLiteral("Reconciled to Jan 31, 2025 · February is due"));
    EXPECT_EQ(due.color, ColorRole::warning);
    Reconciliation february = r.open(r.bank, "2025-02-28", "0");
    february.completedOn = LocalDate(2025, 3, 2);
    r.books().reconciliations.replace(1, february);
    const AccountState::Status done = AccountState::status(r.books(), r.bank, usd, today);
    EXPECT_EQ(done.text, QStringLiteral("Reconciled to Feb 28, 2025"));
    EXPECT_EQ(done.color, ColorRole::positive);
    r.move("2025-03-05", r.bank, r.sales, "10");
    r.open(r.bank, "2025-03-31", "0");
    // An open statement takes the place of the line about the last finished one. Its single entry
    // is the one of Mar 5.
    EXPECT_EQ(AccountState::status(r.books(), r.bank, usd, today).text, QStringLiteral("In progress · 0 of 1 ticked"));
    Reconciliation november = r.open(r.savings, "2024-11-30", "0");
    november.completedOn = LocalDate(2024, 12, 2);
    // The statement just opened is the last in the list, whichever account it belongs to. It ends
    // in November, so the month due by Jan 5 is December of the year before.
    r.books().reconciliations.replace(r.books().reconciliations.size() - 1, november);
    EXPECT_EQ(AccountState::status(r.books(), r.savings, usd, LocalDate(2025, 1, 5)).text,
              QStringLiteral("Reconciled to Nov 30, 2024 · December is due"));
}

TEST(ReconciliationPageModelTest, CardLineSaysOwedOrInCredit) {
    ReconciliationBooks r;
    const LocalDate today(2026, 12, 31);
    const CurrencyCode usd = CurrencyCode::usd();
    EXPECT_EQ(AccountState::line(r.books(), r.card, usd, today),
              QString::fromUtf8("2200 · Card · $0.00 owed · Never reconciled"));
    r.move("2026-11-01", r.card, r.rent, "120");
    EXPECT_EQ(AccountState::line(r.books(), r.card, usd, today),
              QString::fromUtf8("2200 · Card · $120.00 owed · Never reconciled"));
    // 120 − 170 leaves −50. A card's balance below zero is said in words, "in credit", and the
    // figure itself carries no minus.
    r.move("2026-11-02", r.card, r.bank, "-170");
    EXPECT_EQ(AccountState::line(r.books(), r.card, usd, today),
              QString::fromUtf8("2200 · Card · $50.00 in credit · Never reconciled"));
    // A bank's line gives its currencies where the card's line gives the balance.
    EXPECT_EQ(AccountState::line(r.books(), r.bank, usd, today), QString::fromUtf8("1010 · USD · Never reconciled"));
}

// An account's currencies are a list: parted by the interface language's comma.
TEST(ReconciliationPageModelTest, AccountLineListsItsCurrenciesWithTheLanguagesComma) {
    ReconciliationBooks r;
    // Changes a copy of the account; the line takes the currencies from the account passed in, not
    // from the books.
    Account bank = r.bank;
    bank.currencies = {CurrencyCode::usd(), CurrencyCode("IDR"), CurrencyCode("SGD")};
    const LocalDate today(2026, 12, 31);
    struct Case {
        AppLanguage language;
        const char* format;
        const char* currencies;
    };
    for (const Case& c : {Case{AppLanguage::en, "en", "USD, IDR, SGD"}, Case{AppLanguage::ja, "ja", "USD、IDR、SGD"},
                          Case{AppLanguage::ar, "ar", "USD، IDR، SGD"}}) {
        // The language is set just for the length of this lambda. The text must be built inside
        // it, while the comparison and its message run after the scoped object is gone.
        const QString line = [&] {
            const test::ScopedLanguage inLanguage(c.language, c.format);
            return AccountState::line(r.books(), bank, CurrencyCode::usd(), today);
        }();
        // Looks for the list alone, since the rest of the line may be translated too.
        EXPECT_TRUE(line.contains(QString::fromUtf8(c.currencies))) << c.format << ": " << line.toStdString();
    }
}

TEST(ReconciliationPageModelTest, PeriodTextInOneYearAcrossYearsOrWithoutAStart) {
    ReconciliationBooks r;
    Reconciliation rec = r.open(r.bank, "2025-03-31", "0");
    // No earlier statement and no opening date leave the period without a start.
    EXPECT_EQ(ReconciliationText::periodText(r.books(), rec), QStringLiteral("ends Mar 31, 2025"));
    r.books().profile.openingDate = LocalDate(2025, 2, 28);
    // The period starts the day after the opening date. While both ends lie in one year it is
    // written once; an opening date of Nov 30, 2024 makes the start Dec 1, 2024, and then both
    // ends carry theirs.
    EXPECT_EQ(ReconciliationText::periodText(r.books(), rec), QString::fromUtf8("Mar 1 – Mar 31, 2025"));
    r.books().profile.openingDate = LocalDate(2024, 11, 30);
    EXPECT_EQ(ReconciliationText::periodText(r.books(), rec), QString::fromUtf8("Dec 1, 2024 – Mar 31, 2025"));
    EXPECT_EQ(ReconciliationText::monthWord(LocalDate(2025, 2, 3)), QStringLiteral("February"));
}

} // namespace
} // namespace kelvo::reconciliation_page_model_test

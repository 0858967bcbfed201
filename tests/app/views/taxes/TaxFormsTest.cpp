/*
 * Runs the models behind the income tax reserve, payment and filing panels on small in-memory
 * books and compares their texts, choices and saved results. The reserve tests pass text fields
 * through open, read and save. The payment and filing tests post entries, derive a return with
 * q1(), open a form on it and sometimes commit. Posting has to come before q1(), since a form
 * works on the return it is given. Where commit writes to a copy of the books, the originals stay
 * available for comparison.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "app/views/taxes/model/ReservePanelModel.h"
#include "app/views/taxes/model/TaxFilingForm.h"
#include "app/views/taxes/model/TaxPaymentForm.h"
#include "core/tax/TaxError.h"
#include "TaxesTestSupport.h"
#include "support/ScopedLanguage.h"

namespace kelvo::tax_forms_test {
namespace {

using namespace test;
namespace R = ReservePanelModel;

const Locale en("en_US");
// Ten days after the April 30 due date that q1() uses, so an unsettled first quarter is overdue
// and the subtitles say "was due" instead of "due".
const LocalDate kToday = day("2024-05-10");

// Tax books with a dollar bank, a euro bank listed first, a card and an owner's equity.
struct PayBooks {
    TaxBooks t;
    Account euros = makeAccount("1005", "Euro bank", AccountType::asset);
    Account card = makeAccount("2100", "Card", AccountType::liability);
    Account owner = makeAccount("3000", "Owner's Equity", AccountType::equity);
    Account retained = makeAccount("3900", "Retained Earnings", AccountType::equity);
    Account loan = makeAccount("2500", "Founder loan", AccountType::liability);
    // The closing date is the last day before the quarter under test, so entries dated in 2024 can
    // be posted while 2023-12-31 itself is refused. The order of the accounts list matters too:
    // the options and defaults checked below follow from it.
    PayBooks() {
        t.books.closedThrough = day("2023-12-31");
        t.bank.isBank = true;
        t.bank.currencies = {CurrencyCode::usd()};
        euros.isBank = true;
        euros.currencies = {CurrencyCode::eur()};
        card.isBank = true;
        t.books.accounts = {euros, t.bank, t.vat, card, loan, owner, retained, t.sales, t.expenses};
    }
    // Derives the return from the books as they stand at the call. A sale posted later shows up
    // only in a new call, which the correction test relies on when it calls this before and after
    // a sale.
    [[nodiscard]] TaxReturn q1() const { return t.taxReturnFor("2024-01-01", "2024-03-31", "2024-04-30"); }
};

// Joins the labels with a bar so that one comparison checks the wording, the number and the order
// of the options at once. An empty list gives an empty string.
QString labels(const std::vector<SelectOption<std::optional<Uuid>>>& options) {
    QStringList shown;
    for (const auto& option : options) shown << QString::fromStdString(option.label);
    return shown.join(QLatin1Char('|'));
}

TEST(ReservePanelModelTest, OnlyARateFrom0ToBelow100AndAPaidAmountCanBeSaved) {
    // The loop overwrites the rate and the paid amount, while the other two strings stay at 25 and
    // 0.00 as the values to compare with. A valid reading can be saved only if it differs from
    // them.
    R::Fields fields{"25", "0.00", "25", "0.00"};
    struct Case {
        const char* rate;
        const char* paid;
        bool valid;
        bool canSave;
    };
    // The comparison is by value, not by text: "25.0" and "0" are valid but count as unchanged
    // against "25" and "0.00". The upper limit is exclusive, so 99.99 passes and 100 does not, and
    // an empty rate or paid amount is invalid, not zero.
    const Case cases[] = {
        {"25", "0.00", true, false}, {"25.0", "0", true, false}, {"100", "0.00", false, false},
        {"99.99", "0.00", true, true}, {"-1", "0.00", false, false}, {"", "0.00", false, false},
        {"25", "", false, false},    {"25", "120.00", true, true},
        // A paid amount its field refuses: both marks the other way round, a fraction of a cent.
        {"25", "1.234,56", false, false}, {"25", "120.005", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rate) + " / " + c.paid);
        fields.rate = c.rate;
        fields.paid = c.paid;
        const R::Reading reading = R::read(fields, CurrencyCode::usd(), en);
        EXPECT_EQ(reading.valid, c.valid);
        EXPECT_EQ(reading.canSave(), c.canSave);
    }
}

TEST(ReservePanelModelTest, SavingWritesOnlyWhatChanged) {
    TaxBooks t;
    // Twelve decimals, far more than a typical rate, show that the field opens with all of them. A
    // rounded field would make an untouched rate look edited, or write the rounded rate back.
    t.books.tax.incomeTaxRate = dec("0.212345678901");
    t.books.tax.setPaid(dec("80"), day("2024-01-01"));
    R::Fields fields = R::open(t.books, day("2024-01-01"), en);
    EXPECT_EQ(fields.rate, "21.2345678901");
    EXPECT_EQ(fields.paid, "80.00");
    // Only the paid amount is edited, so the save must leave the long rate exactly as it was.
    fields.paid = "0";
    R::save(t.books, R::read(fields, CurrencyCode::usd(), en), day("2024-01-01"));
    EXPECT_EQ(t.books.tax.incomeTaxRate, dec("0.212345678901"));
    EXPECT_TRUE(t.books.tax.paidByYear.empty()) << "a paid amount of 0 removes the year";
    // Opened again so that the next edit is compared with the saved state and not with the 80.00
    // that has just been removed.
    fields = R::open(t.books, day("2024-01-01"), en);
    fields.rate = "12.5";
    R::save(t.books, R::read(fields, CurrencyCode::usd(), en), day("2024-01-01"));
    // The field holds a percentage and the books hold a fraction: 12.5 is stored as 0.125.
    EXPECT_EQ(t.books.tax.incomeTaxRate, dec("0.125"));
}

TEST(ReservePanelModelTest, TheViewOfALossACoveredReserveAndNoProfit) {
    const CurrencyCode usd = CurrencyCode::usd();
    // The three values are profit, rate and tax already paid. The fiscal year is named after the
    // calendar year it ends in, so one that starts on 2025-04-01 is FY 2026.
    R::View loss = R::view(IncomeTaxReserve{dec("-500"), dec("0.25"), dec("0")}, day("2025-04-01"), day("2025-09-30"), usd);
    EXPECT_EQ(loss.title, QStringLiteral("Income tax reserve · FY 2026"));
    EXPECT_EQ(loss.header, QStringLiteral("Estimate · 25% of profit · USD"));
    EXPECT_EQ(loss.status.text, QStringLiteral("Nothing to set aside · FY 2026 shows a loss of $500.00 so far"));
    EXPECT_EQ(loss.rows[1].label, QStringLiteral("Tax on a loss"));
    EXPECT_EQ(loss.rows[2].label, QStringLiteral("Paid in FY 2026"));
    // A quarter of −500 would be −125, but a loss asks for no reserve: the last row stops at zero
    // and carries no color.
    EXPECT_EQ(loss.rows[3].value, QStringLiteral("$0.00"));
    EXPECT_FALSE(loss.rows[3].valueColor);
    EXPECT_EQ(loss.paidLabel, QStringLiteral("Paid in FY 2026 (USD)"));
    EXPECT_EQ(loss.note, QStringLiteral("An estimate to plan cash, not tax advice. Paid in FY 2026 starts again at $0.00 "
                                        "when the next fiscal year begins."));
    // The estimate is 1000 × 0.25 = 250 and 300 is already paid. The surplus of 50 is reported as
    // covered, in the positive color, and not as a negative amount to set aside.
    const R::View covered =
        R::view(IncomeTaxReserve{dec("1000"), dec("0.25"), dec("300")}, day("2025-01-01"), day("2025-09-30"), usd);
    EXPECT_EQ(covered.status.text, QStringLiteral("Covered · $300.00 paid is more than the $250.00 estimate"));
    EXPECT_EQ(covered.status.color, ColorRole::positive);
    EXPECT_EQ(covered.rows[1].label, QStringLiteral("your rate · 25%"));
    EXPECT_EQ(covered.rows[1].sign, QStringLiteral("×"));
    EXPECT_EQ(covered.rows[3].valueColor, ColorRole::positive);
    // A profit of exactly zero has its own sentence, apart from the one for a loss.
    const R::View none =
        R::view(IncomeTaxReserve{dec("0"), dec("0.25"), dec("0")}, day("2025-01-01"), day("2025-09-30"), usd);
    EXPECT_EQ(none.status.text, QStringLiteral("Nothing to set aside · no profit yet this fiscal year"));
    // The ordinary case: 250 estimated minus 100 paid leaves 150 to set aside.
    const R::View open =
        R::view(IncomeTaxReserve{dec("1000"), dec("0.25"), dec("100")}, day("2025-01-01"), day("2025-09-30"), usd);
    EXPECT_EQ(open.status.text, QStringLiteral("25% of profit, minus $100.00 paid"));
    EXPECT_EQ(open.amount, QStringLiteral("$150.00"));
}

TEST(TaxPaymentFormTest, OpensOnWhatIsOwedAndTheFirstBankInTheBooksCurrency) {
    PayBooks p;
    p.t.sale("2024-02-01", "1000", "100");
    TaxPaymentForm form = TaxPaymentForm::open(p.q1(), p.t.books, kToday, false, std::nullopt, std::nullopt, en);
    EXPECT_EQ(form.bankID, p.t.bank.id) << "the euro bank does not hold dollars";
    EXPECT_EQ(form.amount, "100.00");
    EXPECT_EQ(form.date, kToday);
    EXPECT_EQ(form.subtitle(p.t.books, kToday), QStringLiteral("ST tax · Q1 2024 · $100.00 owed · was due Apr 30"));
    // The euro bank is missing from the choices, not just passed over as the default. The owner's
    // equity account appears under a sentence in place of its number and name.
    EXPECT_EQ(labels(form.accountOptions(p.t.books)),
              QStringLiteral("1000 · Bank|2100 · Card|Paid personally by an owner"));
    // A currency code stays in the trailing column; a sentence goes under the name.
    const auto options = form.accountOptions(p.t.books);
    EXPECT_EQ(options[0].detail, std::optional<std::string>("USD"));
    for (std::size_t i = 1; i < options.size(); ++i) {
        EXPECT_FALSE(options[i].detail) << options[i].label;
        EXPECT_TRUE(options[i].subtitle) << options[i].label;
    }
    // The sale brought 1,000 of revenue and 100 of tax into the bank, hence 1,100.
    EXPECT_EQ(*form.balance(p.t.books), QStringLiteral("Balance $1,100.00"));
    EXPECT_TRUE(form.canRecord(en));

    // Row 2 holds what is left after the payment: 100 owed minus 120 typed is −20, which is
    // colored as a warning. The typed amount is what the rows, the warning and canRecord read, so
    // each change shows at once.
    form.amount = "120";
    EXPECT_EQ(form.rows(p.t.books, en)[2].value, QStringLiteral("−$20.00"));
    EXPECT_EQ(form.rows(p.t.books, en)[2].valueColor, ColorRole::warning);
    EXPECT_EQ(*form.warning(en), QStringLiteral("That’s more than this return owes. The rest stays as a credit on 2200 · Sales Tax."));
    form.amount = "100";
    EXPECT_EQ(form.rows(p.t.books, en)[2].value, QStringLiteral("$0.00 · paid in full"));
    EXPECT_EQ(form.rows(p.t.books, en)[2].valueColor, ColorRole::positive);
    EXPECT_FALSE(form.warning(en));
    // Text that is no number counts as zero in the rows but still blocks recording, so a
    // half-typed amount never stops the panel from showing its figures.
    form.amount = "abc";
    EXPECT_EQ(form.rows(p.t.books, en)[1].value, QStringLiteral("$0.00"));
    EXPECT_FALSE(form.canRecord(en));

    form.bankID = p.owner.id;
    EXPECT_FALSE(form.balance(p.t.books)) << "no balance for the owner's equity";
    // An expense account is not among the usual choices. Once it is the chosen one it is added at
    // the end, so the list can still show the current selection.
    form.bankID = p.t.expenses.id;
    EXPECT_EQ(labels(form.accountOptions(p.t.books)),
              QStringLiteral("1000 · Bank|2100 · Card|Paid personally by an owner|6000 · Expenses"));
}

TEST(TaxPaymentFormTest, ARefundOffersOnlyBankAndCash) {
    PayBooks p;
    // Input tax of 50 with no sales makes the return a reclaim. The form still opens with a
    // positive 50.00, and the refund flag passed to open carries the direction.
    p.t.purchase("2024-02-01", "500", "50");
    const TaxPaymentForm form = TaxPaymentForm::open(p.q1(), p.t.books, kToday, true, std::nullopt, std::nullopt, en);
    EXPECT_EQ(form.amount, "50.00");
    EXPECT_EQ(labels(form.accountOptions(p.t.books)), QStringLiteral("1000 · Bank"));
    EXPECT_EQ(form.title(), QStringLiteral("Record refund"));
    EXPECT_EQ(form.rows(p.t.books, en)[2].value, QStringLiteral("$0.00 · all back"));
    // Committing to a copy leaves the fixture's books alone, so the same quarter can be checked as
    // overdue there and as refunded in the copy.
    Workspace books = p.t.books;
    form.commit(books, kToday, en);
    EXPECT_EQ(p.q1().status(kToday), TaxReturn::Status::overdue);
    EXPECT_EQ(kelvo::taxReturn(books, p.t.vat, {p.t.salesTax, p.t.purchaseTax}, p.q1().period).status(kToday),
              TaxReturn::Status::refunded);
}

TEST(TaxPaymentFormTest, NothingLeftStartsAtZeroAndCannotRecord) {
    PayBooks p;
    // With only the euro bank and the tax account left, no account can take a dollar payment. The
    // form opens with no bank chosen instead of falling back to one in the wrong currency.
    p.t.books.accounts = {p.euros, p.t.vat};
    const TaxPaymentForm form = TaxPaymentForm::open(p.q1(), p.t.books, kToday, false, std::nullopt, std::nullopt, en);
    EXPECT_EQ(form.amount, "0.00");
    EXPECT_FALSE(form.bankID);
    EXPECT_FALSE(form.canRecord(en));
    EXPECT_EQ(form.rows(p.t.books, en)[2].value, QStringLiteral("$0.00 · paid in full"));
    TaxReturn undated = p.q1();
    undated.period.due.reset();
    // The amount text passed in does not change the subtitle, which states what the return owes,
    // here $0.00. Without a due date the due part is dropped altogether.
    EXPECT_EQ(TaxPaymentForm::open(undated, p.t.books, kToday, false, std::string("1,000.00"), std::nullopt, en)
                  .subtitle(p.t.books, kToday),
              QStringLiteral("ST tax · Q1 2024 · $0.00 owed"));
}

TEST(TaxPaymentFormTest, ADateInClosedBooksIsRefusedAndNothingPosts) {
    PayBooks p;
    p.t.sale("2024-02-01", "1000", "100");
    TaxPaymentForm form = TaxPaymentForm::open(p.q1(), p.t.books, kToday, false, std::nullopt, std::nullopt, en);
    // The closing day itself belongs to the closed period, so this tests the boundary and not
    // merely some earlier date.
    form.date = day("2023-12-31");
    Workspace books = p.t.books;
    EXPECT_ANY_THROW(form.commit(books, kToday, en));
    form.date = kToday;
    form.commit(books, kToday, en);
    // Both attempts wrote to the same copy. Exactly one added entry shows that the refused commit
    // left nothing behind.
    EXPECT_EQ(books.entries.size(), p.t.books.entries.size() + 1);
}

TEST(TaxFilingFormTest, OpensOnTheEntryOfTheSameAmountOrNotPaid) {
    PayBooks p;
    p.t.sale("2024-02-01", "1000", "100");
    // Without a preset the form picks the way itself: with no payment to the tax account it falls
    // to notPaid, and inBooks cannot be chosen because there is nothing to tick.
    TaxFilingForm form = TaxFilingForm::open(p.q1(), p.t.books, kToday, std::nullopt);
    EXPECT_EQ(form.how, TaxFilingForm::How::notPaid);
    EXPECT_FALSE(form.canChoose(TaxFilingForm::How::inBooks));
    EXPECT_EQ(form.noEntryText(p.t.books),
              QStringLiteral("No payment has gone to 2200 since Jan 1, 2024. Record it with Record payment, or pick "
                             "Paid outside these books."));
    {
        // German sets the date after "Seit" and the account after "auf", not the other way round.
        const ScopedLanguage german(AppLanguage::de);
        EXPECT_TRUE(form.noEntryText(p.t.books)
                        .startsWith(QStringLiteral("Seit 1. Jan. 2024 ist keine Zahlung auf 2200 eingegangen.")))
            << form.noEntryText(p.t.books).toStdString();
    }
    EXPECT_EQ(form.outsideID, p.owner.id);
    const std::vector<Uuid> outside = form.outsideAccounts(p.t.books);
    // The owner comes before the loan and is the default. Retained Earnings is left out although
    // it is equity, and so is the card although it is a liability.
    EXPECT_EQ(outside, (std::vector<Uuid>{p.owner.id, p.loan.id}));

    // The payment of 60 is posted before the one of 100, so picking the second shows that the
    // amount decides and not the position.
    const Uuid other = p.t.payment("2024-04-18", "60");
    const Uuid exact = p.t.payment("2024-04-20", "100");
    form = TaxFilingForm::open(p.q1(), p.t.books, kToday, std::nullopt);
    EXPECT_EQ(form.how, TaxFilingForm::How::inBooks);
    EXPECT_EQ(form.entryID, exact);
    // A preset wins even though a payment of the exact amount exists.
    form = TaxFilingForm::open(p.q1(), p.t.books, kToday, TaxFilingForm::How::outside);
    EXPECT_EQ(form.how, TaxFilingForm::How::outside);
    // Eight payments now exist: 60, 100 and six of 5. The list stops at six, so the sorting has to
    // keep the matching one among those shown.
    for (int i = 0; i < 6; ++i) p.t.payment("2024-04-21", "5");
    form = TaxFilingForm::open(p.q1(), p.t.books, kToday, std::nullopt);
    EXPECT_EQ(form.listed().size(), 6U);
    EXPECT_EQ(form.listed().front().entry.id, exact) << "the exact amount sorts first";
    (void)other;
}

TEST(TaxFilingFormTest, PresetInBooksWithoutAMatchTicksTheFirstCandidate) {
    PayBooks p;
    p.t.sale("2024-02-01", "1000", "100");
    const Uuid payment = p.t.payment("2024-04-18", "60");
    // The return owes 100 and the only payment is 60. The preset still ticks it, and filing is
    // allowed although the amounts differ.
    const TaxFilingForm form = TaxFilingForm::open(p.q1(), p.t.books, kToday, TaxFilingForm::How::inBooks);
    EXPECT_EQ(form.entryID, payment);
    EXPECT_TRUE(form.canFile());
}

TEST(TaxFilingFormTest, ANilReturnFilesWithoutPosting) {
    PayBooks p;
    const TaxFilingForm form = TaxFilingForm::open(p.q1(), p.t.books, kToday, std::nullopt);
    EXPECT_TRUE(form.isNilReturn());
    EXPECT_TRUE(form.canFile());
    // A quarter with no tax still leaves a filing of 0 dated today, while the entry count stays at
    // zero.
    Workspace books = p.t.books;
    form.commit(books, kToday);
    EXPECT_EQ(books.entries.size(), 0U);
    ASSERT_EQ(books.taxFilings.size(), 1U);
    EXPECT_EQ(books.taxFilings[0].filedOn, kToday);
    EXPECT_EQ(books.taxFilings[0].amount, dec("0"));
}

TEST(TaxFilingFormTest, PaidOutsideTheBooksClearsTheTaxAccountAndIsMarkedFiled) {
    PayBooks p;
    p.t.sale("2024-02-01", "1000", "100");
    TaxFilingForm form = TaxFilingForm::open(p.q1(), p.t.books, kToday, TaxFilingForm::How::outside);
    // The date is changed after opening, and filedOn must follow the form's date rather than the
    // today passed to commit.
    form.date = day("2024-05-02");
    Workspace books = p.t.books;
    form.commit(books, kToday);
    ASSERT_EQ(books.taxFilings.size(), 1U);
    EXPECT_EQ(books.taxFilings[0].filedOn, day("2024-05-02"));
    EXPECT_EQ(books.taxFilings[0].amount, dec("100"));
    // The posted entry takes its second line from the chosen outside account, so the tax counts as
    // paid by the owner and no bank is touched.
    EXPECT_EQ(books.entries.back().lines[1].accountID, p.owner.id);
    // Each way of paying needs its own choice: outside needs an account, and inBooks needs an
    // entry, which these books do not have.
    form.outsideID.reset();
    EXPECT_FALSE(form.canFile());
    form.how = TaxFilingForm::How::inBooks;
    EXPECT_FALSE(form.canFile());
}

TEST(TaxFilingFormTest, AChangedReturnIsFiledAsACorrection) {
    PayBooks p;
    TaxFilingForm nil = TaxFilingForm::open(p.q1(), p.t.books, kToday, std::nullopt);
    // This commit goes into the fixture's own books, not a copy, so that the next q1() finds the
    // filing of 0. The sale dated back into that quarter then raises the return to 100, which
    // turns the new filing into a correction.
    nil.commit(p.t.books, kToday);
    p.t.sale("2024-02-01", "1000", "100");
    const TaxFilingForm form = TaxFilingForm::open(p.q1(), p.t.books, kToday, std::nullopt);
    EXPECT_EQ(form.title(kToday), QStringLiteral("Mark correction filed"));
    EXPECT_EQ(form.subtitle(p.t.books, kToday), QStringLiteral("ST tax · Q1 2024 · $100.00 · was due Apr 30"));
}

} // namespace
} // namespace kelvo::tax_forms_test

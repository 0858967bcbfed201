/*
 * Opens payment and refund forms on documents of small in-memory books and checks what the form
 * shows, what it accepts and what it writes back. The form keeps its own editable fields, while
 * the books are passed in again on each call that needs them. A preview is computed from the
 * fields as they stand and then handed to the record check, the footer, the limit and the text for
 * another currency, so it has to be taken anew after a field changes. The commit is the step that
 * changes the books.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app/views/documents/model/PaymentForm.h"
#include "app/views/kit/model/BidiText.h"
#include "core/documents/DocumentFigures.h"
#include "core/documents/QuotesAndCredits.h"
#include "core/money/Format.h"
#include "support/ScopedFormatLanguage.h"
#include "support/ScopedLanguage.h"
#include "views/documents/DocumentsTestSupport.h"

namespace kelvo::payment_form_test {
namespace {

using namespace test;

// Each form opened through the fixture gets this locale by name instead of the machine's, so
// amounts are typed and prefilled with a decimal point.
const Locale us{"en_US"};

// The day is written twice, once for the base and once for the forms. Change both together, or the
// books and the forms disagree about today.
struct PaymentShop : DocumentsShop {
    LocalDate today = day("2026-03-20");
    PaymentShop() : DocumentsShop("2026-03-20") {}
    // Looks the document up at the time of the call, so a payment made beforehand counts in the
    // new form. Edits to an earlier form are not carried over.
    [[nodiscard]] PaymentForm form(const Uuid& id, bool refund = false) const {
        return PaymentForm::open(document(id), books, today, refund, us);
    }
};

TEST(PaymentFormTest, APaymentIsPrefilledWithWhatIsOpen) {
    PaymentShop shop;
    // The lines add up to 120.00; the 45.50 paid next leaves 74.50, which is what the form has to
    // offer.
    const Uuid invoice = shop.issued({{"Design", "1", "100"}, {"Print", "1", "20"}});
    shop.pay(invoice, "45.50");
    const PaymentForm form = shop.form(invoice);
    EXPECT_EQ(form.amount, "74.50");
    EXPECT_EQ(form.bankID, shop.bank());
    EXPECT_EQ(form.title(shop.books), "Record payment");
    EXPECT_TRUE(form.subtitle(shop.books).endsWith("$74.50 left of $120.00")) << form.subtitle(shop.books).toStdString();
    const std::optional<PaymentPreview> preview = form.preview(shop.books);
    ASSERT_TRUE(preview);
    EXPECT_TRUE(form.canRecord(preview));
    // The footer can promise a paid invoice because the prefilled 74.50 covers the whole rest; the
    // amount has not been touched since opening.
    EXPECT_EQ(form.footerNote(preview), QString::fromStdString("Marks " + shop.document(invoice).number + " paid"));
}

TEST(PaymentFormTest, InArabicTheSubtitleKeepsTheNumberNameAndAmountsInTheirOwnDirection) {
    PaymentShop shop;
    const Uuid invoice = shop.issued({{"Design", "1", "100"}});
    shop.pay(invoice, "40");
    const PaymentForm form = shop.form(invoice);
    // Arabic formats hold only inside this lambda. The subtitle and the separator are both built
    // there, so the split below uses the separator that belongs to that language.
    const auto [subtitle, separator] = [&] {
        const test::ScopedFormatLanguage formatsInArabic("ar");
        return std::pair<QString, QString>{form.subtitle(shop.books), BidiText::separator()};
    }();
    const QString number = QString::fromStdString(shop.document(invoice).number);
    // Number, name and what is left, each whole in its own isolate between wide dots.
    const QStringList parts = subtitle.split(separator);
    // Has to stop the test on a wrong count, since the next line indexes the parts.
    ASSERT_EQ(parts.size(), 3) << subtitle.toStdString();
    EXPECT_EQ(parts[1], BidiText::isolated(QStringLiteral("Acme")));
    // Unwrapping changes a text only if it had isolate marks around it, so a part equal to its
    // unwrapped form was left bare.
    for (const QString& part : parts) EXPECT_NE(BidiText::unwrapped(part), part) << part.toStdString();
    // U+2068 lets the first strong character of the number set its direction, and U+2069 closes
    // the isolate. The amounts below open with U+2066 instead, which forces left to right.
    EXPECT_TRUE(subtitle.startsWith(QChar(0x2068) + number + QChar(0x2069))) << subtitle.toStdString();
    EXPECT_TRUE(subtitle.contains(QChar(0x2066) + QStringLiteral("$60.00") + QChar(0x2069))) << subtitle.toStdString();
    EXPECT_TRUE(subtitle.contains(QChar(0x2066) + QStringLiteral("$100.00") + QChar(0x2069))) << subtitle.toStdString();
}

// The sheet that records a customer's payment speaks of money coming in, the one of a bill of
// money paid out: its title, the button that fills in what is open and what is left to settle.
TEST(PaymentFormTest, AnInvoicesPaymentIsMoneyReceivedAndABillsMoneyPaid) {
    PaymentShop shop;
    const Uuid invoice = shop.issued({{"Design", "1", "100"}});
    // Same amount as the invoice, so the two forms differ in the kind of document and not in the
    // figures.
    const Uuid bill = shop.issued({{"Hosting", "1", "100"}}, "2026-03-01", DocumentKind::bill);
    // English words both directions alike, so its row checks that they stay equal. Japanese shares
    // only the button text, while German and French differ in all three.
    const struct {
        AppLanguage language;
        const char* invoiceTitle;
        const char* invoiceAll;
        const char* invoiceLeft;
        const char* billTitle;
        const char* billAll;
        const char* billLeft;
    } cases[] = {
        {AppLanguage::en, "Record payment", "Pay all", "$100.00 left to pay", "Record payment", "Pay all",
         "$100.00 left to pay"},
        {AppLanguage::de, "Zahlungseingang erfassen", "Gesamtbetrag", "$100.00 offen", "Zahlungsausgang erfassen",
         "Alles zahlen", "$100.00 zu zahlen"},
        {AppLanguage::ja, "入金を記録", "全額", "未回収 $100.00", "支払を記録", "全額", "残額 $100.00"},
        {AppLanguage::fr, "Enregistrer un encaissement", "Montant total", "$100.00 à encaisser",
         "Enregistrer un paiement", "Tout payer", "$100.00 à payer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(enumName(c.language)));
        // Switches the texts but not the number formats, which is why the German row expects
        // "$100.00" too. It lives inside the loop body, so each language is put back before the
        // next one starts.
        const test::ScopedLanguage inLanguage(c.language, test::ScopedLanguage::textsOnly);
        const PaymentForm received = shop.form(invoice);
        const PaymentForm paid = shop.form(bill);
        EXPECT_EQ(received.title(shop.books), QString::fromUtf8(c.invoiceTitle));
        EXPECT_EQ(received.amountButton(), QString::fromUtf8(c.invoiceAll));
        EXPECT_TRUE(received.subtitle(shop.books).endsWith(QString::fromUtf8(c.invoiceLeft)))
            << received.subtitle(shop.books).toStdString();
        EXPECT_EQ(paid.title(shop.books), QString::fromUtf8(c.billTitle));
        EXPECT_EQ(paid.amountButton(), QString::fromUtf8(c.billAll));
        EXPECT_TRUE(paid.subtitle(shop.books).endsWith(QString::fromUtf8(c.billLeft)))
            << paid.subtitle(shop.books).toStdString();
    }
}

TEST(PaymentFormTest, TheRecordButtonTakesOnlyWhatCanBeRecorded) {
    PaymentShop shop;
    const Uuid invoice = shop.issued({{"Design", "1", "100"}});
    struct Case {
        const char* amount;
        bool account;
        bool enabled;
    };
    // With 100 open, 100 and 40 pass and 100.01 is one cent too much. The last row repeats the
    // valid 40 without an account, so the missing account alone turns the button off.
    const std::vector<Case> cases = {
        {"100", true, true},   {"40", true, true},   {"100.01", true, false}, {"0", true, false},
        {"-5", true, false},   {"abc", true, false}, {"", true, false},       {"40", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        PaymentForm form = shop.form(invoice);
        form.amount = c.amount;
        // Opening the form has already chosen an account, so the case without one must clear it
        // afterwards.
        if (!c.account) form.bankID.reset();
        EXPECT_EQ(form.canRecord(form.preview(shop.books)), c.enabled);
    }
}

TEST(PaymentFormTest, ARefundGivesBackNoMoreThanWasPaid) {
    PaymentShop shop;
    const Uuid invoice = shop.issued({{"Design", "1", "100"}});
    shop.pay(invoice, "100");
    // The new credit note is not in the books yet: it is changed first, then saved, and only then
    // can it be issued by its id. Crediting 30 of a fully paid 100 makes 30 due back.
    BusinessDocument credit = newCreditNote(shop.books, invoice, shop.today);
    credit.lines[0].unitPrice = dec("30");
    saveDocument(shop.books, credit);
    issue(shop.books, credit.id);

    PaymentForm form = shop.form(invoice, true);
    EXPECT_EQ(form.amount, "30.00");
    EXPECT_EQ(form.title(shop.books), "Record refund to Acme");
    const std::optional<PaymentPreview> preview = form.preview(shop.books);
    ASSERT_TRUE(preview);
    // The limit is the smaller of what is due back and what was paid, here 30 against 100.
    EXPECT_EQ(PaymentForm::most(preview, form.document, true), dec("30"));
    form.amount = "30.01";
    EXPECT_FALSE(form.canRecord(form.preview(shop.books)));

    // Whatever the figures say is due back, the most a refund gives back is what was paid.
    PaymentPreview inflated = *preview;
    inflated.leftNow = dec("250");
    EXPECT_EQ(PaymentForm::most(inflated, form.document, true), dec("100"));
    // The cap at the paid amount belongs to refunds. Read as a payment, the same figures allow the
    // full 250.
    EXPECT_EQ(PaymentForm::most(inflated, form.document, false), dec("250"));

    // Replaces the refused 30.01. Refunding exactly 30 uses up what is due, so nothing remains
    // after the commit.
    form.amount = "30";
    form.commitBody(shop.books);
    EXPECT_TRUE(refundDue(shop.document(invoice), std::vector<TaxCode>{shop.vat}).isZero());
}

// The balance beside the chosen account is the account's own: in the payment's currency when the
// account holds it, else in the account's money (the reporting currency when it names none).
TEST(PaymentFormTest, TheBalanceIsTheAccountsOwnInItsOwnCurrency) {
    struct Case {
        const char* name;
        std::vector<CurrencyCode> held;
        CurrencyCode paid;
        const char* shown;
    };
    // The account has taken in 45.50 dollars and no euros. That is why the account holding both
    // shows €0.00 for a euro payment, not the dollars converted.
    const std::vector<Case> cases = {
        {"dollar account, paid in dollars", {CurrencyCode::usd()}, CurrencyCode::usd(), "Balance $45.50"},
        {"dollar account, paid in euros", {CurrencyCode::usd()}, CurrencyCode::eur(), "Balance $45.50"},
        {"no currency named, paid in euros", {}, CurrencyCode::eur(), "Balance $45.50"},
        {"dollars and euros, paid in euros", {CurrencyCode::usd(), CurrencyCode::eur()}, CurrencyCode::eur(),
         "Balance €0.00"},
        // Pounds land as dollars where the account holds the books' dollars.
        {"euros and dollars, paid in pounds", {CurrencyCode::eur(), CurrencyCode::usd()}, CurrencyCode("GBP"),
         "Balance $45.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PaymentShop shop;
        // Paid in before the account's currencies are changed, so every case starts from the same
        // $45.50.
        shop.pay(shop.issued({{"Design", "1", "45.50"}}), "45.50");
        for (std::size_t at = 0; at < shop.books.accounts.size(); ++at) {
            if (shop.books.accounts[at].id != shop.bank()) continue;
            Account bank = shop.books.accounts[at];
            bank.currencies = c.held;
            shop.books.accounts.replace(at, bank);
        }
        BusinessDocument owed = shop.draft({{"Design", "1", "100"}}, "2026-03-01", DocumentKind::invoice, c.paid,
                                           c.paid == CurrencyCode::usd() ? "1" : "0.9");
        saveDocument(shop.books, owed);
        issue(shop.books, owed.id);
        // A missing balance becomes an empty text, so it fails as a readable mismatch.
        EXPECT_EQ(shop.form(owed.id).balance(shop.books).value_or(QString()).toStdString(), c.shown);
    }
}

// Under an account that does not hold the document's currency the sheet says what lands on it
// in its own: what a customer's payment brings in ("Received as"), what a bill's payment takes
// out ("Paid out as"); under an account that holds the currency it says nothing.
TEST(PaymentFormTest, AnAccountOfAnotherCurrencySaysWhatLandsOnItInItsOwn) {
    const CurrencyCode usd = CurrencyCode::usd();
    const CurrencyCode eur = CurrencyCode::eur();
    struct Case {
        const char* name;
        DocumentKind kind;
        CurrencyCode paid;
        std::vector<CurrencyCode> held;
        std::optional<std::string> shown;
    };
    // Rates count euros per dollar. A euro document of 100 at the form's 0.8 is 100 / 0.8 = 125.00
    // dollars. The dollar invoice uses the books' 0.9 instead: 100 * 0.9 = 90.00 euros, where 0.8
    // would give 80.00.
    const std::vector<Case> cases = {
        {"a euro invoice into a dollar account", DocumentKind::invoice, eur, {usd}, "Received as $125.00"},
        {"a euro bill from a dollar account", DocumentKind::bill, eur, {usd}, "Paid out as $125.00"},
        {"a dollar invoice into a euro account", DocumentKind::invoice, usd, {eur}, "Received as €90.00"},
        {"a euro invoice into an account of both", DocumentKind::invoice, eur, {usd, eur}, std::nullopt},
        {"a dollar invoice into a dollar account", DocumentKind::invoice, usd, {usd}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PaymentShop shop;
        // Dated before the day of the form, so it is the known euro rate when the payment is made.
        shop.books.rates.set(ExchangeRate{eur, day("2026-03-01"), dec("0.9")});
        for (std::size_t at = 0; at < shop.books.accounts.size(); ++at) {
            if (shop.books.accounts[at].id != shop.bank()) continue;
            Account bank = shop.books.accounts[at];
            bank.currencies = c.held;
            shop.books.accounts.replace(at, bank);
        }
        BusinessDocument owed =
            shop.draft({{"Design", "1", "100"}}, "2026-03-01", c.kind, c.paid, c.paid == usd ? "1" : "0.9");
        saveDocument(shop.books, owed);
        issue(shop.books, owed.id);
        PaymentForm form = shop.form(owed.id);
        // Set by hand so that the case does not depend on which account the form picks for a
        // foreign currency.
        form.bankID = shop.bank();
        // Differs from the 0.9 the document was issued at, which would give $111.11, so the
        // expected $125.00 shows that the payment's own rate counts.
        form.rate = "0.8";
        const std::optional<QString> banked = form.banked(form.preview(shop.books));
        EXPECT_EQ(banked ? std::optional(banked->toStdString()) : std::nullopt, c.shown);
    }
}

TEST(PaymentFormTest, TheCommitRecordsThroughTheEngine) {
    PaymentShop shop;
    const Uuid invoice = shop.issued({{"Design", "1", "100"}});
    PaymentForm form = shop.form(invoice);
    form.amount = "60";
    // Two days before the fixture's today, so the stored date shows that the form's field is used.
    form.date = day("2026-03-18");
    form.commitBody(shop.books);
    const BusinessDocument& paid = shop.document(invoice);
    ASSERT_EQ(paid.payments.size(), 1U);
    EXPECT_EQ(paid.payments[0].amount, dec("60"));
    EXPECT_EQ(paid.payments[0].date, day("2026-03-18"));

    // A second commit of more than is left is refused by the engine and changes nothing.
    form.amount = "60";
    // A full copy, since a reference would compare the books with themselves. Only 40 is left, so
    // the second 60 is 20 too much and has to leave every part of the books equal.
    const Workspace before = shop.books;
    EXPECT_ANY_THROW(form.commitBody(shop.books));
    EXPECT_EQ(shop.books, before);
}

} // namespace
} // namespace kelvo::payment_form_test

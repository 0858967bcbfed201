/*
 * Checks the figures shown before a payment or refund is recorded: what is open now, what stays
 * open after, what a foreign payment books as exchange difference, and what reaches a bank account
 * held in another currency. Most tests issue an invoice in a fresh shop, ask for the preview and
 * compare the books with a copy taken before, because a preview must leave them as they were. The
 * last two tests cover the small helpers that refresh a rate when the date changes and clamp
 * payment terms.
 */
#include <limits>

#include <gtest/gtest.h>

#include "core/documents/DocumentIssuing.h"
#include "core/documents/PaymentPreview.h"
#include "core/records/Account.h"
#include "core/records/BusinessDocument.h"
#include "support/DocumentShop.h"
#include "support/JournalRecords.h"

namespace kelvo {
namespace {

using namespace test;

// Drafts a one-line invoice dated 2026-03-01, saves it and then issues it, since issuing looks the
// draft up in the books by its id. The rate counts units of the document's currency per unit of
// the reporting currency.
Uuid issuedIn(Shop& shop, const char* amount, CurrencyCode currency = CurrencyCode::usd(), const char* rate = "1") {
    const BusinessDocument draft =
        shop.draft({{"Work", "1", amount}}, "2026-03-01", DocumentKind::invoice, std::move(currency), rate);
    saveDocument(shop.books, draft);
    issue(shop.books, draft.id);
    return draft.id;
}

TEST(PaymentPreviewTest, LeftNowAndAfter) {
    Shop shop;
    const Uuid id = issuedIn(shop, "100");
    const Workspace before = shop.books;
    const auto preview = paymentPreview(shop.books, id, day("2026-03-05"), dec("40"), dec("1"), std::nullopt, false);
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->leftNow, dec("100"));
    EXPECT_EQ(preview->leftAfter(), dec("60"));
    EXPECT_FALSE(preview->foreign);
    // Paying more than is open is not clamped: 100 less 120 gives -20.
    EXPECT_EQ(paymentPreview(shop.books, id, day("2026-03-05"), dec("120"), dec("1"), std::nullopt, false)->leftAfter(),
              dec("-20"));
    // An id that no document has gives no preview at all, rather than one with zero amounts.
    EXPECT_FALSE(
        paymentPreview(shop.books, Uuid::random(), day("2026-03-05"), dec("1"), dec("1"), std::nullopt, false));
    EXPECT_EQ(shop.books, before);
}

TEST(PaymentPreviewTest, ForeignPartComesFromTheTrialPosting) {
    Shop shop;
    const Uuid id = issuedIn(shop, "1000", CurrencyCode::eur(), "2");
    const Workspace before = shop.books;
    const auto preview =
        paymentPreview(shop.books, id, day("2026-03-05"), dec("1000"), dec("2.5"), std::nullopt, false);
    ASSERT_TRUE(preview && preview->foreign);
    // The invoice was booked at 1000 / 2 = 500 and the payment brings 1000 / 2.5 = 400, so 100 is
    // lost on the exchange rate.
    EXPECT_EQ(preview->foreign->booked, dec("500"));
    EXPECT_EQ(preview->foreign->received, dec("400"));
    EXPECT_EQ(preview->foreign->exchange, dec("-100"));
    EXPECT_EQ(preview->foreign->accountID, shop.account("Foreign Exchange Gain/Loss").id);
    EXPECT_EQ(shop.books, before);

    // What recording would refuse still shows the amounts left, without the foreign part.
    const auto over = paymentPreview(shop.books, id, day("2026-03-05"), dec("1001"), dec("2.5"), std::nullopt, false);
    EXPECT_EQ(over->leftNow, dec("1000"));
    EXPECT_FALSE(over->foreign);
    // Closing March makes the payment date of 5 March one that cannot be posted to.
    shop.books.closedThrough = day("2026-03-31");
    EXPECT_FALSE(
        paymentPreview(shop.books, id, day("2026-03-05"), dec("10"), dec("2.5"), std::nullopt, false)->foreign);
    // These two use a day in April, after the closed period, so that the zero amount and the zero
    // rate are what withholds the foreign part.
    EXPECT_FALSE(paymentPreview(shop.books, id, day("2026-04-05"), dec("0"), dec("2.5"), std::nullopt, false)->foreign);
    EXPECT_FALSE(paymentPreview(shop.books, id, day("2026-04-05"), dec("10"), dec("0"), std::nullopt, false)->foreign);

    Shop noBank;
    const Uuid other = issuedIn(noBank, "1000", CurrencyCode::eur(), "2");
    // The preview names no account, and with the bank accounts gone there is none to fall back on.
    // They are removed only after the invoice is issued.
    noBank.books.accounts.eraseIf([](const Account& account) { return account.isBank; });
    EXPECT_FALSE(
        paymentPreview(noBank.books, other, day("2026-03-05"), dec("10"), dec("2"), std::nullopt, false)->foreign);
}

// Into an account that does not hold the document's currency the preview tells what lands on it
// in its own: the euro invoice paid into the dollar account, the dollar invoice into a euro one;
// an account that holds the document's currency has nothing to add.
TEST(PaymentPreviewTest, ThePreviewTellsWhatLandsOnAnAccountInItsOwnCurrency) {
    Shop shop;
    const CurrencyCode eur = CurrencyCode::eur();
    // The table says 0.9 euros to the dollar. It is needed for the dollar invoice paid into the
    // euro account, whose own rate of 1 says nothing about euros.
    shop.books.rates.set(ExchangeRate{eur, day("2026-03-01"), dec("0.9")});
    Account euros = makeAccount("1020", "Euro account", AccountType::asset);
    euros.isBank = true;
    euros.currencies = {eur};
    shop.books.accounts.append(euros);
    const Uuid dollars = shop.account("Bank account").id;
    const Uuid euroInvoice = issuedIn(shop, "1000", eur, "2");
    const Uuid dollarInvoice = issuedIn(shop, "100");
    const Workspace before = shop.books;
    const auto intoDollars =
        paymentPreview(shop.books, euroInvoice, day("2026-03-05"), dec("1000"), dec("2.5"), dollars, false);
    ASSERT_TRUE(intoDollars && intoDollars->foreign);
    // 1000 euros at the typed rate of 2.5 land as 400 dollars, the same figure as the received
    // amount of the foreign part.
    EXPECT_EQ(intoDollars->banked, Money(dec("400"), CurrencyCode::usd()));
    EXPECT_EQ(intoDollars->foreign->received, dec("400"));
    const auto intoEuros =
        paymentPreview(shop.books, dollarInvoice, day("2026-03-05"), dec("100"), dec("1"), euros.id, false);
    ASSERT_TRUE(intoEuros);
    // 100 dollars at the table's 0.9 land as 90 euros. There is no exchange difference to show, as
    // the document itself is in the reporting currency.
    EXPECT_EQ(intoEuros->banked, Money(dec("90"), eur));
    EXPECT_FALSE(intoEuros->foreign);
    EXPECT_EQ(paymentPreview(shop.books, euroInvoice, day("2026-03-05"), dec("10"), dec("2.5"), euros.id, false)->banked,
              std::nullopt);
    EXPECT_EQ(paymentPreview(shop.books, dollarInvoice, day("2026-03-05"), dec("10"), dec("1"), dollars, false)->banked,
              std::nullopt);
    EXPECT_EQ(shop.books, before);
}

TEST(PaymentPreviewTest, RefundPreviewStartsFromTheRefundDue) {
    Shop shop;
    const Uuid id = issuedIn(shop, "100");
    // The overpayment is written straight into a copy of the record, which then replaces the only
    // document in the shop, at index 0.
    BusinessDocument overpaid = shop.document(id);
    overpaid.payments.push_back(Payment{Uuid::random(), day("2026-03-02"), dec("150"), dec("1"),
                                        shop.account("Bank account").id, Uuid::random()});
    shop.books.documents.replace(0, overpaid);
    const auto preview = paymentPreview(shop.books, id, day("2026-03-05"), dec("30"), dec("1"), std::nullopt, true);
    // With the refund flag set the preview starts from 150 - 100 = 50 to give back, and refunding
    // 30 leaves 20.
    EXPECT_EQ(preview->leftNow, dec("50"));
    EXPECT_EQ(preview->leftAfter(), dec("20"));
}

TEST(PaymentFormsTest, RateFollowsTheDateUnlessTyped) {
    RateTable rates(CurrencyCode::usd(), {ExchangeRate{CurrencyCode::eur(), day("2026-01-01"), dec("1.10")},
                                          ExchangeRate{CurrencyCode::eur(), day("2026-02-01"), dec("1.12")}});
    const LocalDate jan = day("2026-01-15");
    const LocalDate feb = day("2026-02-15");
    // The arguments after the currency are the rate in the form, the old date and the new date. An
    // empty answer means the form keeps what it has, as here for the table's own base currency.
    EXPECT_EQ(refreshedRate(rates, CurrencyCode::usd(), std::nullopt, jan, feb), std::nullopt);
    EXPECT_EQ(refreshedRate(rates, CurrencyCode::eur(), std::nullopt, jan, jan), std::nullopt);
    EXPECT_EQ(refreshedRate(rates, CurrencyCode::eur(), std::nullopt, jan, feb), dec("1.12"));
    // 1.10 is the table's rate for the old date, so it counts as filled in and not typed, and it
    // follows the new date to 1.12.
    EXPECT_EQ(refreshedRate(rates, CurrencyCode::eur(), dec("1.10"), jan, feb), dec("1.12"));
    // 1.15 differs from the January rate, so somebody typed it and it must survive the change of
    // date.
    EXPECT_EQ(refreshedRate(rates, CurrencyCode::eur(), dec("1.15"), jan, feb), std::nullopt);
}

TEST(PaymentFormsTest, NegativeTermsAreKeptAsNoDays) {
    EXPECT_EQ(clampedTerms(-5), 0);
    EXPECT_EQ(clampedTerms(45), 45);
    // No terms at all stays distinct from zero days.
    EXPECT_EQ(clampedTerms(std::nullopt), std::nullopt);
}

} // namespace
} // namespace kelvo

// A settled foreign-currency document leaves nothing on its control account in the reporting
// currency, whatever mix of payments at other rates, credit notes, refunds, removed payments
// and voided credit notes settled it.
#include <gtest/gtest.h>

#include <random>

#include "core/base/Error.h"
#include "core/books/WorkspaceBooksView.h"
#include "core/documents/DocumentFigures.h"
#include "core/documents/DocumentIssuing.h"
#include "core/documents/DocumentPayments.h"
#include "core/documents/DocumentVoiding.h"
#include "core/documents/QuotesAndCredits.h"
#include "core/ledger/ControlAccountLookup.h"
#include "core/ledger/ConvertedEntries.h"
#include "support/DocumentShop.h"

namespace kelvo {
namespace {

using namespace test;

// Turns a count of cents into a decimal, so 12345 becomes 123.45. The count must not be negative,
// because it is cast to an unsigned type and the sign is fixed as positive.
Decimal cents(std::int64_t n) { return Decimal::fromParts(false, static_cast<unsigned __int128>(n), -2); }

/// What is still open on `document` in its own currency.
Decimal open(const Workspace& books, const BusinessDocument& document) {
    // Zero means settled. The result goes below zero when payments and credits together exceed the
    // total, which is the state a refund brings back to zero.
    return document.total(taxCodesOf(books)) - document.amountPaid() - document.amountCredited();
}

/// What the document leaves on its control account in the reporting currency.
Decimal controlRest(const Workspace& books, const BusinessDocument& document) {
    const BooksView view = booksView(books);
    // The control account is dereferenced without a check, so the document must be one for which
    // the books have such an account.
    return controlBalance(view, document, *controlAccount(view, document));
}

/// Credits `amount` of the invoice `invoiceID` with a one-line credit note on `date`.
void credit(Shop& shop, const Uuid& invoiceID, const Decimal& amount, const char* date) {
    BusinessDocument note = newCreditNote(shop.books, invoiceID, day(date));
    // The invoice's own first line serves as the template, so the note keeps its remaining fields.
    // Quantity, discount and tax code are neutralised to make the note's total exactly the amount
    // asked for, even when the invoice is taxed.
    DocumentLine line = note.lines.front();
    line.quantity = Decimal(1);
    line.unitPrice = amount;
    line.discount = std::nullopt;
    line.taxCodeID.reset();
    note.lines = {line};
    saveDocument(shop.books, note);
    issue(shop.books, note.id);
}

// The path found by hand: half credited, the rest paid, the other half credited, the payment
// removed. Settled in euros; nothing may stay on the receivable in dollars.
TEST(SettledControlPropertyTest, RemovingThePaymentOfADocumentCreditNotesSettleLeavesNoCent) {
    // At 0.7531 the whole 100.02 converts to 132.81, but each half of 50.01 converts to 66.41 and
    // two of them make 132.82. That cent is what could stay behind on the receivable.
    Shop shop;
    const BusinessDocument draft =
        shop.draft({{"Work", "1", "100.02"}}, "2026-03-01", DocumentKind::invoice, CurrencyCode::eur(), "0.7531");
    saveDocument(shop.books, draft);
    issue(shop.books, draft.id);
    credit(shop, draft.id, dec("50.01"), "2026-03-02");
    // Paid at the invoice's own rate, so no exchange difference arises and rounding alone is at
    // stake.
    const Payment payment = recordPayment(shop.books, draft.id, day("2026-03-03"), dec("50.01"), dec("0.7531"),
                                          shop.account("Bank account").id);
    credit(shop, draft.id, dec("50.01"), "2026-03-04");
    // The second credit left the invoice overpaid by 50.01. Removing the payment brings the open
    // amount to zero with nothing but the two credit notes settling it.
    removePayment(shop.books, payment.id, draft.id);
    const BusinessDocument& invoice = shop.document(draft.id);
    ASSERT_TRUE(open(shop.books, invoice).isZero());
    EXPECT_EQ(controlRest(shop.books, invoice), dec("0"));
}

TEST(SettledControlPropertyTest, EverySettledDocumentLeavesItsControlAccountAtZero) {
    // The fixed seed makes a failing round and step come up again on the next run with the same
    // standard library.
    std::mt19937 random(7);
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    // Gives rates from 0.5000 to 1.5000, with four decimals.
    const auto rate = [&] { return Decimal::fromParts(false, static_cast<unsigned>(pick(5000, 15000)), -4); };
    int settledSeen = 0;
    for (int round = 0; round < 60; ++round) {
        Shop shop;
        BusinessDocument draft =
            shop.draft({{"Work", "1", "1"}}, "2026-03-01", DocumentKind::invoice, CurrencyCode::eur(), "1");
        draft.rate = rate();
        // Prices run from 1.00 to 999.99, and about half the invoices carry tax as well.
        draft.lines.front().unitPrice = cents(pick(100, 99999));
        if (pick(0, 1) == 0) draft.lines.front().taxCodeID = shop.vat.id;
        saveDocument(shop.books, draft);
        issue(shop.books, draft.id);
        std::vector<Uuid> notes;
        // Ten random steps, dated 10 to 19 March, so that each comes a day after the one before
        // and every date has two digits.
        for (int step = 0; step < 10; ++step) {
            const BusinessDocument& invoice = shop.document(draft.id);
            const std::string date = "2026-03-" + std::to_string(10 + step);
            // A part of `whole`, or all of it.
            const auto part = [&](const Decimal& whole) {
                if (pick(0, 2) == 0) return whole;
                const Decimal share = (whole * Decimal(pick(1, 9)) / Decimal(10)).rounded(2, RoundingMode::plain);
                // A small amount can round away: four tenths of 0.01 is 0.004, which gives 0.00.
                // The whole is used then, so that no step asks for a zero amount.
                return share.isZero() ? whole : share;
            };
            try {
                // Each action first checks that it has something to work on; otherwise the step
                // passes without a change.
                switch (pick(0, 4)) {
                case 0:
                    if (open(shop.books, invoice).signum() > 0) {
                        (void)recordPayment(shop.books, draft.id, day(date.c_str()), part(open(shop.books, invoice)),
                                            rate(), shop.account("Bank account").id);
                    }
                    break;
                case 1:
                    if (const Decimal left = creditable(shop.books, invoice); left.signum() > 0) {
                        credit(shop, draft.id, part(left), date.c_str());
                        // The note just saved is the last document in the list, which is how its
                        // id is found. Voided notes stay in this list and can be picked again.
                        notes.push_back(shop.books.documents.back().id);
                    }
                    break;
                case 2:
                    if (const Decimal due = refundDue(invoice, taxCodesOf(shop.books)); due.signum() > 0) {
                        (void)recordRefund(shop.books, draft.id, day(date.c_str()), part(due), rate(),
                                           shop.account("Bank account").id);
                    }
                    break;
                case 3:
                    if (!invoice.payments.empty()) {
                        const Payment& gone = invoice.payments[static_cast<std::size_t>(
                            pick(0, static_cast<int>(invoice.payments.size()) - 1))];
                        removePayment(shop.books, gone.id, draft.id);
                    }
                    break;
                case 4:
                    if (!notes.empty())
                        voidDocument(shop.books,
                                     notes[static_cast<std::size_t>(pick(0, static_cast<int>(notes.size()) - 1))]);
                    break;
                }
            } catch (const Error&) {
                // A refusal changes nothing.
            }
            // Looked up again after the step, so that the check sees the payments and credits the
            // step has just changed.
            const BusinessDocument& now = shop.document(draft.id);
            if (open(shop.books, now).isZero()) {
                ++settledSeen;
                // Checked after every step that leaves the invoice settled and not just at the end
                // of a round, because later steps can open it again.
                ASSERT_EQ(controlRest(shop.books, now), dec("0")) << "round " << round << ", step " << step;
            }
        }
    }
    // The check above runs only on settled invoices. This makes sure the random steps reach that
    // state often enough for the test to mean something.
    EXPECT_GT(settledSeen, 20);
}

} // namespace
} // namespace kelvo

/*
 * Checks how numbers for invoices, bills, quotes and credit notes are proposed, assigned on issue
 * and kept unique, and which brand a customer's invoices suggest. Some tests append documents
 * straight to the books to set up an exact state, while others go through `saveDocument` and then
 * `issue`, the path on which a missing number is filled in. Both read the same shared state: the
 * stored documents and the counters in `books.numbering`. A proposal depends on the two together,
 * so tests change one and watch the other.
 */
#include <cstdio>
#include <limits>
#include <random>
#include <set>

#include <gtest/gtest.h>

#include "core/base/UnicodeText.h"
#include "core/documents/DocumentIssuing.h"
#include "core/documents/DocumentNumbering.h"
#include "core/documents/QuotesAndCredits.h"
#include "core/documents/UsualBrand.h"
#include "core/records/Brand.h"
#include "core/records/BusinessDocument.h"
#include "support/DocumentShop.h"

namespace kelvo {
namespace {

using namespace test;

/// Stores a document of `kind` numbered `number` (quote or credit note as asked) as it stands.
void add(Shop& shop, const char* number, DocumentKind kind = DocumentKind::invoice, bool quote = false,
         bool credit = false, DocumentStatus status = DocumentStatus::issued) {
    // Appending directly skips whatever `saveDocument` and `issue` would check or change, so a
    // test can store a malformed number or a voided document as is.
    BusinessDocument document = shop.draft({{"Work", "1", "1"}}, "2026-03-01", kind);
    document.number = number;
    document.status = status;
    if (quote) document.quoteStatus = QuoteStatus::open;
    // The id refers to no stored invoice; having `creditFor` set is enough to make the document a
    // credit note for numbering.
    if (credit) document.creditFor = Uuid::random();
    shop.books.documents.append(document);
}

TEST(DocumentNumberingTest, NextNumberSkipsPastTheHighestUsed) {
    Shop shop;
    const LocalDate date = day("2026-03-01");
    add(shop, "INV-0001");
    add(shop, "INV-0002");
    add(shop, "INV-0007");
    // None of the next three may move the invoice series: an empty number, a tail that is not
    // purely digits ("INV-12a"), and a number from the quote series.
    add(shop, "", DocumentKind::invoice, false, false, DocumentStatus::draft);
    add(shop, "INV-12a");
    add(shop, "Q-0003", DocumentKind::bill, true);
    // The counter is a lower bound, not the answer: the result is the larger of `next` and the
    // highest used number plus one. With 3 and 7 that is 8; with 12 and 7 below it is 12.
    shop.books.numbering.invoices.next = 3;
    EXPECT_EQ(nextDocumentNumber(shop.books, DocumentKind::invoice, std::nullopt, date), "INV-0008");
    shop.books.numbering.invoices.next = 12;
    EXPECT_EQ(nextDocumentNumber(shop.books, DocumentKind::invoice, std::nullopt, date), "INV-0012");
    shop.books.numbering.invoices.next = 1;
    // A voided document still occupies its number, so 9 counts and the next is 10.
    add(shop, "INV-0009", DocumentKind::invoice, false, false, DocumentStatus::voided);
    EXPECT_EQ(nextDocumentNumber(shop.books, DocumentKind::invoice, std::nullopt, date), "INV-0010");
    EXPECT_EQ(lastDocumentNumber(shop.books, DocumentKind::invoice, date), "INV-0009");
    // The stored quote is of kind bill, yet it advances the one quote series and leaves the bill
    // series at 1.
    EXPECT_EQ(nextQuoteNumber(shop.books, date), "Q-0004");
    EXPECT_EQ(nextCreditNumber(shop.books, DocumentKind::invoice, date), "CN-0001");
    EXPECT_EQ(nextCreditNumber(shop.books, DocumentKind::bill, date), "VC-0001");
    EXPECT_EQ(nextDocumentNumber(shop.books, DocumentKind::bill, std::nullopt, date), "BILL-0001");

    // `digits` is a minimum width for zero padding and never cuts a number: 10 stays "10" at width
    // 1 and becomes "000010" at width 6.
    shop.books.numbering.invoices.digits = 1;
    EXPECT_EQ(nextDocumentNumber(shop.books, DocumentKind::invoice, std::nullopt, date), "INV-10");
    shop.books.numbering.invoices.digits = 6;
    EXPECT_EQ(nextDocumentNumber(shop.books, DocumentKind::invoice, std::nullopt, date), "INV-000010");
}

// A number the program makes is never one a document of the kind already carries: typed in
// other letters, or typed into another series of the kind.
TEST(DocumentNumberingTest, IssuedNumbersPassOverNumbersTypedInOtherLettersOrSeries) {
    Shop shop;
    BusinessDocument typed = shop.draft({{"Work", "1", "100"}});
    typed.number = "inv-0001";
    saveDocument(shop.books, typed);
    // `issue` works on the stored document found by id, so the document has to be saved first, and
    // the local copy does not receive the assigned number. That is why the result is read back
    // through `shop.document`.
    issue(shop.books, typed.id);
    BusinessDocument numbered = shop.draft({{"Work", "1", "100"}});
    saveDocument(shop.books, numbered);
    issue(shop.books, numbered.id);
    EXPECT_EQ(shop.document(numbered.id).number, "INV-0002");

    BusinessDocument lookalike = shop.draft({{"Work", "1", "100"}});
    // An invoice and a credit note for it share the kind invoice, so this typed number blocks
    // CN-0001 for credit notes too.
    lookalike.number = "CN-0001";
    saveDocument(shop.books, lookalike);
    issue(shop.books, lookalike.id);
    EXPECT_EQ(nextCreditNumber(shop.books, DocumentKind::invoice, day("2026-03-01")), "CN-0002");
    EXPECT_EQ(nextQuoteNumber(shop.books, day("2026-03-01")), "Q-0001");
}

// A series counts the numbers in its own letters: "inv-0099" typed on an invoice does not move
// INV- past it; only the number it would collide with is passed over.
TEST(DocumentNumberingTest, ASeriesCountsOnlyItsOwnLetterCase) {
    const LocalDate date = day("2026-03-01");
    Shop shop;
    add(shop, "inv-0099");
    EXPECT_EQ(nextDocumentNumber(shop.books, DocumentKind::invoice, std::nullopt, date), "INV-0001");
    EXPECT_EQ(lastDocumentNumber(shop.books, DocumentKind::invoice, date), std::nullopt);
    EXPECT_EQ(lowestNextNumber(shop.books, NumberSeries::invoices, date), 1);
    add(shop, "INV-0098");
    // 98 + 1 gives 99, which collides with the typed "inv-0099" when case is ignored, so the
    // proposal moves on to 100.
    EXPECT_EQ(nextDocumentNumber(shop.books, DocumentKind::invoice, std::nullopt, date), "INV-0100");
    add(shop, "bill-0003", DocumentKind::bill);
    EXPECT_EQ(nextDocumentNumber(shop.books, DocumentKind::bill, std::nullopt, date), "BILL-0001");
}

TEST(DocumentNumberingTest, NumbersStayUniqueWhateverIsTypedBetweenThem) {
    // A fixed seed makes a failing round repeatable with the same standard library; the
    // distribution's results may differ between library implementations.
    std::mt19937 random(4);
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    static constexpr const char* prefixes[] = {"INV-", "inv-", "Inv-", "CN-", "cn-", "Q-", "q-", "BILL-", "VC-"};
    for (int round = 0; round < 30; ++round) {
        Shop shop;
        for (int step = 0; step < 25; ++step) {
            const DocumentKind kind = pick(0, 3) == 0 ? DocumentKind::bill : DocumentKind::invoice;
            BusinessDocument draft = shop.draft({{"Work", "1", "100"}}, "2026-03-01", kind);
            // Chooses how the draft gets its number: 0 types one, 1 fills in the proposed one, 2
            // leaves it to `issue`. 3 does the same as 2 but, for invoices, first issues a credit
            // note against a stored document.
            const int what = pick(0, 3);
            if (what == 0) {
                char digits[8];
                // Values from 1 to 6 over a few prefixes make clashes frequent, both with other
                // typed numbers and with the low numbers each series hands out.
                std::snprintf(digits, sizeof digits, "%04d", pick(1, 6));
                draft.number = std::string(prefixes[pick(0, 8)]) + digits;
            } else if (what == 1) {
                draft.number = nextNumber(shop.books, draft, draft.issueDate).value_or("");
            }
            try {
                saveDocument(shop.books, draft);
                if (what == 3 && kind == DocumentKind::invoice && !shop.books.documents.empty()) {
                    // A credit note numbered on issue.
                    for (const BusinessDocument& stored : shop.books.documents) {
                        if (stored.status != DocumentStatus::issued || stored.isCreditNote()) continue;
                        BusinessDocument note = newCreditNote(shop.books, stored.id, day("2026-03-02"));
                        // Cleared so that `issue` has to pick the number at that moment.
                        note.number.clear();
                        saveDocument(shop.books, note);
                        issue(shop.books, note.id);
                        // Saving the note changes the collection being iterated, so the loop must
                        // end here and not advance or touch `stored` again.
                        break;
                    }
                }
                issue(shop.books, draft.id);
            } catch (const Error&) {
                // A typed number already in use is refused.
            }
        }
        // Uniqueness is per kind and ignores case: an invoice and a bill may carry the same
        // number, but "INV-0001" and "inv-0001" on two invoices may not. Drafts that already have
        // a number are checked as well.
        std::set<std::pair<DocumentKind, std::string>> seen;
        for (const BusinessDocument& document : shop.books.documents) {
            if (document.number.empty()) continue;
            ASSERT_TRUE(seen.emplace(document.kind, UnicodeText::lowercased(document.number)).second)
                << document.number << " twice in round " << round;
        }
    }
}

TEST(DocumentNumberingTest, YearlyAndBrandSeries) {
    Shop shop;
    add(shop, "INV-0057");
    shop.books.numbering.yearly = true;
    // Yearly numbering applies to dates from this year on. A 2026 date starts its own count at
    // INV-2026-0001, while a date in 2025 continues the plain series after 57.
    shop.books.numbering.yearlyFrom = 2026;
    EXPECT_EQ(nextDocumentNumber(shop.books, DocumentKind::invoice, std::nullopt, day("2026-02-01")), "INV-2026-0001");
    EXPECT_EQ(nextDocumentNumber(shop.books, DocumentKind::invoice, std::nullopt, day("2025-12-01")), "INV-0058");

    Brand brand;
    brand.id = Uuid::random();
    brand.name = "Side line";
    brand.prefix = "BR-";
    shop.books.brands.append(brand);
    shop.books.numbering.yearly = false;
    // A brand's prefix starts a separate series for invoices. An unknown brand id falls back to
    // the shop's own series, and bills ignore the brand altogether.
    EXPECT_EQ(nextDocumentNumber(shop.books, DocumentKind::invoice, brand.id, day("2026-02-01")), "BR-0001");
    EXPECT_EQ(nextDocumentNumber(shop.books, DocumentKind::invoice, Uuid::random(), day("2026-02-01")), "INV-0058");
    EXPECT_EQ(nextDocumentNumber(shop.books, DocumentKind::bill, brand.id, day("2026-02-01")), "BILL-0001");
}

// The counter cannot go past the largest 64-bit number: no number is proposed, the user may
// type one, and issuing without one says why instead of wrapping around.
TEST(DocumentNumberingTest, ExhaustedSeriesProposesNoNumber) {
    Shop shop;
    add(shop, "INV-9223372036854775807");
    EXPECT_EQ(nextDocumentNumber(shop.books, DocumentKind::invoice, std::nullopt, day("2026-03-01")), std::nullopt);
    const BusinessDocument draft = shop.draft({{"Work", "1", "10"}});
    saveDocument(shop.books, draft);
    // Taken after the save, so the comparison below shows that a failed `issue` leaves the books
    // exactly as they were, with the draft still unissued.
    const Workspace before = shop.books;
    EXPECT_THROW(issue(shop.books, draft.id), NumberingError);
    EXPECT_EQ(shop.books, before);
    // The lowest allowed value stops at the maximum, since adding one to it would overflow.
    EXPECT_EQ(lowestNextNumber(shop.books, NumberSeries::invoices, day("2026-03-01")),
              std::numeric_limits<std::int64_t>::max());
}

TEST(DocumentNumberingTest, NumberInUseIgnoresCaseSpacesAndTheDocumentItself) {
    Shop shop;
    add(shop, "INV-0007");
    // `add` does not return the document, so its id is read from the books. Passing it excludes
    // that document, which lets an existing one keep its own number when it is checked.
    const Uuid own = shop.books.documents[0].id;
    EXPECT_TRUE(numberInUse(shop.books, "inv-0007", DocumentKind::invoice, std::nullopt));
    EXPECT_TRUE(numberInUse(shop.books, "  INV-0007\t", DocumentKind::invoice, std::nullopt));
    EXPECT_FALSE(numberInUse(shop.books, "INV-0007", DocumentKind::invoice, own));
    EXPECT_FALSE(numberInUse(shop.books, "INV-0007", DocumentKind::bill, std::nullopt));
    // A blank number is never in use, so any number of documents can be unnumbered.
    EXPECT_FALSE(numberInUse(shop.books, "   ", DocumentKind::invoice, std::nullopt));
}

TEST(NumberSeriesTest, NextNumberOnlyMovesForward) {
    Shop shop;
    const LocalDate date = day("2026-03-01");
    add(shop, "INV-0041");
    // Its kind is invoice, but as a credit note it belongs to another series, so 50 must not show
    // among the used invoice numbers or raise the next one above 42.
    add(shop, "CN-0050", DocumentKind::invoice, false, true);
    EXPECT_EQ(usedNumbers(shop.books, NumberSeries::invoices), std::vector<std::string>{"INV-0041"});
    EXPECT_EQ(nextNumberValue(shop.books, NumberSeries::invoices, date), 42);
    try {
        setNextNumber(shop.books, 40, NumberSeries::invoices, date);
        // Reached only if 40 was accepted; without it a missing exception would pass unnoticed.
        ADD_FAILURE();
    } catch (const NextNumberProblem& problem) {
        EXPECT_EQ(problem.errorCase(), NextNumberProblem::Case::tooLow);
        EXPECT_STREQ(problem.what(), "Numbers only move forward. The lowest it takes is 42.");
    }
    EXPECT_THROW(setNextNumber(shop.books, 0, NumberSeries::invoices, date), NextNumberProblem);
    // The lowest allowed value itself is accepted, so the bound is inclusive.
    setNextNumber(shop.books, 42, NumberSeries::invoices, date);
    EXPECT_EQ(shop.books.numbering.invoices.next, 42);
    // Each series has its own lower bound: 7 would be too low for invoices but is fine for
    // entries.
    setNextNumber(shop.books, 7, NumberSeries::entries, date);
    EXPECT_EQ(shop.books.numbering.entries.next, 7);
}

TEST(UsualBrandTest, LatestInvoiceOfTheCustomerDecides) {
    Shop shop;
    Brand older{};
    older.id = Uuid::random();
    older.prefix = "OLD-";
    Brand newer{};
    newer.id = Uuid::random();
    newer.prefix = "NEW-";
    shop.books.brands.append(older);
    shop.books.brands.append(newer);
    const auto invoice = [&](const char* date, const char* number, const Brand& brand, bool quote) {
        BusinessDocument document = shop.draft({{"Work", "1", "1"}}, date);
        document.number = number;
        document.brandID = brand.id;
        if (quote) document.quoteStatus = QuoteStatus::open;
        shop.books.documents.append(document);
    };
    // The two February invoices tie on date, so the number decides, compared as text. The later
    // quote carries the other brand and must not count, or the result would be `older`.
    invoice("2026-01-01", "INV-0001", older, false);
    invoice("2026-02-01", "A-9", newer, false);
    invoice("2026-02-01", "A-10", older, false);
    invoice("2026-05-01", "Q-0001", older, true);
    EXPECT_EQ(usualBrand(shop.books, shop.customer.id), newer.id); // "A-9" sorts after "A-10"
    EXPECT_EQ(usualBrand(shop.books, Uuid::random()), std::nullopt);
    // Once the deciding invoice's brand is deleted the answer is none; it does not fall back to
    // the brand of an earlier invoice, although `older` still exists.
    shop.books.brands.eraseIf([&](const Brand& brand) { return brand.id == newer.id; });
    EXPECT_EQ(usualBrand(shop.books, shop.customer.id), std::nullopt);
}

} // namespace
} // namespace kelvo

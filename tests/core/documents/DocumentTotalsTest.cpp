/*
 * Checks that a table of document totals belongs to one pairing of a document list with a tax code
 * list. The lists are edited one step at a time, a copy of both is kept after each step, and every
 * total is compared with the one the document computes itself. The kept copies are then asked
 * again, once with the tax codes of a different step. The edits build on each other, so their
 * order decides which state an index stands for.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/documents/DocumentTotals.h"
#include "support/DocumentRecords.h"
#include "support/JournalRecords.h"

namespace kelvo {
namespace {

using namespace test;

// The totals kept for a state of the documents and tax codes are those each document works
// out under those codes, however the lists got there: a kept state's totals are never
// answered for another.
TEST(DocumentTotalsTest, TotalsOfEachStateAreThoseOfItsDocuments) {
    const Account sales = makeAccount("4000", "Sales", AccountType::income);
    TaxCode vat;
    vat.id = Uuid::random();
    vat.code = "VAT";
    vat.rate = dec("0.2");
    RecordList<TaxCode> taxCodes{vat};
    RecordList<BusinessDocument> documents;
    const auto taxed = [&](const char* number, const char* amount) {
        BusinessDocument document = oneLineDocument(DocumentKind::invoice, number, amount, sales, CurrencyCode::usd());
        // The line holds only the id of the code; the rate comes from whichever code list the
        // total is worked out with.
        document.lines[0].taxCodeID = vat.id;
        return document;
    };
    documents.append(taxed("INV-1", "100.00"));
    documents.append(oneLineDocument(DocumentKind::bill, "BILL-1", "40.00", sales, CurrencyCode::usd()));

    // The lambdas capture the lists by reference and change them in place, so each edit starts
    // from what the one before it left.
    const std::vector<std::pair<std::string, std::function<void()>>> edits = {
        {"as made", [] {}},
        {"a document's line changed",
         [&] {
             BusinessDocument changed = documents[0];
             changed.lines[0].unitPrice = dec("150.00");
             documents.replace(0, changed);
         }},
        {"a new document", [&] { documents.append(taxed("INV-2", "10.00")); }},
        {"the tax rate changed",
         [&] {
             TaxCode changed = taxCodes[0];
             changed.rate = dec("0.1");
             taxCodes.replace(0, changed);
         }},
        {"the tax code removed", [&] { taxCodes.erase(0); }},
    };
    std::vector<std::pair<RecordList<BusinessDocument>, RecordList<TaxCode>>> states;
    const auto expectTheDocuments = [](const RecordList<BusinessDocument>& documents,
                                       const RecordList<TaxCode>& taxCodes, const std::string& what) {
        const std::vector<TaxCode> codes = taxCodes.toVector();
        const auto totals = DocumentTotals::of(documents, taxCodes);
        for (const BusinessDocument& document : documents) {
            ASSERT_NE(totals->find(document), nullptr) << what;
            EXPECT_EQ(*totals->find(document), document.total(codes)) << what << ": " << document.number;
        }
        EXPECT_EQ(DocumentTotals::of(documents, taxCodes), totals) << what << ": one table per state";
    };
    for (const auto& [what, edit] : edits) {
        edit();
        expectTheDocuments(documents, taxCodes, what);
        // Stores copies of both lists, so later edits do not reach the kept state.
        states.emplace_back(documents, taxCodes);
    }
    // With the code removed its id finds no rate, so the total is the bare 150.00; at 0.2 it was
    // 180.00 and at 0.1 it was 165.00.
    EXPECT_EQ(*DocumentTotals::of(documents, taxCodes)->find(documents[0]), dec("150.00"));
    // Kept states, and the documents of one under the tax codes of another.
    for (const auto& [kept, codes] : states) expectTheDocuments(kept, codes, "kept");
    // The documents of the price change meet the now empty code list, then their own codes again:
    // INV-1 must go from 150.00 back to 180.00.
    expectTheDocuments(states[1].first, states.back().second, "under later tax codes");
    expectTheDocuments(states[1].first, states[1].second, "under its own tax codes again");

    // Built but never appended, so the table answers null for it.
    const BusinessDocument elsewhere = taxed("INV-9", "1.00");
    EXPECT_EQ(DocumentTotals::of(documents, taxCodes)->find(elsewhere), nullptr);
}

} // namespace
} // namespace kelvo

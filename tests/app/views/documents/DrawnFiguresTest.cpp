/*
 * Draws one three-line document three ways, as panel rows, editor rows and a printed page, and
 * checks that each adds up by its own figures. The test walks every pairing of currency, document
 * kind and discount, building a new shop and draft each time. Panel and editor amounts exist only
 * as text, so they are read back into decimals before being summed; the paper hands over its
 * decimals directly. Subtotal, discount and tax worked out from the document itself serve as the
 * outside reference.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/views/documents/model/EditorForm.h"
#include "app/views/documents/model/EditorTexts.h"
#include "app/views/documents/model/PanelModel.h"
#include "app/views/paper/model/PaperPage.h"
#include "core/documents/DocumentFigures.h"
#include "core/money/Format.h"
#include "support/ScopedLanguage.h"
#include "views/documents/DocumentsTestSupport.h"

namespace kelvo::drawn_figures_test {
namespace {

using namespace test;

const Locale us{"en_US"};

// The amount a drawn money text says, in English number marks ("$12,620.00", "¥270,000", "−5.00").
Decimal figure(const QString& drawn) {
    // Currency signs, group commas and spaces are dropped, so "−$1,250.00" becomes "-1250.00". A
    // minus counts only before the first digit or point; a later dash is ignored. The text must
    // hold a single number, since the digits of two would run together into one.
    std::string digits;
    for (const QChar c : drawn) {
        if (c.isDigit() || c == QLatin1Char('.')) digits += static_cast<char>(c.unicode());
        if ((c == QLatin1Char('-') || c == QChar(0x2212)) && digits.empty()) digits += '-';
    }
    const std::optional<Decimal> read = Decimal::parse(digits);
    // An unreadable text records a failure and then counts as zero, so the remaining checks of
    // that combination still run.
    EXPECT_TRUE(read) << drawn.toStdString();
    return read.value_or(Decimal());
}

// Quotes and credits have no kind of their own here: they are an invoice or a bill with one more
// field set on the draft.
struct Kind {
    const char* name;
    DocumentKind kind;
    bool quote = false;
    bool credit = false;
};

const Kind kinds[] = {
    {"invoice", DocumentKind::invoice},
    {"bill", DocumentKind::bill},
    {"quote", DocumentKind::invoice, true},
    {"credit note", DocumentKind::invoice, false, true},
    {"vendor credit", DocumentKind::bill, false, true},
};

// Discounts for the first and third line of the draft; the second line never gets one, so
// discounted and plain lines are always mixed.
struct Discounts {
    const char* name;
    std::optional<LineDiscount> first;
    std::optional<LineDiscount> third;
};

const Discounts discounts[] = {
    {"no discount", std::nullopt, std::nullopt},
    {"a line percent", LineDiscount{LineDiscountKind::percent, dec("10")}, std::nullopt},
    {"a line amount", std::nullopt, LineDiscount{LineDiscountKind::amount, dec("7.50")}},
    {"a percent and an amount", LineDiscount{LineDiscountKind::percent, dec("12.5")},
     LineDiscount{LineDiscountKind::amount, dec("7.50")}},
};

// Every document, in the panel, the editor and on paper, draws lines whose figures add up to
// the subtotal drawn under them, and a total that is that subtotal and the tax: in every kind,
// with each kind of discount, in a currency with cents and one without. A discount is said with
// the subtotal (drawn after the lines' discounts), never taken off it a second time.
TEST(DrawnFiguresTest, LinesSubtotalAndDiscountAddUpAsDrawnInEveryDocument) {
    // The row labels are compared with English words and `figure` expects English number marks, so
    // this must stay alive until the last check.
    const ScopedLanguage english(AppLanguage::en);
    for (const CurrencyCode& currency : {CurrencyCode::usd(), CurrencyCode("JPY")}) {
        for (const Kind& kind : kinds) {
            for (const Discounts& off : discounts) {
                // The same assertions run for 2 × 5 × 4 = 40 combinations; the trace tells which
                // one failed.
                SCOPED_TRACE(std::string(kind.name) + " · " + off.name + " · " + currency.rawValue());
                // Built anew for each combination, so the document appended further down never
                // meets one from an earlier round.
                DocumentsShop shop;
                const bool yen = currency == CurrencyCode("JPY");
                // The numbers force rounding: 2.5 × 33.335 is 83.3375, not whole cents, and 12.5
                // percent of 2.5 × 135000 yen is 42187.5, not whole yen. Figures rounded
                // separately could then miss their drawn sum by one unit.
                BusinessDocument document =
                    shop.draft({{"Design", "2.5", yen ? "135000" : "33.335", std::nullopt, shop.vat.id},
                                {"Gift packaging", "1", yen ? "22000" : "220"},
                                {"Prints", "3", yen ? "1999" : "19.99", std::nullopt, shop.vat.id}},
                               "2026-03-01", kind.kind, currency, yen ? "150" : "1");
                document.lines[0].discount = off.first;
                // The line holds its own copy, so the yen amount set next leaves the shared table
                // unchanged for later rounds.
                document.lines[2].discount = off.third;
                // An amount off is in the currency's own units.
                if (yen && off.third) document.lines[2].discount->value = dec("750");
                if (kind.quote) document.quoteStatus = QuoteStatus::open;
                if (kind.credit) document.creditFor = Uuid::random();
                const std::vector<TaxCode> codes = taxCodesOf(shop.books);
                const Decimal discount = discountTotal(document);
                const Decimal tax = document.tax(codes);

                // The panel's lines card.
                {
                    const PanelModel::LinesCard card = PanelModel::linesCard(document, shop.books, true);
                    Decimal lines;
                    for (const PanelModel::LineRow& row : card.lines) lines += figure(row.net);
                    // A failed ASSERT leaves the whole test, skipping the remaining combinations
                    // too; it is used where the following code indexes into the rows.
                    ASSERT_FALSE(card.totals.empty());
                    const PanelModel::TotalsRow& subtotal = card.totals.front();
                    EXPECT_EQ(subtotal.label.toStdString(), "Subtotal");
                    EXPECT_EQ(figure(subtotal.value), lines);
                    EXPECT_EQ(subtotal.sub.has_value(), !discount.isZero());
                    if (subtotal.sub) EXPECT_EQ(figure(*subtotal.sub), discount) << subtotal.sub->toStdString();
                    Decimal added = figure(subtotal.value);
                    // Rows between the first and the last must all be tax. Writing `i + 1 < size`
                    // keeps the last row, the total, out of the sum.
                    for (std::size_t i = 1; i + 1 < card.totals.size(); ++i) {
                        EXPECT_EQ(card.totals[i].label.toStdString(), "Tax");
                        added += figure(card.totals[i].value);
                    }
                    EXPECT_EQ(figure(card.totals.back().value), added);
                    // Rows that agree with each other could still all be wrong; this ties their
                    // sum to the document's own figures.
                    EXPECT_EQ(added, document.subtotal() + tax);
                }

                // The editor's cards and totals.
                {
                    shop.books.documents.append(document);
                    const EditorForm form = EditorForm::open(kind.kind, document, document.contactID, shop.books,
                                                             day("2026-03-10"), us);
                    const EditorDerived derived = form.derive(shop.books);
                    Decimal lines;
                    for (const EditorLine& line : form.lines)
                        lines += figure(EditorTexts::cardAmountText(line, form.currency, us));
                    const std::vector<EditorTexts::TotalRow> rows = EditorTexts::totals(form, derived, shop.books);
                    // Rows 0, 1 and 2 are read by position below.
                    ASSERT_GE(rows.size(), 3U);
                    EXPECT_EQ(rows[0].label.toStdString(), "Subtotal");
                    EXPECT_EQ(figure(rows[0].value), lines);
                    EXPECT_EQ(rows[0].sub.has_value(), !discount.isZero());
                    if (rows[0].sub) EXPECT_EQ(figure(*rows[0].sub), discount) << rows[0].sub->toStdString();
                    EXPECT_EQ(rows[1].label.toStdString(), "Tax");
                    // The total is recognised by being strong, so an extra row ahead of it stops
                    // the test here instead of being taken for the total.
                    ASSERT_TRUE(rows[2].strong);
                    EXPECT_EQ(figure(rows[2].value), figure(rows[0].value) + figure(rows[1].value));
                }

                // The paper: the printed lines and totals.
                if (kind.kind == DocumentKind::invoice) {
                    // Quotes and credit notes come through here as well, as their kind is invoice;
                    // bills and vendor credits are not printed.
                    const PaperPage page(shop.books, PaperRequest{document}, day("2026-03-10"));
                    Decimal lines;
                    for (const PrintedLine& line : page.lines()) lines += line.amount;
                    const std::vector<DocumentPrint::Total>& totals = page.printed().totals;
                    ASSERT_FALSE(totals.empty());
                    EXPECT_EQ(totals.front().amount, lines);
                    Decimal added = totals.front().amount;
                    for (const DocumentPrint::Total& total : totals)
                        if (total.kind.kind == DocumentPrint::TotalKind::Case::tax) added += total.amount;
                    // A second pass, because the tax sum must be complete before the total is
                    // compared with it, whatever the order of the rows.
                    for (const DocumentPrint::Total& total : totals) {
                        // The subtotal already equals the sum of the discounted lines, so a
                        // discount row of its own would read as a second deduction.
                        EXPECT_NE(total.kind.kind, DocumentPrint::TotalKind::Case::discount);
                        if (total.kind.kind == DocumentPrint::TotalKind::Case::total) EXPECT_EQ(total.amount, added);
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace kelvo::drawn_figures_test

/*
 * Pins down the texts and figures a printed page shows: lines, term titles, totals, stamps, notes,
 * letterhead, bank details and the widths that decide where text breaks. Most tests take a Page
 * fixture, change its document, and only then call page(), which puts the document into the books
 * and builds a PaperPage for a fixed day. The rest call free functions such as printedLines,
 * resolvedLogo, paymentBlock and joinedLines with hand-made values. Expected texts are written out
 * in full, so the language is pinned wherever wording matters, and the page's language is kept
 * distinct from the interface's.
 */
#include <gtest/gtest.h>

#include "app/l10n/L10n.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/ColorContrast.h"
#include "app/views/paper/model/JoinedLines.h"
#include "app/views/paper/model/PaperPage.h"
#include "core/documents/DocumentFigures.h"
#include "core/records/Brand.h"
#include "core/worktools/DocumentBrand.h"
#include "support/BidiMarks.h"
#include "support/DocumentShop.h"
#include "support/ScopedLanguage.h"

namespace kelvo {
namespace {

using namespace test;

// The date and the amount are what the tests vary. Each payment gets its own id, while the two ids
// at the end stay default-constructed.
Payment paid(const char* date, const char* amount) {
    return Payment{Uuid::random(), day(date), dec(amount), dec("1"), Uuid(), Uuid()};
}

// Makes one term of 100 for each label, due on the first of each month from April 2026. The
// default three add up to 300, the fixture's 3 x 100, so plan and total agree. The month is simply
// counted up, so more than nine labels would run past December.
PaymentPlan threeTerms(std::initializer_list<std::optional<std::string>> labels = {std::nullopt, std::nullopt,
                                                                                   std::nullopt}) {
    PaymentPlan plan;
    int month = 4;
    for (const std::optional<std::string>& label : labels) {
        PaymentTerm term;
        term.id = Uuid::random();
        term.dueDate = LocalDate(2026, month++, 1);
        term.amount = dec("100");
        term.label = label;
        plan.terms.push_back(term);
    }
    return plan;
}

// Members are initialised in the order they are declared, so shop has to stand above document,
// which it drafts. The draft is one line of 3 x 100, and the totals of 300.00 in the tests below
// rest on it.
struct Page {
    Shop shop;
    BusinessDocument document;
    // English texts while it lives; the language found comes back after it.
    const test::ScopedLanguage english{AppLanguage::en, test::ScopedLanguage::textsOnly};
    Page() : document(shop.draft({{"Work", "3", "100"}})) {
        document.number = "INV-0042";
        document.status = DocumentStatus::issued;
    }
    // Hands the document to both the books and the request, so changes to it belong before this
    // call. A second call would append the same document to the books again. The fixed day keeps
    // results independent of the clock.
    PaperPage page(std::optional<std::int64_t> request = std::nullopt, const char* today = "2026-03-10") {
        shop.books.documents.append(document);
        PaperRequest asked;
        asked.document = document;
        asked.request = request;
        return PaperPage(shop.books, asked, day(today));
    }
};

TEST(PaperPageTest, PrintedLinesWriteQuantitiesUnitsAndDiscounts) {
    struct Row {
        const char* quantity;
        std::optional<std::string> unit;
        std::optional<LineDiscount> discount;
        const char* printedQuantity;
        std::optional<std::string> column;
        std::optional<std::string> note;
    };
    // The amounts follow from a unit price of 100: 3 x 100 = 300 less 10% is 30.00 off, and 2.5 x
    // 100 = 250 less 12.5% is 31.25 off. A percentage shows in the column and its amount in the
    // note, while a fixed discount has just the amount for both. A unit of spaces and tabs counts
    // as no unit, so nothing trails the quantity.
    const Row rows[] = {
        {"3", std::string(" \t "), std::nullopt, "3", std::nullopt, std::nullopt},
        {"3", std::string("hrs"), LineDiscount{LineDiscountKind::percent, dec("10")}, "3 hrs", "\u221210%",
         "Discount 10% \u00B7 \u221230.00"},
        {"2.5", std::nullopt, LineDiscount{LineDiscountKind::percent, dec("12.5")}, "2.5", "\u221212.5%",
         "Discount 12.5% \u00B7 \u221231.25"},
        {"0.125", std::nullopt, LineDiscount{LineDiscountKind::amount, dec("5")}, "0.125", "\u22125.00",
         "Discount \u22125.00"},
    };
    const test::ScopedLanguage english(AppLanguage::en, test::ScopedLanguage::textsOnly);
    for (const Row& row : rows) {
        BusinessDocument document;
        document.currency = CurrencyCode::usd();
        DocumentLine line;
        line.description = "Work";
        line.quantity = dec(row.quantity);
        line.unit = row.unit;
        line.unitPrice = dec("100");
        line.discount = row.discount;
        document.lines.push_back(line);
        // Without a requested term the document's own lines are printed, so the empty list of
        // installments has no effect on the result.
        const std::vector<PrintedLine> printed = printedLines(document, std::nullopt, DocumentText{}, {});
        ASSERT_EQ(printed.size(), 1u);
        EXPECT_EQ(printed[0].quantity, row.printedQuantity);
        EXPECT_EQ(printed[0].discount, row.column) << row.quantity;
        EXPECT_EQ(printed[0].discountNote, row.note) << row.quantity;
        EXPECT_EQ(printed[0].amount, line.net(document.currency));
    }
}

// Page numbers are counts: the page language's digits, as its dates and counts of terms have.
TEST(PaperPageTest, PageNumbersUseThePageLanguagesDigits) {
    for (const auto& [language, place] : {std::pair{"ar", "٢/٣"}, std::pair{"en", "2/3"}, std::pair{"de", "2/3"}}) {
        // The fixture keeps the interface in English, so Arabic digits can only come from the
        // document's language.
        Page fixture;
        fixture.document.language = language;
        const PaperPage page = fixture.page();
        // The part is filled in by hand, which tests the numbering without laying out three pages.
        PagePart part;
        part.number = 2;
        part.count = 3;
        EXPECT_EQ(page.pageNumber(part), std::optional<std::string>(place)) << language;
        EXPECT_TRUE(page.continuation(part).ends_with(place)) << page.continuation(part);
        part.count = 1;
        EXPECT_FALSE(page.pageNumber(part)) << "a single page has no number";
    }
}

TEST(PaperPageTest, PaymentRequestRowsAskForTheOpenTermsUpToTheRequestedOne) {
    // Every installment counts itself as one of three and falls due on the first of the month,
    // term 1 in April. The last two numbers are the term's full amount and what is still open on
    // it.
    const auto installment = [](std::int64_t term, const char* amount, const char* open) {
        return Installment{term, 3, LocalDate(2026, 3 + static_cast<int>(term), 1), dec(amount), dec(open), true};
    };
    BusinessDocument document;
    document.number = "INV-7";
    document.currency = CurrencyCode::usd();
    document.lines.push_back(DocumentLine{});
    document.lines[0].description = "Build";
    struct Row {
        const char* name;
        std::vector<Installment> installments;
        std::int64_t request;
        std::vector<std::string> prices;
    };
    // A row is printed for every term up to the requested one that still has something open,
    // priced at the open part: 40, 0 and 100 give rows of 40 and 100. If nothing is open up to
    // there, the requested term is printed alone at its full 100, so the request is not empty. A
    // term that does not exist gives no rows.
    const Row rows[] = {
        {"terms 1 and 3 open, 2 paid", {installment(1, "100", "40"), installment(2, "100", "0"), installment(3, "100", "100")},
         3, {"40", "100"}},
        {"term 3 paid, term 1 open", {installment(1, "100", "100"), installment(2, "100", "0"), installment(3, "100", "0")},
         3, {"100"}},
        {"all paid up to 3", {installment(1, "100", "0"), installment(2, "100", "0"), installment(3, "100", "0")}, 3,
         {"100"}},
        {"no such term", {installment(1, "100", "0")}, 5, {}},
    };
    for (const Row& row : rows) {
        const std::vector<PrintedLine> printed = printedLines(document, row.request, DocumentText{}, row.installments);
        std::vector<std::string> prices;
        for (const PrintedLine& line : printed) {
            prices.push_back(line.price.toString());
            // A term is asked for as one whole: the quantity is 1 and no discount is shown,
            // whatever the document's lines hold.
            EXPECT_EQ(line.quantity, "1");
            EXPECT_FALSE(line.discount);
        }
        EXPECT_EQ(prices, row.prices) << row.name;
    }
    const std::vector<PrintedLine> first =
        printedLines(document, 3, DocumentText{}, {installment(3, "100", "100")});
    EXPECT_EQ(first[0].description, "Term 3 of 3 \u00B7 Build (INV-7)");
    // Without lines there is no description to borrow. The row must still be made without reading
    // a first line, and the empty description leaves two spaces before the bracket.
    document.lines.clear();
    EXPECT_EQ(printedLines(document, 3, DocumentText{}, {installment(3, "100", "100")})[0].description,
              "Term 3 of 3 \u00B7  (INV-7)");
}

TEST(PaperPageTest, TermTitlesKeepOnlyWhatALabelAddsToTheBase) {
    // The base is "Term 2 of 3". A label that repeats "Term 2" with a dash after it loses that
    // start, and one that is only the repetition, or blank, adds nothing. A colon is not taken as
    // such a dash, so that label is kept whole after the separator.
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {std::string("Term 2 \u2013 Deposit"), "Term 2 of 3 \u00B7 Deposit"},
        {std::string("Deposit"), "Term 2 of 3 \u00B7 Deposit"},
        {std::string("Term 2"), "Term 2 of 3"},
        {std::string("  "), "Term 2 of 3"},
        {std::nullopt, "Term 2 of 3"},
        {std::string("Term 2: Deposit"), "Term 2 of 3 \u00B7 Term 2: Deposit"},
    };
    for (const auto& [label, title] : cases) {
        Page f;
        f.document.plan = threeTerms({std::nullopt, label, std::nullopt});
        const PaperPage page = f.page();
        EXPECT_EQ(page.termTitle(page.installments()[1]), title) << label.value_or("none");
    }
    // An invoice without a plan still has one installment, so index 0 can be read here and the
    // title counts one of one.
    Page f;
    const PaperPage page = f.page();
    EXPECT_EQ(page.termTitle(page.installments()[0]), "Term 1 of 1");
}

TEST(PaperPageTest, TotalRowsEndInOneFinalRowWrittenWithItsCurrency) {
    {
        Page f;
        const PaperPage page = f.page();
        const std::vector<TotalRow>& rows = page.totalRows();
        // The size is asserted before rows are indexed. The total is strong without being final
        // and has the currency in its label, with a plain number. The final row puts the currency
        // sign on the amount instead.
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[1].label, "Total (USD)");
        EXPECT_TRUE(rows[1].strong && !rows[1].isFinal);
        EXPECT_EQ(rows[1].value, "300.00");
        EXPECT_EQ(rows[2], (TotalRow{"Amount due", "$300.00", true, true, false}));
    }
    {
        Page f;
        // A part payment adds a row with a minus sign, U+2212, and renames the last one: 300 - 100
        // = 200 is a balance, no longer the amount due. The lead has to use the same label as the
        // final row.
        f.document.payments = {paid("2026-03-05", "100")};
        const PaperPage page = f.page();
        EXPECT_EQ(page.totalRows().back(), (TotalRow{"Balance due", "$200.00", true, true, false}));
        EXPECT_EQ(page.totalRows()[2].value, "\u2212100.00");
        EXPECT_EQ(page.lead().label, "Balance due");
        EXPECT_EQ(page.lead().progress, "Received 100.00 of 300.00 \u00B7 on Mar 5, 2026");
    }
    {
        Page f;
        // Nothing is due on a quote, so no row follows the total. The total itself becomes the
        // final row and takes the currency sign.
        f.document.quoteStatus = QuoteStatus::open;
        const PaperPage page = f.page();
        EXPECT_EQ(page.totalRows().back(), (TotalRow{"Total (USD)", "$300.00", true, true, false}));
        EXPECT_EQ(page.closingNote(), ClosingNote::acceptance);
    }
    {
        Page f;
        // The id belongs to no invoice in the books, so the footer note has to do without a number
        // and prints a dash. The amounts are negative because a credit reduces what is owed.
        f.document.creditFor = Uuid::random();
        const PaperPage page = f.page();
        EXPECT_EQ(page.totalRows().back().label, "Credit total");
        EXPECT_EQ(page.totalRows().back().value, "\u2212$300.00");
        EXPECT_EQ(page.lead().value, "\u2212$300.00");
        EXPECT_EQ(page.footerNotes(std::nullopt).front(), "This credit note reduces invoice \u2014.");
    }
}

TEST(PaperPageTest, StampsPillsAndNotesFollowTheDocumentsState) {
    struct Row {
        const char* name;
        std::function<void(BusinessDocument&)> change;
        std::optional<std::string> pill;
        bool stamp;
        ClosingNote note;
    };
    // Each change is applied to a fresh issued invoice of 300 before the page is built, so a row
    // names only what differs from that. Quotes and credit notes show that the kind of document
    // comes before its state: a draft quote has no draft pill and keeps the acceptance note, and a
    // void credit note has the pill but neither the stamp nor its closing note.
    const Row rows[] = {
        {"open invoice", [](BusinessDocument&) {}, "Unpaid", false, ClosingNote::none},
        {"paid invoice", [](BusinessDocument& d) { d.payments = {paid("2026-03-06", "300")}; }, "Paid", true,
         ClosingNote::stamp},
        {"void invoice", [](BusinessDocument& d) { d.status = DocumentStatus::voided; }, "Voided", true,
         ClosingNote::stamp},
        {"draft", [](BusinessDocument& d) { d.status = DocumentStatus::draft; }, "Draft", false,
         ClosingNote::draftPayTo},
        {"draft quote",
         [](BusinessDocument& d) {
             d.status = DocumentStatus::draft;
             d.quoteStatus = QuoteStatus::open;
         },
         std::nullopt, false, ClosingNote::acceptance},
        {"open bill", [](BusinessDocument& d) { d.kind = DocumentKind::bill; }, std::nullopt, false,
         ClosingNote::internalCopy},
        {"void credit note",
         [](BusinessDocument& d) {
             d.creditFor = Uuid::random();
             d.status = DocumentStatus::voided;
         },
         "Voided", false, ClosingNote::creditEffect},
    };
    for (const Row& row : rows) {
        Page f;
        row.change(f.document);
        const PaperPage page = f.page();
        const auto pill = page.pill();
        // Only the pill's text is compared. The other half of the pair is left open.
        EXPECT_EQ(pill ? std::optional<std::string>(pill->first) : std::nullopt, row.pill) << row.name;
        EXPECT_EQ(page.stamp().has_value(), row.stamp) << row.name;
        EXPECT_EQ(page.closingNote(), row.note) << row.name;
    }
}

// A value filled into a printed sentence reads as the page's language writes it there, whatever
// the interface's language: a date in Japanese joins its particle, French elides "de" before a
// vowel, a Chinese name joins its words while a Latin one stays set apart.
TEST(PaperPageTest, AValueInAPrintedSentenceIsWrittenAsThePagesLanguageWritesIt) {
    const struct {
        const char* language;
        const char* key;
        std::string value;
        const char* expected;
    } cases[] = {
        {"ja", "Paid in full on %@. Thank you!", "", "2026年3月6日に全額お支払いいただきました。ありがとうございました。"},
        {"ja", "Bill from %@", "Orange Pro", "Orange Pro からの支払請求書"},
        {"fr", "Bill from %@", "Orange Pro", "Facture fournisseur d’Orange Pro"},
        {"fr", "Bill from %@", "Lumen", "Facture fournisseur de Lumen"},
        {"zh-Hans", "Bill from %@", "橙子科技", "来自橙子科技的供应商账单"},
        {"zh-Hans", "Bill from %@", "Orange Pro", "来自 Orange Pro 的供应商账单"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        Page f;
        f.document.language = c.language;
        const PaperPage page = f.page();
        // A case without a value uses a date, which is written by the page itself. It therefore
        // has to wait until the page exists and knows its language.
        const std::string value = c.value.empty() ? page.date(day("2026-03-06")) : c.value;
        // The key is the English text with %@ as the place for the value. The result is in the
        // document's language although the fixture holds the interface in English.
        EXPECT_EQ(page.format(c.key, {value}), c.expected);
    }
}

// The number prints in the figures' face and the words with it in the text face, so the page
// keeps them apart; the running header of later pages still reads them as one line.
TEST(PaperPageTest, TheNumberLineKeepsTheNumberApartFromItsWords) {
    struct Row {
        const char* name;
        AppLanguage language;
        std::function<void(BusinessDocument&)> change;
        std::optional<std::int64_t> request;
        const char* number;
        const char* note;
        const char* line;
    };
    // The note is what stands beside the number, and the line joins both only when both exist: a
    // draft without a number shows the note alone, with no separator in front. A payment request
    // adds its term to the number, so term 2 of INV-0042 becomes INV-0042-2.
    const Row rows[] = {
        {"open invoice", AppLanguage::en, [](BusinessDocument&) {}, std::nullopt, "INV-0042", "", "INV-0042"},
        {"bill", AppLanguage::en, [](BusinessDocument& d) { d.kind = DocumentKind::bill; }, std::nullopt, "INV-0042",
         "internal copy", "INV-0042 \u00B7 internal copy"},
        {"bill in Arabic", AppLanguage::ar, [](BusinessDocument& d) { d.kind = DocumentKind::bill; }, std::nullopt,
         "INV-0042", "نسخة داخلية", "INV-0042\u2002\u00B7\u2002نسخة داخلية"},
        {"draft without a number", AppLanguage::en,
         [](BusinessDocument& d) {
             d.status = DocumentStatus::draft;
             d.number.clear();
         },
         std::nullopt, "", "Number given on issue", "Number given on issue"},
        {"payment request", AppLanguage::en, [](BusinessDocument& d) { d.plan = threeTerms(); }, 2, "INV-0042-2",
         "term 2 of 3", "INV-0042-2 \u00B7 term 2 of 3"},
    };
    for (const Row& row : rows) {
        Page f;
        row.change(f.document);
        // This second language lies over the fixture's English and must be set before the page is
        // built. It is destroyed before the fixture, so the two are undone in reverse order. The
        // Arabic row sets no document language, so here the page's words follow the interface.
        const test::ScopedLanguage inLanguage(row.language, test::ScopedLanguage::textsOnly);
        const PaperPage page = f.page(row.request);
        EXPECT_EQ(page.docNumber(), row.number) << row.name;
        EXPECT_EQ(page.numberNote(), row.note) << row.name;
        EXPECT_EQ(page.numberLine(), row.line) << row.name;
        EXPECT_TRUE(page.continuation(std::nullopt).find(row.line) != std::string::npos) << row.name;
    }
}

// On an Arabic page the dot between the parts of a line stands wider apart, so beside a digit
// ("INV-0042-2 · ١٤ مارس", "القسط ٢ من ٣ · Deposit") it does not read as an Arabic-Indic zero;
// the other languages keep the plain separator.
TEST(PaperPageTest, ThePartsOfALineArePartedByThePageLanguagesSeparator) {
    for (const auto& [language, separator] : {std::pair{"ar", "\u2002\u00B7\u2002"}, std::pair{"en", " \u00B7 "},
                                              std::pair{"de", " \u00B7 "}}) {
        Page f;
        f.document.language = language;
        f.document.plan = threeTerms({std::nullopt, std::string("Deposit"), std::nullopt});
        // Asking for term 2 makes the page's lines term rows, which is why the first row ends in
        // the work and the invoice number rather than in a plain description.
        const PaperPage page = f.page(2);
        EXPECT_EQ(page.separator(), separator) << language;
        const std::string title = page.termTitle(page.installments()[1]);
        EXPECT_TRUE(title.ends_with(std::string(separator) + "Deposit")) << language << ": " << title;
        EXPECT_EQ(page.numberLine(), page.docNumber() + separator + page.numberNote()) << language;
        ASSERT_FALSE(page.lines().empty()) << language;
        const std::string& row = page.lines().front().description;
        EXPECT_TRUE(row.ends_with(std::string(separator) + "Work (INV-0042)")) << language << ": " << row;
        // A letterhead line typed with the plain separator is set again with the page's.
        const std::string letterhead = page.joined({"Main St 1", "555 0100 \u00B7 shop.example"}, 1000,
                                                   [](const std::string& text) { return static_cast<double>(text.size()); });
        // Two groups of digits hold no strong letter, so on a right-to-left page they would swap
        // places and read "0100 555". The isolate keeps the phone number in order.
        const std::string phone = page.rightToLeft() ? BidiText::isolated(std::string("555 0100")) : "555 0100";
        EXPECT_NE(letterhead.find(std::string(separator) + phone), std::string::npos)
            << language << ": " << letterhead;
    }
}

// The paid stamp's bottom line reads as the other lines of the page: the number first, then the
// whole date. On an Arabic page a Latin number before the date took the day into its own
// left-to-right run, so the line read "6 · INV-0042" with the month and year apart from it.
TEST(PaperPageTest, TheStampLineKeepsTheNumberFirstAndTheDateWhole) {
    for (const char* language : {"ar", "en"}) {
        Page f;
        f.document.language = language;
        // The payment covers the whole 300, which is what gives the page its stamp. A smaller one
        // would leave the stamp empty and the assertion below would stop the test.
        f.document.payments = {paid("2026-03-06", "300")};
        const PaperPage page = f.page();
        ASSERT_TRUE(page.stamp().has_value()) << language;
        const std::string day = page.date(page.stamp()->date);
        // QString is needed for the reordering below, which works on the text as displayed and not
        // as stored.
        const QString line = QString::fromStdString(page.stampLine());
        if (!page.rightToLeft()) {
            EXPECT_EQ(line.toStdString(), "INV-0042 \u00B7 " + day);
            continue;
        }
        // Read from the left as the eye meets it: the date, the dot, and at the right the number.
        const QString shown = rightToLeftVisual(line);
        EXPECT_EQ(shown, rightToLeftVisual(QString::fromStdString(day)) +
                             QString::fromStdString(page.separator()) + QStringLiteral("INV-0042"))
            << shown.toStdString();
    }
}

TEST(PaperPageTest, LogoRulesFollowTheModeAndTheImagesShape) {
    InvoiceStyle automatic;
    InvoiceStyle square;
    square.logoMode = LogoMode::square;
    InvoiceStyle wide;
    wide.logoMode = LogoMode::wide;
    InvoiceStyle none;
    none.logoMode = LogoMode::none;
    // The second argument is the image's proportion, or nothing when there is no image. The third
    // matters only in square mode without an image, where it gives the icon tile; automatic mode
    // ignores it. A fixed mode overrules the shape, so a 3.0 image is still square there. In
    // automatic mode 1.0 counts as square and 3.0 as wide, and these cases leave the exact turning
    // point open.
    EXPECT_EQ(resolvedLogo(automatic, std::nullopt, true), ResolvedLogo::none);
    EXPECT_EQ(resolvedLogo(automatic, 1.0, false), ResolvedLogo::squareImage);
    EXPECT_EQ(resolvedLogo(automatic, 3.0, false), ResolvedLogo::wideImage);
    EXPECT_EQ(resolvedLogo(square, std::nullopt, true), ResolvedLogo::iconTile);
    EXPECT_EQ(resolvedLogo(square, std::nullopt, false), ResolvedLogo::none);
    EXPECT_EQ(resolvedLogo(square, 3.0, false), ResolvedLogo::squareImage);
    EXPECT_EQ(resolvedLogo(wide, 1.0, false), ResolvedLogo::wideImage);
    EXPECT_EQ(resolvedLogo(none, 3.0, true), ResolvedLogo::none);
}

TEST(PaperPageTest, AccentsAreDarkenedUntilWhiteTextReadsOnThem) {
    EXPECT_DOUBLE_EQ(*ColorContrast::luminance("#FFFFFF"), 1.0);
    EXPECT_DOUBLE_EQ(*ColorContrast::luminance("#000000"), 0.0);
    EXPECT_NEAR(*ColorContrast::luminance("#2bb3b1"), 0.359, 0.001);
    // A colour that is not a # with six hex digits gives no value, neither a luminance nor a
    // darker shade, so callers have to handle an empty result.
    EXPECT_FALSE(ColorContrast::luminance("#12345"));
    EXPECT_FALSE(ColorContrast::darkened("blue", 4.5));
    // The expected colours fit steps that each keep 94% of every channel: 255 x 0.94^13 is about
    // 114, or 72 in hex. White text on that grey has a contrast of about 4.8, while the step
    // before, 121, gives about 4.35 and misses the 4.5 asked for. A colour that already passes
    // keeps its value and is only rewritten in upper case.
    const std::pair<const char*, const char*> cases[] = {
        {"#2BB3B1", "#208382"}, // five steps
        {"#2bb3b1", "#208382"}, // read in either case, written upper-case
        {"#FFFFFF", "#727272"}, // thirteen steps
        {"#6B6B75", "#6B6B75"}, // already dark enough
        {"#1a2b6c", "#1A2B6C"},
    };
    for (const auto& [accent, expected] : cases) EXPECT_EQ(ColorContrast::darkened(accent, 4.5), expected) << accent;
    // A contrast out of reach stops after 40 steps.
    EXPECT_EQ(ColorContrast::darkened("#FFFFFF", 21), "#151515");
}

TEST(PaperPageTest, CarriedTotalsSumThePrintedAmountsBeforeAndUpToThePage) {
    Page f;
    f.document.lines.clear();
    // The amounts run from 1 to 30, so the sum of the first n lines is n(n + 1) / 2: 55 after ten
    // lines, 325 after 25.
    for (int i = 0; i < 30; ++i) {
        DocumentLine line;
        line.id = Uuid::random();
        line.description = "Line";
        line.quantity = Decimal(1);
        line.unitPrice = Decimal(i + 1);
        f.document.lines.push_back(line);
    }
    const PaperPage page = f.page();
    // The range leaves out its upper end. Every part claims to be page 1 of 3, so the results
    // below can come only from the range of lines, not from the page's number.
    const auto carried = [&](int lower, int upper) {
        return page.carried(PagePart{{lower, upper}, {0, 0}, false, 1, 3, std::nullopt});
    };
    // The first value is the sum before the page and the second the sum up to its end. The first
    // page has nothing to bring forward and the page with the last line nothing to carry on, so
    // those sides are empty, not zero. A page with no lines, 30 to 30, has neither.
    EXPECT_EQ(carried(0, 10), std::pair(std::optional<Decimal>(), std::optional<Decimal>(Decimal(55))));
    EXPECT_EQ(carried(10, 25), std::pair(std::optional<Decimal>(Decimal(55)), std::optional<Decimal>(Decimal(325))));
    EXPECT_EQ(carried(25, 30), std::pair(std::optional<Decimal>(Decimal(325)), std::optional<Decimal>()));
    EXPECT_EQ(carried(30, 30), (std::pair<std::optional<Decimal>, std::optional<Decimal>>()));
    EXPECT_EQ(page.carried(std::nullopt), (std::pair<std::optional<Decimal>, std::optional<Decimal>>()));
}

TEST(PaperPageTest, LetterheadsAndBankDetailsComeFromTheBrandOrTheBusiness) {
    Shop shop;
    shop.books.profile.address = "  Jl. Merdeka 1 \n\n  Jakarta  ";
    shop.books.profile.phone = "+62 21 555";
    shop.books.profile.website = "shop.example";
    shop.books.profile.taxID = "01.234 567";
    // Stands in for the translated label. The format must contain %@, because replace throws when
    // find returns npos.
    const auto label = [](std::string_view format, std::string_view value) {
        std::string text(format);
        return text.replace(text.find("%@"), 2, value);
    };
    // The address is split at its line breaks, trimmed, and its blank line dropped. Phone and
    // website share one line, and the tax number is held together by no-break spaces so that it
    // cannot wrap.
    EXPECT_EQ(letterhead(shop.books.profile, nullptr, false, label),
              (std::vector<std::string>{"Jl. Merdeka 1", "Jakarta", "+62 21 555 \u00B7 shop.example",
                                        "Tax\u00A0ID\u00A001.234\u00A0567"}));
    Brand brand;
    brand.name = "Fitline";
    brand.email = "   ";
    brand.taxIDOnInvoices = false;
    // A brand speaks for itself: its missing address, blank email and unset company line are left
    // out and not filled from the business, whose details are all set here.
    EXPECT_TRUE(letterhead(shop.books.profile, &brand, false, label).empty());
    EXPECT_EQ(contactEmail(shop.books, &brand), std::nullopt);
    EXPECT_EQ(companyLine(shop.books, &brand), std::nullopt);
    EXPECT_EQ(companyLine(shop.books, nullptr), "Shop");

    PaymentDetails usd;
    usd.id = Uuid::random();
    usd.currency = CurrencyCode::usd();
    usd.accountNumber = "1";
    PaymentDetails any;
    any.id = Uuid::random();
    any.accountNumber = "2";
    PaymentDetails emptyEur;
    emptyEur.id = Uuid::random();
    emptyEur.currency = CurrencyCode::eur();
    // The three entries show the order of choice. For euros the euro entry matches but has no
    // details in it, so the entry without a currency, "2", is used. For dollars the exact match
    // "1" wins.
    shop.books.profile.paymentDetails = std::vector<PaymentDetails>{usd, emptyEur, any};
    EXPECT_EQ(paymentBlock(shop.books, nullptr, CurrencyCode::eur())->accountNumber, "2");
    EXPECT_EQ(paymentBlock(shop.books, nullptr, CurrencyCode::usd())->accountNumber, "1");
    // Bank details differ from the letterhead here: the brand has only a dollar account, so a euro
    // document falls back to the business's entry without a currency.
    brand.paymentDetails = std::vector<PaymentDetails>{usd};
    EXPECT_EQ(paymentBlock(shop.books, &brand, CurrencyCode::eur())->accountNumber, "2");
}

TEST(PaperPageTest, TheTotalsColumnWidensForARowThatWouldWrapWithinTheRoomBesideIt) {
    struct Case {
        std::vector<double> needed;
        double width;
    };
    // A standard of 236 points and at most 317 beside the closing note.
    const Case cases[] = {
        {{120, 180.2}, 236},      // every row fits: the standard width
        {{120, 260.3, 250}, 261}, // the widest row's need, to the next point
        {{400}, 317},             // no wider than the room; that row wraps
        {{}, 236},
    };
    for (const Case& c : cases) EXPECT_EQ(totalsWidth(c.needed, 236, 317), c.width);
    // A note column that leaves less than the standard takes the room.
    EXPECT_EQ(totalsWidth({100}, 236, 200), 200);
}

TEST(PaperPageTest, JoinedPartsBreakOnlyBetweenPartsAndNeverLeaveASeparatorAtALinesEnd) {
    // One point a byte: " · " is four bytes wide.
    const auto bytes = [](const std::string& text) { return static_cast<double>(text.size()); };
    const std::string dot = partSeparator;
    struct Case {
        std::vector<std::string> parts;
        double width;
        std::vector<std::string> lines;
    };
    // At a width of 20, "Harbor", the separator and "Main St 1" take 6 + 4 + 9 = 19 bytes and fit.
    // Adding the next separator and "555 0100" would make 31, so the phone number moves down.
    const Case cases[] = {
        {{"Harbor", "Main St 1", "555 0100"}, 80, {"Harbor" + dot + "Main St 1" + dot + "555 0100"}},
        // The third part would pass the width: it starts the next line, the separator dropped.
        {{"Harbor", "Main St 1", "555 0100"}, 20, {"Harbor" + dot + "Main St 1", "555 0100"}},
        // Empty and blank parts add no separator.
        {{"", "Harbor", " ", "", "555 0100"}, 80, {"Harbor" + dot + "555 0100"}},
        // A part wider than the line stands alone; the one after it still starts a line.
        {{"A", "Harbor Studio of the North", "B"}, 10, {"A", "Harbor Studio of the North", "B"}},
        {{}, 80, {}},
        {{" "}, 80, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(joinedLines(c.parts, c.width, bytes), c.lines) << c.width;

    // The page also breaks a letterhead line that is itself joined at its own separators.
    Shop shop;
    const PaperPage page(shop.books, PaperRequest{shop.draft({{"Work", "1", "10"}})}, day("2026-03-10"));
    // "Main St 1", the separator and "555 0100" take 9 + 4 + 8 = 21 of the 24 bytes. The website
    // would pass that, so the break falls inside the second string given, at its own separator.
    // The empty third string adds nothing.
    EXPECT_EQ(page.joined({"Main St 1", "555 0100" + dot + "shop.example", ""}, 24, bytes),
              "Main St 1" + dot + "555 0100\nshop.example");
}

// The credit note's effect on its invoice adds up on paper: the invoice's total, less this
// credit, less what was paid, is what is left; the paid row stands only when something was.
TEST(PaperPageTest, TheCreditEffectRowsAddUpToWhatIsLeftToPay) {
    for (const char* received : {"0", "600"}) {
        SCOPED_TRACE(received);
        Page f;
        // Invoice and credit note have to point at each other: creditFor names the invoice, and
        // the invoice's credits hold the note's id with its 200. The invoice is put into the books
        // by hand, before page() adds the credit note, so that it can be found when the rows are
        // made.
        BusinessDocument invoice = f.shop.draft({{"Work", "8", "100"}});
        invoice.number = "INV-0009";
        invoice.status = DocumentStatus::issued;
        if (std::string_view(received) != "0") invoice.payments.push_back(paid("2026-03-05", received));
        // This replaces the fixture's document altogether, including the number set by the
        // constructor, so the number is given anew.
        f.document = f.shop.draft({{"Cut-downs", "2", "100"}});
        f.document.number = "CN-0001";
        f.document.creditFor = invoice.id;
        invoice.credits.push_back(DocumentCredit{f.document.id, day("2026-03-06"), dec("200")});
        f.shop.books.documents.append(invoice);
        const std::vector<std::pair<std::string, std::string>> rows = f.page().creditEffectRows();
        std::vector<std::pair<std::string, std::string>> expected{{"Invoice total", "800.00"},
                                                                  {"This credit note", "\u2212200.00"}};
        if (std::string_view(received) != "0") expected.emplace_back("Amount paid", "\u2212600.00");
        // With 600 received, 800 - 200 - 600 leaves 0, and the last row is still printed as $0.00.
        // With nothing received, 600 is left. Only this row has the currency sign, as the final
        // row of the totals does.
        expected.emplace_back("Left to pay", std::string_view(received) != "0" ? "$0.00" : "$600.00");
        EXPECT_EQ(rows, expected);
    }
}

} // namespace
} // namespace kelvo

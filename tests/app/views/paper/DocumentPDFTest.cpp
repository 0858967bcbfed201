#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include <QImage>
#include <QPainter>
#include <QPdfDocument>

#include "app/l10n/L10n.h"
#include "app/views/kit/PaperText.h"
#include "app/views/paper/DocumentPDF.h"
#include "app/views/paper/DocumentPaper.h"
#include "app/views/paper/PDFPassword.h"
#include "core/platform/FileIO.h"
#include "support/DocumentShop.h"
#include "support/ScopedLanguage.h"
#include "support/TempFolder.h"
#include "views/paper/PaperTestSupport.h"

namespace kelvo {
namespace {

using namespace test;

struct Books {
    Shop shop;
    BusinessDocument invoice;
    // English texts while it lives; the language found comes back after it.
    const test::ScopedLanguage english{AppLanguage::en, test::ScopedLanguage::textsOnly};
    explicit Books(int lines = 3) {
        invoice = shop.draft({});
        invoice.number = "INV-0042";
        invoice.status = DocumentStatus::issued;
        for (int i = 0; i < lines; ++i) {
            DocumentLine line;
            line.id = Uuid::random();
            line.description = "Design work, part " + std::to_string(i + 1);
            line.quantity = Decimal(2);
            line.unitPrice = Decimal(100 + i);
            line.accountID = shop.account("Sales").id;
            line.taxCodeID = shop.vat.id;
            invoice.lines.push_back(line);
        }
        shop.books.documents.append(invoice);
    }
    PaperRequest request(PaperSize paper = PaperSize::a4) const {
        PaperRequest asked;
        asked.document = invoice;
        asked.paper = paper;
        return asked;
    }
};

TEST(DocumentPDFTest, AShortInvoiceIsOneHeaderPageWithEveryBlock) {
    Books books;
    const std::vector<PagePart> parts = DocumentPDF::documentParts(books.shop.books, books.request(), day("2026-03-10"));
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0], (PagePart{{0, 3}, {0, 4}, true, 1, 1, std::nullopt}));
}

TEST(DocumentPDFTest, ALongInvoiceRunsOverPagesThatEachFitTheSheet) {
    for (const PaperSize paper : {PaperSize::a4, PaperSize::letter}) {
        Books books(120);
        const PaperRequest request = books.request(paper);
        const std::vector<PagePart> parts = DocumentPDF::documentParts(books.shop.books, request, day("2026-03-10"));
        ASSERT_GE(parts.size(), 3u);
        const PaperPage page(books.shop.books, request, day("2026-03-10"));
        int next = 0;
        for (std::size_t at = 0; at < parts.size(); ++at) {
            const PagePart& part = parts[at];
            EXPECT_EQ(part.head, at == 0);
            EXPECT_EQ(part.number, static_cast<int>(at) + 1);
            EXPECT_EQ(part.count, static_cast<int>(parts.size()));
            if (!part.rows.empty()) {
                EXPECT_EQ(part.rows.lower, next) << "rows follow on without a gap";
                next = part.rows.upper;
            }
            EXPECT_LE(DocumentPaper::height(page, part), paperHeight(paper)) << "page " << at + 1;
        }
        EXPECT_EQ(next, 120);
        // The closing blocks follow the last rows and never stand alone on the last page.
        EXPECT_EQ(parts.back().blocks, (IndexRange{0, 4}));
        EXPECT_FALSE(parts.back().rows.empty());
    }
}

// The figure columns are as wide as the widest figure of all the lines, on every page: measured
// once for the page and read from there by each page drawn or tried for size, so a long invoice
// costs what its pages print rather than its lines once for every page.
TEST(DocumentPDFTest, EveryPageOfALongInvoiceSetsItsFiguresInColumnsMeasuredOnce) {
    Books books(120);
    for (DocumentLine& line : books.invoice.lines) line.description = "Design work for the spring catalogue, part " + line.description;
    const PaperRequest request = books.request();
    const std::vector<PagePart> parts = DocumentPDF::documentParts(books.shop.books, request, day("2026-03-10"));
    ASSERT_GE(parts.size(), 3u);
    // What the page holds is what every page draws: figures held wider leave the descriptions
    // less room, and the same rows take more height on each page.
    const PaperPage normal(books.shop.books, request, day("2026-03-10"));
    const PaperPage wide(books.shop.books, request, day("2026-03-10"));
    int asked = 0;
    (void)wide.figureNeeds([&] {
        ++asked;
        return std::vector<double>{150, 150, 150};
    });
    // (The last page fills its sheet either way.)
    for (std::size_t at = 0; at + 1 < parts.size(); ++at) {
        EXPECT_GT(DocumentPaper::height(wide, parts[at]), DocumentPaper::height(normal, parts[at])) << at + 1;
    }
    EXPECT_EQ(asked, 1);
}

/// The lowest row of `image` with a pixel that is not white; -1 for a blank image.
int lowestInk(const QImage& image) {
    for (int y = image.height() - 1; y >= 0; --y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qRed(line[x]) < 250 || qGreen(line[x]) < 250 || qBlue(line[x]) < 250) return y;
    }
    return -1;
}

TEST(DocumentPDFTest, EveryPageOfALongDraftEndsOnItsSheetInEveryTemplateAndScript) {
    // A draft of forty long lines in the billions, with units and discounts, from a business
    // whose name and address take room: the pages are packed as full as they go, so a split
    // that lets a page run past the sheet shows on the first one.
    for (const AppLanguage language : {AppLanguage::en, AppLanguage::ar}) {
        Books books(0);
        const test::ScopedLanguage inLanguage(language, test::ScopedLanguage::textsOnly);
        books.shop.books.profile.legalName = "PT Kopi Studio Teknologi Nusantara Indonesia";
        books.shop.books.profile.address =
            "Gedung Kopi Studio Lantai 3, Jl. Senopati No. 45, Kebayoran Baru\nJakarta Selatan, DKI Jakarta 12190";
        books.shop.books.profile.registrationNumber = "8120 0012 3456 7";
        BusinessDocument draft = books.invoice;
        draft.status = DocumentStatus::draft;
        draft.reference = "PO-2026/INFRA-77813-JKT-SELATAN";
        for (int j = 1; j <= 40; ++j) {
            DocumentLine line;
            line.id = Uuid::random();
            line.description = j % 4 == 0 ? "Personal training session package with nutrition plan and progress "
                                            "check-ins, week " + std::to_string(j)
                                          : "Class pass, week " + std::to_string(j);
            line.quantity = Decimal(j % 3 + 1);
            if (j % 2 == 0) line.unit = "sessions";
            line.unitPrice = Decimal(1'250'000'000) * Decimal(j % 5 + 1);
            line.accountID = books.shop.account("Sales").id;
            line.taxCodeID = books.shop.vat.id;
            if (j % 5 == 0) line.discount = LineDiscount{LineDiscountKind::percent, Decimal(10)};
            draft.lines.push_back(line);
        }
        books.shop.books.documents.replace(books.shop.books.documents.size() - 1, draft);
        for (const InvoiceTemplate design : {InvoiceTemplate::classic, InvoiceTemplate::bold, InvoiceTemplate::minimal,
                                             InvoiceTemplate::modern, InvoiceTemplate::formal}) {
            PaperRequest request = books.request();
            request.document = draft;
            request.templateDesign = design;
            const std::vector<PagePart> parts =
                DocumentPDF::documentParts(books.shop.books, request, day("2026-03-10"));
            const std::string name = std::string(enumName(language)) + " " + std::string(enumName(design));
            ASSERT_GE(parts.size(), 2u) << name;
            const PaperPage page(books.shop.books, request, day("2026-03-10"));
            PaperRequest natural = request;
            natural.fillsPage = false;
            const PaperPage unfilled(books.shop.books, natural, day("2026-03-10"));
            for (const PagePart& part : parts) {
                // Measured: the page, the blank under its footer included, is no taller than the sheet.
                EXPECT_LE(DocumentPaper::height(unfilled, part), 842) << name << " page " << part.number;
                // Painted: nothing is drawn in the blank under the footer, so the page number
                // stands clear of the sheet's edge.
                const QImage sheet = DocumentPaper::pageImage(page, part, QSizeF(595, 842), 1);
                EXPECT_LT(lowestInk(sheet), 842 - 20) << name << " page " << part.number;
            }
        }
    }
}

TEST(DocumentPDFTest, APlanWithManyTermsSplitsItsScheduleOverPagesThatEachFit) {
    // 12 lines x 2 x (100 + ... + 111) with 20 % tax: 3,038.40 in 80 terms of 37.98.
    Books books(12);
    BusinessDocument invoice = books.invoice;
    PaymentPlan plan;
    plan.billing = PlanBilling::upFront;
    for (int i = 0; i < 80; ++i) {
        PaymentTerm term;
        term.id = Uuid::random();
        term.dueDate = day("2026-04-01").addingDays(7 * i);
        term.amount = dec("37.98");
        plan.terms.push_back(term);
    }
    invoice.plan = plan;
    books.shop.books.documents.replace(books.shop.books.documents.size() - 1, invoice);
    PaperRequest request = books.request();
    request.document = invoice;
    const std::vector<PagePart> parts = DocumentPDF::documentParts(books.shop.books, request, day("2026-03-10"));
    ASSERT_GE(parts.size(), 3u);
    const PaperPage page(books.shop.books, request, day("2026-03-10"));
    int nextPlanRow = 0;
    bool closingSeen = false;
    for (const PagePart& part : parts) {
        EXPECT_LE(DocumentPaper::height(page, part), paperHeight(request.paper)) << "page " << part.number;
        // The closing group (blocks 0 and 1) comes before the schedule and pay-to group.
        if (part.blocks.contains(0)) closingSeen = true;
        if (!part.blocks.contains(2)) continue;
        EXPECT_TRUE(closingSeen);
        ASSERT_TRUE(part.planRows) << "page " << part.number;
        EXPECT_EQ(part.planRows->lower, nextPlanRow) << "plan rows follow on without a gap";
        EXPECT_GE(part.planRows->upper - part.planRows->lower, 1);
        nextPlanRow = part.planRows->upper;
    }
    EXPECT_EQ(nextPlanRow, 80);
    EXPECT_EQ(parts.back().blocks.upper, 4);
}

TEST(DocumentPDFTest, TheHostsPainterMeasuresWhatItPaints) {
    Books books;
    const QSizeF measured =
        DocumentPaper::paintDocument(nullptr, books.shop.books, books.invoice, day("2026-03-10"), false);
    EXPECT_EQ(measured.width(), paperWidth(regionalPaper()));
    EXPECT_GT(measured.height(), 300);
    EXPECT_LT(measured.height(), paperHeight(regionalPaper())); // on screen a short page keeps its height
    QImage image(measured.toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(2835);
    image.setDotsPerMeterY(2835);
    QPainter painter(&image);
    EXPECT_EQ(DocumentPaper::paintDocument(&painter, books.shop.books, books.invoice, day("2026-03-10"), false), measured);
    painter.end();
    // Printed, it fills at least one sheet.
    EXPECT_EQ(DocumentPaper::paintDocument(nullptr, books.shop.books, books.invoice, day("2026-03-10"), true).height(),
              paperHeight(regionalPaper()));
}

TEST(DocumentPDFTest, ASellerDetailsLineTakesEveryLineItNeedsAndMovesTheRestDown) {
    // One address line long enough for several lines beside the customer: the header grows by
    // the lines it adds (a cap at two would cut the third with an ellipsis and keep the height).
    Books books;
    const std::string street = "Gedung Kopi Studio Lantai 3, Jalan Senopati Nomor 45, Kebayoran Baru";
    std::string longStreet = street;
    for (int i = 0; i < 7; ++i) longStreet += ", " + street;
    for (const InvoiceTemplate design :
         {InvoiceTemplate::classic, InvoiceTemplate::bold, InvoiceTemplate::minimal, InvoiceTemplate::modern}) {
        PaperRequest request = books.request();
        request.templateDesign = design;
        request.fillsPage = false;
        const auto heightWith = [&](const std::string& address) {
            books.shop.books.profile.address = address;
            return DocumentPaper::height(PaperPage(books.shop.books, request, day("2026-03-10")), std::nullopt);
        };
        const double shortHeight = heightWith(street);
        const double longHeight = heightWith(longStreet);
        // Eight times the text is at least four more lines of 7.5-point type.
        EXPECT_GT(longHeight - shortHeight, 4 * 7.5) << enumName(design);
    }
}

TEST(DocumentPDFTest, ABrandNameOfOneLongWordBreaksInsideTheWordInEveryTemplate) {
    // The paper's text layout breaks a word wider than its box anywhere, and only then.
    const QFont font(QStringLiteral("Noto Sans"), 14, QFont::Bold);
    const QString word = QStringLiteral("Kopistudioteknologinusantaraindonesiaraya");
    const PaperText::Laid broken =
        PaperText::lay(word, font, 120, PaperText::Align::leading, false, Qt::LeftToRight);
    EXPECT_GE(broken.layout->lineCount(), 3);
    EXPECT_LE(broken.width, 120);
    const PaperText::Laid words = PaperText::lay(QStringLiteral("Kopi Studio Teknologi"), font, 120,
                                                 PaperText::Align::leading, false, Qt::LeftToRight);
    for (int i = 0; i < words.layout->lineCount(); ++i) {
        const QTextLine line = words.layout->lineAt(i);
        const QString shown = words.layout->text().mid(line.textStart(), line.textLength()).trimmed();
        EXPECT_TRUE(shown == u"Kopi Studio" || shown == u"Kopi" || shown == u"Studio" || shown == u"Teknologi" ||
                    shown == u"Studio Teknologi")
            << shown.toStdString();
    }
    // On the page the name runs on over lines: the letterhead grows rather than running into
    // the title beside it.
    Books books;
    for (const InvoiceTemplate design : {InvoiceTemplate::classic, InvoiceTemplate::bold, InvoiceTemplate::minimal,
                                         InvoiceTemplate::modern, InvoiceTemplate::formal}) {
        PaperRequest request = books.request();
        request.templateDesign = design;
        request.fillsPage = false;
        const auto heightWith = [&](const std::string& name) {
            books.shop.books.name = name;
            return DocumentPaper::height(PaperPage(books.shop.books, request, day("2026-03-10")), std::nullopt);
        };
        const double shortName = heightWith("Kopi");
        EXPECT_GT(heightWith(word.repeated(2).toStdString()), shortName + 8) << enumName(design);
    }
}

TEST(DocumentPDFTest, NoPrintedLineStartsOrEndsWithASeparator) {
    // A business whose details fill more than a line, with one of them typed with its own
    // separator and one left blank, printed in every template and with its details in the footer.
    if (!pdfText(std::filesystem::path())) GTEST_SKIP() << "pdftotext is not installed";
    TempFolder folder;
    Books books;
    BusinessProfile& profile = books.shop.books.profile;
    profile.legalName = "Harbor Studio Kreatif Nusantara";
    profile.address = "2150 Folsom Street, Suite 310 \u00B7 Mission District\nSan Francisco, CA 94110";
    profile.phone = "+1 415 555 0136 ext. 2043";
    profile.email = "billing@harborstudio.example";
    profile.website = "harborstudio.example/studio";
    profile.taxID = "";
    profile.registrationNumber = "47-3816205";
    for (const bool footer : {false, true}) {
        InvoiceStyle style;
        if (footer) style.details = Details::footer;
        profile.invoiceStyle = style;
        for (const InvoiceTemplate design : {InvoiceTemplate::classic, InvoiceTemplate::bold, InvoiceTemplate::minimal,
                                             InvoiceTemplate::modern, InvoiceTemplate::formal}) {
            PaperRequest request = books.request();
            request.templateDesign = design;
            const std::filesystem::path path = folder / (std::string(enumName(design)) + ".pdf");
            (void)DocumentPDF::writeDocument(books.shop.books, request, day("2026-03-10"), path);
            const std::string text = pdfText(path).value_or("");
            std::size_t start = 0;
            while (start < text.size()) {
                const std::size_t end = std::min(text.find('\n', start), text.size());
                std::string line = text.substr(start, end - start);
                start = end + 1;
                while (!line.empty() && (line.back() == ' ' || line.back() == '\f')) line.pop_back();
                while (!line.empty() && line.front() == ' ') line.erase(0, 1);
                const std::string dot = "\u00B7";
                const bool dangles = line.starts_with(dot) || line.ends_with(dot) ||
                                     line.find(dot + "  " + dot) != std::string::npos ||
                                     line.find(dot + " " + dot) != std::string::npos;
                EXPECT_FALSE(dangles) << enumName(design) << (footer ? " footer: " : ": ") << line;
            }
        }
    }
}

// A customer's address prints line by line as it was typed, in every design: each of its lines
// reads back from the PDF as a line of its own, whatever the line breaks it was stored with.
TEST(DocumentPDFTest, AnAddressOfSeveralLinesPrintsEachLineAsTyped) {
    if (!pdfText(std::filesystem::path())) GTEST_SKIP() << "pdftotext is not installed";
    const struct {
        const char* name;
        const char* address;
    } addresses[] = {
        {"line feeds", "Friedrichstraße 12\n10119 Berlin\nGermany"},
        {"carriage returns and line feeds", "Friedrichstraße 12\r\n10119 Berlin\r\nGermany"},
        {"line separators", "Friedrichstraße 12\u202810119 Berlin\u2028Germany"},
        {"a blank line and trailing blanks", "Friedrichstraße 12  \n\n10119 Berlin\nGermany\n"},
    };
    const std::vector<std::string> printed{"Friedrichstraße 12", "10119 Berlin", "Germany"};
    for (const auto& typed : addresses)
        for (const InvoiceTemplate design : {InvoiceTemplate::classic, InvoiceTemplate::bold, InvoiceTemplate::minimal,
                                             InvoiceTemplate::modern, InvoiceTemplate::formal}) {
            SCOPED_TRACE(std::string(typed.name) + " " + std::string(enumName(design)));
            TempFolder folder;
            Books books;
            Contact customer = books.shop.customer;
            customer.address = typed.address;
            books.shop.books.contacts.replace(0, customer);
            PaperRequest request = books.request();
            request.templateDesign = design;
            const std::filesystem::path path = folder / "INV-0042.pdf";
            DocumentPDF::writeDocument(books.shop.books, request, day("2026-03-10"), path);
            std::vector<std::string> lines;
            std::istringstream text(pdfText(path).value_or(""));
            for (std::string line; std::getline(text, line);) {
                while (!line.empty() && (line.back() == ' ' || line.back() == '\f')) line.pop_back();
                while (!line.empty() && (line.front() == ' ' || line.front() == '\f')) line.erase(0, 1);
                lines.push_back(line);
            }
            for (const std::string& line : printed)
                EXPECT_NE(std::ranges::find(lines, line), lines.end()) << "no line \"" << line << "\" printed";
        }
}

TEST(DocumentPDFTest, WrittenPDFsReadBackWithTheirNumberTotalAndCustomer) {
    TempFolder folder;
    Books books(300);
    const std::filesystem::path path = folder / "INV-0042.pdf";
    const int pages = DocumentPDF::writeDocument(books.shop.books, books.request(), day("2026-03-10"), path);
    EXPECT_GE(pages, 5);
    EXPECT_EQ(pdfPages(path), pages);
    EXPECT_TRUE(qpdfChecks(path));
    if (const std::optional<std::string> text = pdfText(path)) {
        EXPECT_NE(text->find("INV-0042"), std::string::npos);
        EXPECT_NE(text->find("Acme"), std::string::npos);
        // 2 x (100 + ... + 399) = 149,700 net, 20 % tax: 179,640.00.
        EXPECT_NE(text->find("$179,640.00"), std::string::npos);
        EXPECT_NE(text->find("Carried forward"), std::string::npos);
        EXPECT_NE(text->find("Brought forward"), std::string::npos);
        EXPECT_NE(text->find("continued"), std::string::npos);
    }
}

// The text layer of a written PDF reads as the page shows it, every character class the paper
// prints included: a customer who copies a bank account number or a tax id out of the PDF gets
// the number as printed.
TEST(DocumentPDFTest, TheTextLayerReadsAsThePageShowsIt) {
    TempFolder folder;
    Books books(3);
    // Brackets, quotes and signs beside figures and capitals too, where the interface face
    // swaps in raised forms: a note such as "(1 dic 2026)." copies with its parentheses.
    const std::vector<std::string> printed = {"885-231904-7", "+62 21 555 0123", "PO 77/B", "A–B — C", "€ £ ¥ ₹",
                                              "مرحبا", "東京都", "(1 dic 2026).", "(JPY)", "[Q4] {X}",
                                              "«OK» ‹A›", "¿Y? ¡Z!", "A@B.CO", "A·B•C", "A→B←C", "A*B#1&C", "A=B<C>D~E"};
    books.invoice.lines[0].description = "885-231904-7 +62 21 555 0123 PO 77/B A–B — C";
    books.invoice.lines[1].description = "€ £ ¥ ₹ 東京都";
    books.invoice.lines[2].description = "(1 dic 2026). (JPY) [Q4] {X} «OK» ‹A› ¿Y? ¡Z! A@B.CO A·B•C A→B←C A*B#1&C A=B<C>D~E";
    books.invoice.memo = "مرحبا";
    const std::filesystem::path path = folder / "INV-0042.pdf";
    DocumentPDF::writeDocument(books.shop.books, books.request(), day("2026-03-10"), path);
    const std::optional<std::string> read = pdfText(path);
    if (!read) GTEST_SKIP() << "pdftotext is not installed";
    const std::string text = withArabicLetters(*read);
    for (const std::string& piece : printed) EXPECT_NE(text.find(piece), std::string::npos) << piece << "\n" << text;
}

// Chinese and Japanese pages read back as the characters painted, not as the radicals their
// fonts draw with the same glyphs (入 not ⼊, 月 not ⽉, 页 not ⻚, 长 not ⻓), in the
// document's own labels and dates as in its lines, and still so once locked.
TEST(DocumentPDFTest, ChineseAndJapaneseInvoicesReadBackAsPainted) {
    struct Case {
        AppLanguage language; // the interface's and the document's
        const char* line;
        std::vector<std::string> reads;
    };
    const Case cases[] = {
        {AppLanguage::zh, "咨询服务收入 一月 长期合同", {"发票", "2026年3月1日", "咨询服务收入 一月 长期合同", "承前页", "转下页"}},
        {AppLanguage::ja, "領収書の発行 十一月 入金", {"請求書", "2026年3月1日", "領収書の発行 十一月 入金"}},
    };
    if (!pdfText(std::filesystem::path())) GTEST_SKIP() << "pdftotext is not installed";
    for (const Case& c : cases) {
        SCOPED_TRACE(enumName(c.language));
        TempFolder folder;
        Books books(40);
        const test::ScopedLanguage inLanguage(c.language);
        books.shop.books.profile.documentLanguage = std::string(enumName(c.language));
        books.invoice.lines.front().description = c.line;
        const std::filesystem::path path = folder / "INV-0042.pdf";
        const int pages = DocumentPDF::writeDocument(books.shop.books, books.request(), day("2026-03-10"), path);
        EXPECT_EQ(pdfPages(path), pages);
        EXPECT_TRUE(qpdfChecks(path));
        const std::string text = *pdfText(path);
        for (const std::string& piece : c.reads) EXPECT_NE(text.find(piece), std::string::npos) << piece << "\n" << text;
        PDFPassword::protect(path, "cedar-maple-4821");
        EXPECT_EQ(pdfPages(path), -1);
        EXPECT_EQ(pdfPages(path, std::string("cedar-maple-4821")), pages);
        EXPECT_TRUE(qpdfChecks(path, "cedar-maple-4821"));
        EXPECT_EQ(pdfText(path), std::string());
        EXPECT_EQ(pdfText(path, "cedar-maple-4821"), text);
    }
}

// A page's language picks its CJK face, whatever was printed before it: Japanese in the
// Japanese face and Chinese in the Chinese one, whose kanji and hanzi differ in shape (骨, 直).
// Every character either page paints reads back from its text, the number, the tax id and the
// figures among the ideographs too.
TEST(DocumentPDFTest, JapaneseAndChinesePagesTakeTheirOwnFaceAndReadBackWhole) {
    const struct {
        AppLanguage language;
        const char* face;
        const char* otherFace;
        const char* date;
    } cases[] = {{AppLanguage::ja, "NotoSansCJKjp", "NotoSansCJKsc", "2026年3月1日"},
                 {AppLanguage::zh, "NotoSansCJKsc", "NotoSansCJKjp", "2026年3月1日"},
                 {AppLanguage::ja, "NotoSansCJKjp", "NotoSansCJKsc", "2026年3月31日"}};
    if (!pdfText(std::filesystem::path()) || !pdfFonts(std::filesystem::path()))
        GTEST_SKIP() << "pdftotext or pdffonts is not installed";
    for (const auto& c : cases) {
        SCOPED_TRACE(enumName(c.language));
        TempFolder folder;
        Books books(2);
        const test::ScopedLanguage inLanguage(c.language);
        books.shop.books.profile.documentLanguage = std::string(enumName(c.language));
        books.shop.books.profile.taxID = "T1234567890123";
        books.invoice.number = "INV-0001";
        books.invoice.lines.front().description = "直営店の骨董 2026 design";
        const std::filesystem::path path = folder / "INV-0001.pdf";
        DocumentPDF::writeDocument(books.shop.books, books.request(), day("2026-03-10"), path);
        const std::string fonts = *pdfFonts(path);
        EXPECT_NE(fonts.find(c.face), std::string::npos) << fonts;
        EXPECT_EQ(fonts.find(c.otherFace), std::string::npos) << fonts;
        const std::string text = *pdfText(path);
        for (const std::string piece : {"INV-0001", "T1234567890123", c.date, "直営店の骨董 2026 design"})
            EXPECT_NE(text.find(piece), std::string::npos) << piece << "\n" << text;
    }
}

// A French bill's header names its vendor as French writes it in a sentence, "de" elided before
// a vowel, on the printed page as in the page's model, whatever the interface's language.
TEST(DocumentPDFTest, AFrenchBillsHeaderElidesDeBeforeItsVendor) {
    if (!pdfText(std::filesystem::path())) GTEST_SKIP() << "pdftotext is not installed";
    const struct {
        AppLanguage interface;
        const char* vendor;
        const char* header;
    } cases[] = {{AppLanguage::fr, "Imprimerie Lumière", "Facture fournisseur d’Imprimerie Lumière"},
                 {AppLanguage::en, "Imprimerie Lumière", "Facture fournisseur d’Imprimerie Lumière"},
                 {AppLanguage::fr, "Lumen", "Facture fournisseur de Lumen"}};
    for (const auto& [interface, vendor, header] : cases) {
        SCOPED_TRACE(header);
        TempFolder folder;
        Books books(1);
        const test::ScopedLanguage inInterface(interface);
        books.shop.books.profile.documentLanguage = "fr";
        const Contact printer{Uuid::random(), vendor, Contact::Kind::vendor};
        books.shop.books.contacts.append(printer);
        books.invoice.kind = DocumentKind::bill;
        books.invoice.contactID = printer.id;
        const std::filesystem::path path = folder / "BILL.pdf";
        DocumentPDF::writeDocument(books.shop.books, books.request(), day("2026-03-10"), path);
        const std::string text = *pdfText(path);
        EXPECT_NE(text.find(header), std::string::npos) << header << "\n" << text;
    }
}

TEST(DocumentPDFTest, AProtectedPDFOpensOnlyWithItsPassword) {
    TempFolder folder;
    Books books;
    const std::filesystem::path path = folder / "INV-0042.pdf";
    (void)DocumentPDF::writeDocument(books.shop.books, books.request(), day("2026-03-10"), path);
    PDFPassword::protect(path, " cedar-maple 4821 ");
    EXPECT_EQ(pdfPages(path), -1);
    EXPECT_EQ(pdfPages(path, std::string("wrong-password")), -1);
    EXPECT_EQ(pdfPages(path, std::string(" cedar-maple 4821 ")), 1);
    EXPECT_TRUE(qpdfChecks(path, " cedar-maple 4821 "));
    EXPECT_TRUE(lockedWithAES256(path, " cedar-maple 4821 "));
    if (const std::optional<std::string> text = pdfText(path, " cedar-maple 4821 ")) {
        EXPECT_NE(text->find("INV-0042"), std::string::npos);
    }
    // Nothing is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), std::filesystem::directory_iterator()), 1);
}

TEST(DocumentPDFTest, ProtectingSomethingThatIsNoPDFLeavesItAsItWas) {
    TempFolder folder;
    const std::filesystem::path path = folder / "notes.pdf";
    writeFileAtomically(path, "not a pdf");
    try {
        PDFPassword::protect(path, "long enough");
        ADD_FAILURE() << "protected a file that is no PDF";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Couldn\u2019t open the PDF to protect it.");
    }
    EXPECT_EQ(readFile(path), "not a pdf");
}

TEST(DocumentPDFTest, PasswordsNeedSixCharactersOnceTrimmedAndSuggestionsAlwaysHaveThem) {
    EXPECT_FALSE(PDFPassword::isLongEnough("      "));
    EXPECT_FALSE(PDFPassword::isLongEnough("  abcde \t"));
    EXPECT_TRUE(PDFPassword::isLongEnough("  abcdef "));
    EXPECT_TRUE(PDFPassword::isLongEnough("\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9"));
    EXPECT_FALSE(PDFPassword::isLongEnough("e\u0301e\u0301e\u0301e\u0301e\u0301")); // five letters, ten code points
    for (int i = 0; i < 50; ++i) {
        const std::string suggestion = PDFPassword::suggest();
        const std::size_t first = suggestion.find('-');
        const std::size_t second = suggestion.find('-', first + 1);
        ASSERT_NE(second, std::string::npos) << suggestion;
        EXPECT_NE(suggestion.substr(0, first), suggestion.substr(first + 1, second - first - 1));
        const int number = std::stoi(suggestion.substr(second + 1));
        EXPECT_GE(number, 1000);
        EXPECT_LE(number, 9999);
        EXPECT_GE(suggestion.size(), 16u);
        EXPECT_LE(suggestion.size(), 20u);
    }
}

} // namespace
} // namespace kelvo

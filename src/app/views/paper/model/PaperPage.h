#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/l10n/AppLanguage.h"
#include "app/l10n/DocumentText.h"
#include "app/views/kit/model/PaperSize.h"
#include "core/books/WorkspaceCore.h"
#include "core/documents/DocumentFigures.h"
#include "core/documents/DocumentPrint.h"
#include "core/money/FormatArgument.h"
#include "core/records/Brand.h"

namespace kelvo {

// What one printed page of a business document says, in the page's language: every text,
// row and choice of the page, resolved once from the books, the day and the page's inputs.
// Plain values without a display; the painter (DocumentPaper) only lays them out.

/// A half-open range of positions.
struct IndexRange {
    int lower = 0;
    int upper = 0;
    [[nodiscard]] bool empty() const noexcept { return upper <= lower; }
    [[nodiscard]] bool contains(int at) const noexcept { return at >= lower && at < upper; }
    [[nodiscard]] IndexRange clamped(int count) const noexcept;
    friend bool operator==(const IndexRange&, const IndexRange&) = default;
};

/// The slice of a document printed on one page: its printed rows, its tail blocks (0 closing,
/// 1 amount in words, 2 plan schedule, 3 pay-to), whether it carries the full header, its
/// number and the page count, and the plan rows of its schedule (none: all).
struct PagePart {
    IndexRange rows;
    IndexRange blocks;
    bool head = true;
    int number = 1;
    int count = 1;
    std::optional<IndexRange> planRows;
    friend bool operator==(const PagePart&, const PagePart&) = default;
};

/// What the caller asks of a page.
struct PaperRequest {
    BusinessDocument document;
    /// Paper output (fixed inks on white) rather than the on-screen preview.
    bool forPrint = true;
    /// Forces the design; none: the document's.
    std::optional<InvoiceTemplate> templateDesign;
    /// Forces the accent colour ("#RRGGBB"); none: the brand's or the business's.
    std::optional<std::string> accentHex;
    /// Prints as this brand instead of the document's.
    std::optional<Brand> previewBrand;
    /// The customer printed when the document's contact is not in the books.
    std::optional<std::string> sampleCustomer;
    /// The plan term printed as a payment request; none prints the document itself.
    std::optional<std::int64_t> request;
    PaperSize paper = PaperSize::a4;
    /// With `forPrint`, the page is at least one sheet high and the footer sits at its foot.
    bool fillsPage = true;
};

/// One row of the line table.
struct PrintedLine {
    std::string description;
    std::string quantity;
    Decimal price;
    std::optional<std::string> discount;
    std::optional<std::string> discountNote;
    Decimal amount;
    friend bool operator==(const PrintedLine&, const PrintedLine&) = default;
};

/// One printed totals row.
struct TotalRow {
    std::string label;
    std::string value;
    bool strong = false;
    bool isFinal = false;
    bool muted = false;
    friend bool operator==(const TotalRow&, const TotalRow&) = default;
};

/// The width of the totals column: the `standard` width, wider when a row needs more to set
/// its label and amount on one line (`needed`, each row's natural width), but never past `most`,
/// the room the closing note beside it leaves.
[[nodiscard]] double totalsWidth(const std::vector<double>& needed, double standard, double most);

/// The tone of a featured figure.
enum class Tone : std::uint8_t { normal, red, green, grey };

/// The big figure of a header page.
struct LeadFigure {
    std::string label;
    std::string value;
    std::optional<std::string> progress;
    Tone tone = Tone::normal;
    bool struck = false;
};

/// What the header prints as the mark.
enum class ResolvedLogo : std::uint8_t { squareImage, wideImage, iconTile, none };

/// The rubber stamp of a paid or voided invoice.
struct StampKind {
    std::string word;
    LocalDate date;
    bool paid = true;
};

/// What the closing note beside the totals shows.
enum class ClosingNote : std::uint8_t { none, internalCopy, stamp, acceptance, draftPayTo, creditEffect };

/// The separator between the parts of a printed line ("INV-7 · term 2 of 3"). On a page in a
/// right-to-left language its spaces are wider, so the dot does not read as an Arabic-Indic zero
/// beside a digit ("INV-7 · ١٤ مارس").
[[nodiscard]] std::string printedSeparator(AppLanguage language);

/// The printed lines of a document: one per line, or for a payment request of term `request`
/// the terms it asks for.
[[nodiscard]] std::vector<PrintedLine> printedLines(const BusinessDocument& document,
                                                    std::optional<std::int64_t> request, const DocumentText& t,
                                                    const std::vector<Installment>& installments);

/// The aspect (width over height) of image data; none when it does not decode or has no height.
[[nodiscard]] std::optional<double> imageAspect(const std::optional<BinaryData>& data);

/// The logo choice of a style for an image of `aspect` (none: no image) and whether an icon
/// tile exists.
[[nodiscard]] ResolvedLogo resolvedLogo(const InvoiceStyle& style, std::optional<double> aspect, bool hasIcon);

/// Whether the name prints beside the logo: always without a logo, else as the style says,
/// else unless the logo is a wide image (which usually spells the name).
[[nodiscard]] bool namePrintsBeside(const InvoiceStyle& style, ResolvedLogo logo) noexcept;


/// Everything one page of a document prints, resolved from the books. Holds a reference to the
/// books, which must outlive it.
class PaperPage {
public:
    PaperPage(const Workspace& books, PaperRequest request, LocalDate today);

    // The inputs and the resolved values.
    [[nodiscard]] const Workspace& books() const noexcept { return *books_; }
    [[nodiscard]] const PaperRequest& request() const noexcept { return request_; }
    [[nodiscard]] const BusinessDocument& document() const noexcept { return request_.document; }
    [[nodiscard]] bool forPrint() const noexcept { return request_.forPrint; }
    /// The page's brand: none for bills, else the preview brand, else the document's.
    [[nodiscard]] const Brand* brand() const noexcept { return brand_ ? &*brand_ : nullptr; }
    [[nodiscard]] const std::string& brandName() const noexcept { return brandName_; }
    [[nodiscard]] InvoiceTemplate design() const noexcept { return design_; }
    [[nodiscard]] const std::optional<std::string>& accentHex() const noexcept { return accent_; }
    [[nodiscard]] const InvoiceStyle& style() const noexcept { return style_; }
    [[nodiscard]] AppLanguage language() const noexcept { return t_.language; }
    [[nodiscard]] const DocumentText& t() const noexcept { return t_; }
    [[nodiscard]] const DocumentPrint& printed() const noexcept { return printed_; }
    [[nodiscard]] const std::vector<Installment>& installments() const noexcept { return installments_; }
    [[nodiscard]] const std::vector<PrintedLine>& lines() const noexcept { return lines_; }
    [[nodiscard]] bool serif() const noexcept { return design_ == InvoiceTemplate::minimal; }
    [[nodiscard]] bool caps() const noexcept {
        return design_ == InvoiceTemplate::bold || design_ == InvoiceTemplate::minimal;
    }
    [[nodiscard]] bool rightToLeft() const noexcept { return t_.language == AppLanguage::ar; }
    /// `printedSeparator` in the page's language.
    [[nodiscard]] std::string separator() const { return printedSeparator(t_.language); }
    [[nodiscard]] double sectionGap() const noexcept;
    [[nodiscard]] bool isDraftOnPaper() const noexcept;

    // Texts in the page language.
    [[nodiscard]] std::string text(std::string_view key) const;
    [[nodiscard]] std::string format(std::string_view key, std::initializer_list<FormatArgument> arguments) const;
    [[nodiscard]] std::string date(LocalDate day) const;
    [[nodiscard]] std::string upper(std::string_view text) const;
    [[nodiscard]] std::string number(const Decimal& value) const;
    [[nodiscard]] std::string money(const Decimal& value) const;
    /// A sign joined to a number, isolated for a right-to-left interface.
    [[nodiscard]] std::string signedText(std::string_view sign, std::string_view number) const;
    /// `parts` joined with `separator()` into lines `width` wide as `measure` tells (`joinedLines`), one
    /// text with a line break between lines; on a right-to-left page each part keeps its own
    /// direction, so an address or a number is never reordered around its neighbours.
    [[nodiscard]] std::string joined(const std::vector<std::string>& parts, double width,
                                     const std::function<double(const std::string&)>& measure) const;

    // Header.
    [[nodiscard]] const std::string& docTitle() const noexcept { return docTitle_; }
    /// The document's number as it prints in the figures' face ("INV-0042", "INV-0042-2" for a
    /// payment request); empty before the document is issued.
    [[nodiscard]] const std::string& docNumber() const noexcept { return docNumber_; }
    /// The words that follow the number in the text face ("internal copy", "term 2 of 3"), or
    /// stand in its place before issue ("Number given on issue"); empty when none.
    [[nodiscard]] const std::string& numberNote() const noexcept { return numberNote_; }
    /// The number and its note as one text, joined by " · " when both are there.
    [[nodiscard]] std::string numberLine() const;
    [[nodiscard]] const std::optional<BinaryData>& logoData() const noexcept { return logoData_; }
    [[nodiscard]] ResolvedLogo logo() const noexcept { return logo_; }
    [[nodiscard]] bool namePrints() const noexcept;
    [[nodiscard]] bool detailsBeside() const noexcept { return detailsBeside_; }
    [[nodiscard]] const std::vector<std::string>& fromLines() const noexcept { return fromLines_; }
    [[nodiscard]] const std::vector<std::string>& sellerLines() const noexcept { return sellerLines_; }
    [[nodiscard]] const std::vector<std::string>& letterheadLines() const noexcept { return letterhead_; }
    [[nodiscard]] std::string legalName() const;
    [[nodiscard]] std::optional<std::string> billFrom() const;
    [[nodiscard]] std::string continuation(const std::optional<PagePart>& part) const;
    /// The status pill's word and whether it is the paid green, amber, tertiary or secondary ink.
    [[nodiscard]] std::optional<std::pair<std::string, DocumentPrint::Status::Case>> pill() const;
    [[nodiscard]] const std::optional<StampKind>& stamp() const noexcept { return stamp_; }
    /// The stamp's bottom line: the document's number and the stamp's date, parted by
    /// `separator()` ("INV-0042 · Mar 6, 2026"). On a right-to-left page each in its own
    /// isolate, so the number stands first and the date's day keeps to its month, as on the
    /// other lines of the page. Empty without a stamp.
    [[nodiscard]] std::string stampLine() const;

    // Details.
    [[nodiscard]] std::string billedLabel() const;
    [[nodiscard]] const std::vector<std::string>& billedLines() const noexcept { return billedLines_; }
    [[nodiscard]] const std::vector<std::pair<std::string, std::string>>& factRows() const noexcept {
        return factRows_;
    }

    // Summary, totals and closing.
    [[nodiscard]] const LeadFigure& lead() const noexcept { return lead_; }
    [[nodiscard]] const std::vector<TotalRow>& totalRows() const noexcept { return totalRows_; }
    [[nodiscard]] std::string totalLabel(const DocumentPrint::TotalKind& kind) const;
    [[nodiscard]] ClosingNote closingNote() const noexcept;
    [[nodiscard]] const BusinessDocument* creditedDocument() const;
    /// The credit effect rows (invoice total, this credit note, left to pay).
    [[nodiscard]] std::vector<std::pair<std::string, std::string>> creditEffectRows() const;
    [[nodiscard]] std::string termTitle(const Installment& installment) const;
    [[nodiscard]] std::string termStatus(const Installment& installment) const;
    [[nodiscard]] bool termSettled(const Installment& installment) const;

    // The line table.
    [[nodiscard]] bool hasDiscounts() const;
    [[nodiscard]] bool discountsUnderLine() const;
    [[nodiscard]] std::string amountTitle() const;
    /// The amounts brought and carried forward on a page showing `rows`.
    [[nodiscard]] std::pair<std::optional<Decimal>, std::optional<Decimal>> carried(
        const std::optional<PagePart>& part) const;
    /// The widths the line table's figure columns need: `measure`'s answer, asked once for this
    /// page and kept while it lives. Every page of the document sets its figures in the same
    /// columns, as wide as the widest figure of all its lines, so the lines are measured once,
    /// not again for each page drawn or tried for size.
    [[nodiscard]] const std::vector<double>& figureNeeds(const std::function<std::vector<double>()>& measure) const;

    // The tail.
    [[nodiscard]] bool showsAmountInWords() const;
    [[nodiscard]] std::string amountInWords() const;
    [[nodiscard]] bool showsSignature() const;
    [[nodiscard]] bool showsSchedule() const;
    [[nodiscard]] std::vector<Installment> scheduleRows(const std::optional<PagePart>& part) const;
    /// The terms a payment request asks for, and the next payment after them.
    [[nodiscard]] std::pair<std::vector<Installment>, std::optional<Installment>> dueTerms() const;
    [[nodiscard]] std::optional<PaymentDetails> payToDetails() const;
    [[nodiscard]] std::optional<std::string> contactEmail() const;

    // The footer.
    [[nodiscard]] std::vector<std::string> footerNotes(const std::optional<PagePart>& part) const;
    /// The business's details the footer of an invoice joins on its line; none when they print
    /// elsewhere.
    [[nodiscard]] std::optional<std::vector<std::string>> businessLine() const;
    [[nodiscard]] std::optional<std::string> pageNumber(const std::optional<PagePart>& part) const;

private:
    void resolveHeader();
    /// "2/3": the page's number and the count of pages, in the page language's digits.
    [[nodiscard]] std::string pagePlace(const PagePart& part) const;
    void resolveDetails();
    void resolveLead();
    void resolveTotals();

    const Workspace* books_;
    PaperRequest request_;
    LocalDate today_;
    std::vector<TaxCode> codes_;
    std::optional<Brand> brand_;
    std::string brandName_;
    InvoiceTemplate design_ = InvoiceTemplate::classic;
    std::optional<std::string> accent_;
    InvoiceStyle style_;
    DocumentText t_;
    DocumentPrint printed_;
    std::vector<Installment> installments_;
    std::vector<PrintedLine> lines_;
    /// The sum of the first `i` lines' amounts at `i`, one more than there are lines.
    std::vector<Decimal> runningTotals_;
    /// `figureNeeds` once measured.
    mutable std::optional<std::vector<double>> figureNeeds_;
    std::string docTitle_;
    std::string docNumber_;
    std::string numberNote_;
    std::optional<BinaryData> logoData_;
    ResolvedLogo logo_ = ResolvedLogo::none;
    bool detailsBeside_ = false;
    std::vector<std::string> letterhead_;
    std::vector<std::string> fromLines_;
    std::vector<std::string> sellerLines_;
    std::vector<std::string> billedLines_;
    std::vector<std::pair<std::string, std::string>> factRows_;
    LeadFigure lead_;
    std::vector<TotalRow> totalRows_;
    std::optional<StampKind> stamp_;
};

} // namespace kelvo

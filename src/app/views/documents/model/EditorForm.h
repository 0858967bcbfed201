#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/views/documents/model/EditorLines.h"
#include "core/records/BusinessDocument.h"

namespace kelvo {

struct Workspace;

/// What the document editor may change of the document it opened with; fixed for its life.
enum class EditorMode : std::uint8_t {
    draft,   ///< new, a draft, or anything but an issued document of the books: saved as a draft
    correct, ///< an issued document whose amounts may still change: saving re-issues it
    details, ///< an issued document whose amounts are locked: only texts and dates change
};

/// One editable term of a payment plan, its amount as typed.
struct TermRow {
    Uuid id = Uuid::random();
    LocalDate dueDate;
    std::string amount;
    std::string label;
    /// Billed already on an issued document: its date and amount are locked.
    bool billed = false;
    friend bool operator==(const TermRow&, const TermRow&) = default;
};

/// Everything the document editor derives from its form at one moment, worked out once per
/// redraw (`EditorForm::derive`) so a keystroke reads the typed lines a few times, not once per
/// control.
struct EditorDerived {
    /// The document the form would save; none while it cannot be saved.
    std::optional<BusinessDocument> built;
    /// The typed lines alone as a draft (for totals); none while a line does not read.
    std::optional<BusinessDocument> linesDocument;
    /// Subtotal plus tax of `linesDocument`, in the document currency.
    std::optional<Decimal> builtTotal;
    bool numbersOnIssue = false;
    /// The number issuing now would give (empty when the series has none left).
    std::string nextOnIssue;
    bool numberTaken = false;
    bool isNew = true;
    bool canPlan = false;
    bool planAddsUp = true;
    bool showsDiscount = false;
};

/// The document editor's form: the document being written as the texts the user typed, the
/// mode it was opened in, and the operations that keep its fields in step (a new contact,
/// currency, brand or issue date, the number proposals, the payment plan). Plain data: the
/// books are passed to each call that reads them, never kept. Numbers are typed and read in
/// `locale` (the interface's number style).
struct EditorForm {
    DocumentKind kind = DocumentKind::invoice;
    /// The document it opened with (a prepared quote or credit note not in the books too).
    std::optional<BusinessDocument> original;
    /// The document a credit note credits; none when the form writes no credit note.
    std::optional<BusinessDocument> credited;
    EditorMode mode = EditorMode::draft;
    /// The stored copy of `original` when it opened, to tell later that another writer (an
    /// agent) changed it meanwhile.
    std::optional<BusinessDocument> openedCopy;
    Locale locale{"en_US"};

    bool planOn = false;
    PlanBilling billing = PlanBilling::eachTerm;
    std::vector<TermRow> terms;
    std::int64_t termCount = 3;
    PlanInterval interval = PlanInterval::month;
    LocalDate firstDue;
    std::string number;
    bool typingNumber = false;
    std::optional<Uuid> contactID;
    LocalDate issueDate;
    LocalDate dueDate;
    CurrencyCode currency;
    std::string rate;
    std::string memo;
    std::optional<std::string> language;
    std::vector<EditorLine> lines;
    std::optional<Uuid> brandID;
    std::string reference;
    bool discountOn = false;

    friend bool operator==(const EditorForm&, const EditorForm&) = default;

    /// The form of a new document of `kind` (for the contact `contactID`), of the document
    /// `document` (a stored one, or a prepared quote or credit note), over `books` on `today`.
    [[nodiscard]] static EditorForm open(DocumentKind kind, const std::optional<BusinessDocument>& document,
                                         const std::optional<Uuid>& contactID, const Workspace& books, LocalDate today,
                                         const Locale& locale);

    // What the form derives; each call reads the form and the books afresh.
    [[nodiscard]] EditorDerived derive(const Workspace& books) const;
    [[nodiscard]] std::optional<BusinessDocument> built(const Workspace& books) const;
    [[nodiscard]] std::optional<BusinessDocument> linesDocument() const;
    [[nodiscard]] std::optional<Decimal> builtTotal(const Workspace& books) const;
    [[nodiscard]] bool showsDiscount() const;
    [[nodiscard]] bool numbersOnIssue() const;
    [[nodiscard]] std::string nextOnIssue(const Workspace& books) const;
    [[nodiscard]] bool numberTaken(const Workspace& books) const;
    [[nodiscard]] bool isNew(const Workspace& books) const;
    [[nodiscard]] bool canPlan() const { return kind == DocumentKind::invoice && !credited; }
    [[nodiscard]] bool planAddsUp(const Workspace& books) const;
    /// `amount` divided by the typed rate in the reporting currency's money text; none in the
    /// reporting currency or while the typed rate is not above 0.
    [[nodiscard]] std::optional<std::string> converted(const Workspace& books, const Decimal& amount) const;
    /// Whether the form writes a quote.
    [[nodiscard]] bool isQuote() const { return original && original->isQuote(); }
    /// The typed rate read, none when it does not read.
    [[nodiscard]] std::optional<Decimal> typedRate() const;
    /// Whether the stored document changed since the form opened (another writer saved it).
    [[nodiscard]] bool changedSinceOpened(const Workspace& books) const;
    /// Whether the document was in the books when the form opened and is gone now (another
    /// writer deleted it): a save would bring it back.
    [[nodiscard]] bool removedSinceOpened(const Workspace& books) const;

    // Reactions to changes made while the sheet is open; each does nothing when the value
    // stays the same.
    /// A new issue date: the due date keeps its distance, a draft's proposed number follows the
    /// year and the typed rate follows the books' rates (not for a credit note).
    void setIssueDate(const Workspace& books, LocalDate date);
    /// A new contact of a new document takes its currency, payment terms and usual brand.
    void setContact(const Workspace& books, const std::optional<Uuid>& id);
    /// A new currency takes the books' rate on the issue date (empty without one).
    void setCurrency(const Workspace& books, const CurrencyCode& code);
    /// A new brand of a draft invoice renumbers a number under the old brand's prefix.
    void setBrand(const Workspace& books, const std::optional<Uuid>& id);
    /// The proposal for the new year replaces the old year's proposal.
    void renumberOn(const Workspace& books, LocalDate before, LocalDate after);
    /// A number under the old brand's prefix becomes the new brand's next.
    void renumberFrom(const Workspace& books, const std::optional<Uuid>& before, const std::optional<Uuid>& after);

    // Lines and the plan.
    /// Appends a line with the account and tax code of the last line.
    void addLine();
    /// Removes the line with `id`.
    void removeLine(const Uuid& id);
    /// Switches the plan on (spreading the total evenly when it has no rows yet) or off.
    void setPlanOn(const Workspace& books, bool on);
    /// Replaces the rows with an even split of the lines' total; nothing while a line does not read.
    void spreadEvenly(const Workspace& books);
    /// Appends a row one interval after the last row (or after the first due date).
    void addTerm();
    /// Removes the row with `id`.
    void removeTerm(const Uuid& id);
};

/// The whole days from `from` to `to` as the editor counts them; negative when `to` is earlier.
[[nodiscard]] constexpr std::int64_t editorDays(LocalDate from, LocalDate to) noexcept { return from.daysUntil(to); }

/// `amount` with exactly the currency's decimals and the locale's grouping, no sign of the
/// currency: how term amounts and card amounts are written.
[[nodiscard]] std::string groupedAmount(const Decimal& amount, const CurrencyCode& currency, const Locale& locale);

/// The books' rate of `currency` on `day` as the rate field writes it; empty without one.
[[nodiscard]] std::string rateText(const Workspace& books, const CurrencyCode& currency, LocalDate day,
                                   const Locale& locale);

/// The due-date presets of invoices and bills: 7, 15, 30 and 45 days.
inline constexpr std::int64_t duePresets[] = {7, 15, 30, 45};

/// The line's net amount as the card shows it: none while its quantity, price or discount does
/// not read.
[[nodiscard]] std::optional<Decimal> cardAmount(const EditorLine& line, const CurrencyCode& currency,
                                                const Locale& locale);

/// The saving steps as one change of the books: the draft stored and, with `issue`, issued and
/// the plan terms due by `today` billed.
void saveDraftBody(Workspace& books, const BusinessDocument& document, bool issue, LocalDate today);
/// The saving of an issued document: re-issued (`correct`, then the terms due billed) or its
/// texts and dates changed.
void saveIssuedBody(Workspace& books, const BusinessDocument& document, EditorMode mode, LocalDate today);

} // namespace kelvo

#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/store/DocumentPaperParts.h"
#include "app/views/documents/model/EditorForm.h"
#include "app/views/kit/model/Colors.h"
#include "app/views/kit/model/SelectOption.h"
#include "core/records/BusinessProfile.h"

namespace kelvo {

// What the document editor shows, worked out from its form and the books: the heading, the
// footer's buttons, the notice of an issued document, the number field, the header rows'
// texts and options, the totals, the payment plan's texts and the paper strip. Plain values;
// the sheet's widgets only lay them out.
namespace EditorTexts {

/// The heading and the line under it, translated.
[[nodiscard]] QString title(const EditorForm& form, const EditorDerived& derived);
[[nodiscard]] QString subtitle(const EditorForm& form, const Workspace& books);
/// The footer's account of the lines: their count, the total and the booked amount; none while
/// a line does not read.
[[nodiscard]] std::optional<QString> summary(const EditorForm& form, const EditorDerived& derived,
                                             const Workspace& books);

/// What a footer button does.
enum class SaveAction { saveDraft, saveAndIssue, saveIssued };
struct FooterButton {
    QString title; ///< translated
    SaveAction action = SaveAction::saveDraft;
    bool primary = false;
    bool enabled = false;
    /// Ctrl+Return presses it.
    bool defaultAction = false;
    friend bool operator==(const FooterButton&, const FooterButton&) = default;
};
struct Footer {
    std::optional<QString> summary;
    /// Why the save buttons are off, in place of the summary: a filled line without an account.
    std::optional<QString> problem;
    bool showsPreview = false;
    bool previewEnabled = false;
    /// The save buttons after "Cancel", in order.
    std::vector<FooterButton> buttons;
};
[[nodiscard]] Footer footer(const EditorForm& form, const EditorDerived& derived, const Workspace& books);
/// The number the issue button names ("Save & issue as INV-0103"): the next one of the series
/// while the number is left to the books; none once one is typed, and for bills and quotes.
[[nodiscard]] std::optional<std::string> numberOnIssue(const EditorForm& form, const EditorDerived& derived);
/// What a toast says after an issue when the document was `given` another number than the
/// button named (`named`), another writer having taken that one meanwhile: "Issued as INV-0112:
/// INV-0103 was taken meanwhile."; none when they agree or the button named none.
[[nodiscard]] std::optional<QString> issuedAsAnother(const std::optional<std::string>& named, const std::string& given);
/// The alert title of a refused save: "Couldn’t save %@" with the number or "Draft".
[[nodiscard]] QString failureTitle(const BusinessDocument& document);

/// The notice above the fields of an issued document; none in draft mode.
struct Notice {
    QString symbol;
    QString title;
    QString body;
    /// The credit button's title, offered in details mode while something can be credited.
    std::optional<QString> creditTitle;
};
[[nodiscard]] std::optional<Notice> notice(const EditorForm& form, const Workspace& books);

/// The number field: the "Draft" box with its caption, or the text field.
struct NumberField {
    bool onIssue = false;
    QString caption;                     ///< "Will be %@ on issue"
    bool showsAutomatic = false;         ///< the text field's "Automatic"
    QString placeholder;                 ///< the next number, or empty
    bool inputEnabled = true;
    std::optional<QString> takenMessage; ///< "%@ is already used"
    double width = 120;
};
[[nodiscard]] NumberField numberField(const EditorForm& form, const EditorDerived& derived);

/// The labels of the first header row.
[[nodiscard]] QString contactLabel(const EditorForm& form);
[[nodiscard]] QString dateLabel(const EditorForm& form);
[[nodiscard]] QString dueLabel(const EditorForm& form);
/// "in %ld days", "%ld days before" or "same day" for the days from issue to due date.
[[nodiscard]] QString dueCaption(const EditorForm& form);
/// The word after a bill's due-day chips ("days"), in the form the interface
/// language gives the last, largest chip ("٧ ١٥ ٣٠ ٤٥ يومًا").
[[nodiscard]] QString dueChipsUnit();
/// Whether the due caption opens the presets menu (not for a bill, not in details mode).
[[nodiscard]] bool dueCaptionIsMenu(const EditorForm& form);
/// Whether the due field shows: not for a credit note nor while a plan gives the due dates.
[[nodiscard]] bool showsDueField(const EditorForm& form);

/// The page look of a contact's documents, for the contact picker's second lines.
using LookOf = std::function<PaperLook(const std::optional<Uuid>& contactID, const CurrencyCode& currency,
                                       const std::optional<Uuid>& brandID)>;
/// The contacts the picker offers: customers (or vendors) and those of both kinds, in the
/// books' order, an archived one only while it is chosen; invoices name language, currency and
/// sample under each, bills the contact's currency.
[[nodiscard]] std::vector<SelectOption<std::optional<Uuid>>> contactOptions(const EditorForm& form,
                                                                           const Workspace& books, const LookOf& look);
/// The brand picker: the business itself, then each brand, each with its template's name.
[[nodiscard]] std::vector<SelectOption<std::optional<Uuid>>> brandOptions(const Workspace& books);
/// The accounts a line card offers: income (invoice) or expense (bill) accounts not archived,
/// and the line's own account when it is archived.
[[nodiscard]] std::vector<SelectOption<std::optional<Uuid>>> accountOptions(const Workspace& books, DocumentKind kind,
                                                                           const std::optional<Uuid>& current);
/// "No tax", then every tax code of the books by its code.
[[nodiscard]] std::vector<SelectOption<std::optional<Uuid>>> taxOptions(const Workspace& books);
/// A card's amount text: the net amount with the currency's decimals, or "—".
[[nodiscard]] QString cardAmountText(const EditorLine& line, const CurrencyCode& currency, const Locale& locale);
/// Whether a card's discount text is drawn in the negative colour.
[[nodiscard]] bool discountInvalid(const EditorLine& line, const Locale& locale);

/// One row of the totals block.
struct TotalRow {
    QString label;
    QString value;
    bool strong = false;
    /// A line under the label: the discounts the subtotal is after.
    std::optional<QString> sub;
    friend bool operator==(const TotalRow&, const TotalRow&) = default;
};
/// Subtotal (after the lines' discounts, which its second line names), tax, the total, the booked amount and, for a credit note, what is
/// still owed after it; empty while a line does not read.
[[nodiscard]] std::vector<TotalRow> totals(const EditorForm& form, const EditorDerived& derived,
                                           const Workspace& books);

/// The plan section's total: the lines' total when above 0.
[[nodiscard]] std::optional<Decimal> planTotal(const EditorDerived& derived);
/// The check line under the terms: adds up, short of or over the total.
struct PlanCheck {
    QString symbol;
    QString text;
    ColorRole role = ColorRole::positive;
};
[[nodiscard]] std::optional<PlanCheck> planCheck(const EditorForm& form, const EditorDerived& derived);
/// "Week", "2 weeks", "Month" or "Quarter", translated.
[[nodiscard]] QString intervalName(PlanInterval interval);

/// The paper strip of an invoice: its tint and what it shows.
struct PaperStrip {
    enum class Tint { none, info, warning };
    Tint tint = Tint::none;
    bool overridden = false;
    bool showsRateLine = false;
    std::optional<QString> hint;
    QString sample;
};
/// Where language and currency come from, when the contact decides them.
[[nodiscard]] std::optional<std::string> paperSource(const EditorForm& form, const Workspace& books);
/// The strip for the look the form's page gets.
[[nodiscard]] PaperStrip paperStrip(const EditorForm& form, const Workspace& books, const PaperLook& look);
/// Whether a page of this look writes amounts as the app's screens do.
[[nodiscard]] bool isPlain(const PaperLook& look);

} // namespace EditorTexts

/// The plain look of a page when the paper area gives none: the interface language, and the
/// sample in the app's own number style.
[[nodiscard]] PaperLook plainLook(const Workspace& books, const CurrencyCode& currency);
/// The look `parts` gives for these settings, else the plain look.
[[nodiscard]] PaperLook lookOf(const DocumentPaperParts& parts, const Workspace& books,
                               const std::optional<std::string>& language, const std::optional<Uuid>& contactID,
                               const CurrencyCode& currency, const std::optional<Uuid>& brandID,
                               const std::optional<std::string>& source, bool quote = false);

} // namespace kelvo

#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/views/kit/model/Colors.h"
#include "app/views/kit/model/PanelParts.h"
#include "core/documents/DocumentFigures.h"
#include "core/records/BusinessDocument.h"

namespace kelvo {

struct Workspace;
struct JournalEntry;

/// What the document panel reads besides the document: the books, the day and the agent marks.
struct PanelInputs {
    const Workspace* books = nullptr;
    LocalDate today;
    /// The agent that last changed the record; none when that was the user.
    std::function<std::optional<std::string>(const Uuid&)> agentName;
};

/// One action of the panel's footer.
enum class PanelAction : std::uint8_t {
    edit,
    issue,
    reopenQuote,
    openConverted,
    acceptQuote,
    refundCredited,
    refund,
    payment,
    duplicate,
    declineQuote,
    paymentRequest,
    emailReminder,
    deleteDraft,
    repeat,
    creditNote,
    voidDocument,
};

// What the detail panel of one document shows and offers, worked out from the document, the
// books and the day: every text, colour, row and action as plain values.
namespace PanelModel {

/// Whether `action` changes the books (or opens an editor that would): off where they take no
/// change. Opening the quote's invoice, a payment request's preview and a reminder e-mail only
/// read them.
[[nodiscard]] bool changesBooks(PanelAction action);

/// Issued, no credit note, not paid in full: the document still waits for money.
[[nodiscard]] bool isOpen(const BusinessDocument& document, std::span<const TaxCode> codes);

// Header and title block.
struct Header {
    QString number;
    /// "Quote", "Credit note" or "Vendor credit" (translated) and its symbol.
    std::optional<QString> badge;
    QString badgeSymbol;
    std::optional<Uuid> previous;
    std::optional<Uuid> next;
};
[[nodiscard]] Header header(const BusinessDocument& document, const std::vector<Uuid>& order);

struct TitleBlock {
    QString contact;
    QString bigFigure;
    ColorRole figureRole = ColorRole::textPrimary;
    bool struck = false;
    std::optional<QString> rateNote;
    QString status;
    QString statusSymbol;
    ColorRole statusRole = ColorRole::textSecondary;
    /// The paid bar's paid part and total, when it shows.
    std::optional<std::pair<Decimal, Decimal>> paidBar;
    QString paidLine;
};
[[nodiscard]] TitleBlock titleBlock(const BusinessDocument& document, const PanelInputs& inputs);
/// The big figure: the refund due, the open part of the next term or the balance, else the total.
[[nodiscard]] Decimal bigFigure(const BusinessDocument& document, std::span<const TaxCode> codes);
/// "1.25 € = $1": 1 on the side of the currency worth more.
[[nodiscard]] QString rateText(const Decimal& rate, const CurrencyCode& currency, const CurrencyCode& reporting);

// The notice.
struct Notice {
    QString symbol;
    QString text;
    NoticeTone tone = NoticeTone::neutral;
    /// The link's title and the document it opens.
    std::optional<std::pair<QString, Uuid>> link;
};
[[nodiscard]] std::optional<Notice> notice(const BusinessDocument& document, const PanelInputs& inputs);

// Which sections show.
[[nodiscard]] bool showsPreviewCard(const BusinessDocument& document);
[[nodiscard]] bool showsPlan(const BusinessDocument& document);
[[nodiscard]] bool showsPayments(const BusinessDocument& document);
[[nodiscard]] bool showsActivity(const BusinessDocument& document);

// The preview card.
struct PreviewCard {
    QString title;
    QString detail; ///< the print language's own name and the currency's letters
};
[[nodiscard]] PreviewCard previewCard(const Workspace& books, const BusinessDocument& document);

// The facts.
struct Fact {
    enum class Value { text, brandMenu, languagePicker, contact };
    QString label; ///< English key
    Value kind = Value::text;
    QString text;
    /// The contact a contact fact leads to.
    std::optional<Uuid> contactID;
};
[[nodiscard]] std::vector<Fact> facts(const BusinessDocument& document, const PanelInputs& inputs);

// The lines card.
struct LineRow {
    QString description;
    std::optional<QString> detail;
    QString net;
    bool struck = false;
};
struct TotalsRow {
    QString label;
    QString value;
    std::optional<QString> sub;
    bool strong = false;
    ColorRole valueRole = ColorRole::textPrimary;
};
struct LinesCard {
    QString detail;
    std::vector<LineRow> lines;
    /// "Show %ld more lines" or "Show fewer lines"; none for five lines or fewer.
    std::optional<QString> toggle;
    bool toggleUp = false;
    std::vector<TotalsRow> totals;
};
[[nodiscard]] LinesCard linesCard(const BusinessDocument& document, const Workspace& books, bool showsAllLines);

// The payment plan.
struct TermRow {
    QString label; ///< "2/3"
    QString due;
    QString status;
    ColorRole statusRole = ColorRole::textTertiary;
    QString amount;
    bool highlighted = false;
    /// The term whose payment request the "Request" button opens; none without the button.
    std::optional<std::int64_t> request;
};
struct PlanSection {
    QString detail;
    std::optional<QString> left;
    std::vector<TermRow> rows;
    QString closing;
};
[[nodiscard]] PlanSection planSection(const BusinessDocument& document, const PanelInputs& inputs);
/// A term's state in words and colour.
[[nodiscard]] std::pair<QString, ColorRole> termStatus(const BusinessDocument& document, const Installment& installment,
                                                       const PanelInputs& inputs);

// Payments and credits.
struct MoneyRow {
    QString symbol;
    QString title;
    QString sub;
    QString amount;
    /// The payment the row may remove; none for a credit, or when the books are closed on its date.
    std::optional<Uuid> payment;
    bool refund = false;
};
struct PaymentsCard {
    QString title; ///< English key; in the interface language when `titleAsGiven`
    bool titleAsGiven = false;
    bool empty = false;
    std::vector<MoneyRow> rows;
    /// The closing row: a strong total row, or the paid row when none.
    std::optional<TotalsRow> closing;
};
[[nodiscard]] PaymentsCard paymentsCard(const BusinessDocument& document, const PanelInputs& inputs);
/// The confirmation of removing a payment: title, message and button.
struct Question {
    QString title;
    QString message;
    QString button;
};
[[nodiscard]] Question removePaymentQuestion(const BusinessDocument& document, const Payment& payment,
                                             const Workspace& books);
[[nodiscard]] Question voidQuestion(const BusinessDocument& document);
[[nodiscard]] Question deleteQuestion(const BusinessDocument& document);

// The footer of actions.
enum class EditPlace : std::uint8_t { inFooter, inMenu, asMain, hidden };
struct ActionButton {
    PanelAction action = PanelAction::edit;
    QString title; ///< translated
    QString symbol;
    bool primary = false;
};
struct MenuItem {
    PanelAction action = PanelAction::edit;
    QString title; ///< translated
    QString symbol;
    bool destructive = false;
};
struct Footer {
    EditPlace editPlace = EditPlace::hidden;
    QString editTitle;
    /// What the footer's Edit (which shows "Edit" alone) is called: "Edit" and the document's
    /// shown number, so a screen reader says what it edits.
    QString editName;
    std::optional<ActionButton> main;
    std::optional<ActionButton> secondary;
    std::vector<MenuItem> menu;
};
[[nodiscard]] Footer footer(const BusinessDocument& document, const PanelInputs& inputs);
/// The document the "Open %@" of an accepted quote and the credit note's refund act on.
[[nodiscard]] std::optional<Uuid> convertedDocument(const Workspace& books, const BusinessDocument& document);
/// A new draft copied from `document`, dated `today`, not stored.
[[nodiscard]] BusinessDocument duplicate(const BusinessDocument& document, const Workspace& books, LocalDate today);
/// Whether the books are closed on a day the document posted on: voiding it would be refused.
[[nodiscard]] bool postedInClosedPeriod(const BusinessDocument& document, const Workspace& books);

// Activity and the journal entry.
struct Activity {
    std::optional<QString> event;
    QString eventSymbol;
    ColorRole eventRole = ColorRole::textSecondary;
    QString date;
    std::optional<QString> agent;
};
/// None when the section has no row.
[[nodiscard]] std::optional<Activity> activity(const BusinessDocument& document, const PanelInputs& inputs);
struct JournalRow {
    /// The entry behind the document; none shows the note instead.
    const JournalEntry* entry = nullptr;
    QString text;
    bool balanced = false;
    std::optional<QString> note;
};
/// None when the document shows no journal row.
[[nodiscard]] std::optional<JournalRow> journalRow(const BusinessDocument& document, const Workspace& books);

} // namespace PanelModel
} // namespace kelvo

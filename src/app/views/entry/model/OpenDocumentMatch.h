#pragma once

#include <optional>

#include <QString>

#include "core/base/Decimal.h"
#include "core/base/Uuid.h"

namespace kelvo {

class EntryBooks;
struct BusinessDocument;
struct EntryEditor;

/// The open invoice or bill that plain money in or out could pay instead of being booked as
/// income or expense a second time. Pure functions of the editor's state and the books.
namespace OpenDocumentMatch {

/// The document to suggest: for a new entry or a draft with one category and an amount above 0,
/// the contact's open documents in the direction, those in the entry's currency whose open amount
/// is the typed amount first, then by due date, the one set aside passed over. None otherwise.
/// Lives as long as `books`.
[[nodiscard]] const BusinessDocument* suggestedDocument(const EntryEditor& editor, const EntryBooks& books);
/// What is billed and still open of `document` in its currency; 0 for a credit note.
[[nodiscard]] Decimal openAmount(const BusinessDocument& document, const EntryBooks& books);

/// The callout's texts.
struct Callout {
    QString headline;    ///< "%@ has %@ open for %@, due %@."
    QString explanation; ///< why booking it again would count it twice
    QString apply;       ///< "Record as payment for %@"
    QString keep;        ///< "Keep as income" or "Keep as expense"
    friend bool operator==(const Callout&, const Callout&) = default;
};
[[nodiscard]] Callout callout(const BusinessDocument& document, bool incoming, const EntryBooks& books);

/// The payment "Record as payment" records, when the typed entry can be one: a bank account, an
/// amount that reads, a rate, the document's currency and no more than is open.
struct Payment {
    Uuid documentID;
    Decimal amount;
    Decimal rate;
    Uuid bankAccountID;
};
/// The payment of `document`, or none when it must be recorded by hand on the payment sheet.
[[nodiscard]] std::optional<Payment> payment(const EntryEditor& editor, const BusinessDocument& document,
                                             const EntryBooks& books);

} // namespace OpenDocumentMatch

} // namespace kelvo

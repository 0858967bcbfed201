#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/json/JSONValue.h"
#include "core/money/CurrencyCode.h"
#include "core/base/Decimal.h"
#include "core/records/BusinessDocument.h"

namespace kelvo {

struct PendingChange;
struct Workspace;

/// The record a waiting change works on, as the user knows it: the invoice, bill, quote or
/// credit note the call names by its number (a draft by its id), or the journal entry it names
/// by its number, read in the books as they are now. A plain value made per showing.
struct ChangeRecord {
    enum class Kind : std::uint8_t { document, entry };

    /// The reference as the call gave it: the change's argument that stands for the record.
    std::string given;
    /// Whether the books still hold the record; when not, only `kind` and `given` are set.
    bool found = false;
    Kind kind = Kind::document;
    /// "Invoice", "Bill", "Quote", "Credit note", "Vendor credit" or "Entry" (English source
    /// texts, which the screens translate).
    std::string title;
    /// The document kind; an entry's is `invoice` and means nothing.
    DocumentKind documentKind = DocumentKind::invoice;
    /// A draft invoice, bill, credit note or entry (a quote is never called a draft).
    bool draft = false;
    /// The number; empty for a draft document that has none yet.
    std::string number;
    /// The document's contact, or the entry's memo; empty when there is none.
    std::string party;
    /// The document's total in its currency, or the entry's total debits in the books' currency.
    Decimal amount;
    CurrencyCode currency;

    /// The record the waiting change `change` names in `books`: none for a change whose tool
    /// names no document or entry (a contact, a rate, a brand, a return name theirs in the
    /// summary already).
    [[nodiscard]] static std::optional<ChangeRecord> of(const PendingChange& change, const Workspace& books);
    /// The same for a call of `tool` with the arguments `input`.
    [[nodiscard]] static std::optional<ChangeRecord> of(std::string_view tool, const JSONValue& input,
                                                        const Workspace& books);
    /// A document as the user knows it.
    [[nodiscard]] static ChangeRecord ofDocument(const BusinessDocument& document, const Workspace& books);

    /// For agents, in English: "Draft invoice · Acme Robotics · 3600 USD", "Invoice INV-0042 ·
    /// Acme Robotics · 3600 USD", "Draft entry JE-1050 · Consulting · 100 USD"; "A document no
    /// longer in the books" when it is gone.
    [[nodiscard]] std::string label() const;
    /// For agents, in English, where a change's summary names the record: its number, else
    /// "invoice for Acme Robotics" ("bill from …", "invoice" without a contact), to fit both
    /// "Issue %@" and "Change draft %@"; "a document no longer in the books" when it is gone.
    [[nodiscard]] std::string shortName() const;
    /// For agents, in English, where a sentence names the record: its number, else "the draft
    /// invoice for Acme Robotics" ("the draft bill from …", "the draft invoice" without a
    /// contact); "a document no longer in the books" when it is gone.
    [[nodiscard]] std::string reference() const;
    /// The change's arguments with each one that is the reference as given (`given`: an id, or
    /// a number in any letter case) put as `shown`.
    [[nodiscard]] std::vector<std::string> arguments(const PendingChange& change, const std::string& shown) const;
};

} // namespace kelvo

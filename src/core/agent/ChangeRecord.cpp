/*
 * Finds the entry or document that a tool call refers to and words it for display. `of` uses the
 * `references` table to learn which argument names the record, looks it up in the books and copies
 * its title, number, party and amount into a ChangeRecord. label, shortName, reference and
 * arguments then work from that copy alone, so they show the books as they were when `of` ran.
 */
#include "core/agent/ChangeRecord.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/agent/AgentToolbox.h"
#include "core/base/UnicodeText.h"
#include "core/documents/DocumentFigures.h"
#include "core/ledger/JournalIndex.h"
#include "core/records/Contact.h"
#include "core/records/PendingChange.h"

namespace kelvo {

namespace {

// The tools whose call names a record, and the argument that names it.
struct Reference {
    std::string_view tool;
    std::string_view key;
    ChangeRecord::Kind kind;
};

// A tool without a row here gives no ChangeRecord at all, which differs from a listed tool whose
// record isn't in the books: that one gives a record with `found` unset.
constexpr std::array references{
    Reference{"post_entry", "number", ChangeRecord::Kind::entry},
    Reference{"void_entry", "number", ChangeRecord::Kind::entry},
    Reference{"recategorize_entry", "number", ChangeRecord::Kind::entry},
    Reference{"edit_draft_entry", "number", ChangeRecord::Kind::entry},
    Reference{"delete_draft_entry", "number", ChangeRecord::Kind::entry},
    Reference{"invoice_from_sale", "entry_number", ChangeRecord::Kind::entry},
    Reference{"file_tax_return", "entry_number", ChangeRecord::Kind::entry},
    Reference{"issue_document", "number", ChangeRecord::Kind::document},
    Reference{"record_payment", "number", ChangeRecord::Kind::document},
    Reference{"void_document", "number", ChangeRecord::Kind::document},
    Reference{"record_refund", "number", ChangeRecord::Kind::document},
    Reference{"remove_payment", "number", ChangeRecord::Kind::document},
    Reference{"edit_draft_document", "number", ChangeRecord::Kind::document},
    Reference{"delete_draft_document", "number", ChangeRecord::Kind::document},
    Reference{"update_quote", "number", ChangeRecord::Kind::document},
};

// Empty both without a contact and when no contact in the books has the id.
std::string named(const std::optional<Uuid>& contactID, const Workspace& books) {
    if (!contactID) return {};
    for (const Contact& contact : books.contacts) {
        if (contact.id == *contactID) return contact.name;
    }
    return {};
}

std::string lowerFirst(std::string text) {
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = static_cast<char>(text[0] - 'A' + 'a');
    return text;
}

} // namespace

ChangeRecord ChangeRecord::ofDocument(const BusinessDocument& document, const Workspace& books) {
    ChangeRecord record;
    record.found = true;
    record.kind = Kind::document;
    record.title = documentTitle(document);
    record.documentKind = document.kind;
    // A quote with draft status isn't marked as a draft, so its label doesn't begin with "Draft".
    record.draft = document.status == DocumentStatus::draft && !document.isQuote();
    record.number = document.number;
    record.party = named(document.contactID, books);
    record.amount = document.total(taxCodesOf(books));
    record.currency = document.currency;
    return record;
}

std::optional<ChangeRecord> ChangeRecord::of(std::string_view tool, const JSONValue& input, const Workspace& books) {
    const auto reference = std::find_if(references.begin(), references.end(),
                                        [tool](const Reference& each) { return each.tool == tool; });
    if (reference == references.end()) return std::nullopt;
    // A tax return names an entry only when the entry is its payment.
    if (tool == "file_tax_return" && AgentToolbox::string(input["payment"]) != "entry") return std::nullopt;
    ChangeRecord record;
    record.kind = reference->kind;
    // Kept exactly as the call wrote it, because `arguments` later finds the value to replace by
    // comparing with it.
    record.given = AgentToolbox::string(input[reference->key]).value_or("");
    if (reference->kind == Kind::document) {
        const BusinessDocument* document = AgentToolbox::findDocument(record.given, books);
        if (document == nullptr) return record;
        ChangeRecord found = ofDocument(*document, books);
        // ofDocument builds a new record that knows nothing of the call, so the given text is
        // carried over.
        found.given = std::move(record.given);
        return found;
    }
    const std::optional<std::size_t> at = JournalIndex::firstNumbered(books.entries, record.given);
    if (!at) return record;
    const JournalEntry& entry = books.entries[*at];
    record.found = true;
    record.title = "Entry";
    record.draft = entry.status == EntryStatus::draft;
    record.number = entry.number;
    // The memo describes an entry best; the contact's name stands in when it is empty.
    record.party = !entry.memo.empty() ? entry.memo : named(entry.contactID, books);
    // The debit side alone is the size of the entry, counted in the reporting currency set on the
    // next line.
    record.amount = entry.totalDebits(books.reporting.minorUnits());
    record.currency = books.reporting;
    return record;
}

std::optional<ChangeRecord> ChangeRecord::of(const PendingChange& change, const Workspace& books) {
    JSONValue input;
    try {
        input = JSONValue::parse(change.input);
    } catch (const std::exception&) {
        // A stored call that no longer reads names nothing; its approval says so.
    }
    return of(change.tool, input, books);
}

std::string ChangeRecord::label() const {
    if (!found) return kind == Kind::entry ? "An entry no longer in the books" : "A document no longer in the books";
    // A draft entry numbered 12 with the memo "Rent" starts as "Draft entry 12 · Rent", followed
    // by the amount and currency. An empty number or party is left out together with its
    // separator.
    std::string head = draft ? "Draft " + lowerFirst(title) : title;
    if (!number.empty()) head += " " + number;
    std::string text = head;
    if (!party.empty()) text += " \u00B7 " + party;
    const JSONValue money = AgentToolbox::amount(amount, currency);
    return text + " \u00B7 " + money.string().value_or("") + " " + currency.rawValue();
}

std::string ChangeRecord::shortName() const {
    if (!found) return kind == Kind::entry ? "an entry no longer in the books" : "a document no longer in the books";
    if (!number.empty()) return number;
    std::string text = lowerFirst(title);
    // A bill comes from its party, while other records are worded as being for it.
    if (!party.empty()) text += (documentKind == DocumentKind::bill ? " from " : " for ") + party;
    return text;
}

std::string ChangeRecord::reference() const {
    // A missing record already has its own article and a numbered one needs none, so only an
    // unnumbered record gets "the draft" in front.
    if (!found || !number.empty()) return shortName();
    return "the draft " + shortName();
}

std::vector<std::string> ChangeRecord::arguments(const PendingChange& change, const std::string& shown) const {
    std::vector<std::string> arguments = change.arguments;
    for (std::string& argument : arguments) {
        // Replaces each argument equal to the given text and leaves the rest, working on a copy so
        // the pending change keeps its own values.
        if (argument == given) argument = shown;
    }
    return arguments;
}

} // namespace kelvo

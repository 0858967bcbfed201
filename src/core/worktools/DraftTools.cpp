/*
 * Changes or deletes draft journal entries and draft documents on behalf of an agent's tool call.
 * fixDraft picks the handler from the tool name; the handler finds the record by number, turns
 * away what is no longer a draft, and asks for approval when the agent neither has full permission
 * nor made the record. The input is applied to a copy, which goes back into the books only if it
 * differs from the stored record. madeByAgent settles who made a record by reading the change
 * history.
 */
#include <unordered_set>

#include "core/agent/AgentToolbox.h"
#include "core/books/EntryEditing.h"
#include "core/books/WorkspaceEditing.h"
#include "core/documents/DocumentFigures.h"
#include "core/documents/DocumentIssuing.h"
#include "core/documents/DocumentNumbering.h"
#include "core/records/Brand.h"
#include "core/records/ChangeSet.h"
#include "core/records/LedgerError.h"
#include "core/worktools/ToolRefusal.h"
#include "core/worktools/WorkTools.h"

namespace kelvo {

namespace {

// One refusal serves both a missing rate and one of zero or less. It is returned, not thrown, so
// the caller has to throw it.
ToolRefusal noRate(const std::string& currency) {
    return ToolRefusal(ToolRefusal::Case::noRate, currency,
                       "No " + currency + " rate is entered. Pass rate or set one with set_exchange_rate.");
}

/// The answer to an edit that leaves the draft `name` as it is.
ToolOutcome unchangedDraft(JSONValue::Object answer, const std::string& name) {
    // The answer comes here before the "changed" status is put in, so it holds just the figures of
    // the draft.
    return AgentToolbox::unchanged(JSONValue(std::move(answer)), name + " already reads this way, so nothing changed.");
}

// Validates the entry against the accounts now in the books before recording it, and rewords
// ledger errors as tool errors for the agent.
void recordEdited(Workspace& books, JournalEntry entry) {
    std::unordered_set<Uuid> accounts;
    accounts.reserve(books.accounts.size());
    for (const Account& account : books.accounts) accounts.insert(account.id);
    try {
        entry.validate(accounts, books.reporting.minorUnits());
        record(books, std::move(entry));
    } catch (const LedgerError& error) {
        if (error.errorCase() == LedgerError::Case::periodClosed && error.date()) {
            throw ToolError(closedPeriodSentence(*error.date()));
        }
        // A closed period without a date can't be worded as a sentence about that date, so the
        // original error passes on as it is.
        if (error.errorCase() == LedgerError::Case::periodClosed) throw;
        throw ToolError(AgentToolbox::entryRefusal(error, entry));
    }
}

ToolOutcome fixEntry(const ToolCall& call) {
    Workspace& books = call.books;
    const JournalEntry& found = AgentToolbox::entry(AgentToolbox::requiredText(call.input, "number"), books);
    // Comes before the draft test, whose message calls the entry posted and suggests voiding it.
    AgentToolbox::refuseVoid(found, call.name == "delete_draft_entry" ? "deleted" : "changed");
    if (found.status != EntryStatus::draft) {
        throw ToolRefusal(ToolRefusal::Case::entryPosted, found.number,
                          found.number + " is posted. Move it to another account with recategorize_entry, or void it "
                                         "with void_entry and record a new one; the user can also edit it in "
                                         "Transactions.");
    }
    // Either sign is enough: the entry's source names this agent, or the history shows this agent
    // adding it. Documents are judged by the history alone.
    const bool own = found.source == EntrySource::agent(std::string(call.agent)) ||
                     madeByAgent(call.agent, "entries", found.id, books);
    if (!own && call.permission != AgentPermission::allow) return needsApproval();

    // A copy is needed twice over: the answer to a deletion still reads the number from it, and an
    // edit is compared with the stored entry at the end.
    JournalEntry entry = found;
    if (call.name == "delete_draft_entry") {
        deleteDraft(books, entry.id);
        return ToolOutcome{JSONValue::makeObject({{"status", "deleted"}, {"number", JSONValue(entry.number)}}), true};
    }
    // A field the call leaves out keeps its value.
    if (const std::optional<LocalDate> day = AgentToolbox::date(call.input["date"])) entry.date = *day;
    if (const std::optional<std::string> memo = textOf(call.input["memo"])) entry.memo = *memo;
    if (const std::optional<std::string> name = textOf(call.input["contact_name"])) {
        const std::string_view trimmed = trimmingSpacesAndTabs(*name);
        const Contact* contact = trimmed.empty() ? nullptr : AgentToolbox::contactNamed(trimmed, books);
        // An empty name takes the contact off; a name no contact has is refused, never taken as
        // that, so a misspelt name cannot drop the entry's contact.
        if (contact == nullptr && !trimmed.empty()) {
            throw ToolError("No contact named " + *name + ". Add it with save_contact first.");
        }
        entry.contactID = contact != nullptr ? std::optional(contact->id) : std::nullopt;
    }
    // The lines passed replace the whole list; they are not merged with the old ones, so a call
    // must send the lines it wants to keep.
    if (const JSONValue* lines = call.input["lines"])
        entry.lines = AgentToolbox::journalLines(lines, books, call.today);
    // Number and total are read before the entry is moved into recordEdited.
    const std::string number = entry.number;
    const Decimal total = entry.totalDebits(books.reporting.minorUnits());
    JSONValue::Object answer{{"number", JSONValue(number)}, {"total", AgentToolbox::amount(total, books.reporting)}};
    // Recording the draft again would only move it to the end of the list.
    if (entry == found) return unchangedDraft(std::move(answer), number);
    recordEdited(books, std::move(entry));
    answer.insert_or_assign("status", JSONValue("changed"));
    return ToolOutcome{JSONValue(std::move(answer)), true};
}

/// Moves a draft invoice to `brand`, renumbering it in the new brand's series when its number
/// belongs to the series it leaves. Quotes and credit notes keep their numbers.
void moveToBrand(BusinessDocument& document, const std::optional<Uuid>& brand, const Workspace& books) {
    // Naming the brand the draft already has must not give it a new number.
    if (brand == document.brandID) return;
    if (!document.isQuote() && !document.isCreditNote()) {
        // Starts from the business's own series, which also stands when the document's brand id
        // matches no stored brand.
        std::string prefix = books.numbering.invoices.prefix;
        if (document.brandID) {
            for (const Brand& current : books.brands) {
                if (current.id == *document.brandID) {
                    prefix = current.prefix;
                    break;
                }
            }
        }
        // A number outside the series is kept. With prefix "INV-", "INV-0007" is renumbered while
        // "A-12" stays.
        if (document.number.starts_with(prefix)) {
            // Its own old number must not count as used.
            Workspace others = books;
            const Uuid id = document.id;
            others.documents.eraseIf([&](const BusinessDocument& each) { return each.id == id; });
            // The number depends on the issue date, so a new date must be set on the document
            // before this runs. If no next number comes back, the old one stays.
            document.number =
                nextDocumentNumber(others, DocumentKind::invoice, brand, document.issueDate).value_or(document.number);
        }
    }
    document.brandID = brand;
}

ToolOutcome fixDocument(const ToolCall& call) {
    Workspace& books = call.books;
    const JSONValue& input = call.input;
    const BusinessDocument& found = AgentToolbox::document(AgentToolbox::requiredText(input, "number"), books);
    AgentToolbox::refuseVoid(found, call.name == "delete_draft_document" ? "deleted" : "changed");
    if (found.status != DocumentStatus::draft) {
        throw ToolRefusal(ToolRefusal::Case::documentIssued, found.number,
                          found.number + " is issued, so it can't be changed. Void it (void_document) and draft a "
                                         "new one.");
    }
    if (call.permission != AgentPermission::allow && !madeByAgent(call.agent, "documents", found.id, books)) {
        return needsApproval();
    }
    BusinessDocument document = found;
    if (call.name == "delete_draft_document") {
        deleteDraftDocument(books, document.id);
        return ToolOutcome{JSONValue::makeObject({{"status", "deleted"},
                                                  {"number", numberOrNull(document.number)},
                                                  {"id", JSONValue(document.id.toString())}}),
                           true};
    }
    if (const std::optional<std::string> name = textOf(input["contact_name"])) {
        const std::string_view trimmed = trimmingSpacesAndTabs(*name);
        const Contact* contact = trimmed.empty() ? nullptr : AgentToolbox::contactNamed(trimmed, books);
        // Unlike an entry, a document can't lose its contact here: an empty name is refused just
        // like an unknown one.
        if (contact == nullptr) throw ToolError("No contact named " + *name + ". Add it with save_contact first.");
        document.contactID = contact->id;
    }
    if (const std::optional<LocalDate> day = AgentToolbox::date(input["issue_date"])) document.issueDate = *day;
    if (const std::optional<LocalDate> day = AgentToolbox::date(input["due_date"])) document.dueDate = *day;
    if (const std::optional<std::string> memo = textOf(input["memo"])) document.memo = *memo;
    if (const std::optional<std::string> reference = textOf(input["reference"])) {
        // An empty text clears the reference, so it is stored as none rather than as an empty
        // string.
        document.reference = reference->empty() ? std::nullopt : reference;
    }
    // Follows the issue date above because renumbering reads it. For other kinds, such as bills, a
    // brand in the input is ignored.
    if (document.kind == DocumentKind::invoice && input["brand"] != nullptr) {
        moveToBrand(document, AgentToolbox::brandID(input["brand"], books), books);
    }

    // A rate is taken only above zero, and a document in the reporting currency keeps rate 1.
    const std::optional<Decimal> rate = AgentToolbox::decimal(input["rate"], "rate");
    if (const std::optional<std::string> written = AgentToolbox::currencyText(input["currency"])) {
        document.currency = CurrencyCode(*written);
        if (document.currency == books.reporting) {
            document.rate = Decimal(1);
        } else {
            // A rate in the call wins over the stored one, even when it is then refused: passing 0
            // fails although the books hold a usable rate. The stored rate is looked up for the
            // issue date as just edited.
            const std::optional<Decimal> chosen = rate ? rate : books.rates.rate(document.currency, document.issueDate);
            if (!chosen || *chosen <= Decimal()) {
                throw noRate(*written);
            }
            document.rate = *chosen;
        }
    } else if (rate && document.currency != books.reporting) {
        // Reached when the call names no currency. Without a rate as well, the document keeps its
        // old one, even if the issue date moved.
        if (*rate <= Decimal()) throw noRate(document.currency.rawValue());
        document.rate = *rate;
    }

    if (const JSONValue* lines = input["lines"])
        document.lines = AgentToolbox::documentLines(lines, books, document.currency);
    if (const JSONValue* plan = input["payment_plan"]) {
        // A null removes the plan, while leaving it out keeps it. A new plan is built from the
        // document, so dates, currency and lines have to be final by now.
        document.plan = plan->isNull() ? std::nullopt : AgentToolbox::paymentPlan(plan, document, books);
    }
    // Checked once both dates are in, so they can move together. With issue 10 March and due 20
    // March, a new issue date of 25 March alone is refused, but passes with a due date of 30
    // March. Equal dates pass.
    if (document.dueDate < document.issueDate) throw ToolError("The due date can't be before the issue date.");
    // Runs even when no plan was passed, since new lines or dates can affect the plan the draft
    // already has.
    validatePlan(books, document);
    const std::string number = document.number;
    const Uuid id = document.id;
    const Decimal total = document.subtotal() + document.tax(taxCodesOf(books));
    JSONValue::Object answer{{"number", numberOrNull(number)},
                             {"id", JSONValue(id.toString())},
                             {"total", AgentToolbox::amount(total, document.currency)}};
    if (document == found) return unchangedDraft(std::move(answer), number.empty() ? "The draft" : number);
    saveDocument(books, std::move(document));
    answer.insert_or_assign("status", JSONValue("changed"));
    return ToolOutcome{JSONValue(std::move(answer)), true};
}

} // namespace

// Looks for the change that added the record, recognised by having no earlier state. An agent that
// merely edited someone else's draft therefore doesn't count as its maker, nor does a non-agent
// author who shares the name.
bool madeByAgent(std::string_view agent, std::string_view collection, const Uuid& recordID, const Workspace& books) {
    const std::string id = recordID.toString();
    for (const ChangeSet& set : books.history) {
        if (!set.author.isAgent() || set.author.name != agent) continue;
        for (const RecordChange& change : set.changes) {
            if (!change.before && change.collection == collection && change.id == id) return true;
        }
    }
    return false;
}

// Any name that doesn't end in "entry" goes to the document handler: "delete_draft_entry" reaches
// fixEntry and "delete_draft_document" reaches fixDocument.
ToolOutcome fixDraft(const ToolCall& call) { return call.name.ends_with("entry") ? fixEntry(call) : fixDocument(call); }

} // namespace kelvo

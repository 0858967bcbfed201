/*
 * Carries out six changes to the books that an agent asks for by tool name. writeBaseTool hands
 * the call to one handler, which reads its arguments from call.input through AgentToolbox, finds
 * the record by its number or name, and throws ToolError for a request it refuses. After its own
 * checks the handler passes the change to an operation of the books and answers with a small JSON
 * object. The handlers share no state but call.books, so what one of them stores is what the next
 * call finds.
 */
#include "core/agent/BaseWritingTools.h"

#include <algorithm>
#include <array>

#include "core/agent/AgentToolbox.h"
#include "core/books/EntryEditError.h"
#include "core/books/EntryEditing.h"
#include "core/books/WorkspaceEditing.h"
#include "core/documents/DocumentFigures.h"
#include "core/documents/DocumentIssuing.h"
#include "core/documents/DocumentPayments.h"
#include "core/documents/TermBilling.h"
#include "core/records/LedgerError.h"

namespace kelvo {

namespace {

using T = AgentToolbox;

ToolOutcome answer(std::initializer_list<JSONValue::Member> members) {
    return ToolOutcome{JSONValue::makeObject(members), true};
}

/// Refuses a date on or before the books' closed-through date.
void closedCheck(const Workspace& books, LocalDate date) {
    // Books with no closed-through date accept any date here. Closed through 31 March, an entry of
    // 31 March is refused and one of 1 April passes.
    if (books.closedThrough && date <= *books.closedThrough) {
        throw ToolError(closedPeriodSentence(date, *books.closedThrough));
    }
}

ToolOutcome postEntry(const ToolCall& call) {
    // This is a copy: the new status reaches the books only when `record` stores the entry, so a
    // refusal on the way leaves them as they were.
    JournalEntry entry = T::entry(T::requiredText(call.input, "number"), call.books);
    T::refuseVoid(entry, "posted");
    if (entry.status != EntryStatus::draft) throw ToolError(entry.number + " isn't a draft.");
    closedCheck(call.books, entry.date);
    entry.status = EntryStatus::posted;
    // Copied before the entry is moved away, since the answer below still needs the number.
    const std::string number = entry.number;
    record(call.books, std::move(entry));
    return answer({{"status", "posted"}, {"number", JSONValue(number)}});
}

ToolOutcome voidEntryTool(const ToolCall& call) {
    const JournalEntry& entry = T::entry(T::requiredText(call.input, "number"), call.books);
    if (entry.status == EntryStatus::void_) throw ToolError(entry.number + " is already void.");
    // `entry` is a reference and may point into the books that voidEntry is about to change, so
    // the number and id are copied first.
    const std::string number = entry.number;
    const Uuid id = entry.id;
    try {
        voidEntry(call.books, id, T::string(call.input["reason"]));
    } catch (const EntryEditError& error) {
        // The agent gets the books' own reason as a ToolError; exceptions of other types pass
        // through.
        throw ToolError(error.what());
    }
    return answer({{"status", "void"}, {"number", JSONValue(number)}});
}

ToolOutcome recategorize(const ToolCall& call) {
    JournalEntry entry = T::entry(T::requiredText(call.input, "number"), call.books);
    T::refuseVoid(entry, "moved to another account");
    const Account from = T::account(call.input, "from_account_code", call.books);
    const Account to = T::account(call.input, "to_account_code", call.books);
    bool moved = false;
    // The sides the entry already books on the target account: a moved line on the other side
    // would cancel against them, so the account's balance would lose what the entry moved there.
    bool targetDebit = false;
    bool targetCredit = false;
    for (const JournalLine& line : entry.lines) {
        // With the same account on both sides the flags stay false, so such a request is never
        // refused as cancelling out and reaches the unchanged answer below.
        if (line.accountID != to.id || from.id == to.id) continue;
        targetDebit = targetDebit || line.debit.signum() > 0;
        targetCredit = targetCredit || line.credit.signum() > 0;
    }
    for (JournalLine& line : entry.lines) {
        if (line.accountID != from.id) continue;
        // Example: an entry debits 100 on account A and credits 100 on account B. Moving A to B
        // finds targetCredit set and a debit line to move, which would leave B with a net of zero,
        // so it is refused. Lines that join the same side pass. The throw may come after earlier
        // lines were changed, but only in the local copy.
        if ((line.debit.signum() > 0 && targetCredit) || (line.credit.signum() > 0 && targetDebit)) {
            throw ToolError("Moving " + entry.number + "'s lines on " + from.displayName() + " to " + to.displayName() +
                            " would set them against its own line there, so they would cancel out. Pick another "
                            "account.");
        }
        line.accountID = to.id;
        // Set even when both accounts are the same, which separates "already there" from an entry
        // with no lines on the account at all.
        moved = true;
    }
    if (!moved) throw ToolError(entry.number + " has no lines on " + from.displayName() + ".");
    const std::string number = entry.number;
    // A move onto the account the lines are on changes nothing, so no rule of the books applies.
    if (from.id == to.id) {
        return T::unchanged(JSONValue::makeObject({{"number", JSONValue(number)}, {"to", JSONValue(to.displayName())}}),
                            "The lines of " + number + " are already on " + to.displayName() + ", so nothing changed.");
    }
    // A posted entry goes through editEntry, which reports a closed period as a LedgerError. A
    // draft is simply stored again, so its date has to be checked here.
    if (entry.status == EntryStatus::posted) {
        try {
            editEntry(call.books, std::move(entry));
        } catch (const EntryEditError& error) {
            throw ToolError(error.what());
        } catch (const LedgerError& error) {
            // Only a closed period that carries its date is reworded for the agent; any other
            // LedgerError is rethrown as it is.
            if (error.errorCase() != LedgerError::Case::periodClosed || !error.date()) throw;
            throw ToolError(closedPeriodSentence(*error.date()));
        }
    } else {
        closedCheck(call.books, entry.date);
        record(call.books, std::move(entry));
    }
    return answer({{"status", "changed"}, {"number", JSONValue(number)}, {"to", JSONValue(to.displayName())}});
}

ToolOutcome issueDocument(const ToolCall& call) {
    // A copy, so its id and number stay usable while issuing and term billing change the
    // documents.
    const BusinessDocument found = T::document(T::requiredText(call.input, "number"), call.books);
    T::refuseVoid(found, "issued");
    // Asked only for quotes, so a credit note isn't stopped here, unlike in recordPaymentTool.
    if (found.isQuote()) T::refuseQuoteOrCreditNote(found, call.books, "issued");
    closedCheck(call.books, found.issueDate);
    issue(call.books, found.id);
    (void)billDueTerms(call.books, call.today);
    // Looks the document up again by id, because the number in the copy is the one from before
    // issuing. The copy is the fallback if the id isn't found.
    const BusinessDocument* issued = &found;
    for (const BusinessDocument& candidate : call.books.documents) {
        if (candidate.id == found.id) issued = &candidate;
    }
    return answer(
        {{"status", "issued"}, {"number", JSONValue(issued->number)}, {"id", JSONValue(found.id.toString())}});
}

ToolOutcome recordPaymentTool(const ToolCall& call) {
    const BusinessDocument document = T::document(T::requiredText(call.input, "number"), call.books);
    T::refuseVoid(document, "paid");
    T::refuseQuoteOrCreditNote(document, call.books, "paid");
    const Account bank = T::account(call.input, "bank_account_code", call.books);
    if (!bank.isBank) throw ToolError(bank.displayName() + " isn't a bank, cash or card account.");
    const LocalDate date = T::date(call.input["date"]).value_or(call.today);
    closedCheck(call.books, date);

    // An amount left out means the rest of the bill: billed 500, paid 200 and credited 50 gives
    // 250.
    std::optional<Decimal> amount = T::money(call.input["amount"], document.currency, "amount");
    if (!amount) {
        amount = document.billedTotal(taxCodesOf(call.books)) - document.amountPaid() - document.amountCredited();
        // Nothing left to pay is what the agent is told, not to enter an amount it never gave.
        if (document.status == DocumentStatus::issued && amount->signum() <= 0) {
            throw ToolError(document.number + " is paid in full: nothing is left to pay.");
        }
    }
    Decimal rate(1);
    // A rate in the call comes before the books' rate for the payment date, and with neither the
    // payment is refused. A document in the reporting currency keeps the rate 1, and a rate passed
    // for it isn't read.
    if (document.currency != call.books.reporting) {
        std::optional<Decimal> given = T::exchangeRate(call.input["rate"], document.currency, call.books.reporting);
        if (!given) given = call.books.rates.rate(document.currency, date);
        if (!given) {
            throw ToolError("No " + document.currency.rawValue() + " rate for " + date.toString() +
                            ". Pass rate or ask the user.");
        }
        rate = *given;
    }
    const Payment payment = recordPayment(call.books, document.id, date, *amount, rate, bank.id);
    std::string number = document.number;
    // The number is read again after the payment, with the earlier copy as fallback.
    for (const BusinessDocument& candidate : call.books.documents) {
        if (candidate.id == document.id) number = candidate.number;
    }
    return answer({{"status", "recorded"},
                   {"number", JSONValue(number)},
                   {"amount", T::amount(payment.amount, document.currency)}});
}

/// An optional text field: an empty string clears it, other text sets it, anything else keeps it.
void setClearable(std::optional<std::string>& field, const JSONValue* value) {
    const std::optional<std::string> text = T::string(value);
    if (!text) return;
    if (text->empty()) {
        field.reset();
    } else {
        field = *text;
    }
}

ToolOutcome saveContact(const ToolCall& call) {
    const std::optional<std::string> given = T::string(call.input["name"]);
    // A name of nothing but spaces and tabs counts as missing.
    const std::string name(trimmingSpacesAndTabs(given.value_or("")));
    if (name.empty()) throw T::missing("name");
    // A kind that names none is refused rather than passed over, which would answer "saved"
    // for a contact kept as it was.
    const std::optional<Contact::Kind> kind = [&]() -> std::optional<Contact::Kind> {
        const std::optional<std::string> text = T::string(call.input["kind"]);
        // No kind stays distinct from a given one: a stored contact then keeps its kind, and a new
        // one becomes a customer.
        if (!text) return std::nullopt;
        if (const std::optional<Contact::Kind> named = enumFromName<Contact::Kind>(*text)) return named;
        throw ToolError("kind takes customer, vendor or both, not " + call.input["kind"]->text() +
                        ", so nothing was done.");
    }();

    Contact contact(Uuid::random(), name, kind.value_or(Contact::Kind::customer));
    // A contact already stored under this name replaces the fresh one whole, so its id and all
    // fields the call doesn't give are kept.
    if (const Contact* stored = T::contactNamed(name, call.books)) contact = *stored;
    const JSONValue& input = call.input;
    if (kind) contact.kind = *kind;
    if (const std::optional<std::string> email = T::string(input["email"])) contact.email = *email;
    if (const std::optional<CurrencyCode> currency = T::currency(input["currency"])) contact.currency = *currency;
    if (const JSONValue* days = input["payment_terms_days"]) {
        // A value that doesn't read as an integer leaves the payment terms as they are.
        if (const std::optional<std::int64_t> value = days->integer()) contact.paymentTermsDays = *value;
    }
    setClearable(contact.phone, input["phone"]);
    setClearable(contact.address, input["address"]);
    setClearable(contact.taxID, input["tax_id"]);
    setClearable(contact.contactPerson, input["contact_person"]);
    setClearable(contact.documentLanguage, input["language"]);
    if (const JSONValue* archive = input["archive"]) {
        if (const std::optional<bool> flag = archive->flag()) contact.isArchived = *flag;
    }
    // For a contact already in the books this is the name as stored, which is what the answer
    // reports.
    const std::string stored = contact.name;
    save(call.books, std::move(contact));
    return answer({{"status", "saved"}, {"name", JSONValue(stored)}});
}

} // namespace

bool isBaseWritingTool(std::string_view name) {
    // Keep this list in step with the branches of writeBaseTool: a name found only here would be
    // accepted as a base tool and then end in "Unknown tool".
    static constexpr std::array<std::string_view, 6> names{"post_entry",     "void_entry",     "recategorize_entry",
                                                           "issue_document", "record_payment", "save_contact"};
    return std::find(names.begin(), names.end(), name) != names.end();
}

ToolOutcome writeBaseTool(const ToolCall& call) {
    const std::string_view name = call.name;
    if (name == "post_entry") return postEntry(call);
    if (name == "void_entry") return voidEntryTool(call);
    if (name == "recategorize_entry") return recategorize(call);
    if (name == "issue_document") return issueDocument(call);
    if (name == "record_payment") return recordPaymentTool(call);
    if (name == "save_contact") return saveContact(call);
    throw ToolError("Unknown tool " + std::string(name));
}

} // namespace kelvo

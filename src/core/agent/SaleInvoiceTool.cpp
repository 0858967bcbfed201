/*
 * Offers the invoice_from_sale tool as a ToolFamily made of its schema and its run function. A run
 * checks the tool name, the permission, the entry and the contact in that order, then leaves the
 * whole change to invoiceFromSale and describes the result. Bad arguments and refused sales leave
 * as ToolError, while a missing permission comes back as an ordinary outcome.
 */
#include "core/agent/AgentFamilies.h"
#include "core/agent/AgentToolbox.h"

#include "core/base/UnicodeText.h"
#include "core/documents/DocumentFigures.h"
#include "core/documents/DocumentPosting.h"
#include "core/documents/SaleInvoice.h"
#include "core/records/Contact.h"

namespace kelvo {

// The list is built on the first call and kept, so the returned reference stays valid.
const std::vector<ToolSpec>& AgentToolbox::saleInvoiceSpecs() {
    static const std::vector<ToolSpec> specs{ToolSpec{
        "invoice_from_sale",
        "Make an invoice for a sale that is already recorded as money in (e.g. with record_transactions), without "
        "counting the income twice. In one change it issues an invoice on the sale's date (same customer, income "
        "accounts, amounts and tax), records its payment into the same bank account that day, and voids the original "
        "entry with a note naming the invoice: totals don't change and the invoice reads Paid. Use this, not "
        "draft_document, when the user wants an invoice for money already received. Refused, changing nothing, for "
        "entries that aren't a simple money-in sale, are in a closed period, are matched in a finished "
        "reconciliation, were made by an invoice, payment or trade, or mix currencies.",
        object({{"entry_number", text("The sale's entry number, e.g. JE-1054")},
                {"contact_name", text("The customer, when the entry doesn't name one")}},
               {"entry_number"})}};
    return specs;
}

std::optional<ToolOutcome> AgentToolbox::runSaleInvoice(std::string_view name, const JSONValue& input, Workspace& books,
                                                        AgentPermission permission) {
    // None tells the caller that the name belongs to another family; it is not a failure.
    if (name != "invoice_from_sale") return std::nullopt;
    // Decided before any argument is read, so a call without permission gets the approval answer
    // even when its entry number is wrong.
    if (permission != AgentPermission::allow) {
        return needsApproval("The user approves this kind of change themselves. Tell them what to do in Kelvo, or "
                             "ask them to allow it in Settings \u2192 AI agents.");
    }
    const JournalEntry& sale = entry(requiredText(input, "entry_number"), books);
    refuseVoid(sale, "invoiced");
    // The sale is a reference into the books that invoiceFromSale is about to change, so the
    // reference may not survive that call. What is needed afterwards is copied first: the number
    // and date go into the closing message.
    const Uuid saleID = sale.id;
    const std::string saleNumber = sale.number;
    const LocalDate saleDate = sale.date;

    // Stays empty when the name is left out, isn't text or is blank, and invoiceFromSale then
    // works without a contact from the call. A name that is given but unknown is refused, so that
    // a misspelling isn't dropped silently.
    std::optional<Uuid> contactID;
    if (const JSONValue* value = input["contact_name"]) {
        if (const std::optional<std::string> text = value->string()) {
            const std::string_view trimmed = trimmingSpacesAndTabs(*text);
            if (!trimmed.empty()) {
                const Contact* contact = contactNamed(trimmed, books);
                if (contact == nullptr) {
                    throw ToolError("No contact called " + std::string(trimmed) +
                                    ". Save it first with save_contact, or use list_contacts.");
                }
                contactID = contact->id;
            }
        }
    }

    SaleInvoiceResult made;
    // Turns the refusal of a sale into the error type that tools report, with its wording
    // unchanged. Exceptions of other types pass through.
    try {
        made = invoiceFromSale(books, saleID, contactID);
    } catch (const SaleInvoiceError& error) {
        throw ToolError(error.what());
    }
    // These stand when the new invoice isn't found by its id. Otherwise the total and currency are
    // the invoice's own, which can differ from the reporting currency.
    JSONValue total(std::string("0"));
    std::string currency = books.reporting.rawValue();
    if (const std::optional<std::size_t> at = documentPosition(books, made.invoiceID)) {
        const BusinessDocument& invoice = books.documents[*at];
        total = T::amount(invoice.total(taxCodesOf(books)), invoice.currency);
        currency = invoice.currency.rawValue();
    }
    return ToolOutcome{JSONValue::makeObject(
                           {{"status", JSONValue(std::string("issued"))},
                            {"number", JSONValue(made.invoiceNumber)},
                            {"replaces", JSONValue(saleNumber)},
                            {"total", std::move(total)},
                            {"currency", JSONValue(currency)},
                            {"paid", JSONValue(true)},
                            {"message", JSONValue("Issued " + made.invoiceNumber + ", paid on " + saleDate.toString() +
                                                  " into the same account, and voided " + saleNumber +
                                                  " so the income counts once. The user can undo it in Activity.")}}),
                       true};
}

namespace {

// Unpacks the call so that it fits the one signature a ToolFamily expects.
std::optional<ToolOutcome> runSaleInvoiceFamily(const ToolCall& call) {
    return AgentToolbox::runSaleInvoice(call.name, call.input, call.books, call.permission);
}

} // namespace

ToolFamily saleInvoiceToolFamily() { return ToolFamily{&AgentToolbox::saleInvoiceSpecs, &runSaleInvoiceFamily}; }

} // namespace kelvo

/*
 * Makes one invoice, bill or quote from a call's arguments and stores it in the books, then issues
 * it at once if the call asks for that and its permission allows it. The helpers turn the JSON for
 * lines, discounts and payment terms into records and throw a ToolError, worded for the caller, on
 * input they can't take. The document is put together in a local value, its plan is validated, and
 * only then is it saved; issuing works on the saved copy by its id. The answer reports the number
 * as stored, the total and what should happen next.
 */
#include "core/agent/DraftDocumentTool.h"

#include <utility>

#include "core/agent/AgentToolbox.h"
#include "core/base/UnicodeText.h"
#include "core/books/AccountRole.h"
#include "core/books/WorkspaceEditing.h"
#include "core/documents/DocumentFigures.h"
#include "core/documents/DocumentIssuing.h"
#include "core/documents/DocumentNumbering.h"
#include "core/documents/TermBilling.h"
#include "core/documents/UsualBrand.h"

namespace kelvo {

namespace {

using T = AgentToolbox;

/// The line's discount: a percentage when one above 0 is given, else an amount off (in the
/// document's `currency`) when one above 0 is given; 0 or nothing readable means none.
std::optional<LineDiscount> discountOf(const JSONValue& element, const CurrencyCode& currency) {
    // A percentage above 0 wins and the amount is then not read at all. A percentage of 0 falls
    // through, so 0 percent with an amount of 5 gives 5 off. Negative values throw in both forms,
    // and 100 percent is still accepted.
    const std::optional<Decimal> percent = T::decimal(element["discount_percent"], "discount_percent");
    if (percent && !percent->isZero()) {
        if (*percent <= Decimal() || *percent > Decimal(100)) {
            throw ToolError("discount_percent must be between 0 and 100");
        }
        return LineDiscount{LineDiscount::Kind::percent, *percent};
    }
    const std::optional<Decimal> amount = T::money(element["discount_amount"], currency, "discount_amount");
    if (!amount || amount->isZero()) return std::nullopt;
    if (*amount <= Decimal()) throw ToolError("discount_amount must be positive");
    return LineDiscount{LineDiscount::Kind::amount, *amount};
}

// The size is checked before any memory is reserved for the terms. One term without a readable due
// date or amount refuses the whole plan, so no plan is made from part of the list. Each term gets
// a fresh id, and its label may be absent.
std::vector<PaymentTerm> exactTerms(const JSONValue::Array& elements, const CurrencyCode& currency) {
    if (elements.size() > AgentToolbox::maximumPlanTerms) throw ToolError(AgentToolbox::tooManyTermsMessage());
    std::vector<PaymentTerm> terms;
    terms.reserve(elements.size());
    for (const JSONValue& element : elements) {
        const std::optional<LocalDate> due = T::date(element["due_date"]);
        const std::optional<Decimal> amount = T::money(element["amount"], currency, "amount");
        if (!due || !amount) throw ToolError("Each term needs due_date and amount.");
        PaymentTerm term;
        term.id = Uuid::random();
        term.dueDate = *due;
        term.amount = *amount;
        term.label = T::string(element["label"]);
        terms.push_back(std::move(term));
    }
    return terms;
}

/// The kind a "kind" argument names, and whether it is a quote.
std::pair<DocumentKind, bool> kindOf(const JSONValue* value) {
    // A missing or unreadable kind compares unequal to each word, so it ends in the same error as
    // an unknown one. A quote shares the invoice kind and is told apart by the flag alone.
    const std::optional<std::string> text = T::string(value);
    if (text == "quote") return {DocumentKind::invoice, true};
    if (text == "invoice") return {DocumentKind::invoice, false};
    if (text == "bill") return {DocumentKind::bill, false};
    throw ToolError("kind must be invoice, bill or quote");
}

} // namespace

// Shared by the plan given term by term and the plan given by a count, so both name the same
// limit.
std::string AgentToolbox::tooManyTermsMessage() {
    return "A payment plan can have at most " + std::to_string(maximumPlanTerms) + " terms.";
}

// Builds the lines in the order given and throws at the first one it can't take, so the result is
// either complete or not returned. `currency` must already be settled, because amounts off are
// read in it. The account roles are worked out once, ahead of the loop, rather than for each line.
std::vector<DocumentLine> AgentToolbox::documentLines(const JSONValue* value, const Workspace& books,
                                                      const CurrencyCode& currency) {
    if (value == nullptr) throw missing("lines");
    const JSONValue::Array* elements = value->array();
    if (elements == nullptr || elements->empty()) throw ToolError("Add at least one line.");
    std::vector<DocumentLine> lines;
    lines.reserve(elements->size());
    const AccountRoles roles(books);
    for (const JSONValue& element : *elements) {
        const Account& account = AgentToolbox::account(element, "account_code", books);
        // A line posts against the document's control account on issue: on that account (or the
        // other control account) it would cancel out or leave the documents and their account
        // apart, and on a money account it would move money no payment moved.
        const std::string place = "Line " + std::to_string(lines.size() + 1) + ": account_code " + account.code + " is ";
        const std::optional<AccountRole> role = roles.of(account.id);
        if (role == AccountRole::receivable || role == AccountRole::payable) {
            throw ToolError(place + account.displayName() +
                            ", where invoices and bills post what is owed, so the line would not count as income or "
                            "cost: pass the account the line earns or spends on.");
        }
        if (account.isBank) {
            throw ToolError(place + account.displayName() +
                            ", a bank, cash or card account: a line posts to the account it earns or spends on, and "
                            "the money is recorded with record_payment.");
        }
        // A price has to be given, but 0 is accepted; only the quantity has a default, which is 1.
        const std::optional<Decimal> price = T::decimal(element["unit_price"], "unit_price");
        if (!price) throw missing("unit_price");
        const std::optional<Uuid> tax = taxCodeID(element["tax_code"], books);
        std::optional<LineDiscount> discount = discountOf(element, currency);
        std::optional<std::string> unit;
        // A unit of nothing but spaces or tabs counts as no unit, so the line doesn't carry a
        // blank one.
        if (const std::optional<std::string> text = string(element["unit"])) {
            const std::string_view trimmed = trimmingSpacesAndTabs(*text);
            if (!trimmed.empty()) unit = std::string(trimmed);
        }
        DocumentLine line;
        line.id = Uuid::random();
        line.description = string(element["description"]).value_or("");
        line.quantity = T::decimal(element["quantity"], "quantity").value_or(Decimal(1));
        line.unit = std::move(unit);
        line.unitPrice = *price;
        line.discount = std::move(discount);
        line.accountID = account.id;
        line.taxCodeID = tax;
        lines.push_back(std::move(line));
    }
    return lines;
}

// Takes two forms: a list of exact terms, or a count from which even terms are made. The document
// must already have its lines, currency and issue date, since the even form splits its total and
// may start on its issue date.
std::optional<PaymentPlan> AgentToolbox::paymentPlan(const JSONValue* value, const BusinessDocument& document,
                                                     const Workspace& books) {
    if (value == nullptr || value->isNull()) return std::nullopt;
    // A word of billing or interval no reader takes is refused: read as the default, a plan
    // meant to bill up front or every two weeks was saved billing each term or monthly.
    static constexpr std::string_view billings[] = {"each_term", "up_front"};
    static constexpr std::string_view intervals[] = {"week", "two_weeks", "month", "quarter"};
    const PlanBilling billing =
        optionWord(*value, "billing", billings) == "up_front" ? PlanBilling::upFront : PlanBilling::eachTerm;
    // A list of terms wins over a count passed beside it. An empty list also takes this way and
    // gives a plan without terms, which planJSON reports as null.
    if (const JSONValue* terms = (*value)["terms"]; terms != nullptr && terms->array() != nullptr) {
        return PaymentPlan{billing, exactTerms(*terms->array(), document.currency)};
    }
    const JSONValue* countValue = (*value)["count"];
    const std::optional<std::int64_t> count = countValue != nullptr ? countValue->integer() : std::nullopt;
    // Refusing counts below 1 comes first, because the unsigned cast in the next check would turn
    // -1 into a huge number and answer with the message about too many terms.
    if (!count || *count < 1) throw ToolError("payment_plan needs count (with every and first_due) or terms.");
    // A fixed ceiling keeps a mistyped or hostile count from building millions of terms.
    if (static_cast<std::uint64_t>(*count) > maximumPlanTerms) throw ToolError(tooManyTermsMessage());
    std::string every = optionWord(*value, "every", intervals).value_or("month");
    // Of the accepted words, this is the one put into the enum's own spelling before the lookup by
    // name; without it the lookup would miss and the plan would turn monthly.
    if (every == "two_weeks") every = "twoWeeks";
    const PlanInterval interval = enumFromName<PlanInterval>(every).value_or(PlanInterval::month);
    const std::vector<TaxCode> codes = taxCodesOf(books);
    // The total includes tax, so the even terms together stand for what the contact owes, not just
    // the net lines.
    const Decimal total = document.subtotal() + document.tax(codes);
    // Without a first due date, the first term falls due on the issue date itself.
    const LocalDate first = date((*value)["first_due"]).value_or(document.issueDate);
    return evenPlan(total, *count, first, interval, document.currency, billing);
}

// The arguments are read in order of dependence: the contact comes first because currency, brand
// and due date can fall back on it, the issue date and currency come before the rate, the currency
// before the lines, and the lines before the plan. Moving a step up would make it work from a
// value that isn't settled yet.
ToolOutcome draftDocument(const ToolCall& call) {
    const JSONValue& input = call.input;
    Workspace& books = call.books;
    const auto [kind, isQuote] = kindOf(input["kind"]);
    const JSONValue* issueValue = input["issue"];
    // All the conditions must hold. A call that asks to issue without the allow permission is not
    // refused: it leaves a draft, and the answer says so. A quote is never issued here, whatever
    // the flag says.
    const bool issuing =
        issueValue != nullptr && issueValue->flag() == true && call.permission == AgentPermission::allow && !isQuote;
    std::optional<Uuid> contactID;
    if (const std::optional<std::string> given = T::string(input["contact_name"])) {
        const std::string name(trimmingSpacesAndTabs(*given));
        if (!name.empty()) {
            // A stored contact is reused when the lookup finds one, and otherwise a new one is
            // made, a vendor for a bill and a customer for an invoice or quote. A name of only
            // spaces or tabs leaves the document without a contact.
            if (const Contact* stored = T::contactNamed(name, books)) {
                contactID = stored->id;
            } else {
                Contact made(Uuid::random(), name,
                             kind == DocumentKind::bill ? Contact::Kind::vendor : Contact::Kind::customer);
                // The id has to be read before the contact is moved into the books on the next
                // line.
                contactID = made.id;
                save(books, std::move(made));
            }
        }
    }
    const LocalDate issueDate = T::date(input["issue_date"]).value_or(call.today);
    const Contact* contact = nullptr;
    if (contactID) {
        // Looked up only after a new contact has been saved, because adding to the list could
        // leave an earlier pointer dangling.
        for (const Contact& candidate : books.contacts) {
            if (candidate.id == *contactID) contact = &candidate;
        }
    }

    CurrencyCode currency = books.reporting;
    // The currency passed in the call wins, then the contact's own, then the books' reporting
    // currency.
    if (const std::optional<CurrencyCode> given = T::currency(input["currency"])) {
        currency = *given;
    } else if (contact != nullptr && contact->currency) {
        currency = *contact->currency;
    }
    Decimal rate(1);
    if (currency != books.reporting) {
        std::optional<Decimal> given = T::decimal(input["rate"], "rate");
        // The books' rate for the issue date is used only when the call gives none. A given rate
        // of 0 or less is not replaced by it but refused below. In the reporting currency the rate
        // stays 1 and a passed rate is not read.
        if (!given) given = books.rates.rate(currency, issueDate);
        if (!given || *given <= Decimal()) {
            throw ToolError("No " + currency.rawValue() + " rate is entered. Pass rate or ask the user for one.");
        }
        rate = *given;
    }
    std::vector<DocumentLine> lines = T::documentLines(input["lines"], books, currency);

    std::optional<Uuid> brand;
    std::string number;
    if (kind == DocumentKind::invoice) {
        // Only invoices and quotes carry a brand. Quotes and bills get their number now, while a
        // plain invoice keeps an empty one until it is issued.
        brand = input["brand"] != nullptr ? T::brandID(input["brand"], books) : usualBrand(books, contactID);
        if (isQuote) number = nextQuoteNumber(books, issueDate).value_or("");
    } else {
        number = nextDocumentNumber(books, DocumentKind::bill, std::nullopt, issueDate).value_or("");
    }
    // The contact's payment terms set the due date, or 30 days when there is no contact or it has
    // no terms: issued on 1 March, that is 31 March. A due date in the call replaces either.
    LocalDate dueDate = issueDate.addingDays(contact != nullptr ? contact->paymentTermsDays.value_or(30) : 30);
    if (const std::optional<LocalDate> given = T::date(input["due_date"])) dueDate = *given;
    // As when a draft is edited: a document due before it is issued is overdue the day it is made.
    if (dueDate < issueDate) throw ToolError("The due date can't be before the issue date.");

    BusinessDocument document;
    document.id = Uuid::random();
    document.kind = kind;
    document.number = number;
    document.contactID = contactID;
    document.issueDate = issueDate;
    document.dueDate = dueDate;
    document.currency = currency;
    document.rate = rate;
    document.lines = std::move(lines);
    document.memo = T::string(input["memo"]);
    // A quote is saved as a draft too; the quote status set below is what keeps it out of the
    // "draft" filter in listDocuments.
    document.status = DocumentStatus::draft;
    document.brandID = brand;
    if (isQuote) document.quoteStatus = QuoteStatus::open;
    if (const std::optional<std::string> reference = T::string(input["reference"]); reference && !reference->empty()) {
        document.reference = *reference;
    }
    // Set last, because paymentPlan reads the lines, currency and issue date of this same value.
    document.plan = T::paymentPlan(input["payment_plan"], document, books);

    // Runs before the save, so a plan it throws on doesn't reach the books with its document.
    validatePlan(books, document);
    const std::vector<TaxCode> codes = taxCodesOf(books);
    const JSONValue total = T::amount(document.subtotal() + document.tax(codes), document.currency);
    saveDocument(books, document);
    // Quotes leave here, ahead of the issuing step. For a quote the due date serves as the last
    // day it is valid, and the answer names it that way.
    if (isQuote) {
        return ToolOutcome{JSONValue::makeObject(
                               {{"status", "quote"},
                                {"number", JSONValue(number)},
                                {"total", total},
                                {"valid_until", JSONValue(dueDate.toString())},
                                {"message", "Saved as an open quote. Export it with export_pdf (kind quote); when the "
                                            "customer accepts, call update_quote."}}),
                           true};
    }
    if (issuing) {
        // The draft must already be saved, since issuing finds it by id. Billing of due terms
        // follows, because a plan on the newly issued document may have a term that is due by
        // today. It is handed the whole books rather than this document, and its result isn't
        // needed for the answer.
        issue(books, document.id);
        (void)billDueTerms(books, call.today);
    }
    // Issuing changes the copy in the books, not the local `document`, so the number has to be
    // read back from there.
    for (const BusinessDocument& stored : books.documents) {
        if (stored.id == document.id) number = stored.number;
    }
    std::string message;
    if (issuing) {
        message = "Issued and posted. The user can undo it in Activity.";
    } else if (!number.empty()) {
        message = "Saved as a draft. The user must review and issue it in the app.";
    } else {
        message = "Saved as a draft. It gets its number when it's issued; refer to it by its id until then. The user "
                  "must review and issue it in the app.";
    }
    // An invoice left as a draft has no number, and the answer then holds null instead of an empty
    // text; the id is what identifies it until it is issued.
    JSONValue numberValue;
    if (!number.empty()) numberValue = JSONValue(number);
    return ToolOutcome{JSONValue::makeObject({{"status", issuing ? "issued" : "draft"},
                                              {"number", std::move(numberValue)},
                                              {"id", JSONValue(document.id.toString())},
                                              {"total", total},
                                              {"currency", JSONValue(currency.rawValue())},
                                              {"message", JSONValue(message)}}),
                       true};
}

} // namespace kelvo

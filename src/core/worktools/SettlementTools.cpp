/*
 * Carries out the agent's settlement actions on one document found by its number: recording a
 * refund, removing a payment, or raising a credit note. Each checks the input against the
 * document, calls the bookkeeping function that changes the books, and rewords the errors an agent
 * can act on as ToolError sentences. settleDocument picks between the first two by the tool's
 * name, while creditDocument has its own path, which saves a draft and may then issue it.
 * Afterwards creditDocument reads both documents from the books again, so its answer shows the
 * figures after posting.
 */
#include "core/agent/AgentToolbox.h"
#include "core/documents/DocumentError.h"
#include "core/documents/DocumentFigures.h"
#include "core/documents/DocumentIssuing.h"
#include "core/documents/DocumentPayments.h"
#include "core/documents/QuotesAndCredits.h"
#include "core/records/LedgerError.h"
#include "core/worktools/ToolRefusal.h"
#include "core/worktools/WorkTools.h"

namespace kelvo {

namespace {

// Returns a pointer into books.documents, or null when no id matches. It is good only until that
// list changes, so creditDocument copies the document at once.
const BusinessDocument* documentWithID(const Workspace& books, const Uuid& id) {
    for (const BusinessDocument& document : books.documents) {
        if (document.id == id) return &document;
    }
    return nullptr;
}

/// Turns a closed-period refusal into the tool's sentence (for a credit note, with what to do
/// about its date); other errors pass unchanged.
[[noreturn]] void rethrowClosed(const LedgerError& error, bool creditNote = false) {
    // Both conditions matter, because the sentence names the day: a closed-period error that
    // carries no date goes on as the LedgerError it was.
    if (error.errorCase() == LedgerError::Case::periodClosed && error.date()) {
        throw ToolError(creditNote ? error.date()->toString() + " is in a closed period; date the credit note later."
                                   : closedPeriodSentence(*error.date()));
    }
    throw error;
}

// Date and amount are optional: without them the refund is dated today and covers everything due.
// The bank account is required to be one marked isBank, and the checks all run before recordRefund
// touches the books.
ToolOutcome recordRefundTool(const ToolCall& call) {
    Workspace& books = call.books;
    const BusinessDocument& document = AgentToolbox::document(AgentToolbox::requiredText(call.input, "number"), books);
    AgentToolbox::refuseVoid(document, "refunded");
    AgentToolbox::refuseQuoteOrCreditNote(document, books, "refunded");
    const Account& bank = AgentToolbox::account(call.input, "bank_account_code", books);
    if (!bank.isBank) throw ToolError(accountLabel(bank) + " isn't a bank, cash or card account.");
    const std::vector<TaxCode> codes = taxCodesOf(books);
    const Decimal due = refundDue(document, codes);
    // Past this point due is above zero, so a call that names no amount refunds a positive sum.
    if (due <= Decimal()) throw ToolError("No refund is due on " + AgentToolbox::documentName(document, books) + ".");
    const LocalDate day = AgentToolbox::date(call.input["date"]).value_or(call.today);
    const Decimal amount = AgentToolbox::money(call.input["amount"], document.currency, "amount").value_or(due);
    // A document in the reporting currency keeps the rate of 1, and a rate in the input is then
    // not read. For other currencies the caller's rate comes first, then the stored rate for the
    // refund's day; with neither, the tool refuses instead of guessing.
    Decimal rate(1);
    if (document.currency != books.reporting) {
        std::optional<Decimal> given = AgentToolbox::exchangeRate(call.input["rate"], document.currency, books.reporting);
        if (!given) given = books.rates.rate(document.currency, day);
        if (!given) {
            throw ToolRefusal(ToolRefusal::Case::noRate, document.currency.rawValue(),
                              "No " + document.currency.rawValue() + " rate for " + day.toString() +
                                  ". Pass rate or set one with set_exchange_rate.");
        }
        rate = *given;
    }
    // Taken before the books change: recordRefund works by id, and the number is needed afterwards
    // for the error or the answer.
    const std::string number = document.number;
    const Uuid documentID = document.id;
    const Uuid bankID = bank.id;
    try {
        (void)recordRefund(books, documentID, day, amount, rate, bankID);
    } catch (const DocumentError& error) {
        // Nothing above compares the amount with what is due; recordRefund reports an excess as
        // overpayment, and the sentence then quotes the limit. The bare throw passes other cases
        // on unchanged.
        if (error.errorCase() != DocumentError::Case::overpayment) throw;
        throw ToolError("Only " + due.toString() + " is due back on " + number + ".");
    } catch (const LedgerError& error) {
        rethrowClosed(error);
    }
    return ToolOutcome{JSONValue::makeObject({{"status", "recorded"},
                                              {"number", JSONValue(number)},
                                              {"refund", AgentToolbox::amount(amount, document.currency)}}),
                       true};
}

// Finds the payment by description, since the input carries no payment id: date and amount each
// narrow the list when given, and exactly one payment must remain. With neither given, this works
// only on a document that has a single payment.
ToolOutcome removePaymentTool(const ToolCall& call) {
    Workspace& books = call.books;
    const BusinessDocument& document = AgentToolbox::document(AgentToolbox::requiredText(call.input, "number"), books);
    const std::optional<LocalDate> day = AgentToolbox::date(call.input["date"]);
    const std::optional<Decimal> amount = AgentToolbox::decimal(call.input["amount"], "amount");
    std::vector<Payment> matching;
    for (const Payment& payment : document.payments) {
        if (day && payment.date != *day) continue;
        // The sign is ignored, so 50 finds a payment of 50 as well as one of -50. If they fall on
        // 1 May and 9 May, adding the date tells them apart.
        if (amount && payment.amount != *amount && payment.amount != -*amount) continue;
        matching.push_back(payment);
    }
    if (matching.empty()) {
        throw ToolError("No payment like that on " + AgentToolbox::documentName(document, books) +
                        ". Its payments: " + describePayments(document.payments) + ".");
    }
    if (matching.size() > 1) {
        throw ToolError("Several payments match on " + document.number +
                        "; pass date and amount: " + describePayments(matching) + ".");
    }
    // A copy, so the answer can still quote the amount and date once the payment is gone from the
    // document.
    const Payment payment = matching.front();
    const std::string number = document.number;
    try {
        removePayment(books, payment.id, document.id);
    } catch (const DocumentError& error) {
        if (error.errorCase() != DocumentError::Case::paymentReconciled) throw;
        throw ToolError("That payment is in a finished reconciliation. The user must reopen it first.");
    } catch (const LedgerError& error) {
        rethrowClosed(error);
    }
    return ToolOutcome{JSONValue::makeObject({{"status", "removed"},
                                              {"number", JSONValue(number)},
                                              {"amount", AgentToolbox::amount(payment.amount, document.currency)},
                                              {"date", JSONValue(payment.date.toString())}}),
                       true};
}

} // namespace

// Lists date and amount pairs, separated by commas, for the error sentences. Amounts keep their
// sign and carry no currency; an empty list reads "none", so the sentence stays whole.
std::string describePayments(const std::vector<Payment>& payments) {
    if (payments.empty()) return "none";
    std::string text;
    for (const Payment& payment : payments) {
        if (!text.empty()) text += ", ";
        text += payment.date.toString() + " " + payment.amount.toString();
    }
    return text;
}

// Starts from the note that newCreditNote prepares, applies the caller's lines and memo, checks
// the total against what is left to credit, then saves and perhaps issues it. The order matters:
// the limit has to be tested on the final lines and before saveDocument stores the note.
ToolOutcome creditDocument(const ToolCall& call) {
    Workspace& books = call.books;
    const BusinessDocument& original = AgentToolbox::document(AgentToolbox::requiredText(call.input, "number"), books);
    if (original.isCreditNote()) {
        throw ToolError(AgentToolbox::documentName(original, books, true) + " is itself a credit note.");
    }
    AgentToolbox::refuseVoid(original, "credited");
    const LocalDate day = AgentToolbox::date(call.input["date"]).value_or(call.today);
    BusinessDocument note;
    // Whatever the reason for the Error, the agent gets this one sentence, which is why credit
    // notes and void documents are turned away earlier with their own.
    try {
        note = newCreditNote(books, original.id, day);
    } catch (const Error&) {
        throw ToolError(AgentToolbox::documentName(original, books, true) +
                        " can't be credited: only issued invoices and bills with something left to credit.");
    }
    // Given lines replace the prepared ones entirely; they aren't merged. Without any, the note
    // keeps the lines from newCreditNote.
    if (const JSONValue* lines = call.input["lines"])
        note.lines = AgentToolbox::documentLines(lines, books, note.currency);
    if (const std::optional<std::string> memo = textOf(call.input["memo"])) note.memo = *memo;
    const std::vector<TaxCode> codes = taxCodesOf(books);
    // The limit is compared with tax included: with 120 left, lines of 110 plus 22 tax make 132
    // and are refused, while a total of exactly 120 passes.
    const Decimal total = note.subtotal() + note.tax(codes);
    const Decimal left = creditable(books, original);
    if (left < total) {
        throw ToolError("That's more than the " + left.toString() + " " + original.currency.rawValue() +
                        " left to credit on " + original.number + ".");
    }
    // The ids outlive the move of note into saveDocument and serve to look both documents up
    // again; the copies stand in if a lookup finds nothing.
    const Uuid originalID = original.id;
    BusinessDocument originalNow = original;
    const Uuid noteID = note.id;
    BusinessDocument noteNow = note;
    saveDocument(books, std::move(note));

    // The draft is already stored when issuing fails; the gate's all-or-nothing run keeps the
    // books as they were.
    const JSONValue* issueValue = call.input["issue"];
    // Issuing needs both a true flag and the allow permission. If either is lacking, the call
    // still succeeds but leaves a draft, and the status and message in the answer say so.
    const bool issuing =
        issueValue != nullptr && issueValue->flag() == std::optional(true) && call.permission == AgentPermission::allow;
    if (issuing) {
        try {
            issue(books, noteID);
        } catch (const LedgerError& error) {
            rethrowClosed(error, true);
        }
    }
    // Issuing can change the stored documents, so the number and balances below must come from the
    // books and not from the copies made before saving.
    if (const BusinessDocument* stored = documentWithID(books, originalID)) originalNow = *stored;
    if (const BusinessDocument* stored = documentWithID(books, noteID)) noteNow = *stored;

    JSONValue::Object answer{{"status", JSONValue(issuing ? "issued" : "draft")},
                             {"number", numberOrNull(noteNow.number)},
                             {"id", JSONValue(noteID.toString())},
                             {"credits", JSONValue(originalNow.number)},
                             {"amount", AgentToolbox::amount(total, noteNow.currency)},
                             {"currency", JSONValue(noteNow.currency.rawValue())}};
    // A draft's answer ends here, without a balance or refund, as nothing has been issued yet.
    if (!issuing) {
        answer.emplace("message", "Saved as a draft credit note. The user reviews and issues it in the app.");
        return ToolOutcome{JSONValue(std::move(answer)), true};
    }
    // A negative result means more was paid and credited than billed, and is shown as a balance of
    // 0. Billed 120, paid 100 and credited 50 gives -30; money to hand back is reported
    // separately, through refundDue.
    const Decimal owed = originalNow.billedTotal(codes) - originalNow.amountPaid() - originalNow.amountCredited();
    answer.emplace("balance_due_now", AgentToolbox::amount(owed < Decimal() ? Decimal() : owed, originalNow.currency));
    const Decimal refund = refundDue(originalNow, codes);
    if (refund > Decimal()) {
        answer.emplace("refund_due", AgentToolbox::amount(refund, originalNow.currency));
        answer.emplace("message", JSONValue("Issued. A refund of " + refund.toString() +
                                            " is now due; record it with record_refund once the money moves."));
    } else {
        answer.emplace("message", "Issued and posted.");
    }
    return ToolOutcome{JSONValue(std::move(answer)), true};
}

ToolOutcome settleDocument(const ToolCall& call) {
    // Any name other than record_refund removes a payment, so a further tool sent through here
    // needs its own case first.
    return call.name == "record_refund" ? recordRefundTool(call) : removePaymentTool(call);
}

} // namespace kelvo

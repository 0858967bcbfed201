/*
 * Lists tax returns for the agent and settles one of them, by filing it or by paying it. Returns
 * are not looked up as stored records: taxReturns works them out from the Workspace, and
 * findReturn picks one by tax account and period start. settleTax finds the return, turns away one
 * that is already settled, and passes it to fileReturn or payReturn. Both hold a snapshot from
 * before the change, so they call findReturn again afterwards to report where the return now
 * stands. Errors of the tax rules are caught and reworded into sentences the agent can act on.
 */
#include <algorithm>
#include <unordered_map>

#include "core/agent/AgentToolbox.h"
#include "core/tax/TaxError.h"
#include "core/tax/TaxPaymentCandidates.h"
#include "core/tax/TaxPaymentSources.h"
#include "core/tax/TaxReturn.h"
#include "core/tax/TaxReturnActions.h"
#include "core/worktools/WorkTools.h"

namespace kelvo {

namespace {

/// How many possible payments a return lists.
constexpr std::size_t listedCandidates = 5;

std::string statusName(TaxReturn::Status status) {
    // Only these two statuses are spelled out, in snake case to match the other words of the
    // answer; the remaining ones use their enum name as it is.
    switch (status) {
    case TaxReturn::Status::partPaid: return "part_paid";
    case TaxReturn::Status::nothingToPay: return "nothing_to_pay";
    default: return std::string(enumName(status));
    }
}

std::string periodText(const TaxReturn& taxReturn) {
    return taxReturn.period.start.toString() + " \u2013 " + taxReturn.period.end.toString();
}

std::string returnLabel(const TaxReturn& taxReturn) { return taxReturn.account.code + " " + periodText(taxReturn); }

/// Entry numbers by id, built once per call.
std::unordered_map<Uuid, std::string> entryNumbers(const Workspace& books) {
    std::unordered_map<Uuid, std::string> numbers;
    numbers.reserve(books.entries.size());
    for (const JournalEntry& entry : books.entries) numbers.emplace(entry.id, entry.number);
    return numbers;
}

// Gives a default JSONValue both when there is no entry id and when the id isn't among the
// entries, so a filing whose entry is gone can still be listed.
JSONValue entryNumber(const std::unordered_map<Uuid, std::string>& numbers, const std::optional<Uuid>& id) {
    if (!id) return JSONValue();
    const auto found = numbers.find(*id);
    return found != numbers.end() ? JSONValue(found->second) : JSONValue();
}

JSONValue filingJSON(const TaxFiling& filing, const std::unordered_map<Uuid, std::string>& numbers,
                     const CurrencyCode& reporting) {
    JSONValue::Array payments;
    for (const TaxPayment& payment : filing.payments()) {
        payments.push_back(JSONValue::makeObject({{"amount", AgentToolbox::amount(payment.amount, reporting)},
                                                  {"date", JSONValue(payment.date.toString())},
                                                  {"entry", entryNumber(numbers, payment.entryID)}}));
    }
    // Nothing but an explicit true counts as not paid, and the two flags in the answer are read
    // the same way.
    const bool notPaid = filing.notPaid == true;
    // paidOn holds a date even for a filing that isn't paid, so it is left out then; otherwise the
    // agent would read it as a payment date.
    return JSONValue::makeObject({{"filed_on", filing.filedOn ? JSONValue(filing.filedOn->toString()) : JSONValue()},
                                  {"paid_on", notPaid ? JSONValue() : JSONValue(filing.paidOn.toString())},
                                  {"amount", AgentToolbox::amount(filing.amount, reporting)},
                                  {"not_paid", JSONValue(notPaid)},
                                  {"linked", JSONValue(filing.linked == true)},
                                  {"matched_automatically", JSONValue(filing.matchedAutomatically == true)},
                                  {"entry", entryNumber(numbers, filing.entryID)},
                                  {"payments", JSONValue(std::move(payments))}});
}

// A filing marked not paid counts as zero here whatever amount it carries, as does a return with
// no filing.
Decimal paidSoFar(const TaxReturn& taxReturn) {
    return taxReturn.filing && taxReturn.filing->notPaid != true ? taxReturn.filing->amount : Decimal();
}

// True for a filing that was matched to a payment without the agent or user choosing it. Such a
// match stays open to correction: returnJSON goes on listing possible payments for it, and
// settleTax lets it be filed again.
bool matchedAutomatically(const TaxReturn& taxReturn) {
    return taxReturn.filing && taxReturn.filing->matchedAutomatically == true;
}

JSONValue returnJSON(const Workspace& books, const TaxReturn& taxReturn, LocalDate today,
                     const std::unordered_map<Uuid, std::string>& numbers) {
    JSONValue::Array codes;
    for (const TaxCode& code : taxReturn.codes) codes.emplace_back(code.code);
    JSONValue::Object members{{"account", JSONValue(accountLabel(taxReturn.account))},
                              {"account_code", JSONValue(taxReturn.account.code)},
                              {"kind", JSONValue(enumName(taxReturn.kind()))},
                              {"codes", JSONValue(std::move(codes))},
                              {"period", JSONValue(periodText(taxReturn))},
                              {"period_start", JSONValue(taxReturn.period.start.toString())},
                              {"due", taxReturn.period.due ? JSONValue(taxReturn.period.due->toString()) : JSONValue()},
                              {"status", JSONValue(statusName(taxReturn.status(today)))},
                              {"taxable_sales", AgentToolbox::amount(taxReturn.taxableSales, books.reporting)},
                              {"taxable_purchases", AgentToolbox::amount(taxReturn.taxablePurchases, books.reporting)},
                              {"collected", AgentToolbox::amount(taxReturn.collected, books.reporting)},
                              {"reclaimed", AgentToolbox::amount(taxReturn.reclaimed, books.reporting)},
                              {"net_owed", AgentToolbox::amount(taxReturn.netOwed(), books.reporting)},
                              {"remaining", AgentToolbox::amount(taxReturn.remaining(), books.reporting)},
                              {"refund_due", AgentToolbox::amount(taxReturn.refundDue(), books.reporting)},
                              {"paid_so_far", AgentToolbox::amount(paidSoFar(taxReturn), books.reporting)}};
    // The filing key is left out for a return that has none, unlike due, which is present with a
    // default value.
    if (taxReturn.filing) members.emplace("filing", filingJSON(*taxReturn.filing, numbers, books.reporting));
    // Possible payments are offered while the return is unpaid, or when its payment was matched
    // automatically and may be the wrong one. A return that owes nothing or has a refund due gets
    // none, since there is nothing for an entry to pay.
    if ((!taxReturn.isPaid() || matchedAutomatically(taxReturn)) && taxReturn.computedOwed() > Decimal()) {
        const std::vector<TaxPaymentCandidate> candidates = taxPaymentCandidates(books, taxReturn);
        if (!candidates.empty()) {
            // What a single payment would have to equal to settle the return. If it owed 1000 and
            // 600 remains after a part payment, an entry of 600 is marked same_amount and one of
            // 1000 is not.
            const Decimal target = taxReturn.isPartPaid() ? taxReturn.remaining() : taxReturn.computedOwed();
            JSONValue::Array listed;
            // Keeps the first five in the order taxPaymentCandidates gives them, so that order
            // decides which ones the agent sees.
            for (std::size_t at = 0; at < candidates.size() && at < listedCandidates; ++at) {
                const TaxPaymentCandidate& candidate = candidates[at];
                listed.push_back(
                    JSONValue::makeObject({{"entry_number", JSONValue(candidate.entry.number)},
                                           {"date", JSONValue(candidate.entry.date.toString())},
                                           {"memo", JSONValue(candidate.entry.memo)},
                                           {"amount", AgentToolbox::amount(candidate.amount, books.reporting)},
                                           {"same_amount", JSONValue(candidate.amount == target)}}));
            }
            members.emplace("possible_payments", JSONValue(std::move(listed)));
        }
    }
    return JSONValue(std::move(members));
}

std::optional<TaxReturn> findReturn(const Workspace& books, const Uuid& accountID, LocalDate start, LocalDate today) {
    // The loop variable is not const so that the match can be moved out instead of copied. The
    // result belongs to the caller and doesn't change when the books do, which is why a fresh call
    // is needed after filing or paying.
    for (TaxReturn& taxReturn : taxReturns(books, today)) {
        if (taxReturn.account.id == accountID && taxReturn.period.start == start) return std::move(taxReturn);
    }
    return std::nullopt;
}

/// The tool's sentence for a refusal of the tax rules.
ToolError taxMessage(const TaxError& error, const TaxReturn& taxReturn) {
    const std::string label = returnLabel(taxReturn);
    // There is no default label, so a compiler can warn about a new case without a sentence; until
    // it has one, the error's own text below is used.
    switch (error.errorCase()) {
    case TaxError::Case::nothingOwed: return ToolError("Nothing is owed for " + label + ": use payment nothing_owed.");
    case TaxError::Case::alreadyPaid: return ToolError("That return is already paid or filed.");
    case TaxError::Case::notAPayment:
        return ToolError("That entry can't pay " + label +
                         ": it must be posted, dated from the period's start, move "
                         "money into " +
                         taxReturn.account.code +
                         ", and not pay another return. See "
                         "possible_payments.");
    case TaxError::Case::nothingOwedBack: return ToolError("Nothing is owed back on " + label + ".");
    case TaxError::Case::notFiled: return ToolError(label + " isn't filed.");
    }
    return ToolError(error.what());
}

// Records the return as filed, with one of three answers to how it was paid: nothing was owed, it
// isn't paid yet, or an entry already in the books paid it. It makes no payment itself; that is
// payReturn's work.
ToolOutcome fileReturn(const ToolCall& call, const TaxReturn& taxReturn) {
    Workspace& books = call.books;
    const LocalDate filedOn = AgentToolbox::date(call.input["filed_on"]).value_or(call.today);
    const std::optional<std::string> payment = AgentToolbox::string(call.input["payment"]);
    const JSONValue* paymentValue = call.input["payment"];
    const bool isText = paymentValue != nullptr && paymentValue->kind() == JSONValue::Kind::string;
    // Stays empty when payment is missing, isn't text or is an unknown word, which the check below
    // turns into one refusal.
    std::optional<TaxFilingPayment> how;
    if (isText && payment == "nothing_owed") {
        how = TaxFilingPayment::nothingOwed();
    } else if (isText && payment == "not_paid") {
        how = TaxFilingPayment::notPaid();
    } else if (isText && payment == "entry") {
        // No entry_number is looked up as the empty number: the entry reader's sentence says
        // where the numbers are.
        const JournalEntry& paid =
            AgentToolbox::entry(AgentToolbox::string(call.input["entry_number"]).value_or(""), books);
        // Checked before the entry is accepted as the payment, with wording that says what the
        // entry was meant for.
        AgentToolbox::refuseVoid(paid, "the return's payment");
        how = TaxFilingPayment::entry(paid.id);
    }
    if (!how) throw ToolError("payment must be nothing_owed, not_paid or entry");
    TaxFiling filing;
    try {
        filing = fileTaxReturn(books, taxReturn, filedOn, *how);
    } catch (const TaxError& error) {
        // notAPayment can come up for different reasons, so the sentence is chosen from what the
        // agent sent. If the return owes zero, it is pointed to nothing_owed. If it owes 250 and
        // nothing_owed was sent, it hears that 250 is still owed. Only a refused entry falls
        // through to taxMessage, whose sentence explains what an entry needs.
        if (error.errorCase() == TaxError::Case::notAPayment) {
            if (taxReturn.computedOwed().isZero()) {
                throw ToolError(returnLabel(taxReturn) + " owes " + taxReturn.computedOwed().toString() +
                                "; use payment nothing_owed.");
            }
            if (how->kind() != TaxFilingPayment::Kind::entry) {
                throw ToolError(returnLabel(taxReturn) + " still owes " + taxReturn.computedOwed().toString() +
                                ", so it isn't a nil return. Use payment not_paid, or pay it with pay_tax_return.");
            }
        }
        throw taxMessage(error, taxReturn);
    }
    // The order matters: not paid is tested first, because such a filing could otherwise be taken
    // for "filed" or "paid" by its amount alone. An amount of zero then means a nil return, and
    // what is left was paid.
    std::string status = filing.notPaid == true ? "filed_not_paid" : filing.amount.isZero() ? "filed" : "paid";
    // An entry that pays less (or more) than the return owes leaves it part paid, as
    // pay_tax_return and get_tax_returns say; "paid" would tell the agent nothing is left.
    if (status == "paid") {
        // taxReturn still shows the state before filing, so the return is worked out again. With
        // 1000 owed and an entry of 400, the filing's amount isn't zero and reads as "paid" until
        // this look-up finds it part paid.
        const std::optional<TaxReturn> after = findReturn(books, taxReturn.account.id, taxReturn.period.start, call.today);
        if (after && after->isPartPaid()) status = "part_paid";
    }
    return ToolOutcome{JSONValue::makeObject({{"status", JSONValue(status)},
                                              {"return", JSONValue(returnLabel(taxReturn))},
                                              {"amount", AgentToolbox::amount(filing.amount, books.reporting)}}),
                       true};
}

/// Why a tax cannot be paid from `from`, naming what "from_account_code" takes: a bank, cash or
/// card account in the reporting currency, or the account of a tax an owner paid personally.
std::string cannotPayFrom(const Account& from, const Workspace& books) {
    std::string text = accountLabel(from) +
                       " can't pay a tax: from_account_code takes a bank, cash or card account in " +
                       books.reporting.rawValue();
    // The account for tax paid personally doesn't exist in each set of books, so it is mentioned
    // only where there is one.
    if (const std::optional<Account> personal = taxPaidPersonallyAccount(books)) {
        text += ", or " + accountLabel(*personal) + " for tax an owner paid personally";
    }
    return text + ".";
}

ToolOutcome payReturn(const ToolCall& call, const TaxReturn& taxReturn) {
    Workspace& books = call.books;
    const Account& from = AgentToolbox::account(call.input, "from_account_code", books);
    // The accounts the window's payment sheet offers, and no other.
    const std::vector<Account> choices = taxPaymentChoices(books, false);
    // Compared by id, because choices holds its own Account values and not the one that from
    // refers to.
    if (std::none_of(choices.begin(), choices.end(), [&](const Account& choice) { return choice.id == from.id; })) {
        throw ToolError(cannotPayFrom(from, books));
    }
    // Taken before the payment, as from refers into the books that payTaxReturn changes.
    const Uuid fromID = from.id;
    // A return that owes nothing now (a period still collecting with no tax yet, one with a
    // refund due) takes no payment, whatever amount is given: the window offers none for it,
    // and a payment there would read as tax reclaimed in the period.
    const Decimal owed = taxReturn.isPartPaid() ? taxReturn.remaining() : taxReturn.computedOwed();
    // The error is built here only to borrow its sentence from taxMessage, so the refusal reads
    // the same as when the tax rules raise it.
    if (owed <= Decimal()) throw taxMessage(TaxError(TaxError::Case::nothingOwed), taxReturn);
    // Tax is paid in the reporting currency.
    std::optional<Decimal> amount = AgentToolbox::money(call.input["amount"], books.reporting, "amount");
    // An amount given is the agent's to mend; without one, what the return owes is paid.
    if (amount && *amount <= Decimal()) throw ToolError("amount must be above zero");
    if (!amount) amount = owed;
    const LocalDate day = AgentToolbox::date(call.input["date"]).value_or(call.today);

    TaxFiling filing;
    try {
        // Numbered on the day the tool runs, as the window's payment sheet numbers it.
        filing = payTaxReturn(books, taxReturn, *amount, day, fromID, std::nullopt, Decimal(1), call.today);
    } catch (const TaxError& error) {
        throw taxMessage(error, taxReturn);
    }
    const std::vector<TaxPayment> payments = filing.payments();
    // Stays empty if the payment has no entry or the entry isn't found; the answer then carries an
    // empty entry_number.
    std::string number;
    // The last payment of the filing is taken to be the one just made, and both the entry number
    // and the amount in the answer come from it.
    if (!payments.empty() && payments.back().entryID) {
        for (const JournalEntry& entry : books.entries) {
            if (entry.id == *payments.back().entryID) {
                number = entry.number;
                break;
            }
        }
    }
    // Worked out anew, because the status and the total have to include this payment, which the
    // snapshot in taxReturn doesn't.
    const std::optional<TaxReturn> after = findReturn(books, taxReturn.account.id, taxReturn.period.start, call.today);
    // The amount answered is this payment's alone, while paid_so_far covers the filing. After
    // payments of 400 and then 600, the second call answers 600 as its amount. A filing without
    // listed payments falls back to its own amount.
    const Decimal paid = payments.empty() ? filing.amount : payments.back().amount;
    return ToolOutcome{
        JSONValue::makeObject(
            {{"status", JSONValue(after && after->isPaid() ? "paid" : "part_paid")},
             {"return", JSONValue(returnLabel(taxReturn))},
             {"amount", AgentToolbox::amount(paid, books.reporting)},
             {"paid_so_far", AgentToolbox::amount(after ? paidSoFar(*after) : filing.amount, books.reporting)},
             {"entry_number", JSONValue(number)}}),
        true};
}

} // namespace

JSONValue taxReturnList(const Workspace& books, LocalDate today) {
    // Shared by the returns below, so the entries are walked once and not again for each return or
    // payment.
    const std::unordered_map<Uuid, std::string> numbers = entryNumbers(books);
    JSONValue::Array returns;
    for (const TaxReturn& taxReturn : taxReturns(books, today)) {
        returns.push_back(returnJSON(books, taxReturn, today, numbers));
    }
    return JSONValue(std::move(returns));
}

// Serves both filing and paying. The account and the period's first day together identify a
// return, and period_start has to match that day exactly; a date in the middle of the period finds
// nothing.
ToolOutcome settleTax(const ToolCall& call) {
    const Account& account = AgentToolbox::account(call.input, "account_code", call.books);
    const std::optional<LocalDate> start = AgentToolbox::date(call.input["period_start"]);
    if (!start) throw ToolError("period_start is required, e.g. 2026-10-01");
    // Held by value, so it stays intact while the handlers change the books it was worked out
    // from.
    const std::optional<TaxReturn> taxReturn = findReturn(call.books, account.id, *start, call.today);
    if (!taxReturn) {
        throw ToolError("No tax return for " + accountLabel(account) + " starting " + start->toString() +
                        ". Call get_tax_returns for the periods.");
    }
    // A return settled by an automatic match may be filed again, which lets the agent name the
    // right entry. Paying it again isn't allowed, as that would add a second payment for a tax
    // that already has one.
    const bool refiling = call.name == "file_tax_return" && matchedAutomatically(*taxReturn);
    if (taxReturn->isPaid() && !refiling) {
        // isPaid() is also true for a return filed with nothing owed, so the wording follows the
        // filing's amount: "filed" for zero, "paid" otherwise.
        const bool filedAtZero = taxReturn->filing && taxReturn->filing->amount.isZero();
        throw ToolError(std::string("That return is already ") + (filedAtZero ? "filed" : "paid") + ".");
    }
    // A name other than file_tax_return is treated as a payment, so a caller should send only the
    // two settling tools here.
    return call.name == "file_tax_return" ? fileReturn(call, *taxReturn) : payReturn(call, *taxReturn);
}

} // namespace kelvo

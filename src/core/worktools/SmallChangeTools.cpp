/*
 * Carries out small single-purpose changes to the books for the agent: voiding a document, saving
 * a rate, an import rule or a budget, and moving a quote on. Calls for the first four enter
 * through smallChange, which picks a handler by name, while updateQuote and importRuleList are
 * called directly. The handlers that write read and check their arguments first, then touch the
 * Workspace, then answer through changed. Refusals leave as thrown ToolError or ToolRefusal, with
 * sentences that tell the agent what to do instead. Values needed after a document changes are
 * copied out beforehand, because the lookups return references.
 */
#include <cctype>
#include <unordered_map>

#include "core/agent/AgentToolbox.h"
#include "core/agent/ChangeRecord.h"
#include "core/base/UnicodeText.h"
#include "core/documents/DocumentError.h"
#include "core/documents/DocumentFigures.h"
#include "core/documents/DocumentVoiding.h"
#include "core/documents/QuotesAndCredits.h"
#include "core/records/Budget.h"
#include "core/records/Contact.h"
#include "core/records/ImportRule.h"
#include "core/records/LedgerError.h"
#include "core/worktools/ToolRefusal.h"
#include "core/worktools/WorkTools.h"

namespace kelvo {

namespace {

JSONValue text(std::string value) { return JSONValue(std::move(value)); }

// Wraps an answer with the flag set to true, which marks the call as one that changed the books. A
// handler that only reads must not answer through it.
ToolOutcome changed(JSONValue::Object answer) { return ToolOutcome{JSONValue(std::move(answer)), true}; }

// The text is the rule's key, compared without regard to case. Saving "Coffee" when "COFFEE"
// exists therefore updates that rule instead of adding a second one.
ToolOutcome saveImportRule(const ToolCall& call) {
    const std::optional<std::string> given = AgentToolbox::string(call.input["text"]);
    // Absent text and text of nothing but spaces and tabs both end up empty here and are refused
    // as missing. The explicit std::string owns its characters, so nothing depends on the
    // temporary made by value_or.
    const std::string wanted(trimmingSpacesAndTabs(given.value_or("")));
    if (wanted.empty()) throw AgentToolbox::missing("text");
    Workspace& books = call.books;
    // A position rather than a pointer, because erase and replace below take one.
    std::optional<std::size_t> found;
    for (std::size_t at = 0; at < books.importRules.size(); ++at) {
        if (UnicodeText::equalIgnoringCase(books.importRules[at].text, wanted)) {
            found = at;
            break;
        }
    }
    // Handled before the account is read, so a removal needs nothing but the text. Anything except
    // a true flag, such as false, carries on to saving.
    if (const JSONValue* remove = call.input["remove"]; remove != nullptr && remove->flag() == std::optional(true)) {
        if (!found) throw ToolError("No rule with the text " + wanted + ".");
        books.importRules.erase(*found);
        return changed({{"status", text("removed")}, {"text", text(wanted)}});
    }
    const Account& account = AgentToolbox::account(call.input, "account_code", books);
    std::optional<Uuid> contactID;
    if (const JSONValue* name = call.input["contact_name"];
        name != nullptr && name->kind() == JSONValue::Kind::string) {
        // Held here: the name trimmed below points into it.
        const std::optional<std::string> contactText = name->string();
        const std::string_view trimmed = UnicodeText::trimmingWhitespace(*contactText);
        if (!trimmed.empty()) {
            // A name that matches no contact leaves contactID empty, and the rule is saved without
            // a contact.
            if (const Contact* contact = AgentToolbox::contactNamed(trimmed, books)) contactID = contact->id;
        }
    }
    if (found) {
        // Working on a copy keeps the rule's id, its use count and the spelling its text was first
        // saved with. Account and contact are both overwritten, so an update sent without
        // contact_name clears the contact.
        ImportRule rule = books.importRules[*found];
        rule.accountID = account.id;
        rule.contactID = contactID;
        books.importRules.replace(*found, std::move(rule));
    } else {
        books.importRules.append(ImportRule{Uuid::random(), wanted, account.id, contactID, 0});
    }
    return changed({{"status", text("saved")}, {"text", text(wanted)}, {"account", text(accountLabel(account))}});
}

ToolOutcome setExchangeRate(const ToolCall& call) {
    Workspace& books = call.books;
    // The code is trimmed as well as upper-cased, so " usd" is the reporting currency and never
    // a padded code in the rate table.
    const std::optional<CurrencyCode> currency = AgentToolbox::currency(call.input["currency"]);
    // A rate against the reporting currency itself would have no meaning, so that code is refused
    // together with a missing one.
    if (!currency || *currency == books.reporting) throw ToolError("currency must be a foreign ISO code");
    // The rate counts foreign units for one unit of the reporting currency. With USD as reporting
    // currency and 16000 IDR to the dollar, the value is 16000 and not 0.0000625; the answer
    // spells the direction out so the agent can notice a swapped rate.
    const std::optional<Decimal> units =
        AgentToolbox::decimal(call.input["units_per_reporting"], "units_per_reporting");
    if (!units || *units <= Decimal()) throw ToolError("units_per_reporting must be above zero");
    const LocalDate day = AgentToolbox::date(call.input["date"]).value_or(call.today);
    books.rates.set(ExchangeRate{*currency, day, *units});
    return changed({{"status", text("saved")},
                    {"rate", text(units->toString() + " " + currency->rawValue() + " per 1 " +
                                  books.reporting.rawValue() + " on " + day.toString())}});
}

ToolOutcome saveBudget(const ToolCall& call) {
    Workspace& books = call.books;
    const Account& account = AgentToolbox::account(call.input, "account_code", books);
    // Made up front because the refusal and both answers name the account.
    const std::string label = accountLabel(account);
    if (account.type != AccountType::expense) {
        throw ToolError("Budgets are for expense accounts; " + label + " isn't one.");
    }
    const std::optional<Decimal> monthly = AgentToolbox::decimal(call.input["monthly"], "monthly");
    // Zero passes this check on purpose: it is the way to remove a budget, handled below. Only a
    // missing or negative figure is refused.
    if (!monthly || *monthly < Decimal()) throw ToolError("monthly must be 0 or more");
    const Uuid accountID = account.id;
    if (monthly->isZero()) {
        // Clears each budget held for the account, and the answer is the same when there was none.
        books.budgets.eraseIf([&](const Budget& budget) { return budget.accountID == accountID; });
        return changed({{"status", text("removed")}, {"account", text(label)}});
    }
    bool updated = false;
    // Stops after the first budget of this account. The copy keeps the budget's other fields and
    // changes just the monthly figure.
    for (std::size_t at = 0; at < books.budgets.size() && !updated; ++at) {
        if (books.budgets[at].accountID != accountID) continue;
        Budget budget = books.budgets[at];
        budget.monthly = *monthly;
        books.budgets.replace(at, std::move(budget));
        updated = true;
    }
    if (!updated) books.budgets.append(Budget{Uuid::random(), accountID, *monthly, true});
    return changed({{"status", text("saved")},
                    {"account", text(label)},
                    {"monthly", AgentToolbox::amount(*monthly, books.reporting)}});
}

/// Why the quote `quote` is not voided: a quote never counts in the books, so the sentence says
/// what the agent does instead, by where the quote stands.
ToolRefusal quoteNotVoided(const BusinessDocument& quote, const Workspace& books) {
    // Needs quoteStatus to be set, since it is dereferenced here. The article follows the status
    // word: "a declined", but "an open" or "an accepted".
    const std::string head = quote.number + " is " + (quote.quoteStatus == QuoteStatus::declined ? "a" : "an") + " " +
                             std::string(enumName(*quote.quoteStatus)) +
                             " quote, which never counts in the books, so there is nothing to void";
    // The full stop stands when there is nothing further to suggest: a declined quote, or one
    // whose invoice isn't found. The other endings begin with a colon and continue the sentence,
    // as in "Q-4 is an accepted quote, which never counts in the books, so there is nothing to
    // void: void its invoice INV-9 instead."
    std::string rest = ".";
    if (quote.quoteStatus == QuoteStatus::open) {
        rest = ": mark it declined with update_quote instead.";
    } else if (const BusinessDocument* invoice =
                   quote.convertedTo ? AgentToolbox::findDocument(quote.convertedTo->toString(), books) : nullptr) {
        rest = invoice->status == DocumentStatus::draft
                   ? ": delete its draft invoice instead (delete_draft_document)."
                   : ": void its invoice " + invoice->number + " instead.";
    }
    return ToolRefusal(ToolRefusal::Case::quoteNotVoided, quote.number, head + rest);
}

ToolOutcome voidDocumentTool(const ToolCall& call) {
    const BusinessDocument& document = AgentToolbox::document(AgentToolbox::requiredText(call.input, "number"), call.books);
    // Quotes are turned away before voidDocument is tried, so the agent gets advice that fits the
    // quote's status.
    if (document.isQuote()) throw quoteNotVoided(document, call.books);
    // Copied now, because document refers into the books that voidDocument changes. alreadyVoid
    // also has to be read beforehand, as it records the state the call started from.
    const std::string number = document.number;
    const Uuid id = document.id;
    const bool alreadyVoid = document.status == DocumentStatus::voided;
    // A draft without a number yet is named as the user knows it.
    std::string named = ChangeRecord::ofDocument(document, call.books).reference();
    // The name opens a sentence below. The cast to unsigned char is needed because std::toupper is
    // undefined for negative values, which a plain char can hold for bytes outside ASCII.
    named[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(named[0])));
    try {
        voidDocument(call.books, id);
    } catch (const DocumentError& error) {
        // Cases the agent can act on become sentences naming the next step. The rest are rethrown
        // unchanged by the bare throw, which keeps the original exception object.
        switch (error.errorCase()) {
        case DocumentError::Case::notIssued:
            // A void document is no draft to delete: it is simply done.
            if (alreadyVoid) throw ToolError(number + " is already void.");
            throw ToolRefusal(ToolRefusal::Case::notIssued, number, named + " isn't issued; delete the draft instead.");
        case DocumentError::Case::hasPayments:
            throw ToolRefusal(ToolRefusal::Case::hasPayments, number,
                              number + " has payments. Credit it instead (credit_document), or remove the payments "
                                       "first (remove_payment).");
        case DocumentError::Case::hasCredits:
            throw ToolRefusal(ToolRefusal::Case::hasCredits, number, number + " has credit notes. Void them first.");
        default: throw;
        }
    } catch (const LedgerError& error) {
        // A closed period is put into words only when the error carries its date, which the
        // sentence needs. Other ledger errors travel on as they are.
        if (error.errorCase() != LedgerError::Case::periodClosed || !error.date()) throw;
        throw ToolError(closedPeriodSentence(*error.date()));
    }
    return changed({{"status", text("void")}, {"number", text(number)}});
}

} // namespace

JSONValue importRuleList(const Workspace& books) {
    // Pointers into books.accounts, which is const here and outlives the map. It spares a scan of
    // the accounts for each rule.
    std::unordered_map<Uuid, const Account*> accounts;
    for (const Account& account : books.accounts) accounts.emplace(account.id, &account);
    JSONValue::Array rules;
    for (const ImportRule& rule : books.importRules) {
        const auto account = accounts.find(rule.accountID);
        // Stays a default JSONValue when the rule has no contact or its contact is no longer in
        // the books. An account that can't be found is shown as an empty string instead.
        JSONValue contact;
        if (rule.contactID) {
            for (const Contact& candidate : books.contacts) {
                if (candidate.id == *rule.contactID) {
                    contact = JSONValue(candidate.name);
                    break;
                }
            }
        }
        rules.push_back(JSONValue::makeObject(
            {{"text", JSONValue(rule.text)},
             {"account", JSONValue(account != accounts.end() ? accountLabel(*account->second) : std::string())},
             {"uses", JSONValue(rule.uses)},
             {"contact", std::move(contact)}}));
    }
    return JSONValue(std::move(rules));
}

ToolOutcome updateQuote(const ToolCall& call) {
    const BusinessDocument& quote = AgentToolbox::document(AgentToolbox::requiredText(call.input, "number"), call.books);
    if (!quote.quoteStatus) throw ToolError(AgentToolbox::documentName(quote, call.books, true) + " isn't a quote.");
    // Copied before the status changes, since the quote is a reference into the books and
    // accepting it makes a further document.
    const std::string number = quote.number;
    const Uuid id = quote.id;
    const JSONValue* statusValue = call.input["status"];
    // A missing status, one that isn't text and a word that names no status all become nullopt, so
    // one refusal covers the three.
    const std::optional<QuoteStatus> status = statusValue != nullptr && statusValue->kind() == JSONValue::Kind::string
                                                  ? enumFromName<QuoteStatus>(*statusValue->string())
                                                  : std::nullopt;
    if (!status) throw ToolError("status must be accepted, declined or open");
    // Accepting goes through acceptQuote, which also makes the draft invoice; setQuoteStatus below
    // is for the other statuses and makes none.
    if (*status == QuoteStatus::accepted) {
        const BusinessDocument invoice = acceptQuote(call.books, id, call.today);
        // A draft may have no number yet, in which case invoice_number is a default JSONValue and
        // invoice_id is what identifies the invoice.
        return changed({{"status", text("accepted")},
                        {"number", text(number)},
                        {"invoice_number", invoice.number.empty() ? JSONValue() : JSONValue(invoice.number)},
                        {"invoice_id", text(invoice.id.toString())},
                        {"message", text("A draft invoice was made. Issue it with issue_document when it should go "
                                         "out.")}});
    }
    setQuoteStatus(call.books, *status, id);
    return changed({{"status", text(std::string(enumName(*status)))}, {"number", text(number)}});
}

// Returns nullopt for a name it doesn't handle, so a caller can tell "not mine" from a refusal,
// which is thrown.
std::optional<ToolOutcome> smallChange(const ToolCall& call) {
    if (call.name == "void_document") return voidDocumentTool(call);
    if (call.name == "set_exchange_rate") return setExchangeRate(call);
    if (call.name == "save_import_rule") return saveImportRule(call);
    if (call.name == "save_budget") return saveBudget(call);
    return std::nullopt;
}

} // namespace kelvo

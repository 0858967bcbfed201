/*
 * Turns an agent's JSON tool calls into setup proposals and applies or queues them. The small
 * readers treat a missing value as absent, the part readers build one change each and throw a
 * `ToolError` when a required value is missing or unreadable, and `proposal` assembles the parts.
 * `setup` previews the result before it touches the books, then calls `apply` if the agent is
 * allowed to, or `propose` if the user must approve. Rules that depend on the books, such as
 * whether an account exists, are left to that preview. Renaming an account group takes a separate
 * path without a proposal.
 */
#include <algorithm>

#include "core/agent/AgentToolbox.h"
#include "core/agent/SharedNameRename.h"
#include "core/base/EnumCases.h"
#include "core/base/UnicodeText.h"
#include "core/books/WorkspaceCore.h"
#include "core/chart/AccountGroups.h"
#include "core/documents/DocumentFigures.h"
#include "core/platform/Clock.h"
#include "core/records/Contact.h"
#include "core/setup/ProposalApply.h"
#include "core/setup/ProposalPreview.h"
#include "core/setup/Proposals.h"
#include "core/setup/SetupArguments.h"
#include "core/setup/SetupTools.h"

namespace kelvo::SetupTools {

namespace {

using T = AgentToolbox;

// MARK: Value rules

std::optional<bool> flag(const JSONValue* value) { return value != nullptr ? value->flag() : std::nullopt; }

std::optional<std::int64_t> whole(const JSONValue* value) { return value != nullptr ? value->integer() : std::nullopt; }

// A missing value or one that is not an array reads as an empty list, so callers can loop without
// a check. The empty list is static because a reference to it is returned.
const JSONValue::Array& list(const JSONValue* value) {
    static const JSONValue::Array none;
    const JSONValue::Array* elements = value != nullptr ? value->array() : nullptr;
    return elements != nullptr ? *elements : none;
}

// Lets only an object through. A text or number where a part such as `profile` belongs is treated
// as if the key were missing.
const JSONValue* part(const JSONValue* value) {
    return value != nullptr && value->object() != nullptr ? value : nullptr;
}

/// A percentage as a fraction: absent for no key, null or an empty text; refused for a flag, a
/// list, an object or text that does not read as a number ("5,5" included, which is no 55).
std::optional<Decimal> percentage(const JSONValue* value) {
    std::optional<Decimal> read;
    try {
        // The label is left empty because the message of this error is replaced below.
        read = T::decimal(value, "");
    } catch (const ToolError&) {
        throw ToolError("Percentages must be numbers, e.g. \"11\"");
    }
    if (!read) return std::nullopt;
    // "11" becomes 0.11, the form in which the proposal carries its rates.
    return *read / Decimal(100);
}

// Reads an enum by its name as written, with no change of case. A missing text and an unknown word
// both give none, so callers cannot tell them apart and raise no error.
template <typename E>
std::optional<E> exactCase(const JSONValue* value) {
    const std::optional<std::string> written = text(value);
    return written ? enumFromName<E>(*written) : std::nullopt;
}

// MARK: Part readers

/// An opening line; its balance is in its own currency, else the books' reporting one.
AgentProposal::OpeningLine openingLine(const JSONValue& input, const CurrencyCode& reporting) {
    AgentProposal::OpeningLine line;
    const std::optional<std::string> code = text(input["account_code"]);
    if (!code) throw ToolError("Each opening line needs account_code");
    line.accountCode = *code;
    // Read before the balance, which is parsed as an amount of this currency.
    line.currency = T::currency(input["currency"]);
    std::optional<Decimal> balance;
    try {
        balance = T::money(input["balance"], line.currency.value_or(reporting), "balance");
    } catch (const ToolError& error) {
        throw ToolError("Opening line " + *code + ": " + error.message());
    }
    // A missing balance is refused rather than taken as zero.
    if (!balance) throw ToolError("Opening line " + *code + " needs a balance");
    line.balance = *balance;
    try {
        line.rate = T::decimal(input["rate"], "rate");
    } catch (const ToolError& error) {
        throw ToolError("Opening line " + *code + ": " + error.message());
    }
    return line;
}

// Requires only the name. Each other key that is left out stays absent in the change, and applying
// it then leaves that field of an existing contact alone.
AgentProposal::ContactChange contactChange(const JSONValue& input) {
    AgentProposal::ContactChange change;
    const std::optional<std::string> name = text(input["name"]);
    if (!name) throw ToolError("Each contact needs a name");
    change.name = *name;
    // The word is read as a kind and written back by name, so the text stored in the proposal is
    // one that `applyContact` can read again. An unknown word is dropped.
    if (const std::optional<Contact::Kind> kind = exactCase<Contact::Kind>(input["kind"])) {
        change.kind = std::string(enumName(*kind));
    }
    change.email = text(input["email"]);
    change.phone = text(input["phone"]);
    change.address = text(input["address"]);
    change.taxID = text(input["tax_id"]);
    change.contactPerson = text(input["contact_person"]);
    change.documentLanguage = text(input["language"]);
    change.currency = T::currency(input["currency"]);
    change.paymentTermsDays = whole(input["payment_terms_days"]);
    change.archive = flag(input["archive"]);
    return change;
}

// Does not check the payable account here: it may be one that the same proposal adds, so
// `applyTaxCode` looks it up later.
AgentProposal::TaxCodeChange taxCodeChange(const JSONValue& input) {
    AgentProposal::TaxCodeChange change;
    const std::optional<std::string> code = text(input["code"]);
    if (!code) throw ToolError("Each tax code needs a code");
    change.code = *code;
    change.name = text(input["name"]);
    change.rate = percentage(input["rate_percent"]);
    change.kind = exactCase<TaxCode::Kind>(input["kind"]);
    change.payableAccountCode = text(input["payable_account_code"]);
    return change;
}

ExchangeRate rate(const JSONValue& input) {
    // An empty currency text is treated as missing here, so it ends in the common refusal below.
    const std::optional<CurrencyCode> currency =
        text(input["currency"]) ? T::currency(input["currency"]) : std::nullopt;
    const std::optional<LocalDate> date = T::date(input["date"]);
    const std::optional<Decimal> units = T::decimal(input["units_per_reporting"], "units_per_reporting");
    // All three values are required, and the units must be above zero: 0 and -1 are refused with
    // the same message as a missing value.
    if (!currency || !date || !units || units->signum() <= 0) {
        throw ToolError("Each rate needs currency, date and units_per_reporting");
    }
    return ExchangeRate{*currency, *date, *units};
}

// MARK: The reply


JSONValue::Object counts(const ProposalPreview& preview, const Workspace& books) {
    // Sums up a successful preview for the reply. Renamed and archived accounts count as changed:
    // two new, one renamed, one archived and one unchanged account give 2 added and 2 changed.
    int added = 0;
    int changed = 0;
    for (const auto& row : preview.accounts) {
        if (row.status == ProposalPreview::Status::new_) {
            ++added;
        } else if (row.status != ProposalPreview::Status::unchanged) {
            ++changed;
        }
    }
    JSONValue::Object reply{{"accounts_added", JSONValue(added)},
                            {"accounts_changed", JSONValue(changed)},
                            {"contacts", JSONValue(preview.contacts.size())},
                            {"tax_codes", JSONValue(preview.taxCodes.size())}};
    // The entry is present only if the proposal has opening balances; without it the reply lacks
    // this key rather than showing a zero total.
    if (const auto& entry = preview.opening) {
        reply.emplace("opening_entry", JSONValue(entry->number + " on " + entry->date.toString() + ", total " +
                                                 entry->totalDebits(books.reporting.minorUnits()).toString() + " " +
                                                 books.reporting.rawValue()));
    }
    if (const auto& line = preview.balancingLine) {
        // `after` may be dereferenced here because a balancing line is set only on a successful
        // preview. The line holds just an account id, so the resulting accounts are searched for
        // the name to show.
        for (const Account& account : preview.after->accounts) {
            if (account.id != line->accountID) continue;
            reply.emplace("difference_to",
                          JSONValue(line->reportingAmount(books.reporting.minorUnits()).toString() + " on " +
                                    account.displayName() + ". If that isn't expected, check the balances."));
            break;
        }
    }
    return reply;
}

// Lower-cases first, so "Asset" and "ASSET" both read. The result is none for a missing text as
// well as for an unknown word; a caller that treats the two differently must test the text itself.
std::optional<AccountType> accountType(const JSONValue* value) {
    const std::optional<std::string> written = text(value);
    if (!written) return std::nullopt;
    return enumFromName<AccountType>(UnicodeText::lowercased(*written));
}

} // namespace

// Reads one account, both for `save_account` and for each element of a proposal's `accounts`. Only
// the code is required, and it is trimmed because `applyAccount` compares codes exactly.
AgentProposal::AccountChange accountChange(const JSONValue& input) {
    AgentProposal::AccountChange change;
    const std::optional<std::string> code = text(input["code"]);
    const std::string trimmed(trimmingSpacesAndTabs(code.value_or("")));
    if (trimmed.empty()) throw ToolError("Each account needs a code");
    change.code = trimmed;
    // Separates a type that is left out from one that cannot be read. Leaving it out is fine for
    // an existing account, and `applyAccount` refuses a new one without it; an unknown word is
    // refused at once.
    if (text(input["type"])) {
        change.type = accountType(input["type"]);
        if (!change.type) {
            throw ToolError("Account " + trimmed + ": type must be asset, liability, equity, income or expense");
        }
    }
    change.newCode = text(input["new_code"]);
    change.name = text(input["name"]);
    change.group = text(input["group"]);
    change.isBank = flag(input["is_bank"]);
    // Any list sets the field, even an empty one, which then replaces the account's currencies
    // with none. A missing key or a value that is not a list leaves them as they are.
    if (const JSONValue::Array* elements = input["currencies"] ? input["currencies"]->array() : nullptr) {
        std::vector<CurrencyCode> currencies;
        for (const JSONValue& element : *elements) {
            // Trimmed and upper-cased; an empty item names no currency and is dropped.
            if (const std::optional<CurrencyCode> code = T::currency(&element)) currencies.push_back(*code);
        }
        change.currencies = std::move(currencies);
    }
    change.archive = flag(input["archive"]);
    return change;
}

// Builds the whole proposal from the input without looking at the books. `reporting` is passed in
// because opening lines without a currency have their balance read in it. The first unreadable
// element throws, so no partly read proposal is returned.
AgentProposal proposal(const JSONValue& input, std::string_view agent, const CurrencyCode& reporting) {
    AgentProposal made;
    made.id = Uuid::random();
    made.agent = std::string(agent);
    made.created = Clock::now();
    made.note = text(input["note"]);
    for (const JSONValue& element : list(input["accounts"])) made.accounts.push_back(accountChange(element));
    // The part is set whenever the object is there, even without a date or lines; those stay empty
    // for `setOpeningBalances` to judge.
    if (const JSONValue* opening = part(input["opening_balances"])) {
        AgentProposal::OpeningBalances balances;
        balances.date = T::date((*opening)["date"]);
        for (const JSONValue& element : list((*opening)["lines"]))
            balances.lines.push_back(openingLine(element, reporting));
        balances.balancingAccountCode = text((*opening)["balancing_account_code"]);
        made.openingBalances = std::move(balances);
    }
    for (const JSONValue& element : list(input["contacts"])) made.contacts.push_back(contactChange(element));
    for (const JSONValue& element : list(input["tax_codes"])) made.taxCodes.push_back(taxCodeChange(element));
    if (const JSONValue* profile = part(input["profile"])) {
        AgentProposal::ProfileChange change;
        change.legalName = text((*profile)["legal_name"]);
        change.address = text((*profile)["address"]);
        change.email = text((*profile)["email"]);
        change.taxID = text((*profile)["tax_id"]);
        change.documentLanguage = text((*profile)["invoice_language"]);
        change.phone = text((*profile)["phone"]);
        change.website = text((*profile)["website"]);
        change.registrationNumber = text((*profile)["registration_number"]);
        change.showTaxID = flag((*profile)["show_tax_id"]);
        made.profile = std::move(change);
    }
    if (const JSONValue* settings = part(input["settings"])) {
        AgentProposal::SettingsChange change;
        // The range is not checked here. Month 13 is carried along and refused by `apply` when
        // `setup` runs the preview.
        change.fiscalYearStartMonth = whole((*settings)["fiscal_year_start_month"]);
        change.incomeTaxRate = percentage((*settings)["income_tax_rate_percent"]);
        made.settings = std::move(change);
    }
    for (const JSONValue& element : list(input["rates"])) made.rates.push_back(rate(element));
    return made;
}

// Checks first and writes last: every `throw` in here comes before `books` is changed. The reply's
// figures come from the preview, taken while `books` is still in its earlier state.
ToolOutcome setup(std::string_view name, const JSONValue& input, Workspace& books, std::string_view agent,
                  AgentPermission permission) {
    AgentProposal made;
    // `save_account` takes the whole input as one account and wraps it in a proposal of its own;
    // every other name is read as a full proposal.
    if (name == "save_account") {
        made.id = Uuid::random();
        made.agent = std::string(agent);
        made.created = Clock::now();
        made.accounts.push_back(accountChange(input));
    } else {
        made = proposal(input, agent, books.reporting);
    }
    if (made.isEmpty()) throw ToolError("The proposal is empty.");

    const bool allowed = permission == AgentPermission::allow;
    AgentProposal merged = made;
    if (!allowed) {
        // Looks for a proposal this agent already has waiting, since a further call adds to that
        // one.
        const auto open = std::find_if(books.proposals.begin(), books.proposals.end(),
                                       [&](const AgentProposal& each) { return each.agent == agent; });
        if (open != books.proposals.end()) {
            merged = *open;
            // Merged on a copy, just for the check: the new part may rely on an account that only
            // the waiting proposal adds. `books.proposals` is not touched here, and `propose`
            // below is given `made` alone.
            merge(merged, made);
        }
    }
    // An allowed agent's call is previewed on its own, because only `made` is applied; otherwise
    // the combined proposal has to be applicable.
    const ProposalPreview checked = preview(books, allowed ? made : merged);
    if (!checked.after) throw ToolError(checked.error.value_or("The proposal can't be applied."));

    JSONValue::Object reply = counts(checked, books);
    if (allowed) {
        // Applies this call's changes only. A proposal of the same agent that is still waiting is
        // not applied along with them.
        apply(books, made);
        reply.emplace("status", JSONValue("applied"));
        reply.emplace("message", JSONValue("Applied as one change marked as made by " + std::string(agent) +
                                           ". The user can undo it in Activity."));
    } else {
        (void)propose(books, made);
        reply.emplace("status", JSONValue("needs_approval"));
        reply.emplace("message",
                      JSONValue("Waiting for the user: Kelvo shows it on Overview under Needs attention, with a "
                                "Review button. Tell them. Calling propose_setup or save_account again adds to the "
                                "same proposal."));
    }
    return ToolOutcome{JSONValue(std::move(reply)), true};
}

// Without the permission it returns the instruction for the user before it reads the input, so
// even a call with a wrong type gets that answer.
ToolOutcome renameAccountGroup(const JSONValue& input, Workspace& books, AgentPermission permission) {
    if (permission != AgentPermission::allow) {
        return T::needsApproval("The user approves this kind of change themselves. Tell them what to do in Kelvo, "
                                "or ask them to allow it in Settings \u2192 AI agents.");
    }
    // The type is required here, so a missing one and an unknown word get the same refusal.
    const std::optional<AccountType> type = accountType(input["type"]);
    if (!type) throw ToolError("type must be asset, liability, equity, income or expense");

    // Hands the shared rename routine the groups of one account type and the callbacks to find,
    // rename and remove them. The callbacks hold `books` and `type` by reference, so `rename` must
    // not outlive this call.
    SharedNameRename rename{accountGroups(books, *type), {}, "account",
                            [&books, &type](std::string_view typed) { return existingGroup(books, typed, *type); },
                            [&books, &type](const std::string& from, const std::string& to) {
                                renameGroup(books, from, to, *type);
                            },
                            [&books, &type](const std::string& name) { removeGroup(books, name, *type); }};
    for (const Account& account : books.accounts) {
        // Counts how many accounts of this type use each group, archived ones included.
        if (account.type == *type && account.group) ++rename.counts[*account.group];
    }
    return renameName(input, rename);
}

// A missing name, a blank one and a name that matches no contact all give none, so a caller that
// wants to refuse an unknown contact has to compare the result with the name it passed.
std::optional<Uuid> contactID(const std::optional<std::string>& name, const Workspace& books) {
    if (!name) return std::nullopt;
    const std::string trimmed(trimmingSpacesAndTabs(*name));
    if (trimmed.empty()) return std::nullopt;
    const Contact* contact = T::contactNamed(trimmed, books);
    return contact != nullptr ? std::optional(contact->id) : std::nullopt;
}

} // namespace kelvo::SetupTools
